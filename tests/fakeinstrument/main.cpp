// fakeinstrument: the fake body composition analyser as a program of its
// own, to run the real program against by hand. See README.md.

#include "fakeinstrument.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// Maps each accepted timing name to its field in *t; an unknown name or a negative value leaves *t
// unchanged and returns false.
bool setTiming(FakeInstrument::Timings *t, const QString &name, int ms)
{
    const QHash<QString, int *> fields = {
        {QStringLiteral("replyDelayMs"), &t->replyDelayMs}, {QStringLiteral("byteDelayMs"), &t->byteDelayMs},
        {QStringLiteral("mergeHoldMs"), &t->mergeHoldMs},   {QStringLiteral("startDelayMs"), &t->startDelayMs},
        {QStringLiteral("weighMs"), &t->weighMs},           {QStringLiteral("weightShownMs"), &t->weightShownMs},
        {QStringLiteral("measureMs"), &t->measureMs},       {QStringLiteral("queryMs"), &t->queryMs},
        {QStringLiteral("outageMs"), &t->outageMs},         {QStringLiteral("netOutageMs"), &t->netOutageMs},
        {QStringLiteral("lateReplyMs"), &t->lateReplyMs}};
    int *field = fields.value(name, nullptr);
    if (!field || ms < 0)
        return false;
    *field = ms;
    return true;
}

// Accepts "pc" and "instrument" as short names; any other text, "idle" and "batch" from the help
// included, goes to scenarioFromName.
bool scenarioFromArg(const QString &arg, FakeInstrument::Scenario *s)
{
    if (arg == QLatin1String("pc")) {
        *s = FakeInstrument::Scenario::PcControlledTest;
        return true;
    }
    if (arg == QLatin1String("instrument")) {
        *s = FakeInstrument::Scenario::InstrumentTest;
        return true;
    }
    return FakeInstrument::scenarioFromName(arg, s);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fakeinstrument"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("A fake body composition analyser on a pseudo-terminal and/or TCP on a loopback address."));
    p.addHelpOption();
    const QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("Create a pseudo-terminal; its path is printed."));
    const QCommandLineOption tcp(QStringLiteral("tcp"), QStringLiteral("Listen on <port> of the --address (0: any free port)."),
                                 QStringLiteral("port"));
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("Loopback address to listen on with --tcp (default 127.0.0.1); "
                                                    "another one, such as 127.0.0.2, lets a second fake use the same port."),
                                     QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption model(QStringLiteral("model"),
                                   QStringLiteral("Instrument model: %1.").arg(FakeInstrument::models().join(QStringLiteral(", "))),
                                   QStringLiteral("model"), QStringLiteral("BCA-M1"));
    const QCommandLineOption swapModel(QStringLiteral("model-after-reconnect"),
                                       QStringLiteral("Answer as this model from the next connection on (another "
                                                      "instrument behind the same link)."),
                                       QStringLiteral("model"));
    const QCommandLineOption scenario(QStringLiteral("scenario"), QStringLiteral("idle, pc, instrument or batch."),
                                      QStringLiteral("name"), QStringLiteral("idle"));
    const QCommandLineOption records(QStringLiteral("records"), QStringLiteral("Stored records (default 3)."),
                                     QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption range(QStringLiteral("range"),
                                   QStringLiteral("Serial batch: test dates chosen on the instrument, yyyy-MM-dd,yyyy-MM-dd."),
                                   QStringLiteral("from,to"));
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   QStringLiteral("Fault, repeatable: name[:command[:times]], e.g. DropReply:06:1. Names: "
                                                  "SlowBytes, MergedWrites, Garbage, BadChecksum, DropReply, "
                                                  "DisconnectMidRecord, AwkwardLengths, LateEcho, LateState."),
                                   QStringLiteral("fault"));
    const QCommandLineOption fast(QStringLiteral("fast"), QStringLiteral("Divide all timings by this factor."),
                                  QStringLiteral("factor"));
    const QCommandLineOption timing(QStringLiteral("timing"),
                                    QStringLiteral("Set one timing, repeatable: name=ms (weighMs, measureMs, ...)."),
                                    QStringLiteral("name=ms"));
    const QCommandLineOption block(QStringLiteral("block-replies"),
                                   QStringLiteral("Frame TCP replies in the same block as the commands."));
    const QCommandLineOption fixtures(QStringLiteral("fixtures"), QStringLiteral("Folder of fixture files."),
                                      QStringLiteral("dir"));
    const QCommandLineOption logFile(QStringLiteral("log"), QStringLiteral("Append the byte log to this file."),
                                     QStringLiteral("file"));
    // Every option must be added before process(), which handles --help and exits on unknown
    // options.
    p.addOptions({serial, tcp, address, model, swapModel, scenario, records, range, fault, fast, timing, block, fixtures, logFile});
    p.process(app);

    QTextStream err(stderr);
    // Each setup error prints one line to stderr and makes main return 2.
    const auto fail = [&err](const QString &why) {
        err << "fakeinstrument: " << why << "\n";
        err.flush();
        return 2;
    };

    // At least one link is required, and both may be given together.
    if (!p.isSet(serial) && !p.isSet(tcp))
        return fail(QStringLiteral("give --serial and/or --tcp PORT"));

    FakeInstrument fake;
    // The model is checked against models() before setModel, so an unknown name stops start-up
    // before the fake is configured.
    if (!FakeInstrument::models().contains(p.value(model)))
        return fail(QStringLiteral("unknown model %1").arg(p.value(model)));
    fake.setModel(p.value(model));
    // The second model is checked the same way and applies from the next connection on.
    if (p.isSet(swapModel)) {
        if (!FakeInstrument::models().contains(p.value(swapModel)))
            return fail(QStringLiteral("unknown model %1").arg(p.value(swapModel)));
        fake.setModelAfterReconnect(p.value(swapModel));
    }
    // A fixture folder or log file that cannot be used stops start-up with the fake's own message.
    if (p.isSet(fixtures) && !fake.setFixtureDir(p.value(fixtures)))
        return fail(fake.errorString());
    if (p.isSet(logFile) && !fake.setLogFile(p.value(logFile)))
        return fail(fake.errorString());
    // toInt gives 0 for text that is not a number, so "--records x" asks for zero stored records.
    fake.setStoredRecordCount(p.value(records).toInt());
    if (p.isSet(block))
        fake.setReplyFraming(FakeInstrument::ReplyFraming::Block);

    // --fast replaces the defaults with fastTimings for that factor, and each --timing then
    // overrides one field, so "--fast 10 --timing weighMs=500" keeps the fast values except
    // weighMs, which becomes 500.
    FakeInstrument::Timings t = p.isSet(fast) ? FakeInstrument::fastTimings(p.value(fast).toInt())
                                              : FakeInstrument::Timings();
    for (const QString &setting : p.values(timing)) {
        // "weighMs=500" splits into two parts; "weighMs" or "a=b=c" do not, which leaves ms at -1
        // and number false, so the setting is refused.
        const QStringList kv = setting.split(QLatin1Char('='));
        bool number = false;
        const int ms = kv.size() == 2 ? kv.at(1).toInt(&number) : -1;
        if (!number || !setTiming(&t, kv.at(0), ms))
            return fail(QStringLiteral("bad timing %1").arg(setting));
    }
    fake.setTimings(t);

    if (p.isSet(range)) {
        // Needs exactly one comma between two ISO dates, such as "yyyy-MM-dd,yyyy-MM-dd".
        const QStringList r = p.value(range).split(QLatin1Char(','));
        const QDate from = r.size() == 2 ? QDate::fromString(r.at(0), Qt::ISODate) : QDate();
        const QDate to = r.size() == 2 ? QDate::fromString(r.at(1), Qt::ISODate) : QDate();
        if (!from.isValid() || !to.isValid())
            return fail(QStringLiteral("bad range %1").arg(p.value(range)));
        fake.setSerialBatchRange(from, to);
    }
    for (const QString &item : p.values(fault)) {
        // "DropReply:06:1" splits into the name, the command "06" and times 1; a missing command
        // gives an empty string through value(1), and missing times give -1.
        const QStringList parts = item.split(QLatin1Char(':'));
        FakeInstrument::Fault f;
        if (!FakeInstrument::faultFromName(parts.at(0), &f))
            return fail(QStringLiteral("unknown fault %1").arg(parts.at(0)));
        fake.addFault(f, parts.value(1), parts.size() > 2 ? parts.at(2).toInt() : -1);
    }

    QTextStream out(stdout);
    // The serial link starts first, and its path is printed as "serial <path>" on stdout.
    if (p.isSet(serial)) {
        const QString path = fake.startSerial();
        if (path.isEmpty())
            return fail(fake.errorString());
        out << "serial " << path << "\n";
    }
    if (p.isSet(tcp)) {
        bool ok = false;
        // toUInt sets ok to false for non-numbers, and the || chain calls startTcp only with a
        // port from 0 to 65535.
        const uint port = p.value(tcp).toUInt(&ok);
        const QHostAddress host(p.value(address));
        // QHostAddress does not resolve names, so text such as "localhost" gives a null address.
        if (host.isNull())
            return fail(QStringLiteral("bad address %1").arg(p.value(address)));
        if (!ok || port > 65535 || !fake.startTcp(host, quint16(port)))
            return fail(QStringLiteral("cannot listen on %1:%2 %3").arg(p.value(address), p.value(tcp), fake.errorString()));
        // Prints the address and port actually bound, so with --tcp 0 the chosen free port appears
        // here.
        out << "tcp " << fake.tcpAddress().toString() << ":" << fake.tcpPort() << "\n";
    }
    // Flushing before the event loop lets a script reading stdout learn the serial path and port
    // before any traffic.
    out.flush();

    FakeInstrument::Scenario s;
    // The scenario is parsed only after the links have started, so an unknown name exits with 2
    // after they were opened.
    if (!scenarioFromArg(p.value(scenario), &s))
        return fail(QStringLiteral("unknown scenario %1").arg(p.value(scenario)));
    fake.startScenario(s);
    // From here the fake is driven by the event loop; exec's result is the exit code.
    return app.exec();
}
