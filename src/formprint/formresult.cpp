/*
 * Turns a row of table Result into the values a form page prints, and finds which row and which
 * sheet type a print-list entry stands for. formResultFromRecord copies every column into m_values
 * and then works out the test year, the date text, the fat range in kilograms, the pound ranges
 * and the body-type code once per result, with all three ages set to the test-year age.
 * readResultRow resolves an entry either to its own TestID or to the newest result of the current
 * person. jobSheetFor uses it to read the instrument model of the first entry when the settings
 * follow the device.
 */
#include "formresult.h"

#include "ages.h"
#include "formsheets.h"
#include "reportloader.h"
#include "resultfields.h"
#include "resulttable.h"
#include "settingstables.h"

#include <QDebug>
#include <QVariant>

namespace formprint {

int bodyTypeCode(const QString &bodyType)
{
    static const char *const names[] = {"隐性肥胖型", "肌肉不足型", "消瘦型",     "脂肪过多型", "健康匀称型",
                                        "低脂肪型",   "肥胖型",     "超重肌肉型", "运动员型"};
    // The code is the 1-based position in names, and the digit text matches too: "3" and "消瘦型"
    // both give 3.
    for (int code = 1; code <= 9; ++code) {
        if (bodyType == QString::number(code) || bodyType == QString::fromUtf8(names[code - 1]))
            return code;
    }
    // Empty or unrecognised text gives 0.
    return 0;
}

QString testDateText(const QString &t)
{
    // Cuts the text at fixed places, so "20231108093015" gives "2023-11-08  09:30:15"; on a
    // shorter TestID, mid() past the end yields empty pieces.
    return t.mid(0, 4) + QLatin1Char('-') + t.mid(4, 2) + QLatin1Char('-') + t.mid(6, 2) + QLatin1String("  ")
           + t.mid(8, 2) + QLatin1Char(':') + t.mid(10, 2) + QLatin1Char(':') + t.mid(12, 2);
}

namespace {

using C = storage::ResultColumn;

bool hasPoundValue(C column)
{
    using namespace storage;
    switch (column) {
    case C::Water:
    case C::Protein:
    case C::Bone:
    case C::Fat:
    case C::Muscle:
    case C::LBM:
    case C::Weight:
    case C::ICW:
    case C::ECW:
    case C::SMM:
    case C::Weight_Min:
    case C::Weight_Max:
    case C::Muscle_Min:
    case C::Muscle_Max:
        return true;
    default:
        // The fat, muscle and water columns of every segment also have pound values; any other
        // column falls through to false, so lb() returns 0 for it.
        for (int s = 0; s < SegmentCount; ++s) {
            for (SegmentPart part : {PartFat, PartMuscle, PartWater}) {
                if (column == segmentColumn(Segment(s), part))
                    return true;
            }
        }
        return false;
    }
}

} // namespace

bool FormResult::isChilds() const
{
    // An empty record has no TestID, so it is never the children's sheet, whatever its age reads.
    return !text(C::TestID).isEmpty() && ages::isChildsAge(age);
}

double FormResult::lb(Column column) const
{
    return hasPoundValue(column) ? value(column) * PoundsPerKilogram : 0.0;
}

FormResult formResultFromRecord(const QSqlRecord &row)
{
    FormResult r;
    for (int i = 0; i < storage::ResultColumnCount; ++i)
        r.m_values[size_t(i)] = storage::resultField(row, C(i));

    const QString testID = r.text(C::TestID);
    r.testYear = testID.left(4).toInt(); // 0 when no number
    r.ageInTestYear = report::ageInTestYear(row);
    r.ageToday = r.ageInTestYear;
    r.age = r.ageInTestYear;
    r.dateText = testDateText(testID);

    const double weight = r.value(C::Weight);
    // The PBF limits are percentages: a weight of 60 with PBF 15..25 gives FatMin 9, FatMax 15 and
    // fatMiddle 12.
    r.FatMin = weight * r.value(C::PBF_Min) * 0.01;
    r.FatMax = weight * r.value(C::PBF_Max) * 0.01;
    r.fatMiddle = (r.FatMin + r.FatMax) * 0.5;

    r.fatMinLb = r.FatMin * PoundsPerKilogram;
    r.fatMaxLb = r.FatMax * PoundsPerKilogram;
    const double weightLb = r.lb(C::Weight);
    // The pound ranges are fixed shares of the weight in pounds, not the stored Min/Max columns:
    // 60 kg is 132.276 lb, which gives bone 5.95..7.28 lb and water 71.43..87.30 lb.
    r.boneMinLb = 0.045 * weightLb;
    r.boneMaxLb = 0.055 * weightLb;
    r.proteinMinLb = 0.1395 * weightLb;
    r.proteinMaxLb = 0.1705 * weightLb;
    r.waterMinLb = 0.6 * weightLb * 0.9;
    r.waterMaxLb = 0.6 * weightLb * 1.1;
    r.bodyTypeCode = bodyTypeCode(r.text(C::BodyType));

    qDebug() << "套打中，Diagnoisis=" << r.text(C::Diagnosis);
    qDebug() << "ASMI from DB:" << r.value(C::ASMI);
    return r;
}

bool meansLastResultOfPerson(const QString &entry)
{
    return entry == QLatin1String("0") || entry.contains(QLatin1Char('-'));
}

QSqlRecord readResultRow(const QString &entry, const QString &currentPerson, QString *error)
{
    const storage::ResultTable results;
    QString failure;
    QSqlRecord row;
    if (meansLastResultOfPerson(entry)) {
        const std::optional<QString> newest =
            results.newestTestID(currentPerson, storage::ResultTable::AnonymousRows::Included, &failure);
        qDebug() << "无testid找uid " << (newest ? *newest : QStringLiteral("none"));
        // Without a newest TestID the row stays an empty record.
        if (newest)
            row = results.load(*newest, &failure).value_or(QSqlRecord());
    } else {
        const std::optional<QSqlRecord> found = results.load(entry, &failure);
        qDebug() << "有testid  " << (found ? 1 : 0);
        row = found.value_or(QSqlRecord());
    }
    // A failure in either read discards any row found, so the caller gets an empty record.
    if (!failure.isEmpty()) {
        qDebug() << "form result not read:" << entry << failure;
        row = QSqlRecord();
    }
    if (error)
        *error = failure;
    return row;
}

QString jobSheetFor(const QStringList &testIDs, const QString &currentPerson, QString *error)
{
    QString failure;
    const QString selected = settingstables::readRow(QStringLiteral("Report"), 0, &failure)
                                 .value(QStringLiteral("Selected"))
                                 .toString();
    QString deviceType;
    // The device type is read only after the settings read succeeded, for a device-following
    // choice and a non-empty list. Otherwise deviceType stays empty, and a following choice then
    // yields an empty sheet tag.
    if (failure.isEmpty() && followsDevice(selected) && !testIDs.isEmpty())
        deviceType = storage::resultText(readResultRow(testIDs.first(), currentPerson, &failure),
                                         storage::ResultColumn::DeviceType);
    if (error)
        *error = failure;
    return jobSheetTag(selected, deviceType);
}

} // namespace formprint
