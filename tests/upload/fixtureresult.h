/*
 * Builds one stored result with every field filled in, for the upload tests; `testID` also names
 * its backup picture.
 */
#pragma once

#include "resultrow.h"

#include <QString>

// One stored result of the upload tests: every value set and different, so
// that a value sent under the wrong key shows.
inline storage::ResultValues fixtureResult(const QString &testID = QStringLiteral("20261213093015"))
{
    storage::ResultValues r;
    r.UUID = QStringLiteral("site-7");
    r.UID = QStringLiteral("A1");
    r.Name = QStringLiteral("张伟 \"Zé\"");
    r.Sex = QStringLiteral("男");
    r.BirthYear = 1985;
    r.TestDate = QStringLiteral("2026-12-13");
    r.TestID = testID;
    r.DeviceType = QStringLiteral("BCA-K1");
    r.Doctor = QStringLiteral("李医生");
    r.BodyType = QStringLiteral("5");
    r.Diagnosis = QStringLiteral("体重正常\n建议:多运动");
    r.Height = 176;
    r.Weight = 70;
    r.Fat = 14.2;
    r.Bone = 3.1;
    r.Protein = 11.8;
    r.Water = 40.9;
    r.ICW = 25.4;
    r.ECW = 15.5;
    r.Muscle = 52.7;
    r.LBM = 55.8;
    r.SMM = 31.6;
    r.PBF = 20.3;
    r.BMI = 22.6;
    r.BMR = 1620.4;
    r.WHR = 0.9;
    r.Edema = 0.38;
    r.VFI = 8;
    r.Body_age = 35;
    r.Score = 81.5;
    r.LiverRisk = 20;
    r.Standard_weight = 68.1;
    r.Weight_control = -1.9;
    r.Fat_control = -2.4;
    r.Muscle_control = 0.5;
    r.ASMI = 7.65;
    r.hasASMI = true;
    r.OH = 0.2;
    r.DW = 69.8;
    // Each segment's values rise with its index, so segment 0 has fat 1.1 and segment 2 has fat
    // 3.1, and a segment sent in another's place differs.
    for (int s = 0; s < storage::SegmentCount; ++s) {
        storage::SegmentValues &v = r.segment[s];
        v.fat = 1.1 + s;
        v.muscle = 2.2 + s;
        v.bone = 0.3 + s / 10.0;
        v.water = 4.4 + s;
        v.LBM = 5.5 + s;
        v.edema = 0.36 + s / 100.0;
        v.ICW = 2.5 + s;
        v.ECW = 1.5 + s;
    }
    // Impedance for frequency f and segment s is 300 + 10f + s, so f=1, s=2 gives 312; channel
    // values end in .5, so they never equal an impedance.
    for (int f = 0; f < storage::FrequencyCount; ++f) {
        for (int s = 0; s < storage::SegmentCount; ++s)
            r.impedance[f][s] = 300 + 10 * f + s;
        for (int c = 0; c < storage::ChannelCount; ++c)
            r.channel[f][c] = 500.5 + 10 * f + c;
    }
    // Each range pair puts the higher bound first, as in 75.2 then 61.3 for Weight.
    r.ranges.Weight = {75.2, 61.3};
    r.ranges.Water = {44.1, 36.2};
    r.ranges.ICW = {27.3, 22.4};
    r.ranges.ECW = {16.5, 13.6};
    r.ranges.Edema = {0.39, 0.36};
    r.ranges.Protein = {12.7, 10.8};
    r.ranges.Bone = {3.5, 2.9};
    r.ranges.Fat = {15.1, 9.2};
    r.ranges.PBF = {20, 10};
    r.ranges.Muscle = {58.3, 47.4};
    r.ranges.SMM = {34.5, 28.6};
    r.ranges.BMI = {24, 18.5};
    r.ranges.WHR = {0.9, 0.75};
    // The picture path ends with the test ID, so the default ID gives
    // pictures/A1_20261213093015.jpg.
    r.backupAddress = QStringLiteral("pictures/A1_") + testID + QStringLiteral(".jpg");
    return r;
}
