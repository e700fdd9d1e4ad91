// The data list dialog as the operator uses it: the list of all results or
// of one person, searching with hostile texts, "全选" over more rows than
// are fetched at first, deleting and exporting with their counts and a
// cancel, the age question and the report of a row; the import of a result
// file, and the batch print on plain paper (into a PDF file, one page per
// result in the order of the selection) and through the form printer.
#include "clock.h"
#include "csvtext.h"
#include "global.h"
#include "paintarea.h"
#include "persontable.h"
#include "printers.h"
#include "progresscanceller.h"
#include "recordingnotifier.h"
#include "reportdlg.h"
#include "reportrender.h"
#include "resultdlg.h"
#include "resultexport.h"
#include "resultinfocus.h"
#include "resulttable.h"
#include "scriptedfiledialogs.h"
#include "testenv.h"
#include "testpace.h"

#include <QCheckBox>
#include <QBuffer>
#include <QDialog>
#include <QHeaderView>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

void storeRow(const QString &testID, const QString &uid, const QString &name, int birthYear = 1980)
{
    storage::ResultValues r;
    r.TestID = testID;
    r.UID = uid;
    r.Name = name;
    r.BirthYear = birthYear;
    QString error;
    QVERIFY2(storage::ResultTable().insert(r, &error), qPrintable(error));
}

// `n` results of this year, TestIDs in time order, in one transaction.
void storeMany(int n)
{
    QSqlDatabase::database().transaction();
    for (int i = 0; i < n; ++i)
        storeRow(QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i).toString(QStringLiteral("yyyyMMddhhmmss")),
                 QStringLiteral("U%1").arg(i % 7), QStringLiteral("Name %1").arg(i));
    QSqlDatabase::database().commit();
}

int storedCount()
{
    QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM Result"));
    return q.next() ? q.value(0).toInt() : -1;
}

// A cell as a view shows it: a row whose page is not read yet is read
// right after it is asked for.
QString shown(const QModelIndex &index)
{
    QVariant value = index.data();
    if (!value.isValid())
        QTest::qWaitFor([&] { return (value = index.data()).isValid(); }, pacedMs(20000));
    return value.toString();
}

QStringList listed(const resultdlg &dialog)
{
    QStringList out;
    for (int row = 0; row < dialog.model->rowCount(); ++row)
        out << shown(dialog.model->index(row, 1));
    return out;
}

void selectRows(resultdlg &dialog, const QList<int> &rows)
{
    for (int row : rows)
        dialog.tableView->selectionModel()->select(dialog.model->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// A click on the caption of `column`, as the header makes it, and the wait
// until the list shows that order.
bool sortBy(resultdlg &dialog, int column, Qt::SortOrder order)
{
    dialog.tableView->sortByColumn(column, order);
    return QTest::qWaitFor(
        [&] {
            const storage::ResultRows rows = dialog.model->rows();
            return rows.orderColumn == dialog.model->columns().value(column)
                   && rows.ascending == (order == Qt::AscendingOrder);
        },
        pacedMs(30000));
}

// Page `page` (from 1) of a PDF file as a grey picture, through pdftoppm.
QImage pdfPage(const QString &pdf, int page, const QString &folder)
{
    const QString prefix = folder + QStringLiteral("/page%1").arg(page);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    if (!finishProcess(p, 30000) || p.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

int pdfPages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!finishProcess(p, 30000))
        return -1;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The mean difference of two grey pictures of the same size.
double difference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *la = a.constScanLine(y), *lb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            sum += qAbs(int(la[x]) - int(lb[x]));
    }
    return sum / (a.width() * a.height());
}

// The report of `testID` as the page of a print shows it, `size` large.
QImage reportAs(const QString &testID, const QSize &size)
{
    report::RenderRequest request;
    request.testID = testID;
    request.sheet = global::presetSheet;
    request.language = global::language;
    request.measure = global::measure;
    request.ageMode = QStringLiteral("current");
    request.today = Clock::instance().today();
    return report::renderReport(request)
        .image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
}

int lineCount(const QByteArray &bytes)
{
    return bytes.count("\r\n");
}

} // namespace

class TestResultDlg : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        dir = std::make_unique<TempWorkDir>();
        QVERIFY(openFreshDefaultDatabase());
        clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 6, 1), QTime(10, 0)));
        Clock::setInstance(clock.get());
        global::language = QStringLiteral("简体中文");
        global::resultInFocus().setTestID(QStringLiteral("0"));
    }
    void cleanup()
    {
        Clock::setInstance(nullptr);
        clock.reset();
        closeDefaultDatabase();
        dir.reset();
    }

    void opensOnTheWholeListOrOnePerson_data();
    void opensOnTheWholeListOrOnePerson();
    void searchesMatchWhatWasTyped_data();
    void searchesMatchWhatWasTyped();
    void groupViewAndBack();
    void selectAllTakesEveryRow_data();
    void selectAllTakesEveryRow();
    void lastRowAndAChoiceAcrossPages();
    void sortingKeepsTheChoice();
    void deleteCountsAndReloads();
    void cancelledDeleteKeepsATableAndSaysWhere();
    void deleteNeedsASelectionAndAYes();
    void exportSelectedOrAll_data();
    void exportSelectedOrAll();
    void exportUnderWayAnswersWhileTheDatabaseIsHeld();
    void sortUnderWayShowsItselfAndCancels();
    void sortedListShowsTheRowsInSight();
    void ageQuestion_data();
    void ageQuestion();
    void reportOfTheCurrentRow();
    void importThroughTheButton();
    void batchPrintInSelectionOrder();
    void batchPrintFormModeHandsTheListOver_data();
    void batchPrintFormModeHandsTheListOver();

private:
    std::unique_ptr<TempWorkDir> dir;
    std::unique_ptr<FixedClock> clock;
};

void TestResultDlg::opensOnTheWholeListOrOnePerson_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("every result, newest first")
        << QString()
        << QStringList{QStringLiteral("20260103000000"), QStringLiteral("20260102000000"),
                       QStringLiteral("20260101000000")};
    QTest::newRow("a person number with a quote and a wildcard")
        << QStringLiteral("U'1%") << QStringList{QStringLiteral("20260102000000")};
    QTest::newRow("a person without results") << QStringLiteral("U") << QStringList{};
}

void TestResultDlg::opensOnTheWholeListOrOnePerson()
{
    QFETCH(QString, uid);
    QFETCH(QStringList, expected);
    storeRow(QStringLiteral("20260101000000"), QStringLiteral("U'1"), QStringLiteral("A"));
    storeRow(QStringLiteral("20260102000000"), QStringLiteral("U'1%"), QStringLiteral("B"), 1975);
    storeRow(QStringLiteral("20260103000000"), QStringLiteral("U'10"), QStringLiteral("C"));

    resultdlg dialog(uid);
    QCOMPARE(listed(dialog), expected);
    QCOMPARE(dialog.model->columnCount(), 77);
    QCOMPARE(dialog.model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("测试编号"));
    // The fields show the first row at once.
    QCOMPARE(dialog.testIdEdit->text(), expected.value(0));
    if (uid == QLatin1String("U'1%"))
        QCOMPARE(dialog.birthYearEdit->text(), QStringLiteral("1975"));
    // "返回" lists every result.
    dialog.backButton->click();
    QCOMPARE(listed(dialog).size(), 3);
}

void TestResultDlg::searchesMatchWhatWasTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rows");
    QTest::newRow("a name with a quote") << QStringLiteral("O'Br") << 1;
    QTest::newRow("a number with percent") << QStringLiteral("50%") << 1;
    QTest::newRow("a number with underscore") << QStringLiteral("5_0") << 1;
    QTest::newRow("digits anywhere in the number") << QStringLiteral("0") << 3;
    QTest::newRow("a name part") << QStringLiteral("Bri") << 2;
    QTest::newRow("nothing typed: everything") << QString() << 3;
}

void TestResultDlg::searchesMatchWhatWasTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, rows);
    storeRow(QStringLiteral("20260101000000"), QStringLiteral("50%"), QStringLiteral("O'Brien"));
    storeRow(QStringLiteral("20260102000000"), QStringLiteral("5_0"), QStringLiteral("OBrien"));
    storeRow(QStringLiteral("20260103000000"), QStringLiteral("500"), QStringLiteral("Ana"));

    resultdlg dialog{QString()};
    dialog.searchEdit->setText(typed);
    dialog.searchButton->click();
    QCOMPARE(dialog.model->rowCount(), rows);
}

void TestResultDlg::groupViewAndBack()
{
    storeRow(QStringLiteral("20260101000000"), QStringLiteral("2023001"), QStringLiteral("Ana"), 1990);
    storeRow(QStringLiteral("20260102000000"), QStringLiteral("1202300"), QStringLiteral("Bia"), 1991);
    resultdlg dialog{QString()};
    dialog.weightCheck->setChecked(true);
    dialog.segmentCheck->setChecked(true);
    dialog.searchEdit->setText(QStringLiteral("2023"));
    dialog.filterButton->click();
    // The number starts with the text; six identifying columns, weight and
    // the fifteen segment columns.
    QCOMPARE(listed(dialog), QStringList{QStringLiteral("20260101000000")});
    QCOMPARE(dialog.model->columnCount(), 22);
    QCOMPARE(dialog.model->headerData(6, Qt::Horizontal).toString(), QStringLiteral("体重"));
    QCOMPARE(dialog.model->headerData(21, Qt::Horizontal).toString(), QStringLiteral("右下肢骨质"));
    QCOMPARE(dialog.birthYearEdit->text(), QStringLiteral("1990"));
    // "搜索" then looks for the text anywhere in the number, in the group view.
    dialog.searchButton->click();
    QCOMPARE(dialog.model->rowCount(), 2);
    QCOMPARE(dialog.model->columnCount(), 22);
    dialog.backButton->click();
    QCOMPARE(dialog.model->columnCount(), 77);
    QCOMPARE(dialog.model->headerData(6, Qt::Horizontal).toString(), QStringLiteral("身高(cm)"));
    QVERIFY(dialog.weightCheck->isChecked()); // the ticks stay
}

void TestResultDlg::selectAllTakesEveryRow_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("unticked");
    QTest::newRow("more rows than a page") << 700 << 0;
    QTest::newRow("every row but two") << 700 << 2;
}

void TestResultDlg::selectAllTakesEveryRow()
{
    QFETCH(int, stored);
    QFETCH(int, unticked);
    storeMany(stored);
    RecordingNotifier notifier;
    notifier.answers = {QMessageBox::Yes};
    resultdlg dialog{QString()};
    dialog.progressIntervalMs = 0;
    QCOMPARE(dialog.model->rowCount(), stored); // every row listed, a page fetched as shown
    dialog.selectAllButton->click();
    QVERIFY(dialog.everyRowSelected());
    // A click on a selected row unticks it.
    QStringList kept;
    for (int row = 0; row < unticked; ++row)
        dialog.tableView->selectionModel()->select(dialog.model->index(row, 0),
                                                   QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    for (int row = 0; row < unticked; ++row)
        kept << dialog.model->index(row, 1).data().toString();
    QCOMPARE(dialog.selection().testIDs().size(), stored - unticked);

    dialog.deleteButton->click();
    QCOMPARE(storedCount(), unticked);
    QCOMPARE(notifier.messages.last().text, QStringLiteral("已删除 %1 条记录").arg(stored - unticked));
    QCOMPARE(listed(dialog), kept);
}

// Ctrl+End reaches the last of more rows than the list keeps fetched, each
// row is listed once in its place, and rows chosen on pages far apart all
// stay chosen and are what is deleted.
void TestResultDlg::lastRowAndAChoiceAcrossPages()
{
    const int stored = 1000; // more rows than the pages the list keeps
    storeMany(stored);
    const auto testIdOf = [](int i) {
        return QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i).toString(QStringLiteral("yyyyMMddhhmmss"));
    };
    RecordingNotifier notifier;
    notifier.answers = {QMessageBox::Yes};
    resultdlg dialog{QString()};
    dialog.progressIntervalMs = 0;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, pacedMs(5000)));
    QCOMPARE(dialog.model->rowCount(), stored);
    const QStringList all = listed(dialog); // read through every page, some twice
    QStringList newestFirst;
    for (int i = stored - 1; i >= 0; --i)
        newestFirst << testIdOf(i);
    QCOMPARE(all, newestFirst);
    QCOMPARE(shown(dialog.model->index(700, 3)), QStringLiteral("Name %1").arg(stored - 1 - 700));

    selectRows(dialog, {3, 500});
    dialog.tableView->setFocus();
    QTest::keyClick(dialog.tableView, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(dialog.tableView->currentIndex().row(), stored - 1);
    QCOMPARE(dialog.testIdEdit->text(), testIdOf(0));
    selectRows(dialog, {stored - 1});
    QTest::keyClick(dialog.tableView, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(dialog.tableView->currentIndex().row(), 0);
    QStringList chosen = dialog.selection().testIDs();
    std::sort(chosen.begin(), chosen.end());
    QCOMPARE(chosen, (QStringList{testIdOf(0), testIdOf(stored - 1 - 500), testIdOf(stored - 1 - 3)}));

    dialog.deleteButton->click();
    QCOMPARE(notifier.messages.last().text, QStringLiteral("已删除 3 条记录"));
    QCOMPARE(storedCount(), stored - 3);
    QCOMPARE(dialog.model->rowCount(), stored - 3);
    QVERIFY(!listed(dialog).contains(testIdOf(0)));
}

// A click on a caption orders the list by that column (numbers as numbers),
// and the rows the operator chose stay chosen wherever they move.
void TestResultDlg::sortingKeepsTheChoice()
{
    storeRow(QStringLiteral("20260101000001"), QStringLiteral("U1"), QStringLiteral("Cy"), 1990);
    storeRow(QStringLiteral("20260101000002"), QStringLiteral("U2"), QStringLiteral("Al"), 2001);
    storeRow(QStringLiteral("20260101000003"), QStringLiteral("U3"), QStringLiteral("Bo"), 985);
    resultdlg dialog{QString()};
    QCOMPARE(listed(dialog), (QStringList{"20260101000003", "20260101000002", "20260101000001"}));
    selectRows(dialog, {0});
    QVERIFY(sortBy(dialog, 5, Qt::AscendingOrder)); // birth year
    QCOMPARE(listed(dialog), (QStringList{"20260101000003", "20260101000001", "20260101000002"}));
    QCOMPARE(dialog.selection().testIDs(), QStringList{"20260101000003"});
    QVERIFY(dialog.tableView->selectionModel()->isRowSelected(0, QModelIndex()));
    QVERIFY(sortBy(dialog, 3, Qt::DescendingOrder)); // name
    QCOMPARE(listed(dialog), (QStringList{"20260101000001", "20260101000003", "20260101000002"}));
    QCOMPARE(dialog.selection().testIDs(), QStringList{"20260101000003"});
    QVERIFY(dialog.tableView->selectionModel()->isRowSelected(1, QModelIndex()));
    // "全选" hands every row over in the order shown, also to the export.
    dialog.selectAllButton->click();
    QCOMPARE(dialog.selection().testIDs(), (QStringList{"20260101000001", "20260101000003", "20260101000002"}));
    RecordingNotifier notifier;
    ScriptedFileDialogs files;
    const QString fileName = dir->filePath(QStringLiteral("sorted.csv"));
    files.answers = QStringList{fileName};
    dialog.exportButton->click();
    QStringList exported;
    for (const csvtext::Record &r : csvtext::records(QString::fromUtf8(readFile(fileName))).mid(1))
        exported << r.fields.first();
    QCOMPARE(exported, (QStringList{"20260101000001", "20260101000003", "20260101000002"}));
    // Unticked after "全选": left out, the order kept.
    dialog.tableView->selectionModel()->select(dialog.model->index(1, 0),
                                               QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    files.answers = QStringList{fileName};
    dialog.exportButton->click();
    exported.clear();
    for (const csvtext::Record &r : csvtext::records(QString::fromUtf8(readFile(fileName))).mid(1))
        exported << r.fields.first();
    QCOMPARE(exported, (QStringList{"20260101000001", "20260101000002"}));
    // A search lists its rows in their own order, none chosen.
    dialog.searchEdit->clear();
    dialog.searchButton->click();
    QCOMPARE(dialog.model->rowCount(), 3);
    QVERIFY(dialog.selection().testIDs().isEmpty());
}

void TestResultDlg::deleteCountsAndReloads()
{
    for (int i = 1; i <= 5; ++i)
        storeRow(QStringLiteral("2026010100000%1").arg(i), i == 2 ? QStringLiteral("P") : QStringLiteral("Q"),
                 QStringLiteral("x' OR '1'='1"));
    RecordingNotifier notifier;
    notifier.answers = {QMessageBox::Yes};
    resultdlg dialog(QStringLiteral("Q"));
    QCOMPARE(dialog.model->rowCount(), 4);
    selectRows(dialog, {0, 2, 3});
    dialog.deleteButton->click();
    QCOMPARE(notifier.messages.first().text, QStringLiteral("你确定删除所选记录吗？"));
    QCOMPARE(notifier.messages.last().text, QStringLiteral("已删除 3 条记录"));
    QCOMPARE(storedCount(), 2);
    // The list then shows every result, of all persons.
    QCOMPARE(dialog.model->rowCount(), 2);
    QVERIFY(listed(dialog).contains(QStringLiteral("20260101000002")));
}

void TestResultDlg::cancelledDeleteKeepsATableAndSaysWhere()
{
    for (int i = 1; i <= 5; ++i)
        storeRow(QStringLiteral("2026010100000%1").arg(i), QStringLiteral("Q"), QStringLiteral("N"));
    RecordingNotifier notifier;
    notifier.answers = {QMessageBox::Yes};
    resultdlg dialog{QString()};
    dialog.progressIntervalMs = 0;
    selectRows(dialog, {0, 1, 2, 3, 4});
    {
        ProgressCanceller cancel(2);
        dialog.deleteButton->click();
    }
    QCOMPARE(notifier.messages.last().text, QStringLiteral("已取消,已删除 2 条"));
    QCOMPARE(storedCount(), 3);
    QCOMPARE(dialog.model->rowCount(), 3); // the list as the table stands
}

void TestResultDlg::deleteNeedsASelectionAndAYes()
{
    storeRow(QStringLiteral("20260101000001"), QStringLiteral("Q"), QStringLiteral("N"));
    RecordingNotifier notifier;
    notifier.answers = {QMessageBox::Cancel, QMessageBox::No};
    resultdlg dialog{QString()};
    dialog.deleteButton->click();
    QCOMPARE(notifier.messages.size(), 1);
    QCOMPARE(notifier.messages.last().text, QStringLiteral("没有选择记录！"));
    QCOMPARE(notifier.messages.last().buttons, QMessageBox::StandardButtons(QMessageBox::Cancel));
    selectRows(dialog, {0});
    dialog.deleteButton->click();
    QCOMPARE(notifier.messages.size(), 2); // the question, answered No
    QCOMPARE(storedCount(), 1);
}

void TestResultDlg::exportSelectedOrAll_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("firstMessage");
    QTest::newRow("three selected") << QList<int>{1, 3, 4} << 4 << QStringLiteral("信息已保存在%1!");
    QTest::newRow("none selected: every result") << QList<int>{} << 6 << QStringLiteral("没有选择记录，全部导出！");
}

void TestResultDlg::exportSelectedOrAll()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, lines);
    QFETCH(QString, firstMessage);
    for (int i = 1; i <= 5; ++i)
        storeRow(QStringLiteral("2026010100000%1").arg(i), QStringLiteral("Q"), QStringLiteral("a,\"b\""));
    RecordingNotifier notifier;
    ScriptedFileDialogs files;
    const QString fileName = dir->filePath(QStringLiteral("out.csv"));
    files.answers = QStringList{fileName};
    resultdlg dialog{QString()};
    selectRows(dialog, rows);
    dialog.exportButton->click();
    const QByteArray written = readFile(fileName);
    QCOMPARE(lineCount(written), lines);
    QCOMPARE(notifier.messages.first().text,
             firstMessage.contains(QLatin1String("%1")) ? firstMessage.arg(fileName) : firstMessage);
    QCOMPARE(notifier.messages.last().title, QStringLiteral("导出数据成功"));
    QVERIFY(written.contains(",\"a,\"\"b\"\"\","));
    if (!rows.isEmpty()) {
        // In the order of the selection.
        const QList<QByteArray> split = written.split('\n');
        QVERIFY(split.at(1).startsWith("20260101000004,"));
        QVERIFY(split.at(3).startsWith("20260101000001,"));
    }
}

// The export shows at once that it is under way, before its first row is
// read, and its Cancel answers while another program holds the database
// and the read waits for it: the window goes on meanwhile. Nothing but the
// header is then written, and the operator is told so.
void TestResultDlg::exportUnderWayAnswersWhileTheDatabaseIsHeld()
{
    storeMany(10);
    RecordingNotifier notifier;
    ScriptedFileDialogs files;
    const QString fileName = dir->filePath(QStringLiteral("out.csv"));
    files.answers = QStringList{fileName};
    resultdlg dialog{QString()};
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, pacedMs(5000)));
    QVERIFY(sortBy(dialog, 3, Qt::AscendingOrder));
    dialog.selectAllButton->click();
    listed(dialog); // the rows in sight read before the database is held
    // Another program writing: every reader waits for it.
    DatabaseHolder held(QSqlDatabase::database().databaseName(), QStringLiteral("BEGIN EXCLUSIVE"));
    QVERIFY(held.isHolding());
    QString shown;
    QTimer::singleShot(0, &dialog, [&] {
        auto *progress = dialog.findChild<QProgressDialog *>();
        if (!progress || !progress->isVisible())
            return;
        shown = progress->labelText();
        QPushButton *cancel = progress->findChild<QPushButton *>();
        if (cancel)
            cancel->click();
        held.release();
    });
    dialog.exportButton->click();
    QCOMPARE(shown, QStringLiteral("已导出0 条,共有数据：10 条"));
    // A cancelled export writes no file.
    QCOMPARE(notifier.messages.last().text, QStringLiteral("已取消,没有导出任何数据"));
    QVERIFY(!QFile::exists(fileName));
    QVERIFY(!dialog.findChild<QProgressDialog *>() || !dialog.findChild<QProgressDialog *>()->isVisible());
}

// A sort by a caption leaves the window going while the rows are read and
// put in order: held up, it shows that it is under way, and its Cancel
// keeps the order shown and its caption; once the database is free the
// same click sorts.
void TestResultDlg::sortUnderWayShowsItselfAndCancels()
{
    storeMany(5);
    resultdlg dialog{QString()};
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, pacedMs(5000)));
    const QStringList before = listed(dialog);
    QHeaderView *header = dialog.tableView->horizontalHeader();
    // Another program writing: every reader waits for it.
    DatabaseHolder held(QSqlDatabase::database().databaseName(), QStringLiteral("BEGIN EXCLUSIVE"));
    QVERIFY(held.isHolding());
    dialog.tableView->sortByColumn(3, Qt::AscendingOrder);
    QProgressDialog *progress = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            progress = dialog.findChild<QProgressDialog *>();
            return progress && progress->isVisible();
        },
        pacedMs(10000)));
    QCOMPARE(progress->labelText(), QStringLiteral("正在排序,请等待..."));
    QPushButton *cancel = progress->findChild<QPushButton *>();
    QVERIFY(cancel);
    cancel->click();
    QVERIFY(!progress->isVisible());
    held.release();
    QCOMPARE(listed(dialog), before);
    QCOMPARE(header->sortIndicatorSection(), 1);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QVERIFY(sortBy(dialog, 3, Qt::AscendingOrder));
    QCOMPARE(shown(dialog.model->index(0, 3)), QStringLiteral("Name 0"));
    QCOMPARE(header->sortIndicatorSection(), 3);
}

void TestResultDlg::ageQuestion_data()
{
    QTest::addColumn<QString>("testID");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("ageMode");
    QTest::newRow("this year: no question") << QStringLiteral("20260102000000") << int(QMessageBox::No) << false
                                            << QStringLiteral("current");
    QTest::newRow("last year, by the current year") << QStringLiteral("20250102000000") << int(QMessageBox::Yes)
                                                    << true << QStringLiteral("current");
    QTest::newRow("last year, by the test year") << QStringLiteral("20250103000000") << int(QMessageBox::No) << true
                                                 << QStringLiteral("record");
}

// "查看报告" of a result of another year asks how to count the age; the
// answer goes with that report alone, asked once. A double click only puts
// the result in focus: no report is drawn, nothing is asked.
void TestResultDlg::ageQuestion()
{
    QFETCH(QString, testID);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, ageMode);
    storeRow(testID, QStringLiteral("Q"), QStringLiteral("N"));
    RecordingNotifier notifier;
    notifier.answers = {answer};
    resultdlg dialog{QString()};
    QSignalSpy shown(&dialog, &resultdlg::signDisplayData);
    emit dialog.tableView->doubleClicked(dialog.model->index(0, 1));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(global::resultInFocus().testID(), testID);
    QCOMPARE(notifier.messages.size(), 0);

    QStringList reports;
    connect(&dialog, &resultdlg::reportOpened, this, [&](QDialog *opened) {
        auto *report = qobject_cast<reportdlg *>(opened);
        QVERIFY(report);
        reports << report->testID() + QLatin1Char('/') + report->reportWidget->ageMode();
        QTimer::singleShot(0, opened, &QDialog::reject);
    });
    dialog.reportButton->click();
    QCOMPARE(notifier.messages.size(), asked ? 1 : 0);
    QCOMPARE(reports, QStringList{testID + QLatin1Char('/') + ageMode});
    // The next report of the same result keeps the answer given for it:
    // nothing is asked again.
    notifier.answers = {int(QMessageBox::Yes)};
    dialog.reportButton->click();
    QCOMPARE(notifier.messages.size(), asked ? 1 : 0);
    QCOMPARE(reports.last(), testID + QLatin1Char('/') + ageMode);
}

void TestResultDlg::reportOfTheCurrentRow()
{
    storeRow(QStringLiteral("20260102000000"), QStringLiteral("Q"), QStringLiteral("N"), 1980);
    storeRow(QStringLiteral("20260103000000"), QStringLiteral("R"), QStringLiteral("M"), 2016);
    RecordingNotifier notifier;
    resultdlg dialog{QString()};
    QStringList reports;
    connect(&dialog, &resultdlg::reportOpened, this, [&](QDialog *report) {
        // The report of the row, at the age of the row's own person.
        auto *shown = qobject_cast<reportdlg *>(report);
        shown->reportWidget->grab();
        reports << shown->testID() + QLatin1Char('/') + QString::number(shown->reportWidget->data().Age);
        QTimer::singleShot(0, report, &QDialog::reject);
    });
    dialog.reportButton->click(); // the first row: the newest result
    const QRect cell = dialog.tableView->visualRect(dialog.model->index(1, 1));
    QTest::mouseClick(dialog.tableView->viewport(), Qt::LeftButton, {}, cell.center());
    dialog.reportButton->click();
    QCOMPARE(reports, (QStringList{QStringLiteral("20260103000000/10"), QStringLiteral("20260102000000/46")}));
}

void TestResultDlg::importThroughTheButton()
{
    storeRow(QStringLiteral("20260101000001"), QStringLiteral("P1"), QStringLiteral("a,\"b\""));
    storeRow(QStringLiteral("20260101000002"), QStringLiteral("P2"), QStringLiteral("Ana"));
    // P1 is registered; P2 is not, and the import registers it (the person
    // form takes it: name, birth year, height).
    storage::PersonRecord p1;
    p1.uid = QStringLiteral("P1");
    p1.name = QStringLiteral("a");
    QVERIFY(storage::PersonTable().insert(p1));
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE Result SET Height='170' WHERE TestID='20260101000002'")));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QVERIFY(records::exportTestIDs(out, {QStringLiteral("20260101000001"), QStringLiteral("20260101000002")}).ok);
    const QString fileName = dir->filePath(QStringLiteral("in.csv"));
    {
        // The two results, a short line, and the first result again.
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QList<QByteArray> lines = out.data().split('\n');
        file.write(out.data() + "short,line\r\n" + lines.at(1) + '\n');
    }
    QSqlQuery(QStringLiteral("DELETE FROM Result"));

    RecordingNotifier notifier;
    ScriptedFileDialogs files;
    files.answers = QStringList{QString(), fileName}; // cancelled first
    resultdlg dialog{QString()};
    QSignalSpy registered(&dialog, &resultdlg::personsRegistered);
    dialog.importButton->click();
    QVERIFY(notifier.messages.isEmpty());
    QCOMPARE(listed(dialog).size(), 0);

    dialog.importButton->click();
    QCOMPARE(files.captions.last(), QStringLiteral("CSV file"));
    QCOMPARE(notifier.messages.size(), 1);
    QCOMPARE(notifier.messages.first().title, QStringLiteral("导入数据成功"));
    QCOMPARE(notifier.messages.first().text,
             QStringLiteral("信息已导入成功\n读取 4 行,导入 2 条,已存在 1 条,跳过 1 行\n第4行: 格式不全\n"
                            "第5行: 测试编号20260101000001已存在,内容相同"));
    QVERIFY(files.encodingAsked.isEmpty()); // UTF-8: nothing to ask
    // The main window hears of the new person (its list shows it at once).
    QCOMPARE(registered.size(), 1);
    QCOMPARE(registered.first().at(0).toInt(), 1);
    QCOMPARE(listed(dialog), (QStringList{QStringLiteral("20260101000002"), QStringLiteral("20260101000001")}));
    QCOMPARE(storedCount(), 2);
}

void TestResultDlg::batchPrintInSelectionOrder()
{
    // Ten results of different persons, children among them: of the rows
    // 5, 2 and 9 two are children's (their own sheet) and one an adult's.
    for (int i = 0; i < 10; ++i) {
        storage::ResultValues r;
        r.TestID = QStringLiteral("2026010100000%1").arg(i);
        r.UID = QStringLiteral("P%1").arg(i);
        r.Name = QStringLiteral("Person number %1").arg(i);
        r.Sex = i % 2 ? QStringLiteral("男") : QStringLiteral("女");
        r.BirthYear = i % 3 == 1 ? 2016 : 1950 + 3 * i;
        r.Height = 120 + 6 * i;
        r.Weight = 30 + 7 * i;
        r.Fat = 5 + 3 * i;
        r.PBF = 10 + 2 * i;
        r.BMI = 15 + i;
        r.Score = 60 + 3 * i;
        QString error;
        QVERIFY2(storage::ResultTable().insert(r, &error), qPrintable(error));
    }
    global::fontSize = QStringLiteral("12");
    global::printMode = QStringLiteral("0");
    global::presetSheet = QStringLiteral("BCA-K2");
    const QString pdf = dir->filePath(QStringLiteral("batch.pdf"));
    PdfPrinterProvider printers(pdf);
    PrinterProvider::setInstance(&printers);
    RecordingNotifier notifier;
    resultdlg dialog{QString()};
    selectRows(dialog, {5, 2, 9});
    const QStringList expected{listed(dialog).at(5), listed(dialog).at(2), listed(dialog).at(9)};
    dialog.printButton->click();
    PrinterProvider::setInstance(nullptr);
    QVERIFY(notifier.messages.isEmpty());
    QCOMPARE(printers.jobs(), 1);
    // The result in focus is the current row, which the window shows, not
    // the last page printed.
    QCOMPARE(global::resultInFocus().testID(), dialog.testIdEdit->text());
    QVERIFY(global::resultInFocus().testID() != expected.last());
    // Each page took its own sheet; the one chosen in the settings is kept.
    QCOMPARE(global::presetSheet, QStringLiteral("BCA-K2"));

    QCOMPARE(pdfPages(pdf), 3);
    for (int page = 1; page <= 3; ++page) {
        const QImage printed = pdfPage(pdf, page, dir->path());
        QVERIFY(!printed.isNull());
        // The page is the report of its own result, nearer to it than to
        // any other of the selection.
        QString nearest;
        double best = 1e9;
        for (const QString &testID : expected) {
            const double d = difference(printed, reportAs(testID, printed.size()));
            if (d < best) {
                best = d;
                nearest = testID;
            }
        }
        QCOMPARE(nearest, expected.at(page - 1));
    }
}

void TestResultDlg::batchPrintFormModeHandsTheListOver_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("forms") << QStringLiteral("1");
    QTest::newRow("test page") << QStringLiteral("2");
    QTest::newRow("other") << QStringLiteral("x");
}

void TestResultDlg::batchPrintFormModeHandsTheListOver()
{
    QFETCH(QString, mode);
    for (int i = 0; i < 10; ++i)
        storeRow(QStringLiteral("2026010100000%1").arg(i), QStringLiteral("P%1").arg(i), QStringLiteral("N"));
    global::printMode = mode;
    QList<QStringList> handed;
    reportdlg::setFormPrinter([&](QWidget *, const QStringList &testIDs) { handed << testIDs; });
    const QString pdf = dir->filePath(QStringLiteral("none.pdf"));
    PdfPrinterProvider printers(pdf);
    PrinterProvider::setInstance(&printers);
    RecordingNotifier notifier;
    {
        resultdlg dialog{QString()};
        // Nothing selected: a warning, nothing printed.
        dialog.printButton->click();
        QCOMPARE(notifier.messages.size(), 1);
        QCOMPARE(notifier.messages.first().text, QStringLiteral("没有所选数据!"));
        selectRows(dialog, {5, 2, 9});
        dialog.printButton->click();
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.first(), (QStringList{listed(dialog).at(5), listed(dialog).at(2), listed(dialog).at(9)}));
    }
    PrinterProvider::setInstance(nullptr);
    reportdlg::setFormPrinter({});
    global::printMode = QStringLiteral("0");
    QCOMPARE(printers.jobs(), 0);
}

// A sort keeps the list where it was scrolled: the rows in sight in the
// new order are read before the sort is told finished, with no paint
// needed to ask for them.
void TestResultDlg::sortedListShowsTheRowsInSight()
{
    storeMany(5 * storage::ResultListModel::pageRows);
    resultdlg dialog{QString()};
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, pacedMs(5000)));
    const int far = 3 * storage::ResultListModel::pageRows + 10;
    dialog.tableView->scrollTo(dialog.model->index(far, 1), QAbstractItemView::PositionAtTop);
    QVERIFY(!shown(dialog.model->index(far, 1)).isEmpty());
    int first = -1, last = -1;
    QVariant top, bottom;
    connect(dialog.model, &storage::ResultListModel::sortFinished, this, [&](bool applied) {
        if (!applied)
            return;
        first = dialog.tableView->rowAt(0);
        last = dialog.tableView->rowAt(dialog.tableView->viewport()->height() - 1);
        top = dialog.model->index(first, 1).data();
        bottom = dialog.model->index(last, 1).data();
    });
    QVERIFY(sortBy(dialog, 3, Qt::DescendingOrder)); // name
    QTRY_VERIFY_WITH_TIMEOUT(first >= 0, pacedMs(30000));
    QVERIFY2(first >= storage::ResultListModel::pageRows && last >= first, qPrintable(QString::number(first)));
    QCOMPARE(top.toString(), dialog.model->testIdAt(first));
    QCOMPARE(bottom.toString(), dialog.model->testIdAt(last));
}

QTEST_MAIN(TestResultDlg)
#include "tst_resultdlg.moc"
