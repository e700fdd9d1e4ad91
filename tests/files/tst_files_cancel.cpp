// The cancel of every import, export and delete of the program's lists:
// what was done before the cancel is kept (or, where the work is all or
// nothing, nothing is), and the operator is told exactly that; a delete
// that ran to its end says how many it deleted.

#include "foodadvice.h"
#include "global.h"
#include "persontable.h"
#include "progresscanceller.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "resultfixtures.h"
#include "resulttable.h"
#include "scriptedfiledialogs.h"
#include "testenv.h"
#include "userdlg.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>


namespace {

int count(const QString &table)
{
    QSqlQuery q(QStringLiteral("select count(*) from ") + table);
    return q.next() ? q.value(0).toInt() : -1;
}

// The number a message says was done ("已取消,已导入 12 条"); -1 if none.
int saidDone(const QString &text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("已(?:导入|导出|删除) (\\d+) 条")).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Whether a progress dialog shows (the sign that the window works).
bool progressShown()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QProgressDialog *>(w) && w->isVisible())
            return true;
    }
    return false;
}

// Notes, each time the list is read again, whether a sign of work showed.
class ReadAgainWatch : public QObject
{
public:
    explicit ReadAgainWatch(QAbstractItemModel *model)
    {
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { note(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { note(); });
    }
    int reads = 0, withoutSign = 0;

private:
    void note()
    {
        ++reads;
        if (!progressShown())
            ++withoutSign;
    }
};

// Notes each value a progress bar of a progress dialog shows, while it
// lives.
class StepCounter : public QObject
{
public:
    explicit StepCounter(QStringList *shown)
        : m_shown(shown)
    {
        qApp->installEventFilter(this);
    }
    ~StepCounter() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *progress = qobject_cast<QProgressDialog *>(watched);
        if (event->type() == QEvent::Show && progress && !m_seen.contains(progress)) {
            m_seen << progress;
            if (auto *bar = progress->findChild<QProgressBar *>())
                connect(bar, &QProgressBar::valueChanged, this, [this](int value) {
                    if (value > 0)
                        *m_shown << QString::number(value);
                });
        }
        return false;
    }

private:
    QStringList *m_shown;
    QList<QPointer<QProgressDialog>> m_seen;
};

enum class Work { ResultImport, ResultDelete, PersonImport, PersonExport, PersonDelete, FoodImport };

} // namespace

class TestFilesCancel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cancelSaysWhatWasDone_data();
    void cancelSaysWhatWasDone();
    void finishedPersonDeleteSaysHowMany();
    void deletesStepAtAHumanPace_data();
    void deletesStepAtAHumanPace();

private:
    std::unique_ptr<TempWorkDir> m_work;
};

void TestFilesCancel::init()
{
    m_work = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    global::resetToDefaults();
    QSqlDatabase::database().transaction();
    QString error;
    for (int i = 0; i < 400; ++i) {
        const QString testID = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i).toString(QStringLiteral("yyyyMMddhhmmss"));
        QVERIFY2(storage::ResultTable().insert(distinctResultRow(testID), &error), qPrintable(error));
        storage::PersonRecord p;
        p.uid = QStringLiteral("C%1").arg(i);
        p.name = QStringLiteral("Cy %1").arg(i);
        p.sex = QStringLiteral("男");
        p.birthYear = QStringLiteral("1980");
        p.height = QStringLiteral("170.0");
        QVERIFY2(storage::PersonTable().insert(p, &error), qPrintable(error));
    }
    QSqlDatabase::database().commit();
}

void TestFilesCancel::cleanup()
{
    closeDefaultDatabase();
    m_work.reset();
}

// Each work stopped by the progress's 取消 button and by the Escape key:
// the same cancel.
void TestFilesCancel::cancelSaysWhatWasDone_data()
{
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("how");
    // (The result export reads on a thread of its own; its cancel keeps
    // the file that was there, TestResultDlg::exportUnderWayAnswersWhileTheDatabaseIsHeld
    // and TestFilesFullDisk::everyWriterKeepsWhatWasThere.)
    const QPair<const char *, Work> works[] = {{"result import", Work::ResultImport},
                                               {"result delete", Work::ResultDelete},
                                               {"person import", Work::PersonImport},
                                               {"person export", Work::PersonExport},
                                               {"person delete", Work::PersonDelete},
                                               {"food import", Work::FoodImport}};
    for (const auto &work : works) {
        QTest::addRow("%s, 取消", work.first) << int(work.second) << int(ProgressCanceller::How::Button);
        QTest::addRow("%s, Escape", work.first) << int(work.second) << int(ProgressCanceller::How::Escape);
    }
}

void TestFilesCancel::cancelSaysWhatWasDone()
{
    QFETCH(int, work);
    QFETCH(int, how);
    RecordingNotifier notifier;
    ScriptedFileDialogs files;
    const QString csv = m_work->filePath(QStringLiteral("list.csv"));
    const Work w = Work(work);
    // The file an import reads: the program's own export of the list,
    // which is then emptied.
    if (w == Work::ResultImport) {
        files.answers << csv;
        resultdlg dialog{QString()};
        dialog.exportButton->click();
        QVERIFY(QSqlQuery().exec(QStringLiteral("delete from Result")));
    } else if (w == Work::PersonImport) {
        files.answers << csv;
        userdlg dialog;
        dialog.exportButton->click();
        QVERIFY(QSqlQuery().exec(QStringLiteral("delete from Person")));
    } else if (w == Work::FoodImport) {
        // More foods than the import stores in one step.
        QSqlQuery add;
        QVERIFY(add.prepare(QStringLiteral("insert into food (Name,Kcal) values (?,?)")));
        for (int i = 0; i < 600; ++i) {
            add.addBindValue(QStringLiteral("Food %1").arg(i));
            add.addBindValue(100 + i);
            QVERIFY(add.exec());
        }
        files.answers << csv;
        foodAdvice dialog(1, QStringLiteral("C1"));
        dialog.exportFoodButton->click();
        QVERIFY(QSqlQuery().exec(QStringLiteral("delete from food")));
    }
    QVERIFY2(files.answers.isEmpty(), "the file to import was not written");
    notifier.clear();
    const int results = count(QStringLiteral("Result")), persons = count(QStringLiteral("Person")),
              foods = count(QStringLiteral("food"));

    files.answers << csv;
    switch (w) {
    case Work::ResultImport:
    case Work::ResultDelete: {
        resultdlg dialog{QString()};
        dialog.progressIntervalMs = 0;
        if (w == Work::ResultDelete) {
            for (int row = 0; row < 50; ++row)
                dialog.tableView->selectionModel()->select(dialog.model->index(row, 0),
                                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
            notifier.answers << QMessageBox::Yes;
        }
        ProgressCanceller cancel(w == Work::ResultImport ? 1 : 2, {}, ProgressCanceller::How(how));
        // The list read again after the cancel is read under the progress,
        // which says the work is stopping: never a stretch without a sign.
        ReadAgainWatch watch(dialog.model);
        (w == Work::ResultImport ? dialog.importButton
                                 : dialog.deleteButton)->click();
        QVERIFY(cancel.cancelled);
        QVERIFY(watch.reads > 0);
        QCOMPARE(watch.withoutSign, 0);
        break;
    }
    case Work::PersonImport:
    case Work::PersonExport:
    case Work::PersonDelete: {
        userdlg dialog;
        dialog.progressIntervalMs = 0;
        if (w == Work::PersonDelete) {
            for (int row = 0; row < 50; ++row)
                dialog.tableView->selectionModel()->select(dialog.personModel->index(row, 0),
                                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
            notifier.answers << QMessageBox::Yes;
        }
        ProgressCanceller cancel(w == Work::PersonImport ? 1 : 2, {}, ProgressCanceller::How(how));
        ReadAgainWatch watch(dialog.personModel);
        (w == Work::PersonImport ? dialog.importButton
                                 : w == Work::PersonExport ? dialog.exportButton : dialog.deleteButton)->click();
        QVERIFY(cancel.cancelled);
        if (w != Work::PersonExport)
            QVERIFY(watch.reads > 0);
        QCOMPARE(watch.withoutSign, 0);
        break;
    }
    case Work::FoodImport: {
        foodAdvice dialog(1, QStringLiteral("C1"));
        dialog.progressIntervalMs = 0;
        ProgressCanceller cancel(1, {}, ProgressCanceller::How(how));
        ReadAgainWatch watch(dialog.foodModel);
        dialog.importFoodButton->click();
        QVERIFY(cancel.cancelled);
        QVERIFY(watch.reads > 0);
        QCOMPARE(watch.withoutSign, 0);
        break;
    }
    }

    QVERIFY(!notifier.messages.isEmpty());
    const QString told = notifier.messages.last().text;
    QVERIFY2(told.startsWith(QStringLiteral("已取消,")), qPrintable(told));
    if (w == Work::FoodImport) {
        // The foods of a file are stored together or not at all.
        QCOMPARE(told, QStringLiteral("已取消,没有导入任何食物"));
        QCOMPARE(count(QStringLiteral("food")), foods);
        return;
    }
    if (w == Work::PersonExport) {
        // A file is written whole or not at all: the one there stays.
        QCOMPARE(told, QStringLiteral("已取消,没有导出任何数据"));
        QVERIFY(!QFile::exists(csv));
        return;
    }
    const int done = saidDone(told);
    QVERIFY2(done >= 0, qPrintable(told));
    switch (w) {
    case Work::ResultImport: QCOMPARE(count(QStringLiteral("Result")) - results, done); break;
    case Work::ResultDelete: QCOMPARE(results - count(QStringLiteral("Result")), done); break;
    case Work::PersonImport: QCOMPARE(count(QStringLiteral("Person")) - persons, done); break;
    case Work::PersonDelete: QCOMPARE(persons - count(QStringLiteral("Person")), done); break;
    default: break;
    }
    // Stopped before the end: the cancel was taken.
    QVERIFY2(w == Work::ResultDelete || w == Work::PersonDelete ? done < 50 : done < 400, qPrintable(told));
}

void TestFilesCancel::finishedPersonDeleteSaysHowMany()
{
    RecordingNotifier notifier;
    userdlg dialog;
    for (int row = 0; row < 30; ++row)
        dialog.tableView->selectionModel()->select(dialog.personModel->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    notifier.answers << QMessageBox::Yes;
    dialog.deleteButton->click();
    QCOMPARE(count(QStringLiteral("Person")), 370);
    QCOMPARE(notifier.messages.last().text, QStringLiteral("已删除 30 条记录"));
}

// Every delete shows its steps at a human pace, not one per row: a step
// lays the dialog out and lets events run, many times the row's own work
// (a delete of 20,000 persons took minutes so).
void TestFilesCancel::deletesStepAtAHumanPace_data()
{
    QTest::addColumn<int>("work");
    QTest::newRow("result delete") << int(Work::ResultDelete);
    QTest::newRow("person delete") << int(Work::PersonDelete);
}

void TestFilesCancel::deletesStepAtAHumanPace()
{
    QFETCH(int, work);
    RecordingNotifier notifier;
    notifier.answers << QMessageBox::Yes;
    // The steps each progress shows (its bar set to a new value).
    QStringList shown;
    StepCounter steps(&shown);
    constexpr int rows = 50;
    // The first rows ticked and 删除 clicked, a step shown once an hour.
    auto remove = [](auto &dialog, QTableView *view) {
        dialog.progressIntervalMs = 3600000;
        view->selectionModel()->select(QItemSelection(view->model()->index(0, 0), view->model()->index(rows - 1, 0)),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        dialog.deleteButton->click();
    };
    if (Work(work) == Work::ResultDelete) {
        resultdlg dialog{QString()};
        remove(dialog, dialog.tableView);
        QCOMPARE(count(QStringLiteral("Result")), 400 - rows);
    } else {
        userdlg dialog;
        remove(dialog, dialog.tableView);
        QCOMPARE(count(QStringLiteral("Person")), 400 - rows);
    }
    // Its first and last steps, not one per row.
    QVERIFY2(shown.size() <= 3, qPrintable(shown.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestFilesCancel)
#include "tst_files_cancel.moc"
