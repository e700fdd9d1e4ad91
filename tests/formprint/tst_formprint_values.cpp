// The values a form page prints: the row chosen for a print-list entry,
// the columns read and what is worked out from them, and the number forms.

#include "formitems.h"
#include "formresult.h"
#include "reportfixture.h"
#include "resultfixtures.h"
#include "testenv.h"

#include <QImage>
#include <QPainter>
#include <QSqlField>
#include <QSqlQuery>
#include <QtTest>

using namespace formprint;
using C = storage::ResultColumn;

namespace {

// Builds the record in the shape a stored result row has, from column names and their values, so
// each test can set only the columns it needs.
QSqlRecord record(const QVariantMap &values)
{
    return resultRecordOf(values);
}

// Equality within 1e-4, because pound values come from products such as 70 × 2.2046 = 154.322 that
// are not exact in floating point.
bool near(double a, double b)
{
    return qAbs(a - b) < 1e-4;
}

} // namespace

// Each test gets a new working directory and a freshly opened default database; init sets them up
// and cleanup undoes them in reverse order.
class FormValues : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void derived_data();
    void derived();
    void pounds();
    void bodyType_data();
    void bodyType();
    void emptyRow();
    void rowOfEntry_data();
    void rowOfEntry();
    void numberForms_data();
    void numberForms();
    void fontSizes_data();
    void fontSizes();

private:
    std::unique_ptr<TempWorkDir> m_dir;
};

void FormValues::init()
{
    // The directory is made before the database is opened, and cleanup releases it only after the
    // database is closed.
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
}

void FormValues::cleanup()
{
    closeDefaultDatabase();
    m_dir.reset();
}

void FormValues::derived_data()
{
    QTest::addColumn<QString>("testID");
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("date");
    // Age is the TestID's first four digits minus the birth year: 2023 − 1980 = 43. The date text
    // is cut from the fourteen digits by position.
    QTest::newRow("born 1980") << "20231108093015" << 1980 << 43 << "2023-11-08  09:30:15";
    // With birth year 0, the age is just the TestID's year, 2023.
    QTest::newRow("no birth year") << "20231108093015" << 0 << 2023 << "2023-11-08  09:30:15";
    // "abc" reads as year 0, so the age is 0 − 1980. Date pieces past the end of the text come out
    // empty, leaving only the separators.
    QTest::newRow("a TestID that is no time") << "abc" << 1980 << -1980 << "abc--  ::";
}

void FormValues::derived()
{
    QFETCH(QString, testID);
    QFETCH(int, birthYear);
    QFETCH(int, age);
    QFETCH(QString, date);
    const FormResult r = formResultFromRecord(record({{"TestID", testID}, {"BirthYear", birthYear}}));
    QCOMPARE(r.age, age);
    QCOMPARE(r.dateText, date);
}

void FormValues::pounds()
{
    // Weight 70 kg with a body-fat range of 10-20 %: the stored fat range
    // is not used.
    const FormResult r = formResultFromRecord(record({{"Weight", "70.0"},
                                                      {"PBF_Min", "10.0"},
                                                      {"PBF_Max", "20.0"},
                                                      {"Fat_Min", "1.0"},
                                                      {"Fat_Max", "2.0"},
                                                      {"TR_fat", "5.0"},
                                                      {"TR_bone", "1.0"},
                                                      {"Standard_weight", "65.0"}}));
    // The fat range comes from weight × PBF percent: 70 × 10 % = 7 and 70 × 20 % = 14, and their
    // middle is 10.5. Fat_Min and Fat_Max are ignored.
    QVERIFY(near(r.FatMin, 7.0));
    QVERIFY(near(r.FatMax, 14.0));
    QVERIFY(near(r.fatMiddle, 10.5));
    // Kilograms × 2.2046: 70 × 2.2046 = 154.322, and TR_fat gives 5 × 2.2046 = 11.023.
    QVERIFY(near(r.lb(C::Weight), 154.322));
    QVERIFY(near(r.fatMinLb, 7.0 * 2.2046));
    QVERIFY(near(r.lb(C::TR_fat), 11.023));
    QCOMPARE(r.lb(C::TR_bone), 0.0);          // segment bones have no pound value
    QCOMPARE(r.lb(C::Standard_weight), 0.0);  // converted by its item itself
    // The bone range is 4.5 % and 5.5 % of the pound weight: 154.322 × 0.045 = 6.94449 and × 0.055
    // = 8.48771.
    QVERIFY(near(r.boneMinLb, 6.94449));
    QVERIFY(near(r.boneMaxLb, 8.48771));
    QVERIFY(near(r.proteinMinLb, 0.1395 * 154.322));
    QVERIFY(near(r.proteinMaxLb, 0.1705 * 154.322));
    QVERIFY(near(r.waterMinLb, 0.54 * 154.322));
    QVERIFY(near(r.waterMaxLb, 0.66 * 154.322));
    // 0.54 × 154.322 = 83.334 and 0.66 × 154.322 = 101.853, which print with one decimal as 83.3
    // and 101.9.
    QCOMPARE(f1(r.waterMinLb), QStringLiteral("83.3"));
    QCOMPARE(f1(r.waterMaxLb), QStringLiteral("101.9"));
}

void FormValues::bodyType_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    // The code is taken from either a digit or one of the Chinese type names. An English name,
    // anything outside 1 to 9, or empty text gives 0.
    QTest::newRow("digit") << "8" << 8;
    QTest::newRow("name") << "超重肌肉型" << 8;
    QTest::newRow("first") << "隐性肥胖型" << 1;
    QTest::newRow("last") << "运动员型" << 9;
    QTest::newRow("English name") << "Obese" << 0;
    QTest::newRow("out of range") << "10" << 0;
    QTest::newRow("empty") << "" << 0;
}

void FormValues::bodyType()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(bodyTypeCode(text), code);
    // The same code must come out through formResultFromRecord, so reading a record uses the same
    // lookup.
    QCOMPARE(formResultFromRecord(record({{"BodyType", text}})).bodyTypeCode, code);
}

void FormValues::emptyRow()
{
    // A record with no fields must not fail. Text comes out empty, numbers come out 0, and the
    // date keeps only its separators.
    const FormResult r = formResultFromRecord(QSqlRecord());
    QCOMPARE(r.text(C::UID), QString());
    QCOMPARE(r.value(C::Weight), 0.0);
    QCOMPARE(r.whole(C::Body_age), 0);
    QCOMPARE(r.age, 0);
    QCOMPARE(r.dateText, QStringLiteral("--  ::"));
    QCOMPARE(r.bodyTypeCode, 0);
}

void FormValues::rowOfEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("testID"); // of the row read; empty: none
    // An entry that is a TestID reads that row even when it belongs to another person.
    QTest::newRow("a TestID") << "20240102090000" << "1001" << "20240102090000";
    QTest::newRow("another person's TestID") << "20240301090000" << "1001" << "20240301090000";
    // "0", or an entry with a dash, stands for the person's newest result, here the February row
    // of person 1001.
    QTest::newRow("0: the person's newest") << "0" << "1001" << "20240202090000";
    QTest::newRow("with a dash: the person's newest") << "2024-01-02" << "1001" << "20240202090000";
    // With no person, no matching results or an unknown TestID, no row is read, and the result's
    // values stay empty or zero.
    QTest::newRow("0 without a person") << "0" << "" << "";
    QTest::newRow("0, person without results") << "0" << "3003" << "";
    QTest::newRow("an unknown TestID") << "20990101000000" << "1001" << "";
    // Quotes are matched as plain text, so these entries find no row instead of matching every
    // row.
    QTest::newRow("a quote in the person number") << "0" << "1001' OR '1'='1" << "";
    QTest::newRow("a quote in the TestID") << "x' OR '1'='1" << "1001" << "";
}

void FormValues::rowOfEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, person);
    QFETCH(QString, testID);
    for (const auto &[id, uid] : {std::pair{"20240102090000", "1001"}, std::pair{"20240202090000", "1001"},
                                  std::pair{"20240301090000", "2002"}})
        QVERIFY(insertResult(sampleResult(QLatin1String(id), QLatin1String(uid))));
    const QSqlRecord row = readResultRow(entry, person);
    QCOMPARE(row.value("TestID").toString(), testID);
    const FormResult r = formResultFromRecord(row);
    QCOMPARE(r.text(C::TestID), testID);
    if (testID.isEmpty()) {
        QCOMPARE(r.value(C::Weight), 0.0);
    } else {
        QCOMPARE(r.value(C::Weight), 70.0);
        QCOMPARE(r.text(C::Name), QStringLiteral("Result name"));
        // The sample rows give birth year 1980 and weight 70, so the age is the TestID's year
        // minus 1980.
        QCOMPARE(r.age, testID.left(4).toInt() - 1980);
    }
}

void FormValues::numberForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // f1 and f2 give fixed one and two decimals. g drops trailing zeros. range wraps two texts as
    // [a-b], and percent appends "%".
    QTest::newRow("f1") << f1(70.0) << "70.0";
    QTest::newRow("f1 rounds") << f1(35.26) << "35.3";
    QTest::newRow("f2") << f2(1.5) << "1.50";
    QTest::newRow("g whole") << g(70.0) << "70";
    QTest::newRow("g fraction") << g(35.25) << "35.25";
    QTest::newRow("g six digits") << g(154.3220) << "154.322";
    QTest::newRow("range") << range(f1(7), f1(14)) << "[7.0-14.0]";
    QTest::newRow("percent") << percent(g(20)) << "20%";
    QTest::newRow("check mark") << checkMark() << "√";
}

void FormValues::numberForms()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void FormValues::fontSizes_data()
{
    QTest::addColumn<QString>("fontSize");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("small");
    // Points are a size on paper already: the printer's resolution leaves
    // them as they are.
    QTest::newRow("12 at 96 dpi") << "12" << 1.0 << 12 << 10;
    QTest::newRow("12 at 120 dpi") << "12" << 1.25 << 12 << 10;
    QTest::newRow("12 at 144 dpi") << "12" << 1.5 << 12 << 10;
    // "12.5" is no whole number, so the standard size is 0 and the small size is 0 − 2 = −2.
    QTest::newRow("no whole number") << "12.5" << 1.5 << 0 << -2;
}

void FormValues::fontSizes()
{
    QFETCH(QString, fontSize);
    QFETCH(double, scale);
    QFETCH(int, standard);
    QFETCH(int, small);
    const int size = standardFontSizeOf(fontSize);
    QCOMPARE(size, standard);
    QImage paper(20, 20, QImage::Format_RGB32);
    QPainter painter(&paper);
    const PositionSet positions;
    // The small size passed is always the standard size minus 2.
    FormPage page(painter, positions, scale, size, size - 2, false);
    page.startPage();
    // Sizes of 0 or less are not applied, so the painter keeps this default family's point size.
    const int fallback = QFont(QStringLiteral("Times")).pointSize(); // a size not above 0 is not applied
    QCOMPARE(page.pointSize(), standard > 0 ? standard : fallback);
    page.setSmallSize();
    QCOMPARE(painter.font().pointSize(), small > 0 ? small : fallback);
    // An explicit setSize of 8 applies as it is, whatever the scale.
    page.setSize(8);
    QCOMPARE(painter.font().pointSize(), 8);
}

QTEST_MAIN(FormValues)
#include "tst_formprint_values.moc"
