// Every window the operator types work into, opened as the program opens
// it, closed by Escape or by its close button with that work not stored:
// it asks (store, throw away, stay), and what is stored afterwards is what
// the answer says.

#include "connectconfig.h"
#include "foodadvice.h"
#include "mainwindow.h"
#include "mappingform.h"
#include "myqcombobox.h"
#include "recordingnotifier.h"
#include "remotedbdialog.h"
#include "remotehttpdialog.h"
#include "reportdlg.h"
#include "resultdlg.h"
#include "scriptedfiledialogs.h"
#include "secretstore.h"
#include "chooseperson.h"
#include "global.h"
#include "personinfocus.h"
#include "positioneditor.h"
#include "printers.h"
#include "settingsstore.h"
#include "tabdlg.h"
#include "testenv.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Runs one SQL statement on the default connection and returns the first column of its first row
// as text. A failed query or an empty result gives a fixed marker instead of an empty string, so a
// missing row never compares equal to an empty value the test expects.
QString queryValue(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<unreadable>");
    return q.value(0).toString();
}

} // namespace

// Drives the main window as the operator does and checks the guard against losing unsaved edits.
// Each slot opens a dialog through a MainWindow method and acts on it from a zero-delay timer
// hooked to MainWindow::dialogOpened. It then checks the scripted notifier, the widgets and the
// database rows afterwards.
class TestUnsavedWork : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void closingWithTypedWork_data();
    void closingWithTypedWork();
    void keysLeaveEveryCheckedField_data();
    void keysLeaveEveryCheckedField();
    void typedWorkStaysUntilTheOperatorSays_data();
    void typedWorkStaysUntilTheOperatorSays();
    void aTypedHeightKeepsItsValueThroughUnitSwitches_data();
    void aTypedHeightKeepsItsValueThroughUnitSwitches();

private:
    // Per-test state is owned here and rebuilt by init() for every data row; cleanup() detaches
    // the process-wide instances before these objects go.
    std::unique_ptr<TempWorkDir> dir;
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<ScriptedFileDialogs> files;
    std::unique_ptr<FixedClock> clock;
    // Held by value and installed as the process-wide SecretStore in init(), so no secret from a
    // test reaches a real store.
    MemorySecretStore secrets;
};

// Every data row starts from a fresh default database with the same person P1 and one result for
// P1. The language and the metric units are fixed first, because the height and question texts the
// tests compare depend on both.
void TestUnsavedWork::init()
{
    dir = std::make_unique<TempWorkDir>();
    // Each row gets a new default database, so rows stored by one row never leak into the next.
    QVERIFY(openFreshDefaultDatabase());
    global::resetToDefaults();
    global::language = QStringLiteral("简体中文");
    global::measure = QStringLiteral("SI");
    notifier = std::make_unique<RecordingNotifier>();
    files = std::make_unique<ScriptedFileDialogs>();
    // A fixed clock makes anything the program stamps with the time the same on every run.
    clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 12, 8), QTime(10, 0)));
    Clock::setInstance(clock.get());
    SecretStore::setInstance(&secrets);
    // Cached passwords are dropped so no row starts with one a previous row entered.
    passwords::forgetAll();
    // A person with a result, so the report and the diet plan have one.
    QSqlQuery q;
    // P1 is stored with height 165.0 cm, and the height and unit-switch checks below derive from
    // that value (165 cm is 64.96 in, shown as 5'5).
    QVERIFY(q.exec(QStringLiteral("insert into Person(UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note)"
                                  " values('site','P1','王芳','女',1980,5,6,'165.0','','')")));
    // A Result row for P1 gives the report and the diet plan something to open and gives the
    // Diagnosis column a row to update.
    QVERIFY(q.exec(QStringLiteral("insert into Result(TestID,UID,Name,Sex,Height,TestDate,Weight,PBF,BirthYear) "
                                  "values('20261201090000','P1','王芳','女','165.0','2026-12-01','60.0','28.0',1980)")));
}

// Tears down in the reverse order of init(): first the global instances are unhooked, then the
// objects behind them are dropped.
void TestUnsavedWork::cleanup()
{
    // Clearing the global pointers first keeps any code running after this from reaching an object
    // that the next init() replaces.
    Clock::setInstance(nullptr);
    SecretStore::setInstance(nullptr);
    files.reset();
    notifier.reset();
    // The database is closed before the temporary working directory is removed.
    closeDefaultDatabase();
    dir.reset();
}

// Each window: how the operator types work into it, and what of that work
// is stored.
void TestUnsavedWork::closingWithTypedWork_data()
{
    // One row per window, per way of closing it and per answer. The window name selects a branch
    // in closingWithTypedWork.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("closedBy"); // "escape", "close"
    QTest::addColumn<int>("answer");       // the question's button; 0: nothing typed
    // The settings, mapping and position-editor windows are reached through the settings dialog.
    // The diet windows are reached through the diet plan, and the report through viewReport.
    const QStringList windows{"settings-unit", "settings-ip", "dbmapping", "httpmapping", "poseditor",
                              "diet-menu",     "diet-food",   "diet-diagnosis", "report"};
    // The answers are the QMessageBox button values the scripted notifier returns. The 0 row types
    // nothing, so no question is expected and the window must close at once.
    const QList<QPair<const char *, int>> answers{{"save", QMessageBox::Save},
                                                  {"discard", QMessageBox::Discard},
                                                  {"cancel", QMessageBox::Cancel},
                                                  {"nothing typed", 0}};
    // Nine windows, two ways of closing and four answers give 72 rows.
    for (const QString &window : windows)
        for (const char *closedBy : {"escape", "close"})
            for (const auto &answer : answers)
                QTest::addRow("%s, %s, %s", qPrintable(window), closedBy, answer.first)
                    << window << QString::fromLatin1(closedBy) << answer.second;
}

// Opens the chosen window, types into it unless the row says nothing is typed, and closes it by
// Escape or close(). It then checks three things: a Save/Discard/Cancel question appears exactly
// when something was typed, the window stays only on Cancel, and the stored value equals the typed
// text only after Save.
void TestUnsavedWork::closingWithTypedWork()
{
    QFETCH(QString, window);
    QFETCH(QString, closedBy);
    QFETCH(int, answer);
    // Answer 0 is the row in which nothing is typed. Every other row types first.
    const bool typing = answer != 0;
    // Only the diet-menu row uses this path: the scripted file dialog answers with it, and the
    // file existing afterwards is the sign the menu was written.
    const QString menuPdf = dir->filePath(QStringLiteral("menu.pdf"));
    // Prints go into a PDF file.
    struct Printers
    {
        PdfPrinterProvider pdf;
        // The provider is installed for as long as this object lives and removed in its
        // destructor, so it is also removed when a QVERIFY returns early.
        explicit Printers(const QString &path) : pdf(path) { PrinterProvider::setInstance(&pdf); }
        ~Printers() { PrinterProvider::setInstance(nullptr); }
    } printers(dir->filePath(QStringLiteral("print.pdf")));

    MainWindow w;
    // Each window here works on the person in focus, so P1 is chosen before any window opens.
    QVERIFY(choosePerson(w, QStringLiteral("P1")));

    // What is stored of the work this window takes.
    std::function<QString()> stored;
    // Set by each branch to the exact value that Save must store: the field's full text after
    // typing, not just the keys typed.
    QString typed; // as stored once saved
    // Set by the work lambda once it has run. It stays false if the expected dialog never opened
    // or a QVERIFY inside a lambda failed, because those only return from the lambda.
    bool handled = false;
    bool asked = false, closed = false;
    // The class name of the parent the question was shown over, taken from the notifier. It is
    // only checked for being non-empty.
    QString askedOver;

    // Types into `dialog` as the operator does, closes it, and records what
    // happened; a window that stays is then closed without a question.
    const auto work = [&](QDialog *dialog, QWidget *field, const std::function<void()> &type) {
        // The dialog is made active so that key clicks sent to it and its fields are handled as
        // they would be in the focused window.
        dialog->activateWindow();
        if (typing)
            type();
        // Anything recorded while typing is cleared, so the scan below sees only what closing
        // raised.
        notifier->clear();
        // The scripted notifier returns this answer to the next question. For rows that type
        // nothing the 0 is never used.
        notifier->answers = {answer};
        // Escape goes to the field that was typed into, as the operator's key would, so the
        // field's own key handling is part of the path. Without a field it goes to the dialog.
        if (closedBy == QLatin1String("escape")) {
            QWidget *target = field ? field : dialog;
            QTest::keyClick(target, Qt::Key_Escape);
        } else {
            dialog->close();
        }
        // Only a question offering exactly Save, Discard and Cancel counts as the unsaved-work
        // question. Other messages, such as errors, are ignored.
        for (int i = 0; i < notifier->messages.size(); ++i) {
            if (notifier->messages.at(i).kind == Notifier::Kind::Question
                && notifier->messages.at(i).buttons
                       == (QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
                asked = true;
                askedOver = notifier->parentClasses.at(i);
            }
        }
        // Read before done() below, so it reflects whether the close itself ended the window.
        closed = !dialog->isVisible();
        handled = true;
        if (!closed)
            dialog->done(QDialog::Rejected);
    };
    // Focus, then End, then the text, so the text is appended to what the field already holds. The
    // branches build `typed` as the old text plus this suffix.
    const auto typeInto = [](QWidget *field, const QString &text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, text);
    };

    // Holds the connection made by onDialog so it can be cut after the window has been handled.
    // Later dialogs then reach no stale lambda.
    QMetaObject::Connection hook;
    // Each dialog the main window reports opening gets `act`. The zero-delay timer runs it from
    // the event loop after the signal's handler has returned, not inside the emit. The dialog is
    // the timer's context, so the call is dropped if the dialog is destroyed first.
    const auto onDialog = [&](const std::function<void(QDialog *)> &act) {
        hook = connect(&w, &MainWindow::dialogOpened, this, [&, act](QDialog *dialog) {
            QTimer::singleShot(0, dialog, [act, dialog] { act(dialog); });
        });
    };
    // A dialog the settings dialog opens by `button` (or `slot`).
    const auto fromSettings = [&](const std::function<void(connectconfig *)> &open,
                                  const std::function<void(QDialog *)> &act) {
        // The outer action works on the settings dialog itself. Any other dialog passes through
        // untouched.
        onDialog([&, open, act](QDialog *dialog) {
            auto *settings = qobject_cast<connectconfig *>(dialog);
            if (!settings)
                return;
            // The inner dialog is handled the same deferred way. The connection has the settings
            // dialog as its context, so it goes away with that dialog.
            connect(settings, &connectconfig::dialogOpened, settings,
                    [act](QDialog *inner) { QTimer::singleShot(0, inner, [act, inner] { act(inner); }); });
            // Opens the inner window through the settings dialog's own button or slot, as the
            // operator would.
            open(settings);
            // Once the inner window has been handled, the settings dialog is rejected without
            // being worked, so w.config() can return.
            settings->done(QDialog::Rejected);
        });
        w.config();
    };

    // Filled in by the mapping branch and captured by reference by its `stored` lambda, which
    // reads that cell of the stored mapping row.
    int column = -1; // a mapping form's field: its table and column
    QString table;
    if (window == QLatin1String("settings-unit") || window == QLatin1String("settings-ip")) {
        const bool unit = window == QLatin1String("settings-unit");
        // For the unit name the typed value is the stored name plus the appended suffix. For
        // example, a stored name X with " Clinic" typed must be stored as "X Clinic" after Save.
        // The IP field is cleared and retyped instead, so its typed value is the whole address.
        typed = unit ? queryValue(QStringLiteral("select UnitName from Unit")) + QStringLiteral(" Clinic")
                     : QStringLiteral("127.0.0.9");
        // Reads the unit name back from the Unit table. The device address is read from the global
        // that the settings dialog writes.
        stored = [unit] {
            return unit ? queryValue(QStringLiteral("select UnitName from Unit")) : global::deviceIP;
        };
        // The settings dialog is the window being worked here, so its own unit or IP field takes
        // the typing and the Escape.
        onDialog([&](QDialog *dialog) {
            auto *settings = qobject_cast<connectconfig *>(dialog);
            QVERIFY(settings);
            if (unit) {
                work(dialog, settings->unitNameEdit, [&] { typeInto(settings->unitNameEdit, QStringLiteral(" Clinic")); });
            } else {
                // The network link, so the address can be typed.
                settings->commModeCombo->setCurrentIndex(1);
                // The link mode is confirmed before typing, so the address field is in the state
                // the operator would type into.
                settings->commModeSureButton->click();
                // selectAll replaces the whole address rather than appending to it, which is why
                // `typed` here is the full address.
                work(dialog, settings->ipEdit, [&] {
                    settings->ipEdit->setFocus();
                    settings->ipEdit->selectAll();
                    QTest::keyClicks(settings->ipEdit, typed);
                });
            }
        });
        w.config();
    } else if (window == QLatin1String("dbmapping") || window == QLatin1String("httpmapping")) {
        const bool db = window == QLatin1String("dbmapping");
        MappingForm *form = nullptr;
        QLineEdit *field = nullptr;

        // The database mapping opens from a button in the settings dialog and the HTTP mapping
        // from a slot. Both show a MappingForm inside the inner dialog.
        fromSettings(
            [db](connectconfig *settings) {
                if (db)
                    settings->dbMappingButton->click();
                else
                    settings->setHttpServer();
            },
            [&](QDialog *dialog) {
                // The form is looked up among the dialog's children. A missing form records a
                // failure and leaves `handled` false.
                form = dialog->findChild<MappingForm *>();
                QVERIFY(form);
                field = form->edits().first();
                // Finds the column of the form's first edit. The `column < 0` condition stops at
                // the first match, so a repeated edit still gives its first column.
                for (int c = 0; c < form->columnCount() && column < 0; ++c)
                    if (form->edit(c) == field)
                        column = c;
                // The table name and column fix which stored cell the `stored` lambda compares
                // against.
                table = mapping::tableName(form->form());
                // The modify button is pressed before typing, so the form accepts the edit that is
                // then appended to the first field.
                work(dialog, field, [&] {
                    form->modifyButton->click();
                    typeInto(field, QStringLiteral("_x"));
                });
                // Read after the close, so it is the field's full text, e.g. the old value
                // followed by "_x".
                typed = field->text();
            });
        // value() on the stored cells gives an empty string if the column is out of range, which
        // never equals a typed text ending in "_x".
        stored = [&table, &column] { return settingsstore::readMappingRow(table).cells.value(column); };
    } else if (window == QLatin1String("poseditor")) {
        // The print settings button opens a tab dialog. Its first tab holds the position editor
        // whose X offset is worked.
        fromSettings([](connectconfig *settings) { settings->printSettingButton->click(); },
                     [&](QDialog *dialog) {
                         auto *tabs = qobject_cast<tabdlg *>(dialog);
                         QVERIFY(tabs);
                         // The first tab's content holds the spin box named by its key "Xmove".
                         auto *content = tabs->tabWidget->widget(0)->findChild<TabContent *>();
                         QSpinBox *box = content->moveBox(QStringLiteral("Xmove"));
                         // The typed value is the current value plus 7, so it always differs from
                         // what is stored. For example, a box at 10 gets "17" typed over its
                         // selected text.
                         typed = QString::number(box->value() + 7);
                         work(dialog, box, [&] {
                             box->setFocus();
                             box->selectAll();
                             QTest::keyClicks(box, typed);
                         });
                     });
        // The stored offset is read from the editor row of the BCA-M1 sheet under the same key the
        // spin box was found by.
        stored = [] {
            const formprint::EditorSheet m1 = formprint::editorSheetFor(QStringLiteral("BCA-M1"));
            return formprint::readEditorRow(m1.printRow).stored.value(QStringLiteral("Xmove")).toString();
        };
    } else if (window.startsWith(QLatin1String("diet"))) {
        // The text after "diet-" picks the part of the diet plan that is worked: the menu, a new
        // food, or the diagnosis.
        const QString part = window.mid(5);
        if (part == QLatin1String("menu")) {
            // The scripted file dialog answers the save-file question with menuPdf, so saving the
            // menu writes there.
            files->answers = QStringList{menuPdf};
            typed = QStringLiteral("written");
            // "written" means only that the PDF exists. Without a save the file must not appear.
            stored = [menuPdf] { return QFile::exists(menuPdf) ? QStringLiteral("written") : QString(); };
        } else if (part == QLatin1String("food")) {
            typed = QStringLiteral("1");
            // Counts the stored rows with the typed food name: "1" after Save, "0" otherwise.
            stored = [] { return queryValue(QStringLiteral("select count(*) from food where name = 'Buckwheat'")); };
        } else {
            // For the diagnosis, `typed` is set inside the dialog action below, once the appended
            // text has been typed.
            stored = [] { return queryValue(QStringLiteral("select Diagnosis from Result")); };
        }
        // `part` is captured by value because this deferred action runs after the branch's locals
        // have gone out of scope.
        onDialog([&, part](QDialog *dialog) {
            auto *diet = qobject_cast<foodAdvice *>(dialog);
            QVERIFY(diet);
            if (part == QLatin1String("menu")) {
                // The menu and food pages are on tab 1 of the diet plan. The diagnosis is worked
                // without changing tabs.
                diet->pageTab->setCurrentIndex(1);
                work(dialog, diet->searchEdit, [&] {
                    // Monday's breakfast: a food found and joined.
                    diet->searchEdit->setText(QStringLiteral("牛奶"));
                    diet->searchButton->click();
                    diet->joinButton->click();
                });
            } else if (part == QLatin1String("food")) {
                diet->pageTab->setCurrentIndex(1);
                work(dialog, diet->nameEdit, [&] {
                    diet->addFoodButton->click();
                    typeInto(diet->nameEdit, QStringLiteral("Buckwheat"));
                    typeInto(diet->fatEdit, QStringLiteral("2.5"));
                });
            } else {
                work(dialog, diet->diagnosisEdit, [&] {
                    diet->diagnosisEdit->setFocus();
                    QTest::keyClick(diet->diagnosisEdit, Qt::Key_End, Qt::ControlModifier);
                    QTest::keyClicks(diet->diagnosisEdit, QStringLiteral(" Less oil."));
                });
                // The diagnosis and report branches take `typed` from the edit after the close, so
                // it is the stored diagnosis plus the appended sentence.
                typed = diet->diagnosisEdit->toPlainText();
            }
        });
        // Opens the diet plan. The hooked action runs once the dialog is up, and this call returns
        // only after that dialog is done.
        w.yinyang();
    } else if (window == QLatin1String("report")) {
        stored = [] { return queryValue(QStringLiteral("select Diagnosis from Result")); };
        // Any dialog other than the report is rejected and the hook stays connected, so only the
        // report dialog is worked.
        onDialog([&](QDialog *dialog) {
            auto *report = qobject_cast<reportdlg *>(dialog);
            if (!report) {
                dialog->done(QDialog::Rejected);
                return;
            }
            work(dialog, report->diagnosisEdit, [&] {
                report->diagnosisEdit->setFocus();
                // Ctrl+End puts the cursor at the end of the whole text, so the sentence is
                // appended after the existing diagnosis.
                QTest::keyClick(report->diagnosisEdit, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClicks(report->diagnosisEdit, QStringLiteral(" Walk more."));
            });
            typed = report->diagnosisEdit->toPlainText();
        });
        w.viewReport();
    }
    // From here on, dialogs opened by the main window are no longer acted on.
    disconnect(hook);
    // Fails the row if no dialog reached the work lambda, for example because a qobject_cast or
    // QVERIFY in the action failed.
    QVERIFY2(handled, "the window did not open");

    // Nothing typed closes at once; typed work asks, over its own window.
    QCOMPARE(asked, typing);
    if (asked)
        QVERIFY2(!askedOver.isEmpty(), "the question has no window");
    // Only Cancel keeps the window. Save, Discard, and closing with nothing typed all end it.
    const bool stays = answer == QMessageBox::Cancel;
    QCOMPARE(closed, !stays);
    // Save must store exactly the typed value. Discard and Cancel must leave the stored value
    // different from it, and the message shows what was stored.
    if (answer == QMessageBox::Save)
        QCOMPARE(stored(), typed);
    else if (typing)
        QVERIFY2(stored() != typed, qPrintable(stored()));
}

// Every field whose input is checked (a validator) or bound to a stored
// row (a mapper): Tab and Shift+Tab leave it, Escape closes its window,
// also while it shows a stored value the check would not take as typed.
void TestUnsavedWork::keysLeaveEveryCheckedField_data()
{
    // One row per checked field and per key. Tab and Shift+Tab must move the focus out, and Escape
    // must close the window.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    const QStringList fields{"diet food name", "diet food kcal", "diet food fat", "diet food protein",
                             "diet food calcium", "diet steps", "diet exercise", "settings font size",
                             "data list TestID", "data list birth year"};
    // Ten fields and three keys give 30 rows.
    for (const QString &field : fields)
        for (const QPair<const char *, int> &key : QList<QPair<const char *, int>>{
                 {"Tab", int(Qt::Key_Tab)}, {"Shift+Tab", int(Qt::Key_Backtab)}, {"Escape", int(Qt::Key_Escape)}})
            QTest::addRow("%s, %s", qPrintable(field), key.first) << field << key.second;
}

// Opens the window that holds the field, focuses the field, sends one key and records whether the
// focus left or the window closed. The field's text at that moment goes into any failure message.
void TestUnsavedWork::keysLeaveEveryCheckedField()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    MainWindow w;
    QVERIFY(choosePerson(w, QStringLiteral("P1")));
    // All four flags are set inside the deferred action and checked after the window has returned.
    bool handled = false, focused = false, left = false, closed = false;
    QString shown;
    QMetaObject::Connection hook = connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *dialog) {
        // Deferred like the other tests, so the key is sent from the dialog's event loop after it
        // has opened.
        QTimer::singleShot(0, dialog, [&, dialog] {
            QLineEdit *edit = nullptr;
            if (auto *diet = qobject_cast<foodAdvice *>(dialog)) {
                // The food fields are on page 1 of the diet plan. The steps and exercise fields
                // are on page 0.
                diet->pageTab->setCurrentIndex(field.startsWith(QLatin1String("diet food")) ? 1 : 0);
                if (field == QLatin1String("diet food name"))
                    edit = diet->nameEdit;
                else if (field == QLatin1String("diet food kcal"))
                    edit = diet->kcalEdit;
                else if (field == QLatin1String("diet food fat"))
                    edit = diet->fatEdit;
                else if (field == QLatin1String("diet food protein"))
                    edit = diet->proteinEdit;
                else if (field == QLatin1String("diet food calcium"))
                    edit = diet->caEdit;
                else if (field == QLatin1String("diet steps"))
                    edit = diet->bushuEdit;
                else
                    edit = diet->exerciseEdit;
            } else if (auto *settings = qobject_cast<connectconfig *>(dialog)) {
                // Every field row starting with "settings" checks the font size edit of the
                // settings dialog.
                edit = settings->fontSizeEdit;
            } else if (auto *list = qobject_cast<resultdlg *>(dialog)) {
                // The data list dialog carries two checked fields: the TestID edit and the birth
                // year edit.
                edit = field == QLatin1String("data list TestID") ? list->testIdEdit : list->birthYearEdit;
            }
            // A dialog without the field is rejected, `handled` stays false, and the row fails.
            if (!edit) {
                dialog->done(QDialog::Rejected);
                return;
            }
            // The dialog is made the active window so the focus change and key events behave as
            // they do for the operator's window.
            QApplication::setActiveWindow(dialog);
            // The Tab focus reason is used, so the field is focused as if reached by Tab.
            edit->setFocus(Qt::TabFocusReason);
            // A field that cannot take focus would make the Tab check meaningless, so this is
            // checked separately.
            focused = edit->hasFocus();
            // The text is recorded before the key, so a failure message shows the value the field
            // held, including a stored value its check would reject as typed.
            shown = edit->text();
            // Key_Backtab is sent with Shift held, as Shift+Tab reaches the widget.
            QTest::keyClick(edit, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            left = !edit->hasFocus();
            closed = !dialog->isVisible();
            handled = true;
            // A window still open after the key is rejected here, so the main window call returns.
            if (!closed)
                dialog->done(QDialog::Rejected);
        });
    });
    // The first word of the field name picks the window that holds it.
    if (field.startsWith(QLatin1String("diet")))
        w.yinyang();
    else if (field.startsWith(QLatin1String("settings")))
        w.config();
    else
        w.dataList();
    disconnect(hook);
    QVERIFY2(handled, "the window or its field was not found");
    QVERIFY2(focused, "the field did not take the focus");
    // Escape must close the window and must not end with the unsaved-work question, since nothing
    // was typed.
    if (key == Qt::Key_Escape) {
        QVERIFY2(closed, qPrintable(shown));
        // The check passes when no message was shown, or when the last one was not a question.
        QVERIFY(notifier->messages.isEmpty() || notifier->messages.last().kind != Notifier::Kind::Question);
    } else {
        // For Tab and Shift+Tab the focus must have moved off the field.
        QVERIFY2(left, qPrintable(shown));
    }
}

// Every piece of typed work, and every other way than closing its window
// that could put something else in its place: a click in its list, a
// setting applied, the program closing. A question asks first (保存 / 丢弃
// / 取消: answer 0, none is asked and the work stays as typed); what the
// answer keeps stays on the screen, the list marks what the window shows,
// and what is stored is what the answer says.
void TestUnsavedWork::typedWorkStaysUntilTheOperatorSays_data()
{
    // `work` names what is typed, `way` what would replace it, and `answer` the scripted reply to
    // the question. Answer 0 means no question is expected.
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    const QList<QPair<const char *, int>> answers{
        {"保存", QMessageBox::Save}, {"丢弃", QMessageBox::Discard}, {"取消", QMessageBox::Cancel}};
    // Switching units must neither ask nor lose typed work, so these rows have no answer.
    for (const char *work : {"person sex", "person height", "person name", "add form height"})
        QTest::addRow("%s, unit switch", work) << QString::fromUtf8(work) << QStringLiteral("unit switch") << 0;
    // Each of the three answers is tried on clicking another person, on closing the program with
    // the doctor's name or with both the doctor's name and the person's name typed, and on
    // clicking another food.
    for (const auto &answer : answers) {
        QTest::addRow("person name, click another person, %s", answer.first)
            << QStringLiteral("person name") << QStringLiteral("click another person") << answer.second;
        QTest::addRow("doctor, close the program, %s", answer.first)
            << QStringLiteral("doctor") << QStringLiteral("close the program") << answer.second;
        QTest::addRow("doctor and person, close the program, %s", answer.first)
            << QStringLiteral("doctor and person") << QStringLiteral("close the program") << answer.second;
        QTest::addRow("diet food fat, click another food, %s", answer.first)
            << QStringLiteral("diet food fat") << QStringLiteral("click another food") << answer.second;
    }
    // Save is answered while another connection holds the database, so the store fails and the
    // typed name must stay on screen.
    QTest::newRow("person name, click another person, 保存 refused (database held)")
        << QStringLiteral("person name") << QStringLiteral("click another person, database held")
        << int(QMessageBox::Save);
    // A food is opened for editing but nothing is typed, so clicking another food must not ask.
    QTest::newRow("diet food opened, click another food, nothing typed")
        << QStringLiteral("diet food opened") << QStringLiteral("click another food") << 0;
}

// Types work into the main window or the diet plan, then tries to replace it: with a unit switch,
// a click on another person, closing the program, or a click on another food. It checks the
// question count, what stays on screen, what the lists mark, and what is stored.
void TestUnsavedWork::typedWorkStaysUntilTheOperatorSays()
{
    QFETCH(QString, work);
    QFETCH(QString, way);
    QFETCH(int, answer);
    // P2 is added for this test only, so there is another person to click.
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("insert into Person(UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note)"
                                  " values('site','P2','李明','男',1990,1,2,'180.0','','')")));
    MainWindow w;
    // The window is shown so the views have real geometry for mouse clicks.
    w.show();
    QVERIFY(choosePerson(w, QStringLiteral("P1")));
    // selectAll and type replaces the field's whole text. The typed value is exactly the text
    // given.
    const auto typeInto = [](QLineEdit *field, const QString &text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    };
    // Column 2 of the person model holds the UID. An empty index is returned when the UID is not
    // listed.
    const auto personRow = [&](const QString &uid) {
        for (int row = 0; row < w.personModel->rowCount(); ++row)
            if (w.personModel->index(row, 2).data().toString() == uid)
                return w.personModel->index(row, 2);
        return QModelIndex();
    };
    // The UIDs of the rows the person list has selected, read from column 2.
    const auto marked = [&] {
        QStringList uids;
        for (const QModelIndex &index : w.personView->selectionModel()->selectedRows(2))
            uids << index.data().toString();
        return uids;
    };
    // Counts only the Save/Discard/Cancel questions. Other messages are not counted.
    const auto asked = [&] {
        int n = 0;
        for (const Notifier::Message &m : qAsConst(notifier->messages))
            n += m.kind == Notifier::Kind::Question
                 && m.buttons == (QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        return n;
    };
    notifier->clear();
    // The same answer is used for every question in the row unless a branch sets another.
    notifier->answers = {answer};

    // Each unit-switch row types its work, switches to feet and inches, and checks the switch
    // asked nothing and left the work on screen.
    if (way == QLatin1String("unit switch")) {
        // 系统设置 → 度量衡 → 确定: feet and inches.
        if (work == QLatin1String("add form height")) {
            // The add button opens a blank add form, which newFlag 1 marks. The typed height
            // belongs to a person who is not stored yet.
            w.addPersonButton->click();
            QCOMPARE(w.newFlag, 1);
            typeInto(w.heightEdit, QStringLiteral("180"));
        } else if (work == QLatin1String("person sex")) {
            // Index 1 differs from P1's stored sex, so choosing it counts as typed work.
            w.sexCombo->setCurrentIndex(1); // 男, 王芳 is stored 女
        } else if (work == QLatin1String("person height")) {
            typeInto(w.heightEdit, QStringLiteral("170"));
        } else {
            typeInto(w.nameEdit, QStringLiteral("Wang Fang"));
        }
        // Set only if the settings dialog was reached and its unit choice confirmed.
        bool switched = false;
        connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *dialog) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                if (auto *settings = qobject_cast<connectconfig *>(dialog)) {
                    settings->measureCombo->setCurrentIndex(1);
                    settings->measureSureButton->click();
                    switched = true;
                }
                dialog->done(QDialog::Rejected);
            });
        });
        w.config();
        // Fails the row if the settings dialog never opened, because every check below depends on
        // the switch.
        QVERIFY(switched);
        QCOMPARE(global::measure, QStringLiteral("BS"));
        // A unit switch must not raise the question. The typed work just carries over into the new
        // units.
        QCOMPARE(asked(), 0);
        // In feet and inches the panel shows the inch field next to the height field.
        QVERIFY(w.inchEdit->isVisibleTo(&w));
        // The typed work as typed, the height in the new units.
        if (work == QLatin1String("add form height")) {
            // 180 cm is 70.87 in, which is 5 feet and 10.87 inches, shown rounded as 5'11. The
            // form is still the add form.
            QCOMPARE(w.newFlag, 1);
            QCOMPARE(w.heightEdit->text() + QLatin1Char('\'') + w.inchEdit->text(), QStringLiteral("5'11"));
            return;
        }
        QCOMPARE(w.uidEdit->text(), QStringLiteral("P1"));
        // The stored sex of P1 shows at index 2 in this combo. Index 1 shows only where the sex
        // was changed.
        QCOMPARE(w.sexCombo->currentIndex(), work == QLatin1String("person sex") ? 1 : 2);
        // 170 cm is 66.93 in, shown as 5'7. The untouched 165.0 cm is 64.96 in, shown as 5'5.
        QCOMPARE(w.heightEdit->text() + QLatin1Char('\'') + w.inchEdit->text(),
                 QString::fromLatin1(work == QLatin1String("person height") ? "5'7" : "5'5"));
        QCOMPARE(w.nameEdit->text(), QString(work == QLatin1String("person name") ? QStringLiteral("Wang Fang")
                                                                                  : QStringLiteral("王芳")));
        // Nothing stored: the work waits for 保存人员, and is asked about.
        QCOMPARE(queryValue(QStringLiteral("select Sex || Height || Name from Person where UID='P1'")),
                 QStringLiteral("女165.0王芳"));
        // The click on P2 must ask exactly once because the work is still unstored. Cancel keeps
        // P1 on the panel.
        notifier->answers = {int(QMessageBox::Cancel)};
        // The click goes to the centre of P2's row in the viewport, as the operator's click would.
        QTest::mouseClick(w.personView->viewport(), Qt::LeftButton, {},
                          w.personView->visualRect(personRow(QStringLiteral("P2"))).center());
        QCOMPARE(asked(), 1);
        QCOMPARE(w.uidEdit->text(), QStringLiteral("P1"));
        return;
    }

    // Covers both the plain click and the click made while the database is held.
    if (way.startsWith(QLatin1String("click another person"))) {
        typeInto(w.nameEdit, QStringLiteral("Wang Fang"));
        // Stays empty unless the row holds the database. Reset after the click, it releases the
        // hold.
        std::unique_ptr<DatabaseHolder> held;
        if (way.endsWith(QLatin1String("database held"))) {
            // A second connection to the same database file starts an immediate transaction. That
            // takes the write lock, so the main window's save fails.
            held = std::make_unique<DatabaseHolder>(QSqlDatabase::database().databaseName(),
                                                    QStringLiteral("BEGIN IMMEDIATE"));
            QVERIFY(held->isHolding());
        }
        const QModelIndex other = personRow(QStringLiteral("P2"));
        QTest::mouseClick(w.personView->viewport(), Qt::LeftButton, {}, w.personView->visualRect(other).center());
        // Once the click is over, the list marks the person the panel shows.
        QCoreApplication::sendPostedEvents();
        // Posted events and deferred work started by the click must finish before the panel and
        // list are read.
        QCoreApplication::processEvents();
        // The lock is released only after the click has been handled, so the Save tried during the
        // click sees the held database.
        held.reset();
        QCOMPARE(asked(), 1);
        // Name is stored only when Save is answered and the database is free.
        const bool stored = answer == QMessageBox::Save && way == QLatin1String("click another person");
        // The panel keeps P1 and the typed name on Cancel, or on a Save the held database refused.
        // After Discard or a successful Save it moves to P2.
        const bool kept = answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !stored);
        QCOMPARE(queryValue(QStringLiteral("select Name from Person where UID='P1'")),
                 QString(stored ? QStringLiteral("Wang Fang") : QStringLiteral("王芳")));
        // The panel, the focus person, the selection and the current row must all name the same
        // person.
        const QString shown = kept ? QStringLiteral("P1") : QStringLiteral("P2");
        QCOMPARE(w.uidEdit->text(), shown);
        // The person in focus is global, so it must follow the panel and not the click.
        QCOMPARE(global::personInFocus().uid(), shown);
        QCOMPARE(marked(), QStringList{shown});
        QCOMPARE(w.personModel->index(w.personView->currentIndex().row(), 2).data().toString(), shown);
        // When P1 is kept, the name must still be the typed one and not reloaded from the stored
        // row.
        if (kept)
            QCOMPARE(w.nameEdit->text(), QStringLiteral("Wang Fang"));
        return;
    }

    // Closing the main window with pending work must ask once for everything pending, whether one
    // edit or two.
    if (way == QLatin1String("close the program")) {
        // Read before typing, so Discard and Cancel can be checked against the unchanged stored
        // name.
        const QString doctorBefore = queryValue(QStringLiteral("select Doctor from Unit"));
        typeInto(w.doctorEdit, QStringLiteral("Dr. Lima"));
        if (work == QLatin1String("doctor and person"))
            typeInto(w.nameEdit, QStringLiteral("Wang Fang"));
        // close() goes through the window's close handling. The question decides whether the
        // window stays.
        w.close();
        QCOMPARE(asked(), 1);
        // With only the doctor's name pending, the text names just that. With both pending, it
        // lists the person information and the doctor's name.
        QCOMPARE(notifier->messages.first().text,
                 work == QLatin1String("doctor") ? QStringLiteral("操作医师姓名已修改,尚未确定。是否保存?")
                                                 : QStringLiteral("以下内容已修改,尚未保存:人员信息、操作医师姓名。是否保存?"));
        // Save stores both pending edits. Discard and Cancel store neither.
        const bool save = answer == QMessageBox::Save;
        // Only Cancel keeps the program's window open.
        QCOMPARE(w.isVisible(), answer == QMessageBox::Cancel);
        QCOMPARE(queryValue(QStringLiteral("select Doctor from Unit")),
                 save ? QStringLiteral("Dr. Lima") : doctorBefore);
        if (work == QLatin1String("doctor and person"))
            QCOMPARE(queryValue(QStringLiteral("select Name from Person where UID='P1'")),
                     QString(save ? QStringLiteral("Wang Fang") : QStringLiteral("王芳")));
        // On Cancel the typed doctor's name must still be in its field.
        if (answer == QMessageBox::Cancel)
            QCOMPARE(w.doctorEdit->text(), QStringLiteral("Dr. Lima"));
        return;
    }

    // 膳食计划 → 编辑食谱: one food edited, another clicked in the list, the
    // one clicked with an empty text that was never stored (NULL).
    QVERIFY(q.exec(QStringLiteral("insert into food(Name,type1,type2,type3,type4,type5,Kcal,Fat,Protein,Ca) "
                                  "values('AAA edited','c','g','s',NULL,NULL,100,1.5,2,3),"
                                  "('AAB other','c','g','s',NULL,NULL,200,4.5,5,6)")));
    // The remaining rows work the food editor of the diet plan. Set true once the diet plan
    // reaches the action.
    bool handled = false;
    // Foods AAA edited and AAB other are inserted just before this so they sort near the top of
    // the list, and the second has NULL in type4 and type5.
    connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            auto *diet = qobject_cast<foodAdvice *>(dialog);
            if (!diet) {
                dialog->done(QDialog::Rejected);
                return;
            }
            handled = true;
            diet->pageTab->setCurrentIndex(1);
            // Finds a food's row by its name in column 0 of the food model. An empty index is
            // returned when the food is not listed.
            const auto foodRow = [diet](const QString &name) {
                for (int row = 0; row < diet->foodModel->rowCount(); ++row)
                    if (diet->foodModel->index(row, 0).data().toString() == name)
                        return diet->foodModel->index(row, 0);
                return QModelIndex();
            };
            // Scrolls first so the row has a visible rect. A click on an off-screen row would
            // miss.
            const auto click = [diet](const QModelIndex &index) {
                diet->foodView->scrollTo(index);
                QTest::mouseClick(diet->foodView->viewport(), Qt::LeftButton, {},
                                  diet->foodView->visualRect(index).center());
            };
            // Clicking a food fills the edit fields from it. The first comparison confirms the
            // click reached the row.
            click(foodRow(QStringLiteral("AAA edited")));
            QCOMPARE(diet->nameEdit->text(), QStringLiteral("AAA edited"));
            // The modify button puts the shown food into edit mode. In the opened-only row nothing
            // else is typed.
            diet->modFoodButton->click();
            if (work == QLatin1String("diet food fat"))
                typeInto(diet->fatEdit, QStringLiteral("12.5"));
            // Clicking the other food is the way that would replace the work on screen.
            click(foodRow(QStringLiteral("AAB other")));
            // Lets the click's queued handling finish before the fields and rows are read.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            // Only a typed fat counts as work. Opening a food for editing alone must not ask.
            const bool typed = work == QLatin1String("diet food fat");
            QCOMPARE(asked(), typed ? 1 : 0);
            // Cancel keeps the edited food on screen, and Save stores the typed fat. With Discard
            // or nothing typed the second food is shown.
            const bool kept = typed && answer == QMessageBox::Cancel;
            const bool saved = typed && answer == QMessageBox::Save;
            QCOMPARE(queryValue(QStringLiteral("select Fat from food where Name='AAA edited'")),
                     QString(saved ? QStringLiteral("12.5") : QStringLiteral("1.5")));
            if (kept) {
                // The typed fat of the food edited, and the list marks it.
                QCOMPARE(diet->nameEdit->text(), QStringLiteral("AAA edited"));
                QCOMPARE(diet->fatEdit->text(), QStringLiteral("12.5"));
                // The list selection must follow the food the fields still show, not the row that
                // was clicked.
                QCOMPARE(diet->foodView->selectionModel()->selectedRows(0).value(0).data().toString(),
                         QStringLiteral("AAA edited"));
            } else if (!saved) {
                // The fields now show the clicked food, read from its stored row.
                QCOMPARE(diet->nameEdit->text(), QStringLiteral("AAB other"));
                QCOMPARE(diet->fatEdit->text(), QStringLiteral("4.5"));
                // A 保存 now stores the food shown as it is: NULL stays NULL.
                diet->saveFoodButton->click();
                QCOMPARE(queryValue(QStringLiteral("select quote(type4) || quote(type5) || Fat from food "
                                                   "where Name='AAB other'")),
                         QStringLiteral("NULLNULL4.5"));
            }
            // Checked on every path: whatever the answer, the clicked food's row keeps its NULL
            // and its fat.
            QCOMPARE(queryValue(QStringLiteral("select quote(type5) || Fat from food where Name='AAB other'")),
                     QStringLiteral("NULL4.5"));
            // An edit still pending after Cancel is discarded when the dialog closes. Discard is
            // scripted in case the dialog asks.
            notifier->answers = {int(QMessageBox::Discard)};
            dialog->done(QDialog::Rejected);
        });
    });
    // Opens the diet plan. All the checks above run inside its action before this returns.
    w.yinyang();
    QVERIFY(handled);
}

// Each row gives the panel, the language, the units in force when the height is typed, the typed
// height, the unit switches made, the height shown after each switch, and the Height stored by
// 保存人员.
void TestUnsavedWork::aTypedHeightKeepsItsValueThroughUnitSwitches_data()
{
    QTest::addColumn<QString>("panel");    // "person" (王芳, 165.0 cm) or "add form"
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typedIn");  // the units in force when the height is typed
    QTest::addColumn<QString>("typed");    // cm, or feet'inches; empty: not typed on
    QTest::addColumn<QStringList>("switches"); // 度量衡 then: "SI" kg/cm, "BS" lb/in
    QTest::addColumn<QStringList>("shown");    // the height after each switch: cm, or feet'inches
    QTest::addColumn<QString>("stored");       // Person.Height after 保存人员
    // Turns a comma-separated list such as "BS,SI" into the switches made in order.
    const auto units = [](const char *list) { return QString::fromLatin1(list).split(QLatin1Char(',')); };
    // The two plain rows run in both languages, so the unit handling is checked apart from the
    // texts.
    for (const char *language : {"简体中文", "English"}) {
        QTest::addRow("person, 180 cm typed, lb/in and back, %s", language)
            << "person" << language << "SI" << "180" << units("BS,SI") << QStringList{"5'11", "180"} << "180.0";
        QTest::addRow("add form, 175 cm typed, lb/in and back, %s", language)
            << "add form" << language << "SI" << "175" << units("BS,SI") << QStringList{"5'9", "175"} << "175.0";
    }
    QTest::newRow("person, 180 cm typed, saved in lb/in")
        << "person" << "简体中文" << "SI" << "180" << units("BS") << QStringList{"5'11"} << "180.0";
    // Switching back shows 180.26 exactly as typed. The stored 180.3 is that value with one
    // decimal.
    QTest::newRow("person, 180.26 cm typed, lb/in and back twice")
        << "person" << "简体中文" << "SI" << "180.26" << units("BS,SI,BS,SI")
        << QStringList{"5'11", "180.26", "5'11", "180.26"} << "180.3";
    // 5'11 is 71 in, or 180.34 cm, shown and stored as 180.3. Switching back shows 5'11 as typed.
    QTest::newRow("person, 5'11 typed, kg/cm and back")
        << "person" << "English" << "BS" << "5'11" << units("SI,BS") << QStringList{"180.3", "5'11"} << "180.3";
    // 5'9 is 69 in, or 175.26 cm, shown and stored as 175.3.
    QTest::newRow("add form, 5'9 typed, saved in kg/cm")
        << "add form" << "简体中文" << "BS" << "5'9" << units("SI") << QStringList{"175.3"} << "175.3";
    // An untouched height is drawn from the stored 165.0 cm each time: 5'5 in feet and inches,
    // 165.0 back in centimetres.
    QTest::newRow("person, untouched, lb/in and back twice")
        << "person" << "简体中文" << "SI" << "" << units("BS,SI,BS,SI")
        << QStringList{"5'5", "165.0", "5'5", "165.0"} << "165.0";
    // The units start in feet and inches, so the height is shown in them before the switches
    // begin.
    QTest::newRow("person, untouched, shown in lb/in, saved there")
        << "person" << "English" << "BS" << "" << units("SI,BS") << QStringList{"165.0", "5'5"} << "165.0";
}

// A height typed on the person panel or in the add form, shown in the other
// units and maybe back by 度量衡: every switch shows it drawn from what was
// typed (back in its own units, exactly as typed), nothing is asked, and
// 保存人员 stores what was typed, never a conversion the panel showed.
void TestUnsavedWork::aTypedHeightKeepsItsValueThroughUnitSwitches()
{
    QFETCH(QString, panel);
    QFETCH(QString, language);
    QFETCH(QString, typedIn);
    QFETCH(QString, typed);
    QFETCH(QStringList, switches);
    QFETCH(QStringList, shown);
    QFETCH(QString, stored);
    // The language is set before the window is built, so the window uses it from the start.
    global::language = language;
    MainWindow w;
    w.show();
    // 系统设置 → 度量衡 → 确定, as the operator switches the units.
    const auto switchUnits = [&](const QString &to) {
        bool switched = false;
        const QMetaObject::Connection hook = connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *dialog) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                if (auto *settings = qobject_cast<connectconfig *>(dialog)) {
                    // Index 0 of the unit combo is kg/cm and index 1 is lb/in.
                    settings->measureCombo->setCurrentIndex(to == QLatin1String("SI") ? 0 : 1);
                    settings->measureSureButton->click();
                    switched = true;
                }
                dialog->done(QDialog::Rejected);
            });
        });
        w.config();
        disconnect(hook);
        return switched && global::measure == to;
    };
    const auto typeInto = [](QLineEdit *field, const QString &text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    };
    // In feet and inches the height is read as feet'inches from both fields. Otherwise only the
    // centimetre field is read.
    const auto heightShown = [&] {
        return w.inchEdit->isVisibleTo(&w) ? w.heightEdit->text() + QLatin1Char('\'') + w.inchEdit->text()
                                           : w.heightEdit->text();
    };
    // init() leaves the units in SI, so a BS row switches first. The height is then typed in the
    // units the row names.
    if (typedIn != global::measure)
        QVERIFY(switchUnits(typedIn));
    QVERIFY(choosePerson(w, QStringLiteral("P1")));
    QString uid = QStringLiteral("P1");
    // A new person needs a UID, name, sex and birth year as well as the height, so 保存人员 can store
    // it as N1.
    if (panel == QLatin1String("add form")) {
        w.addPersonButton->click();
        QCOMPARE(w.newFlag, 1);
        uid = QStringLiteral("N1");
        typeInto(w.uidEdit, uid);
        typeInto(w.nameEdit, QStringLiteral("Lima"));
        w.sexCombo->setCurrentIndex(1);
        w.birthYearSpin->setValue(1990);
    }
    if (!typed.isEmpty()) {
        // The part before the apostrophe goes into the height field, whatever the units. A
        // centimetre value has no apostrophe, so the whole text goes in.
        typeInto(w.heightEdit, typed.section(QLatin1Char('\''), 0, 0));
        // In feet and inches the part after the apostrophe is the inches.
        if (typedIn == QLatin1String("BS"))
            typeInto(w.inchEdit, typed.section(QLatin1Char('\''), 1, 1));
    }
    // Cleared so the later check counts only messages raised by the switches.
    notifier->clear();
    QStringList seen;
    // The height shown after each switch is recorded, then all are compared at once with the row's
    // list.
    for (const QString &to : switches) {
        QVERIFY(switchUnits(to));
        seen << heightShown();
    }
    QCOMPARE(seen, shown);
    // No switch may show any message, not just no question.
    QCOMPARE(notifier->messages.size(), 0);
    // The switches must not have moved the panel to another person or out of the add form.
    QCOMPARE(w.uidEdit->text(), uid);
    // Saving must store the value typed, never a converted value the panel only showed.
    w.savePersonButton->click();
    QCOMPARE(queryValue(QStringLiteral("select Height from Person where UID='%1'").arg(uid)), stored);
    // Saved, the panel shows the height stored, in the units in force.
    QCOMPARE(w.newFlag, 0);
    // After saving, the form leaves add mode and the height is redrawn from the stored value. In
    // centimetres it shows the stored text, e.g. 180.3 for 180.26 typed. In feet and inches it
    // shows what was shown last.
    QCOMPARE(heightShown(), switches.last() == QLatin1String("SI") ? stored : shown.last());
}

// Creates the application object the widgets need and runs every slot for each of its data rows.
QTEST_MAIN(TestUnsavedWork)
#include "tst_unsavedwork.moc"
