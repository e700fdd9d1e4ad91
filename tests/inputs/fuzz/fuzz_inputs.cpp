// libFuzzer target for the program's outside inputs besides the instrument
// link's byte stream (that one is tests/link/fuzz):
//
//   '0' the received texts of one result through the evaluation and its row
//   '1' a comma-separated text, the person file and the result file's lines
//   '2' the person server's reply
//   '3' the instrument's replies as the protocol test dialog reads them
//   '4' the stored server addresses and the instrument's address
//
// Input: the first byte picks one of them (counted from the digit '0', so a
// hand-written seed begins with "0" to "4"); the rest is that input. Besides
// "no crash, no undefined behaviour, no hang", each checks a few things that
// must hold for any input.

#include "computations.h"
#include "csvtext.h"
#include "evaluator.h"
#include "personcsv.h"
#include "personrules.h"
#include "personsearch.h"
#include "privacy.h"
#include "probereplies.h"
#include "receivedrecords.h"
#include "resultimport.h"
#include "resultimportstore.h"
#include "resultrow.h"
#include "serialframes.h"
#include "settingstables.h"
#include "settingsvalues.h"
#include "textencoding.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const QString kLanguages[] = {QStringLiteral("简体中文"), QStringLiteral("English"), QStringLiteral("português"),
                              QString()};

QString partText(const QList<QByteArray> &parts, int i)
{
    return i < parts.size() ? QString::fromUtf8(parts.at(i)) : QString();
}

// ---------------------------------------------------------------- '0'

// A registered person written as "uid#name#sex#year#month#day#height#age"
// (the age left out when empty): the values a Person row or the person
// panel can hold, whatever they are.
evaluation::RegisteredPerson registeredPerson(const QString &line)
{
    const QStringList f = line.split(QLatin1Char('#'));
    evaluation::RegisteredPerson p;
    p.uid = f.value(0);
    p.name = f.value(1);
    p.sex = f.value(2);
    p.birthYear = f.value(3).toInt();
    p.birthMonth = f.value(4).toInt();
    p.birthDay = f.value(5).toInt();
    p.height = f.value(6).toDouble();
    bool ok = false;
    const int age = f.value(7).toInt(&ok);
    if (ok)
        p.age = age;
    return p;
}

// A flags byte, then the received texts one per line: the five serial
// records (person, whole body, segments, channel impedances, segment
// impedances) or the two network ones (result, impedances), then the
// registered person.
//   bits 0-1  link: serial, network, network module, unknown
//   bit 2     PC control (a locked person when bit 4 is set)
//   bit 3     batch transfer
//   bit 4     a registered person: locked, or found by the lookup
//   bit 5     picture named by number alone ("ID")
//   bits 6-7  language
void evaluateReceived(const QByteArray &data)
{
    if (data.isEmpty())
        return;
    const quint8 flags = quint8(data.at(0));
    const QList<QByteArray> parts = data.mid(1).split('\n');

    static const evaluation::LinkBranch branches[] = {evaluation::LinkBranch::Serial, evaluation::LinkBranch::Network,
                                                      evaluation::LinkBranch::NetworkModule,
                                                      evaluation::LinkBranch::Other};
    evaluation::EvaluationInput in;
    evaluation::EvaluationContext &ctx = in.context;
    ctx.branch = branches[flags & 3];
    ctx.pcControl = flags & 4;
    ctx.batchTransfer = flags & 8;
    ctx.imageMode = flags & 32 ? QStringLiteral("ID") : QStringLiteral("ID+time");
    ctx.language = kLanguages[flags >> 6];
    ctx.testID = QStringLiteral("20240506101112");
    ctx.siteUuid = QStringLiteral("site-0001");
    ctx.deviceType = QStringLiteral("BCA-M1");
    ctx.doctor = QStringLiteral("Dr. Lin");
    ctx.backupFolder = QStringLiteral("pictures");

    int personPart = 2;
    if (ctx.branch == evaluation::LinkBranch::Serial) {
        in.texts.personData = partText(parts, 0);
        in.texts.wholeData = partText(parts, 1);
        in.texts.segData = partText(parts, 2);
        in.texts.impCHData = partText(parts, 3);
        in.texts.impData = partText(parts, 4);
        personPart = 5;
    } else {
        in.texts.wholeDataNet = partText(parts, 0);
        in.texts.impDataNet = partText(parts, 1);
    }
    if (flags & 16) {
        const evaluation::RegisteredPerson person = registeredPerson(partText(parts, personPart));
        if (ctx.pcControl) {
            in.lockedPerson = person;
        } else {
            in.lookup = [person](const QString &uid) {
                evaluation::RegisteredPerson found = person;
                found.uid = uid;
                return std::optional<evaluation::RegisteredPerson>(found);
            };
        }
    }

    const evaluation::Evaluation e = evaluation::evaluate(in);
    if (!e.ok()) {
        check(!e.operatorMessage.isEmpty());
        return;
    }
    // The picture's file name holds letters and digits of any script, "_",
    // "-", the "%" of what is encoded and the "~" of a case mark or a
    // shortened name: no separator, no control character, nothing a file
    // system refuses, and no more than a name may have.
    check(e.pictureName.toUtf8().size() <= 255);
    check(e.pictureName.endsWith(QLatin1String(".jpg")));
    for (const uint point : e.pictureName.chopped(4).toUcs4())
        check(QChar::isLetterOrNumber(point) || point == '_' || point == '-' || point == '%' || point == '~');
    check(e.values.TestID == ctx.testID);
    const QVariantList row = evaluation::resultRowValues(e.values);
    check(row.size() == evaluation::resultColumnNames().size());
    evaluation::bodyTypeName(e.values.BodyType, ctx.language);
}

// ---------------------------------------------------------------- '1'

// Writing the fields of a record and reading them back gives them again.
void checkRecordRoundTrip(const QStringList &fields)
{
    if (fields.size() == 1 && fields.first().isEmpty())
        return; // an empty text holds no record
    QStringList written;
    for (const QString &f : fields)
        written << csvtext::field(f);
    const QVector<csvtext::Record> back = csvtext::records(written.join(QLatin1Char(',')));
    check(back.size() == 1);
    check(back.first().fields == fields);
}

void readCsv(const QByteArray &data)
{
    // Read as the program reads a file: in the encoding its mark names,
    // UTF-8 when every byte is, else in one the operator picked.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    const textencoding::Inspection found = textencoding::inspect(buffer);
    check(found.error.isEmpty());
    const textencoding::Encoding encoding =
        found.encoding.isValid() ? found.encoding : textencoding::Encoding{"GB18030", 0};
    csvtext::Reader reader(buffer, encoding);
    const std::optional<int> count = reader.countRecords();
    check(bool(count));
    QVector<csvtext::Record> records;
    csvtext::Record record;
    while (reader.next(&record))
        records << record;
    check(reader.error().isEmpty());
    check(records.size() == *count);
    int line = 0;
    for (const csvtext::Record &r : records) {
        check(r.line > line);
        check(r.lastLine >= r.line);
        line = r.lastLine;
        if (r.problem != csvtext::Record::Problem::None) {
            check(r.fields.isEmpty());
            continue;
        }
        check(!r.fields.isEmpty());
        checkRecordRoundTrip(r.fields);
        // What was read is text: nothing was put in for a byte that stood
        // for no character.
        for (const QString &f : r.fields)
            check(!f.contains(QChar(0xFFFD)) || encoding.name == "UTF-8" || encoding.isWide());
    }
    const QString text = QString::fromUtf8(data);
    for (const csvtext::Record &r : csvtext::records(text)) {
        check(!r.fields.isEmpty());
        checkRecordRoundTrip(r.fields);
    }
    for (const QString &l : csvtext::lines(text)) {
        const QStringList fields = csvtext::splitLine(l);
        check(!fields.isEmpty());
        if (!(fields.size() == 1 && fields.first().isEmpty())) {
            QStringList written;
            for (const QString &f : fields)
                written << csvtext::field(f);
            check(csvtext::splitLine(written.join(QLatin1Char(','))) == fields);
        }
    }

    // The result file's lines: a result has every column, its TestID and
    // number, and a year that is a year.
    for (const csvtext::Record &r : records) {
        if (r.problem != csvtext::Record::Problem::None)
            continue;
        const records::ImportLine l = records::readImportLine(r.fields, QDate(2024, 6, 1));
        if (l.kind != records::LineKind::Result)
            continue;
        check(l.values.size() == storage::ResultImportStore::columns().size());
        check(!l.person.uid.trimmed().isEmpty());
        const int year = l.person.birthYear.isEmpty() ? 0 : l.person.birthYear.toInt();
        check(year >= 0 && year <= 9999);
        check(l.testID.size() == 14 && l.testID <= QStringLiteral("20240601235959"));
    }

    // The person file: what is taken is what the register may hold.
    const QDate today(2024, 6, 1);
    const QVector<personcsv::FileLine> read = personcsv::readPersonFile(data, today);
    // Every record after the header; the first too when it is a person (a
    // file without a header).
    const int headless = read.size() == records.size() && !records.isEmpty() ? 0 : 1;
    check(read.size() == qMax(0, records.size() - headless));
    for (int i = 0; i < read.size(); ++i) {
        const personcsv::FileLine &l = read.at(i);
        check(l.line == records.at(i + headless).line);
        if (!l.problem.isEmpty())
            continue;
        const storage::PersonRecord &p = l.person;
        check(personrules::registerProblem(p.uid, p.birthYear, p.birthMonth, p.birthDay, p.height, today)
                  .isEmpty());
        personrules::sexIndex(p.sex);
    }
}

// ---------------------------------------------------------------- '2'

void readLookupReply(const QByteArray &data)
{
    const QString site = QStringLiteral("site-0001");
    const std::optional<personsearch::PersonRow> row = personsearch::parseLookupReply(data, site);
    QStringList values{QString::fromUtf8(data)};
    if (row) {
        check(data.contains("bcaUser"));
        check(row->uuid == site);
        check(row->sex == QStringLiteral("男") || row->sex == QStringLiteral("女"));
        // What the main window does with it before anything is stored.
        personrules::numberProblem(row->uid);
        maskIdNumber(row->uid);
        values << row->uid << row->name << row->sex << row->year << row->month << row->day << row->height
               << row->phone << row->note;
    }
    for (const QString &v : values) {
        for (const QString &language : kLanguages)
            check(!personsearch::remoteSexWord(v, language).isEmpty());
        personsearch::splitRemoteBirth(v);
        personsearch::splitLookupBirth(v);
    }
}

// ---------------------------------------------------------------- '3'

// A byte that sets the size of the reads (1 to 16 bytes) and the language,
// then the bytes the instrument sent.
void readProbeReplies(const QByteArray &data)
{
    if (data.isEmpty())
        return;
    const quint8 head = quint8(data.at(0));
    const int step = 1 + head % 16;
    const QString language = kLanguages[(head >> 4) & 3];
    const bool batchRunning = head & 64;
    const QByteArray stream = data.mid(1);

    // Serial: every byte comes out once, in order, in a frame or still
    // pending; a small collector hands out what has no tail.
    for (const int maxPending : {4096, 64}) {
        qxlink::ProbeFrameCollector collector(maxPending);
        QByteArray seen;
        for (int at = 0; at < stream.size(); at += step) {
            for (const QByteArray &frame : collector.feed(stream.mid(at, step))) {
                seen += frame;
                qxlink::ProbeReplies::interpretSerial(qxlink::toHexText(frame), language);
            }
            check(collector.pending().size() < maxPending);
        }
        check(seen + collector.pending() == stream);
    }
    qxlink::ProbeReplies::interpretSerial(stream, language);

    // TCP: each read on its own.
    for (int at = 0; at < stream.size(); at += step)
        qxlink::ProbeReplies::interpretNet(stream.mid(at, step), QStringLiteral("BCA-M1"), batchRunning);
    const qxlink::ProbeNetReading whole =
        qxlink::ProbeReplies::interpretNet(stream, QStringLiteral("BCA-M1"), batchRunning);
    check(!whole.infoText.isEmpty() || stream.contains("MYDATA") || stream.contains("MYDZKD"));
}

// ---------------------------------------------------------------- '4'

void readAddresses(const QByteArray &data)
{
    const QString stored = QString::fromUtf8(data);
    const settingstables::ServerAddresses a = settingstables::splitServerAddress(stored);
    if (!stored.contains(QLatin1Char(';')))
        check(a.server == stored && a.person.isEmpty() && a.report.isEmpty());
    if (settingsvalues::isStorableServerAddress(a.server) && settingsvalues::isStorableServerAddress(a.person)
        && settingsvalues::isStorableServerAddress(a.report)) {
        const settingstables::ServerAddresses back =
            settingstables::splitServerAddress(settingsvalues::joinServerAddress(a.server, a.person, a.report));
        check(back.server == a.server && back.person == a.person && back.report == a.report);
    }
    for (const QString &address : {stored, a.server, a.person, a.report}) {
        maskUrlPassword(address);
        if (settingsvalues::isInstrumentAddress(address)) {
            const QString trimmed = address.trimmed();
            check(!trimmed.isEmpty() && trimmed.size() <= 253);
        }
    }
    settingsvalues::isFontSize(stored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The program logs every step; none of it is wanted here.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    switch (quint8(data[0] - '0') % 5) {
    case 0: evaluateReceived(input); break;
    case 1: readCsv(input); break;
    case 2: readLookupReply(input); break;
    case 3: readProbeReplies(input); break;
    case 4: readAddresses(input); break;
    }
    return 0;
}
