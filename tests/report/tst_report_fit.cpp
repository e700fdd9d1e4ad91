// Every text the M1, K1, K2, K3, K4, M4, water and children's drawers write fits its place:
// the diagnosis wraps inside its area whatever its language (the K3 and K4
// sheets have none), and no text crosses a ruled line or heading band of the background
// form, nor the page edge, in any edition (language, units, military).

#include "computations.h"
#include "recordingdevice.h"
#include "reportsheets.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QFontMetricsF>
#include <QtTest>

#include <cmath>

using namespace report;

namespace {

const QString Chinese = QStringLiteral("简体中文");
const QString English = QStringLiteral("English");
const QString Portuguese = QStringLiteral("português");
const QString Junren = QStringLiteral("junren");

// The font the sheets write the diagnosis in at the default print font (12).
QFont diagnosisFont()
{
    return QFont(QStringLiteral("WenQuanYi Micro Hei"), 10, -1, false);
}

// The widest diagnosis the evaluation can write in `language`: every
// combination of low, normal and high values, with and without a balance
// between the limbs.
QString widestDiagnosis(const QString &language)
{
    const QFontMetricsF fm(diagnosisFont());
    QString widest;
    qreal widestWidth = -1;
    const double levels[3] = {5, 15, 25}; // under, within and over 10 .. 20
    for (int combination = 0; combination < 729 * 2; ++combination) {
        evaluation::ResultValues r;
        r.ranges.Weight = {80, 50};
        int c = combination;
        for (evaluation::Range *range : {&r.ranges.PBF, &r.ranges.Fat, &r.ranges.Bone, &r.ranges.Water,
                                         &r.ranges.Protein, &r.ranges.SMM, &r.ranges.Edema})
            *range = {20, 10};
        double *values[6] = {&r.Bone, &r.Water, &r.Protein, &r.SMM, &r.Edema, &r.PBF};
        for (double *v : values) {
            *v = levels[c % 3];
            c /= 3;
        }
        r.Fat = r.PBF;
        const bool balanced = c % 2 == 0;
        for (evaluation::Segment s : {evaluation::LA, evaluation::LL, evaluation::RA, evaluation::RL})
            r.segment[s].muscle = 10;
        if (!balanced)
            r.segment[evaluation::LA].muscle = 20;
        const QString text = evaluation::diagnosisText(r, language);
        const qreal width = fm.horizontalAdvance(text);
        if (width > widestWidth) {
            widest = text;
            widestWidth = width;
        }
    }
    return widest;
}

const Sheet Sheets[] = {Sheet::M1, Sheet::K1, Sheet::K2, Sheet::K3, Sheet::K4, Sheet::Kid};
// The sheets that write a diagnosis.
const Sheet DiagnosisSheets[] = {Sheet::M1, Sheet::K1, Sheet::K2, Sheet::Kid};

layout::TextArea diagnosisArea(Sheet sheet)
{
    switch (sheet) {
    case Sheet::M1:
        return layout::m1::DiagnosisArea;
    case Sheet::K1:
        return layout::k1::DiagnosisArea;
    case Sheet::Kid:
        return layout::kid::DiagnosisArea;
    default:
        return layout::k2::DiagnosisArea;
    }
}

QVector<layout::FormRule> formRules(Sheet sheet, bool military)
{
    switch (sheet) {
    case Sheet::M1:
        return layout::m1FormRules(military);
    case Sheet::K1:
        return layout::k1FormRules(military);
    case Sheet::K3:
        return layout::k3FormRules(military);
    case Sheet::Kid:
        return layout::kidFormRules();
    case Sheet::K4:
        return layout::k4FormRules(military);
    default:
        return layout::k2FormRules();
    }
}

QVector<layout::UnitMark> unitMarks(Sheet sheet)
{
    switch (sheet) {
    case Sheet::M1:
        return layout::m1UnitMarks();
    case Sheet::K1:
        return layout::k1UnitMarks();
    case Sheet::K3:
        return layout::k3UnitMarks();
    case Sheet::Kid:
        return layout::kidUnitMarks();
    case Sheet::K4:
        return layout::k4UnitMarks();
    default:
        return layout::k2UnitMarks();
    }
}

// The K2 and children's sheets have no military edition.
bool hasMilitary(Sheet sheet)
{
    return sheet != Sheet::K2 && sheet != Sheet::Kid;
}

QString withoutSpaces(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

QString describe(const RecordingDevice &dev, const RecordingDevice::Text &t)
{
    return describeText(dev, t);
}

// What of `dev`'s texts leaves the page or crosses a line of `rules`.
QStringList crossingsOf(const RecordingDevice &dev, const QVector<layout::FormRule> &rules)
{
    const QRectF page(0, 0, SheetWidth, SheetHeight);
    QStringList crossings;
    for (const RecordingDevice::Text &t : dev.texts()) {
        const QRectF ink = inkOf(dev, t);
        if (!page.contains(ink))
            crossings << describe(dev, t) + QStringLiteral(" leaves the page");
        for (const layout::FormRule &rule : rules) {
            const QRectF r(rule.rect);
            if (ink.intersects(r) && !r.contains(ink))
                crossings << describe(dev, t) + QStringLiteral(" crosses the ") + QLatin1String(rule.what);
        }
    }
    return crossings;
}

} // namespace

class ReportFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void diagnosisWrapsInsideItsArea_data();
    void diagnosisWrapsInsideItsArea();
    void aLongerTextStaysInsideAtALargerFont();
    void noTextCrossesTheForm_data();
    void noTextCrossesTheForm();
    void poundSheetsNameTheirUnit_data();
    void poundSheetsNameTheirUnit();
    void k3ExtremesStayClear_data();
    void k3ExtremesStayClear();
    void m4AndWaterTextsClearTheirForms_data();
    void m4AndWaterTextsClearTheirForms();
    void m4AndWaterPoundSheetsNameTheirUnit_data();
    void m4AndWaterPoundSheetsNameTheirUnit();
    void noTextRunsIntoAnother_data();
    void noTextRunsIntoAnother();
    void sameSheetOnEveryDesktopScale_data();
    void sameSheetOnEveryDesktopScale();
    void aLongNameKeepsItsRoomOnEveryDesktopScale();
};

void ReportFit::initTestCase()
{
    quietDrawerLog();
}

void ReportFit::diagnosisWrapsInsideItsArea_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("junren");
    QTest::addColumn<QString>("diagnosis");
    for (Sheet sheet : DiagnosisSheets) {
        const QString name = sheetTagOf(sheet);
        for (const QString &language : {Chinese, English, Portuguese}) {
            const QString text = widestDiagnosis(language);
            for (const char *measure : {"SI", "BS"})
                QTest::addRow("%s-%s-%s", qPrintable(name), qPrintable(language), measure)
                    << int(sheet) << measure << QString() << text;
            if (hasMilitary(sheet))
                QTest::addRow("%s-%s-junren", qPrintable(name), qPrintable(language))
                    << int(sheet) << "SI" << Junren << text;
        }
    }
}

// The longest diagnosis of each language, on the Chinese sheet that shows
// it: every word of it, in the sheet's font, inside the area.
void ReportFit::diagnosisWrapsInsideItsArea()
{
    QFETCH(int, sheet);
    QFETCH(QString, measure);
    QFETCH(QString, junren);
    QFETCH(QString, diagnosis);
    const layout::TextArea area = diagnosisArea(Sheet(sheet));

    ReportData d = sheetFixture();
    d.Diagnosis = diagnosis;
    const auto dev = drawSheet(Sheet(sheet), d, measure, Chinese, QStringLiteral("12"), 1.0, junren);

    QString written;
    int lines = 0;
    for (const RecordingDevice::Text &t : dev->texts()) {
        if (!QRectF(area.rect).contains(t.at))
            continue;
        ++lines;
        written += t.text;
        QCOMPARE(t.font.pointSize(), diagnosisFont().pointSize());
        const QRectF ink = inkOf(*dev, t);
        QVERIFY2(QRectF(area.rect).contains(ink), qPrintable(describe(*dev, t)));
    }
    QVERIFY(lines > 1);
    QCOMPARE(withoutSpaces(written), withoutSpaces(diagnosis));
    QVERIFY(dev->textsAt(QPointF(area.firstX, area.firstBaseline)).size() == 1);
}

// A print font far larger than the area was made for still keeps the text
// inside it; the font gets smaller instead.
void ReportFit::aLongerTextStaysInsideAtALargerFont()
{
    for (Sheet sheet : DiagnosisSheets) {
        const layout::TextArea area = diagnosisArea(sheet);
        ReportData d = sheetFixture();
        d.Diagnosis = widestDiagnosis(Portuguese) + QLatin1Char('\n') + widestDiagnosis(English);
        const auto dev = drawSheet(sheet, d, QStringLiteral("SI"), Chinese, QStringLiteral("30"));
        int lines = 0;
        for (const RecordingDevice::Text &t : dev->texts()) {
            if (!QRectF(area.rect).contains(t.at))
                continue;
            ++lines;
            const QRectF ink = inkOf(*dev, t);
            QVERIFY2(QRectF(area.rect).contains(ink), qPrintable(describe(*dev, t)));
        }
        QVERIFY(lines >= 2);
    }
}

void ReportFit::noTextCrossesTheForm_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("junren");
    for (Sheet sheet : Sheets) {
        const QString name = sheetTagOf(sheet);
        for (const QString &language : {Chinese, English, Portuguese})
            for (const char *measure : {"SI", "BS"})
                QTest::addRow("%s-%s-%s", qPrintable(name), qPrintable(language), measure)
                    << int(sheet) << language << measure << QString();
        if (!hasMilitary(sheet))
            continue;
        for (const char *measure : {"SI", "BS"})
            QTest::addRow("%s-junren-%s", qPrintable(name), measure) << int(sheet) << Chinese << measure << Junren;
    }
}

// Each text the drawer writes, measured by its font, stays on the page and
// clear of every frame line and heading band of its form (a text inside a
// band, as a unit mark is, does not cross it).
void ReportFit::noTextCrossesTheForm()
{
    QFETCH(int, sheet);
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(QString, junren);
    const bool military = junren == Junren;
    const QVector<layout::FormRule> rules = formRules(Sheet(sheet), military);
    QVERIFY(!rules.isEmpty());

    ReportData d = sheetFixture();
    d.Diagnosis = widestDiagnosis(Chinese);
    d.Doctor = QStringLiteral("王医生");
    const auto dev = drawSheet(Sheet(sheet), d, measure, language, QStringLiteral("12"), 1.0, junren);
    // (The K3 sheet writes no diagnosis, segments or shares.)
    QVERIFY(dev->texts().size() > (Sheet(sheet) == Sheet::K3 ? 30 : 50));

    const QStringList crossings = crossingsOf(*dev, rules);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QLatin1Char('\n'))));
}

void ReportFit::poundSheetsNameTheirUnit_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("junren");
    QTest::addColumn<QString>("unit"); // the unit the drawer writes, or none
    for (Sheet sheet : Sheets) {
        const QString name = sheetTagOf(sheet);
        // The English pictures name their unit themselves.
        QTest::addRow("%s-zh-lb", qPrintable(name)) << int(sheet) << Chinese << "BS" << QString() << "lb";
        QTest::addRow("%s-pt-lb", qPrintable(name)) << int(sheet) << Portuguese << "BS" << QString() << "lb";
        if (hasMilitary(sheet))
            QTest::addRow("%s-junren-lb", qPrintable(name)) << int(sheet) << Chinese << "BS" << Junren << "lb";
        // The children's sheet has one picture for every language and unit.
        QTest::addRow("%s-en-lb", qPrintable(name)) << int(sheet) << English << "BS" << QString()
                                                   << (sheet == Sheet::Kid ? "lb" : "");
        QTest::addRow("%s-zh-kg", qPrintable(name)) << int(sheet) << Chinese << "SI" << QString() << "";
        // The Portuguese sheets name kilograms as the English pictures do.
        QTest::addRow("%s-pt-kg", qPrintable(name)) << int(sheet) << Portuguese << "SI" << QString() << "kg";
    }
}

// A sheet on a picture that serves both unit systems names its unit where
// the English picture of that unit does: "lb" on every pound sheet, "kg" on
// a Portuguese kilogram sheet; no other unit is written.
void ReportFit::poundSheetsNameTheirUnit()
{
    QFETCH(int, sheet);
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(QString, junren);
    QFETCH(QString, unit);
    const QVector<layout::UnitMark> places = unitMarks(Sheet(sheet));
    const auto dev = drawSheet(Sheet(sheet), sheetFixture(), measure, language, QStringLiteral("12"), 1.0, junren);

    int bands = 0, bare = 0;
    for (const layout::UnitMark &m : places) {
        for (const RecordingDevice::Text &t : dev->texts()) {
            if (std::fabs(t.at.y() - m.at.y()) > 0.01)
                continue;
            const QRectF ink = inkOf(*dev, t);
            const bool here = m.rightAligned ? std::fabs(t.at.x() + QFontMetricsF(t.font).horizontalAdvance(t.text)
                                                         - m.at.x()) < 1.0
                                             : std::fabs(t.at.x() - m.at.x()) < 0.01;
            if (!here || ink.isEmpty() || unit.isEmpty())
                continue;
            if (m.onBand && t.text == QLatin1Char('(') + unit + QLatin1Char(')'))
                ++bands;
            if (!m.onBand && t.text == unit)
                ++bare;
        }
    }
    const int bandPlaces = int(std::count_if(places.begin(), places.end(), [](const layout::UnitMark &m) { return m.onBand; }));
    QCOMPARE(bands, unit.isEmpty() ? 0 : bandPlaces);
    QCOMPARE(bare, unit.isEmpty() ? 0 : places.size() - bandPlaces);
    const QString other = unit == QLatin1String("kg") ? QStringLiteral("lb") : QStringLiteral("kg");
    QCOMPARE(dev->count(other) + dev->count(QLatin1Char('(') + other + QLatin1Char(')')), 0);
    // The height's unit after the header's height: "cm" written only where
    // kilograms are (the children's sheet has no height in its header).
    QCOMPARE(dev->count(QStringLiteral("cm")), unit == QLatin1String("kg") && Sheet(sheet) != Sheet::Kid ? 1 : 0);
}

void ReportFit::k3ExtremesStayClear_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("junren");
    for (const QString &language : {Chinese, English, Portuguese})
        for (const char *measure : {"SI", "BS"})
            QTest::addRow("%s-%s", qPrintable(language), measure) << language << measure << QString();
    QTest::addRow("junren") << Chinese << "SI" << Junren;
}

// The K3 bars at their longest and shortest (a very heavy person, a high
// visceral fat index, values far below their ranges) keep their values
// clear of the form and of the range column.
void ReportFit::k3ExtremesStayClear()
{
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(QString, junren);
    const QVector<layout::FormRule> rules = layout::k3FormRules(junren == Junren);
    ReportData heavy = sheetFixture();
    heavy.Weight = 150, heavy.Muscle = 80, heavy.PBF = 45, heavy.Fat = 67.5, heavy.Bone = 6.5, heavy.Water = 70;
    heavy.BMI = 49.9, heavy.WHR = 1.35, heavy.VFI = 25;
    refresh(heavy);
    ReportData light = sheetFixture();
    light.Weight = 30, light.Muscle = 10, light.PBF = 2, light.Bone = 1, light.Water = 12, light.BMI = 12,
    light.WHR = 0.5, light.VFI = 0;
    refresh(light);
    for (const ReportData &d : {heavy, light}) {
        const auto dev = drawSheet(Sheet::K3, d, measure, language, QStringLiteral("12"), 1.0, junren);
        const QStringList crossings = textsRunningIntoEachOther(*dev) + crossingsOf(*dev, rules);
        QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QLatin1Char('\n'))));
    }
}

namespace {

// The M4 sheet with a trend of five results, and the water sheet with its
// longest bars and chart points.
ReportData m4OrWaterFixture(Sheet sheet, bool extreme)
{
    ReportData d = sheetFixture();
    d.WeightList = QStringList{"60.0", "70.0", "61.0", "61.0", "58.0"};
    d.SMMList = QStringList{"30.0", "30.5", "31.0", "29.0", "30.0"};
    d.PBFList = QStringList{"20.0", "19.0", "18.0", "24.0", "20.0"};
    if (extreme && sheet == Sheet::Water) {
        // Every bar at its longest, with values a body can have.
        d.Water = 80;
        d.ICW = d.ECW = 60;
        d.RA_water = d.LA_water = 9.9;
        d.TR_water = 40;
        d.RL_water = d.LL_water = 14;
        d.Edema = 0.5;
        d.RA_edema = d.LA_edema = d.TR_edema = d.RL_edema = d.LL_edema = 0.9;
    } else if (extreme) {
        d.Muscle = d.SMM = 500;
        d.VFI = 21;
    }
    refresh(d);
    return d;
}

QVector<layout::FormRule> m4OrWaterRules(Sheet sheet, bool military)
{
    return sheet == Sheet::M4 ? layout::m4FormRules(military) : layout::waterFormRules();
}

} // namespace

void ReportFit::m4AndWaterTextsClearTheirForms_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("junren");
    QTest::addColumn<bool>("extreme");
    for (Sheet sheet : {Sheet::M4, Sheet::Water}) {
        const QString name = sheetTagOf(sheet);
        for (bool extreme : {false, true}) {
            for (const QString &language : {Chinese, English, Portuguese})
                for (const char *measure : {"SI", "BS"})
                    QTest::addRow("%s-%s-%s%s", qPrintable(name), qPrintable(language), measure,
                                  extreme ? "-extreme" : "")
                        << int(sheet) << language << measure << QString() << extreme;
            if (sheet == Sheet::M4)
                for (const char *measure : {"SI", "BS"})
                    QTest::addRow("%s-junren-%s%s", qPrintable(name), measure, extreme ? "-extreme" : "")
                        << int(sheet) << Chinese << measure << Junren << extreme;
        }
    }
}

// The M4 and water sheets, measured as the others: every text on the page
// and clear of every frame line and heading band of its form.
void ReportFit::m4AndWaterTextsClearTheirForms()
{
    QFETCH(int, sheet);
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(QString, junren);
    QFETCH(bool, extreme);
    const QVector<layout::FormRule> rules = m4OrWaterRules(Sheet(sheet), junren == Junren);
    QVERIFY(!rules.isEmpty());
    const auto dev = drawSheet(Sheet(sheet), m4OrWaterFixture(Sheet(sheet), extreme), measure, language,
                               QStringLiteral("12"), 1.0, junren);
    QVERIFY(dev->texts().size() > 50);

    const QStringList crossings = crossingsOf(*dev, rules);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QLatin1Char('\n'))));
}

void ReportFit::m4AndWaterPoundSheetsNameTheirUnit_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("junren");
    QTest::addColumn<bool>("marks");
    QTest::newRow("M4-zh-lb") << int(Sheet::M4) << Chinese << QString() << true;
    QTest::newRow("M4-pt-lb") << int(Sheet::M4) << Portuguese << QString() << true;
    QTest::newRow("M4-junren-lb") << int(Sheet::M4) << Chinese << Junren << true;
    QTest::newRow("M4-en-lb") << int(Sheet::M4) << English << QString() << false; // its picture says lb
    QTest::newRow("water-zh-lb") << int(Sheet::Water) << Chinese << QString() << true;
    QTest::newRow("water-en-lb") << int(Sheet::Water) << English << QString() << true;
}

// A pound M4 or water sheet on a picture of both unit systems names "lb"
// at every unit place; none names "kg" on its own.
void ReportFit::m4AndWaterPoundSheetsNameTheirUnit()
{
    QFETCH(int, sheet);
    QFETCH(QString, language);
    QFETCH(QString, junren);
    QFETCH(bool, marks);
    const QVector<layout::UnitMark> places =
        Sheet(sheet) == Sheet::M4 ? layout::m4UnitMarks() : layout::waterUnitMarks();
    const auto dev = drawSheet(Sheet(sheet), m4OrWaterFixture(Sheet(sheet), false), QStringLiteral("BS"), language,
                               QStringLiteral("12"), 1.0, junren);
    const int written = dev->count(QStringLiteral("(lb)")) + dev->count(QStringLiteral("lb"));
    QCOMPARE(written, marks ? places.size() : 0);
    QCOMPARE(dev->count(QStringLiteral("kg")) + dev->count(QStringLiteral("(kg)")), 0);
}

void ReportFit::noTextRunsIntoAnother_data()
{
    sheetrows::everyEdition();
}

// Every sheet, in every language and unit, with the usual result and the
// heaviest and lightest a clinic sees: no text runs into another (a bar's
// value into the range column, a caption into a value).
void ReportFit::noTextRunsIntoAnother()
{
    QFETCH(int, sheet);
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(QString, junren);
    const struct
    {
        const char *name;
        ReportData d;
    } results[] = {{"usual", sheetFixture()}, {"heaviest", heaviestFixture()}, {"lightest", lightestFixture()}};
    QStringList meetings;
    for (const auto &result : results) {
        const auto dev = drawSheet(Sheet(sheet), result.d, measure, language, QStringLiteral("12"), 1.0, junren);
        QVERIFY(dev->texts().size() > 20);
        for (const QString &meeting : textsRunningIntoEachOther(*dev))
            meetings << QLatin1String(result.name) + QStringLiteral(": ") + meeting;
    }
    QVERIFY2(meetings.isEmpty(), qPrintable(meetings.join(QLatin1Char('\n'))));
}

namespace {

// The frame lines and heading bands of any sheet's form.
QVector<layout::FormRule> rulesOf(Sheet sheet, bool military)
{
    return sheet == Sheet::M4 || sheet == Sheet::Water ? m4OrWaterRules(sheet, military) : formRules(sheet, military);
}

} // namespace

void ReportFit::sameSheetOnEveryDesktopScale_data()
{
    sheetrows::everyEdition();
}

// The report window draws a sheet in its 960 x 1358 pixels on a 120 or 144
// dpi desktop too (scale 1.25 or 1.5), every type size divided by the
// scale: each text is written in the same order on the same line as at 96
// dpi, takes no more of the sheet's pixels (nor much fewer), runs into no
// other text and crosses no line of its form.
void ReportFit::sameSheetOnEveryDesktopScale()
{
    QFETCH(int, sheet);
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(QString, junren);
    const QVector<layout::FormRule> rules = rulesOf(Sheet(sheet), junren == Junren);
    QVERIFY(!rules.isEmpty());
    const struct
    {
        const char *name;
        ReportData d;
    } results[] = {{"usual", sheetFixture()}, {"heaviest", heaviestFixture()}, {"lightest", lightestFixture()}};
    QStringList faults;
    for (double scale : {1.25, 1.5}) {
        for (const auto &result : results) {
            const QString where = QStringLiteral("%1 at %2 dpi: ").arg(QLatin1String(result.name)).arg(96 * scale);
            const auto at96 = drawSheet(Sheet(sheet), result.d, measure, language, QStringLiteral("12"), 1.0, junren);
            const auto scaled = drawSheet(Sheet(sheet), result.d, measure, language, QStringLiteral("12"), scale, junren);
            QVERIFY(at96->texts().size() > 20);
            const QVector<RecordingDevice::Text> &was = at96->texts(), &is = scaled->texts();
            int i = 0, j = 0;
            for (; i < was.size() && j < is.size(); ++i, ++j) {
                const RecordingDevice::Text &a = was.at(i), &b = is.at(j);
                // Two texts of a line that now end and start at one point
                // are recorded as one (a caption and its value).
                if (i + 1 < was.size() && b.text == a.text + was.at(i + 1).text && a.at == b.at
                    && was.at(i + 1).at.y() == a.at.y()) {
                    ++i;
                    continue;
                }
                if (a.text != b.text || a.at.y() != b.at.y()) {
                    faults << where + describe(*scaled, b) + QStringLiteral(" where 96 dpi has ") + describe(*at96, a);
                    break;
                }
                const QRectF inkA = tightInkOf(*at96, a), inkB = tightInkOf(*scaled, b);
                if (inkB.width() > inkA.width() + 1 || inkB.height() > inkA.height() + 1
                    || inkB.width() < 0.8 * inkA.width() - 1 || inkB.height() < 0.8 * inkA.height() - 1)
                    faults << where + describe(*scaled, b) + QStringLiteral(" is not the size it is at 96 dpi, ")
                                  + describe(*at96, a);
            }
            if (i != was.size() || j != is.size())
                faults << where + QStringLiteral("%1 texts, %2 at 96 dpi").arg(is.size()).arg(was.size());
            for (const QString &fault : textsRunningIntoEachOther(*scaled) + crossingsOf(*scaled, rules))
                faults << where + fault;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A name too long for its box is made smaller down to 6 points on the
// sheet, then cut: on a 120 or 144 dpi desktop it keeps as much of itself
// as at 96 dpi, in no more of the sheet's pixels.
void ReportFit::aLongNameKeepsItsRoomOnEveryDesktopScale()
{
    ReportData d = sheetFixture();
    d.Name = QStringLiteral("Maximiliano Bartholomeu Vasconcelos de Albuquerque Neto"); // 55 characters
    const QString start = d.UID + QLatin1Char('/');
    const auto nameOn = [&start](const RecordingDevice &dev) -> const RecordingDevice::Text * {
        for (const RecordingDevice::Text &t : dev.texts())
            if (t.text.startsWith(start))
                return &t;
        return nullptr;
    };
    for (Sheet sheet : {Sheet::M1, Sheet::K1, Sheet::K2, Sheet::K3, Sheet::K4, Sheet::M4, Sheet::Water, Sheet::Kid}) {
        const auto at96 = drawSheet(sheet, d, QStringLiteral("SI"), English);
        const RecordingDevice::Text *a = nameOn(*at96);
        QVERIFY2(a && a->text.endsWith(QChar(0x2026)), qPrintable(sheetTagOf(sheet)));
        for (double scale : {1.25, 1.5}) {
            const auto scaled = drawSheet(sheet, d, QStringLiteral("SI"), English, QStringLiteral("12"), scale);
            const RecordingDevice::Text *b = nameOn(*scaled);
            QVERIFY(b);
            const QString what = sheetTagOf(sheet) + QStringLiteral(" at %1 dpi: ").arg(96 * scale) + describe(*scaled, *b)
                                 + QStringLiteral(", at 96 dpi ") + describe(*at96, *a);
            QVERIFY2(b->text.size() >= a->text.size(), qPrintable(what));
            QVERIFY2(tightInkOf(*scaled, *b).height() <= tightInkOf(*at96, *a).height() + 1, qPrintable(what));
        }
    }
}

QTEST_MAIN(ReportFit)
#include "tst_report_fit.moc"
