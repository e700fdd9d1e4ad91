// Every window the operator types work into, opened as the program opens
// it, closed by Escape or by its close button with that work not stored:
// it asks (store, throw away, stay), and what is stored afterwards is what
// the answer says.

#include "connectconfig.h"
#include "foodadvice.h"
#include "mainwindow.h"
#include "mappingform.h"
#include "recordingnotifier.h"
#include "remotedbdialog.h"
#include "remotehttpdialog.h"
#include "reportdlg.h"
#include "scriptedfiledialogs.h"
#include "chooseperson.h"
#include "global.h"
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

private:
    std::unique_ptr<TempWorkDir> dir;
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<ScriptedFileDialogs> files;
    std::unique_ptr<FixedClock> clock;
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

    if (window == QLatin1String("settings-unit") || window == QLatin1String("settings-ip")) {
        const bool unit = window == QLatin1String("settings-unit");
        typed = unit ? queryValue(QStringLiteral("select UnitName from Unit")) + QStringLiteral(" 门诊")
                     : QStringLiteral("127.0.0.9");
        stored = [unit] {
            return unit ? queryValue(QStringLiteral("select UnitName from Unit")) : global::deviceIP;
        };
        onDialog([&](QDialog *dialog) {
            auto *settings = qobject_cast<connectconfig *>(dialog);
            QVERIFY(settings);
            if (unit) {
                work(dialog, settings->unitNameEdit, [&] { typeInto(settings->unitNameEdit, QStringLiteral(" 门诊")); });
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
                work(dialog, field, [&] {
                    form->modifyButton->click();
                    typeInto(field, QStringLiteral("_x"));
                });
                typed = field->text();
            });
        const QString table = mapping::tableName(db ? mapping::Form::Persons : mapping::Form::JsonKeys);
        const int column = [&] {
            for (int c = 0; c < 100; ++c)
                if (form && form->edit(c) == field)
                    return c;
            return -1;
        }();
        stored = [table, column] { return settingsstore::readMappingRow(table).cells.value(column); };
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
        stored = [] { return queryValue(QStringLiteral("select Xmove from Print where id = 1")); };
    } else if (window.startsWith(QLatin1String("diet"))) {
        const QString part = window.mid(5);
        if (part == QLatin1String("menu")) {
            files->answers = QStringList{menuPdf};
            typed = QStringLiteral("written");
            stored = [menuPdf] { return QFile::exists(menuPdf) ? QStringLiteral("written") : QString(); };
        } else if (part == QLatin1String("food")) {
            typed = QStringLiteral("1");
            stored = [] { return queryValue(QStringLiteral("select count(*) from food where name = '荞麦面'")); };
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
                    typeInto(diet->nameEdit, QStringLiteral("荞麦面"));
                    typeInto(diet->fatEdit, QStringLiteral("2.5"));
                });
            } else {
                work(dialog, diet->diagnosisEdit, [&] {
                    diet->diagnosisEdit->setFocus();
                    QTest::keyClick(diet->diagnosisEdit, Qt::Key_End, Qt::ControlModifier);
                    QTest::keyClicks(diet->diagnosisEdit, QStringLiteral("少油"));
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
                QTest::keyClicks(report->diagnosisEdit, QStringLiteral("多运动"));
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

QTEST_MAIN(TestUnsavedWork)
#include "tst_unsavedwork.moc"
