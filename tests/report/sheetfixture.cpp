/*
 * Builds report data for sheet tests, draws sheets onto a RecordingDevice or into an image, and
 * checks the recording for layout problems. sheetFixture fills in a typical adult and calls
 * refresh; every other fixture starts from it, overrides values and calls refresh again so the
 * derived fat bounds, ranges and pound values follow the new numbers. drawSheet and paintSheet
 * build their context through contextOf and run the same ReportPainter draw at 96 dpi times the
 * scale. The checks return descriptions, empty when nothing is wrong, for test messages, and
 * sheetrows adds QTest data columns and rows.
 */
#include "sheetfixture.h"

#include "reportloader.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <limits>

using namespace report;

// printFlag hands back a pointer to the field of each name, written through directly.
void setAllFlags(ReportData &d, const QString &value)
{
    for (const QString &name : printFlagNames())
        *printFlag(d, name) = value;
}

// Fat bounds come from weight and the PBF bounds: 70 kg with PBF 10..20 gives 7..14 kg. They are
// set before deriveRanges and toPounds run, and callers invoke refresh after their raw values.
void refresh(ReportData &d)
{
    d.Fat_Min = d.Weight * d.PBF_Min * 0.01;
    d.Fat_Max = d.Weight * d.PBF_Max * 0.01;
    deriveRanges(d, QString());
    toPounds(d);
}

ReportData sheetFixture()
{
    ReportData d;
    setAllFlags(d, QStringLiteral("Yes"));
    d.UnitName = QStringLiteral("Lakeside Clinic");
    d.UnitPhone = QStringLiteral("0571-8888");
    d.Doctor = QStringLiteral("王医生");
    d.UID = QStringLiteral("P7");
    d.Name = QStringLiteral("Lin");
    d.Sex = QStringLiteral("男");
    d.BirthYear = 1984;
    d.Height = 175.0;
    // The feet-and-inches text must be recomputed whenever Height changes, as each fixture does.
    d.HeightFtIn = feetAndInches(d.Height);
    d.Age = 40;
    d.TestID = QStringLiteral("20240615100000");
    d.TestDateTime = QStringLiteral("2024-06-15  10:00:00");
    d.Diagnosis = QStringLiteral("体脂率正常");

    d.Score = 82.5;
    d.Body_age = 38;
    d.Weight = 70;
    d.PBF = 15;
    d.Fat = 10.5;
    d.Bone = 3;
    d.Protein = 11;
    d.Water = 42;
    d.Muscle = 52;
    d.LBM = 59.5;
    d.ICW = 25.2;
    d.ECW = 16.8;
    d.Edema = 0.4;
    d.SMM = 30;
    d.BMI = 21.25;
    d.WHR = 0.9;
    d.VFI = 10;
    d.BMR = 1650;
    d.Standard_weight = 68.5;
    d.Weight_control = -2.5;
    d.Fat_control = 2.5;
    d.Muscle_control = 0;
    d.LiverRisk = 12.5;
    d.ASMI = 7.85;
    d.BodyType = 5;

    d.Weight_Min = 63, d.Weight_Max = 77;
    d.Muscle_Min = 44, d.Muscle_Max = 52;
    d.PBF_Min = 10, d.PBF_Max = 20;
    d.Bone_Min = 3, d.Bone_Max = 4;
    d.Protein_Min = 10, d.Protein_Max = 12;
    d.Water_Min = 36, d.Water_Max = 44;
    d.SMM_Min = 26, d.SMM_Max = 34;
    d.BMI_Min = 18.5, d.BMI_Max = 24;
    d.WHR_Min = 0.8, d.WHR_Max = 1.0;

    d.TR_fat = 5.2, d.RA_fat = 0.8, d.LA_fat = 0.9, d.RL_fat = 1.7, d.LL_fat = 1.8;
    d.TR_muscle = 25, d.RA_muscle = 3.1, d.LA_muscle = 3.0, d.RL_muscle = 9.2, d.LL_muscle = 9.0;
    d.TR_bone = 1.5, d.RA_bone = 0.3, d.LA_bone = 0.32, d.RL_bone = 0.5, d.LL_bone = 0.52;
    d.TR_water = 20.1, d.RA_water = 2.45, d.LA_water = 2.41, d.RL_water = 6.8, d.LL_water = 6.75;

    // Impedances: 5 kHz row 300.6 .. 304.6, 50 kHz 310.6 .., each rounded up
    double *rows[5][5] = {{&d.RA5, &d.LA5, &d.TR5, &d.RL5, &d.LL5},
                          {&d.RA50, &d.LA50, &d.TR50, &d.RL50, &d.LL50},
                          {&d.RA100, &d.LA100, &d.TR100, &d.RL100, &d.LL100},
                          {&d.RA250, &d.LA250, &d.TR250, &d.RL250, &d.LL250},
                          {&d.RA500, &d.LA500, &d.TR500, &d.RL500, &d.LL500}};
    // Row r is the frequency and column c the segment: 5 kHz RA is 300.6, 50 kHz TR is 300.6 + 10
    // + 2 = 312.6, 500 kHz LL is 344.6.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            *rows[r][c] = 300.6 + r * 10 + c;

    // Run last so the derived values match everything set above.
    refresh(d);
    return d;
}

ReportData heaviestFixture()
{
    ReportData d = sheetFixture();
    // Height and its feet-and-inches text change together.
    d.Height = 204, d.HeightFtIn = feetAndInches(d.Height);
    d.Weight = 250, d.BMI = 60, d.PBF = 60, d.Fat = 150, d.LBM = 100, d.Muscle = 95, d.Bone = 5, d.Protein = 22,
    d.Water = 73, d.ICW = 45, d.ECW = 28, d.SMM = 55, d.WHR = 1.35, d.VFI = 30, d.Edema = 0.45, d.BMR = 3500;
    d.Standard_weight = 100, d.Weight_control = -150, d.Fat_control = -135, d.Muscle_control = 0;
    d.LiverRisk = 99, d.ASMI = 12.5, d.BodyType = 7, d.Score = 40, d.Body_age = 70;
    d.Weight_Min = 90, d.Weight_Max = 110;
    d.Muscle_Min = 70, d.Muscle_Max = 85;
    d.Bone_Min = 4.2, d.Bone_Max = 5.2;
    d.Protein_Min = 14, d.Protein_Max = 17;
    d.Water_Min = 54, d.Water_Max = 66;
    d.SMM_Min = 40, d.SMM_Max = 50;
    d.TR_fat = 75.5, d.RA_fat = 9.8, d.LA_fat = 9.9, d.RL_fat = 22.5, d.LL_fat = 22.4;
    d.TR_muscle = 48.5, d.RA_muscle = 5.5, d.LA_muscle = 5.4, d.RL_muscle = 17.8, d.LL_muscle = 17.6;
    d.TR_bone = 2.5, d.RA_bone = 0.5, d.LA_bone = 0.5, d.RL_bone = 0.8, d.LL_bone = 0.8;
    d.TR_water = 36.5, d.RA_water = 4.2, d.LA_water = 4.1, d.RL_water = 12.9, d.LL_water = 12.8;
    d.RA_edema = d.LA_edema = d.TR_edema = d.RL_edema = d.LL_edema = 0.45;
    d.WeightList = QStringList{"248.5", "250.0", "239.5", "245.0", "250.0"};
    d.SMMList = QStringList{"54.0", "55.0", "53.5", "54.5", "55.0"};
    d.PBFList = QStringList{"59.0", "60.0", "58.5", "59.5", "60.0"};
    // ObesityDegree is assigned after refresh, so the sheet sees this value.
    refresh(d);
    d.ObesityDegree = 250;
    return d;
}

ReportData lightestFixture()
{
    ReportData d = sheetFixture();
    d.Height = 141, d.HeightFtIn = feetAndInches(d.Height);
    d.Weight = 20, d.BMI = 10, d.PBF = 3, d.Fat = 0.6, d.LBM = 19.4, d.Muscle = 18, d.Bone = 1, d.Protein = 3,
    d.Water = 14, d.ICW = 9, d.ECW = 5, d.SMM = 9, d.WHR = 0.6, d.VFI = 1, d.Edema = 0.3, d.BMR = 800;
    d.Standard_weight = 45, d.Weight_control = 25, d.Fat_control = 6, d.Muscle_control = 18.5;
    d.LiverRisk = 1, d.ASMI = 3.1, d.BodyType = 3, d.Score = 50, d.Body_age = 12;
    d.Weight_Min = 40, d.Weight_Max = 50;
    d.Muscle_Min = 30, d.Muscle_Max = 38;
    d.Bone_Min = 1.8, d.Bone_Max = 2.3;
    d.Protein_Min = 6, d.Protein_Max = 8;
    d.Water_Min = 24, d.Water_Max = 30;
    d.SMM_Min = 17, d.SMM_Max = 22;
    d.TR_fat = 0.3, d.RA_fat = 0.02, d.LA_fat = 0.02, d.RL_fat = 0.08, d.LL_fat = 0.08;
    d.TR_muscle = 9.5, d.RA_muscle = 0.9, d.LA_muscle = 0.9, d.RL_muscle = 2.9, d.LL_muscle = 2.8;
    d.TR_bone = 0.5, d.RA_bone = 0.1, d.LA_bone = 0.1, d.RL_bone = 0.15, d.LL_bone = 0.15;
    d.TR_water = 7, d.RA_water = 0.8, d.LA_water = 0.8, d.RL_water = 2.5, d.LL_water = 2.4;
    d.RA_edema = d.LA_edema = d.TR_edema = d.RL_edema = d.LL_edema = 0.3;
    d.WeightList = QStringList{"21.0", "20.5", "20.0", "20.2", "20.0"};
    d.SMMList = QStringList{"9.5", "9.2", "9.0", "9.1", "9.0"};
    d.PBFList = QStringList{"4.0", "3.5", "3.0", "3.2", "3.0"};
    refresh(d);
    d.ObesityDegree = 44.4;
    return d;
}

// Only sex, age, height and weight change; all other measurements stay the adult ones of
// sheetFixture, with ranges re-derived by refresh.
ReportData childFixture(const QString &sex, int age, double height, double weight)
{
    ReportData d = sheetFixture();
    d.Sex = sex;
    d.Age = age;
    d.Height = height;
    d.HeightFtIn = feetAndInches(height);
    d.Weight = weight;
    refresh(d);
    return d;
}

ReportData waterFixture()
{
    ReportData d = sheetFixture();
    d.Weight = 60;
    d.LBM = 40;
    d.Water = 36;
    d.ICW = 23.76; // 36 x 0.66
    d.ECW = 11.88; // 36 x 0.33
    d.Edema = 0.3;
    d.RA_water = 2.7, d.LA_water = 2.7, d.TR_water = 18, d.RL_water = 6.3, d.LL_water = 6.3; // at their references
    d.RA_ICW = 1.45, d.RA_ECW = 0.92, d.LA_ICW = 1.4, d.LA_ECW = 0.9, d.TR_ICW = 11.2, d.TR_ECW = 6.8;
    d.RL_ICW = 3.9, d.RL_ECW = 2.4, d.LL_ICW = 3.8, d.LL_ECW = 2.5;
    // LL_edema is left without a number, while the other segments spread from 0.25 to 0.45.
    d.RA_edema = 0.25, d.LA_edema = 0.30, d.TR_edema = 0.38, d.RL_edema = 0.45,
    d.LL_edema = std::numeric_limits<double>::quiet_NaN();
    refresh(d);
    return d;
}

namespace {

// Font sizes are read from the painter, so the context matches its fontSize choice.
SheetContext contextOf(Sheet sheet, const ReportPainter &rp, const QString &measure, const QString &language,
                       double dpiVal, const QString &junrenSheet)
{
    SheetContext ctx;
    ctx.sheet = sheet;
    ctx.sheetTag = sheetTagOf(sheet);
    ctx.measure = measure;
    ctx.language = language;
    ctx.junrenSheet = junrenSheet;
    ctx.dpiVal = dpiVal;
    ctx.baseFontSize = rp.baseFontSize();
    ctx.smallFontSize = rp.smallFontSize();
    return ctx;
}

} // namespace

// The device is returned owned because its accessors return references into its engine;
// painter.end() runs first so every call is recorded. A scale of 1.25 gives qRound(120) = 120 dpi.
std::unique_ptr<RecordingDevice> drawSheet(Sheet sheet, const ReportData &d, const QString &measure,
                                           const QString &language, const QString &fontSize, double dpiVal,
                                           const QString &junrenSheet)
{
    // The screen of that scale: 96 dots per inch times the scale.
    auto dev = std::make_unique<RecordingDevice>(SheetWidth, SheetHeight, qRound(96 * dpiVal));
    ReportPainter rp(fontSize);
    // The painter draws from its own copy of the data.
    rp.data() = d;
    QPainter painter(dev.get());
    rp.draw(&painter, contextOf(sheet, rp, measure, language, dpiVal, junrenSheet));
    painter.end();
    return dev;
}


// 3780 dots per metre is 96 dpi (96 / 0.0254 = 3779.5, rounded), scaled like drawSheet's device.
// The image is filled white before drawing.
QImage paintSheet(Sheet sheet, const ReportData &d, const QString &measure, const QString &language,
                  const QString &fontSize, double dpiVal, const QString &junrenSheet)
{
    QImage image(SheetWidth, SheetHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(3780 * dpiVal));
    image.setDotsPerMeterY(qRound(3780 * dpiVal));
    image.fill(Qt::white);
    ReportPainter rp(fontSize);
    rp.data() = d;
    QPainter painter(&image);
    rp.draw(&painter, contextOf(sheet, rp, measure, language, dpiVal, junrenSheet));
    painter.end();
    return image;
}

// The match is exact, so a filled box recorded at 10.5 never equals one given in whole pixels;
// unfilled rectangles are ignored.
bool hasBox(const RecordingDevice &dev, int x, int y, int w, int h)
{
    for (const RecordingDevice::Rect &r : dev.rects())
        if (r.filled && r.rect == QRectF(x, y, w, h))
            return true;
    return false;
}

// The +1 on both sides lets qFuzzyCompare match boxes at y = 0.
QVector<QRectF> boxesAtY(const RecordingDevice &dev, int y)
{
    QVector<QRectF> out;
    for (const RecordingDevice::Rect &r : dev.rects())
        if (r.filled && qFuzzyCompare(r.rect.y() + 1, y + 1.0))
            out << r.rect;
    return out;
}

// Each lane starts 12 above its bar's y and is 20 high, so a bar at 300 gives rows 288..307, and
// it reaches from bars.x over the longest bar, the BMI text offset and 2 more pixels.
QVector<layout::WrittenArea> barLanes(const layout::BarGeometry &bars, const int (&barY)[layout::BarCount])
{
    QVector<layout::WrittenArea> lanes;
    for (int y : barY)
        lanes << layout::WrittenArea{QRect(bars.x, y - 12, bars.longest + bars.bmiTextOffset + 2, 20), "bar lane"};
    return lanes;
}

// Metrics use the recording device, so point sizes resolve at its dpi; the const_cast is needed
// because QFontMetricsF takes a non-const device. The rectangle is relative to the baseline and
// moved to the text's start.
QRectF inkOf(const RecordingDevice &dev, const RecordingDevice::Text &t)
{
    const QFontMetricsF fm(t.font, const_cast<RecordingDevice *>(&dev));
    return fm.boundingRect(t.text).translated(t.at);
}

// Tight bounds follow the glyph outlines rather than the font's line height.
QRectF tightInkOf(const RecordingDevice &dev, const RecordingDevice::Text &t)
{
    const QFontMetricsF fm(t.font, const_cast<RecordingDevice *>(&dev));
    return fm.tightBoundingRect(t.text).translated(t.at);
}

// Same 0.01 tolerance as RecordingDevice::textsAt, but it returns the first record found.
const RecordingDevice::Text *textRecordAt(const RecordingDevice &dev, QPointF at)
{
    for (const RecordingDevice::Text &t : dev.texts())
        if (qAbs(t.at.x() - at.x()) < 0.01 && qAbs(t.at.y() - at.y()) < 0.01)
            return &t;
    return nullptr;
}

QString describeText(const RecordingDevice &dev, const RecordingDevice::Text &t)
{
    const QRectF ink = inkOf(dev, t);
    return QStringLiteral("\"%1\" at (%2, %3), ink %4,%5 %6x%7")
        .arg(t.text)
        .arg(t.at.x())
        .arg(t.at.y())
        .arg(ink.x())
        .arg(ink.y())
        .arg(ink.width())
        .arg(ink.height());
}

// Each pair is compared once, the later text against each earlier one, so n texts give n(n-1)/2
// tests; blank texts are skipped on both sides.
QStringList textsRunningIntoEachOther(const RecordingDevice &dev)
{
    // The glyphs themselves (a line's room above and below them may be
    // shared with the next line), with half a pixel around them: two texts need
    // a gap between their glyphs.
    const QVector<RecordingDevice::Text> &texts = dev.texts();
    QVector<QRectF> inks;
    for (const RecordingDevice::Text &t : texts) {
        const QFontMetricsF fm(t.font, const_cast<RecordingDevice *>(&dev));
        inks << fm.tightBoundingRect(t.text).translated(t.at).adjusted(-0.5, -0.5, 0.5, 0.5);
    }
    QStringList meetings;
    for (int i = 0; i < texts.size(); ++i) {
        if (texts[i].text.trimmed().isEmpty())
            continue;
        for (int j = 0; j < i; ++j) {
            if (!texts[j].text.trimmed().isEmpty() && inks[i].intersects(inks[j]))
                meetings << describeText(dev, texts[i]) + QStringLiteral(" runs into ") + describeText(dev, texts[j]);
        }
    }
    return meetings;
}

// Each text's padded glyph box is tested against every filled rectangle, one line per text and bar
// that meet.
QStringList textsOnBars(const RecordingDevice &dev)
{
    QStringList meetings;
    for (const RecordingDevice::Text &t : dev.texts()) {
        if (t.text.trimmed().isEmpty())
            continue;
        const QFontMetricsF fm(t.font, const_cast<RecordingDevice *>(&dev));
        const QRectF ink = fm.tightBoundingRect(t.text).translated(t.at).adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const RecordingDevice::Rect &r : dev.rects())
            if (r.filled && ink.intersects(r.rect))
                meetings << describeText(dev, t)
                                + QStringLiteral(" runs into the bar %1,%2 %3x%4")
                                      .arg(r.rect.x())
                                      .arg(r.rect.y())
                                      .arg(r.rect.width())
                                      .arg(r.rect.height());
    }
    return meetings;
}

namespace {
QtMessageHandler passOn = nullptr;
// Debug messages are dropped; others go to the handler saved by quietDrawerLog, and if none was
// saved, they are dropped too.
void dropDebug(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type != QtDebugMsg && passOn)
        passOn(type, context, msg);
}
} // namespace

void quietDrawerLog()
{
    // Called again (a test's init() before each row): the handler it
    // passes on to stays the one before the first call, never itself.
    const QtMessageHandler before = qInstallMessageHandler(dropDebug);
    if (before != dropDebug)
        passOn = before;
}

// A text counts as inside when the point 1 right and 2 up of its baseline start, or 1 right on the
// baseline, lies in some area. A box is shrunk by one pixel on its right and bottom first, so a
// 10,10 20x20 box fits an area whose last column and row are 28. Problems are joined by newlines;
// an empty string means everything fits.
QString outsideAreas(const RecordingDevice &dev, const QVector<layout::WrittenArea> &areas)
{
    QStringList outside;
    for (const RecordingDevice::Text &t : dev.texts()) {
        const bool inside = std::any_of(areas.begin(), areas.end(), [&](const layout::WrittenArea &a) {
            return a.rect.contains(t.at.toPoint() + QPoint(1, -2)) || a.rect.contains(t.at.toPoint() + QPoint(1, 0));
        });
        if (!inside)
            outside << QStringLiteral("%1 at %2,%3").arg(t.text).arg(t.at.x()).arg(t.at.y());
    }
    for (const RecordingDevice::Rect &r : dev.rects()) {
        const bool inside = std::any_of(areas.begin(), areas.end(), [&](const layout::WrittenArea &a) {
            return a.rect.contains(r.rect.toRect().adjusted(0, 0, -1, -1));
        });
        if (!inside)
            outside << QStringLiteral("box %1,%2 %3x%4")
                           .arg(r.rect.x())
                           .arg(r.rect.y())
                           .arg(r.rect.width())
                           .arg(r.rect.height());
    }
    return outside.join(QLatin1Char('\n'));
}

namespace sheetrows {

// Two measures times three languages give six rows, named like "SI English".
void unitsAndLanguages()
{
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("language");
    for (const QString &measure : {QStringLiteral("SI"), QStringLiteral("BS")})
        for (const QString &language : {QStringLiteral("简体中文"), QStringLiteral("English"), QStringLiteral("português")})
            QTest::newRow(qPrintable(measure + QLatin1Char(' ') + language)) << measure << language;
}

// Each of the eight sheets gets six rows (three languages, two measures) with an empty junren
// column; the five sheets other than K2, Kid and Water also get two Chinese junren rows, 58 rows
// in all.
void everyEdition()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("junren");
    const QString chinese = QStringLiteral("简体中文");
    for (Sheet sheet : {Sheet::M1, Sheet::K1, Sheet::K2, Sheet::K3, Sheet::K4, Sheet::M4, Sheet::Water, Sheet::Kid}) {
        const QString name = sheetTagOf(sheet);
        for (const QString &language : {chinese, QStringLiteral("English"), QStringLiteral("português")})
            for (const char *measure : {"SI", "BS"})
                QTest::addRow("%s-%s-%s", qPrintable(name), qPrintable(language), measure)
                    << int(sheet) << language << measure << QString();
        if (sheet != Sheet::K2 && sheet != Sheet::Kid && sheet != Sheet::Water)
            for (const char *measure : {"SI", "BS"})
                QTest::addRow("%s-junren-%s", qPrintable(name), measure)
                    << int(sheet) << chinese << measure << QStringLiteral("junren");
    }
}

TextRows::TextRows(Sheet sheet, const char *prefix, const ReportData &result)
    : m_sheet(sheet), m_prefix(QLatin1String(prefix)), m_result(result)
{
}

// An empty BS text reuses the SI one, so both rows expect the same text at the same point.
void TextRows::both(const char *name, int x, int y, const QString &si, const QString &bs) const
{
    only(QStringLiteral("SI"), name, x, y, si);
    only(QStringLiteral("BS"), name, x, y, bs.isEmpty() ? si : bs);
}

// Rows are named "prefix name measure"; the values follow the order sheet, result, measure, x, y,
// text, which the test's columns must match.
void TextRows::only(const QString &measure, const char *name, int x, int y, const QString &text) const
{
    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(m_prefix, QLatin1String(name), measure)))
        << int(m_sheet) << m_result << measure << x << y << text;
}

} // namespace sheetrows
