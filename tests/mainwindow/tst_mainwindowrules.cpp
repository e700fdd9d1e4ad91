/*
 * Checks the pure rules behind the main window, each as a data-driven Qt test: DPI quantising, the
 * height display in centimetres or feet and inches, how a height entry survives unit switches and
 * when it still stands for a stored row, the toolbar per UI language, and the summary table's
 * captions and texts. It also checks the destination status line under a loaded translation. Each
 * test calls the mainwindowrules functions directly, with no window built. Only the last test
 * touches shared state: it installs a translator and removes it again before checking.
 */
#include "destinationoutcomes.h"
#include "mainwindowrules.h"

#include <QDir>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

using namespace mainwindowrules;

// Each private slot with a _data partner runs once per row that partner adds, fetching that row's
// columns by name.
class TestMainWindowRules : public QObject
{
    Q_OBJECT
private slots:
    void dpi_data();
    void dpi();
    void height_data();
    void height();
    void heightThroughUnitSwitches_data();
    void heightThroughUnitSwitches();
    void aHeightStandsForItsRowUntilTyped_data();
    void aHeightStandsForItsRowUntilTyped();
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
    // The rows fix the bands: below 1.1 gives 1.0, 1.1 to 1.39 gives 1.25, 1.4 to 1.59 gives 1.5,
    // 1.6 to 1.79 gives 1.75, and 1.8 up to at least 2.24 gives 2.0. 2.5 and 3.125 come back as
    // they are, and a factor below one (0.5) is raised to 1.0.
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
    // SI shows the stored centimetres with one decimal and hides the inch field; empty or
    // non-numeric text shows 0.0.
    QTest::newRow("SI 165") << "165" << "SI" << "165.0" << "" << false;
    QTest::newRow("SI empty") << "" << "SI" << "0.0" << "" << false;
    QTest::newRow("SI text") << "tall" << "SI" << "0.0" << "" << false;
    // Imperial: 170 cm is 66.93 in, rounded to 67 in, shown as 5 ft 7 in.
    QTest::newRow("BS 170") << "170" << "BS" << "5" << "7" << true;
    QTest::newRow("BS 182.88") << "182.88" << "BS" << "6" << "0" << true;
    // 182 cm is 71.65 in, which rounds to 72 and so carries into 6 ft 0 in rather than 5 ft 12 in;
    // 181 cm is 71.26 in and stays at 5 ft 11 in.
    QTest::newRow("BS 182 carries into the feet") << "182" << "BS" << "6" << "0" << true;
    QTest::newRow("BS 181 stays below") << "181" << "BS" << "5" << "11" << true;
    QTest::newRow("BS empty") << "" << "BS" << "0" << "0" << true;
    // Any measure other than "SI", the empty one included, is shown in feet and inches.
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
    // The unit label is grey HTML markup chosen only by whether the measure is exactly "SI".
    QCOMPARE(d.unitText, measure == QLatin1String("SI") ? QStringLiteral("<font color='grey'>cm</font>")
                                                        : QStringLiteral("<font color='grey'>ft/in</font>"));
}

void TestMainWindowRules::heightThroughUnitSwitches_data()
{
    QTest::addColumn<QString>("entered"); // "stored" (the register's), or the units typed in
    QTest::addColumn<QString>("height");  // cm, or feet
    QTest::addColumn<QString>("inches");
    QTest::addColumn<QStringList>("switches"); // the units switched to, in turn
    QTest::addColumn<QStringList>("shown");    // after each switch: cm, or feet'inches
    QTest::addColumn<QString>("cm");           // what a save takes (one decimal); empty: no length
    // Splits a comma list into unit names, e.g. "BS,SI" into the two switches made in turn.
    const auto units = [](const char *list) { return QString::fromLatin1(list).split(QLatin1Char(',')); };
    QTest::newRow("stored, there and back") << "stored" << "172.7" << "" << units("BS,SI") << QStringList{"5'8", "172.7"}
                                            << "172.7";
    QTest::newRow("stored 180.3, back and forth") << "stored" << "180.3" << "" << units("BS,SI,BS")
                                                  << QStringList{"5'11", "180.3", "5'11"} << "180.3";
    // A typed height keeps its own precision: never the whole inches shown.
    QTest::newRow("typed 180 cm, there and back") << "SI" << "180" << "" << units("BS,SI")
                                                  << QStringList{"5'11", "180"} << "180.0";
    // 175 cm shows as 5'9 (68.9 in), yet switching back shows 175, not 69 in converted back
    // (175.3).
    QTest::newRow("typed 175 cm, there and back") << "SI" << "175" << "" << units("BS,SI")
                                                  << QStringList{"5'9", "175"} << "175.0";
    // The saved value is formatted to one decimal, so 180.26 is saved as 180.3 while the form
    // keeps showing 180.26.
    QTest::newRow("typed 180.26 cm, twice") << "SI" << "180.26" << "" << units("BS,SI,BS,SI")
                                            << QStringList{"5'11", "180.26", "5'11", "180.26"} << "180.3";
    QTest::newRow("typed 180 cm, saved in ft/in") << "SI" << "180" << "" << units("BS") << QStringList{"5'11"}
                                                  << "180.0";
    // Typed imperial converts by total inches: 5'11 is 71 in × 2.54 = 180.34, shown and saved as
    // 180.3.
    QTest::newRow("typed 5'11, there and back") << "BS" << "5" << "11" << units("SI,BS")
                                                << QStringList{"180.3", "5'11"} << "180.3";
    // 71.5 in × 2.54 = 181.61, so 181.6.
    QTest::newRow("typed 5'11.5, saved in cm") << "BS" << "5" << "11.5" << units("SI") << QStringList{"181.6"}
                                               << "181.6";
    QTest::newRow("typed 6'0") << "BS" << "6" << "0" << units("SI") << QStringList{"182.9"} << "182.9";
    QTest::newRow("typed feet alone") << "BS" << "5" << "" << units("SI") << QStringList{"152.4"} << "152.4";
    // With nothing entered, the imperial view has empty feet and inch fields, joined here as a
    // lone apostrophe, and no length is saved.
    QTest::newRow("empty stays empty") << "SI" << "" << "" << units("BS,SI") << QStringList{"'", ""} << "";
    // Non-numeric text passes unchanged into the feet field and back, and yields no saved value.
    QTest::newRow("no length, kept as typed") << "SI" << "tall" << "" << units("BS,SI")
                                              << QStringList{"tall'", "tall"} << "";
    // Switching to the units already entered shows the entry as typed, even 13 inches; the save
    // still converts 73 in to 185.42, so 185.4.
    QTest::newRow("the same units: as typed") << "BS" << "5" << "13" << units("BS") << QStringList{"5'13"}
                                              << "185.4";
}

// A height on the form through unit switches: drawn from what was entered
// every time, so a switch there and back shows it as entered, and the
// value a save takes is the one entered, whatever was shown between.
void TestMainWindowRules::heightThroughUnitSwitches()
{
    QFETCH(QString, entered);
    QFETCH(QString, height);
    QFETCH(QString, inches);
    QFETCH(QStringList, switches);
    QFETCH(QStringList, shown);
    QFETCH(QString, cm);
    // "stored" builds the entry from the register's centimetres; any other value names the unit
    // the height was typed in.
    const HeightEntry entry = entered == QLatin1String("stored") ? registeredHeight(height)
                                                                 : typedHeight(height, inches, entered);
    QStringList seen;
    for (const QString &to : switches) {
        // Each view is drawn from the unchanged entry, never from the previous view, so rounding
        // in one switch cannot build up over the next.
        const HeightDisplay d = heightShown(entry, to);
        const bool si = to == QLatin1String("SI");
        seen << (si ? d.heightText : d.heightText + QLatin1Char('\'') + d.inchText);
        // The inch field shows exactly when the target unit is not SI.
        QCOMPARE(d.inchVisible, !si);
        // The unit label must match what the plain display gives for that unit with no height.
        QCOMPARE(d.unitText, heightDisplay(QString(), to).unitText);
    }
    QCOMPARE(seen, shown);
    // heightCm yields no value when the entry holds no length; that case is compared as an empty
    // string.
    const std::optional<double> saved = heightCm(entry);
    QCOMPARE(saved ? QString::number(*saved, 'f', 1) : QString(), cm);
}

void TestMainWindowRules::aHeightStandsForItsRowUntilTyped_data()
{
    QTest::addColumn<QString>("entered"); // "stored": filled from the row; else the unit typed in
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<QString>("row"); // the stored height, cm
    QTest::addColumn<bool>("stands");
    // A registered entry stands for its row whether or not the row has a height.
    QTest::newRow("registered without a height") << "stored" << "" << "" << "" << true;
    QTest::newRow("registered with one") << "stored" << "172.7" << "" << "172.7" << true;
    // The comparison is by number, so the row text " 172.70" and the entry 172.7 agree.
    QTest::newRow("registered, the row's own text") << "stored" << " 172.70" << "" << "172.7" << true;
    QTest::newRow("typed over no height") << "SI" << "170" << "" << "" << false;
    // A typed value stands only if it equals the stored height; typing over a row with no height
    // never does.
    QTest::newRow("typed the stored value") << "SI" << "172.7" << "" << "172.7" << true;
    QTest::newRow("typed another") << "SI" << "172.8" << "" << "172.7" << false;
    // 172.7 cm is 67.99 in, shown for the row as 5'8, so typing 5'8 leaves the row's height
    // standing while 5'9 does not.
    QTest::newRow("ft/in as shown for the row") << "BS" << "5" << "8" << "172.7" << true;
    QTest::newRow("ft/in changed") << "BS" << "5" << "9" << "172.7" << false;
}

// Whether the panel's height still stands for the person's row: a person
// registered without a height, chosen and left alone, holds no typed work.
void TestMainWindowRules::aHeightStandsForItsRowUntilTyped()
{
    QFETCH(QString, entered);
    QFETCH(QString, height);
    QFETCH(QString, inches);
    QFETCH(QString, row);
    QFETCH(bool, stands);
    const HeightEntry entry = entered == QLatin1String("stored") ? registeredHeight(height)
                                                                 : typedHeight(height, inches, entered);
    QCOMPARE(standsForRegistered(entry, row), stands);
}

void TestMainWindowRules::toolbar_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("advice");
    QTest::addColumn<QString>("contact");
    QTest::addColumn<bool>("chinese");
    // Only Simplified Chinese adds the nutrition and fitness entries, 14 against 11; an empty
    // language takes the Chinese contact caption and layout.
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
    // Both advice entries must be present together for this column to be true.
    QTEST(entries.contains(ToolbarEntry::Nutrition) && entries.contains(ToolbarEntry::Fitness), "advice");
    // In every row the toolbar opens with Config and ends with Help followed by Contact.
    QCOMPARE(entries.first(), ToolbarEntry::Config);
    QCOMPARE(entries.last(), ToolbarEntry::Contact);
    QCOMPARE(entries.at(entries.size() - 2), ToolbarEntry::Help);
    QTEST(contactAction(language).caption, "contact");
    QTEST(chineseLayout(language), "chinese");
}

void TestMainWindowRules::summaryCaptions()
{
    int pounds = 0;
    // Caption cells lie in columns 0, 2 and 4 of eight rows; each is checked under both measures.
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column <= 4; column += 2) {
            const QString si = summaryCaption(row, column, QStringLiteral("SI"));
            const QString bs = summaryCaption(row, column, QStringLiteral("BS"));
            QVERIFY(!si.contains(QStringLiteral("(lb)")));
            // The measure match is case-sensitive: lower-case "bs" gets the SI caption.
            QCOMPARE(summaryCaption(row, column, QStringLiteral("bs")), si);
            // Under BS a caption may differ only by (kg) becoming (lb), and only in a cell that
            // massCaptionCells lists.
            if (bs != si) {
                QCOMPARE(bs, QString(si).replace(QStringLiteral("(kg)"), QStringLiteral("(lb)")));
                QVERIFY(massCaptionCells().contains(qMakePair(row, column)));
                ++pounds;
            }
        }
    }
    // Every listed mass cell must actually change under BS, so the count of changed cells equals
    // the list's size.
    QCOMPARE(pounds, massCaptionCells().size());
    // The height caption at row 4, column 0 stays in centimetres under BS.
    QCOMPARE(summaryCaption(4, 0, QStringLiteral("BS")), QStringLiteral("身高(cm)"));
    // The six header labels alternate an indicator column with a measurement column.
    QCOMPARE(summaryHeaderLabels(),
             (QStringList{"指标", "测量数据", "指标", "测量数据", "指标", "测量数据"}));
}

void TestMainWindowRules::summaryTexts_data()
{
    QTest::addColumn<QVariantList>("columns");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QStringList>("texts");
    // One result row of 24 columns, masses in kilograms, last column a code. Under BS each mass is
    // multiplied by about 2.2046 and shown with one decimal: 70 kg gives 154.3, -15 gives -33.1
    // and the 23.0 in column 22 gives 50.7.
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
    // An empty row gives empty texts, with numeric columns as 0.0 and column 21 as 0.00, matching
    // the two decimals of its 0.86 in the full rows.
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
    // The UI language passed is Simplified Chinese, so the final code "3" comes out as a Chinese
    // word in every row.
    QCOMPARE(mainwindowrules::summaryTexts(columns, measure, QStringLiteral("简体中文")), texts);
}

// The destination line in the English and Portuguese program: every
// caption and state word in the UI language, none left in Chinese.
void TestMainWindowRules::destinationLineInTheUiLanguage_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("expected");
    // One line per destination: the first is not set, the result server shows its failure reason,
    // the picture server has no report yet and FTP has succeeded.
    QTest::newRow("English") << "tarnwick_en_CN.qm"
                             << "Result 20261213101010:\nRemote DB: not set\nResult server: failed - refused\n"
                                "Picture server: under way\nFTP: done";
    // The Portuguese row has no fixed text; only the absence of Chinese characters is checked.
    QTest::newRow("Portuguese") << "tarnwick_pt_CN.qm" << QString();
}

void TestMainWindowRules::destinationLineInTheUiLanguage()
{
    QFETCH(QString, qm);
    QFETCH(QString, expected);
    QTranslator translator;
    // The .qm file is looked up in the directory named by QX_RUN_DIR.
    QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(qm)));
    QCoreApplication::installTranslator(&translator);
    const QString testID = QStringLiteral("20261213101010");
    DestinationOutcomes outcomes;
    // The four flags mark which destinations are configured; as the English text shows, the first
    // is the one not set.
    outcomes.start(testID, {false, true, true, true});
    outcomes.report(testID, DestinationOutcomes::ResultServer, false, QStringLiteral("refused"));
    outcomes.report(testID, DestinationOutcomes::Ftp, true);
    const QString text = outcomes.text();
    // The translator is removed as soon as the text is built, before any check can end the test
    // early, so later tests run untranslated.
    QCoreApplication::removeTranslator(&translator);
    // \p{Han} matches any Chinese ideograph; on failure the whole text is printed.
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\p{Han}"))), qPrintable(text));
    if (!expected.isEmpty())
        QCOMPARE(text, expected);
}

// No widgets are built here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestMainWindowRules)
#include "tst_mainwindowrules.moc"
