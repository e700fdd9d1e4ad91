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

void TestFilesCancel::cancelSaysWhatWasDone_data()
{
    QTest::addColumn<int>("work");
    QTest::newRow("result import") << int(Work::ResultImport);
    // (The result export reads on a thread of its own; its cancel keeps
    // the file that was there, TestResultDlg::exportUnderWayAnswersWhileTheDatabaseIsHeld
    // and TestFilesFullDisk::everyWriterKeepsWhatWasThere.)
    QTest::newRow("result delete") << int(Work::ResultDelete);
    QTest::newRow("person import") << int(Work::PersonImport);
    QTest::newRow("person export") << int(Work::PersonExport);
    QTest::newRow("person delete") << int(Work::PersonDelete);
    QTest::newRow("food import") << int(Work::FoodImport);
}

void TestFilesCancel::cancelSaysWhatWasDone()
{
    QFETCH(int, work);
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
        ProgressCanceller cancel(w == Work::ResultImport ? 1 : 2);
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
        ProgressCanceller cancel(w == Work::PersonImport ? 1 : 2);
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
        ProgressCanceller cancel(1);
        dialog.importFoodButton->click();
        QVERIFY(cancel.cancelled);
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

QTEST_MAIN(TestFilesCancel)
#include "tst_files_cancel.moc"
