// "批量上传" of every result the way the operator makes it, at 1,000, 20,000
// and 200,000 results by default (every column filled): the data list
// opened and shown, "全选", "批量上传" to a result server on 127.0.0.1 (this
// program started once more as a receiver in a process of its own, so its
// reading and its memory are not counted here), the parts posted with the
// progress dialog shown, until the closing message. Measured:
// - the time from the clicks to the closing message;
// - the longest stall of the window's event loop meanwhile: the longest gap
//   between two ticks of a 10 ms timer on the window's thread (the clicks
//   themselves included, and printed apart: "全选" + "批量上传"), and the
//   most CPU time the window's thread itself took between two ticks (on a
//   loaded machine a gap also holds time the thread waited for a processor;
//   the load average is printed beside it);
// - the peak of the resident memory above the dialog at rest (list shown).
// Beside it, the reference: a plain loop on one thread that does the same
// work with nothing around it, part by part: the same TestIDs in the same
// parts, each read and made into the same bytes (records::batchBody), posted
// with a QNetworkAccessManager of its own to the same receiver, the answer
// awaited before the next part. That is the least a correct upload must do
// (reading, JSON, sending), so the ratio shows what the worker thread, the
// progress dialog and the window cost; the receiver counts results and bytes
// of both and they must agree. The plain loop runs the program's own code in
// this process; a floor outside the program stands beside it: the CPU time
// of this process for the dialog's upload against the CPU time the receiver
// (a process of its own) takes to read the same parts.
//   bench_batchupload [rounds=3] [sizes=1000,20000,200000]
// Limits: the window's thread busy no longer than 24 ms (a frame and a half)
// between two ticks at any size; memory within 13 MB above rest at any
// size, and at most 4 MB more at a larger size than at the smallest (bounded
// by the parts, not by the results); the time within 1.15 times the
// reference's from 20,000 results. Each figure is printed with its limit;
// the exit code is 1 when one misses it.
#include "batchbody.h"
#include "benchdata.h"
#include "benchmeasure.h"
#include "global.h"
#include "httptestserver.h"
#include "messagelog.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "settingstables.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>


namespace {

// Ceilings (the calm limits are in the table of limits): the window's
// thread busy no longer than a frame and a half, memory, the time beside the
// plain loop.
constexpr double kStallLimitMs = 24.0;
constexpr double kMemoryLimitMb = 13.0;
constexpr double kMemoryGrowthLimitMb = 4.0;
constexpr double kRatioLimit = 1.15;
constexpr double kCpuRatioLimit = 16; // this process's CPU time / the receiver's (today 9 to 11)
constexpr int kRatioFrom = 20000; // below, opening the progress dialog weighs more than the parts

// The receiver: answers every part with "upload ok" once it has read it
// whole, counts its results and bytes, and tells them on GET /stats. Runs
// until the bench ends it.
int receive(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    HttpTestServer server;
    if (!server.listen()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.errorString()));
        return 1;
    }
    qint64 results = 0, bytes = 0, parts = 0;
    // Nothing is kept: each request is forgotten once it is counted.
    QObject::connect(&server, &HttpTestServer::requestReceived, &server, [&server] { server.clearRequests(); });
    server.route("POST", QStringLiteral("/upload"), [&](const HttpTestRequest &r) {
        const QJsonDocument part = r.json();
        if (!part.isArray())
            return HttpTestResponse::withStatus(400);
        results += part.array().size();
        bytes += r.body.size();
        ++parts;
        return HttpTestResponse::json(R"({"result":"upload ok"})");
    });
    server.route("GET", QStringLiteral("/stats"), [&](const HttpTestRequest &) {
        return HttpTestResponse::json(QJsonDocument(QJsonObject{{QStringLiteral("results"), double(results)},
                                                                {QStringLiteral("bytes"), double(bytes)},
                                                                {QStringLiteral("parts"), double(parts)}}));
    });
    std::printf("%d\n", int(server.port()));
    std::fflush(stdout);
    return app.exec();
}

struct Received
{
    qint64 results = -1, bytes = 0, parts = 0;
};

QByteArray fetch(QNetworkAccessManager &nam, QNetworkReply *reply)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    if (reply->isRunning())
        loop.exec();
    Q_UNUSED(nam)
    const QByteArray answer = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    return answer;
}

Received stats(const QUrl &base)
{
    QNetworkAccessManager nam;
    QUrl url = base;
    url.setPath(QStringLiteral("/stats"));
    const QJsonObject o = QJsonDocument::fromJson(fetch(nam, nam.get(QNetworkRequest(url)))).object();
    if (o.isEmpty())
        return {};
    return {qint64(o.value(QStringLiteral("results")).toDouble()), qint64(o.value(QStringLiteral("bytes")).toDouble()),
            qint64(o.value(QStringLiteral("parts")).toDouble())};
}

struct Round
{
    double ms = -1, stallMs = 0, memoryMb = 0;
    double selectAllMs = 0, uploadClickMs = 0; // the clicks themselves
    double busyMs = 0; // the most CPU time the window's thread took between two ticks
    qint64 results = 0, bytes = 0, parts = 0;
};

// "全选" and "批量上传" in the dialog, until its closing message.
Round dialogUpload(resultdlg &dialog, RecordingNotifier &notifier, const QUrl &receiver, int size)
{
    Round r;
    const Received before = stats(receiver);
    notifier.clear();
    QCoreApplication::processEvents();
    resetMemoryPeak();
    const long rest = processStatusKb("VmRSS:");

    QElapsedTimer total;
    const Freeze watched = watchFreezes(
        [&] {
            total.start();
            QElapsedTimer click;
            click.start();
            dialog.selectAllButton->click();
            r.selectAllMs = click.nsecsElapsed() / 1e6;
            click.restart();
            dialog.uploadButton->click();
            r.uploadClickMs = click.nsecsElapsed() / 1e6;
        },
        [&] { return !notifier.messages.isEmpty(); });
    r.stallMs = watched.gapMs;
    r.busyMs = watched.busyMs;
    r.ms = total.nsecsElapsed() / 1e6;
    r.memoryMb = (processStatusKb("VmHWM:") - rest) / 1024.0;

    const bool done = notifier.messages.size() == 1
                      && notifier.messages.first().text.startsWith(QStringLiteral("批量数据上传成功"));
    const Received after = stats(receiver);
    r.results = after.results - before.results;
    r.bytes = after.bytes - before.bytes;
    r.parts = after.parts - before.parts;
    if (!done || r.results != size) {
        std::fprintf(stderr, "the dialog's upload did not deliver %d results: %lld delivered, message \"%s\"\n", size,
                     static_cast<long long>(r.results),
                     qPrintable(notifier.messages.isEmpty() ? QString() : notifier.messages.first().text));
        r.ms = -1;
    }
    return r;
}

// The reference: the same parts read, made and posted in a plain loop.
Round plainLoop(const QStringList &testIDs, const QUrl &receiver, int perPart)
{
    Round r;
    const Received before = stats(receiver);
    QUrl url = receiver;
    url.setPath(QStringLiteral("/upload"));
    QNetworkAccessManager nam;
    QElapsedTimer total;
    total.start();
    for (int first = 0; first < testIDs.size(); first += perPart) {
        const QByteArray body = records::batchBody(testIDs.mid(first, perPart));
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        if (!fetch(nam, nam.post(request, body)).contains("upload ok"))
            return r;
    }
    r.ms = total.nsecsElapsed() / 1e6;
    const Received after = stats(receiver);
    r.results = after.results - before.results;
    r.bytes = after.bytes - before.bytes;
    r.parts = after.parts - before.parts;
    return r;
}

struct Figures
{
    int size = 0;
    double ms = 0, theirs = 0, stallMs = 0, busyMs = 0, memoryMb = 0;
    double busyMedianMs = 0; // the median of the rounds' most busy moments
    double cpuMs = 0, receiverCpuMs = 0; // medians of the dialog's rounds
    double selectAllMs = 0, uploadClickMs = 0;
    qint64 bytes = 0, theirBytes = 0, parts = 0;
    QString load; // the machine's load average after the rounds
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--receive") == 0)
        return receive(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RecordingNotifier notifier; // no message box waits for a click
    const int rounds = qMax(1, app.arguments().value(1, QStringLiteral("3")).toInt());
    const QVector<int> sizes = argc > 2 ? benchSizes(argc, argv, 2) : QVector<int>{1000, 20000, 200000};
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());

    // The log as the program keeps it; nothing on the terminal.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    messagelog::truncateLog();
    messagelog::install();

    QProcess receiver;
    receiver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    receiver.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--receive")});
    if (!receiver.waitForStarted(30000) || !receiver.waitForReadyRead(30000)) {
        std::fprintf(stderr, "the receiver did not start\n");
        return 1;
    }
    const int port = receiver.readLine().trimmed().toInt();
    const QUrl base(QStringLiteral("http://127.0.0.1:%1").arg(port));
    global::ServerAddress = base.toString() + QStringLiteral("/upload");

    QVector<Figures> all;
    bool failed = false;
    for (const int size : sizes) {
        const QString db = dir.filePath(QStringLiteral("results%1.db").arg(size));
        QString error;
        if (!makeBigDatabase(db, std::max(1, size / 4), size, &error)) {
            std::fprintf(stderr, "cannot make the database: %s\n", qPrintable(error));
            failed = true;
            break;
        }
        {
            QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
            connection.setDatabaseName(db);
            if (!connection.open()) {
                failed = true;
                break;
            }
        }
        settingstables::readStartupSettings();
        global::ServerAddress = base.toString() + QStringLiteral("/upload");
        Figures f;
        f.size = size;
        {
            resultdlg dialog{QString()};
            dialog.show();
            QCoreApplication::processEvents();
            // The first round warms the fonts, the styles and the connection.
            QVector<double> ours, theirs, stalls, busies, cpus, receiverCpus;
            for (int round = 0; round <= rounds; ++round) {
                const double cpuBefore = processCpuMs();
                const double receiverBefore = otherProcessCpuMs(receiver.processId());
                const Round mine = dialogUpload(dialog, notifier, base, size);
                cpus << processCpuMs() - cpuBefore;
                receiverCpus << otherProcessCpuMs(receiver.processId()) - receiverBefore;
                dialog.selectAllButton->click();
                const Round plain = plainLoop(dialog.selection().testIDs(), base, dialog.batchUploadLimits.resultsPerPart);
                if (mine.ms < 0 || plain.ms < 0 || plain.results != size) {
                    std::fprintf(stderr, "an upload of %d results failed\n", size);
                    return 1;
                }
                if (round == 0) {
                    cpus.clear();
                    receiverCpus.clear();
                    continue;
                }
                ours << mine.ms;
                theirs << plain.ms;
                stalls << mine.stallMs;
                busies << mine.busyMs;
                f.busyMs = std::max(f.busyMs, mine.busyMs);
                f.selectAllMs = std::max(f.selectAllMs, mine.selectAllMs);
                f.uploadClickMs = std::max(f.uploadClickMs, mine.uploadClickMs);
                f.memoryMb = std::max(f.memoryMb, mine.memoryMb);
                f.bytes = mine.bytes;
                f.theirBytes = plain.bytes;
                f.parts = mine.parts;
            }
            f.ms = medianOf(ours);
            f.theirs = medianOf(theirs);
            f.stallMs = *std::max_element(stalls.begin(), stalls.end());
            f.busyMedianMs = medianOf(busies);
            f.cpuMs = medianOf(cpus);
            f.receiverCpuMs = medianOf(receiverCpus);
            f.load = loadAverage();
        }
        QSqlDatabase::database().close();
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
        QFile::remove(db);
        all << f;
    }
    receiver.kill();
    receiver.waitForFinished(30000);
    if (failed)
        return 1;

    std::printf("批量上传 of every result from the data list to a receiver on 127.0.0.1, beside a plain loop that\n"
                "reads, makes and posts the same parts; median of %d rounds (stall and memory: the worst round)\n",
                rounds);
    std::printf("%8s %6s %12s %10s %7s %11s %7s %7s %9s %9s %15s %11s %5s\n", "results", "parts", "bytes",
                "dialog ms", "growth", "plain ms", "growth", "ratio", "stall ms", "busy ms", "of it clicks ms", "memory",
                "load");
    const Figures &base0 = all.first();
    for (const Figures &f : all) {
        const QByteArray clicks =
            QStringLiteral("%1 + %2").arg(f.selectAllMs, 0, 'f', 1).arg(f.uploadClickMs, 0, 'f', 1).toUtf8();
        std::printf("%8d %6lld %12lld %10.1f %7.2f %11.1f %7.2f %7.2f %9.1f %9.1f %15s %8.1f MB %5s\n", f.size,
                    static_cast<long long>(f.parts), static_cast<long long>(f.bytes), f.ms, f.ms / base0.ms, f.theirs,
                    f.theirs / base0.theirs, f.ms / f.theirs, f.stallMs, f.busyMs, clicks.constData(), f.memoryMb,
                    qPrintable(f.load));
    }
    std::printf("stall: the longest gap between two ticks of the window's 10 ms timer; busy: the most CPU time\n"
                "the window's thread itself took between two ticks (the rest of a stall is the machine's: load)\n\n");
    Limits limits;
    for (const Figures &f : all) {
        const QString at = QStringLiteral("%1 results: ").arg(f.size);
        if (f.bytes != f.theirBytes)
            limits.failed(at + QStringLiteral("the same bytes as the plain loop"));
        // Never longer than a frame and a half; and the moment a round is
        // busiest, in the middle round, held to its calm figure (the worst
        // of the rounds is one moment of the machine's).
        limits.within(at + QStringLiteral("window's thread busy at most, the worst round"), f.busyMs, kStallLimitMs,
                      QStringLiteral("ms"));
        limits.atMost(at + QStringLiteral("window's thread busy at most, the middle round"), f.busyMedianMs,
                      kStallLimitMs, QStringLiteral("ms"));
        limits.atMost(at + QStringLiteral("memory above rest"), f.memoryMb, kMemoryLimitMb, QStringLiteral("MB"));
        // Bounded by the parts, not by the results: a bound, not a figure
        // (the difference of two memory peaks, around nothing).
        if (&f != &base0)
            limits.within(at + QStringLiteral("memory beyond that at %1 results").arg(base0.size),
                          f.memoryMb - base0.memoryMb, kMemoryGrowthLimitMb, QStringLiteral("MB"));
        if (f.size >= kRatioFrom)
            limits.atMost(at + QStringLiteral("time / plain loop"), f.ms / f.theirs, kRatioLimit, QStringLiteral("x"));
        // The plain loop is the program's code too: this is held to a
        // process that is not.
        if (f.receiverCpuMs > 0)
            limits.atMost(at + QStringLiteral("CPU time / the receiver's reading the same parts"),
                          f.cpuMs / f.receiverCpuMs, kCpuRatioLimit, QStringLiteral("x"));
        else
            limits.failed(at + QStringLiteral("the receiver's CPU time"));
    }
    return limits.exitCode();
}
