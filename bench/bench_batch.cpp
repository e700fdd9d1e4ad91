// A batch transfer of 30 records on each link, as the operator runs it from
// the main window's batch dialog against an instrument that answers at once
// (the fake instrument, 5 ms per reply), at the program's own pace: a poll
// tick of 250 ms on the serial line and 500 ms over TCP.
//
// Prints, per link, the records stored, the exchanges per record (commands
// the instrument received from the start of the transfer to its end) and the
// wall time, beside the protocol's floor: 6 exchanges of one serial tick per
// record (next record, then parts 85 to 89 asked for one by one) and 2 of one
// TCP tick (BTDATA, ETDZKD). The ratio is wall time / floor.
// Limits: every record stored, at most 5 exchanges beyond the floor for the
// whole batch on the serial line and 3 over TCP (its start and end; today
// 3 and 2, so a doubling misses), and the wall time within 1.2 times the
// floor. The batch is paced by the instrument, so neither moves when the
// program's work costs twice as much: its CPU time (this process, the fake
// instrument included) is held beside sqlite3 storing the same rows, each in
// a transaction of its own, in a process of its own. Exits 1 when a figure
// misses its limit.
//
//   bench_batch [records]

#include "batchdlg.h"
#include "benchmeasure.h"
#include "station.h"
#include "eventwait.h"
#include "fakeinstrument.h"
#include "global.h"
#include "linkpace.h"
#include "linksession.h"
#include "localdatabase.h"
#include "mainwindow.h"
#include "notifier.h"
#include "testenv.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

// Every box the window would show is answered at once.
class SilentNotifier : public Notifier
{
public:
    SilentNotifier() { Notifier::setInstance(this); }
    ~SilentNotifier() override { Notifier::setInstance(nullptr); }
    int show(QWidget *, const Message &) override { return QMessageBox::Ok; }
};

// Ceilings (the calm limits are in the table of limits): exchanges beyond
// the protocol's floor for the whole batch, and its wall time beside the
// floor's.
const int kSerialExtraLimit = 5;
const int kTcpExtraLimit = 3;
const double kWallRatioLimit = 1.2;
// The ceiling of the batch's CPU time against sqlite3 storing its rows.
const double kCpuRatioLimit = 80;

struct Figures
{
    int stored = 0;
    int commands = 0;
    qint64 wallMs = 0;
    double cpuMs = -1;
    Timing floor; // sqlite3 storing the same rows
    bool finished = false;
};

// sqlite3 storing the rows of table Result the program stored (read on the
// default connection) into a fresh database of the program's at `into`,
// each row in a transaction of its own.
Timing sqliteStoring(const QString &into)
{
    QString error;
    if (!localdb::writeFreshDatabase(into, &error)) {
        std::printf("cannot make the floor's database: %s\n", qPrintable(error));
        return Timing();
    }
    QSqlQuery rows(QStringLiteral("select * from Result order by rowid"));
    QString script;
    while (rows.next()) {
        QStringList values;
        const QSqlRecord row = rows.record();
        for (int i = 0; i < row.count(); ++i)
            values << QSqlDatabase::database().driver()->formatValue(row.field(i));
        script += QStringLiteral("BEGIN IMMEDIATE; INSERT INTO Result VALUES (%1); COMMIT;\n")
                      .arg(values.join(QLatin1Char(',')));
    }
    // On its standard input: a script of many rows is longer than a command
    // line may be. Stopped at the first error, as a script given as an
    // argument is.
    const QStringList arguments{QStringLiteral("-bail"), into};
    const Timing t = timedProcessWithInput(QStringLiteral("sqlite3"), arguments, script.toUtf8());
    if (!t.ok()) {
        QProcess again;
        again.start(QStringLiteral("sqlite3"), arguments);
        again.write(script.toUtf8());
        again.closeWriteChannel();
        again.waitForFinished(60000);
        std::printf("sqlite3 failed storing the rows (%s)\n", again.readAllStandardError().trimmed().constData());
    }
    return t;
}

Figures runBatch(bool serial, int records)
{
    Figures f;
    TempWorkDir dir;
    global::resetToDefaults();
    if (!openFreshDefaultDatabase())
        return f;
    FakeInstrument fake;
    fake.setModel(QStringLiteral("BCA-K1"));
    FakeInstrument::Timings t;
    t.replyDelayMs = 5;
    t.queryMs = 50;
    fake.setTimings(t);
    fake.setStoredRecordCount(records);

    MainWindow w;
    QString port;
    if (serial) {
        port = fake.startSerial();
    } else if (fake.startTcp(linkpace::freshLoopbackAddress(), 0)) {
        // A loopback address of its own and any free port: nothing else
        // listening there is reached.
        w.station().linkSettings().lanPort = fake.tcpPort();
    }
    global::commMode = serial ? QStringLiteral("serial") : QStringLiteral("net");
    global::portName = port;
    global::deviceIP = fake.tcpAddress().toString();
    global::commautoMode = QStringLiteral("auto");
    w.connectButton->click();
    if (!waitUntil([&] { return w.bcaStateEdit->text().contains(QStringLiteral("BCA-K1")); }, 20000))
        return f;
    fake.startScenario(FakeInstrument::Scenario::Batch);
    if (serial && !waitUntil([&] { return fake.serialStatus() == 0x0A; }, 20000))
        return f;

    QElapsedTimer clock;
    int commandsBefore = 0;
    QObject::connect(&w, &MainWindow::dialogOpened, &w, [&](QDialog *dialog) {
        auto *batch = qobject_cast<batchdlg *>(dialog);
        if (!batch)
            return;
        QTimer::singleShot(0, batch, [&, batch] {
            if (serial) // the answer to the request the dialog's opening sent
                waitUntil([&] { return fake.receivedCommands().contains(QStringLiteral("05")); }, 20000);
            batch->allButton->setChecked(true);
            batch->allButtomFunction();
            commandsBefore = fake.receivedCommands().size();
            clock.start();
            const double cpuBefore = processCpuMs();
            batch->startButton->click();
            f.finished = waitUntil([&] { return batch->stateValue->text() == QStringLiteral("数据接收完毕"); },
                                   records * 10000);
            f.wallMs = clock.elapsed();
            f.cpuMs = processCpuMs() - cpuBefore;
            f.commands = fake.receivedCommands().size() - commandsBefore;
            batch->close();
        });
    });
    w.batchAction->trigger();
    QSqlQuery count(QStringLiteral("select count(*) from Result"));
    if (count.next())
        f.stored = count.value(0).toInt();
    f.floor = sqliteStoring(dir.filePath(QStringLiteral("floor.db")));
    w.disconnectButton->click();
    closeDefaultDatabase();
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;
    SilentNotifier notifier;
    // The program's own log goes nowhere here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    std::printf("batch of %d records, program pace (serial tick 250 ms, TCP tick 500 ms)\n", records);
    std::printf("%-7s %7s %10s %10s %10s %10s %7s\n", "link", "stored", "exch/rec", "floor/rec", "wall s",
                "floor s", "ratio");
    Limits limits;
    QVector<Figures> all;
    for (const bool serial : {true, false}) {
        const Figures f = runBatch(serial, records);
        all << f;
        const int floorExchanges = serial ? 6 : 2;
        const double floorSeconds = records * floorExchanges * (serial ? 0.25 : 0.5);
        const double wall = f.wallMs / 1000.0;
        std::printf("%-7s %7d %10.2f %10d %10.2f %10.2f %7.3f%s\n", serial ? "serial" : "tcp", f.stored,
                    records > 0 ? double(f.commands) / records : 0.0, floorExchanges, wall, floorSeconds,
                    floorSeconds > 0 ? wall / floorSeconds : 0.0, f.finished ? "" : "  (did not finish)");
        std::fflush(stdout);
    }
    for (const bool serial : {true, false}) {
        const Figures &f = all.at(serial ? 0 : 1);
        const QString link = serial ? QStringLiteral("serial") : QStringLiteral("tcp");
        const int floorExchanges = serial ? 6 : 2;
        const double floorSeconds = records * floorExchanges * (serial ? 0.25 : 0.5);
        if (!f.finished || f.stored != records) {
            limits.failed(QStringLiteral("%1: the batch of %2 records stored whole").arg(link).arg(records));
            continue;
        }
        limits.atMost(link + QStringLiteral(": exchanges beyond the floor"), f.commands - records * floorExchanges,
                      serial ? kSerialExtraLimit : kTcpExtraLimit);
        limits.atMost(link + QStringLiteral(": wall time / floor"), f.wallMs / 1000.0 / floorSeconds,
                      kWallRatioLimit, QStringLiteral("x"));
        if (!f.floor.ok() || f.floor.cpuMs <= 0) {
            limits.failed(link + QStringLiteral(": sqlite3 storing the same rows (is it installed?)"));
            continue;
        }
        std::printf("%s: batch CPU %.1f ms, sqlite3 storing its rows %.1f ms CPU\n", qPrintable(link), f.cpuMs,
                    f.floor.cpuMs);
        limits.atMost(link + QStringLiteral(": CPU time / sqlite3 storing the same rows"), f.cpuMs / f.floor.cpuMs,
                      kCpuRatioLimit, QStringLiteral("x"));
    }
    return limits.exitCode();
}
