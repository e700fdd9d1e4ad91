// The person panel's rules before a PC-controlled test: the height typed
// in, the sex chosen, and the checks against the registered person.

#include "pcteststart.h"
#include "personrules.h"

#include <QtTest>

class TestPcTestStart : public QObject
{
    Q_OBJECT
private slots:
    void heightInput_data();
    void heightInput();
    void sex_data();
    void sex();
    void pcStartChecks_data();
    void pcStartChecks();
};

void TestPcTestStart::heightInput_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<double>("cm");
    // In SI the height is taken as centimetres and the inches field, 9 here, is ignored.
    QTest::newRow("SI") << "172.5" << "9" << "SI" << 172.5;
    // 5 ft 7 in is 67 in; 67 × 2.54 gives 170.18 cm.
    QTest::newRow("BS 5 ft 7") << "5" << "7" << "BS" << 170.18;
    // Empty inches count as 0: 6 ft is 72 in, and 72 × 2.54 gives 182.88 cm.
    QTest::newRow("BS empty inches") << "6" << "" << "BS" << 182.88;
}

void TestPcTestStart::heightInput()
{
    QFETCH(QString, height);
    QFETCH(QString, inches);
    QFETCH(QString, measure);
    QFETCH(double, cm);
    // Compared within 1e-9 rather than exactly, because the inch conversion is floating-point.
    QVERIFY(qAbs(personrules::heightInputCm(height, inches, measure) - cm) < 1e-9);
}


void TestPcTestStart::sex_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    // Index 1 for male and 2 for female, each in Chinese, in English in two capitalisations, as a
    // numeric code and in Portuguese.
    for (const char *male : {"男", "male", "Male", "1", "Masculino"})
        QTest::addRow("male %s", male) << QString::fromUtf8(male) << 1;
    for (const char *female : {"女", "female", "Female", "2", "Feminino"})
        QTest::addRow("female %s", female) << QString::fromUtf8(female) << 2;
    // Index 0 for the "gender" captions shown when nothing is chosen, for "0" and the empty
    // string, and for a single letter such as "M".
    for (const char *none : {"性别", "gender", "Gender", "gênero", "0", "Gênero", "", "M"})
        QTest::addRow("none %s", none) << QString::fromUtf8(none) << 0;
}

void TestPcTestStart::sex()
{
    QFETCH(QString, stored);
    QTEST(personrules::sexIndex(stored), "index");
}


void TestPcTestStart::pcStartChecks_data()
{
    using pcteststart::PcStartRefusal;
    QTest::addColumn<QStringList>("panel");  // uid, name, sex, height, inches, measure, birth year
    QTest::addColumn<QStringList>("record"); // name, sex, birth year, height
    QTest::addColumn<int>("refusal");
    const QStringList ann = {"A1", "Ann", "女", "160.0", "", "SI", "1990"};
    const QStringList annRow = {"Ann", "女", "1990", "160.0"};
    // Copies the list and replaces one entry, so each row below changes one field of the agreeing
    // Ann.
    auto with = [](QStringList l, int i, const QString &v) {
        l[i] = v;
        return l;
    };
    QTest::newRow("all agree") << ann << annRow << int(PcStartRefusal::None);
    // A register storing "2" or "Female" agrees with the panel's 女, since sexIndex gives 2 for
    // each.
    QTest::newRow("stored sex as a code") << ann << with(annRow, 1, "2") << int(PcStartRefusal::None);
    QTest::newRow("stored sex in English, capitalised") << ann << with(annRow, 1, "Female") << int(PcStartRefusal::None);
    // A panel without a user number is refused as an incomplete entry.
    QTest::newRow("no number") << with(ann, 0, "") << annRow << int(PcStartRefusal::IncompleteEntry);
    QTest::newRow("no height") << with(ann, 3, "") << annRow << int(PcStartRefusal::NoHeight);
    QTest::newRow("sex not chosen") << with(ann, 2, "性别") << annRow << int(PcStartRefusal::NoSex);
    // 49.9 and 254.1 cm lie just outside the accepted height range.
    QTest::newRow("too short") << with(ann, 3, "49.9") << annRow << int(PcStartRefusal::HeightOutOfRange);
    QTest::newRow("too tall") << with(ann, 3, "254.1") << annRow << int(PcStartRefusal::HeightOutOfRange);
    // An unregistered row has an empty name, so the name check refuses it.
    QTest::newRow("not registered") << ann << QStringList{"", "", "", "0"} << int(PcStartRefusal::NameDiffers);
    QTest::newRow("other name") << ann << with(annRow, 0, "Anne") << int(PcStartRefusal::NameDiffers);
    QTest::newRow("other sex") << ann << with(annRow, 1, "男") << int(PcStartRefusal::SexDiffers);
    // A stored sex that maps to no index never matches the panel's choice.
    QTest::newRow("unknown stored sex") << ann << with(annRow, 1, "x") << int(PcStartRefusal::SexDiffers);
    // The year box's "not entered" (its minimum, 1899) against a row
    // without a birth year (read as 0), or against one with a year.
    QTest::newRow("no birth year") << with(ann, 6, "1899") << with(annRow, 2, "0") << int(PcStartRefusal::NoBirthYear);
    // 1899 in the panel means "not entered" even when the register holds 1990.
    QTest::newRow("birth year emptied in the panel") << with(ann, 6, "1899") << annRow
                                                     << int(PcStartRefusal::NoBirthYear);
    // A row read as year 0 differs from the panel's 1990.
    QTest::newRow("birth year only in the panel") << ann << with(annRow, 2, "0") << int(PcStartRefusal::BirthYearDiffers);
    QTest::newRow("other birth year") << ann << with(annRow, 2, "1991") << int(PcStartRefusal::BirthYearDiffers);
    // In SI the heights must agree exactly; 0.1 cm off is refused.
    QTest::newRow("other height") << ann << with(annRow, 3, "160.1") << int(PcStartRefusal::HeightDiffers);
    // In ft/in the panel shows the register's height to the whole inch: it
    // agrees when it shows what the register's height is shown as (5'3" is
    // 158.8 to 161.2 cm), and not a whole inch off, however few cm that is.
    QTest::newRow("ft/in as the register shows it") << QStringList{"A1", "Ann", "女", "5", "3", "BS", "1990"}
                                                    << with(annRow, 3, "160.5") << int(PcStartRefusal::None);
    // 5 ft 3 in is 63 in, or 160.02 cm; 158.8 / 2.54 = 62.52 rounds to 63 in, so the register's
    // height agrees.
    QTest::newRow("ft/in, the register's lowest of that inch") << QStringList{"A1", "Ann", "女", "5", "3", "BS", "1990"}
                                                               << with(annRow, 3, "158.8") << int(PcStartRefusal::None);
    // 162.0 / 2.54 = 63.78 rounds to 64 in, an inch off, though only about 2 cm from 160.02.
    QTest::newRow("ft/in an inch below") << QStringList{"A1", "Ann", "女", "5", "3", "BS", "1990"}
                                         << with(annRow, 3, "162.0") << int(PcStartRefusal::HeightDiffers);
    // 164.0 / 2.54 = 64.57 rounds to 65 in, two inches above the panel's 63.
    QTest::newRow("ft/in beyond 3 cm") << QStringList{"A1", "Ann", "女", "5", "3", "BS", "1990"}
                                       << with(annRow, 3, "164.0") << int(PcStartRefusal::HeightDiffers);
}

void TestPcTestStart::pcStartChecks()
{
    QFETCH(QStringList, panel);
    QFETCH(QStringList, record);
    QFETCH(int, refusal);
    pcteststart::PcTestPanel p;
    p.uid = panel.at(0);
    p.name = panel.at(1);
    p.sexText = panel.at(2);
    p.heightText = panel.at(3);
    p.inchText = panel.at(4);
    p.measure = panel.at(5);
    // The year box's value as an int; "1899" gives its minimum, which means not entered.
    p.birthYear = panel.at(6).toInt();
    pcteststart::PcTestRecord r;
    r.name = record.at(0);
    r.sex = record.at(1);
    // The register's birth year is kept as text; "0" stands for a row without a year.
    r.birthYear = record.at(2);
    r.heightCm = record.at(3).toDouble();
    QCOMPARE(int(pcteststart::pcStartRefusal(p, r)), refusal);
}

QTEST_APPLESS_MAIN(TestPcTestStart)
#include "tst_pcteststart.moc"
