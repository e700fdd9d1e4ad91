/*
 * Turns '#'-separated result texts into typed records. FieldList splits a text once and hands out
 * fields by position, checking bounds and giving 0 for anything missing or not convertible. Each
 * read function first compares the element count with its constant, then copies fixed field
 * positions into its record. The segment and impedance readers walk flat runs of fields with index
 * arithmetic over the Segment and Frequency enums, whose values also index the name tables used to
 * build Result column names. A caller builds one FieldList from a decoded frame or network text
 * and passes it to the reader for that kind of text.
 */
#include "resultrecords.h"

namespace qxlink {

const char segmentPlaceholder[] =
    "0#2000-01-01#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#";

// The split keeps empty parts, so a trailing '#' adds an empty last element and an empty text
// gives one empty element; the element-count constants count this way.
FieldList::FieldList(const QString &text)
    : m_fields(text.split(QLatin1Char('#')))
{
}

FieldList::FieldList(const QByteArray &text)
    : FieldList(QString::fromUtf8(text))
{
}

QString FieldList::text(int index) const
{
    // An absent index yields a null QString, which number() and integer() then fail to convert, so
    // they give 0.
    return has(index) ? m_fields.at(index) : QString();
}

double FieldList::number(int index) const
{
    bool ok = false;
    const double value = text(index).toDouble(&ok);
    return ok ? value : 0.0;
}

int FieldList::integer(int index) const
{
    bool ok = false;
    // Base 10 only; "35.0" or an empty field fails and gives 0 rather than a truncated value.
    const int value = text(index).toInt(&ok);
    return ok ? value : 0;
}

QString segmentName(Segment segment)
{
    // The table order matches the enum values RA = 0 to LL = 4, so indexing by the enum gives its
    // name.
    static const char *const names[segmentCount] = {"RA", "LA", "TR", "RL", "LL"};
    return QLatin1String(names[segment]);
}

namespace {
// Indexed by Frequency value: kHz250 (3) gives 250.
const int frequencyKHz[frequencyCount] = {5, 50, 100, 250, 500};
}

QString segmentImpedanceName(Segment segment, Frequency frequency)
{
    // For example, LA and kHz250 give "LA250".
    return segmentName(segment) + QString::number(frequencyKHz[frequency]);
}

QString channelImpedanceName(Frequency frequency, int channel)
{
    // For example, kHz50 and channel 3 give "T50KCH3"; the channel is written as given and is not
    // range-checked.
    return QStringLiteral("T%1KCH%2").arg(frequencyKHz[frequency]).arg(channel);
}

bool readSerialPerson(const FieldList &f, SerialPersonRecord *out)
{
    // A short text returns before anything is written, so *out keeps what it held.
    if (f.count() < serialPersonElements)
        return false;
    // Fields 1, 4 and 5 are not read.
    out->UID = f.text(0);
    out->sexCode = f.text(2);
    out->BirthYear = f.integer(3);
    out->Height = f.integer(6);
    return true;
}

bool readSerialWholeBody(const FieldList &f, WholeBodyRecord *out)
{
    if (f.count() < serialWholeBodyElements)
        return false;
    // Fields 2 and 3 are not read; like the person reader, a false return leaves *out unchanged.
    WholeBodyRecord &r = *out;
    r.UID = f.text(0);
    r.TestDate = f.text(1);
    r.Fat = f.number(4);
    r.Bone = f.number(5);
    r.Protein = f.number(6);
    r.ICW = f.number(7);
    r.ECW = f.number(8);
    r.Muscle = f.number(9);
    r.LBM = f.number(10);
    r.Height = f.number(11);
    r.Weight = f.number(12);
    r.Standard_weight = f.number(13);
    r.Weight_control = f.number(14);
    r.Fat_control = f.number(15);
    r.Muscle_control = f.number(16);
    r.PBF = f.number(17);
    r.SMM = f.number(18);
    r.extraValue = f.number(19);
    r.WHR = f.number(20);
    r.BMR = f.number(21);
    r.Edema = f.number(22);
    r.VFI = f.number(23);
    r.Subcutaneous_fat = f.number(24);
    r.Body_age = f.integer(25);
    r.Score = f.number(26);
    return true;
}

bool readSerialSegments(const FieldList &f, SegmentRecord *out)
{
    if (f.count() < serialSegmentElements)
        return false;
    // Groups of fat, muscle, bone, water, LBM in the order TR, LA, RA, LL, RL.
    static const Segment order[segmentCount] = {TR, LA, RA, LL, RL};
    for (int g = 0; g < segmentCount; ++g) {
        // Each group is five fields from field 2, and the fifth (LBM, at + 4) is skipped here. For
        // example, g = 2 (RA) gives at = 12: fat 12, muscle 13, bone 14 and water 15, with 16
        // unread.
        const int at = 2 + g * 5;
        SegmentValues &s = out->segment[order[g]];
        s.fat = f.number(at);
        s.muscle = f.number(at + 1);
        s.bone = f.number(at + 2);
        s.water = f.number(at + 3);
    }
    // TR is group 0, so its LBM is the fifth field of that group: 2 + 4 = 6.
    out->TR_LBM = f.number(6);
    return true;
}

namespace {

void readChannels(const FieldList &f, ChannelImpedances *out)
{
    for (int fr = 0; fr < frequencyCount; ++fr) {
        for (int ch = 0; ch < channelCount; ++ch)
            out->value[fr][ch] = f.number(2 + fr * channelCount + ch);
    }
}

} // namespace

bool readSerialChannelImpedances(const FieldList &f, ChannelImpedances *out)
{
    *out = ChannelImpedances();
    if (f.count() < serialChannelImpedanceElements)
        return false;
    readChannels(f, out);
    return true;
}

bool readSerialSegmentImpedances(const FieldList &f, SegmentImpedances *out)
{
    *out = SegmentImpedances();
    if (f.count() < serialSegmentImpedanceElements)
        return false;
    for (int fr = 0; fr < frequencyCount; ++fr) {
        for (int s = 0; s < segmentCount; ++s)
            out->value[s][fr] = f.number(2 + fr * segmentCount + s);
    }
    return true;
}

const QStringList &netRangeNames()
{
    // The order must match field positions 54 to 79 and the indices of NetResultRecord::ranges;
    // the function-local static is built once, on first call.
    static const QStringList names = {
        QStringLiteral("Weight_Max"), QStringLiteral("Weight_Min"),
        QStringLiteral("Water_Max"), QStringLiteral("Water_Min"),
        QStringLiteral("ICW_Max"), QStringLiteral("ICW_Min"),
        QStringLiteral("ECW_Max"), QStringLiteral("ECW_Min"),
        QStringLiteral("Edema_Max"), QStringLiteral("Edema_Min"),
        QStringLiteral("Protein_Max"), QStringLiteral("Protein_Min"),
        QStringLiteral("Bone_Max"), QStringLiteral("Bone_Min"),
        QStringLiteral("Fat_Max"), QStringLiteral("Fat_Min"),
        QStringLiteral("PBF_Max"), QStringLiteral("PBF_Min"),
        QStringLiteral("Muscle_Max"), QStringLiteral("Muscle_Min"),
        QStringLiteral("SMM_Max"), QStringLiteral("SMM_Min"),
        QStringLiteral("BMI_Max"), QStringLiteral("BMI_Min"),
        QStringLiteral("WHR_Max"), QStringLiteral("WHR_Min"),
    };
    return names;
}

bool readNetResult(const FieldList &f, NetResultRecord *out)
{
    if (f.count() < netResultElements)
        return false;
    NetResultRecord &r = *out;
    r.UID = f.text(0);
    r.sexCode = f.text(2);
    // left(4) takes the year from the front of a longer text; toInt without an ok flag gives 0
    // when that fails.
    r.BirthYear = f.text(3).left(4).toInt();
    r.instrumentTime = f.text(7);

    // Fields 1, 4, 10, 19, 25 and 30 are not read.
    WholeBodyRecord &b = r.body;
    b.UID = r.UID;
    // TestDate is the first 10 characters of the instrument time, shared with the record's own
    // instrumentTime.
    b.TestDate = r.instrumentTime.left(10);
    b.Height = f.number(5);
    b.Weight = f.number(6);
    b.ICW = f.number(8);
    b.ECW = f.number(9);
    b.Muscle = f.number(11);
    b.Protein = f.number(12);
    b.LBM = f.number(13);
    b.Bone = f.number(14);
    b.Fat = f.number(15);
    b.PBF = f.number(16);
    b.WHR = f.number(17);
    b.SMM = f.number(18);
    b.VFI = f.number(20);
    b.Subcutaneous_fat = f.number(21);
    b.Score = f.number(22);
    b.Body_age = f.integer(23);
    b.Edema = f.number(24);
    b.extraValue = f.number(26);
    b.Muscle_control = f.number(27);
    b.Fat_control = f.number(28);
    b.Weight_control = f.number(29);
    b.Standard_weight = f.number(31);
    b.BMR = f.number(32);

    r.hasSegments = f.count() >= netSegmentElements;
    // Segments (and the ranges below) are cleared before their length check, so a part the text
    // lacks is 0 with its flag false.
    r.segment = {};
    if (r.hasSegments) {
        // Groups of water, muscle, bone, fat in the order TR, LA, RA, LL, RL.
        static const Segment order[segmentCount] = {TR, LA, RA, LL, RL};
        for (int g = 0; g < segmentCount; ++g) {
            // There are four fields per group from field 33; RL (g = 4) takes 49 to 52, the last
            // field netSegmentElements covers. Field 53 is not read.
            const int at = 33 + g * 4;
            SegmentValues &s = r.segment[order[g]];
            s.water = f.number(at);
            s.muscle = f.number(at + 1);
            s.bone = f.number(at + 2);
            s.fat = f.number(at + 3);
        }
    }

    r.hasRanges = f.count() >= netRangeElements;
    r.ranges = {};
    if (r.hasRanges) {
        for (int i = 0; i < int(r.ranges.size()); ++i)
            r.ranges[i] = f.number(54 + i);
    }
    return true;
}

void readNetImpedances(const FieldList &f, bool batchTransfer, NetImpedanceRecord *out)
{
    *out = NetImpedanceRecord();
    // The channel part needs 33 elements although it reads no further than field 31.
    out->hasChannels = f.count() >= netChannelImpedanceElements;
    if (out->hasChannels)
        readChannels(f, &out->channels);
    // During a batch transfer the segment impedances are skipped whatever the length.
    out->hasSegments = !batchTransfer && f.count() >= netSegmentImpedanceElements;
    if (out->hasSegments) {
        for (int s = 0; s < segmentCount; ++s) {
            for (int fr = 0; fr < frequencyCount; ++fr)
                out->segments.value[s][fr] = f.number(38 + s * frequencyCount + fr);
        }
    }
}

} // namespace qxlink
