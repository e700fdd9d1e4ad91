// The 162 columns of a Result row: their names, insert order and stored
// form (number texts with one or two decimals, the body-age fallback).
#include "resultrow.h"

#include <cmath>
#include <functional>
#include <vector>

namespace storage {

QString segmentName(Segment s)
{
    static const char *const names[SegmentCount] = {"RA", "LA", "TR", "RL", "LL"};
    return QLatin1String(names[s]);
}

int frequencyKHz(Frequency f)
{
    static const int khz[FrequencyCount] = {5, 50, 100, 250, 500};
    return khz[f];
}

QString f1(double v)
{
    return std::isfinite(v) ? QString::number(v, 'f', 1) : QString();
}

QString f2(double v)
{
    return std::isfinite(v) ? QString::number(v, 'f', 2) : QString();
}

namespace {

using Getter = std::function<QVariant(const ResultValues &)>;

struct Column
{
    QString name;
    Getter get;
};

std::vector<Column> buildColumns()
{
    std::vector<Column> c;
    c.reserve(162);
    auto text = [&c](const char *name, QString ResultValues::*m) {
        c.push_back({QLatin1String(name), [m](const ResultValues &r) { return QVariant(r.*m); }});
    };
    auto num1 = [&c](const char *name, double ResultValues::*m) {
        c.push_back({QLatin1String(name), [m](const ResultValues &r) { return QVariant(f1(r.*m)); }});
    };
    auto num2 = [&c](const char *name, double ResultValues::*m) {
        c.push_back({QLatin1String(name), [m](const ResultValues &r) { return QVariant(f2(r.*m)); }});
    };

    text("UUID", &ResultValues::UUID);
    text("UID", &ResultValues::UID);
    text("Name", &ResultValues::Name);
    text("Sex", &ResultValues::Sex);
    c.push_back({QStringLiteral("BirthYear"), [](const ResultValues &r) { return QVariant(r.BirthYear); }});
    text("TestDate", &ResultValues::TestDate);
    num1("Fat", &ResultValues::Fat);
    num2("Bone", &ResultValues::Bone);
    num1("Protein", &ResultValues::Protein);
    num1("Water", &ResultValues::Water);
    num2("ICW", &ResultValues::ICW);
    num2("ECW", &ResultValues::ECW);
    num1("Muscle", &ResultValues::Muscle);
    num1("LBM", &ResultValues::LBM);
    num1("Height", &ResultValues::Height);
    num1("Weight", &ResultValues::Weight);
    num1("Standard_weight", &ResultValues::Standard_weight);
    num1("Weight_control", &ResultValues::Weight_control);
    num1("Fat_control", &ResultValues::Fat_control);
    num1("Muscle_control", &ResultValues::Muscle_control);
    num1("PBF", &ResultValues::PBF);
    num1("SMM", &ResultValues::SMM);
    num1("BMI", &ResultValues::BMI);
    num2("WHR", &ResultValues::WHR);
    num1("BMR", &ResultValues::BMR);
    num2("Edema", &ResultValues::Edema);
    num1("VFI", &ResultValues::VFI);
    num1("Subcutaneous_fat", &ResultValues::Subcutaneous_fat);
    // A body age of 150 or more is no age: the evaluation age goes in its place.
    c.push_back({QStringLiteral("Body_age"), [](const ResultValues &r) {
                     return r.Body_age < 150 ? QVariant(QString::number(r.Body_age))
                                             : QVariant(r.evaluationAge);
                 }});
    num1("Score", &ResultValues::Score);

    // Segment composition, segment by segment: trunk, left arm, right arm,
    // left leg, right leg.
    static const Segment compositionOrder[] = {TR, LA, RA, LL, RL};
    static const struct { const char *suffix; double SegmentValues::*m; } parts[] = {
        {"_fat", &SegmentValues::fat},     {"_muscle", &SegmentValues::muscle},
        {"_bone", &SegmentValues::bone},   {"_water", &SegmentValues::water},
        {"_LBM", &SegmentValues::LBM},
    };
    for (Segment s : compositionOrder) {
        for (const auto &p : parts) {
            const auto m = p.m;
            c.push_back({segmentName(s) + QLatin1String(p.suffix),
                         [s, m](const ResultValues &r) { return QVariant(f2(r.segment[s].*m)); }});
        }
    }

    // Segmental impedances, frequency by frequency.
    for (int f = 0; f < FrequencyCount; ++f) {
        for (int s = 0; s < SegmentCount; ++s) {
            c.push_back({segmentName(Segment(s)) + QString::number(frequencyKHz(Frequency(f))),
                         [f, s](const ResultValues &r) { return QVariant(f1(r.impedance[f][s])); }});
        }
    }

    static const struct { const char *suffix; double SegmentValues::*m; } water[] = {
        {"_edema", &SegmentValues::edema}, {"_ICW", &SegmentValues::ICW}, {"_ECW", &SegmentValues::ECW}};
    for (const auto &w : water) {
        for (int s = 0; s < SegmentCount; ++s) {
            const auto m = w.m;
            c.push_back({segmentName(Segment(s)) + QLatin1String(w.suffix),
                         [s, m](const ResultValues &r) { return QVariant(f2(r.segment[s].*m)); }});
        }
    }

    c.push_back({QStringLiteral("Uploaded"), [](const ResultValues &r) { return QVariant(r.Uploaded); }});
    text("TestID", &ResultValues::TestID);
    text("BodyType", &ResultValues::BodyType);
    c.push_back({QStringLiteral("LiverRisk"), [](const ResultValues &r) { return QVariant(r.LiverRisk); }});
    text("DeviceType", &ResultValues::DeviceType);

    for (int f = 0; f < FrequencyCount; ++f) {
        for (int ch = 0; ch < ChannelCount; ++ch) {
            c.push_back({QStringLiteral("T%1KCH%2").arg(frequencyKHz(Frequency(f))).arg(ch + 1),
                         [f, ch](const ResultValues &r) { return QVariant(r.channel[f][ch]); }});
        }
    }

    c.push_back({QStringLiteral("ASMI"), [](const ResultValues &r) {
                     return QVariant(r.hasASMI ? f2(r.ASMI) : QString(QLatin1String("")));
                 }});
    num2("OH", &ResultValues::OH);
    num2("DW", &ResultValues::DW);
    text("Doctor", &ResultValues::Doctor);
    text("backupAddress", &ResultValues::backupAddress);

    static const struct { const char *name; Range Ranges::*m; } ranges[] = {
        {"Weight", &Ranges::Weight}, {"Water", &Ranges::Water},     {"ICW", &Ranges::ICW},
        {"ECW", &Ranges::ECW},       {"Edema", &Ranges::Edema},     {"Protein", &Ranges::Protein},
        {"Bone", &Ranges::Bone},     {"Fat", &Ranges::Fat},         {"PBF", &Ranges::PBF},
        {"Muscle", &Ranges::Muscle}, {"SMM", &Ranges::SMM},         {"BMI", &Ranges::BMI},
        {"WHR", &Ranges::WHR},
    };
    for (const auto &rg : ranges) {
        const auto m = rg.m;
        c.push_back({QLatin1String(rg.name) + QLatin1String("_Max"),
                     [m](const ResultValues &r) { return QVariant(f2((r.ranges.*m).Max)); }});
        c.push_back({QLatin1String(rg.name) + QLatin1String("_Min"),
                     [m](const ResultValues &r) { return QVariant(f2((r.ranges.*m).Min)); }});
    }
    text("Diagnosis", &ResultValues::Diagnosis);
    return c;
}

const std::vector<Column> &columns()
{
    static const std::vector<Column> table = buildColumns();
    return table;
}

} // namespace

const QStringList &resultColumnNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const Column &c : columns())
            n << c.name;
        return n;
    }();
    return names;
}

QVariantList resultRowValues(const ResultValues &r)
{
    QVariantList values;
    values.reserve(int(columns().size()));
    for (const Column &c : columns())
        values << c.get(r);
    return values;
}

QVariant resultColumnValue(const ResultValues &r, const QString &column)
{
    for (const Column &c : columns()) {
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return c.get(r);
    }
    return QVariant();
}

QString resultInsertStatement()
{
    QStringList marks;
    for (int i = 0; i < resultColumnNames().size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO Result (") + resultColumnNames().join(QLatin1Char(','))
        + QStringLiteral(")VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace storage
