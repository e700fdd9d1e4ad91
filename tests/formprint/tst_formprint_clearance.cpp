// Every pre-printed form with every item on, printed for the persons at the
// edges of what a clinic sees (BMI 60, visceral fat 30, a long name, a
// diagnosis of two lines, no sex) into PDF files at the resolutions of the
// usual desktop scales (96 to 192 DPI), in kilograms and pounds, and
// read back with pdftotext -bbox: no word runs into another word or into a
// bar, a level mark keeps its room from the value it stands under or
// over, every word stands on the paper where it stands at 96 DPI, and a
// long name ends before the sex box; every text and bar drawn lies on the
// paper.

#include "formjob.h"
#include "formpagefixture.h"
#include "formsteps.h"
#include "positioneditor.h"
#include "pdfwords.h"
#include "recordingdevice.h"
#include "reportfixture.h"
#include "sheetfixture.h"
#include "testenv.h"

#include <QDir>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QtTest>

#include <cmath>

using namespace formprint;
using namespace formtest;

namespace {

const QString Chinese = QStringLiteral("简体中文");
const QString English = QStringLiteral("English");
const QString Portuguese = QStringLiteral("português");
const int Resolutions[] = {96, 120, 144, 168, 192};

// The name of 55 characters the person form takes.
QString longName()
{
    return QStringLiteral("Maria Aparecida dos Santos Oliveira Pereira da Conceição");
}

// A whole result row: a man of 40 whose values stand in their ranges.
QVariantMap usualPerson()
{
    QVariantMap r{{"UID", "P7"}, {"Name", "Lin"}, {"Sex", "男"}, {"TestID", "20240615100000"},
                  {"BirthYear", 1984}, {"Height", 175.0}, {"Body_age", 38}, {"Score", 82.5},
                  {"Weight", 70.0}, {"Fat", 10.5}, {"PBF", 15.0}, {"Bone", 3.0}, {"Protein", 11.0},
                  {"Water", 42.0}, {"ICW", 25.2}, {"ECW", 16.8}, {"Muscle", 52.0}, {"LBM", 59.5},
                  {"SMM", 30.0}, {"BMI", 22.9}, {"WHR", 0.88}, {"BMR", 1650.0}, {"Edema", 0.4},
                  {"VFI", 9.0}, {"Standard_weight", 68.5}, {"Weight_control", -1.5}, {"Fat_control", -2.0},
                  {"Muscle_control", 0.5}, {"LiverRisk", 15.0}, {"ASMI", 7.85}, {"BodyType", "5"},
                  {"Weight_Min", 63.0}, {"Weight_Max", 77.0}, {"PBF_Min", 10.0}, {"PBF_Max", 20.0},
                  {"Muscle_Min", 44.0}, {"Muscle_Max", 54.0}, {"SMM_Min", 26.0}, {"SMM_Max", 34.0},
                  {"Bone_Min", 2.8}, {"Bone_Max", 3.6}, {"Protein_Min", 9.8}, {"Protein_Max", 12.5},
                  {"Water_Min", 36.0}, {"Water_Max", 45.0}, {"WHR_Min", 0.75}, {"WHR_Max", 0.9}};
    const char *segments[5] = {"RA", "LA", "TR", "RL", "LL"};
    const double fat[5] = {0.8, 0.9, 5.2, 1.7, 1.8}, muscle[5] = {3.1, 3.0, 25.0, 9.2, 9.0};
    const double bone[5] = {0.3, 0.32, 1.5, 0.5, 0.52}, edema[5] = {0.331, 0.328, 0.352, 0.31, 0.305};
    for (int s = 0; s < 5; ++s) {
        const QString p = QLatin1String(segments[s]);
        r[p + "_fat"] = fat[s];
        r[p + "_muscle"] = muscle[s];
        r[p + "_bone"] = bone[s];
        r[p + "_water"] = muscle[s] * 0.73;
        r[p + "_ICW"] = muscle[s] * 0.45;
        r[p + "_ECW"] = muscle[s] * 0.28;
        r[p + "_edema"] = edema[s];
        for (const char *f : {"5", "50", "100", "250", "500"})
            r[p + QLatin1String(f)] = 300.0 + s * 3.4 - QByteArray(f).toInt() * 0.1;
    }
    return r;
}

// Multiplies the masses of every segment by `k`.
void scaleSegments(QVariantMap &r, double k)
{
    for (const char *s : {"RA", "LA", "TR", "RL", "LL"})
        for (const char *v : {"_fat", "_muscle", "_bone", "_water", "_ICW", "_ECW"}) {
            const QString key = QLatin1String(s) + QLatin1String(v);
            r[key] = r[key].toDouble() * k;
        }
}

// The woman of 98 kg at BMI 38.3 whose values the forms once wrote over
// their ranges.
QVariantMap heavyWoman()
{
    QVariantMap r = usualPerson();
    r["Name"] = "Wu";
    r["Sex"] = "女";
    r["Height"] = 160.0;
    r["Weight"] = 98.0, r["BMI"] = 38.3, r["PBF"] = 46.0, r["Fat"] = 45.1, r["Muscle"] = 49.7, r["LBM"] = 52.9;
    r["Bone"] = 3.2, r["Protein"] = 9.6, r["Water"] = 40.1, r["ICW"] = 24.6, r["ECW"] = 15.5, r["SMM"] = 26.4;
    r["WHR"] = 1.02, r["VFI"] = 22.0, r["Edema"] = 0.39;
    r["Weight_Min"] = 50.4, r["Weight_Max"] = 61.6, r["PBF_Min"] = 18.0, r["PBF_Max"] = 28.0;
    r["Muscle_Min"] = 36.0, r["Muscle_Max"] = 44.0, r["SMM_Min"] = 20.0, r["SMM_Max"] = 26.0;
    r["Bone_Min"] = 2.3, r["Bone_Max"] = 2.9, r["Protein_Min"] = 7.8, r["Protein_Max"] = 9.6;
    r["Water_Min"] = 28.0, r["Water_Max"] = 34.0, r["WHR_Min"] = 0.7, r["WHR_Max"] = 0.8;
    r["Standard_weight"] = 56.0, r["Weight_control"] = -42.0, r["Fat_control"] = -30.0;
    scaleSegments(r, 1.3);
    return r;
}

// A man of 250 kg at 204 cm: BMI 60, body fat 60 %, visceral fat 30.
QVariantMap heaviestPerson()
{
    QVariantMap r = usualPerson();
    r["Height"] = 204.0;
    r["Weight"] = 250.0, r["BMI"] = 60.0, r["PBF"] = 60.0, r["Fat"] = 150.0, r["LBM"] = 100.0, r["Muscle"] = 95.0;
    r["Bone"] = 5.0, r["Protein"] = 22.0, r["Water"] = 73.0, r["ICW"] = 45.0, r["ECW"] = 28.0, r["SMM"] = 55.0;
    r["WHR"] = 1.35, r["VFI"] = 30.0, r["Edema"] = 0.45, r["BMR"] = 3500.0, r["LiverRisk"] = 99.0;
    r["ASMI"] = 12.5, r["Score"] = 40.0, r["Body_age"] = 70;
    r["Weight_Min"] = 90.0, r["Weight_Max"] = 110.0, r["Muscle_Min"] = 70.0, r["Muscle_Max"] = 85.0;
    r["Bone_Min"] = 4.2, r["Bone_Max"] = 5.2, r["Protein_Min"] = 14.0, r["Protein_Max"] = 17.0;
    r["Water_Min"] = 54.0, r["Water_Max"] = 66.0, r["SMM_Min"] = 40.0, r["SMM_Max"] = 50.0;
    r["WHR_Min"] = 0.8, r["WHR_Max"] = 0.9;
    r["Standard_weight"] = 100.0, r["Weight_control"] = -150.0, r["Fat_control"] = -135.0, r["Muscle_control"] = 0.0;
    scaleSegments(r, 3.0);
    for (const char *s : {"RA", "LA", "TR", "RL", "LL"})
        r[QLatin1String(s) + QLatin1String("_edema")] = 0.45;
    return r;
}

// A person of 20 kg at 141 cm: BMI 10, body fat 3 %.
QVariantMap lightestPerson()
{
    QVariantMap r = usualPerson();
    r["Height"] = 141.0;
    r["Weight"] = 20.0, r["BMI"] = 10.0, r["PBF"] = 3.0, r["Fat"] = 0.6, r["LBM"] = 19.4, r["Muscle"] = 18.0;
    r["Bone"] = 1.0, r["Protein"] = 3.0, r["Water"] = 14.0, r["ICW"] = 9.0, r["ECW"] = 5.0, r["SMM"] = 9.0;
    r["WHR"] = 0.6, r["VFI"] = 1.0, r["Edema"] = 0.3, r["BMR"] = 800.0, r["LiverRisk"] = 1.0, r["ASMI"] = 3.1;
    r["Weight_Min"] = 40.0, r["Weight_Max"] = 50.0, r["Muscle_Min"] = 30.0, r["Muscle_Max"] = 38.0;
    r["Bone_Min"] = 1.8, r["Bone_Max"] = 2.3, r["Protein_Min"] = 6.0, r["Protein_Max"] = 8.0;
    r["Water_Min"] = 24.0, r["Water_Max"] = 30.0, r["SMM_Min"] = 17.0, r["SMM_Max"] = 22.0;
    r["Standard_weight"] = 45.0, r["Weight_control"] = 25.0, r["Fat_control"] = 6.0, r["Muscle_control"] = 18.5;
    scaleSegments(r, 0.3);
    for (const char *s : {"RA", "LA", "TR", "RL", "LL"})
        r[QLatin1String(s) + QLatin1String("_edema")] = 0.29;
    return r;
}

QVariantMap longNamedPerson()
{
    QVariantMap r = usualPerson();
    r["Name"] = longName();
    return r;
}

// The two lines of 54 characters the report dialog's diagnosis field takes.
QVariantMap longDiagnosisPerson()
{
    QVariantMap r = usualPerson();
    r["Diagnosis"] = QStringLiteral("体脂率偏高，内脏脂肪等级偏高，建议控制总热量，减少高脂高糖食物，"
                                    "每周三到五次中等强度有氧运动，三个月后复查。");
    return r;
}

// A result imported without a sex, 160 cm (62.99 inches) tall.
QVariantMap noSexPerson()
{
    QVariantMap r = heavyWoman();
    r["Name"] = "Ho";
    r["Sex"] = "";
    return r;
}

struct Person
{
    const char *name;
    QVariantMap row;
};

QVector<Person> persons()
{
    return {{"usual", usualPerson()},
            {"woman of 98 kg", heavyWoman()},
            {"heaviest", heaviestPerson()},
            {"lightest", lightestPerson()},
            {"long name", longNamedPerson()},
            {"long diagnosis", longDiagnosisPerson()},
            {"no sex", noSexPerson()}};
}

// Every switch of the row on that the form of `sheet` has a place for (the
// M4 form prints with the stored row of the water form, and has its places).
void switchEverythingOn(PositionSet &set, const QString &sheet)
{
    const QString tab = sheet == QLatin1String("BCA-M4") ? QStringLiteral("水分报告") : sheet;
    const QStringList without = editorSheetFor(tab).disabledColumns;
    for (const QString &flag : PositionSet::flagColumns())
        set.setFlag(flag, without.contains(flag) ? QStringLiteral("No") : QStringLiteral("Yes"));
}

// The job of `sheet` at `dpi` with the shipped positions, every item on.
FormJob jobFor(const QString &sheet, const QString &language, bool pounds, int dpi)
{
    FormJob job;
    job.sheetTag = sheet;
    job.language = language;
    job.measure = pounds ? QStringLiteral("BS") : QStringLiteral("SI");
    job.standardFontSize = 12;
    job.smallFontSize = 10;
    job.unitName = QStringLiteral("Lakeside Clinic");
    job.unitPhone = QStringLiteral("0571-8888");
    job.scale = dpi / 96.0;
    const FormSheet form = formSheetFor(sheet);
    job.positions = readPositionSet(form.printRow, form.layout, language, job.scale);
    switchEverythingOn(job.positions, sheet);
    return job;
}

// One page per person into a PDF file at `dpi`, the paper A4 without margins.
bool printPages(const QString &path, const FormJob &job, const QVector<Person> &people, int dpi)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(dpi);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int i = 0; i < people.size(); ++i) {
        if (i > 0 && !writer.newPage())
            return false;
        drawPage(job, resultOf(people[i].row), painter);
    }
    return painter.end();
}

// A page drawn on a recording device of the paper's size at `dpi`.
std::unique_ptr<RecordingDevice> recordedPage(const FormJob &job, const QVariantMap &row, int dpi)
{
    auto device = std::make_unique<RecordingDevice>(int(std::ceil(210 / 25.4 * dpi)),
                                                    int(std::ceil(297 / 25.4 * dpi)), dpi);
    QPainter painter(device.get());
    drawPage(job, resultOf(row), painter);
    return device;
}

// The filled rectangles (bars, the body-type square) of a page, in points.
QVector<QRectF> barsOf(const RecordingDevice &device, int dpi)
{
    const double toPoints = 72.0 / dpi;
    QVector<QRectF> bars;
    for (const RecordingDevice::Rect &r : device.rects())
        if (r.filled)
            bars << QRectF(r.rect.topLeft() * toPoints, r.rect.size() * toPoints);
    return bars;
}

// Every text (by its glyphs) and every rectangle that does not lie whole on
// the paper: the PDF's words leave out what is drawn beyond its edge.
QStringList offThePaper(const RecordingDevice &device)
{
    const QRectF paper(0, 0, device.width(), device.height());
    const auto onIt = [&paper](const QRectF &r) { return paper.contains(r.topLeft()) && paper.contains(r.bottomRight()); };
    QStringList out;
    for (const RecordingDevice::Text &t : device.texts()) {
        const QRectF ink = QFontMetricsF(t.font, &device).tightBoundingRect(t.text).translated(t.at);
        if (!t.text.trimmed().isEmpty() && !onIt(ink))
            out << QStringLiteral("\"%1\" from %2,%3 to %4,%5 leaves the paper of %6 x %7")
                       .arg(t.text)
                       .arg(ink.left(), 0, 'f', 1)
                       .arg(ink.top(), 0, 'f', 1)
                       .arg(ink.right(), 0, 'f', 1)
                       .arg(ink.bottom(), 0, 'f', 1)
                       .arg(paper.width())
                       .arg(paper.height());
    }
    for (const RecordingDevice::Rect &r : device.rects())
        if (!onIt(r.rect))
            out << QStringLiteral("a bar from %1,%2 to %3,%4 leaves the paper of %5 x %6")
                       .arg(r.rect.left(), 0, 'f', 1)
                       .arg(r.rect.top(), 0, 'f', 1)
                       .arg(r.rect.right(), 0, 'f', 1)
                       .arg(r.rect.bottom(), 0, 'f', 1)
                       .arg(paper.width())
                       .arg(paper.height());
    return out;
}

// The box of a word's glyphs. pdftotext gives the font's whole height,
// 1.3 times its size: from 1.025 sizes above the baseline to 0.275 below
// it (the form font, "Times"); the figures, brackets and letters of a value
// reach 0.7 sizes above the baseline and 0.22 below it.
QRectF glyphsOf(const Word &w)
{
    const double h = w.box.height();
    return w.box.adjusted(0, h * 0.25, 0, -h * 0.04);
}

// Every word that meets another or a bar.
QStringList meetings(const Page &page, const QVector<QRectF> &bars)
{
    QStringList out;
    for (int i = 0; i < page.size(); ++i) {
        const QRectF a = glyphsOf(page[i]);
        for (int j = 0; j < i; ++j)
            if (a.intersects(glyphsOf(page[j])))
                out << describe(page[i]) + QStringLiteral(" runs into ") + describe(page[j]);
        for (const QRectF &bar : bars)
            if (a.adjusted(-0.5, 0, 0.5, 0).intersects(bar))
                out << describe(page[i]) + QStringLiteral(" runs into a bar at ") + describeBox(bar);
    }
    return out;
}

// Whether `w` starts a text: no word of `page` ends on its baseline right
// before it (the words after the first move with the widths of the glyphs
// before them, which follow the rounding of the font's size to whole
// printer units).
bool startsAText(const Word &w, const Page &page)
{
    for (const Word &other : page) {
        const double gap = w.box.left() - other.box.right();
        if (&other != &w && std::fabs(other.box.bottom() - w.box.bottom()) < 0.6 && gap > -0.5
            && gap < 0.5 * w.box.height())
            return false;
    }
    return true;
}

// The texts of `page` that start elsewhere than on `reference` (the same
// page at 96 DPI): each against the nearest word of the same text there,
// by more than `tolerance` points. The lines of the diagnosis are left
// out: they are fitted to their box on each printer, so they may break
// elsewhere than at 96 DPI (the box is checked by the form fit test).
QStringList moved(const Page &page, const Page &reference, double tolerance, const QString &diagnosis)
{
    QStringList out;
    for (const Word &w : page) {
        if (!startsAText(w, page))
            continue;
        QString part = w.text;
        if (part.endsWith(QChar(0x2026)))
            part.chop(1);
        if (!diagnosis.isEmpty() && !part.isEmpty() && diagnosis.contains(part))
            continue;
        double nearest = 1e9;
        // (At 96 DPI a word may run on into the next text: a control
        // amount's "+" into its number.)
        for (const Word &r : reference)
            if (r.text == w.text || r.text.startsWith(w.text))
                nearest = std::min(nearest, std::hypot(r.box.left() - w.box.left(), r.box.bottom() - w.box.bottom()));
        if (nearest > tolerance)
            out << describe(w) + QStringLiteral(" stands %1 pt from its place at 96 DPI").arg(nearest, 0, 'f', 2);
    }
    return out;
}

// The level marks that stand under or over the value beside them (the
// skeletal muscle's mark under its value, the BMI mark over the basal
// metabolism) closer than MarkClearance units, by the words' font boxes.
QStringList marksOnValues(const Page &page, const QVariantMap &row, bool pounds)
{
    const double smm = row.value("SMM").toDouble();
    const QStringList values{pounds ? f2(smm * PoundsPerKilogram) : g(smm), g(row.value("BMR").toDouble())};
    const double clearance = MarkClearance * 0.75;
    QStringList out;
    for (const Word &mark : page) {
        if (mark.text != QStringLiteral("√"))
            continue;
        for (const Word &value : page) {
            if (!values.contains(value.text) || mark.box.left() >= value.box.right()
                || value.box.left() >= mark.box.right())
                continue;
            const double gap = std::max(value.box.top() - mark.box.bottom(), mark.box.top() - value.box.bottom());
            if (gap < clearance - 0.3)
                out << describe(mark) + QStringLiteral(" stands %1 pt from ").arg(gap, 0, 'f', 2) + describe(value);
        }
    }
    return out;
}

// On the K2, K3 and K4 forms the values after the bars end 4 units before
// the column of ranges beside the bars (300 units after the bars' start on
// the K3 form, 320 on the others), as wide as the printer writes them: a
// value after a bar on the recorded page (of the printer's resolution)
// that ends closer.
QStringList valuesIntoTheColumn(const RecordingDevice &device, const FormJob &job, int dpi)
{
    const QString form = job.form();
    if (form != QLatin1String("BCA-K2") && form != QLatin1String("BCA-K3") && form != QLatin1String("BCA-K4"))
        return {};
    const double d = dpi / 96.0;
    const PositionSet &set = job.positions;
    const double column = set.number(QStringLiteral("LineStartX")) + set.Xmove + set.thmove
                          + (form == QLatin1String("BCA-K3") ? 300 : 320) * d;
    QStringList out;
    for (const RecordingDevice::Rect &bar : device.rects()) {
        if (!bar.filled || std::fabs(bar.rect.height() - 6 * d) > 0.5 || bar.rect.right() >= column)
            continue;
        for (const RecordingDevice::Text &t : device.texts()) {
            // The value is written 8 units after the bar's end (and moved
            // by thmove once more).
            const double after = t.at.x() - bar.rect.right();
            if (after < 0 || after > 8 * d + set.thmove + 1 || t.at.y() < bar.rect.top()
                || t.at.y() > bar.rect.bottom() + d)
                continue;
            const double end = t.at.x() + QFontMetricsF(t.font, &device).horizontalAdvance(t.text);
            if (end > column - 4 * d + 0.5)
                out << QStringLiteral("the value \"%1\" after a bar ends %2 units before the column")
                           .arg(t.text)
                           .arg((column - end) / d, 0, 'f', 2);
        }
    }
    return out;
}

// On the long name's page: the words of the number and name end before the
// sex caption printed before the male box, NameRoomBeforeSex units before
// its tick, and the name is made smaller or cut, never dropped.
QStringList nameOverTheSexCaption(const Page &page)
{
    const Word *id = nullptr, *tick = nullptr;
    for (const Word &w : page)
        if (w.text.startsWith(QStringLiteral("P7/")))
            id = &w;
    if (!id)
        return {QStringLiteral("no number and name")};
    for (const Word &w : page)
        if (w.text == QStringLiteral("√") && std::fabs(w.box.bottom() - id->box.bottom()) < 3)
            tick = &w;
    if (!tick)
        return {QStringLiteral("no sex mark on the name's line")};
    QStringList out;
    const double limit = tick->box.left() - NameRoomBeforeSex * 0.75 + 1;
    for (const Word &w : page)
        if (&w != tick && std::fabs(w.box.bottom() - id->box.bottom()) < 3 && w.box.left() < tick->box.left()
            && w.box.right() > limit)
            out << describe(w) + QStringLiteral(" reaches the sex caption (ends after %1 pt)").arg(limit, 0, 'f', 1);
    return out;
}

} // namespace

class FormClearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyFormReadable_data();
    void everyFormReadable();

private:
    std::unique_ptr<TempWorkDir> m_dir;
};

void FormClearance::initTestCase()
{
    quietDrawerLog();
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    // Whole-form moves on every form, as a site sets them for its printer.
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE Print SET Xmove = 6, Ymove = -4, thmove = 3")));
}

void FormClearance::cleanupTestCase()
{
    closeDefaultDatabase();
    m_dir.reset();
}

void FormClearance::everyFormReadable_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("pounds");
    for (const char *sheet : {"BCA-M1", "BCA-K1", "BCA-K2", "BCA-K3", "BCA-K4", "BCA-M1军人版", "BCA-K4军人版",
                              "BCA-M4", "水分报告"})
        for (const QString &language : {Chinese, English, Portuguese})
            for (bool pounds : {false, true})
                QTest::addRow("%s %s %s", sheet, qPrintable(language), pounds ? "lb" : "kg")
                    << QString::fromUtf8(sheet) << language << pounds;
}

// Each page in kilograms or pounds at every resolution: no word meets
// another or a bar (the glyphs, from the words' boxes), and from 120 to 192
// DPI every text starts within 2 pt of its place at 96 DPI: a bar's end
// and the value after it are each cut to whole printer units, which at 120
// DPI can add up to 1.6 units of 96 DPI, and a bar cut short before the
// column beside it ends where its value, as wide as that printer writes it
// (its font rounded to whole printer units), keeps its gap to the column:
// up to a unit more.
void FormClearance::everyFormReadable()
{
    QFETCH(QString, sheet);
    QFETCH(QString, language);
    QFETCH(bool, pounds);
    const QVector<Person> people = persons();
    QVector<Page> at96;
    QStringList faults;
    for (int dpi : Resolutions) {
        const FormJob job = jobFor(sheet, language, pounds, dpi);
        // With QX_FORM_PDFS set to a folder, the pages are kept there to be
        // looked at.
        const QString keep = qEnvironmentVariable("QX_FORM_PDFS");
        QString name = QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral("-%1.pdf").arg(dpi);
        name.replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString pdf = keep.isEmpty() ? m_dir->filePath(QStringLiteral("form-%1.pdf").arg(dpi))
                                           : QDir(keep).filePath(name);
        QVERIFY(printPages(pdf, job, people, dpi));
        const QVector<Page> pages = pdfWords(pdf);
        QCOMPARE(pages.size(), people.size());
        for (int i = 0; i < people.size(); ++i) {
            const QString where = QStringLiteral("%1 at %2 DPI: ").arg(QLatin1String(people[i].name)).arg(dpi);
            QVERIFY2(pages[i].size() > 20, qPrintable(where + texts(pages[i]).join(QLatin1Char(' '))));
            const auto recorded = recordedPage(job, people[i].row, dpi);
            for (const QString &m : meetings(pages[i], barsOf(*recorded, dpi)))
                faults << where + m;
            for (const QString &m : offThePaper(*recorded))
                faults << where + m;
            for (const QString &m : valuesIntoTheColumn(*recorded, job, dpi))
                faults << where + m;
            for (const QString &m : marksOnValues(pages[i], people[i].row, pounds))
                faults << where + m;
            if (people[i].row.value("Name") == longName())
                for (const QString &m : nameOverTheSexCaption(pages[i]))
                    faults << where + m;
            if (dpi == 96)
                at96 << pages[i];
            else
                for (const QString &m : moved(pages[i], at96[i], 2.0, people[i].row.value("Diagnosis").toString()))
                    faults << where + m;
        }
    }
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, each in the log above").arg(faults.size())));
}

QTEST_MAIN(FormClearance)
#include "tst_formprint_clearance.moc"
