#include "destinationoutcomes.h"
#include "mainwindowrules.h"

#include <QDir>
#include <QRegularExpression>
#include <QTranslator>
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
    void heightInOtherUnits_data();
    void heightInOtherUnits();
    void toolbar_data();
    void toolbar();
    void summaryCaptions();
    void summaryTexts_data();
    void summaryTexts();
    void destinationLineInTheUiLanguage_data();
    void destinationLineInTheUiLanguage();
};

void TestMainWindowRules::dpi_data()
{
    QTest::addColumn<double>("raw");
    QTest::addColumn<double>("scale");
    const QList<QPair<double, double>> cases = {{1.09, 1.0}, {1.1, 1.25}, {1.39, 1.25}, {1.4, 1.5}, {1.59, 1.5},
                                                {1.6, 1.75}, {1.79, 1.75}, {1.8, 2.0},  {2.24, 2.0},
                                                {2.5, 2.5},  {3.125, 3.125}, {0.5, 1.0}};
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

void TestMainWindowRules::heightInOtherUnits_data()
{
    QTest::addColumn<QString>("height"); // as the form shows it, in `from`
    QTest::addColumn<QString>("inches");
    QTest::addColumn<QString>("stored"); // cm; empty: the add form
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("shown"); // feet'inches, or cm
    QTest::newRow("stored, SI to BS") << "172.7" << "" << "172.7" << "SI" << "BS" << "5'8";
    // Shown in whole inches, the stored height comes back as stored.
    QTest::newRow("stored, BS to SI") << "5" << "8" << "172.7" << "BS" << "SI" << "172.7";
    QTest::newRow("typed, SI to BS") << "180" << "" << "172.7" << "SI" << "BS" << "5'11";
    QTest::newRow("typed, BS to SI") << "6" << "0" << "172.7" << "BS" << "SI" << "182.9";
    QTest::newRow("typed feet alone, BS to SI") << "5" << "" << "" << "BS" << "SI" << "152.4";
    QTest::newRow("add form, SI to BS") << "170" << "" << "" << "SI" << "BS" << "5'7";
    QTest::newRow("empty stays empty") << "" << "" << "" << "SI" << "BS" << "'";
    QTest::newRow("no length, kept as typed") << "tall" << "" << "172.7" << "SI" << "BS" << "tall'";
    QTest::newRow("the same units: as typed") << "5" << "13" << "172.7" << "BS" << "BS" << "5'13";
}

// A unit switch with a height on the form: the stored one redrawn, a typed
// one converted, anything else kept as it is.
void TestMainWindowRules::heightInOtherUnits()
{
    QFETCH(QString, height);
    QFETCH(QString, inches);
    QFETCH(QString, stored);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, shown);
    const HeightDisplay d = mainwindowrules::heightInOtherUnits(height, inches, stored, from, to);
    const bool si = to == QLatin1String("SI");
    QCOMPARE(si ? d.heightText : d.heightText + QLatin1Char('\'') + d.inchText, shown);
    QCOMPARE(d.inchVisible, !si);
    QCOMPARE(d.unitText, heightDisplay(QString(), to).unitText);
}

void TestMainWindowRules::toolbar_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("advice");
    QTest::addColumn<QString>("contact");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("Chinese") << "简体中文" << 14 << true << "联系我们" << true;
    QTest::newRow("English") << "English" << 11 << false << "contact" << false;
    QTest::newRow("Portuguese") << "português" << 11 << false << "contato" << false;
    QTest::newRow("other") << "" << 11 << false << "联系我们" << true;
}

void TestMainWindowRules::toolbar()
{
    QFETCH(QString, language);
    const QVector<ToolbarEntry> entries = toolbarEntries(language);
    QTEST(int(entries.size()), "entries");
    QTEST(entries.contains(ToolbarEntry::Nutrition) && entries.contains(ToolbarEntry::Fitness), "advice");
    QCOMPARE(entries.first(), ToolbarEntry::Config);
    QCOMPARE(entries.last(), ToolbarEntry::Contact);
    QCOMPARE(entries.at(entries.size() - 2), ToolbarEntry::Help);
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
    QCOMPARE(summaryHeaderLabels(),
             (QStringList{"指标", "测量数据", "指标", "测量数据", "指标", "测量数据"}));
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

// The destination line in the English and Portuguese program: every
// caption and state word in the UI language, none left in Chinese.
void TestMainWindowRules::destinationLineInTheUiLanguage_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << "tarnwick_en_CN.qm"
                             << "Result 20261213101010:\nRemote DB: not set\nResult server: failed - refused\n"
                                "Picture server: under way\nFTP: done";
    QTest::newRow("Portuguese") << "tarnwick_pt_CN.qm" << QString();
}

void TestMainWindowRules::destinationLineInTheUiLanguage()
{
    QFETCH(QString, qm);
    QFETCH(QString, expected);
    QTranslator translator;
    QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(qm)));
    QCoreApplication::installTranslator(&translator);
    const QString testID = QStringLiteral("20261213101010");
    DestinationOutcomes outcomes;
    outcomes.start(testID, {false, true, true, true});
    outcomes.report(testID, DestinationOutcomes::ResultServer, false, QStringLiteral("refused"));
    outcomes.report(testID, DestinationOutcomes::Ftp, true);
    const QString text = outcomes.text();
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\p{Han}"))), qPrintable(text));
    if (!expected.isEmpty())
        QCOMPARE(text, expected);
}

QTEST_GUILESS_MAIN(TestMainWindowRules)
#include "tst_mainwindowrules.moc"
