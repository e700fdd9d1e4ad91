/*
 * Turns one stored Result row into the JSON object the result server receives, with every member a
 * string. Row values are read through three helpers: number gives 0 for anything that is not a
 * finite number, text gives an empty string for null, and whole cuts a number toward zero. The
 * fixed and general forms then write the numbers out. resultUploadObject fills the members, mostly
 * named after their columns, and resultUploadBody wraps the object alone in a compact array.
 */
#include "resultjson.h"

#include "computations.h"
#include "resultcolumns.h"
#include "resultfields.h"
#include "sexwords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

#include <cmath>

namespace upload {
namespace {

using C = storage::ResultColumn;

double number(const QSqlRecord &row, C column)
{
    bool ok = false;
    const double v = storage::resultField(row, column).toDouble(&ok);
    // Null, non-numeric text, NaN and infinities all come out as 0.0, so later steps never see a
    // non-finite value.
    return ok && std::isfinite(v) ? v : 0.0;
}

QString text(const QSqlRecord &row, C column)
{
    const QVariant v = storage::resultField(row, column);
    return v.isNull() ? QString() : v.toString();
}

// Whole numbers are stored as numbers or texts ("1985", "12.7"): cut toward
// zero, with `decimals` zeros. One beyond what 64 bits hold is sent as it is
// stored: the conversion would give some other number.
QString whole(const QSqlRecord &row, C column, int decimals = 0)
{
    // Example: stored "12.7" gives 12, and with decimals 1 the text "12.0". Stored "-3.9" gives
    // "-3".
    const double cut = std::trunc(number(row, column));
    // The bounds are ±2^63 as doubles. The test is written negated so the cast below runs only on
    // values that fit.
    if (!(cut >= -9223372036854775808.0 && cut < 9223372036854775808.0))
        return text(row, column);
    const qlonglong value = static_cast<qlonglong>(cut);
    return decimals > 0 ? QString::number(value) + QLatin1Char('.') + QString(decimals, QLatin1Char('0'))
                        : QString::number(value);
}

} // namespace

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString general(double value)
{
    // Example: 8.5 gives "8.5" and 8.0 gives "8". Values that need more than six significant
    // digits are rounded, and large ones may switch to exponent form.
    return QString::number(value, 'g', 6);
}

QString sexCode(const QString &sex)
{
    // Anything not recognised, including an empty value, becomes "2".
    return sexwords::isMale(sex) || sex == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
}

QJsonObject resultUploadObject(const QSqlRecord &row)
{
    using namespace storage;
    QJsonObject o;
    auto f1 = [&](const QString &key, C column) { o.insert(key, fixed(number(row, column), 1)); };
    auto f2 = [&](const QString &key, C column) { o.insert(key, fixed(number(row, column), 2)); };
    auto g6 = [&](const QString &key, C column) { o.insert(key, general(number(row, column))); };
    auto txt = [&](const QString &key, C column) { o.insert(key, text(row, column)); };
    // The same name in the row and in the object.
    auto same = [&](auto form, C column) { form(columnName(column), column); };

    for (C column : {C::ASMI, C::BMI, C::BMR, C::Bone, C::ECW, C::Fat, C::Fat_control, C::ICW, C::LBM, C::Muscle,
                     C::Muscle_control, C::PBF, C::Protein, C::SMM, C::Standard_weight, C::Water, C::Weight,
                     C::Weight_control})
        same(f1, column);
    for (int segment = 0; segment < SegmentCount; ++segment) {
        for (SegmentPart part : {PartFat, PartWater, PartMuscle, PartBone})
            same(f1, segmentColumn(Segment(segment), part));
    }
    for (Frequency frequency : {F50, F250}) {
        for (int channel = 1; channel <= ChannelCount; ++channel)
            same(f1, channelColumn(frequency, channel));
    }
    // Ranges: "WeightMax" from Weight_Max.
    auto rangeKey = [](C column) { return columnName(column).remove(QLatin1Char('_')); };
    for (RangeOf quantity : {RangeBMI, RangeBone, RangeFat, RangeMuscle, RangePBF, RangeProtein, RangeSMM,
                             RangeWater, RangeWeight, RangeWHR}) {
        for (RangeEnd end : {RangeMax, RangeMin})
            f1(rangeKey(rangeColumn(quantity, end)), rangeColumn(quantity, end));
    }
    // Edema range ends use two decimals, like Edema itself, unlike the other ranges.
    for (RangeEnd end : {RangeMax, RangeMin})
        f2(rangeKey(rangeColumn(RangeEdema, end)), rangeColumn(RangeEdema, end));
    same(f2, C::Edema);
    same(f2, C::WHR);
    same(g6, C::Score);
    same(g6, C::VFI);
    // The visceral fat range is not read from the row; it is written from fixed constants.
    o.insert(QStringLiteral("VFIMax"), fixed(evaluation::VisceralFatMax, 1));
    o.insert(QStringLiteral("VFIMin"), fixed(evaluation::VisceralFatMin, 1));
    o.insert(QStringLiteral("BodyAge"), whole(row, C::Body_age));
    o.insert(QStringLiteral("LiverRisk"), whole(row, C::LiverRisk, 1));
    o.insert(QStringLiteral("birthYear"), whole(row, C::BirthYear));
    same(txt, C::BodyType);
    same(txt, C::Diagnosis);
    same(txt, C::Doctor);
    same(txt, C::UUID);
    txt(QStringLiteral("deviceType"), C::DeviceType);
    txt(QStringLiteral("memberid"), C::UID);
    txt(QStringLiteral("name"), C::Name);
    txt(QStringLiteral("testDate"), C::TestDate);
    txt(QStringLiteral("testID"), C::TestID);
    f1(QStringLiteral("height"), C::Height);
    // deviceID is always sent empty, and message always holds the same text.
    o.insert(QStringLiteral("deviceID"), QString());
    o.insert(QStringLiteral("message"), QStringLiteral("DataUpload"));
    o.insert(QStringLiteral("sex"), sexCode(text(row, C::Sex)));
    return o;
}

QByteArray resultUploadBody(const QSqlRecord &row)
{
    // A single-element array: the server gets [ {...} ], not the bare object.
    return QJsonDocument(QJsonArray{resultUploadObject(row)}).toJson(QJsonDocument::Compact);
}

} // namespace upload
