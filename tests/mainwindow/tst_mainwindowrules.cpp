#include "mainwindowrules.h"

#include <QtTest>

using namespace mainwindowrules;

class TestMainWindowRules : public QObject
{
    Q_OBJECT
private slots:
    void dpi_data();
    void dpi();
    void height_data();
    void height();
    void heightInput_data();
    void heightInput();
    void sex_data();
    void sex();
    void toolbar_data();
    void toolbar();
    void summaryCaptions();
    void bodyTypes_data();
    void bodyTypes();
    void summaryTexts_data();
    void summaryTexts();
    void pbfRanges_data();
    void pbfRanges();
    void pcStartChecks_data();
    void pcStartChecks();
};

void TestMainWindowRules::dpi_data()
{
    QTest::addColumn<double>("raw");
    QTest::addColumn<double>("scale");
    const QList<QPair<double, double>> cases = {{1.09, 1.0}, {1.1, 1.25}, {1.39, 1.25}, {1.4, 1.5}, {1.59, 1.5},
                                                {1.6, 1.75}, {1.79, 1.75}, {1.8, 2.0},  {3.0, 2.0}, {0.5, 1.0}};
    for (const auto &c : cases)
        QTest::addRow("%g", c.first) << c.first << c.second;
}

void TestMainWindowRules::dpi()
{
    QFETCH(double, raw);
    QFETCH(double, scale);
    QCOMPARE(quantiseDpi(raw), scale);
}

void TestMainWindowRules::height_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<bool>("inchVisible");
    QTest::newRow("SI 165") << "165" << "SI" << "165.0" << "" << false;
    QTest::newRow("SI empty") << "" << "SI" << "0.0" << "" << false;
    QTest::newRow("SI text") << "tall" << "SI" << "0.0" << "" << false;
    QTest::newRow("BS 170") << "170" << "BS" << "5" << "7" << true;
    QTest::newRow("BS 182.88") << "182.88" << "BS" << "6" << "0" << true;
    QTest::newRow("BS 182 carries into the feet") << "182" << "BS" << "6" << "0" << true;
    QTest::newRow("BS 181 stays below") << "181" << "BS" << "5" << "11" << true;
    QTest::newRow("BS empty") << "" << "BS" << "0" << "0" << true;
    QTest::newRow("empty measure is BS") << "170" << "" << "5" << "7" << true;
}

void TestMainWindowRules::height()
{
    QFETCH(QString, stored);
    QFETCH(QString, measure);
    const HeightDisplay d = heightDisplay(stored, measure);
    QTEST(d.heightText, "height");
    QTEST(d.inchText, "inches");
    QTEST(d.inchVisible, "inchVisible");
    QCOMPARE(d.unitText, measure == QLatin1String("SI") ? QStringLiteral("<font color='grey'>cm</font>")
                                                        : QStringLiteral("<font color='grey'>ft/in</font>"));
}

void TestMainWindowRules::heightInput_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<double>("cm");
    QTest::newRow("SI") << "172.5" << "9" << "SI" << 172.5;
    QTest::newRow("BS 5 ft 7") << "5" << "7" << "BS" << 170.18;
    QTest::newRow("BS empty inches") << "6" << "" << "BS" << 182.88;
}

void TestMainWindowRules::heightInput()
{
    QFETCH(QString, height);
    QFETCH(QString, inches);
    QFETCH(QString, measure);
    QFETCH(double, cm);
    QVERIFY(qAbs(heightInputCm(height, inches, measure) - cm) < 1e-9);
}

void TestMainWindowRules::sex_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    for (const char *male : {"男", "male", "Male", "1", "Masculino"})
        QTest::addRow("male %s", male) << QString::fromUtf8(male) << 1;
    for (const char *female : {"女", "female", "Female", "2", "Feminino"})
        QTest::addRow("female %s", female) << QString::fromUtf8(female) << 2;
    for (const char *none : {"性别", "gender", "Gender", "gênero", "0", "Gênero", "", "M"})
        QTest::addRow("none %s", none) << QString::fromUtf8(none) << 0;
}

void TestMainWindowRules::sex()
{
    QFETCH(QString, stored);
    QTEST(sexIndex(stored), "index");
}

void TestMainWindowRules::toolbar_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("advice");
    QTest::addColumn<QString>("contact");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("Chinese") << "简体中文" << 12 << true << "联系我们" << true;
    QTest::newRow("English") << "English" << 10 << false << "contact" << false;
    QTest::newRow("Portuguese") << "português" << 10 << false << "contato" << false;
    QTest::newRow("other") << "" << 10 << false << "联系我们" << true;
}

void TestMainWindowRules::toolbar()
{
    QFETCH(QString, language);
    const QVector<ToolbarEntry> entries = toolbarEntries(language);
    QTEST(int(entries.size()), "entries");
    QTEST(entries.contains(ToolbarEntry::Nutrition) && entries.contains(ToolbarEntry::Fitness), "advice");
    QCOMPARE(entries.first(), ToolbarEntry::Config);
    QCOMPARE(entries.last(), ToolbarEntry::Contact);
    QTEST(contactAction(language).caption, "contact");
    QTEST(chineseLayout(language), "chinese");
}

void TestMainWindowRules::summaryCaptions()
{
    int pounds = 0;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column <= 4; column += 2) {
            const QString si = summaryCaption(row, column, QStringLiteral("SI"));
            const QString bs = summaryCaption(row, column, QStringLiteral("BS"));
            QVERIFY(!si.contains(QStringLiteral("(lb)")));
            QCOMPARE(summaryCaption(row, column, QStringLiteral("bs")), si);
            if (bs != si) {
                QCOMPARE(bs, QString(si).replace(QStringLiteral("(kg)"), QStringLiteral("(lb)")));
                QVERIFY(massCaptionCells().contains(qMakePair(row, column)));
                ++pounds;
            }
        }
    }
    QCOMPARE(pounds, massCaptionCells().size());
    QCOMPARE(summaryCaption(4, 0, QStringLiteral("BS")), QStringLiteral("身高(cm)"));
    QCOMPARE(summaryHeaderLabels(QStringLiteral("English")).first(), QStringLiteral("project"));
    QCOMPARE(summaryHeaderLabels(QStringLiteral("português")).at(1), QStringLiteral("dados"));
    QCOMPARE(summaryHeaderLabels(QString()).at(1), QStringLiteral("测量数据"));
}

void TestMainWindowRules::bodyTypes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("8 en") << "8" << "English" << "Muscular";
    QTest::newRow("8 pt") << "8" << "português" << "Muscular";
    QTest::newRow("8 cn") << "8" << "简体中文" << "超重型";
    QTest::newRow("1 pt") << "1" << "português" << "Gordura Invisivel";
    QTest::newRow("9 en") << "9" << "English" << "Athletic";
    QTest::newRow("0 unchanged") << "0" << "English" << "0";
    QTest::newRow("empty unchanged") << "" << "简体中文" << "";
    QTest::newRow("10 unchanged") << "10" << "简体中文" << "10";
}

void TestMainWindowRules::bodyTypes()
{
    QFETCH(QString, code);
    QFETCH(QString, language);
    QTEST(bodyTypeName(code, language), "name");
}

void TestMainWindowRules::summaryTexts_data()
{
    QTest::addColumn<QVariantList>("columns");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QStringList>("texts");
    const QVariantList row = {"A1", "20261201100000", "Ann", "女", 160.0, "2026-12-01", 70.0, 55.0, -15.0, 50.0, 30,
                              80.0, 35.0, 20.0, 28.6, 9.0, 40.0, 3.0, 27.3, 1400.0, 9.0, 0.86, 23.0, "3"};
    QTest::newRow("kg") << row << "SI"
                        << QStringList{"A1", "20261201100000", "Ann", "女", "160.0", "2026-12-01", "70.0", "55.0",
                                       "-15.0", "50.0", "30", "80.0", "35.0", "20.0", "28.6", "9.0", "40.0", "3.0",
                                       "27.3", "1400.0", "9.0", "0.86", "23.0", "消瘦型"};
    // Masses in pounds; height, shares, indices and energy stay as they are.
    QTest::newRow("lb") << row << "BS"
                        << QStringList{"A1", "20261201100000", "Ann", "女", "160.0", "2026-12-01", "154.3", "121.3",
                                       "-33.1", "110.2", "30", "80.0", "77.2", "44.1", "28.6", "19.8", "88.2", "6.6",
                                       "27.3", "1400.0", "9.0", "0.86", "50.7", "消瘦型"};
    QStringList none;
    for (int i = 0; i < 24; ++i)
        none << QString();
    for (int i : {4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22})
        none[i] = QStringLiteral("0.0");
    none[21] = QStringLiteral("0.00");
    QTest::newRow("no row") << QVariantList() << "SI" << none;
}

void TestMainWindowRules::summaryTexts()
{
    QFETCH(QVariantList, columns);
    QFETCH(QString, measure);
    QFETCH(QStringList, texts);
    QCOMPARE(mainwindowrules::summaryTexts(columns, measure, QStringLiteral("简体中文")), texts);
}

void TestMainWindowRules::pbfRanges_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    for (const char *male : {"男", "male", "Male", "Masculino"})
        QTest::newRow(male) << QString::fromUtf8(male) << 10.0 << 20.0;
    for (const char *other : {"女", "Feminino", ""})
        QTest::newRow(other) << QString::fromUtf8(other) << 18.0 << 28.0;
}

void TestMainWindowRules::pbfRanges()
{
    QFETCH(QString, sex);
    QFETCH(double, min);
    QFETCH(double, max);
    QCOMPARE(mainwindowrules::pbfRange(sex), qMakePair(min, max));
}

void TestMainWindowRules::pcStartChecks_data()
{
    using mainwindowrules::PcStartRefusal;
    QTest::addColumn<QStringList>("panel");  // uid, name, sex, height, inches, measure, birth year
    QTest::addColumn<QStringList>("record"); // name, sex, birth year, height
    QTest::addColumn<int>("refusal");
    const QStringList ann = {"A1", "Ann", "女", "160.0", "", "SI", "1990"};
    const QStringList annRow = {"Ann", "女", "1990", "160.0"};
    auto with = [](QStringList l, int i, const QString &v) {
        l[i] = v;
        return l;
    };
    QTest::newRow("all agree") << ann << annRow << int(PcStartRefusal::None);
    QTest::newRow("stored sex as a code") << ann << with(annRow, 1, "2") << int(PcStartRefusal::None);
    QTest::newRow("stored sex in English, capitalised") << ann << with(annRow, 1, "Female") << int(PcStartRefusal::None);
    QTest::newRow("no number") << with(ann, 0, "") << annRow << int(PcStartRefusal::IncompleteEntry);
    QTest::newRow("no height") << with(ann, 3, "") << annRow << int(PcStartRefusal::NoHeight);
    QTest::newRow("sex not chosen") << with(ann, 2, "性别") << annRow << int(PcStartRefusal::NoSex);
    QTest::newRow("too short") << with(ann, 3, "49.9") << annRow << int(PcStartRefusal::HeightOutOfRange);
    QTest::newRow("too tall") << with(ann, 3, "254.1") << annRow << int(PcStartRefusal::HeightOutOfRange);
    QTest::newRow("not registered") << ann << QStringList{"", "", "", "0"} << int(PcStartRefusal::NameDiffers);
    QTest::newRow("other name") << ann << with(annRow, 0, "Anne") << int(PcStartRefusal::NameDiffers);
    QTest::newRow("other sex") << ann << with(annRow, 1, "男") << int(PcStartRefusal::SexDiffers);
    QTest::newRow("unknown stored sex") << ann << with(annRow, 1, "x") << int(PcStartRefusal::SexDiffers);
    QTest::newRow("other birth year") << ann << with(annRow, 2, "1991") << int(PcStartRefusal::BirthYearDiffers);
    QTest::newRow("other height") << ann << with(annRow, 3, "160.1") << int(PcStartRefusal::HeightDiffers);
    // In ft/in the panel rounds to whole inches: 3 cm apart still agree.
    QTest::newRow("ft/in within 3 cm") << QStringList{"A1", "Ann", "女", "5", "3", "BS", "1990"}
                                       << with(annRow, 3, "162.0") << int(PcStartRefusal::None);
    QTest::newRow("ft/in beyond 3 cm") << QStringList{"A1", "Ann", "女", "5", "3", "BS", "1990"}
                                       << with(annRow, 3, "164.0") << int(PcStartRefusal::HeightDiffers);
}

void TestMainWindowRules::pcStartChecks()
{
    QFETCH(QStringList, panel);
    QFETCH(QStringList, record);
    QFETCH(int, refusal);
    mainwindowrules::PcTestPanel p;
    p.uid = panel.at(0);
    p.name = panel.at(1);
    p.sexText = panel.at(2);
    p.heightText = panel.at(3);
    p.inchText = panel.at(4);
    p.measure = panel.at(5);
    p.birthYear = panel.at(6).toInt();
    mainwindowrules::PcTestRecord r;
    r.name = record.at(0);
    r.sex = record.at(1);
    r.birthYear = record.at(2);
    r.heightCm = record.at(3).toDouble();
    QCOMPARE(int(mainwindowrules::pcStartRefusal(p, r)), refusal);
}

QTEST_APPLESS_MAIN(TestMainWindowRules)
#include "tst_mainwindowrules.moc"
