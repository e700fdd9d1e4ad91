// Where the items of a form land: the row of table Print each sheet type
// prints with, the built-in layouts, the moves and the cut to whole
// printer units.

#include "formsheets.h"
#include "positionset.h"
#include "settingstables.h"
#include "testenv.h"
#include "wholenumbers.h"

#include <QSqlQuery>
#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>

using namespace formprint;

// Registers FormLayout with Qt's meta-type system so that it can be a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(formprint::FormLayout)

class FormPositions : public QObject
{
    Q_OBJECT

private slots:
    // Gives each test function its own temporary work directory and a freshly opened default
    // database, so rows that setRow changes in one test are gone in the next; QVERIFY fails the
    // test at once if the database cannot be opened.
    void init();
    // Closes the database before it releases the work directory, the reverse of the order init set
    // them up in.
    void cleanup();

    void rowBySheet_data();
    void rowBySheet();
    void automaticSheet();
    void wholeNumbers_data();
    void wholeNumbers();
    void pointRule_data();
    void pointRule();
    void builtInLayouts_data();
    void builtInLayouts();
    void storedPositions();
    void switches_data();
    void switches();
    void k3InEnglish();
    void shippedRowsSwitchOffWhatHasNoPlace();

private:
    // Reads the Print row whose id is `row` into a PositionSet, then lays the built-in positions
    // of `layout` over it for the given language and scale. The Chinese language and scale 1.0 are
    // the defaults.
    PositionSet rowSet(int row, FormLayout layout, const QString &language = QStringLiteral("简体中文"),
                       double scale = 1.0)
    {
        PositionSet s = positionSetFromRow(settingstables::readRow(QStringLiteral("Print"), row));
        applyBuiltInPositions(s, layout, language, scale);
        return s;
    }
    // Pastes `assignments` into the SQL text as they stand, so string values must carry their own
    // quotes (as in "'Yes'") and an unquoted NULL writes SQL NULL. Returns whether exec succeeded,
    // so a bad column name fails the caller's QVERIFY.
    bool setRow(int row, const QString &assignments)
    {
        return QSqlQuery().exec(QStringLiteral("UPDATE Print SET %1 WHERE id = %2").arg(assignments).arg(row));
    }

    // Created in init and reset in cleanup, so it lives for exactly one test function.
    std::unique_ptr<TempWorkDir> m_dir;
};

void FormPositions::init()
{
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
}

void FormPositions::cleanup()
{
    closeDefaultDatabase();
    m_dir.reset();
}

// Maps each sheet tag to its Print row, its layout and whether it is known. M4 and the water sheet
// share row 5 and the Stored layout, and the military editions take the row and layout of their
// civil forms. Matching is exact: a short name, lower case, an empty tag and the children's sheet
// are all unknown, with row 0 and Stored.
void FormPositions::rowBySheet_data()
{
    QTest::addColumn<QString>("sheetTag");
    QTest::addColumn<int>("row");
    QTest::addColumn<FormLayout>("layout");
    QTest::addColumn<bool>("known");
    QTest::newRow("M1") << "BCA-M1" << 0 << FormLayout::M1 << true;
    QTest::newRow("K1") << "BCA-K1" << 1 << FormLayout::K1 << true;
    QTest::newRow("K2") << "BCA-K2" << 2 << FormLayout::K2 << true;
    QTest::newRow("K3") << "BCA-K3" << 3 << FormLayout::K3 << true;
    QTest::newRow("K4") << "BCA-K4" << 4 << FormLayout::K4 << true;
    QTest::newRow("M4") << "BCA-M4" << 5 << FormLayout::Stored << true;
    QTest::newRow("water") << "水分报告" << 5 << FormLayout::Stored << true;
    QTest::newRow("military K4: the row of its editor tab") << "BCA-K4军人版" << 4 << FormLayout::K4 << true;
    QTest::newRow("military M1: the row of its editor tab") << "BCA-M1军人版" << 0 << FormLayout::M1 << true;
    QTest::newRow("children") << "少年儿童报告" << 0 << FormLayout::Stored << false;
    QTest::newRow("short name") << "K1" << 0 << FormLayout::Stored << false;
    QTest::newRow("lower case") << "bca-m1" << 0 << FormLayout::Stored << false;
    QTest::newRow("empty") << "" << 0 << FormLayout::Stored << false;
}

void FormPositions::rowBySheet()
{
    QFETCH(QString, sheetTag);
    QFETCH(int, row);
    QFETCH(FormLayout, layout);
    QFETCH(bool, known);
    const FormSheet sheet = formSheetFor(sheetTag);
    QCOMPARE(sheet.printRow, row);
    QCOMPARE(sheet.layout, layout);
    QCOMPARE(sheet.known, known);
}

// The two automatic choices resolve to the second argument, and a named sheet is used as given
// even when a different one is passed second.
void FormPositions::automaticSheet()
{
    QCOMPARE(jobSheetTag(QStringLiteral("自动识别"), QStringLiteral("BCA-K3")), QStringLiteral("BCA-K3"));
    QCOMPARE(jobSheetTag(QStringLiteral("默认报告纸"), QStringLiteral("BCA-K2")), QStringLiteral("BCA-K2"));
    QCOMPARE(jobSheetTag(QStringLiteral("BCA-K1"), QStringLiteral("BCA-K2")), QStringLiteral("BCA-K1"));
}

// truncated cuts toward zero and saturates at the int range, so 1e20 and infinity give INT_MAX,
// and NaN gives 0. truncatedWithin also clamps to [0, 300]: -2.9 gives 0 and 1e20 gives 300.
void FormPositions::wholeNumbers_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("within0to300"); // as a bar between 0 and 300
    QTest::newRow("fraction") << 100.7 << 100 << 100;
    QTest::newRow("negative fraction, toward zero") << -0.6 << 0 << 0;
    QTest::newRow("negative") << -2.9 << -2 << 0;
    QTest::newRow("above the range") << 1e20 << INT_MAX << 300;
    QTest::newRow("below the range") << -1e20 << INT_MIN << 0;
    QTest::newRow("infinity") << inf << INT_MAX << 300;
    QTest::newRow("minus infinity") << -inf << INT_MIN << 0;
    QTest::newRow("not a number") << std::nan("") << 0 << 0;
}

void FormPositions::wholeNumbers()
{
    QFETCH(double, v);
    QFETCH(int, whole);
    QFETCH(int, within0to300);
    QCOMPARE(wholenumbers::truncated(v), whole);
    QCOMPARE(wholenumbers::truncatedWithin(v, 0, 300), within0to300);
}

void FormPositions::pointRule_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("xmove");
    QTest::addColumn<double>("thmove");
    QTest::addColumn<int>("thTimes");
    QTest::addColumn<bool>("onY");
    QTest::addColumn<QPoint>("at");
    // (x, 50) with Ymove 0; thmove on x or on y.
    QTest::newRow("cut toward zero") << 100.7 << 0.0 << 0.0 << 0 << false << QPoint(100, 50);
    QTest::newRow("negative move to zero, not -1") << 10.0 << -10.6 << 0.0 << 0 << false << QPoint(0, 50);
    QTest::newRow("thmove once on x") << 100.0 << 5.0 << 3.5 << 1 << false << QPoint(108, 50);
    QTest::newRow("thmove twice on x") << 100.0 << 5.0 << 3.5 << 2 << false << QPoint(112, 50);
    QTest::newRow("thmove three times on x") << 100.0 << 0.0 << 2.0 << 3 << false << QPoint(106, 50);
    QTest::newRow("thmove twice on y") << 100.0 << 0.0 << 2.0 << 2 << true << QPoint(100, 54);
    QTest::newRow("no thmove") << 100.0 << 0.0 << 2.0 << 0 << false << QPoint(100, 50);
    QTest::newRow("a position that is no number") << std::nan("") << 0.0 << 0.0 << 0 << false << QPoint(0, 50);
}

void FormPositions::pointRule()
{
    QFETCH(double, x);
    QFETCH(double, xmove);
    QFETCH(double, thmove);
    QFETCH(int, thTimes);
    QFETCH(bool, onY);
    QFETCH(QPoint, at);
    // A default-constructed set; only the fat item's two numbers and the moves are filled in, so
    // nothing read from the database takes part.
    PositionSet s;
    s.Xmove = xmove;
    s.thmove = thmove;
    s.setNumber(QStringLiteral("FatX"), x);
    s.setNumber(QStringLiteral("FatY"), 50.0);
    QCOMPARE(s.itemPoint(QStringLiteral("Fat"), onY ? thY(thTimes) : thX(thTimes)), at);
}

void FormPositions::builtInLayouts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<FormLayout>("layout");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QPoint>("identity");
    // IDX is set to 900 in the row: the built-in layout wins, the moves count.
    QTest::newRow("M1") << 0 << FormLayout::M1 << 1.0 << "Xmove = 0" << QPoint(105, 145);
    QTest::newRow("M1 at 1.25") << 0 << FormLayout::M1 << 1.25 << "Xmove = 0" << QPoint(131, 181);
    QTest::newRow("M1 moved") << 0 << FormLayout::M1 << 1.0 << "Xmove = 7, Ymove = -5" << QPoint(112, 140);
    QTest::newRow("K1") << 1 << FormLayout::K1 << 1.0 << "Xmove = 0" << QPoint(98, 138);
    QTest::newRow("K2 at 1.5") << 2 << FormLayout::K2 << 1.5 << "Xmove = 0" << QPoint(150, 217);
    QTest::newRow("K3") << 3 << FormLayout::K3 << 1.0 << "Xmove = 0" << QPoint(94, 138);
    QTest::newRow("K4") << 4 << FormLayout::K4 << 1.0 << "Xmove = 0" << QPoint(117, 148);
    // The layout is taken from formSheetFor when the data table is built, so this row checks that
    // the military K4 resolves to the same identity point as K4.
    QTest::newRow("military K4 on row 4") << 4 << formSheetFor("BCA-K4军人版").layout << 1.0 << "Xmove = 0"
                                          << QPoint(117, 148);
}

void FormPositions::builtInLayouts()
{
    QFETCH(int, row);
    QFETCH(FormLayout, layout);
    QFETCH(double, scale);
    QFETCH(QString, moves);
    QFETCH(QPoint, identity);
    // The 900s are written into the row so that the test sees whether the built-in layout replaces
    // the stored identity position while the row's moves still apply.
    QVERIFY(setRow(row, QStringLiteral("IDX = 900, IDY = 900, ") + moves));
    const PositionSet s = rowSet(row, layout, QStringLiteral("简体中文"), scale);
    QCOMPARE(s.itemPoint(QStringLiteral("ID")), identity);
}

void FormPositions::storedPositions()
{
    // The water form (and BCA-M4) prints at its row's positions, given at
    // 96 DPI like the built-in ones: they and the moves follow the printer's
    // resolution, so every item lands on the same spot of the paper.
    QVERIFY(setRow(5, QStringLiteral("IDX = 100, IDY = 200.5, Xmove = 5, Ymove = 1, thmove = 2, BMRX = 10, "
                                     "BMRY = 20, BaseLine = 77")));
    // Expected points per scale. At 1.25 the identity is (100 + 5) × 1.25 = 131.25 and (200.5 + 1)
    // × 1.25 = 251.875, cut to (131, 251). BMR is (10 + 5, 20 + 1 + 2 × 2) = (15, 25), scaled to
    // (18.75, 31.25) and cut to (18, 31).
    const struct
    {
        double scale;
        QPoint id, bmr;
    } cases[] = {{1.0, {105, 201}, {15, 25}}, {1.25, {131, 251}, {18, 31}}, {2.0, {210, 403}, {30, 50}}};
    for (const auto &c : cases) {
        // The layout comes from formSheetFor for BCA-M4, which rowBySheet expects to be Stored, so
        // the row's own numbers are the ones being scaled.
        const PositionSet s = rowSet(5, formSheetFor(QStringLiteral("BCA-M4")).layout, QStringLiteral("English"), c.scale);
        QCOMPARE(s.itemPoint(QStringLiteral("ID")), c.id);
        QCOMPARE(s.itemPoint(QStringLiteral("BMR"), thY(2)), c.bmr);
        // Plain numbers such as BaseLine are scaled by the job's scale but not cut.
        QCOMPARE(s.number(QStringLiteral("BaseLine")), 77.0 * c.scale);
    }
    // thmove 2: nothing for a header item, 2 for the fat value, 6 for the
    // impedance table, 4 down for the basal metabolic rate.
    QVERIFY(setRow(0, QStringLiteral("thmove = 2")));
    const PositionSet m1 = rowSet(0, FormLayout::M1);
    // Against M1's built-in identity (105, 145), the header item takes no thmove, while the fat,
    // impedance and BMR items take it once, three times and twice.
    QCOMPARE(m1.itemPoint(QStringLiteral("ID")), QPoint(105, 145));
    QCOMPARE(m1.itemPoint(QStringLiteral("Fat"), thX()), QPoint(115, 292));
    QCOMPARE(m1.itemPoint(QStringLiteral("Impedance"), thX(3)), QPoint(568, 972));
    QCOMPARE(m1.itemPoint(QStringLiteral("BMR"), thY(2)), QPoint(638, 884));
}

void FormPositions::switches_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    // Only the exact text 'Yes' turns a switch on. Any other case of yes, '1', an empty string and
    // SQL NULL all read as off.
    QTest::newRow("Yes") << "'Yes'" << true;
    QTest::newRow("No") << "'No'" << false;
    QTest::newRow("yes") << "'yes'" << false;
    QTest::newRow("YES") << "'YES'" << false;
    QTest::newRow("1") << "'1'" << false;
    QTest::newRow("empty") << "''" << false;
    QTest::newRow("NULL") << "NULL" << false;
}

void FormPositions::switches()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    // The same stored value goes into all three switch columns of row 3 through one arg.
    QVERIFY(setRow(3, QStringLiteral("IDPrint = %1, ASMIPrint = %1, SegWaterPrint = %1").arg(stored)));
    const PositionSet s = rowSet(3, FormLayout::K3);
    for (const char *flag : {"IDPrint", "ASMIPrint", "SegWaterPrint"})
        QCOMPARE(s.isOn(QLatin1String(flag)), on);
}

void FormPositions::k3InEnglish()
{
    // The Chinese K3 identity is 94 + 10 = 104 and 138 + 0 = 138. The English one adds a further 4
    // to both moves, giving (108, 142), and its BaseLine is 160 instead of 136.
    QVERIFY(setRow(3, QStringLiteral("Xmove = 10, Ymove = 0")));
    const PositionSet chinese = rowSet(3, FormLayout::K3, QStringLiteral("简体中文"));
    const PositionSet english = rowSet(3, FormLayout::K3, QStringLiteral("English"));
    QCOMPARE(chinese.itemPoint(QStringLiteral("ID")), QPoint(104, 138));
    QCOMPARE(english.itemPoint(QStringLiteral("ID")), QPoint(108, 142));
    QCOMPARE(chinese.number(QStringLiteral("BaseLine")), 136.0);
    QCOMPARE(english.number(QStringLiteral("BaseLine")), 160.0);
    QCOMPARE(english.number(QStringLiteral("LineMargin")), 35.0);

    // At 1.25 the moves are scaled too: 10 x 1.25 + 4 x 1.25 = 17.5.
    const PositionSet scaled = rowSet(3, FormLayout::K3, QStringLiteral("English"), 1.25);
    QCOMPARE(scaled.Xmove, 17.5);
    QCOMPARE(scaled.Ymove, 5.0);
    // 160 × 1.25; like the moves, the English numbers follow the scale.
    QCOMPARE(scaled.number(QStringLiteral("BaseLine")), 200.0);
    QCOMPARE(scaled.itemPoint(QStringLiteral("ID")), QPoint(135, 177)); // 117.5 + 17.5, 172.5 + 5
}

// Walks every built-in form's shipped row. For each switch column, the last five characters are
// chopped off to get the item prefix. Items that have no X column are skipped. Where the built-in
// X and Y are both 0, the switch must be off.
void FormPositions::shippedRowsSwitchOffWhatHasNoPlace()
{
    // Every item with a place of its own (X and Y) that a built-in form has
    // no place for is off in that form's shipped row.
    const struct
    {
        int row;
        FormLayout layout;
    } forms[] = {{0, FormLayout::M1}, {1, FormLayout::K1}, {2, FormLayout::K2}, {3, FormLayout::K3}, {4, FormLayout::K4}};
    for (const auto &form : forms) {
        const PositionSet s = rowSet(form.row, form.layout);
        for (const QString &flag : PositionSet::flagColumns()) {
            const QString prefix = flag.chopped(5);
            if (!PositionSet::numberColumns().contains(prefix + QLatin1Char('X')))
                continue;
            // Both coordinates must be 0; an item with only one zero coordinate still has a place.
            if (s.number(prefix + QLatin1Char('X')) == 0.0 && s.number(prefix + QLatin1Char('Y')) == 0.0)
                QVERIFY2(!s.isOn(flag), qPrintable(QStringLiteral("row %1 %2").arg(form.row).arg(flag)));
        }
    }
}

// The positions are tested through numbers and the database only, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(FormPositions)
#include "tst_formprint_positions.moc"
