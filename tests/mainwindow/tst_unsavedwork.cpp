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

QString queryValue(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<unreadable>");
    return q.value(0).toString();
}

} // namespace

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

private:
    std::unique_ptr<TempWorkDir> dir;
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<ScriptedFileDialogs> files;
    std::unique_ptr<FixedClock> clock;
    MemorySecretStore secrets;
};

void TestUnsavedWork::init()
{
    dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    global::resetToDefaults();
    global::language = QStringLiteral("简体中文");
    global::measure = QStringLiteral("SI");
    notifier = std::make_unique<RecordingNotifier>();
    files = std::make_unique<ScriptedFileDialogs>();
    clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 12, 8), QTime(10, 0)));
    Clock::setInstance(clock.get());
    SecretStore::setInstance(&secrets);
    passwords::forgetAll();
    // A person with a result, so the report and the diet plan have one.
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("insert into Person(UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note)"
                                  " values('site','P1','王芳','女',1980,5,6,'165.0','','')")));
    QVERIFY(q.exec(QStringLiteral("insert into Result(TestID,UID,Name,Sex,Height,TestDate,Weight,PBF,BirthYear) "
                                  "values('20261201090000','P1','王芳','女','165.0','2026-12-01','60.0','28.0',1980)")));
}

void TestUnsavedWork::cleanup()
{
    Clock::setInstance(nullptr);
    SecretStore::setInstance(nullptr);
    files.reset();
    notifier.reset();
    closeDefaultDatabase();
    dir.reset();
}

// Each window: how the operator types work into it, and what of that work
// is stored.
void TestUnsavedWork::closingWithTypedWork_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("closedBy"); // "escape", "close"
    QTest::addColumn<int>("answer");       // the question's button; 0: nothing typed
    const QStringList windows{"settings-unit", "settings-ip", "dbmapping", "httpmapping", "poseditor",
                              "diet-menu",     "diet-food",   "diet-diagnosis", "report"};
    const QList<QPair<const char *, int>> answers{{"save", QMessageBox::Save},
                                                  {"discard", QMessageBox::Discard},
                                                  {"cancel", QMessageBox::Cancel},
                                                  {"nothing typed", 0}};
    for (const QString &window : windows)
        for (const char *closedBy : {"escape", "close"})
            for (const auto &answer : answers)
                QTest::addRow("%s, %s, %s", qPrintable(window), closedBy, answer.first)
                    << window << QString::fromLatin1(closedBy) << answer.second;
}

void TestUnsavedWork::closingWithTypedWork()
{
    QFETCH(QString, window);
    QFETCH(QString, closedBy);
    QFETCH(int, answer);
    const bool typing = answer != 0;
    const QString menuPdf = dir->filePath(QStringLiteral("menu.pdf"));
    // Prints go into a PDF file.
    struct Printers
    {
        PdfPrinterProvider pdf;
        explicit Printers(const QString &path) : pdf(path) { PrinterProvider::setInstance(&pdf); }
        ~Printers() { PrinterProvider::setInstance(nullptr); }
    } printers(dir->filePath(QStringLiteral("print.pdf")));

    MainWindow w;
    QVERIFY(choosePerson(w, QStringLiteral("P1")));

    // What is stored of the work this window takes.
    std::function<QString()> stored;
    QString typed; // as stored once saved
    bool handled = false;
    bool asked = false, closed = false;
    QString askedOver;

    // Types into `dialog` as the operator does, closes it, and records what
    // happened; a window that stays is then closed without a question.
    const auto work = [&](QDialog *dialog, QWidget *field, const std::function<void()> &type) {
        dialog->activateWindow();
        if (typing)
            type();
        notifier->clear();
        notifier->answers = {answer};
        if (closedBy == QLatin1String("escape")) {
            QWidget *target = field ? field : dialog;
            QTest::keyClick(target, Qt::Key_Escape);
        } else {
            dialog->close();
        }
        for (int i = 0; i < notifier->messages.size(); ++i) {
            if (notifier->messages.at(i).kind == Notifier::Kind::Question
                && notifier->messages.at(i).buttons
                       == (QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
                asked = true;
                askedOver = notifier->parentClasses.at(i);
            }
        }
        closed = !dialog->isVisible();
        handled = true;
        if (!closed)
            dialog->done(QDialog::Rejected);
    };
    const auto typeInto = [](QWidget *field, const QString &text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, text);
    };

    QMetaObject::Connection hook;
    const auto onDialog = [&](const std::function<void(QDialog *)> &act) {
        hook = connect(&w, &MainWindow::dialogOpened, this, [&, act](QDialog *dialog) {
            QTimer::singleShot(0, dialog, [act, dialog] { act(dialog); });
        });
    };
    // A dialog the settings dialog opens by `button` (or `slot`).
    const auto fromSettings = [&](const std::function<void(connectconfig *)> &open,
                                  const std::function<void(QDialog *)> &act) {
        onDialog([&, open, act](QDialog *dialog) {
            auto *settings = qobject_cast<connectconfig *>(dialog);
            if (!settings)
                return;
            connect(settings, &connectconfig::dialogOpened, settings,
                    [act](QDialog *inner) { QTimer::singleShot(0, inner, [act, inner] { act(inner); }); });
            open(settings);
            settings->done(QDialog::Rejected);
        });
        w.config();
    };

    int column = -1; // a mapping form's field: its table and column
    QString table;
    if (window == QLatin1String("settings-unit") || window == QLatin1String("settings-ip")) {
        const bool unit = window == QLatin1String("settings-unit");
        typed = unit ? queryValue(QStringLiteral("select UnitName from Unit")) + QStringLiteral(" Clinic")
                     : QStringLiteral("127.0.0.9");
        stored = [unit] {
            return unit ? queryValue(QStringLiteral("select UnitName from Unit")) : global::deviceIP;
        };
        onDialog([&](QDialog *dialog) {
            auto *settings = qobject_cast<connectconfig *>(dialog);
            QVERIFY(settings);
            if (unit) {
                work(dialog, settings->unitNameEdit, [&] { typeInto(settings->unitNameEdit, QStringLiteral(" Clinic")); });
            } else {
                // The network link, so the address can be typed.
                settings->commModeCombo->setCurrentIndex(1);
                settings->commModeSureButton->click();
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

        fromSettings(
            [db](connectconfig *settings) {
                if (db)
                    settings->dbMappingButton->click();
                else
                    settings->setHttpServer();
            },
            [&](QDialog *dialog) {
                form = dialog->findChild<MappingForm *>();
                QVERIFY(form);
                field = form->edits().first();
                for (int c = 0; c < form->columnCount() && column < 0; ++c)
                    if (form->edit(c) == field)
                        column = c;
                table = mapping::tableName(form->form());
                work(dialog, field, [&] {
                    form->modifyButton->click();
                    typeInto(field, QStringLiteral("_x"));
                });
                typed = field->text();
            });
        stored = [&table, &column] { return settingsstore::readMappingRow(table).cells.value(column); };
    } else if (window == QLatin1String("poseditor")) {
        fromSettings([](connectconfig *settings) { settings->printSettingButton->click(); },
                     [&](QDialog *dialog) {
                         auto *tabs = qobject_cast<tabdlg *>(dialog);
                         QVERIFY(tabs);
                         auto *content = tabs->tabWidget->widget(0)->findChild<TabContent *>();
                         QSpinBox *box = content->moveBox(QStringLiteral("Xmove"));
                         typed = QString::number(box->value() + 7);
                         work(dialog, box, [&] {
                             box->setFocus();
                             box->selectAll();
                             QTest::keyClicks(box, typed);
                         });
                     });
        stored = [] {
            const formprint::EditorSheet m1 = formprint::editorSheetFor(QStringLiteral("BCA-M1"));
            return formprint::readEditorRow(m1.printRow).stored.value(QStringLiteral("Xmove")).toString();
        };
    } else if (window.startsWith(QLatin1String("diet"))) {
        const QString part = window.mid(5);
        if (part == QLatin1String("menu")) {
            files->answers = QStringList{menuPdf};
            typed = QStringLiteral("written");
            stored = [menuPdf] { return QFile::exists(menuPdf) ? QStringLiteral("written") : QString(); };
        } else if (part == QLatin1String("food")) {
            typed = QStringLiteral("1");
            stored = [] { return queryValue(QStringLiteral("select count(*) from food where name = 'Buckwheat'")); };
        } else {
            stored = [] { return queryValue(QStringLiteral("select Diagnosis from Result")); };
        }
        onDialog([&, part](QDialog *dialog) {
            auto *diet = qobject_cast<foodAdvice *>(dialog);
            QVERIFY(diet);
            if (part == QLatin1String("menu")) {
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
                typed = diet->diagnosisEdit->toPlainText();
            }
        });
        w.yinyang();
    } else if (window == QLatin1String("report")) {
        stored = [] { return queryValue(QStringLiteral("select Diagnosis from Result")); };
        onDialog([&](QDialog *dialog) {
            auto *report = qobject_cast<reportdlg *>(dialog);
            if (!report) {
                dialog->done(QDialog::Rejected);
                return;
            }
            work(dialog, report->diagnosisEdit, [&] {
                report->diagnosisEdit->setFocus();
                QTest::keyClick(report->diagnosisEdit, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClicks(report->diagnosisEdit, QStringLiteral(" Walk more."));
            });
            typed = report->diagnosisEdit->toPlainText();
        });
        w.viewReport();
    }
    disconnect(hook);
    QVERIFY2(handled, "the window did not open");

    // Nothing typed closes at once; typed work asks, over its own window.
    QCOMPARE(asked, typing);
    if (asked)
        QVERIFY2(!askedOver.isEmpty(), "the question has no window");
    const bool stays = answer == QMessageBox::Cancel;
    QCOMPARE(closed, !stays);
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
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    const QStringList fields{"diet food name", "diet food kcal", "diet food fat", "diet food protein",
                             "diet food calcium", "diet steps", "diet exercise", "settings font size",
                             "data list TestID", "data list birth year"};
    for (const QString &field : fields)
        for (const QPair<const char *, int> &key : QList<QPair<const char *, int>>{
                 {"Tab", int(Qt::Key_Tab)}, {"Shift+Tab", int(Qt::Key_Backtab)}, {"Escape", int(Qt::Key_Escape)}})
            QTest::addRow("%s, %s", qPrintable(field), key.first) << field << key.second;
}

void TestUnsavedWork::keysLeaveEveryCheckedField()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    MainWindow w;
    QVERIFY(choosePerson(w, QStringLiteral("P1")));
    bool handled = false, focused = false, left = false, closed = false;
    QString shown;
    QMetaObject::Connection hook = connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            QLineEdit *edit = nullptr;
            if (auto *diet = qobject_cast<foodAdvice *>(dialog)) {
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
                edit = settings->fontSizeEdit;
            } else if (auto *list = qobject_cast<resultdlg *>(dialog)) {
                edit = field == QLatin1String("data list TestID") ? list->testIdEdit : list->birthYearEdit;
            }
            if (!edit) {
                dialog->done(QDialog::Rejected);
                return;
            }
            QApplication::setActiveWindow(dialog);
            edit->setFocus(Qt::TabFocusReason);
            focused = edit->hasFocus();
            shown = edit->text();
            QTest::keyClick(edit, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            left = !edit->hasFocus();
            closed = !dialog->isVisible();
            handled = true;
            if (!closed)
                dialog->done(QDialog::Rejected);
        });
    });
    if (field.startsWith(QLatin1String("diet")))
        w.yinyang();
    else if (field.startsWith(QLatin1String("settings")))
        w.config();
    else
        w.dataList();
    disconnect(hook);
    QVERIFY2(handled, "the window or its field was not found");
    QVERIFY2(focused, "the field did not take the focus");
    if (key == Qt::Key_Escape) {
        QVERIFY2(closed, qPrintable(shown));
        QVERIFY(notifier->messages.isEmpty() || notifier->messages.last().kind != Notifier::Kind::Question);
    } else {
        QVERIFY2(left, qPrintable(shown));
    }
}

QTEST_MAIN(TestUnsavedWork)
#include "tst_unsavedwork.moc"
