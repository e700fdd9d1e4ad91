// Loading a report's values from the database, the derived ranges, the
// pound twins and the item flags.

#include "reportfixture.h"
#include "reportloader.h"
#include "testenv.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QtTest>

#include <cmath>

using namespace report;

namespace {

// A fixed "today" keeps every age independent of the day the test runs: born 1980-06-15 gives 44,
// born 1980-06-16 gives 43.
const QDate Today(2024, 6, 15);

// Loads by TestID with the fixed today; all other inputs stay at their defaults, and callers set
// currentPerson or ageMode after it.
LoadInputs byTestID(const QString &testID)
{
    LoadInputs in;
    in.currentTestID = testID;
    in.today = Today;
    return in;
}

} // namespace

// init gives every test a new temporary working directory and a fresh default database, and
// cleanup closes and removes both, so rows one test inserts never reach the next.
class ReportLoader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsByTestID();
    void longNameKeptWhole();
    void newestOfManyResults();
    void newestForEmptyOrDashedTestID_data();
    void newestForEmptyOrDashedTestID();
    void nothingInFocus_data();
    void nothingInFocus();
    void quoteInUidLoadsNothing();
    void diagnosisStoredAndReadByTestID();
    void anonymousPerson();
    void personGoneUsesResultData();
    void ageOfTheDrawnPerson_data();
    void ageOfTheDrawnPerson();
    void feetAndInches_data();
    void feetAndInches();
    void obesityDegreeWithoutStandardWeight();

    void segmentRanges();
    void rangesBySexAgeAndEdition_data();
    void rangesBySexAgeAndEdition();
    void childrenNeverLeaveStaleHeights();

    void pounds();

    void printFlags_data();
    void printFlags();
    void printFlagsOfMissingRowAreEmpty();

private:
    // Owned here: created in init, deleted and reset to null in cleanup.
    TempWorkDir *m_dir = nullptr;
};

void ReportLoader::init()
{
    m_dir = new TempWorkDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(openFreshDefaultDatabase());
}

void ReportLoader::cleanup()
{
    // The database is closed before the working directory is deleted.
    closeDefaultDatabase();
    delete m_dir;
    m_dir = nullptr;
}

void ReportLoader::loadsByTestID()
{
    // No WHERE clause: the unit values are set on every Unit row.
    QSqlQuery(QStringLiteral("UPDATE Unit SET UnitName = 'Clinic', UnitPhone = '555'")).exec();
    QVERIFY(insertPerson("1001", "Ana", "女", 1990, 3, 1, 162.0));
    evaluation::ResultValues r = sampleResult("20231108093015", "1001");
    r.Body_age = 33;
    r.BodyType = QStringLiteral("7");
    r.segment[evaluation::TR].fat = 5.25;
    r.impedance[evaluation::F500][evaluation::LL] = 201.5;
    QVERIFY(insertResult(r));
    // The newer result is stored after the one asked for, so taking the newest would fail the
    // comparisons below.
    QVERIFY(insertResult(sampleResult("20231109093015", "1001")));

    ReportData d;
    const LoadOutcome out = loadReport(d, byTestID("20231108093015"));
    QVERIFY(out.found);
    QCOMPARE(out.uid, QStringLiteral("1001"));
    QCOMPARE(d.UnitName, QStringLiteral("Clinic"));
    QCOMPARE(d.UnitPhone, QStringLiteral("555"));
    QCOMPARE(d.Name, QStringLiteral("Ana")); // from Person, not from the result row
    QCOMPARE(d.Sex, QStringLiteral("女"));
    QCOMPARE(d.Height, 162.0);
    QCOMPARE(d.Doctor, QStringLiteral("Dr. Lin"));
    QCOMPARE(d.TestID, QStringLiteral("20231108093015"));
    // The stored TestID becomes the date, two spaces and the time.
    QCOMPARE(d.TestDateTime, QStringLiteral("2023-11-08  09:30:15"));
    QCOMPARE(d.Weight, 70.0);
    QCOMPARE(d.Body_age, 33);
    QCOMPARE(d.BodyType, 7);
    QCOMPARE(d.TR_fat, 5.25);
    QCOMPARE(d.LL500, 201.5);
    QCOMPARE(d.Diagnosis, QStringLiteral("诊断"));
    // the fat-mass range from the stored PBF range
    QCOMPARE(d.Fat_Min, 7.0);
    QCOMPARE(d.Fat_Max, 14.0);
    QCOMPARE(d.ObesityDegree, 100.0);
}

// A name of 55 characters stays whole in the stored rows and in the
// report's values (the sheets write it smaller and cut to its box, as
// report_clearance checks).
void ReportLoader::longNameKeptWhole()
{
    // A name longer than a short field, checked on both the Person row and the Result row.
    const QString name = QStringLiteral("Maria Aparecida dos Santos Oliveira Pereira da Conceição");
    QVERIFY(insertPerson("1001", name, "女", 1990, 3, 1, 162.0));
    evaluation::ResultValues r = sampleResult("20231108093015", "1001");
    r.Name = name;
    QVERIFY(insertResult(r));
    // Reads both stored copies by joining on UID, to show neither was shortened on the way in.
    QSqlQuery stored(QStringLiteral("SELECT p.Name, r.Name FROM Person p, Result r WHERE p.UID = r.UID"));
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toString(), name);
    QCOMPARE(stored.value(1).toString(), name);
    ReportData d;
    QVERIFY(loadReport(d, byTestID("20231108093015")).found);
    QCOMPARE(d.Name, name);
}

// 300 results an hour apart from 2020-01-01 08:00. The newest is i = 299: 299 hours is 12 days and
// 11 hours, giving 2020-01-13 19:00, with a weight of 50 + 29.9 = 79.9.
void ReportLoader::newestOfManyResults()
{
    // More rows than a table model fetches at once, stored out of time order.
    QVERIFY(insertPerson("7", "Many", "男", 1980, 1, 1, 170.0));
    QVector<int> order(300);
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), *QRandomGenerator::global());
    // Moves 299 to the front, so the newest row is inserted first and the order of insertion
    // cannot give the answer.
    std::swap(order[0], order[std::find(order.begin(), order.end(), 299) - order.begin()]);
    // One transaction around the 300 inserts; it is committed before anything is loaded.
    QVERIFY(QSqlDatabase::database().transaction());
    for (int i : order) {
        evaluation::ResultValues r = sampleResult(QDateTime(QDate(2020, 1, 1), QTime(8, 0))
                                                      .addSecs(i * 3600)
                                                      .toString(QStringLiteral("yyyyMMddhhmmss")),
                                                  "7");
        r.Weight = 50.0 + i * 0.1;
        QVERIFY(insertResult(r));
    }
    // Belongs to UID 8 and is newer than all of person 7's results, so the choice must be made
    // within the person's own results.
    QVERIFY(insertResult(sampleResult("20300101000000", "8"))); // someone else's, newer
    QVERIFY(QSqlDatabase::database().commit());

    ReportData d;
    // No TestID, so the load falls back to the person in focus and takes that person's newest
    // result.
    LoadInputs in = byTestID(QString());
    in.currentPerson = QStringLiteral("7");
    QVERIFY(loadReport(d, in).found);
    QCOMPARE(d.TestID, QStringLiteral("20200113190000"));
    QCOMPARE(d.Weight, 79.9);
}

// Both rows fall back to person 5's newest result: an empty TestID, and a TestID holding a dash.
void ReportLoader::newestForEmptyOrDashedTestID_data()
{
    QTest::addColumn<QString>("testID");
    QTest::newRow("empty") << QString();
    QTest::newRow("with a dash") << QStringLiteral("2023-11-08");
}

void ReportLoader::newestForEmptyOrDashedTestID()
{
    QFETCH(QString, testID);
    QVERIFY(insertResult(sampleResult("20230101000000", "5")));
    QVERIFY(insertResult(sampleResult("20230201000000", "5")));
    ReportData d;
    LoadInputs in = byTestID(testID);
    in.currentPerson = QStringLiteral("5");
    QVERIFY(loadReport(d, in).found);
    QCOMPARE(d.TestID, QStringLiteral("20230201000000"));
}

// A TestID of "0", a TestID with no row, and a person with no results: each finds nothing.
void ReportLoader::nothingInFocus_data()
{
    QTest::addColumn<QString>("testID");
    QTest::addColumn<QString>("person");
    QTest::newRow("TestID 0") << QStringLiteral("0") << QStringLiteral("5");
    QTest::newRow("unknown TestID") << QStringLiteral("20990101000000") << QStringLiteral("5");
    QTest::newRow("person without results") << QString() << QStringLiteral("6");
}

void ReportLoader::nothingInFocus()
{
    QFETCH(QString, testID);
    QFETCH(QString, person);
    QVERIFY(insertResult(sampleResult("20230101000000", "5")));
    ReportData d;
    // Values left from an earlier paint; the load must clear them even when it finds no result.
    d.Weight = 99; // from an earlier paint
    d.FatPrint = QStringLiteral("Yes");
    LoadInputs in = byTestID(testID);
    in.currentPerson = person;
    const LoadOutcome out = loadReport(d, in);
    QVERIFY(!out.found);
    QVERIFY(out.uid.isEmpty());
    QCOMPARE(d.Weight, 0.0);
    QVERIFY(d.Name.isEmpty());
    // An empty date and time keep only the separators of the format.
    QVERIFY(d.TestDateTime == QStringLiteral("--  ::"));
    QCOMPARE(d.Age, 200); // nobody's: no age is known
    QCOMPARE(d.FatPrint, QStringLiteral("Yes")); // flags are read apart
}

// Values with quotes and an OR clause are compared as values: nothing matches, and no query fails,
// since a failure would leave its line in the log.
void ReportLoader::quoteInUidLoadsNothing()
{
    QVERIFY(insertResult(sampleResult("20230101000000", "5")));
    LogRecorder log;
    ReportData d;
    LoadInputs in = byTestID(QString());
    in.currentPerson = QStringLiteral("5' OR '1'='1");
    QVERIFY(!loadReport(d, in).found);
    in = byTestID(QStringLiteral("0' OR '1'='1"));
    QVERIFY(!loadReport(d, in).found);
    QVERIFY2(!log.contains(QStringLiteral("report query failed")), qPrintable(log.lines().join('\n')));
}

// The report dialog's diagnosis and physician, by TestID, bound.
void ReportLoader::diagnosisStoredAndReadByTestID()
{
    // Two results of one person, so storing for one can be seen to leave the other alone.
    QVERIFY(insertResult(sampleResult("20230101000000", "5")));
    QVERIFY(insertResult(sampleResult("20230102000000", "5")));
    // Double quotes, a semicolon and an apostrophe must survive storing and reading unchanged.
    const QString quoted = QStringLiteral("他说 \"好\"; it's fine");
    QVERIFY(storeDiagnosis(QStringLiteral("20230101000000"), {quoted, QStringLiteral("Dr. O'Neil")}));
    const DiagnosisTexts first = readDiagnosis(QStringLiteral("20230101000000"));
    QCOMPARE(first.diagnosis, quoted);
    QCOMPARE(first.doctor, QStringLiteral("Dr. O'Neil"));
    // The other result keeps its own.
    QCOMPARE(readDiagnosis(QStringLiteral("20230102000000")).doctor, sampleResult("20230102000000", "5").Doctor);
    // No row: nothing written, no failure, nothing read.
    QVERIFY(storeDiagnosis(QStringLiteral("19990101000000"), {QStringLiteral("x"), QStringLiteral("y")}));
    // A TestID with no row reads back empty texts.
    QVERIFY(readDiagnosis(QStringLiteral("19990101000000")).diagnosis.isEmpty());
}

void ReportLoader::anonymousPerson()
{
    QVERIFY(insertPerson("0", "*", "", 0, 0, 0, 0));
    evaluation::ResultValues r = sampleResult("20230101000000", "0");
    r.Name = QStringLiteral("Walk-in");
    r.Sex = QStringLiteral("female");
    r.Height = 158.0;
    r.BirthYear = 2000;
    QVERIFY(insertResult(r));
    ReportData d;
    QVERIFY(loadReport(d, byTestID("20230101000000")).found);
    QCOMPARE(d.Name, QStringLiteral("Walk-in"));
    QCOMPARE(d.Sex, QStringLiteral("female"));
    QCOMPARE(d.Height, 158.0);
    QCOMPARE(d.BirthYear, 2000);
    QCOMPARE(d.Age, 24); // this year - birth year
    QCOMPARE(d.ASMI_Min, 5.7);
}

// No Person row for UID 404, so everything comes from the result: age 2024 − 2014 = 10, and
// Weight_Min 28.15 comes from the girls' table at 10.
void ReportLoader::personGoneUsesResultData()
{
    evaluation::ResultValues r = sampleResult("20230101000000", "404");
    r.Sex = QStringLiteral("女");
    r.Height = 160.0;
    r.BirthYear = 2014;
    QVERIFY(insertResult(r));
    ReportData d;
    QVERIFY(loadReport(d, byTestID("20230101000000")).found);
    QCOMPARE(d.Name, QStringLiteral("Result name"));
    QCOMPARE(d.Height, 160.0);
    QCOMPARE(d.Age, 10);
    QCOMPARE(d.Weight_Min, 28.15); // a girl of 10
}

// The Person row carries the birth date; the result was taken 2019-03-01. "current" counts full
// years to the fixed today, 2024-06-15, where a birthday falling on today counts: 44 for the 15th,
// 43 for the 16th, and 17 for 2006-06-16. "record" is 2019 − 1980 = 39 whatever the month.
// "Record" in capitals is not "record" and gives the current age, 44.
void ReportLoader::ageOfTheDrawnPerson_data()
{
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<int>("birthMonth");
    QTest::addColumn<int>("birthDay");
    QTest::addColumn<QString>("ageMode");
    QTest::addColumn<int>("age");
    QTest::newRow("birthday passed") << 1980 << 6 << 15 << "current" << 44;
    QTest::newRow("birthday to come") << 1980 << 6 << 16 << "current" << 43;
    QTest::newRow("turning 18 tomorrow") << 2006 << 6 << 16 << "current" << 17;
    QTest::newRow("record: test year - birth year") << 1980 << 12 << 31 << "record" << 39;
    QTest::newRow("Record is not record") << 1980 << 1 << 1 << "Record" << 44;
}

void ReportLoader::ageOfTheDrawnPerson()
{
    QFETCH(int, birthYear);
    QFETCH(int, birthMonth);
    QFETCH(int, birthDay);
    QFETCH(QString, ageMode);
    QFETCH(int, age);
    QVERIFY(insertPerson("9", "Bo", "男", birthYear, birthMonth, birthDay, 175.0));
    evaluation::ResultValues r = sampleResult("20190301120000", "9");
    // The result row's birth year agrees with the Person row in every data row.
    r.BirthYear = 1980;
    QVERIFY(insertResult(r));
    LoadInputs in = byTestID("20190301120000");
    in.ageMode = ageMode;
    ReportData d;
    QVERIFY(loadReport(d, in).found);
    QCOMPARE(d.Age, age);
}

// Inches are rounded before feet are split off: 175 / 2.54 = 68.9, which rounds to 69, giving 5'9;
// 170 gives 66.9, so 67 and 5'7; 182.8 gives 71.97, so 72, giving 6'0 and never 5'12. Zero and NaN
// both give 0'0.
void ReportLoader::feetAndInches_data()
{
    QTest::addColumn<double>("cm");
    QTest::addColumn<QString>("text");
    QTest::newRow("175") << 175.0 << "5'9";
    QTest::newRow("170") << 170.0 << "5'7";
    QTest::newRow("182.8 rounds up to six feet") << 182.8 << "6'0";
    QTest::newRow("zero") << 0.0 << "0'0";
    QTest::newRow("not a number") << std::nan("") << "0'0";
}

void ReportLoader::feetAndInches()
{
    QFETCH(double, cm);
    QFETCH(QString, text);
    QCOMPARE(report::feetAndInches(cm), text);
}

// A standard weight of 0 gives 100 × 60 / 0, an infinite obesity degree, and the load still
// succeeds.
void ReportLoader::obesityDegreeWithoutStandardWeight()
{
    evaluation::ResultValues r = sampleResult("20230101000000", "5");
    r.Standard_weight = 0;
    r.Weight = 60;
    QVERIFY(insertResult(r));
    ReportData d;
    QVERIFY(loadReport(d, byTestID("20230101000000")).found);
    QVERIFY(std::isinf(d.ObesityDegree));
}

// Segment ranges come from the totals alone, with no sex set and an empty edition; each is a text
// with two decimals that keeps a trailing zero, as in "1.80" and "0.20".
void ReportLoader::segmentRanges()
{
    ReportData d;
    d.Muscle = 30.0;
    d.Fat = 10.0;
    d.Water = 40.0;
    d.Bone = 3.0;
    d.Age = 40;
    deriveRanges(d, QString());
    const QStringList muscle{d.RA_muscle_min, d.RA_muscle_max, d.RL_muscle_min,
                             d.RL_muscle_max, d.Trunk_muscle_min, d.Trunk_muscle_max};
    QCOMPARE(muscle, (QStringList{"1.52", "1.86", "4.79", "5.85", "14.39", "17.58"}));
    const QStringList fat{d.RA_fat_min, d.RA_fat_max, d.RL_fat_min, d.RL_fat_max, d.Trunk_fat_min, d.Trunk_fat_max};
    QCOMPARE(fat, (QStringList{"0.57", "0.69", "1.48", "1.80", "4.91", "6.01"}));
    const QStringList water{d.Water_Arm_Min, d.Water_Arm_Max, d.Water_Leg_Min,
                            d.Water_Leg_Max, d.Water_Trunk_Min, d.Water_Trunk_Max};
    QCOMPARE(water, (QStringList{"2.49", "3.04", "7.88", "9.64", "15.25", "18.64"}));
    const QStringList bone{d.RA_bone_min, d.RA_bone_max, d.RL_bone_min,
                           d.RL_bone_max, d.Trunk_bone_min, d.Trunk_bone_max};
    QCOMPARE(bone, (QStringList{"0.20", "0.25", "0.47", "0.58", "1.35", "1.65"}));
}

// Inputs in every row: BMI 18.5–24, PBF 10–20, weight 63–77. The edition matches only "junren" in
// lower case, and its bands replace BMI and PBF by sex and age. Ages 3 to 18 replace weight and
// height from the children's tables, where 18 reads the column of 17. A height range of 0 means no
// children's table applied; a military child gets both sets.
void ReportLoader::rangesBySexAgeAndEdition_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("junren");
    QTest::addColumn<double>("asmiMin");
    QTest::addColumn<double>("bmiMin");
    QTest::addColumn<double>("bmiMax");
    QTest::addColumn<double>("pbfMin");
    QTest::addColumn<double>("pbfMax");
    QTest::addColumn<double>("weightMin");
    QTest::addColumn<double>("weightMax");
    QTest::addColumn<double>("heightMin");
    QTest::addColumn<double>("heightMax");

    // stored ranges: BMI 18.5-24, PBF 10-20, weight 63-77
    QTest::newRow("adult man keeps the stored ranges")
        << "男" << 40 << "" << 7.0 << 18.5 << 24.0 << 10.0 << 20.0 << 63.0 << 77.0 << 0.0 << 0.0;
    QTest::newRow("woman") << "女" << 40 << "" << 5.7 << 18.5 << 24.0 << 10.0 << 20.0 << 63.0 << 77.0 << 0.0 << 0.0;
    QTest::newRow("Feminino is a woman")
        << "Feminino" << 40 << "" << 5.7 << 18.5 << 24.0 << 10.0 << 20.0 << 63.0 << 77.0 << 0.0 << 0.0;
    // Every word that is not male is a woman's, as the sheets tick it.
    QTest::newRow("unchosen sex takes the women's limit")
        << "性别" << 40 << "" << 5.7 << 18.5 << 24.0 << 10.0 << 20.0 << 63.0 << 77.0 << 0.0 << 0.0;
    QTest::newRow("Male is a man") << "Male" << 40 << "" << 7.0 << 18.5 << 24.0 << 10.0 << 20.0 << 63.0 << 77.0
                                   << 0.0 << 0.0;
    QTest::newRow("military, no sex: the women's norms")
        << "" << 25 << "junren" << 5.7 << 18.5 << 24.9 << 14.0 << 30.6 << 63.0 << 77.0 << 0.0 << 0.0;
    QTest::newRow("military man 45")
        << "男" << 45 << "junren" << 7.0 << 18.5 << 28.9 << 6.0 << 23.7 << 63.0 << 77.0 << 0.0 << 0.0;
    QTest::newRow("military man 59") << "male" << 59 << "junren" << 7.0 << 18.5 << 29.4 << 6.0 << 24.3 << 63.0
                                     << 77.0 << 0.0 << 0.0;
    QTest::newRow("military man 60") << "男" << 60 << "junren" << 7.0 << 18.5 << 29.9 << 6.0 << 24.9 << 63.0 << 77.0
                                     << 0.0 << 0.0;
    QTest::newRow("military woman 25")
        << "female" << 25 << "junren" << 5.7 << 18.5 << 24.9 << 14.0 << 30.6 << 63.0 << 77.0 << 0.0 << 0.0;
    QTest::newRow("military negative age is the first band")
        << "女" << -3 << "junren" << 5.7 << 18.5 << 23.9 << 14.0 << 30.1 << 63.0 << 77.0 << 0.0 << 0.0;
    QTest::newRow("Junren is not military")
        << "男" << 45 << "Junren" << 7.0 << 18.5 << 24.0 << 10.0 << 20.0 << 63.0 << 77.0 << 0.0 << 0.0;
    QTest::newRow("girl 18 reads the column of 17")
        << "女" << 18 << "" << 5.7 << 18.5 << 24.0 << 10.0 << 20.0 << 46.9 << 56.11 << 156.7 << 164.0;
    QTest::newRow("boy 10") << "男" << 10 << "" << 7.0 << 18.5 << 24.0 << 10.0 << 20.0 << 29.66 << 38.61 << 136.0
                            << 144.4;
    QTest::newRow("male in English takes the boys' table")
        << "male" << 10 << "" << 7.0 << 18.5 << 24.0 << 10.0 << 20.0 << 29.66 << 38.61 << 136.0 << 144.4;
    QTest::newRow("Masculino takes the boys' table")
        << "Masculino" << 3 << "" << 7.0 << 18.5 << 24.0 << 10.0 << 20.0 << 13.61 << 15.8 << 94.2 << 99.4;
    QTest::newRow("age 2 has no children's table")
        << "男" << 2 << "" << 7.0 << 18.5 << 24.0 << 10.0 << 20.0 << 63.0 << 77.0 << 0.0 << 0.0;
    QTest::newRow("age 19 has no children's table")
        << "女" << 19 << "" << 5.7 << 18.5 << 24.0 << 10.0 << 20.0 << 63.0 << 77.0 << 0.0 << 0.0;
    QTest::newRow("military child 12 gets both")
        << "男" << 12 << "junren" << 7.0 << 18.5 << 25.9 << 6.0 << 20.7 << 37.03 << 48.86 << 147.0 << 157.0;
}

// The weight of 40 and standard weight of 70 show when the standard weight is replaced. For the
// boy of 10: (29.66 + 38.61) / 2 = 34.135, and 100 × 40 / 34.135 ≈ 117.18.
void ReportLoader::rangesBySexAgeAndEdition()
{
    QFETCH(QString, sex);
    QFETCH(int, age);
    QFETCH(QString, junren);
    ReportData d;
    d.Sex = sex;
    d.Age = age;
    d.Weight = 40.0;
    d.Standard_weight = 70.0;
    d.BMI_Min = 18.5;
    d.BMI_Max = 24.0;
    d.PBF_Min = 10.0;
    d.PBF_Max = 20.0;
    d.Weight_Min = 63.0;
    d.Weight_Max = 77.0;
    // Left alone by deriveRanges: the norms replace the PBF percentages but not the fat masses
    // derived from them.
    d.Fat_Min = 4.0; // from the stored PBF range; the norms do not touch it
    d.Fat_Max = 8.0;
    deriveRanges(d, junren);
    QTEST(d.ASMI_Min, "asmiMin");
    QTEST(d.BMI_Min, "bmiMin");
    QTEST(d.BMI_Max, "bmiMax");
    QTEST(d.PBF_Min, "pbfMin");
    QTEST(d.PBF_Max, "pbfMax");
    QTEST(d.Weight_Min, "weightMin");
    QTEST(d.Weight_Max, "weightMax");
    QTEST(d.Height_Min, "heightMin");
    QTEST(d.Height_Max, "heightMax");
    QCOMPARE(d.Fat_Min, 4.0);
    QCOMPARE(d.Fat_Max, 8.0);
    // the middles follow the replaced ranges
    QCOMPARE(d.pbf_middle, (d.PBF_Min + d.PBF_Max) * 0.5);
    QCOMPARE(d.bmi_middle, (d.BMI_Min + d.BMI_Max) * 0.5);
    QCOMPARE(d.weight_middle, (d.Weight_Min + d.Weight_Max) * 0.5);
    // These two middles are the same in every row, whatever the sex, age or edition.
    QCOMPARE(d.vfi_middle, 7.5);
    QCOMPARE(d.trunkfat_middle, 3.0);
    if (d.Height_Max > 0) {
        QCOMPARE(d.Standard_weight, (d.Weight_Min + d.Weight_Max) * 0.5);
        QCOMPARE(d.ObesityDegree, 100 * d.Weight / d.Standard_weight);
    } else {
        QCOMPARE(d.Standard_weight, 70.0);
    }
}

void ReportLoader::childrenNeverLeaveStaleHeights()
{
    // The worked examples: a girl of 18 and a boy of 10 weighing 40 kg.
    ReportData d;
    d.Sex = QStringLiteral("女");
    d.Age = 18;
    deriveRanges(d, QString());
    QCOMPARE(d.Standard_weight, 51.505);
    d.Sex = QStringLiteral("男");
    d.Age = 10;
    d.Weight = 40.0;
    deriveRanges(d, QString());
    QCOMPARE(d.Standard_weight, 34.135);
    QVERIFY(qAbs(d.ObesityDegree - 117.18) < 0.01);
    // An adult painted next on the same values gets no child's heights.
    d.Age = 30;
    // At 30 no children's table applies, so the heights and their middle must be reset to 0 rather
    // than kept from the boy's call.
    deriveRanges(d, QString());
    QCOMPARE(d.Height_Min, 0.0);
    QCOMPARE(d.Height_Max, 0.0);
    QCOMPARE(d.height_middle, 0.0);
}

// Each pound twin is the kilogram value × 2.2046: 70 gives 154.322 and 50 gives 110.23, while the
// kilogram field itself stays unchanged.
void ReportLoader::pounds()
{
    ReportData d;
    d.Weight = 70;
    d.RA_ECW = 1;
    d.Fat_Min = 10;
    d.Water_Max = 50;
    d.PBF = 20;
    toPounds(d);
    QCOMPARE(d.Weight_lb, 154.322);
    QCOMPARE(d.Weight, 70.0);
    QCOMPARE(d.RA_ECW_lb, 2.2046);
    QCOMPARE(d.Fat_Min_lb, 22.046);
    QCOMPARE(d.Water_Max_lb, 110.23);
}

// row is the position of the Print row, ordered by id, that the sheet reads: M1 0, K3 3, the
// military K4 4, the water sheet 5; the children's sheet shares M1's row.
void ReportLoader::printFlags_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("junren");
    QTest::addColumn<int>("row");
    QTest::newRow("M1") << "BCA-M1" << "" << 0;
    QTest::newRow("K3 short form") << "K3" << "" << 3;
    QTest::newRow("water") << "水分报告" << "" << 5;
    QTest::newRow("children under M1") << "少年儿童报告" << "" << 0;
    QTest::newRow("military K4") << "BCA-K4" << "junren" << 4;
}

// Every cell gets "r<id>-<flag>" so that reading the wrong row or column shows in the value. Then,
// across all rows, WaterPrint becomes NULL, ScorePrint 'Yes' and FatPrint a lower-case 'yes'.
void ReportLoader::printFlags()
{
    QFETCH(QString, sheet);
    QFETCH(QString, junren);
    QFETCH(int, row);
    // Mark each row and each flag so a wrong row or column shows.
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT id FROM Print ORDER BY id")));
    QVector<int> ids;
    while (q.next())
        ids << q.value(0).toInt();
    // A fresh database holds six Print rows.
    QCOMPARE(ids.size(), 6);
    const QStringList names = printFlagNames();
    QCOMPARE(names.first(), QStringLiteral("IDPrint"));
    QCOMPARE(names.last(), QStringLiteral("ASMIPrint"));
    for (int id : ids) {
        QStringList sets;
        for (const QString &n : names)
            sets << QStringLiteral("%1 = '%2'").arg(n, QStringLiteral("r%1-%2").arg(id).arg(n));
        QVERIFY(q.exec(QStringLiteral("UPDATE Print SET %1 WHERE id = %2").arg(sets.join(", ")).arg(id)));
    }
    // No WHERE clause, so every row gets these three values, and the expected values below hold
    // whichever row is read.
    QVERIFY(q.exec(QStringLiteral("UPDATE Print SET WaterPrint = NULL, ScorePrint = 'Yes', FatPrint = 'yes'")));

    ReportData d;
    readPrintFlags(d, sheet, junren);
    // The military edition forces BodyAgePrint, ScorePrint and UnitPrint to "No", over whatever
    // the row holds.
    const bool military = junren == QLatin1String("junren");
    for (const QString &n : names) {
        const QString value = *printFlag(d, n);
        if (n == QLatin1String("WaterPrint"))
            QCOMPARE(value, QString());
        else if (n == QLatin1String("FatPrint"))
            QCOMPARE(value, QStringLiteral("yes"));
        else if (military && (n == "BodyAgePrint" || n == "ScorePrint" || n == "UnitPrint"))
            QCOMPARE(value, QStringLiteral("No"));
        else if (n == QLatin1String("ScorePrint"))
            QCOMPARE(value, QStringLiteral("Yes"));
        else
            QCOMPARE(value, QStringLiteral("r%1-%2").arg(ids.at(row)).arg(n));
    }
    // isOn does not treat the lower-case "yes" as on; ScorePrint's "Yes" counts as on unless the
    // military edition has forced it off.
    QVERIFY(!isOn(d.FatPrint));
    QCOMPARE(isOn(d.ScorePrint), !military);
}

// Deletes the highest-id row, the one the water sheet reads. Every flag must then be empty, the
// stale WaterPrint included; a dropped table must give the same result.
void ReportLoader::printFlagsOfMissingRowAreEmpty()
{
    QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM Print WHERE id = (SELECT MAX(id) FROM Print)")));
    ReportData d;
    d.WaterPrint = QStringLiteral("Yes"); // from an earlier paint
    readPrintFlags(d, QStringLiteral("水分报告"), QString());
    for (const QString &n : printFlagNames())
        QVERIFY2(printFlag(d, n)->isEmpty(), qPrintable(n));
    // a missing table reads the same
    QVERIFY(QSqlQuery().exec(QStringLiteral("DROP TABLE Print")));
    // A stale flag again, to show the missing table also resets the flags.
    d.IDPrint = QStringLiteral("Yes");
    readPrintFlags(d, QStringLiteral("BCA-M1"), QString());
    QVERIFY(d.IDPrint.isEmpty());
}

QTEST_GUILESS_MAIN(ReportLoader)
#include "tst_report_loader.moc"
