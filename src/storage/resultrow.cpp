// What each column of a Result row takes from the values and its stored
// form (number texts with one or two decimals, the body-age fallback); the
// names and their order are the list's (resultcolumns.h).
#include "resultrow.h"

#include <cmath>
#include <functional>
#include <vector>

namespace storage {

// For example, 12.345 gives "12.3" here and "12.35" from f2. NaN or infinity gives an empty text
// rather than "nan" or "inf".
QString f1(double v)
{
    return std::isfinite(v) ? QString::number(v, 'f', 1) : QString();
}

QString f2(double v)
{
    return std::isfinite(v) ? QString::number(v, 'f', 2) : QString();
}

// Index by SegmentPart, PartFat through PartECW. The entries must follow the enumerators' order;
// the static_assert checks only their number.
double SegmentValues::*segmentMember(SegmentPart part)
{
    static double SegmentValues::*const members[] = {
        &SegmentValues::fat,   &SegmentValues::muscle, &SegmentValues::bone, &SegmentValues::water,
        &SegmentValues::LBM,   &SegmentValues::edema,  &SegmentValues::ICW,  &SegmentValues::ECW,
    };
    static_assert(sizeof members / sizeof members[0] == PartECW + 1, "one member per part");
    return members[part];
}

// Index by RangeOf, 0 to RangeCount - 1. The entries must follow RangeOf's order, because the
// range columns pair each quantity with its member through this table.
Range Ranges::*rangeMember(RangeOf quantity)
{
    static Range Ranges::*const members[RangeCount] = {
        &Ranges::Weight, &Ranges::Water, &Ranges::ICW, &Ranges::ECW, &Ranges::Edema,
        &Ranges::Protein, &Ranges::Bone, &Ranges::Fat, &Ranges::PBF, &Ranges::Muscle,
        &Ranges::SMM, &Ranges::BMI, &Ranges::WHR,
    };
    return members[quantity];
}

namespace {

using Getter = std::function<QVariant(const ResultValues &)>;
using C = ResultColumn;

// One stored column: its id, its name as columnName gives it, and how its stored value is made
// from a row.
struct Column
{
    ResultColumn id;
    QString name;
    Getter get;
};

// What each column of the list takes from the row; in the list's order.
std::vector<Column> buildColumns()
{
    // Indexed by the ResultColumn value. A slot left empty keeps its column out of the list, the
    // names and the insert.
    std::array<Getter, ResultColumnCount> getters;
    auto set = [&getters](ResultColumn c, Getter get) { getters[size_t(c)] = std::move(get); };
    // text, num1 and num2 each capture a member pointer, so one lambda per column reads that
    // member of any row. num1 stores one decimal and num2 two.
    auto text = [&set](ResultColumn c, QString ResultValues::*m) {
        set(c, [m](const ResultValues &r) { return QVariant(r.*m); });
    };
    auto num1 = [&set](ResultColumn c, double ResultValues::*m) {
        set(c, [m](const ResultValues &r) { return QVariant(f1(r.*m)); });
    };
    auto num2 = [&set](ResultColumn c, double ResultValues::*m) {
        set(c, [m](const ResultValues &r) { return QVariant(f2(r.*m)); });
    };

    text(C::UUID, &ResultValues::UUID);
    text(C::UID, &ResultValues::UID);
    text(C::Name, &ResultValues::Name);
    text(C::Sex, &ResultValues::Sex);
    set(C::BirthYear, [](const ResultValues &r) { return QVariant(r.BirthYear); });
    text(C::TestDate, &ResultValues::TestDate);
    num1(C::Fat, &ResultValues::Fat);
    num2(C::Bone, &ResultValues::Bone);
    num1(C::Protein, &ResultValues::Protein);
    num1(C::Water, &ResultValues::Water);
    num2(C::ICW, &ResultValues::ICW);
    num2(C::ECW, &ResultValues::ECW);
    num1(C::Muscle, &ResultValues::Muscle);
    num1(C::LBM, &ResultValues::LBM);
    num1(C::Height, &ResultValues::Height);
    num1(C::Weight, &ResultValues::Weight);
    num1(C::Standard_weight, &ResultValues::Standard_weight);
    num1(C::Weight_control, &ResultValues::Weight_control);
    num1(C::Fat_control, &ResultValues::Fat_control);
    num1(C::Muscle_control, &ResultValues::Muscle_control);
    num1(C::PBF, &ResultValues::PBF);
    num1(C::SMM, &ResultValues::SMM);
    num1(C::BMI, &ResultValues::BMI);
    num2(C::WHR, &ResultValues::WHR);
    num1(C::BMR, &ResultValues::BMR);
    num2(C::Edema, &ResultValues::Edema);
    num1(C::VFI, &ResultValues::VFI);
    num1(C::Subcutaneous_fat, &ResultValues::Subcutaneous_fat);
    // A body age of 150 or more is no age: the evaluation age goes in its place.
    set(C::Body_age, [](const ResultValues &r) {
        // Either a text such as "35" or the evaluation age as an int. For example, a body age of
        // 160 with evaluationAge 45 stores 45.
        return r.Body_age < 150 ? QVariant(QString::number(r.Body_age)) : QVariant(r.evaluationAge);
    });
    num1(C::Score, &ResultValues::Score);

    // Segment composition, edema and waters, two decimals.
    for (int s = 0; s < SegmentCount; ++s) {
        // Every part from PartFat to PartECW is filled for every segment; this is the same range
        // segmentMember covers.
        for (int part = PartFat; part <= PartECW; ++part) {
            const auto m = segmentMember(SegmentPart(part));
            set(segmentColumn(Segment(s), SegmentPart(part)),
                [s, m](const ResultValues &r) { return QVariant(f2(r.segment[s].*m)); });
        }
    }

    // Segmental impedances, one decimal.
    for (int f = 0; f < FrequencyCount; ++f) {
        for (int s = 0; s < SegmentCount; ++s) {
            set(impedanceColumn(Frequency(f), Segment(s)),
                [f, s](const ResultValues &r) { return QVariant(f1(r.impedance[f][s])); });
        }
    }

    set(C::Uploaded, [](const ResultValues &r) { return QVariant(r.Uploaded); });
    text(C::TestID, &ResultValues::TestID);
    text(C::BodyType, &ResultValues::BodyType);
    set(C::LiverRisk, [](const ResultValues &r) { return QVariant(r.LiverRisk); });
    text(C::DeviceType, &ResultValues::DeviceType);

    for (int f = 0; f < FrequencyCount; ++f) {
        // Column names count channels from 1, while the array counts them from 0, hence ch + 1.
        for (int ch = 0; ch < ChannelCount; ++ch) {
            set(channelColumn(Frequency(f), ch + 1),
                [f, ch](const ResultValues &r) { return QVariant(r.channel[f][ch]); });
        }
    }

    set(C::ASMI, [](const ResultValues &r) { return QVariant(r.hasASMI ? f2(r.ASMI) : QString(QLatin1String(""))); });
    num2(C::OH, &ResultValues::OH);
    num2(C::DW, &ResultValues::DW);
    text(C::Doctor, &ResultValues::Doctor);
    text(C::backupAddress, &ResultValues::backupAddress);

    // Each quantity gives a Max and a Min column, both with two decimals, read through
    // rangeMember.
    for (int q = 0; q < RangeCount; ++q) {
        const auto m = rangeMember(RangeOf(q));
        set(rangeColumn(RangeOf(q), RangeMax), [m](const ResultValues &r) { return QVariant(f2((r.ranges.*m).Max)); });
        set(rangeColumn(RangeOf(q), RangeMin), [m](const ResultValues &r) { return QVariant(f2((r.ranges.*m).Min)); });
    }
    text(C::Diagnosis, &ResultValues::Diagnosis);
    // BirthMonth and BirthDay: person editing writes them, the row does not.

    std::vector<Column> c;
    c.reserve(ResultColumnCount);
    // The list follows ResultColumn order, not the order of the set calls above, so insert order
    // is enum order with the unset columns skipped.
    for (int i = 0; i < ResultColumnCount; ++i) {
        if (getters[size_t(i)])
            c.push_back({ResultColumn(i), columnName(ResultColumn(i)), getters[size_t(i)]});
    }
    return c;
}

const std::vector<Column> &columns()
{
    // Built on first use and reused after that. A function-local static is initialised once, even
    // under concurrent first calls.
    static const std::vector<Column> table = buildColumns();
    return table;
}

} // namespace

const QStringList &resultColumnNames()
{
    // Names come from the same table as resultRowValues, so the nth name and the nth value always
    // belong together.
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

QVariant resultColumnValue(const ResultValues &r, ResultColumn column)
{
    // This is a linear scan. A column with no getter, such as BirthMonth, yields an invalid
    // QVariant.
    for (const Column &c : columns()) {
        if (c.id == column)
            return c.get(r);
    }
    return QVariant();
}

QVariant resultColumnValue(const ResultValues &r, const QString &column)
{
    for (const Column &c : columns()) {
        // Matching ignores case, so "weight" finds Weight. The first column whose name matches
        // wins.
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return c.get(r);
    }
    return QVariant();
}

QString resultInsertStatement()
{
    QStringList marks;
    // One "?" per column name, so the placeholders always match resultRowValues in count.
    for (int i = 0; i < resultColumnNames().size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO Result (") + resultColumnNames().join(QLatin1Char(','))
        + QStringLiteral(")VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace storage
