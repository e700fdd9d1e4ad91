/*
 * Builds complete stored results for the report sheet tests and writes them into the open default
 * database. completeResult starts from sampleResult and sets every value the sheets print, the
 * ranges, the per-segment masses and one impedance per frequency and segment. childResult starts
 * from that adult result and overrides only the values and ranges that differ for a child. The
 * store functions insert the person before the result, return false at the first insert that
 * fails, and never roll back an earlier insert.
 */
#include "storedresult.h"

#include "reportfixture.h"

#include <QSqlQuery>

evaluation::ResultValues completeResult(const QString &testID, const QString &uid)
{
    using namespace evaluation;
    ResultValues r = sampleResult(testID, uid);
    r.Name = QStringLiteral("林明");
    r.BirthYear = 1984;
    r.Weight = 70.0;
    r.Fat = 10.5;
    r.PBF = 15.0;
    r.Bone = 3.0;
    r.Protein = 11.0;
    r.Water = 42.0;
    r.ICW = 25.2;
    r.ECW = 16.8;
    r.Muscle = 52.0;
    r.LBM = 59.5;
    r.SMM = 30.0;
    r.BMI = 22.9;
    r.WHR = 0.88;
    r.BMR = 1650;
    r.Edema = 0.4;
    r.VFI = 9;
    r.Score = 82.5;
    r.Body_age = 38;
    r.Standard_weight = 68.5;
    r.Weight_control = -1.5;
    r.Fat_control = -2.0;
    r.Muscle_control = 0.5;
    r.LiverRisk = 15;
    r.ASMI = 7.85;
    r.hasASMI = true;
    r.BodyType = QStringLiteral("5");
    r.Diagnosis = QStringLiteral("身体成分均衡，体脂率正常，建议保持规律运动。");
    r.Doctor = QStringLiteral("王医生");
    // Each range is written with the higher value first, e.g. weight 77 over 63.
    r.ranges.Weight = {77.0, 63.0};
    r.ranges.PBF = {20.0, 10.0};
    r.ranges.Muscle = {54.0, 44.0};
    r.ranges.SMM = {34.0, 26.0};
    r.ranges.Bone = {3.6, 2.8};
    r.ranges.Protein = {12.5, 9.8};
    r.ranges.Water = {45.0, 36.0};
    r.ranges.BMI = {24.0, 18.5};
    r.ranges.WHR = {0.9, 0.75};
    // One value per segment index; the loop reads SegmentCount entries, so each array needs at
    // least that many.
    const double fat[] = {0.8, 0.9, 5.2, 1.7, 1.8};
    const double muscle[] = {3.1, 3.0, 25.0, 9.2, 9.0};
    const double bone[] = {0.3, 0.32, 1.5, 0.5, 0.52};
    for (int s = 0; s < SegmentCount; ++s) {
        r.segment[s].fat = fat[s];
        r.segment[s].muscle = muscle[s];
        r.segment[s].bone = bone[s];
        // Segment water is 73 % of segment muscle: 25.0 kg of trunk muscle gives 18.25.
        r.segment[s].water = muscle[s] * 0.73;
    }
    for (int f = 0; f < FrequencyCount; ++f)
        for (int s = 0; s < SegmentCount; ++s)
            r.impedance[f][s] = s == TR ? 28.0 - f * 2 : 300.0 - f * 12 + s * 3.4;
    return r;
}

bool storeCompleteResult(const QString &testID, const QString &uid)
{
    // Birth year 1984 matches the result's BirthYear; the person row must exist before the result
    // row.
    if (!insertPerson(uid, QStringLiteral("林明"), QStringLiteral("男"), 1984, 3, 2, 175.0))
        return false;
    if (!insertResult(completeResult(testID, uid)))
        return false;
    QSqlQuery q;
    // Without a WHERE clause this updates every row of Unit.
    q.prepare(QStringLiteral("UPDATE Unit SET UnitName = ?, UnitPhone = ?"));
    q.addBindValue(QStringLiteral("Lakeside Clinic"));
    q.addBindValue(QStringLiteral("0571-8888"));
    return q.exec();
}

evaluation::ResultValues childResult(const QString &testID, const QString &uid, bool boy)
{
    using namespace evaluation;
    // Values not set below keep the adult figures: WHR, VFI, oedema, the controls, the weight and
    // WHR ranges, segment bone and all impedances.
    ResultValues r = completeResult(testID, uid);
    r.Name = boy ? QStringLiteral("小明") : QStringLiteral("小雨");
    r.BirthYear = boy ? 2014 : 2015;
    r.Weight = boy ? 36.0 : 28.0;
    r.Fat = boy ? 6.8 : 6.2;
    r.PBF = boy ? 18.9 : 22.1;
    r.Bone = boy ? 1.9 : 1.5;
    r.Protein = boy ? 5.9 : 4.6;
    r.Water = boy ? 21.4 : 16.4;
    // Water split 62 / 38: the boy's 21.4 gives 13.268 intracellular and 8.132 extracellular.
    r.ICW = r.Water * 0.62;
    r.ECW = r.Water * 0.38;
    r.Muscle = boy ? 27.3 : 20.8;
    r.LBM = boy ? 29.2 : 21.8;
    r.SMM = boy ? 14.6 : 10.9;
    r.BMI = boy ? 18.4 : 16.1;
    r.BMR = boy ? 1180 : 1020;
    r.Score = boy ? 78 : 81;
    r.ASMI = boy ? 5.6 : 5.1;
    r.BodyType = boy ? QStringLiteral("5") : QStringLiteral("6");
    r.Diagnosis = QStringLiteral("生长发育良好，体脂率正常，建议均衡饮食、多做户外运动。");
    r.ranges.PBF = {22.0, 12.0};
    r.ranges.Muscle = boy ? Range{30.0, 24.0} : Range{23.0, 18.0};
    r.ranges.SMM = boy ? Range{17.0, 12.0} : Range{13.0, 9.0};
    r.ranges.Bone = boy ? Range{2.2, 1.6} : Range{1.8, 1.2};
    r.ranges.Protein = boy ? Range{6.6, 4.9} : Range{5.2, 3.9};
    r.ranges.Water = boy ? Range{24.0, 18.5} : Range{18.5, 14.0};
    r.ranges.BMI = boy ? Range{21.0, 14.5} : Range{20.0, 14.0};
    // Segment fat and muscle are the adult arrays scaled down: the boy's trunk muscle is 25.0 ×
    // 0.5 = 12.5, its water 9.125.
    const double scale = boy ? 0.5 : 0.4;
    const double fat[] = {0.8, 0.9, 5.2, 1.7, 1.8};
    const double muscle[] = {3.1, 3.0, 25.0, 9.2, 9.0};
    for (int s = 0; s < SegmentCount; ++s) {
        r.segment[s].fat = fat[s] * scale;
        r.segment[s].muscle = muscle[s] * scale;
        r.segment[s].water = r.segment[s].muscle * 0.73;
    }
    return r;
}

bool storeChildResult(const QString &testID, const QString &uid, bool boy)
{
    // Birth year must match childResult's BirthYear (2014 or 2015).
    if (!insertPerson(uid, boy ? QStringLiteral("小明") : QStringLiteral("小雨"),
                      boy ? QStringLiteral("男") : QStringLiteral("女"), boy ? 2014 : 2015, boy ? 3 : 1,
                      boy ? 2 : 10, boy ? 140.0 : 132.0))
        return false;
    // Unlike storeCompleteResult, the Unit table is left untouched.
    return insertResult(childResult(testID, uid, boy));
}
