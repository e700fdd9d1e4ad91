// Every report sheet in every edition (language, units, military), drawn
// for the persons at the edges of what a clinic sees and laid over its
// background form: no text runs into another text or into a bar, and no
// text or bar touches the ink of the form (its frames, rules, boxes and
// captions; a pixel of white between them at least).

#include "reportfixture.h"
#include "reportsheets.h"
#include "sheetfixture.h"
#include "sheetforms.h"
#include "sheetlayout.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QHash>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace report;

namespace {

// The form's ink: frames, rules, boxes, captions and heading bands, but not
// the pale field lines, zone guides and washes that values stand on.
bool formInk(const QImage &form, int x, int y)
{
    return qGray(form.pixel(x, y)) < 200;
}

// What the drawer wrote, the soft edges of its glyphs too: its texts and
// bars (white marks on a band leave none on a white picture).
bool drawnInk(const QImage &drawn, int x, int y)
{
    return qGray(drawn.pixel(x, y)) < 200;
}

// Whether some pixel of `form` next to (x, y) or on it is ink.
bool formInkNear(const QImage &form, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < form.width() && py < form.height() && formInk(form, px, py))
                return true;
        }
    return false;
}

// The first pixel of `area` where the drawer's ink touches the form's; a
// null point when there is none.
QPoint touch(const QImage &drawn, const QImage &form, const QRect &area)
{
    const QRect inside = area & form.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (drawnInk(drawn, x, y) && formInkNear(form, x, y))
                return QPoint(x, y);
    return QPoint();
}

// The background form of an edition, drawn once.
QImage formOf(Sheet sheet, const QString &language, const QString &measure, const QString &junren)
{
    static QHash<QString, QImage> forms;
    const QString path = backgroundPath(sheetTagOf(sheet), junren, language, measure);
    if (!forms.contains(path)) {
        Edition edition;
        for (const BackgroundFile &f : backgroundFiles())
            if (f.path == path)
                edition = f.edition;
        forms.insert(path, forms::formImage(sheet, edition));
    }
    return forms.value(path);
}

struct Person
{
    const char *name;
    ReportData d;
};

ReportData longNamed()
{
    ReportData d = sheetFixture();
    d.Name = QStringLiteral("Maria Aparecida dos Santos Oliveira Pereira da Conceição");
    d.UnitName = QStringLiteral("Centro de Saúde da Família Nossa Senhora Aparecida do Norte");
    d.UnitPhone = QStringLiteral("+55 (11) 3456-7890 ramal 1234");
    return d;
}

// A child of `age` and `sex` at `height` cm and `weight` kg, the ranges of
// the sheet fixture derived again.
ReportData child(int age, bool boy, double height, double weight)
{
    ReportData d = sheetFixture();
    d.Sex = boy ? QStringLiteral("男") : QStringLiteral("女");
    d.Age = age;
    d.Height = height;
    d.HeightFtIn = feetAndInches(height);
    d.Weight = weight;
    d.BMI = weight / (height / 100) / (height / 100);
    // The masses of the fixture in proportion, with one decimal as measured.
    const double k = weight / 70;
    for (double *mass : {&d.Fat, &d.Bone, &d.Protein, &d.Water, &d.Muscle, &d.LBM, &d.SMM})
        *mass = std::round(*mass * k * 10) / 10;
    refresh(d);
    return d;
}

QVector<Person> persons(Sheet sheet)
{
    QVector<Person> people{{"usual", sheetFixture()},
                           {"heaviest", heaviestFixture()},
                           {"lightest", lightestFixture()},
                           {"long names", longNamed()}};
    if (sheet == Sheet::Kid) {
        people << Person{"boy of 16, 185 cm, 150 kg", child(16, true, 185, 150)}
               << Person{"girl of 6, 115 cm, 20 kg", child(6, false, 115, 20)};
    }
    return people;
}

// With QX_REPORT_PICTURES set to a folder, the sheet on its form is
// written there as `name`.png, to be looked at.
void keepPicture(const QImage &form, const QImage &drawn, const QString &name)
{
    const QString folder = qEnvironmentVariable("QX_REPORT_PICTURES");
    if (folder.isEmpty())
        return;
    QImage picture = form.convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&picture);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.drawImage(0, 0, drawn);
    }
    QString file = name;
    file.replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','));
    picture.save(QDir(folder).filePath(file + QStringLiteral(".png")));
}

// The faults of one sheet drawn for one person: texts into texts and bars,
// texts and bars onto the form's ink, anything off the page.
QStringList faultsOf(Sheet sheet, const ReportData &d, const QString &language, const QString &measure,
                     const QString &junren, const QString &name)
{
    const auto dev = drawSheet(sheet, d, measure, language, QStringLiteral("12"), 1.0, junren);
    const QImage drawn = paintSheet(sheet, d, measure, language, QStringLiteral("12"), 1.0, junren);
    const QImage form = formOf(sheet, language, measure, junren);
    keepPicture(form, drawn, name);
    QStringList faults = textsRunningIntoEachOther(*dev) + textsOnBars(*dev);
    const QRectF page(0, 0, SheetWidth, SheetHeight);
    for (const RecordingDevice::Text &t : dev->texts()) {
        if (t.text.trimmed().isEmpty())
            continue;
        const QFontMetricsF fm(t.font, dev.get());
        const QRectF ink = fm.tightBoundingRect(t.text).translated(t.at);
        if (!page.contains(ink))
            faults << describeText(*dev, t) + QStringLiteral(" leaves the page");
        const QPoint at = touch(drawn, form, ink.toAlignedRect());
        if (!at.isNull())
            faults << describeText(*dev, t) + QStringLiteral(" touches the form at %1,%2").arg(at.x()).arg(at.y());
    }
    for (const RecordingDevice::Rect &r : dev->rects()) {
        if (!r.filled)
            continue;
        // A bar starts on its axis: its first two columns stand on it.
        const QRect bar = r.rect.toAlignedRect().adjusted(2, 0, 0, 0);
        const QPoint at = touch(drawn, form, bar);
        if (!at.isNull())
            faults << QStringLiteral("the bar %1,%2 %3x%4 touches the form at %5,%6")
                          .arg(r.rect.x())
                          .arg(r.rect.y())
                          .arg(r.rect.width())
                          .arg(r.rect.height())
                          .arg(at.x())
                          .arg(at.y());
        if (!page.contains(r.rect))
            faults << QStringLiteral("the bar at %1,%2 leaves the page").arg(r.rect.x()).arg(r.rect.y());
    }
    return faults;
}

} // namespace

class ReportClearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void everySheetReadable_data();
    void everySheetReadable();
};

void ReportClearance::everySheetReadable_data()
{
    sheetrows::everyEdition();
}

// The usual result, the heaviest (250 kg, BMI 60, body fat 60 %, visceral
// fat 30) and the lightest (20 kg, BMI 10), names of 55 characters, and on
// the children's sheet a boy of 150 kg and a girl of 6: every text and bar
// readable where it stands.
void ReportClearance::everySheetReadable()
{
    QFETCH(int, sheet);
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(QString, junren);
    QStringList faults;
    for (const Person &p : persons(Sheet(sheet)))
        for (const QString &fault :
             faultsOf(Sheet(sheet), p.d, language, measure, junren,
                      QString::fromUtf8(QTest::currentDataTag()) + QLatin1Char(' ') + QLatin1String(p.name)))
            faults << QLatin1String(p.name) + QStringLiteral(": ") + fault;
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, each in the log above").arg(faults.size())));
}

QTEST_MAIN(ReportClearance)
#include "tst_report_clearance.moc"
