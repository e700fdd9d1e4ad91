/*
 * Checks the pure helpers in settingsvalues that turn values into other values: a screen size and
 * language into a dialog look, combo-box indexes into the codes stored in the settings and back, a
 * language and row count into the sheet rows offered, a typed font size into accept or refuse, and
 * three server addresses into one stored string. Each test calls the helpers directly, with no
 * database or window, so the suite runs GUI-less. Only the last test also calls
 * settingstables::splitServerAddress, to show that the joined string reads back into the same
 * three addresses.
 */
#include "settingstables.h"
#include "settingsvalues.h"
#include "testenv.h"

#include <QtTest>

using namespace settingsvalues;

class TestSettingsValues : public QObject
{
    Q_OBJECT
private slots:
    void layoutForScreenAndLanguage_data();
    void layoutForScreenAndLanguage();
    void choicesAndStoredCodes();
    void sheetRowsByLanguage_data();
    void sheetRowsByLanguage();
    void fontSizeTakesWholeNumbersOnly_data();
    void fontSizeTakesWholeNumbersOnly();
    void serverAddressKeepsASemicolonBehindEachItem();
};

// The rows walk the size threshold: 1020x780 still counts as a full screen, while one pixel less
// in width (1019) or height (779) makes it small. The language alone decides the Arial font, which
// only the Portuguese rows expect, on either screen size.
void TestSettingsValues::layoutForScreenAndLanguage_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("small");
    QTest::addColumn<bool>("arial");
    QTest::newRow("1366x768 Chinese") << QSize(1366, 768) << "简体中文" << true << false;
    QTest::newRow("1920x1080 Chinese") << QSize(1920, 1080) << "简体中文" << false << false;
    QTest::newRow("1920x1080 English") << QSize(1920, 1080) << "English" << false << false;
    QTest::newRow("1920x1080 Portuguese") << QSize(1920, 1080) << "português" << false << true;
    QTest::newRow("1366x768 English") << QSize(1366, 768) << "English" << true << false;
    QTest::newRow("1366x768 Portuguese") << QSize(1366, 768) << "português" << true << true;
    QTest::newRow("exactly 1020x780") << QSize(1020, 780) << "简体中文" << false << false;
    QTest::newRow("one pixel narrower") << QSize(1019, 1080) << "简体中文" << true << false;
    QTest::newRow("one pixel lower") << QSize(1920, 779) << "简体中文" << true << false;
}

void TestSettingsValues::layoutForScreenAndLanguage()
{
    QFETCH(QSize, screen);
    QFETCH(QString, language);
    QFETCH(bool, small);
    const DialogLayout look = dialogLayout(screen, language);
    QCOMPARE(look.smallScreen, small);
    // A small screen comes with a 7.5pt stylesheet and a full one with no stylesheet at all, so
    // both fields follow from the same column.
    QCOMPARE(look.styleSheet, small ? QStringLiteral("font-size:7.5pt;") : QString());
    // QTEST compares with the "arial" column directly, with no QFETCH of its own.
    QTEST(look.arialFont, "arial");
}

// The index helpers follow the order of a combo box's choices. An index outside the list,
// including -1 for no selection, yields an empty code, and a code that is not known yields -1.
void TestSettingsValues::choicesAndStoredCodes()
{
    QCOMPARE(commModeFromIndex(0), QStringLiteral("serial"));
    QCOMPARE(commModeFromIndex(1), QStringLiteral("net"));
    QVERIFY(commModeFromIndex(-1).isEmpty());
    QVERIFY(commModeFromIndex(2).isEmpty());
    QCOMPARE(commModeColumnText(QStringLiteral("serial")), QStringLiteral("串口"));
    QCOMPARE(commModeColumnText(QStringLiteral("net")), QStringLiteral("网口"));
    // Codes are matched case by case: "Serial" is not "serial" and gets no column text.
    QVERIFY(commModeColumnText(QStringLiteral("Serial")).isEmpty());

    // For each of the three print modes, index to code and back gives the same index; the codes
    // themselves are not fixed by this test.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(printModeIndex(printModeFromIndex(i)), i);
    }
    QVERIFY(printModeFromIndex(3).isEmpty());
    QVERIFY(printModeFromIndex(-1).isEmpty());
    QCOMPARE(printModeIndex(QStringLiteral("normal")), -1);
    QCOMPARE(printModeIndex(QString()), -1);

    // For measure, "SI" is index 0 and "BS" index 1, and lowercase "si" is refused.
    QCOMPARE(measureFromIndex(0), QStringLiteral("SI"));
    QCOMPARE(measureFromIndex(1), QStringLiteral("BS"));
    QVERIFY(measureFromIndex(2).isEmpty());
    QCOMPARE(measureIndex(QStringLiteral("BS")), 1);
    QCOMPARE(measureIndex(QStringLiteral("si")), -1);

    // The military flag gives a column text and a sheet name only when set; when clear, both are
    // empty.
    QCOMPARE(militaryColumnText(true), QStringLiteral("Junren"));
    QVERIFY(militaryColumnText(false).isEmpty());
    QCOMPARE(militarySheet(true), QStringLiteral("junren"));
    QVERIFY(militarySheet(false).isEmpty());
}

void TestSettingsValues::sheetRowsByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QList<int>>("rows");
    // Chinese is offered every row. English and Portuguese leave out the first and the last row:
    // with seven rows that is 1 to 5, and with three rows it is 1 and 2. No rows give an empty
    // list.
    QTest::newRow("Chinese, seven rows") << "简体中文" << 7 << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("English, seven rows") << "English" << 7 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("Portuguese, seven rows") << "português" << 7 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("English, three rows") << "English" << 3 << QList<int>{1, 2};
    QTest::newRow("English, no rows") << "English" << 0 << QList<int>{};
    // An empty language string is treated like Chinese, so with two rows both 0 and 1 are offered.
    QTest::newRow("unknown language counts as Chinese") << "" << 2 << QList<int>{0, 1};
}

void TestSettingsValues::sheetRowsByLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, rowCount);
    QTEST(offeredSheetRows(language, rowCount), "rows");
}

void TestSettingsValues::fontSizeTakesWholeNumbersOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // Accepted sizes run from 1 to 99 as plain digits, and blanks around the number are allowed. A
    // sign, a decimal point, a unit, a blank inside, or a value outside 1 to 99 is refused.
    QTest::newRow("12") << "12" << true;
    QTest::newRow("smallest") << "1" << true;
    QTest::newRow("largest") << "99" << true;
    QTest::newRow("blanks around") << " 14 " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("number and letters") << "12pt" << false;
    QTest::newRow("decimal") << "12.5" << false;
    QTest::newRow("negative") << "-3" << false;
    QTest::newRow("plus sign") << "+3" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("too large") << "100" << false;
    QTest::newRow("blank inside") << "1 2" << false;
}

void TestSettingsValues::fontSizeTakesWholeNumbersOnly()
{
    QFETCH(QString, text);
    QTEST(isFontSize(text), "accepted");
}

void TestSettingsValues::serverAddressKeepsASemicolonBehindEachItem()
{
    // Each of the three addresses is followed by a semicolon even when empty, so three empty
    // addresses give ";;;" and the stored string always holds three items.
    QCOMPARE(joinServerAddress(QString(), QString(), QString()), QStringLiteral(";;;"));
    const QString joined = joinServerAddress(QStringLiteral("http://127.0.0.1/up"), QStringLiteral("http://127.0.0.1/p"),
                                             QStringLiteral("http://127.0.0.1/r"));
    QCOMPARE(joined, QStringLiteral("http://127.0.0.1/up;http://127.0.0.1/p;http://127.0.0.1/r;"));
    // What the start-up reader makes of it again.
    const settingstables::ServerAddresses back = settingstables::splitServerAddress(joined);
    // The split gives the three addresses back in the order they were joined: server, person,
    // report.
    QCOMPARE(back.server, QStringLiteral("http://127.0.0.1/up"));
    QCOMPARE(back.person, QStringLiteral("http://127.0.0.1/p"));
    QCOMPARE(back.report, QStringLiteral("http://127.0.0.1/r"));
}

QTEST_GUILESS_MAIN(TestSettingsValues)
#include "tst_settingsvalues.moc"
