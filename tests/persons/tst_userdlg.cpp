#include "progresscanceller.h"
#include "recordingnotifier.h"
#include "scriptedfiledialogs.h"
#include "testenv.h"
#include "testpace.h"
#include "userdlg.h"

#include <QItemSelectionModel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTableView>
#include <QtTest>

namespace {

void addPersons(int n)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("insert into Person(UUID,UID,Name,Sex,BirthYear,Height) values('s',?,?,'男',1980,'170.0')"));
    for (int i = 1; i <= n; ++i) {
        q.addBindValue(QStringLiteral("U%1").arg(i));
        q.addBindValue(QStringLiteral("Person %1").arg(i));
        QVERIFY(q.exec());
    }
    QVERIFY(QSqlQuery().exec(QStringLiteral("insert into Result(TestID,UID,Name) values('20260101100000','U2','Person 2')")));
}

QStringList captured;
void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    captured << message;
}

QStringList uids()
{
    QStringList out;
    QSqlQuery q(QStringLiteral("select UID from Person order by ID"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void selectRows(userdlg &dialog, const QList<int> &rows)
{
    for (int row : rows)
        dialog.tableView->selectionModel()->select(dialog.personModel->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class TestUserDlg : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        dir = std::make_unique<TempWorkDir>();
        QVERIFY(openFreshDefaultDatabase());
        addPersons(8);
    }
    void cleanup()
    {
        closeDefaultDatabase();
        dir.reset();
    }
    void searchFindsNumbersAndNames_data();
    void searchFindsNumbersAndNames();
    void searchIsLoggedOnceWithTheNumberMasked_data();
    void searchIsLoggedOnceWithTheNumberMasked();
    void deletesTheSelectedPersonsOnly();
    void noSelectionAndNoAreRefused();
    void cancelDeletesNothingMore();
    void exportAndImportThroughTheDialog();
    void importTellsTheSkippedLines();
    void everyPersonInReach();
    void cancelStopsTheImport();
    void exportShowsItsStepsAtAHumanPace();

private:
    std::unique_ptr<TempWorkDir> dir;
    RecordingNotifier notifier;
};

void TestUserDlg::searchFindsNumbersAndNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::newRow("number part") << "U1" << 1;
    QTest::newRow("name part") << "Person" << 8;
    QTest::newRow("digit means number") << "8" << 1;
    QTest::newRow("injection") << "' OR '1'='1" << 0;
    QTest::newRow("quote") << "1'" << 0;
    QTest::newRow("percent") << "%" << 0;
    QTest::newRow("empty") << "" << 8;
}

void TestUserDlg::searchFindsNumbersAndNames()
{
    QFETCH(QString, text);
    userdlg dialog;
    dialog.searchEdit->setText(text);
    dialog.searchButton->click();
    QTEST(dialog.personModel->rowCount(), "rows");
}

void TestUserDlg::searchIsLoggedOnceWithTheNumberMasked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("found");
    QTest::newRow("number") << "4401021990" << 1 << "person list search by number \"******1990\""
                            << "persons found: 1 ID 9 \"Li Lei\"";
    QTest::newRow("many names") << "Many" << 600 << "person list search by name \"Many\""
                                << "persons found: 600 ID 609 \"Many 600\", ID 608 \"Many 599\", ID 607 \"Many 598\", "
                                   "ID 606 \"Many 597\", ID 605 \"Many 596\", ...";
}

// A search is two log records however many it finds: what was searched,
// with a number masked, and what was found, counted whole although the list
// reads its rows as they are shown.
void TestUserDlg::searchIsLoggedOnceWithTheNumberMasked()
{
    QFETCH(QString, text);
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("insert into Person(UID,Name) values('4401021990','Li Lei')")));
    QVERIFY(q.prepare(QStringLiteral("insert into Person(UID,Name) values(?,?)")));
    for (int i = 1; i <= 600; ++i) {
        q.addBindValue(QStringLiteral("M%1").arg(i));
        q.addBindValue(QStringLiteral("Many %1").arg(i));
        QVERIFY(q.exec());
    }
    userdlg dialog;
    dialog.searchEdit->setText(text);
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    dialog.searchButton->click();
    qInstallMessageHandler(previous);
    QTEST(dialog.personModel->rowCount(), "rows");
    QCOMPARE(captured.size(), 4); // the slot, the search, what was found, the count
    QTEST(captured.at(1), "search");
    QTEST(captured.at(2), "found");
    for (const QString &m : qAsConst(captured))
        QVERIFY2(!m.contains(QStringLiteral("440102")), qPrintable(m));
}

void TestUserDlg::deletesTheSelectedPersonsOnly()
{
    userdlg dialog; // newest first: row 0 is U8
    QSignalSpy refreshed(&dialog, SIGNAL(signrefreshPerson()));
    selectRows(dialog, {7, 3}); // U1 and U5
    notifier.answers << QMessageBox::Yes;
    dialog.deleteButton->click();
    QCOMPARE(uids(), (QStringList{"U2", "U3", "U4", "U6", "U7", "U8"}));
    QSqlQuery results(QStringLiteral("select count(*) from Result"));
    QVERIFY(results.next());
    QCOMPARE(results.value(0).toInt(), 1); // results stay
    QCOMPARE(refreshed.count(), 1);
    notifier.clear();
}

void TestUserDlg::noSelectionAndNoAreRefused()
{
    userdlg dialog;
    dialog.deleteButton->click();
    QCOMPARE(notifier.texts(), QStringList{"没有所选用户！"});
    selectRows(dialog, {0});
    notifier.answers << QMessageBox::No;
    dialog.deleteButton->click();
    QCOMPARE(uids().size(), 8);
    notifier.clear();
}

void TestUserDlg::cancelDeletesNothingMore()
{
    userdlg dialog;
    dialog.progressIntervalMs = 0; // every step shown, the cancel seen at the second
    selectRows(dialog, {0, 1, 2}); // U8, U7, U6
    notifier.answers << QMessageBox::Yes;
    {
        ProgressCanceller cancel(2);
        dialog.deleteButton->click();
    }
    QCOMPARE(uids(), (QStringList{"U1", "U2", "U3", "U4", "U5", "U6", "U7"}));
    // A later deletion writes nothing left over from the cancelled one.
    selectRows(dialog, {0}); // U7
    notifier.answers << QMessageBox::Yes;
    dialog.deleteButton->click();
    QCOMPARE(uids(), (QStringList{"U1", "U2", "U3", "U4", "U5", "U6"}));
    notifier.clear();
}

void TestUserDlg::exportAndImportThroughTheDialog()
{
    ScriptedFileDialogs files;
    const QString csv = dir->filePath(QStringLiteral("persons.csv"));
    files.answers << csv;
    userdlg dialog;
    dialog.exportButton->click();
    // The export ends with what it wrote, and where.
    QCOMPARE(notifier.messages.size(), 1);
    QCOMPARE(notifier.messages.first().title, QStringLiteral("导出数据成功"));
    QCOMPARE(notifier.messages.first().text, QStringLiteral("已导出 8 条\n信息已保存在%1!").arg(csv));
    notifier.clear();
    QVERIFY(readFile(csv).startsWith("\xEF\xBB\xBF" + QStringLiteral("单位标识").toUtf8()));

    QVERIFY(QSqlQuery().exec(QStringLiteral("delete from Person where UID in ('U1','U2')")));
    QSignalSpy refreshed(&dialog, SIGNAL(signrefreshPerson()));
    files.answers << csv;
    dialog.importButton->click();
    QCOMPARE(uids().size(), 8);
    QCOMPARE(notifier.messages.size(), 1);
    QCOMPARE(notifier.messages.first().title, QStringLiteral("导入数据完成"));
    QVERIFY(notifier.messages.first().text.startsWith(QStringLiteral("人员数据导入完成!")));
    QVERIFY(notifier.messages.first().text.contains(QStringLiteral("导入 2 人,已存在 6 人")));
    QVERIFY(refreshed.count() >= 1);
    notifier.clear();

    // A cancelled file dialog does nothing; an unreadable file says so.
    files.answers << QString() << dir->filePath(QStringLiteral("missing.csv"));
    dialog.importButton->click();
    QVERIFY(notifier.messages.isEmpty());
    dialog.importButton->click();
    QCOMPARE(notifier.texts(), QStringList{"文件无法打开!"});
    notifier.clear();
}

// The good lines are stored; the end message names each other line and why.
void TestUserDlg::importTellsTheSkippedLines()
{
    ScriptedFileDialogs files;
    const QString csv = dir->filePath(QStringLiteral("mixed.csv"));
    QFile out(csv);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注\n"
              "s,No.N1,Ann,女,1980,160.0,,,\n"
              "s,No.N2,Bo,男,abcd,170.0,,,\n"
              "s,No.N#3,Cy,男,1980,170.0,,,\n"
              "s,No.N4,Di\n"
              "s,No.N5,Ed,男,1981,171.0,,,\n");
    out.close();
    files.answers << csv;
    userdlg dialog;
    dialog.importButton->click();
    QVERIFY(uids().contains(QStringLiteral("N1")) && uids().contains(QStringLiteral("N5")));
    QVERIFY(uids().contains(QStringLiteral("N#3"))); // a number of an earlier register
    QCOMPARE(uids().size(), 11);
    QCOMPARE(notifier.messages.size(), 1);
    QCOMPARE(notifier.messages.first().text,
             QStringLiteral("人员数据导入完成!\n导入 3 人,已存在 0 人,跳过 2 行\n"
                            "第 3 行: 用户编号N2: 出生年份不是数字!\n"
                            "第 5 行: 格式不全"));
    notifier.clear();
}

// The list holds every person at once: Ctrl+End reaches the oldest, and a
// deletion there takes that one.
void TestUserDlg::everyPersonInReach()
{
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("insert into Person(UID,Name) values(?,?)")));
    QSqlDatabase::database().transaction();
    for (int i = 1; i <= 600; ++i) {
        q.addBindValue(QStringLiteral("M%1").arg(i));
        q.addBindValue(QStringLiteral("Many %1").arg(i));
        QVERIFY(q.exec());
    }
    QSqlDatabase::database().commit();
    userdlg dialog;
    const int all = uids().size();
    QCOMPARE(dialog.personModel->rowCount(), all);
    dialog.tableView->setCurrentIndex(dialog.personModel->index(0, 2));
    QTest::keyClick(dialog.tableView, Qt::Key_End, Qt::ControlModifier);
    const int last = dialog.tableView->currentIndex().row();
    QCOMPARE(last, all - 1);
    const QString oldest = uids().first();
    // Read right after the view asked for it.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.personModel->index(last, 2).data().toString(), oldest, pacedMs(20000));
    dialog.tableView->selectionModel()->clearSelection();
    selectRows(dialog, {last});
    notifier.answers << QMessageBox::Yes;
    dialog.deleteButton->click();
    QCOMPARE(uids().size(), all - 1);
    QVERIFY(!uids().contains(oldest));
    QCOMPARE(dialog.personModel->rowCount(), all - 1);
    notifier.clear();
}

// The progress is shown at a human pace, not on every line; a cancel is
// still seen and keeps only what was stored before it.
void TestUserDlg::cancelStopsTheImport()
{
    ScriptedFileDialogs files;
    const QString csv = dir->filePath(QStringLiteral("many.csv"));
    QFile out(csv);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注\n");
    for (int i = 1; i <= 500; ++i)
        out.write(QStringLiteral("s,No.C%1,Cy %1,男,1980,170.0,,,\n").arg(i).toUtf8());
    out.close();
    files.answers << csv;
    userdlg dialog;
    {
        ProgressCanceller cancel(1);
        dialog.importButton->click();
    }
    QCOMPARE(uids().size(), 9);
    QCOMPARE(uids().last(), QStringLiteral("C1"));
    // A cancelled import says what it kept.
    QCOMPARE(notifier.texts(), QStringList{QStringLiteral("已取消,已导入 1 条\n导入 1 人,已存在 0 人,跳过 0 行")});
}

// A large register's export shows its steps at a human pace (one per
// progress interval, besides the first and the last), not one per person:
// a step per person laid the dialog out again many times the export's own
// work. Counted against the time the export took on this machine.
void TestUserDlg::exportShowsItsStepsAtAHumanPace()
{
    notifier.clear();
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("insert into Person(UID,Name) values(?,?)")));
    QSqlDatabase::database().transaction();
    for (int i = 1; i <= 3000; ++i) {
        q.addBindValue(QStringLiteral("E%1").arg(i));
        q.addBindValue(QStringLiteral("Exported %1").arg(i));
        QVERIFY(q.exec());
    }
    QSqlDatabase::database().commit();
    ScriptedFileDialogs files;
    const QString csv = dir->filePath(QStringLiteral("persons.csv"));
    files.answers << csv;
    userdlg dialog;
    // Every value the progress bar shows, from its first picture on.
    class ShownSteps : public QObject
    {
    public:
        ShownSteps() { qApp->installEventFilter(this); }
        ~ShownSteps() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject *watched, QEvent *) override
        {
            auto *bar = qobject_cast<QProgressBar *>(watched);
            if (bar && !bars.contains(bar) && qobject_cast<QProgressDialog *>(bar->parent())) {
                bars << bar;
                connect(bar, &QProgressBar::valueChanged, this, [this](int value) { values << value; });
            }
            return false;
        }
        QList<QProgressBar *> bars;
        QList<int> values;
    } shown;
    QElapsedTimer took;
    took.start();
    dialog.exportButton->click();
    const qint64 elapsedMs = took.elapsed();
    QCOMPARE(notifier.messages.size(), 1);
    QCOMPARE(notifier.messages.first().text, QStringLiteral("已导出 3008 条\n信息已保存在%1!").arg(csv));
    notifier.clear();
    QCOMPARE(shown.bars.size(), 1);
    QVERIFY(!shown.values.isEmpty());
    QCOMPARE(shown.values.last(), 3008);
    // The start's 0, the first and the last step, and one per interval.
    const qint64 most = 3 + elapsedMs / dialog.progressIntervalMs;
    QVERIFY2(shown.values.size() <= most, qPrintable(QStringLiteral("%1 steps shown in %2 ms, at most %3 expected")
                                                         .arg(shown.values.size())
                                                         .arg(elapsedMs)
                                                         .arg(most)));
}

QTEST_MAIN(TestUserDlg)
#include "tst_userdlg.moc"
