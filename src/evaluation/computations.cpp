/*
 * Turns one measurement into its evaluated results: computeResult runs every step in order on a
 * single ResultValues, and each step reads fields that earlier steps wrote. recomputeIndices sets
 * BMI, standard weight, limb muscles, SMM and BMR. computeNormalRanges needs that standard weight
 * for the ranges. Body type, liver risk and body age come next, then water, segment and hydration
 * values. The diagnosis text is built last, from the values and the ranges together. Moving a step
 * earlier lets it read fields that are still as received.
 */
#include "computations.h"

#include "evaluationlog.h"
#include "growthtables.h"
#include "sexwords.h"

#include <cmath>
#include <limits>

namespace evaluation {

namespace {

// A measured value counts as present above this.
constexpr double Presence = 0.00001;

// The comparison is strict, so zero, negative values and anything up to the threshold all count as
// absent.
bool present(double v)
{
    return v > Presence;
}

} // namespace

// ---------------------------------------------------------------- indices

void recomputeIndices(ResultValues &r, const Subject &s)
{
    // Height, BMI and standard weight
    EVAL_LOG << "收到的StorHeight=" << r.Height;
    // BMI wherever there is a height (small children too: the limb
    // regression below and the body type read it); the standard weight
    // "height - 105" only above 105 cm.
    if (r.Height > 0.0) {
        // Height in metres, e.g. 170 cm and 65 kg give 65 / 2.89 = 22.49.
        const double m = r.Height / 100.0;
        r.BMI = r.Weight / (m * m);
        EVAL_LOG << "按收到的身高重算BMI=" << r.BMI;
    }
    // At 170 cm the standard weight is 65; at 105 cm or less it keeps the received value.
    if (r.Height > 105.0) {
        r.Standard_weight = r.Height - 105.0;
        EVAL_LOG << "按身高重算标准体重=" << r.Standard_weight;
    }

    // Sex enters the regressions as a number, 1 for male and 2 otherwise, so each S term weighs
    // twice as much for women.
    const int S = s.male ? 1 : 2;
    const int A = s.age;
    EVAL_LOG << "评估用年龄=" << A;

    // Limb muscles of adults by regression on the 50 kHz limb impedances.
    const double ra50 = r.impedance[F50][RA], la50 = r.impedance[F50][LA];
    const double rl50 = r.impedance[F50][RL], ll50 = r.impedance[F50][LL];
    // Only past 18 (18 itself excluded) and with all four limb impedances present; otherwise the
    // received segment values stand.
    if (A > 18 && ra50 > 0 && la50 > 0 && rl50 > 0 && ll50 > 0) {
        const double W = r.Weight, H = r.Height, B = r.BMI;
        const double H2 = H * H;
        const double la = (3.710575 * H2 / la50 + 42.40167 * W - 309.833024 - 247.6809 * S) / 1000.0;
        // The right arm divides by the squared height: no value without a height.
        const double ra = H2 > 0 ? (77.9220779 * B + 663.265306 + 15.5 * W - 4.63821892 * A
                                    - 16787.5696 * ra50 / H2 - 462.894249 * S) / 1000.0
                                 : 0.0;
        const double ll = (8.348794 * H2 / ll50 + 120.0938 * W + 773.6549 - 1434.14 * S) / 1000.0;
        const double rl = (8.348794 * H2 / rl50 + 120.0938 * W + 773.6549 - 1434.14 * S) / 1000.0;
        // A regression that comes out non-finite or not above zero leaves that limb's received
        // muscle in place.
        auto take = [](double &target, double v) {
            if (std::isfinite(v) && v > 0)
                target = v;
        };
        take(r.segment[LA].muscle, la);
        take(r.segment[RA].muscle, ra);
        take(r.segment[LL].muscle, ll);
        take(r.segment[RL].muscle, rl);
        // Lean mass is rebuilt from muscle and bone for every limb, whether or not its muscle was
        // replaced.
        for (Segment seg : {LA, RA, LL, RL})
            r.segment[seg].LBM = r.segment[seg].muscle + r.segment[seg].bone;
        // The trunk takes what is left of the total muscle after the four limbs, so the five
        // segments add up to r.Muscle.
        r.segment[TR].muscle = r.Muscle - r.segment[LA].muscle - r.segment[RA].muscle - r.segment[LL].muscle
            - r.segment[RL].muscle;
        r.segment[TR].LBM = r.segment[TR].muscle + r.segment[TR].bone;
        EVAL_LOG << "成人按唐公式重新计算节段肌肉： Weight=" << W << " SexNum=" << S << " height=" << H
                 << " LL50=" << ll50 << " RL50=" << rl50 << " LL_muscle=" << r.segment[LL].muscle
                 << " RL_muscle=" << r.segment[RL].muscle;
    }

    // The same 0.58 factor sets the SMM range in computeNormalRanges, so the value and its range
    // stay comparable.
    r.SMM = r.Muscle * 0.58;

    // Basal metabolic rate (FAO/WHO/UNU on weight), adults × 0.95.
    const double W = r.Weight;
    const bool m = s.male;
    // Ages of 0 or below match no band and keep the received BMR. E.g. a man of 30 at 70 kg gets
    // (11.6 × 70 + 879) × 0.95 = 1606.45.
    if (A >= 1 && A <= 9)
        r.BMR = m ? 22.7 * W + 495 : 22.5 * W + 499;
    else if (A >= 10 && A <= 17)
        r.BMR = m ? 17.5 * W + 651 : 12.2 * W + 746;
    else if (A >= 18 && A <= 29)
        r.BMR = (m ? 15.3 * W + 679 : 14.7 * W + 496) * 0.95;
    else if (A >= 30 && A <= 59)
        r.BMR = (m ? 11.6 * W + 879 : 8.7 * W + 829) * 0.95;
    else if (A >= 60)
        r.BMR = (m ? 13.5 * W + 487 : 10.5 * W + 596) * 0.95;
    EVAL_LOG << "BMR = " << r.BMR;
}

// ---------------------------------------------------------------- ranges

bool applyGrowthRange(ResultValues &r, const Subject &s)
{
    // A negative column means the age lies outside the growth tables; the ranges are then left as
    // they are.
    const int i = growth::columnForAge(s.age);
    if (i < 0) {
        EVAL_LOG << "年龄不在儿童生长表范围(3-18岁),不按百分位计算体重范围,年龄=" << s.age;
        return false;
    }
    EVAL_LOG << "按儿童25-75百分位重新计算身高体重正常范围";
    EVAL_LOG << "年龄顺序=" << i;
    const growth::Table &t = growth::table(s.male);
    r.ranges.Weight.Max = t.upperWeight[i];
    r.ranges.Weight.Min = t.lowerWeight[i];
    EVAL_LOG << "上位身高=" << t.upperHeight[i] << " 下位身高=" << t.lowerHeight[i];
    EVAL_LOG << "上位体重=" << r.ranges.Weight.Max << " 下位体重=" << r.ranges.Weight.Min;
    // The child's standard weight is the middle of the percentile band, e.g. 20 to 26 kg gives 23,
    // and a weight of 25 gives a control of −2.
    r.Standard_weight = (r.ranges.Weight.Min + r.ranges.Weight.Max) * 0.5;
    EVAL_LOG << "儿童基础体重=" << r.Standard_weight;
    r.Weight_control = r.Standard_weight - r.Weight;
    EVAL_LOG << "儿童体重控制=" << r.Weight_control;
    return true;
}

namespace {

// BMI limits of children by age (3 or less, 4, ..., 17): girls, boys.
struct BmiRow
{
    double girlMin, girlMax, boyMin, boyMax;
};
// Fifteen rows: row 0 covers age 3 and below, then one row per year up to 17.
constexpr BmiRow childBmi[] = {
    {14.4, 16.9, 14.4, 16.9}, // 3 or less
    {14.3, 16.8, 14.3, 16.8}, // 4
    {14.0, 16.6, 14.0, 16.6}, // 5
    {13.1, 16.2, 13.1, 16.2}, // 6
    {13.4, 17.2, 13.9, 17.4}, // 7
    {13.6, 18.1, 14.0, 18.1}, // 8
    {13.8, 18.5, 14.1, 18.5}, // 9
    {14.0, 19.0, 14.4, 18.9}, // 10
    {14.3, 21.1, 14.9, 20.3}, // 11
    {14.7, 21.9, 15.4, 21.0}, // 12
    {15.3, 22.6, 15.9, 21.9}, // 13
    {16.0, 23.0, 16.4, 22.6}, // 14
    {16.6, 23.4, 16.9, 23.1}, // 15
    {17.0, 23.7, 17.3, 23.5}, // 16
    {17.2, 23.8, 17.7, 23.8}, // 17
};

Range childBmiRange(int age, bool male)
{
    // E.g. age 10 gives row 7; ages above 17 take the row of 17.
    const int i = age <= 3 ? 0 : (age > 17 ? 14 : age - 3);
    const BmiRow &row = childBmi[i];
    // Ranges are given Max first here, as in the infant ranges of computeNormalRanges.
    return male ? Range{row.boyMax, row.boyMin} : Range{row.girlMax, row.girlMin};
}

} // namespace

// Adult ranges are set first; the overlays for 18 and under, 17 and under and 6 and under then
// replace parts of them, so the later overlay wins. It needs the Standard_weight set by
// recomputeIndices.
void computeNormalRanges(ResultValues &r, const Subject &s)
{
    Ranges &g = r.ranges;
    const double W = r.Weight;
    const int A = s.age;
    const bool male = s.male;

    EVAL_LOG << "重新计算正常范围";
    // ±10 % of the standard weight, e.g. 65 gives 58.5 to 71.5.
    g.Weight.Min = r.Standard_weight * 0.9;
    g.Weight.Max = r.Standard_weight * 1.1;

    g.Fat.Min = W * (male ? 0.1 : 0.18);
    g.Fat.Max = W * (male ? 0.2 : 0.28);
    g.WHR.Min = male ? 0.85 : 0.7;
    g.WHR.Max = male ? 0.95 : 0.8;
    // The water share ±10 %, e.g. a man of 70 kg: 42, so 37.8 to 46.2.
    g.Water.Min = W * (male ? 0.6 : 0.55) * 0.9;
    g.Water.Max = W * (male ? 0.6 : 0.55) * 1.1;

    g.Protein.Max = W * 0.1705;
    g.Protein.Min = W * 0.1395;
    g.Bone.Max = W * 0.055;
    g.Bone.Min = W * 0.045;
    g.Edema.Max = 0.35;
    g.Edema.Min = 0.3;
    // Muscle limits are water plus protein, e.g. 46.2 + 11.935 = 58.135 for that man.
    g.Muscle.Max = g.Water.Max + g.Protein.Max;
    g.Muscle.Min = g.Water.Min + g.Protein.Min;
    g.SMM.Max = g.Muscle.Max * 0.58;
    g.SMM.Min = g.Muscle.Min * 0.58;
    EVAL_LOG << "重算Muscle_Max=" << g.Muscle.Max << " Muscle_Min=" << g.Muscle.Min;
    EVAL_LOG << "重算SMM_Max=" << g.SMM.Max << " SMM_Min=" << g.SMM.Min;

    g.PBF.Min = male ? 10.0 : 18.0;
    g.PBF.Max = male ? 20.0 : 28.0;

    // applyGrowthRange replaces the weight range and Standard_weight, so the control values below
    // use the child's standard weight.
    if (A <= 18) {
        if (!male) {
            g.PBF.Min = 15.0;
            g.PBF.Max = 25.0;
            g.Fat.Min = W * 0.15;
            g.Fat.Max = W * 0.25;
        }
        // The growth tables cover 3 to 18 years; younger children (and an
        // age from a birth date in the future) keep the range of the
        // standard weight, as at age 0.
        if (A != 0)
            applyGrowthRange(r, s);
    }

    // Worked out again after the growth range, so children get the same value applyGrowthRange
    // logged.
    r.Weight_control = r.Standard_weight - W;
    EVAL_LOG << "重算体重控制=" << r.Weight_control;
    // The middle of the PBF range, as a share of the standard weight, less the present fat. E.g. a
    // man with a standard weight of 65 gets 15 % × 65 = 9.75; with 14 kg of fat the result is
    // −4.25.
    r.Fat_control = (g.PBF.Min + g.PBF.Max) * 0.5 / 100.0 * r.Standard_weight - r.Fat;
    EVAL_LOG << "重算脂肪控制=" << r.Fat_control;
    // The weight change not accounted for by fat, e.g. −5 − (−4.25) = −0.75.
    r.Muscle_control = r.Weight_control - r.Fat_control;
    EVAL_LOG << "重算肌肉控制=" << r.Muscle_control;

    g.BMI.Min = 18.5;
    g.BMI.Max = 23.9;

    // The fat range follows the PBF limits again: 15 to 25 % for girls and 10 to 20 % for boys.
    if (A <= 17) {
        EVAL_LOG << "按青少年模式确定PBF与BMI正常范围";
        g.BMI = childBmiRange(A, male);
        g.Fat.Min = W * g.PBF.Min / 100;
        g.Fat.Max = W * g.PBF.Max / 100;
    }

    EVAL_LOG << "查看是否适用幼儿正常范围，年龄：" << A;
    // These ranges are set after the control values, so Fat_control still used the PBF range from
    // before this step. Weight and Edema ranges stay as set above.
    if (A <= 6) {
        EVAL_LOG << "适用幼儿范围";
        g.WHR = {1.05, 0.95};
        g.Water = {W * 0.6, W * 0.5};
        g.PBF = {38.0, 28.0};
        g.Protein = {W * 0.1485, W * 0.1215};
        g.Bone = {W * 0.044, W * 0.036};
        g.Fat = {W * 0.38, W * 0.28};
        g.Muscle = {W * 0.682, W * 0.58};
        g.SMM = {W * 0.34, W * 0.29};
        g.BMI = childBmiRange(A, male);
    }
}

// ---------------------------------------------------------------- classification

QString bodyTypeCode(double bmi, const Range &bmiRange, double pbf, const Range &pbfRange)
{
    // 0 low, 1 normal, 2 high; -1 undecided
    auto band = [](double v, const Range &rg) {
        // A NaN fails all three comparisons and lands on −1.
        if (v > rg.Max)
            return 2;
        if (v >= rg.Min && v <= rg.Max)
            return 1;
        if (v < rg.Min)
            return 0;
        return -1;
    };
    const int row = band(bmi, bmiRange);
    const int column = band(pbf, pbfRange);
    // An empty code tells computeResult to keep the previous BodyType.
    if (row < 0 || column < 0)
        return QString();
    // Rows BMI high, normal, low; columns PBF high, normal, low.
    static const char *const grid[3][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}};
    // The row index is the BMI band (0 low, 2 high), and the column is reversed so that high PBF
    // comes first. E.g. high BMI and high PBF give grid[2][0] = "7"; low BMI and high PBF give
    // "1".
    return QLatin1String(grid[row][2 - column]);
}

int liverRisk(double fat, bool male, int previous)
{
    // An unknown fat mass keeps the risk from before.
    if (std::isnan(fat))
        return previous;
    static const double maleBounds[] = {10.0, 11.9, 13.6, 14.9, 16.55, 16.8, 17.7, 19.3, 22.0};
    static const double femaleBounds[] = {10.6, 13.0, 14.7, 16.1, 17.45, 18.4, 20.1, 22.0, 24.9};
    const double *bounds = male ? maleBounds : femaleBounds;
    int risk = 0;
    // The bounds rise, so the risk is 10 times the count of bounds reached. E.g. a man with 15.0
    // reaches 14.9, the fourth bound, and gets 40; below the first bound the risk is 0, and the
    // most is 90.
    for (int i = 0; i < 9; ++i) {
        if (fat >= bounds[i])
            risk = 10 * (i + 1);
    }
    return risk;
}

// Scores above 80 lower the age, scores below 75 raise it, and scores from 75 to 80 keep it.
int bodyAge(int age, double score)
{
    EVAL_LOG << "重算身体年龄，Age=" << age << " Score=" << score;
    const double A = age;
    double q;
    if (score > 80.0) {
        // E.g. age 40 with a score of 100 gives 32, which the clamp below turns into 35; a score
        // of 70 gives 42.857, truncated to 42.
        q = A / (score / 80.0);
        EVAL_LOG << "高分减年龄";
    } else if (score < 75.0) {
        // A score of 0 or below has no finite quotient: the most a low
        // score adds.
        q = score > 0.0 ? A / (score / 75.0) : A + 5.0;
        EVAL_LOG << "低分加年龄";
    } else {
        EVAL_LOG << "重算Body_age=" << age;
        return age;
    }
    // Truncated and clamped to ±5 years while still a double, so that no
    // quotient, however large, overflows the conversion to int.
    if (std::isnan(q))
        q = A;
    q = std::trunc(q);
    // An age near the ends of int has no room for the ±5 years.
    if (A + 5.0 > double(std::numeric_limits<int>::max()) || A - 5.0 < double(std::numeric_limits<int>::min()))
        return age;
    if (q - A > 5.0)
        q = A + 5.0;
    if (q - A < -5.0)
        q = A - 5.0;
    const int result = int(q);
    EVAL_LOG << "重算Body_age=" << result;
    return result;
}

// ---------------------------------------------------------------- water and segments

void totalBodyWater(ResultValues &r)
{
    // Water is replaced by its two parts; the water range was set from Weight, not from this sum.
    r.Water = r.ICW + r.ECW;
}

void deriveSegmentImpedances(ResultValues &r)
{
    // Runs only when channel readings exist and the 5 kHz right-arm impedance is absent, so
    // received impedances are never overwritten. The limb regression in recomputeIndices has
    // already run, so in this call it saw only received impedances.
    if (!(present(r.channel[F5][0]) && r.impedance[F5][RA] < Presence))
        return;
    for (int f = 0; f < FrequencyCount; ++f) {
        const auto &c = r.channel[f];
        const double C1 = c[0], C2 = c[1], C3 = c[2], C4 = c[3], C5 = c[4], C6 = c[5];
        auto &z = r.impedance[f];
        z[RA] = (C2 - C5 + C3) * 0.5;
        z[LA] = (C1 - C6 + C3) * 0.5;
        z[TR] = (C1 + C2 - C3 - C4) * 0.5;
        z[RL] = (C1 - C5 + C4) * 0.5;
        z[LL] = (C2 - C6 + C4) * 0.5;
    }
}

void segmentWater(ResultValues &r)
{
    // This branch also applies to impedances just derived. k is 1 at 300 Ω and 1.1 at 600 Ω; with
    // an Edema of 0.38 and k = 1, a limb gets 1 − 0.62 − 0.02 = 0.36 and the trunk 0.35.
    if (present(r.impedance[F50][RA])) {
        EVAL_LOG << "当有节段阻抗数据时-------------!";
        const double q = 1.0 - r.Edema;
        for (int seg = 0; seg < SegmentCount; ++seg) {
            const double k = 1.0 + 0.1 * (r.impedance[F50][seg] - 300.0) / 300.0;
            r.segment[seg].edema = 1.0 - k * q - (seg == TR ? 0.03 : 0.02);
        }
    } else if (present(r.segment[TR].muscle)) {
        // Without impedances, the edema ratio is scaled from each segment's muscle.
        for (Segment seg : {RA, LA, RL, LL})
            r.segment[seg].edema = (1000.0 - r.segment[seg].muscle) / 1000.0 * r.Edema;
        r.segment[TR].edema = (r.segment[TR].muscle + 1000.0) / 1000.0 * r.Edema;
    } else {
        EVAL_LOG << "无节段阻抗数据,强制标零";
        for (SegmentValues &v : r.segment)
            v.edema = v.ICW = v.ECW = 0.0;
        return;
    }
    // The edema ratio is the extracellular share of each segment's water; the rest is
    // intracellular.
    for (SegmentValues &v : r.segment) {
        v.ECW = v.edema * v.water;
        v.ICW = v.water - v.ECW;
    }
    EVAL_LOG << "RA_ECW=" << r.segment[RA].ECW << " LL_ICW=" << r.segment[LL].ICW;
}

// Limb muscle over height squared, e.g. 20 kg at 1.7 m gives 6.92. A zero height, or a non-finite
// quotient, leaves hasASMI false and ASMI 0.
void computeASMI(ResultValues &r)
{
    const double heightMi = r.Height / 100.0;
    const double totalMuscle =
        r.segment[LA].muscle + r.segment[RA].muscle + r.segment[LL].muscle + r.segment[RL].muscle;
    EVAL_LOG << "heightMi=" << heightMi << " totalMuscle=" << totalMuscle;
    const double h2 = heightMi * heightMi;
    r.hasASMI = false;
    r.ASMI = 0.0;
    if (h2 > 0) {
        const double v = totalMuscle / h2;
        if (std::isfinite(v)) {
            r.ASMI = v;
            r.hasASMI = true;
        }
    }
    EVAL_LOG << "四肢骨骼肌指数 ASMI=" << (r.hasASMI ? QString::number(r.ASMI, 'f', 2) : QString());
}

void hydration(ResultValues &r)
{
    // E.g. an LBM of 50 gives 34.528; with 36 of water, OH is 1.472.
    const double btf = r.LBM * 0.721 - 1.522;
    r.OH = r.Water - btf;
    r.DW = r.LBM + r.Fat - r.OH;
    EVAL_LOG << "BTF=" << btf << " OH=" << r.OH << " DW=" << r.DW;
}

// ---------------------------------------------------------------- diagnosis

namespace {

enum Band { High, Normal, Low };

// Unlike the band in bodyTypeCode, a NaN here counts as Normal.
Band band(double v, const Range &rg)
{
    if (v > rg.Max)
        return High;
    if (v < rg.Min)
        return Low;
    return Normal;
}

struct Phrases
{
    const char *high, *normal, *low; // nullptr: nothing appended
};

// A null phrase for the band appends nothing.
void append(QString &text, Band b, const Phrases &p)
{
    const char *s = b == High ? p.high : (b == Normal ? p.normal : p.low);
    if (s)
        text += QString::fromUtf8(s);
}

} // namespace

QString diagnosisText(const ResultValues &r, const QString &language)
{
    // Only these exact language names select English or Portuguese; any other language gets
    // Chinese.
    const bool english = language == QLatin1String("English");
    const bool portuguese = !english && language == QStringLiteral("português");
    const Ranges &g = r.ranges;
    QString text;
    // A weight range topping out at 20 or less gives an empty diagnosis; the message only goes to
    // the log.
    if (g.Weight.Max <= 20.0) {
        EVAL_LOG << ((english || portuguese) ? QStringLiteral("No Diagnosis") : QStringLiteral("没有诊断结果"));
        return text;
    }

    if (!english && !portuguese) {
        append(text, band(r.PBF, g.PBF), {"身体脂肪偏高，", "身体脂肪正常，", "身体脂肪偏低，"});
        append(text, band(r.Bone, g.Bone), {"骨质偏高，", "骨质正常，", "骨质偏低，"});
        append(text, band(r.Water, g.Water), {"水分偏高，", "水分正常，", "水分偏低，"});
        append(text, band(r.Protein, g.Protein), {"蛋白质偏高，", "蛋白质正常，", "蛋白质偏低，"});
        EVAL_LOG << "诊断时SMM_Max=" << g.SMM.Max << " SMM_Min=" << g.SMM.Min << " SMM=" << r.SMM;
        // The Chinese text compares PBF with its range, while the English and Portuguese texts
        // compare fat mass with its range.
        append(text, band(r.SMM, g.SMM), {"肌肉较发达，", "肌肉正常，", "骨骼肌含量偏低，"});
        append(text, band(r.Edema, g.Edema), {"有浮肿可能，", nullptr, nullptr});
        EVAL_LOG << "Diagnosis=" << text;
        return text;
    }

    const double L = r.segment[LA].muscle + r.segment[LL].muscle;
    const double R = r.segment[RA].muscle + r.segment[RL].muscle;
    const double d = L - R;
    // Imbalanced when the left–right difference exceeds a tenth of (mean − half the difference).
    // E.g. 20 and 18: 1.8 < 2, imbalanced; 20 and 19: 1.9 > 1, balanced.
    const bool imbalanced = (std::fabs((L + R) * 0.5) - std::fabs(d * 0.5)) * 0.1 < std::fabs(d);

    if (english) {
        append(text, band(r.Fat, g.Fat),
               {"High storage fat in the body,", "Normal storage fat in the body,", "Low storage fat in the body,"});
        append(text, band(r.Bone, g.Bone),
               {"high mineral in the body,", "normal mineral in the body,", "low mineral in the body,"});
        append(text, band(r.Water, g.Water),
               {"high water retention in the body,", "normal water retention in the body,",
                "low water retention in the body,"});
        append(text, band(r.Protein, g.Protein),
               {"high protein in the body,", "normal protein in the body,", "low protein in the body,"});
        append(text, band(r.SMM, g.SMM), {nullptr, nullptr, "low skeletal muscle in the body,"});
        append(text, band(r.Edema, g.Edema), {"have mild edema,", nullptr, "have mild dehydration,"});
        text += imbalanced ? QStringLiteral("with imbalance between left and right limbs of the body.")
                           : QStringLiteral("with balance between left and right limbs of the body.");
    } else {
        append(text, band(r.Fat, g.Fat),
               {"Alto armazenamento de gordura no corpo,", "Gordura normal de armazenamento no corpo,",
                "Baixo armazenamento de gordura no corpo,"});
        append(text, band(r.Bone, g.Bone),
               {"alto teor de minerais no corpo,", "mineral normal no corpo,", "baixo teor de minerais no corpo,"});
        append(text, band(r.Water, g.Water),
               {"alta retenção de água no corpo,", "retenção normal de água no corpo,",
                "baixa retenção de água no corpo,"});
        append(text, band(r.Protein, g.Protein),
               {"alta proteína no corpo,", "proteína normal no corpo,", "baixa proteína no corpo,"});
        append(text, band(r.SMM, g.SMM), {nullptr, nullptr, "músculo esquelético baixo no corpo,"});
        append(text, band(r.Edema, g.Edema), {"tem edema leve,", nullptr, "tem desidratação leve,"});
        text += imbalanced ? QStringLiteral("com desequilíbrio entre os membros esquerdo e direito do corpo.")
                           : QStringLiteral("com equilíbrio entre os membros esquerdo e direito do corpo.");
    }
    EVAL_LOG << "Diagnosis=" << text;
    return text;
}

// ---------------------------------------------------------------- all steps

void computeResult(ResultValues &r, const Subject &s, const QString &language)
{
    // Indices first, because the ranges need the standard weight and the body type needs the BMI
    // and both ranges.
    recomputeIndices(r, s);
    computeNormalRanges(r, s);

    EVAL_LOG << "评定体型 Sex=" << r.Sex << "BMI=" << r.BMI << " BMI_Min=" << r.ranges.BMI.Min
             << " BMI_Max=" << r.ranges.BMI.Max << "PBF=" << r.PBF << " PBF_Min=" << r.ranges.PBF.Min
             << " PBF_Max=" << r.ranges.PBF.Max;
    const QString code = bodyTypeCode(r.BMI, r.ranges.BMI, r.PBF, r.ranges.PBF);
    if (code.isEmpty())
        EVAL_LOG << "body-type error";
    else
        r.BodyType = code;
    EVAL_LOG << "body_type=" << r.BodyType;

    totalBodyWater(r);

    // The previous risk is passed so that a NaN fat keeps it.
    r.LiverRisk = liverRisk(r.Fat, s.male, r.LiverRisk);
    EVAL_LOG << "LiverRisk=" << r.LiverRisk;

    r.evaluationAge = s.age;
    r.Body_age = bodyAge(s.age, r.Score);

    // Segment steps follow totalBodyWater; impedances are derived before segmentWater reads them.
    deriveSegmentImpedances(r);
    segmentWater(r);
    computeASMI(r);
    hydration(r);

    // Last, as the diagnosis reads the ranges, SMM, edema and segment muscles written above.
    r.Diagnosis = diagnosisText(r, language);
}

QString bodyTypeName(const QString &code, const QString &language)
{
    static const char *const names[9][3] = {
        {"Invisible Fat", "Gordura Invisivel", "隐性肥胖型"},
        {"Lightly Muscled", "Ligeiramente Musculoso", "肌肉不足型"},
        {"Thin", "Fino", "消瘦型"},
        {"Fatty", "Gordo", "脂肪过多型"},
        {"Fit", "Em forma", "健康匀称型"},
        {"Low Fat", "Baixo teor de gordura", "低脂肪型"},
        {"Obese", "Obeso", "肥胖型"},
        {"Muscular", "Muscular", "超重型"},
        {"Athletic", "Atlético", "运动员型"}};
    // Anything but a single digit from 1 to 9, empty included, comes back unchanged.
    if (code.size() != 1 || code.at(0) < QLatin1Char('1') || code.at(0) > QLatin1Char('9'))
        return code;
    // E.g. code "5" with "English" gives "Fit"; any other language than the two named gives the
    // Chinese column.
    const int i = code.at(0).unicode() - '1';
    const int column = language == QLatin1String("English") ? 0 : language == QStringLiteral("português") ? 1 : 2;
    return QString::fromUtf8(names[i][column]);
}

QPair<double, double> pbfRange(const QString &sex)
{
    // The same limits as the adult PBF defaults in computeNormalRanges, chosen from the sex word.
    return sexwords::isMale(sex) ? qMakePair(10.0, 20.0) : qMakePair(18.0, 28.0);
}

} // namespace evaluation
