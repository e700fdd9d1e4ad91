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
    r.ranges.Weight = {77.0, 63.0};
    r.ranges.PBF = {20.0, 10.0};
    r.ranges.Muscle = {54.0, 44.0};
    r.ranges.SMM = {34.0, 26.0};
    r.ranges.Bone = {3.6, 2.8};
    r.ranges.Protein = {12.5, 9.8};
    r.ranges.Water = {45.0, 36.0};
    r.ranges.BMI = {24.0, 18.5};
    r.ranges.WHR = {0.9, 0.75};
    const double fat[] = {0.8, 0.9, 5.2, 1.7, 1.8};
    const double muscle[] = {3.1, 3.0, 25.0, 9.2, 9.0};
    const double bone[] = {0.3, 0.32, 1.5, 0.5, 0.52};
    for (int s = 0; s < SegmentCount; ++s) {
        r.segment[s].fat = fat[s];
        r.segment[s].muscle = muscle[s];
        r.segment[s].bone = bone[s];
        r.segment[s].water = muscle[s] * 0.73;
    }
    for (int f = 0; f < FrequencyCount; ++f)
        for (int s = 0; s < SegmentCount; ++s)
            r.impedance[f][s] = s == TR ? 28.0 - f * 2 : 300.0 - f * 12 + s * 3.4;
    return r;
}

bool storeCompleteResult(const QString &testID, const QString &uid)
{
    if (!insertPerson(uid, QStringLiteral("林明"), QStringLiteral("男"), 1984, 3, 2, 175.0))
        return false;
    if (!insertResult(completeResult(testID, uid)))
        return false;
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE Unit SET UnitName = ?, UnitPhone = ?"));
    q.addBindValue(QStringLiteral("Lakeside Clinic"));
    q.addBindValue(QStringLiteral("0571-8888"));
    return q.exec();
}
