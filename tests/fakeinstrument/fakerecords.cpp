/*
 * Builds the texts a fake instrument sends from eight fixture files of "name = value" lines, each
 * held as a FixtureText whose fields stay in file order. FakeFixtures::load must succeed first: it
 * stores one FixtureText per FixtureKind at that kind's integer index, and until then fixture,
 * text and recordTime see only empty texts. A FakeRecord holds only what differs from the fixture,
 * namely per-link field overrides and a time. text() merges these into the chosen fixture and
 * joins its values with '#'. The record builders fill the overrides from a person the PC sent, or
 * leave them empty to repeat the fixture person.
 */
#include "fakerecords.h"

#include <QFile>
#include <QStringList>

// Q_INIT_RESOURCE must be called outside any namespace, so this helper stands before the anonymous
// one; builtInDir and load both call it before ":/" paths are used.
static void initFixtureResources()
{
    // The fixtures are compiled into this static library; make sure the
    // resource is registered whichever program links it.
    Q_INIT_RESOURCE(fakeinstrument);
}

namespace {

// Serial texts carry a date only and network texts a date and time; text() picks the format by
// link.
const QString kSerialTimeFormat = QStringLiteral("yyyy-MM-dd");
const QString kNetTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Person and the two network kinds give false, so text() gives them the network overrides.
bool isSerialKind(FixtureKind kind)
{
    switch (kind) {
    case FixtureKind::SerialPerson:
    case FixtureKind::SerialWholeBody:
    case FixtureKind::SerialSegments:
    case FixtureKind::SerialChannelImpedance:
    case FixtureKind::SerialSegmentImpedance:
        return true;
    default:
        return false;
    }
}

// The person fields of both links' texts for one person.
void putPerson(FakeRecord *r, const QString &uid, bool male, int birthYear, int age, const QString &serialHeight,
               const QString &netHeight, const QString &monthDay)
{
    r->serialOverrides.insert(QStringLiteral("UID"), uid);
    // The two links code sex the other way round: a male is "0" on serial and "1" on the network,
    // a female "1" and "2".
    r->serialOverrides.insert(QStringLiteral("Sex"), male ? QStringLiteral("0") : QStringLiteral("1"));
    r->serialOverrides.insert(QStringLiteral("BirthYear"), QString::number(birthYear));
    r->serialOverrides.insert(QStringLiteral("Age"), QString::number(age));
    r->serialOverrides.insert(QStringLiteral("Height"), serialHeight);
    r->netOverrides.insert(QStringLiteral("UID"), uid);
    r->netOverrides.insert(QStringLiteral("Sex"), male ? QStringLiteral("1") : QStringLiteral("2"));
    // BirthDate is the year padded to four digits followed by monthDay, so year 985 with "0315"
    // gives "09850315"; serial texts carry only the year.
    r->netOverrides.insert(QStringLiteral("BirthDate"), QStringLiteral("%1%2").arg(birthYear, 4, 10, QLatin1Char('0')).arg(monthDay));
    r->netOverrides.insert(QStringLiteral("Age"), QString::number(age));
    r->netOverrides.insert(QStringLiteral("Height"), netHeight);
}

} // namespace

QString FixtureText::value(const QString &name) const
{
    // Linear search, so with duplicate names the first field answers here, while text() overrides
    // every field of that name.
    const int i = indexOf(name);
    return i < 0 ? QString() : fields.at(i).value;
}

int FixtureText::indexOf(const QString &name) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).name == name)
            return i;
    return -1;
}

QString FixtureText::text(const QHash<QString, QString> &overrides) const
{
    QString t;
    for (const FixtureField &f : fields) {
        // A field without an override keeps its fixture value; every value, the last included, is
        // followed by '#', so three fields give "a#b#c#".
        t += overrides.value(f.name, f.value);
        t += QLatin1Char('#');
    }
    return t;
}

bool FixtureText::parse(const QByteArray &content, FixtureText *out, QString *error)
{
    // Parses into a local so that *out stays unchanged when a line is rejected.
    FixtureText parsed;
    // Split on '\n' only; trimmed() also strips a trailing '\r', so CRLF files read the same.
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines.at(n).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        // eq <= 0 rejects both a line with no '=' and one with an empty name such as "= 5"; a '#'
        // inside a value would split it into two fields on the wire.
        if (eq <= 0 || value.contains(QLatin1Char('#'))) {
            // The message counts lines from 1, with comment and blank lines included in the count.
            if (error)
                *error = QStringLiteral("line %1: expected \"name = value\" without '#': %2").arg(n + 1).arg(line);
            return false;
        }
        parsed.fields.append({line.left(eq).trimmed(), value});
    }
    *out = parsed;
    return true;
}

QString FakeFixtures::builtInDir()
{
    initFixtureResources();
    return QStringLiteral(":/fakeinstrument/fixtures");
}

QString FakeFixtures::fileName(FixtureKind kind)
{
    switch (kind) {
    case FixtureKind::Person: return QStringLiteral("person.txt");
    case FixtureKind::SerialPerson: return QStringLiteral("serial_person.txt");
    case FixtureKind::SerialWholeBody: return QStringLiteral("serial_wholebody.txt");
    case FixtureKind::SerialSegments: return QStringLiteral("serial_segments.txt");
    case FixtureKind::SerialChannelImpedance: return QStringLiteral("serial_channel_impedance.txt");
    case FixtureKind::SerialSegmentImpedance: return QStringLiteral("serial_segment_impedance.txt");
    case FixtureKind::NetResult: return QStringLiteral("tcp_mydata.txt");
    case FixtureKind::NetImpedance: return QStringLiteral("tcp_mydzkd.txt");
    }
    return QString();
}

bool FakeFixtures::load(const QString &dir, QString *error)
{
    initFixtureResources();
    QVector<FixtureText> texts;
    // Walks the enum by its integer values so that m_texts[int(kind)] holds that kind's file; this
    // needs Person first, NetImpedance last and no gaps.
    for (int k = int(FixtureKind::Person); k <= int(FixtureKind::NetImpedance); ++k) {
        const QString path = dir + QLatin1Char('/') + fileName(FixtureKind(k));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("cannot read fixture %1").arg(path);
            return false;
        }
        FixtureText t;
        QString why;
        if (!FixtureText::parse(file.readAll(), &t, &why)) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(path, why);
            return false;
        }
        texts.append(t);
    }
    // A missing or malformed file returns before this, leaving the earlier texts and m_loaded as
    // they were.
    m_texts = texts;
    m_loaded = true;
    return true;
}

const FixtureText &FakeFixtures::fixture(FixtureKind kind) const
{
    static const FixtureText empty;
    const int i = int(kind);
    // Before a successful load m_texts is empty, so every kind gets the shared empty text, whose
    // value() is empty.
    return i < m_texts.size() ? m_texts.at(i) : empty;
}

QDateTime FakeFixtures::recordTime() const
{
    // The network Time must match the full date-and-time format; otherwise the serial whole-body
    // date is used at 09:00, and if that fails too the result is invalid and records built from it
    // carry no Time override.
    QDateTime t = QDateTime::fromString(fixture(FixtureKind::NetResult).value(QStringLiteral("Time")), kNetTimeFormat);
    if (!t.isValid())
        t = QDateTime(QDate::fromString(fixture(FixtureKind::SerialWholeBody).value(QStringLiteral("Time")),
                                        kSerialTimeFormat),
                      QTime(9, 0));
    return t;
}

QString FakeFixtures::text(FixtureKind kind, const FakeRecord &record) const
{
    const bool serial = isSerialKind(kind);
    // A copy, so that Time can be added without changing the record.
    QHash<QString, QString> overrides = serial ? record.serialOverrides : record.netOverrides;
    // An invalid time leaves the fixture's own Time field in place.
    if (record.time.isValid())
        overrides.insert(QStringLiteral("Time"), record.time.toString(serial ? kSerialTimeFormat : kNetTimeFormat));
    return fixture(kind).text(overrides);
}

FakeRecord FakeFixtures::storedRecord(int index, int count) const
{
    FakeRecord r;
    // The offset is index - (count - 1) days: with count 3, indexes 0, 1 and 2 lie 2 days before,
    // 1 day before and exactly at recordTime.
    r.time = recordTime().addDays(index - (count - 1));
    r.storedIndex = index;
    return r;
}

FakeRecord FakeFixtures::serialPcRecord(const QString &personText, const QDateTime &time) const
{
    FakeRecord r;
    r.time = time;
    // The trailing '#' yields one more, empty element, so a well-formed text splits into eight;
    // fewer than seven leaves a record with only its time.
    const QStringList f = personText.split(QLatin1Char('#'));
    if (f.size() < 7)
        return r;
    // mid(4) drops the year digits of the fixture BirthDate, so the new person keeps the fixture
    // person's month and day.
    const QString monthDay = fixture(FixtureKind::NetResult).value(QStringLiteral("BirthDate")).mid(4);
    // Field 2 "0" marks a male on the serial link; height field 6 goes to serial as sent and to
    // network with one decimal, so "172" becomes "172.0".
    putPerson(&r, f.at(0), f.at(2) == QLatin1String("0"), f.at(3).toInt(), f.at(4).toInt(), f.at(6),
              QString::number(f.at(6).toDouble(), 'f', 1), monthDay);
    return r;
}

FakeRecord FakeFixtures::netPcRecord(const QStringList &informFields, const QDateTime &time) const
{
    FakeRecord r;
    r.time = time;
    if (informFields.size() < 5)
        return r;
    const int age = informFields.at(3).toInt();
    const QString monthDay = fixture(FixtureKind::NetResult).value(QStringLiteral("BirthDate")).mid(4);
    // Network sex "1" is male; the birth year is the measurement year minus age, so age 30 in year
    // Y gives Y - 30. Height goes to network as sent and to serial as its integer part, so "172.5"
    // gives "172".
    putPerson(&r, informFields.at(0), informFields.at(2) == QLatin1String("1"), time.date().year() - age, age,
              QString::number(int(informFields.at(4).toDouble())), informFields.at(4), monthDay);
    // Only the network texts get a Name; the serial overrides carry none.
    r.netOverrides.insert(QStringLiteral("Name"), informFields.at(1));
    return r;
}

FakeRecord FakeFixtures::fixtureRecord(const QDateTime &time) const
{
    // No overrides, so text() sends the fixture values with only Time replaced.
    FakeRecord r;
    r.time = time;
    return r;
}
