/*
 * Fills a ReportData for one sheet from the database. loadReport clears the data but keeps its
 * item flags, then reads the Unit settings row, the result in focus and its Person row. It cuts
 * the TestID into date parts, copies every stored number and ends in deriveRanges, which writes
 * the segment range texts, the military and children's limits and the middles. A failed read is
 * logged and the first failure's text goes out in LoadOutcome; the data then falls back to an
 * empty record, so texts are empty and numbers zero.
 */
#include "reportloader.h"
#include "resultinfocus.h"

#include "ages.h"
#include "growthtables.h"
#include "persontable.h"
#include "privacy.h"
#include "reportsheets.h"
#include "resultfields.h"
#include "resulttable.h"
#include "settingstables.h"
#include "sexwords.h"

#include <QDebug>
#include <QSqlRecord>

#include <climits>
#include <cmath>
#include <optional>

namespace report {

namespace {

// A stored number as an int, truncated toward zero; 0 when it has none.
int truncated(double v)
{
    // Non-finite values and values at or past the int limits would make int(v) undefined, so they
    // give 0; otherwise 3.9 gives 3 and -3.9 gives -3.
    if (!std::isfinite(v) || v >= double(INT_MAX) || v <= double(INT_MIN))
        return 0;
    return int(v);
}

// A column of a settings row; null when the record lacks it.
QVariant value(const QSqlRecord &r, const QString &column)
{
    // Checking contains first lets an empty record from a failed or missing read give a null
    // value, and so an empty text, for every column.
    return r.contains(column) ? r.value(column) : QVariant();
}

QString text(const QSqlRecord &r, const char *column)
{
    return value(r, QLatin1String(column)).toString();
}

// A column of the result row (an empty record stands for a row that was
// not found: empty texts and zeros).
using C = storage::ResultColumn;

double number(const QSqlRecord &r, C column)
{
    return storage::resultNumber(r, column);
}

QString text(const QSqlRecord &r, C column)
{
    return storage::resultText(r, column);
}

int integer(const QSqlRecord &r, C column)
{
    return storage::resultField(r, column).toInt();
}

// The row a read found; an empty record when there is none or the read
// fails (logged, and its text kept in `failure`).
QSqlRecord foundOrEmpty(const std::optional<QSqlRecord> &row, const QString &error, QString *failure)
{
    // failure must not be null. Only the first failure is kept; later ones are logged but leave
    // the caller's text alone.
    if (!error.isEmpty()) {
        qDebug() << "report query failed:" << error;
        if (failure->isEmpty())
            *failure = error;
        return QSqlRecord();
    }
    return row.value_or(QSqlRecord());
}

QSqlRecord resultRow(const LoadInputs &in, QString *failure)
{
    const storage::ResultTable results;
    QString error;
    qDebug() << "result in focus:" << in.currentTestID;
    if (in.currentTestID == QLatin1String("0"))
        return QSqlRecord(); // no result in focus
    if (in.currentTestID.isEmpty() || in.currentTestID.contains(QLatin1Char('-'))) {
        // The person's newest result, anonymous rows included.
        std::optional<QSqlRecord> newest;
        // If no newest TestID is found, newest stays empty. Both steps write the same error, so a
        // failure in either one reaches foundOrEmpty.
        if (const std::optional<QString> testID =
                results.newestTestID(in.currentPerson, storage::ResultTable::AnonymousRows::Included, &error))
            newest = results.load(*testID, &error);
        const QSqlRecord r = foundOrEmpty(newest, error, failure);
        qDebug() << "lastRowBCA: " << text(r, C::TestID);
        return r;
    }
    const QSqlRecord r = foundOrEmpty(results.load(in.currentTestID, &error), error, failure);
    qDebug() << "RowBCA: " << (r.isEmpty() ? 0 : 1);
    return r;
}

// The Person row of `uid`, or none; a read that could not run is logged and
// its text kept in `failure`.
std::optional<storage::PersonRecord> personRow(const QString &uid, QString *failure)
{
    QString error;
    const std::optional<storage::PersonRecord> p = storage::PersonTable().find(uid, &error);
    // failure must not be null. A read that ran but found no row gives none without a failure,
    // which callers treat as a person no longer registered.
    if (!error.isEmpty()) {
        qDebug() << "report query failed:" << error;
        if (failure->isEmpty())
            *failure = error;
        return std::nullopt;
    }
    return p;
}

// The age on `today` of the person of the result row `r`, whose Person row
// is `p` (none: not registered).
int personAge(const QSqlRecord &r, const std::optional<storage::PersonRecord> &p, const QDate &today)
{
    // A registered person other than the anonymous "*" takes the full birth date from the Person
    // row. With no Person row at all, the result's own birth year, month and day are used.
    if (p && p->name != QLatin1String("*"))
        return ages::ageOn(p->birthYear.toInt(), p->birthMonth.toInt(), p->birthDay.toInt(), today.year(),
                           today.month(), today.day());
    if (p) // the year difference alone, held at the limits of an int
        return ages::ageOn(integer(r, C::BirthYear), 1, 1, today.year(), 1, 1);
    return ages::ageOn(integer(r, C::BirthYear), integer(r, C::BirthMonth), integer(r, C::BirthDay), today.year(),
                       today.month(), today.day());
}

QString twoDecimals(double v)
{
    return QString::number(double(float(v)), 'f', 2);
}

struct MilitaryBand
{
    int upToAge; // inclusive
    double femaleBmiMax, femalePbfMax, maleBmiMax, malePbfMax;
};
// The first band whose upToAge is at least the age applies. An age of 30 falls in the band up to
// 39 (women's BMI max 25.9, PBF max 31.1), and INT_MAX catches every older age.
constexpr MilitaryBand militaryBands[] = {
    {24, 23.9, 30.1, 25.9, 20.7}, {29, 24.9, 30.6, 26.9, 21.7}, {39, 25.9, 31.1, 27.9, 22.7},
    {49, 26.9, 31.6, 28.9, 23.7}, {59, 27.4, 31.7, 29.4, 24.3}, {INT_MAX, 27.9, 31.9, 29.9, 24.9},
};

} // namespace

QString feetAndInches(double cm)
{
    const double inches = cm / 2.54;
    // Rounded to whole inches first, so 71.97 inches is 6'0, never 5'12.
    const long total = std::isfinite(inches) ? std::lround(inches) : 0;
    // 180 cm is 70.87 inches, rounded to 71; 71 / 12 = 5 and 71 % 12 = 11, giving 5'11. A height
    // of 0 gives 0'0.
    return QString::number(total / 12) + QLatin1Char('\'') + QString::number(total % 12);
}

int ageInTestYear(const QSqlRecord &row)
{
    // Only years count: the first four characters of TestID minus the stored birth year. TestID
    // 20240315... with birth year 1990 gives 34 whatever the birthday.
    return text(row, C::TestID).left(4).toInt() - integer(row, C::BirthYear);
}

int resultPersonAge(const QSqlRecord &row, const QDate &today, QString *error)
{
    QString failure;
    // An empty row has no person to ask, so the age is unknown without any read. error, when
    // given, is always written, and is empty when the read ran.
    const int age = row.isEmpty() ? ages::UnknownAge : [&] {
        const std::optional<storage::PersonRecord> p = personRow(text(row, C::UID), &failure);
        // The person could not be read: no age is known, not the result's own.
        return failure.isEmpty() ? personAge(row, p, today) : ages::UnknownAge;
    }();
    if (error)
        *error = failure;
    return age;
}

// The order is needed: the result row before its person, the TestID parts before TestDateTime, and
// Fat_Min/Fat_Max before deriveRanges, whose middles use them. deriveRanges runs last so it sees
// the final age and sex.
LoadOutcome loadReport(ReportData &d, const LoadInputs &in)
{
    qDebug() << "recordBAC";
    {
        // Start from nothing but keep the sheet's flags.
        ReportData fresh;
// Each flag is copied into the fresh data, so d = fresh resets every other member, History and the
// trend lists included.
#define QX_REPORT_KEEP_FLAG(name) fresh.name = d.name;
        QX_REPORT_PRINT_FLAGS(QX_REPORT_KEEP_FLAG)
#undef QX_REPORT_KEEP_FLAG
        d = fresh;
    }

    LoadOutcome outcome;
    const QSqlRecord unit = settingstables::readRow(QStringLiteral("Unit"), 0, &outcome.readFailure);
    d.UnitName = text(unit, "UnitName");
    d.UnitPhone = text(unit, "UnitPhone");

    // After a read that could not run the others are not tried: each would
    // wait for the same lock, and the report is not whole anyway.
    const QSqlRecord r = outcome.readFailure.isEmpty() ? resultRow(in, &outcome.readFailure) : QSqlRecord();
    // found is false both when no result is in focus and when a read failed; every text and number
    // below then comes out empty or zero.
    outcome.found = !r.isEmpty();

    d.Doctor = text(r, C::Doctor);
    d.UID = text(r, C::UID);
    qDebug() << "ID=" << maskIdNumber(d.UID);
    outcome.uid = d.UID;
    d.BirthYear = integer(r, C::BirthYear);
    qDebug() << "出生年份：" << d.BirthYear;

    // The person of the result: its Person row; the anonymous person "*"
    // (and a result whose person has gone) carries its own data.
    QString personFailure;
    const std::optional<storage::PersonRecord> p = outcome.found ? personRow(d.UID, &personFailure) : std::nullopt;
    if (outcome.readFailure.isEmpty())
        outcome.readFailure = personFailure;
    const QDate today = in.today;
    // Without a result the age is unknown, and name, sex and height stay empty or zero. A
    // registered person supplies them from the Person row, while "*" or a missing Person row uses
    // the copies stored with the result.
    if (!outcome.found) {
        d.Age = ages::UnknownAge;
    } else if (p && p->name != QLatin1String("*")) {
        d.Name = p->name;
        d.Sex = p->sex;
        d.Height = p->height.toDouble();
        d.Age = personAge(r, p, today);
    } else {
        d.Name = text(r, C::Name);
        d.Sex = text(r, C::Sex);
        d.Height = number(r, C::Height);
        d.Age = personAge(r, p, today);
        qDebug() << "实时采集查到的age=" << d.Age << " height=" << d.Height << " sex=" << d.Sex;
    }
    qDebug() << "画图阶段年龄age=" << d.Age;
    d.HeightFtIn = feetAndInches(d.Height);

    // TestID is "yyyyMMddhhmmss" and is cut by position: 20240315093012 gives 2024, 03, 15, 09,
    // 30, 12 and TestDateTime "2024-03-15  09:30:12". An empty TestID yields empty parts, but the
    // separators stay.
    d.TestID = text(r, C::TestID);
    d.TestYear = d.TestID.mid(0, 4);
    d.TestMonth = d.TestID.mid(4, 2);
    d.TestDay = d.TestID.mid(6, 2);
    d.TestHour = d.TestID.mid(8, 2);
    d.TestMinute = d.TestID.mid(10, 2);
    d.TestSecond = d.TestID.mid(12, 2);
    qDebug() << "测试年份=" << d.TestYear;
    d.TestDateTime = d.TestYear + QLatin1Char('-') + d.TestMonth + QLatin1Char('-') + d.TestDay
                     + QLatin1String("  ") + d.TestHour + QLatin1Char(':') + d.TestMinute + QLatin1Char(':')
                     + d.TestSecond;

    if (outcome.found && in.ageMode == QLatin1String("record")) {
        qDebug() << "currentYear=" << today.year();
        d.Age = ageInTestYear(r);
        qDebug() << "按当时年份看报告计算出测试时年龄为：" << d.Age;
    }

#define QX_REPORT_LOAD_NUMBER(name) d.name = number(r, C::name);
    QX_REPORT_WHOLE_BODY(QX_REPORT_LOAD_NUMBER)
    QX_REPORT_SEGMENTS(QX_REPORT_LOAD_NUMBER)
    QX_REPORT_IMPEDANCES(QX_REPORT_LOAD_NUMBER)
    QX_REPORT_SEGMENT_EDEMA(QX_REPORT_LOAD_NUMBER)
    QX_REPORT_SEGMENT_FLUIDS(QX_REPORT_LOAD_NUMBER)
    QX_REPORT_STORED_RANGES(QX_REPORT_LOAD_NUMBER)
#undef QX_REPORT_LOAD_NUMBER
    d.Body_age = truncated(number(r, C::Body_age));
    d.BodyType = truncated(number(r, C::BodyType));
    qDebug() << "存储的身体类型是：" << d.BodyType;
    qDebug() << "查到目标体重-" << d.Standard_weight;
    // Weight as a percent of the standard weight: 72 kg against 60 kg gives 120. A zero standard
    // weight gives inf or NaN, and deriveRanges recomputes the value for children.
    d.ObesityDegree = d.Weight / d.Standard_weight * 100;
    qDebug() << "肥胖度=" << d.ObesityDegree;
    qDebug() << "fat=" << d.Fat << " LA_fat=" << d.LA_fat << " RA_fat=" << d.RA_fat << " RL_fat=" << d.RL_fat
             << " LL_fat=" << d.LL_fat;
    qDebug() << "TR_fat=" << d.TR_fat;
    d.Diagnosis = text(r, C::Diagnosis);

    // Fat mass range from the stored PBF range: 70 kg with PBF 10 to 20 gives 7 to 14 kg. The
    // military PBF limits set later in deriveRanges do not change these.
    d.Fat_Min = d.Weight * d.PBF_Min * 0.01;
    d.Fat_Max = d.Weight * d.PBF_Max * 0.01;

    deriveRanges(d, in.junrenSheet);
    return outcome;
}

void deriveRanges(ReportData &d, const QString &junrenSheet)
{
    // Every word that is not male is female here, as on the sheets and
    // forms (a result imported without a sex takes the women's limits).
    const bool male = sexwords::isMale(d.Sex);
    const bool female = !male;

    d.ASMI_Min = female ? 5.7 : 7.0;

    // Each entry maps a whole-body mass to its share in one arm, one leg and the trunk, and writes
    // that share minus and plus 10 %. For fat of 20 kg, the arm share is 20 × 0.063 = 1.26, giving
    // the texts "1.13" and "1.39".
    struct Share
    {
        double base, arm, leg, trunk;
        QString *armMin, *armMax, *legMin, *legMax, *trunkMin, *trunkMax;
    };
    const Share shares[] = {
        {d.Muscle, 0.0563, 0.1773, 0.5328, &d.RA_muscle_min, &d.RA_muscle_max, &d.RL_muscle_min,
         &d.RL_muscle_max, &d.Trunk_muscle_min, &d.Trunk_muscle_max},
        {d.Fat, 0.063, 0.164, 0.546, &d.RA_fat_min, &d.RA_fat_max, &d.RL_fat_min, &d.RL_fat_max,
         &d.Trunk_fat_min, &d.Trunk_fat_max},
        {d.Water, 0.0692, 0.219, 0.4236, &d.Water_Arm_Min, &d.Water_Arm_Max, &d.Water_Leg_Min,
         &d.Water_Leg_Max, &d.Water_Trunk_Min, &d.Water_Trunk_Max},
        {d.Bone, 0.075, 0.175, 0.5, &d.RA_bone_min, &d.RA_bone_max, &d.RL_bone_min, &d.RL_bone_max,
         &d.Trunk_bone_min, &d.Trunk_bone_max},
    };
    for (const Share &s : shares) {
        *s.armMin = twoDecimals(s.base * s.arm * 0.9);
        *s.armMax = twoDecimals(s.base * s.arm * 1.1);
        *s.legMin = twoDecimals(s.base * s.leg * 0.9);
        *s.legMax = twoDecimals(s.base * s.leg * 1.1);
        *s.trunkMin = twoDecimals(s.base * s.trunk * 0.9);
        *s.trunkMax = twoDecimals(s.base * s.trunk * 1.1);
    }
    qDebug() << "muscle=" << float(d.Muscle) << "RA_muscle_min=" << d.RA_muscle_min << " RA_muscle_max="
             << d.RA_muscle_max << "Trunk_muscle_min=" << d.Trunk_muscle_min;
    qDebug() << "water=" << float(d.Water) << "Water_Arm_Min=" << d.Water_Arm_Min
             << " Water_Leg_Min=" << d.Water_Leg_Min;

    qDebug() << "查看是否适用军人正常范围，年龄：" << d.Age;
    // The military sheet replaces the BMI and PBF limits with those of the person's age band and
    // sex; other sheets keep the stored ranges.
    if (junrenSheet == QLatin1String("junren")) {
        for (const MilitaryBand &b : militaryBands) {
            if (d.Age <= b.upToAge) {
                d.BMI_Min = 18.5;
                d.BMI_Max = female ? b.femaleBmiMax : b.maleBmiMax;
                d.PBF_Min = female ? 14.0 : 6.0;
                d.PBF_Max = female ? b.femalePbfMax : b.malePbfMax;
                break;
            }
        }
    }

    // A non-negative column is an age covered by the growth tables. Its limits replace the stored
    // ones and the standard weight becomes their middle (20 to 24 kg gives 22), so ObesityDegree
    // is recomputed. Other ages get a height range of 0.
    const int column = growth::columnForAge(d.Age);
    if (column >= 0) {
        qDebug() << "按儿童25-75百分位重新计算身高体重正常范围";
        qDebug() << "年龄顺序=" << column;
        const growth::Table &t = growth::table(male);
        d.Height_Max = t.upperHeight[column];
        d.Height_Min = t.lowerHeight[column];
        d.Weight_Max = t.upperWeight[column];
        d.Weight_Min = t.lowerWeight[column];
        qDebug() << "上位身高=" << d.Height_Max << " 下位身高=" << d.Height_Min;
        qDebug() << "上位体重=" << d.Weight_Max << " 下位体重=" << d.Weight_Min;
        d.Standard_weight = (d.Weight_Max + d.Weight_Min) * 0.5;
        d.ObesityDegree = 100 * d.Weight / d.Standard_weight;
        qDebug() << "计算肥胖度=" << d.ObesityDegree;
    } else {
        d.Height_Min = 0;
        d.Height_Max = 0;
    }

    d.height_middle = (d.Height_Min + d.Height_Max) * 0.5;
    d.weight_middle = (d.Weight_Min + d.Weight_Max) * 0.5;
    d.fat_middle = (d.Fat_Min + d.Fat_Max) * 0.5;
    d.trunkfat_middle = d.fat_middle * 0.5;
    d.muscle_middle = (d.Muscle_Min + d.Muscle_Max) * 0.5;
    d.smm_middle = (d.SMM_Min + d.SMM_Max) * 0.5;
    d.bone_middle = (d.Bone_Min + d.Bone_Max) * 0.5;
    d.protein_middle = (d.Protein_Min + d.Protein_Max) * 0.5;
    d.water_middle = (d.Water_Min + d.Water_Max) * 0.5;
    d.bmi_middle = (d.BMI_Min + d.BMI_Max) * 0.5;
    d.vfi_middle = (d.VFI_Min + d.VFI_Max) * 0.5;
    d.pbf_middle = (d.PBF_Min + d.PBF_Max) * 0.5;
    d.whr_middle = (d.WHR_Min + d.WHR_Max) * 0.5;
    qDebug() << "查询结果中计算的smm_middle=" << d.smm_middle << " bmi_middle=" << d.bmi_middle;
}

QString readTrend(ReportData &d, const QString &uid, int count)
{
    d.WeightList.clear();
    d.SMMList.clear();
    d.PBFList.clear();
    // The lists are cleared first, so a skipped or failed read leaves them empty rather than
    // stale. An empty uid or a count of 0 or less reads nothing and reports no error.
    if (uid.isEmpty() || count <= 0)
        return QString();
    QString error;
    const std::optional<QVector<QSqlRecord>> rows = storage::ResultTable().trend(uid, count, &error);
    if (!rows) {
        qDebug() << "trend not read:" << error;
        return error.isEmpty() ? QStringLiteral("the trend could not be read") : error;
    }
    for (const QSqlRecord &r : *rows) {
        d.WeightList << text(r, C::Weight);
        d.SMMList << text(r, C::SMM);
        d.PBFList << text(r, C::PBF);
    }
    qDebug() << "WeightList=" << d.WeightList;
    qDebug() << "SMMList=" << d.SMMList;
    qDebug() << "PBFList=" << d.PBFList;
    return QString();
}

QString readPrintFlags(ReportData &d, const QString &sheetTag, const QString &junrenSheet)
{
    qDebug() << "报告纸类型为========================" << sheetTag;
    QString error;
    // A missing column or a failed read leaves a flag empty, which isOn treats as off. The error
    // is returned after the flags are set, and is empty when the read ran.
    const QSqlRecord row = settingstables::readRow(QStringLiteral("Print"), printRowForSheet(sheetTag), &error);
#define QX_REPORT_READ_FLAG(name) d.name = text(row, #name);
    QX_REPORT_PRINT_FLAGS(QX_REPORT_READ_FLAG)
#undef QX_REPORT_READ_FLAG
    if (junrenSheet == QLatin1String("junren")) {
        d.BodyAgePrint = QStringLiteral("No");
        d.ScorePrint = QStringLiteral("No");
        d.UnitPrint = QStringLiteral("No");
    }
    return error;
}

DiagnosisTexts readDiagnosis(const QString &testID, QString *error)
{
    QString failure;
    const std::optional<storage::DiagnosisTexts> stored = storage::ResultTable().diagnosis(testID, &failure);
    if (!failure.isEmpty())
        qDebug() << "the diagnosis could not be read:" << failure;
    if (error)
        *error = failure;
    if (!stored || !failure.isEmpty())
        return {};
    return {stored->diagnosis, stored->doctor};
}

bool storeDiagnosis(const QString &testID, const DiagnosisTexts &texts, QString *error)
{
    QString failure;
    if (storage::ResultTable().storeDiagnosis(testID, {texts.diagnosis, texts.doctor}, &failure))
        return true;
    qDebug() << "the diagnosis could not be stored:" << failure;
    // error is written only on failure, so a caller's earlier text stays after a success.
    if (error)
        *error = failure;
    return false;
}

} // namespace report
