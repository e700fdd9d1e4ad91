/*
 * Parses the '#'-separated texts an instrument sends into a ResultValues block and the received
 * person, with one reader per link branch. readReceived dispatches on the branch: readSerial reads
 * separate whole-body, segment, channel-impedance, segment-impedance and person records, and
 * readNetwork reads one combined result text and one combined impedance text. Field positions come
 * from the sw, sp and nr index tables. Fields turns a missing or unreadable field into an empty
 * text or 0, so only the minimum-length checks refuse a record. A refusal sets ok to false and
 * records the problem, and readReceived then empties the values.
 */
#include "receivedrecords.h"

#include "evaluationlog.h"

#include <cmath>

namespace evaluation {

// "serial" and "net" are matched exactly and case-sensitively; any other mode, the empty one
// included, is Other, which readReceived refuses.
LinkBranch linkBranchFor(const QString &commMode, const QString &deviceIP)
{
    if (commMode == QLatin1String("serial"))
        return LinkBranch::Serial;
    if (commMode == QLatin1String("net"))
        return deviceIP == QLatin1String("192.168.9.1") ? LinkBranch::NetworkModule : LinkBranch::Network;
    return LinkBranch::Other;
}

// Text read in place of an empty segment or segment-impedance record: two leading fields, then 25
// zero fields and a trailing empty one after the split, so every value read from it is 0.
QString segmentPlaceholder()
{
    return QStringLiteral("0#2000-01-01#") + QStringLiteral("0#").repeated(25);
}

// KeepEmptyParts keeps positions stable: "a##b" gives three fields with the middle one empty, so
// an omitted value still holds its index. An empty text gives one empty field, not none.
QStringList receivedFields(const QString &text)
{
    return text.split(QLatin1Char('#'), Qt::KeepEmptyParts);
}

// Empty, unreadable, infinite or NaN text reads as 0.0, so a bad field never fails the record;
// "abc" gives 0.
double receivedNumber(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// Base 10 only; a decimal such as "12.5" fails toInt and reads as 0, as does a value outside the
// int range.
int receivedInteger(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

namespace {

// Serial whole-body record
namespace sw {
// Field positions in the serial whole-body record; positions 2 and 3 are not read.
constexpr int Uid = 0, Time = 1, Fat = 4, Bone = 5, Protein = 6, ICW = 7, ECW = 8, Muscle = 9, LBM = 10,
              Height = 11, Weight = 12, StandardWeight = 13, WeightControl = 14, FatControl = 15,
              MuscleControl = 16, PBF = 17, SMM = 18, Extra = 19, WHR = 20, BMR = 21, Edema = 22, VFI = 23,
              Subcutaneous = 24, BodyAge = 25, Score = 26;
}
// Serial person record
namespace sp {
constexpr int Uid = 0, Sex = 2, BirthYear = 3, Height = 6;
}
// Network result
namespace nr {
constexpr int Uid = 0, Sex = 2, Birth = 3, Height = 5, Weight = 6, Time = 7, ICW = 8, ECW = 9, Muscle = 11,
              Protein = 12, LBM = 13, Bone = 14, Fat = 15, PBF = 16, WHR = 17, SMM = 18, VFI = 20,
              Subcutaneous = 21, Score = 22, BodyAge = 23, Edema = 24, Extra = 26, MuscleControl = 27,
              FatControl = 28, WeightControl = 29, StandardWeight = 31, BMR = 32, Segments = 33, Ranges = 54;
}

// Index-checked view of a split record: a position past the end reads as an empty text, and so as
// 0 through number() or integer(), never as an out-of-range access.
class Fields
{
public:
    explicit Fields(const QStringList &list) : m_list(list) {}
    int size() const { return m_list.size(); }
    QString text(int i) const { return i >= 0 && i < m_list.size() ? m_list.at(i) : QString(); }
    double number(int i) const { return receivedNumber(text(i)); }
    int integer(int i) const { return receivedInteger(text(i)); }

private:
    QStringList m_list;
};

// Log form of a field list: {"a", "b"} gives "(a, b)".
QString joined(const QStringList &l)
{
    return QLatin1Char('(') + l.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Marks the stage failed with its reason and returns false, so a reader can end with return
// refuse(...).
bool refuse(InputStage &in, const QString &why)
{
    in.ok = false;
    in.problem = why;
    EVAL_LOG << "接收数据不完整,不保存: " << why;
    return false;
}

// Reads the records in a fixed order: whole body, segments, channel impedances, segment
// impedances, then person. A short whole-body, segment or person record refuses the result. A
// short impedance record is only logged and leaves those impedances as ResultValues initialises
// them.
bool readSerial(InputStage &in, const ReceivedTexts &t, bool pcControl)
{
    ResultValues &r = in.values;

    // Whole body
    const QStringList wholeList = receivedFields(t.wholeData);
    EVAL_LOG << "wholeData elements" << joined(wholeList);
    if (wholeList.size() < minimum::SerialWholeBody) {
        EVAL_LOG << "wholeData lost";
        return refuse(in, QStringLiteral("whole-body record of %1 fields").arg(wholeList.size()));
    }
    const Fields w(wholeList);
    in.wholeBodyUid = w.text(sw::Uid);
    in.receivedDate = w.text(sw::Time);
    r.Fat = w.number(sw::Fat);
    r.Bone = w.number(sw::Bone);
    r.Protein = w.number(sw::Protein);
    r.ICW = w.number(sw::ICW);
    r.ECW = w.number(sw::ECW);
    r.Muscle = w.number(sw::Muscle);
    r.LBM = w.number(sw::LBM);
    r.Weight = w.number(sw::Weight);
    r.Standard_weight = w.number(sw::StandardWeight);
    r.Weight_control = w.number(sw::WeightControl);
    r.Fat_control = w.number(sw::FatControl);
    r.Muscle_control = w.number(sw::MuscleControl);
    r.PBF = w.number(sw::PBF);
    r.SMM = w.number(sw::SMM);
    r.extraValue = w.number(sw::Extra);
    r.WHR = w.number(sw::WHR);
    r.BMR = w.number(sw::BMR);
    r.Edema = w.number(sw::Edema);
    r.VFI = w.number(sw::VFI);
    r.Subcutaneous_fat = w.number(sw::Subcutaneous);
    r.Body_age = w.integer(sw::BodyAge);
    r.Score = w.number(sw::Score);
    // Under PC control, evaluate sets the height from the locked person, so the measured height is
    // not read here.
    if (!pcControl)
        r.Height = w.number(sw::Height);
    EVAL_LOG << "When saving data, height=" << r.Height;

    // Segments; an empty record is the placeholder of the link: all 0.
    const QString segText = t.segData.isEmpty() ? segmentPlaceholder() : t.segData;
    const QStringList segList = receivedFields(segText);
    EVAL_LOG << "segData elements" << joined(segList);
    if (segList.size() < minimum::SerialSegments) {
        EVAL_LOG << "节段数据异常,不解析!";
        return refuse(in, QStringLiteral("segment record of %1 fields").arg(segList.size()));
    }
    const Fields s(segList);
    // Each segment has consecutive fields starting at `first`, in the order fat, muscle, bone,
    // water, then LBM for the trunk; the left arm, for example, reads fields 7 to 10.
    static const struct { Segment seg; int first; } groups[] = {{TR, 2}, {LA, 7}, {RA, 12}, {LL, 17}, {RL, 22}};
    for (const auto &g : groups) {
        SegmentValues &v = r.segment[g.seg];
        v.fat = s.number(g.first);
        v.muscle = s.number(g.first + 1);
        v.bone = s.number(g.first + 2);
        v.water = s.number(g.first + 3);
        // The trunk's LBM is sent; each limb's is muscle + bone.
        v.LBM = g.seg == TR ? s.number(g.first + 4) : v.muscle + v.bone;
    }
    EVAL_LOG << "解析出的节段数据，RL_fat=" << r.segment[RL].fat << " RL_LBM=" << r.segment[RL].LBM;

    // Channel impedances; an empty record means none were sent.
    const QStringList chList = t.impCHData.isEmpty() ? QStringList() : receivedFields(t.impCHData);
    EVAL_LOG << "impCHData elements" << joined(chList);
    if (chList.size() < minimum::SerialChannels) {
        // Too short to hold all of them: every channel impedance is 0.
        EVAL_LOG << "串口通道阻抗数据异常,强制标零" << chList.size();
    } else {
        EVAL_LOG << "串口通道阻抗数据正常,开始解析";
        const Fields c(chList);
        // Channel impedances are frequency-major after two leading fields: frequency f, channel ch
        // is field 2 + f × ChannelCount + ch.
        for (int f = 0; f < FrequencyCount; ++f)
            for (int ch = 0; ch < ChannelCount; ++ch)
                r.channel[f][ch] = c.number(2 + f * ChannelCount + ch);
    }

    // Segment impedances, frequency first; an empty record is the placeholder.
    const QString impText = t.impData.isEmpty() ? segmentPlaceholder() : t.impData;
    const QStringList impList = receivedFields(impText);
    EVAL_LOG << "impData elements" << joined(impList);
    if (impList.size() < minimum::SerialSegmentImpedances) {
        // Too short to hold all of them: every segment impedance is 0.
        EVAL_LOG << "串口节段阻抗数据异常,标零" << impList.size();
    } else {
        EVAL_LOG << "串口节段阻抗数据正常,开始解析";
        const Fields z(impList);
        // Also frequency-major: field 2 + f × SegmentCount + seg.
        for (int f = 0; f < FrequencyCount; ++f)
            for (int seg = 0; seg < SegmentCount; ++seg)
                r.impedance[f][seg] = z.number(2 + f * SegmentCount + seg);
    }

    // Person record: read outside PC control only.
    if (!pcControl) {
        const QStringList personItem = receivedFields(t.personData);
        EVAL_LOG << "personItem list:" << joined(personItem);
        if (personItem.size() < minimum::SerialPerson) {
            EVAL_LOG << "错误 -----personItem.size()<4";
            return refuse(in, QStringLiteral("person record of %1 fields").arg(personItem.size()));
        }
        const Fields p(personItem);
        in.person.present = true;
        in.person.uid = p.text(sp::Uid);
        in.person.sexCode = p.text(sp::Sex);
        in.person.birthYear = p.integer(sp::BirthYear);
        // The instrument sends a whole number of cm; a decimal one is read
        // as such rather than dropped.
        in.person.height = p.number(sp::Height);
    }
    return true;
}

// Tries each format in turn, first on the first 10 and then on the first 8 characters, and returns
// the first valid date. "1985-03-07T10:00" matches "yyyy-MM-dd" on 10 characters; "19850307 12:00"
// fails on 10 but matches "yyyyMMdd" on 8. Empty or unreadable text gives an invalid QDate.
QDate dateOfBirth(const QString &text)
{
    static const char *const formats[] = {"yyyy-MM-dd", "yyyy/MM/dd", "yyyyMMdd", "yyyy-M-d", "yyyy/M/d", "yyyy.MM.dd"};
    const QString t = text.trimmed();
    for (const char *f : formats) {
        const QDate d = QDate::fromString(t.left(10), QLatin1String(f));
        if (d.isValid())
            return d;
        const QDate d8 = QDate::fromString(t.left(8), QLatin1String(f));
        if (d8.isValid())
            return d8;
    }
    return QDate();
}

// Only a result text shorter than minimum::NetworkResult refuses. A shorter list skips the
// segments or the ranges, and a short or empty impedance text keeps the result without impedances.
bool readNetwork(InputStage &in, const ReceivedTexts &t, bool pcControl, bool batchTransfer)
{
    ResultValues &r = in.values;
    const QStringList netResultList = receivedFields(t.wholeDataNet);
    EVAL_LOG << "On Net mode, resultList=" << joined(netResultList);
    if (netResultList.size() < minimum::NetworkResult) {
        EVAL_LOG << "网口数据正常长度不足,不解析!";
        return refuse(in, QStringLiteral("network result of %1 fields").arg(netResultList.size()));
    }
    EVAL_LOG << "网口数据正常,开始解析";
    const Fields n(netResultList);
    in.instrumentTime = n.text(nr::Time);
    // The date is the first 10 characters of the instrument's time, which evaluate parses as
    // "yyyy-MM-dd" for the age.
    in.receivedDate = in.instrumentTime.left(10);
    r.Fat = n.number(nr::Fat);
    r.Bone = n.number(nr::Bone);
    r.Protein = n.number(nr::Protein);
    r.ICW = n.number(nr::ICW);
    r.ECW = n.number(nr::ECW);
    r.Muscle = n.number(nr::Muscle);
    r.LBM = n.number(nr::LBM);
    r.Height = n.number(nr::Height);
    r.Weight = n.number(nr::Weight);
    r.Standard_weight = n.number(nr::StandardWeight);
    r.Weight_control = n.number(nr::WeightControl);
    r.Fat_control = n.number(nr::FatControl);
    r.Muscle_control = n.number(nr::MuscleControl);
    r.PBF = n.number(nr::PBF);
    r.SMM = n.number(nr::SMM);
    r.WHR = n.number(nr::WHR);
    r.BMR = n.number(nr::BMR);
    r.Edema = n.number(nr::Edema);
    r.VFI = n.number(nr::VFI);
    r.Subcutaneous_fat = n.number(nr::Subcutaneous);
    r.Score = n.number(nr::Score);
    r.Body_age = n.integer(nr::BodyAge);
    r.extraValue = n.number(nr::Extra);

    // Segments: water, muscle, bone, fat of trunk, left arm, right arm,
    // left leg, right leg. Their LBM is not sent: it is muscle + bone, as
    // on the serial link, until the adult recomputation sets it again (a
    // child's result or a batch record would otherwise keep no LBM).
    static const Segment order[] = {TR, LA, RA, LL, RL};
    const bool segments = netResultList.size() >= minimum::NetworkSegments;
    EVAL_LOG << (segments ? "网口节段数据正常,开始解析" : "网口节段数据长度不足,节段值为0");
    for (int i = 0; segments && i < 5; ++i) {
        SegmentValues &v = r.segment[order[i]];
        // Four fields per segment from field 33, so the trunk reads 33 to 36 and the right leg 49
        // to 52.
        const int first = nr::Segments + 4 * i;
        v.water = n.number(first);
        v.muscle = n.number(first + 1);
        v.bone = n.number(first + 2);
        v.fat = n.number(first + 3);
        v.LBM = v.muscle + v.bone;
    }

    // Normal ranges sent by the instrument (only the ICW and ECW limits
    // survive the recomputation).
    if (netResultList.size() >= minimum::NetworkRanges) {
        EVAL_LOG << "网口节段数据正常,开始解析";
        Range *targets[] = {&r.ranges.Weight, &r.ranges.Water, &r.ranges.ICW, &r.ranges.ECW, &r.ranges.Edema,
                            &r.ranges.Protein, &r.ranges.Bone, &r.ranges.Fat, &r.ranges.PBF, &r.ranges.Muscle,
                            &r.ranges.SMM, &r.ranges.BMI, &r.ranges.WHR};
        for (int i = 0; i < 13; ++i) {
            // Each quantity sends Max, then Min, in the order of `targets`: Weight reads fields 54
            // and 55, and WHR reads 78 and 79.
            targets[i]->Max = n.number(nr::Ranges + 2 * i);
            targets[i]->Min = n.number(nr::Ranges + 2 * i + 1);
        }
    }

    // Under PC control evaluate uses the locked person, so in.person stays not present.
    if (!pcControl) {
        in.person.present = true;
        in.person.uid = n.text(nr::Uid);
        in.person.sexCode = n.text(nr::Sex);
        const QString birth = n.text(nr::Birth);
        // The year is taken from the first four characters even when dateOfBirth finds no whole
        // date, so an age can still come from the year alone.
        in.person.birthYear = receivedInteger(birth.left(4));
        in.person.birthDate = dateOfBirth(birth);
    }

    // Impedances
    const QStringList impList = receivedFields(t.impDataNet);
    EVAL_LOG << "网口通道和节段阻抗联合数组：" << joined(impList);
    // The isEmpty test is explicit because splitting an empty text gives one field; the log then
    // shows 0.
    if (t.impDataNet.isEmpty() || impList.size() < minimum::NetworkChannels) {
        // Too short to hold the channel impedances: they, and the segment
        // impedances, are all 0.
        EVAL_LOG << "网口通道阻抗数据异常,开始标零" << (t.impDataNet.isEmpty() ? 0 : impList.size());
        return true;
    }
    const Fields z(impList);
    // Channel impedances have the same frequency-major layout as on the serial link, from field 2.
    for (int f = 0; f < FrequencyCount; ++f)
        for (int ch = 0; ch < ChannelCount; ++ch)
            r.channel[f][ch] = z.number(2 + f * ChannelCount + ch);
    // Segment impedances, segment first; none during a batch transfer.
    if (impList.size() >= minimum::NetworkSegmentImpedances && !batchTransfer) {
        for (int seg = 0; seg < SegmentCount; ++seg)
            for (int f = 0; f < FrequencyCount; ++f)
                r.impedance[f][seg] = z.number(38 + seg * FrequencyCount + f);
    }
    return true;
}

} // namespace

// The NetworkModule and Other branches are refused without reading anything. After any refusal the
// values are reset, so a failed stage carries no partly filled values.
InputStage readReceived(LinkBranch branch, const ReceivedTexts &texts, bool pcControl, bool batchTransfer)
{
    InputStage in;
    switch (branch) {
    case LinkBranch::Serial:
        in.ok = readSerial(in, texts, pcControl);
        break;
    case LinkBranch::Network:
        in.ok = readNetwork(in, texts, pcControl, batchTransfer);
        break;
    case LinkBranch::NetworkModule:
        // Nothing of the record can be read: a row made of zeros would be
        // no measurement.
        in.ok = refuse(in, QStringLiteral("record received through the instrument's network module"));
        break;
    case LinkBranch::Other:
        in.ok = refuse(in, QStringLiteral("record received on an unknown link"));
        break;
    }
    if (!in.ok)
        in.values = ResultValues();
    return in;
}

} // namespace evaluation
