#pragma once

// Received result records: the '#'-separated texts in which a result
// arrives, the position of every field, and the element counts below which a
// text is not read.
//
// On a serial line a result comes as five data frames, each decoded into one
// text (decodeFrameText, serialframes.h): person (85), whole body (86),
// segments (87), channel impedances (88) and segment impedances (89). Over
// TCP it comes as the text after "MYDATA#" (person, whole body, segments and
// normal ranges) and the text after "MYDZKD#" (30 + 25 impedances).
//
// Element counts are those of the text split at '#' with empty parts kept
// ("1#2#" has three elements). A reader takes a text only when it holds
// every field it reads; a shorter text is reported (the read functions
// return false, or the part's flag stays false) and is never read out of
// range. Numbers are decimal texts with '.' and an optional '-'; one that
// does not convert reads as 0. Value names are the Result column names.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace qxlink {

// The text a serial handler stands in for an empty segment or
// segment-impedance record: UID 0, the date 2000-01-01 and 25 zero fields
// (28 elements, every value 0).
extern const char segmentPlaceholder[];

// Element counts from which a text is read.
constexpr int serialPersonElements = 7;           // fields 0 to 6 (height is field 6)
constexpr int serialWholeBodyElements = 27;       // fields 0 to 26
constexpr int serialSegmentElements = 27;         // fields 0 to 26
constexpr int serialChannelImpedanceElements = 32; // fields 2 to 31
constexpr int serialSegmentImpedanceElements = 27; // fields 2 to 26
constexpr int netResultElements = 33;             // fields 0 to 32
constexpr int netSegmentElements = 53;            // fields 33 to 52
constexpr int netRangeElements = 81;              // fields 54 to 79, more than 80 elements
constexpr int netChannelImpedanceElements = 33;   // fields 2 to 31
constexpr int netSegmentImpedanceElements = 64;   // fields 38 to 62

// A received text split at '#', empty parts kept, with reads that never go
// out of range.
class FieldList
{
public:
    FieldList() = default;
    explicit FieldList(const QString &text);
    explicit FieldList(const QByteArray &text); // UTF-8 (serial texts are ASCII)

    int count() const { return m_fields.size(); }
    bool has(int index) const { return index >= 0 && index < m_fields.size(); }
    const QStringList &fields() const { return m_fields; }

    // The field, or an empty text when there is none.
    QString text(int index) const;
    // The field as a double; 0 when absent or not a number.
    double number(int index) const;
    // The field as a decimal integer ("35.0" is not one); 0 when absent or
    // not a whole number.
    int integer(int index) const;

private:
    QStringList m_fields;
};

enum Segment { RA, LA, TR, RL, LL };                 // right arm .. left leg
enum Frequency { kHz5, kHz50, kHz100, kHz250, kHz500 };
constexpr int segmentCount = 5;
constexpr int frequencyCount = 5;
constexpr int channelCount = 6;

// "RA", "LA", "TR", "RL", "LL".
QString segmentName(Segment segment);
// The Result column of a segment impedance: "RA5", "LA50", "TR500", ...
QString segmentImpedanceName(Segment segment, Frequency frequency);
// The Result column of a channel impedance (channel 1 to 6): "T5KCH1", ...
QString channelImpedanceName(Frequency frequency, int channel);

// The 30 channel impedances, per frequency and channel (channel 1 is [f][0]).
struct ChannelImpedances
{
    std::array<std::array<double, channelCount>, frequencyCount> value{};
    double at(Frequency f, int channel) const { return value[f][channel - 1]; }
};

// The 25 segment impedances, per segment and frequency.
struct SegmentImpedances
{
    std::array<std::array<double, frequencyCount>, segmentCount> value{};
    double at(Segment s, Frequency f) const { return value[s][f]; }
};

// Fat, muscle, bone and water of one segment.
struct SegmentValues
{
    double fat = 0, muscle = 0, bone = 0, water = 0;
};

// --- Serial records ----------------------------------------------------

// Person frame (85): UID#name#sex#birthYear#age#age#height#.
struct SerialPersonRecord
{
    QString UID;
    QString sexCode;   // "0" male, "1" female (other values are the caller's to report)
    int BirthYear = 0;
    int Height = 0;    // a whole number; "170.5" reads as 0
};
bool readSerialPerson(const FieldList &fields, SerialPersonRecord *out);

// Whole-body frame (86).
struct WholeBodyRecord
{
    QString UID;       // field 0, the UID text of the record
    QString TestDate;  // field 1, the instrument's time text (serial) or the
                       // first 10 characters of field 7 (network)
    double Fat = 0, Bone = 0, Protein = 0, ICW = 0, ECW = 0, Muscle = 0, LBM = 0;
    double Height = 0, Weight = 0, Standard_weight = 0;
    double Weight_control = 0, Fat_control = 0, Muscle_control = 0;
    double PBF = 0, SMM = 0, WHR = 0, BMR = 0, Edema = 0, VFI = 0;
    double Subcutaneous_fat = 0, Score = 0;
    int Body_age = 0;
    // Serial field 19 / network field 26: sent by the instrument, kept by the
    // evaluation, not stored.
    double extraValue = 0;
};
bool readSerialWholeBody(const FieldList &fields, WholeBodyRecord *out);

// Segment frame (87): five groups of fat, muscle, bone, water, LBM for TR,
// LA, RA, LL, RL from field 2; of the LBM values only the trunk's is read.
struct SegmentRecord
{
    std::array<SegmentValues, segmentCount> segment{}; // indexed by Segment
    double TR_LBM = 0;
    const SegmentValues &at(Segment s) const { return segment[s]; }
};
bool readSerialSegments(const FieldList &fields, SegmentRecord *out);

// Channel-impedance frame (88): fields 2 to 31, frequency by frequency,
// channels 1 to 6 each. False (and all 0 in *out) when too short.
bool readSerialChannelImpedances(const FieldList &fields, ChannelImpedances *out);

// Segment-impedance frame (89): fields 2 to 26, frequency first (RA5, LA5,
// TR5, RL5, LL5, RA50, ...). False (and all 0 in *out) when too short.
bool readSerialSegmentImpedances(const FieldList &fields, SegmentImpedances *out);

// --- Network records -----------------------------------------------------

// The text after "MYDATA#".
struct NetResultRecord
{
    QString UID;              // field 0
    QString sexCode;          // field 2: "2" female, anything else male
    int BirthYear = 0;        // the first 4 characters of field 3
    QString instrumentTime;   // field 7, whole
    WholeBodyRecord body;     // UID, TestDate and the whole-body values

    bool hasSegments = false; // fields 33 to 52 were there
    // Water, muscle, bone and fat per segment (the LBM is not sent).
    std::array<SegmentValues, segmentCount> segment{};

    bool hasRanges = false;   // fields 54 to 79 were there; else all 0
    // Weight_Max, Weight_Min, Water_Max, ..., WHR_Max, WHR_Min in the order
    // of netRangeNames().
    std::array<double, 26> ranges{};
};
// The 26 Result columns of the received normal ranges, in field order.
const QStringList &netRangeNames();
// False when the text has fewer than netResultElements elements (the
// whole-body fields reach field 32); *out is then left as it was.
bool readNetResult(const FieldList &fields, NetResultRecord *out);

// The text after "MYDZKD#".
struct NetImpedanceRecord
{
    bool hasChannels = false;  // fields 2 to 31
    ChannelImpedances channels;
    bool hasSegments = false;  // fields 38 to 62, segment first (RA5, RA50, ...)
    SegmentImpedances segments;
};
// Fills what the text holds; parts that are too short stay 0 with their flag
// false. During a batch transfer the segment impedances are not taken (they
// stay 0). Never fails.
void readNetImpedances(const FieldList &fields, bool batchTransfer, NetImpedanceRecord *out);

} // namespace qxlink
