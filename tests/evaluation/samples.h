#pragma once

// Received texts for the evaluation tests, written out field by field from
// the instrument's record layouts.

#include "evaluator.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace samples {

// A '#'-separated text of exactly `count` elements; element i is values[i]
// when given, else `fill`.
inline QString textOf(int count, const QMap<int, QString> &values = {}, const QString &fill = QStringLiteral("0"))
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << values.value(i, fill);
    return parts.join(QLatin1Char('#'));
}

// Serial person record of a man born in 1980, 175 cm, as the instrument
// sends it (trailing '#': 8 elements).
inline QString serialPerson(const QString &uid = QStringLiteral("123"), const QString &sex = QStringLiteral("0"),
                            const QString &birthYear = QStringLiteral("1980"),
                            const QString &height = QStringLiteral("175"))
{
    return uid + "#*#" + sex + "#" + birthYear + "#44#44#" + height + "#";
}

// Serial whole-body record: 27 fields and the trailing '#'.
inline QString serialWholeBody(const QMap<int, QString> &over = {})
{
    QMap<int, QString> v{{0, "123"},   {1, "2024-05-06"}, {2, "0"},    {3, "0"},     {4, "14.0"},  {5, "3.2"},
                         {6, "12.0"},  {7, "25.0"},       {8, "15.0"}, {9, "52.0"},  {10, "56.0"}, {11, "175"},
                         {12, "70.0"}, {13, "68.0"},      {14, "1.0"}, {15, "-2.0"}, {16, "3.0"},  {17, "20.0"},
                         {18, "30.0"}, {19, "1.5"},       {20, "0.88"}, {21, "1600"}, {22, "0.38"}, {23, "8"},
                         {24, "12.0"}, {25, "30"},        {26, "82"},  {27, ""}};
    for (auto it = over.cbegin(); it != over.cend(); ++it)
        v[it.key()] = it.value();
    return textOf(28, v);
}

// Serial segment record: trunk, left arm, right arm, left leg, right leg,
// each fat, muscle, bone, water, LBM.
inline QString serialSegments()
{
    return QStringLiteral("123#2024-05-06#"
                          "7.0#24.0#1.6#18.0#25.6#"
                          "0.8#2.6#0.2#1.9#2.8#"
                          "0.9#2.8#0.2#2.0#3.0#"
                          "2.2#8.2#0.6#6.0#8.8#"
                          "2.3#8.4#0.6#6.1#9.0#");
}

// 30 channel impedances, channel order (5 kHz ch 1..6, 50 kHz, ...).
inline QString serialChannels()
{
    QStringList v{"0", "0"};
    for (int f = 0; f < 5; ++f)
        for (int ch = 0; ch < 6; ++ch)
            v << QString::number(500 + 10 * ch - 20 * f);
    v << QString();
    return v.join(QLatin1Char('#'));
}

// 25 segment impedances, frequency first (RA5, LA5, TR5, RL5, LL5, RA50, ...).
inline QString serialSegmentImpedances()
{
    QStringList v{"0", "0"};
    const int base[5] = {320, 330, 25, 260, 265};
    const int step[5] = {10, 10, 2, 10, 10};
    for (int f = 0; f < 5; ++f)
        for (int s = 0; s < 5; ++s)
            v << QString::number(base[s] - step[s] * f);
    v << QString();
    return v.join(QLatin1Char('#'));
}

inline evaluation::ReceivedTexts serialTexts()
{
    evaluation::ReceivedTexts t;
    t.personData = serialPerson();
    t.wholeData = serialWholeBody();
    t.segData = serialSegments();
    t.impCHData = serialChannels();
    t.impData = serialSegmentImpedances();
    return t;
}

// Network result: 81 fields and the trailing '#' (82 elements).
inline QString networkResult(const QMap<int, QString> &over = {}, int count = 82)
{
    QMap<int, QString> v{{0, "456"},   {1, "tester"}, {2, "2"},     {3, "1990-06-15"}, {4, "33"},
                         {5, "162.0"}, {6, "58.0"},   {7, "2024-06-14 10:20:30"},     {8, "18.0"},
                         {9, "11.5"},  {10, "0"},     {11, "38.0"}, {12, "8.0"},      {13, "40.5"},
                         {14, "2.5"},  {15, "17.5"},  {16, "30.2"}, {17, "0.86"},     {18, "22.0"},
                         {19, "0"},    {20, "6"},     {21, "15.0"}, {22, "72"},       {23, "35"},
                         {24, "0.39"}, {25, "0"},     {26, "2.5"},  {27, "1.0"},      {28, "-3.0"},
                         {29, "-2.0"}, {30, "0"},     {31, "55.0"}, {32, "1250"}};
    // Segments: water, muscle, bone, fat of TR, LA, RA, LL, RL.
    const char *seg[20] = {"13.0", "17.5", "1.1", "8.5", "1.2", "1.7", "0.15", "1.1", "1.3", "1.8",
                           "0.16", "1.2",  "4.1", "5.6", "0.5", "2.9", "4.2", "5.7", "0.5", "3.0"};
    for (int i = 0; i < 20; ++i)
        v[33 + i] = QLatin1String(seg[i]);
    // Received ranges, Max before Min: Weight, Water, ICW, ECW, Edema, Protein,
    // Bone, Fat, PBF, Muscle, SMM, BMI, WHR.
    const char *ranges[26] = {"63.0", "51.0", "33.0", "27.0", "20.5", "16.5", "12.5", "10.0", "0.40",
                              "0.36", "9.5",  "7.8",  "3.1",  "2.6",  "16.0", "10.0", "28.0", "18.0",
                              "45.0", "36.0", "26.0", "21.0", "23.9", "18.5", "0.85", "0.75"};
    for (int i = 0; i < 26; ++i)
        v[54 + i] = QLatin1String(ranges[i]);
    for (auto it = over.cbegin(); it != over.cend(); ++it)
        v[it.key()] = it.value();
    v[count - 1] = v.value(count - 1, QString());
    return textOf(count, v);
}

// Network impedances: 2 leading fields, 30 channel impedances, 6 unread
// fields, 25 segment impedances segment first (RA5, RA50, ...), trailing '#'.
inline QString networkImpedances(int count = 64)
{
    QStringList v{"0", "0"};
    for (int f = 0; f < 5; ++f)
        for (int ch = 0; ch < 6; ++ch)
            v << QString::number(600 + 10 * ch - 20 * f);
    for (int i = 0; i < 6; ++i)
        v << "0";
    const int base[5] = {340, 350, 28, 280, 285};
    const int step[5] = {12, 12, 2, 12, 12};
    for (int s = 0; s < 5; ++s)
        for (int f = 0; f < 5; ++f)
            v << QString::number(base[s] - step[s] * f);
    v << QString();
    while (v.size() > count)
        v.removeLast();
    while (v.size() < count)
        v << QString();
    return v.join(QLatin1Char('#'));
}

inline evaluation::ReceivedTexts networkTexts()
{
    evaluation::ReceivedTexts t;
    t.wholeDataNet = networkResult();
    t.impDataNet = networkImpedances();
    return t;
}

inline evaluation::EvaluationInput serialCollection()
{
    evaluation::EvaluationInput in;
    in.context.branch = evaluation::LinkBranch::Serial;
    in.context.testID = QStringLiteral("20240506101112");
    in.context.language = QStringLiteral("简体中文");
    in.texts = serialTexts();
    return in;
}

inline evaluation::EvaluationInput networkCollection()
{
    evaluation::EvaluationInput in;
    in.context.branch = evaluation::LinkBranch::Network;
    in.context.testID = QStringLiteral("20240614102045");
    in.context.language = QStringLiteral("English");
    in.texts = networkTexts();
    return in;
}

inline evaluation::RegisteredPerson lockedMan(int age = 40, double height = 175.0)
{
    evaluation::RegisteredPerson p;
    p.uid = QStringLiteral("P7");
    p.name = QStringLiteral("张三");
    p.sex = QStringLiteral("男");
    p.birthYear = 1984;
    p.height = height;
    p.age = age;
    return p;
}

} // namespace samples
