#pragma once

#include "resultcolumns.h"
#include "resultrow.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>

// A row of table Result as a whole-row read gives it (every column, NULL)
// with `values` set, each under its column's name; a name that is no
// column stops the test.
inline QSqlRecord resultRecordOf(const QVariantMap &values = {})
{
    QSqlRecord row;
    for (int i = 0; i < storage::ResultColumnCount; ++i)
        row.append(QSqlField(storage::columnName(storage::ResultColumn(i)), QVariant::String));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        storage::ResultColumn column;
        if (!storage::findResultColumn(it.key(), &column))
            qFatal("no Result column %s", qPrintable(it.key()));
        row.setValue(storage::columnName(column), it.value());
    }
    return row;
}

// The row `r` as table Result holds it once stored, as a whole-row read
// gives it back: each column with the value its insert binds.
inline QSqlRecord storedRecordOf(const storage::ResultValues &r)
{
    const QStringList names = storage::resultColumnNames();
    const QVariantList values = storage::resultRowValues(r);
    QVariantMap stored;
    for (int i = 0; i < names.size(); ++i)
        stored.insert(names.at(i), values.at(i));
    return resultRecordOf(stored);
}

// Sets every number of `r` (the body's, the segments', the impedances,
// the channels and the normal ranges) to its own value, counting up from
// `start`; the segments' values `segmentStep` apart, the others further.
inline void fillDistinctNumbers(storage::ResultValues &r, double start, double segmentStep)
{
    double v = start;
    for (double *d : {&r.Fat, &r.Bone, &r.Protein, &r.Water, &r.ICW, &r.ECW, &r.Muscle, &r.LBM, &r.Height,
                      &r.Weight, &r.Standard_weight, &r.Weight_control, &r.Fat_control, &r.Muscle_control,
                      &r.PBF, &r.SMM, &r.BMI, &r.WHR, &r.BMR, &r.Edema, &r.VFI, &r.Subcutaneous_fat, &r.Score,
                      &r.OH, &r.DW})
        *d = (v += 1.5);
    for (auto &s : r.segment)
        for (double *d : {&s.fat, &s.muscle, &s.bone, &s.water, &s.LBM, &s.edema, &s.ICW, &s.ECW})
            *d = (v += segmentStep);
    for (auto &f : r.impedance)
        for (double &d : f)
            d = (v += 3.5);
    for (auto &f : r.channel)
        for (double &d : f)
            d = (v += 2.5);
    for (storage::Range *range : {&r.ranges.Weight, &r.ranges.Water, &r.ranges.ICW, &r.ranges.ECW, &r.ranges.Edema,
                                  &r.ranges.Protein, &r.ranges.Bone, &r.ranges.Fat, &r.ranges.PBF,
                                  &r.ranges.Muscle, &r.ranges.SMM, &r.ranges.BMI, &r.ranges.WHR}) {
        range->Min = (v += 0.5);
        range->Max = (v += 0.5);
    }
}

// A Result row with its own value in every column it fills (162 of them),
// so a column read under another's name or not read at all shows. Numbers
// grow by at least half a unit from one column to the next, so they stay
// apart after the one or two decimals they are stored with.
inline storage::ResultValues distinctResultRow(const QString &testID)
{
    storage::ResultValues r;
    r.UUID = QStringLiteral("site-1");
    r.UID = QStringLiteral("P1");
    r.Name = QStringLiteral("王五");
    r.Sex = QStringLiteral("男");
    r.BirthYear = 1980;
    r.TestDate = QStringLiteral("2026-01-02");
    r.TestID = testID;
    fillDistinctNumbers(r, 1.25, 0.75);
    r.Body_age = 41;
    r.evaluationAge = 46;
    r.Uploaded = true;
    r.BodyType = QStringLiteral("5");
    r.LiverRisk = 30;
    r.DeviceType = QStringLiteral("BCA-M1");
    r.ASMI = 7.25;
    r.hasASMI = true;
    r.Doctor = QStringLiteral("Dr. Lima");
    r.backupAddress = QStringLiteral("pictures/P1_") + testID + QStringLiteral(".png");
    r.Diagnosis = QStringLiteral("ok");
    return r;
}
