/*
 * Draws the nutrition and fitness advice sheets and the diet guidance page onto a QPainter, and
 * turns a sheet into a picture that can be saved as JPEG. loadSheetPerson and readSite supply the
 * person and the site for SheetInputs. sheetPicture loads the background (or a white page of the
 * sheet's size), fixes its density and hands the painter to paintNutritionSheet or
 * paintFitnessSheet. Each paint function saves and restores the painter state around its header,
 * body and footer helpers. savePicture writes the result under the name from sheetFileName. For
 * the guidance page, guidanceShowsWholeDiagnosis measures the same wrap that paintGuidance draws,
 * and mapPictureOntoPage makes picture pixels the painter's coordinates.
 */
#include "advicesheets.h"
#include "pagetext.h"

#include "advicefigures.h"
#include "advicelayout.h"
#include "filenames.h"
#include "filewrite.h"
#include "reportloader.h"
#include "resultfields.h"
#include "resulttable.h"
#include "settingstables.h"
#include "sheetwriter.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSqlRecord>

#include <cmath>

namespace advice {

namespace pagetext {

QFont pageFont(int pointSize)
{
    // A weight of -1 keeps the default weight, and the font is never italic.
    return QFont(fontFamily(), pointSize, -1, false);
}

} // namespace pagetext

using pagetext::fieldText;
using pagetext::lineText;
using pagetext::pageFont;

namespace {

// A text block whose first line starts at the block's top-left corner.
void blockText(QPainter &p, const QRect &area, const QString &s)
{
    // The metrics are taken for the painter's device, so the ascent matches the resolution the
    // text is drawn at.
    const QFontMetricsF fm(p.font(), p.device());
    // The first baseline sits the ascent (rounded up) below the area's top, so the first line's
    // glyphs start inside the area instead of rising above it.
    const int baseline = area.top() + int(std::ceil(fm.ascent()));
    report::textfit::drawWrappedText(p, report::textfit::TextArea{area, area.left(), baseline}, s);
}

void paintHeader(QPainter &p, const SheetPerson &person)
{
    using namespace layout;
    fieldText(p, Name, NameWidth, person.name);
    fieldText(p, Uid, UidWidth, person.uid);
    fieldText(p, Sex, SexWidth, person.sex);
    fieldText(p, Age, AgeWidth, QString::number(person.age));
}

void paintFooter(QPainter &p, const SheetSite &site, const QDate &today, QPoint name, QPoint phone, QPoint date)
{
    // The footer is drawn at 12 points after the 13-point body. The caller's restore() undoes this
    // font.
    p.setFont(pageFont(12));
    // Every footer field may run from its x to 940, the right edge of the ruled frame; for the
    // nutrition sheet's x of 680 that gives 260 pixels.
    const int room = 940 - name.x();
    fieldText(p, name, room, site.unitName);
    fieldText(p, phone, room, site.unitPhone);
    const QString day = sheetDate(today);
    qDebug() << "currentDate=" << day;
    fieldText(p, date, room, day);
}

QString fixed(double v, int decimals)
{
    // This is fixed-point notation, so fixed(1234.56, 1) gives "1234.6".
    return QString::number(v, 'f', decimals);
}

} // namespace

QString fontFamily()
{
    return report::sheet::fontFamily();
}

void paintNutritionSheet(QPainter &p, const SheetInputs &in)
{
    using namespace layout::nutrition;
    // The save/restore pair keeps the pen and font changes below from reaching the caller's
    // painter.
    p.save();
    p.setPen(Qt::black);
    p.setFont(pageFont(13));
    paintHeader(p, in.person);
    blockText(p, AdviceArea, nutritionAdvice(in.person.bodyType));

    const NutritionFigures f = nutritionFigures(in.person.sex, in.person.weight, in.person.bmr);
    qDebug() << "每日摄入总热量：" << f.row.energy << " 额外热量：" << f.extra;
    p.drawText(Energy, fixed(f.row.energy, 1));
    p.drawText(Bmr, fixed(f.bmr, 1));
    p.drawText(Extra, fixed(f.extra, 1));
    // The 55/15/30 split is only logged; the drawn values come from f.row.
    qDebug() << "糖分热量：" << 0.55 * f.row.energy << " 蛋白热量：" << 0.15 * f.row.energy << " 脂肪热量："
             << 0.3 * f.row.energy;
    p.drawText(Carbohydrate, fixed(f.row.carbohydrate, 1));
    p.drawText(Protein, fixed(f.row.protein, 1));
    p.drawText(Fat, fixed(f.row.fat, 1));

    qDebug() << "早餐热量：" << f.breakfast << " 午餐热量：" << f.lunch << " 晚餐热量：" << f.dinner;
    const QString kcal = QString::fromUtf8(" 千卡");
    // The meal energies carry the kilocalorie suffix; the total below is drawn bare.
    p.drawText(Breakfast, QString::number(f.breakfast) + kcal);
    p.drawText(Lunch, QString::number(f.lunch) + kcal);
    p.drawText(Dinner, QString::number(f.dinner) + kcal);
    p.drawText(Total, QString::number(f.total));

    qDebug() << "面包：" << f.bread << " 午餐米饭：" << f.lunchRice << " 午餐面点：" << f.lunchWheat
             << " 晚餐米饭：" << f.dinnerRice << " 晚餐面点：" << f.dinnerWheat;
    // The staple weights are drawn with no decimals, so 152.7 shows as "153".
    p.drawText(Bread, fixed(f.bread, 0));
    p.drawText(LunchRice, fixed(f.lunchRice, 0));
    p.drawText(LunchWheat, fixed(f.lunchWheat, 0));
    p.drawText(DinnerRice, fixed(f.dinnerRice, 0));
    p.drawText(DinnerWheat, fixed(f.dinnerWheat, 0));

    paintFooter(p, in.site, in.today, UnitName, UnitPhone, Date);
    p.restore();
}

void paintFitnessSheet(QPainter &p, const SheetInputs &in)
{
    using namespace layout::fitness;
    p.save();
    p.setPen(Qt::black);
    p.setFont(pageFont(13));
    paintHeader(p, in.person);
    blockText(p, AdviceArea, fitnessAdvice(in.person.bodyType));
    blockText(p, AerobicArea, aerobicText());
    blockText(p, StrengthArea, strengthText());
    blockText(p, FlexibilityArea, flexibilityText());
    blockText(p, WarmUpArea, warmUpText());
    paintFooter(p, in.site, in.today, UnitName, UnitPhone, Date);
    p.restore();
}

QImage sheetPicture(Sheet sheet, const QString &backgroundPath, const SheetInputs &in, bool *backgroundLoaded)
{
    QImageReader reader(backgroundPath);
    QImage picture = reader.read();
    const bool loaded = !picture.isNull();
    if (backgroundLoaded)
        *backgroundLoaded = loaded;
    if (!loaded) {
        qDebug() << "advice background not loaded:" << backgroundPath << reader.errorString();
        // The white fallback has the sheet's size, so every layout coordinate still lands on the
        // page.
        picture = QImage(layout::SheetSize, QImage::Format_RGB32);
        picture.fill(Qt::white);
    } else {
        // Converting to RGB32 gives QPainter a format it can paint on, whatever format the file
        // was stored in.
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    // Point sizes as on a 96 dpi screen, whatever density the file names.
    picture.setDotsPerMeterX(3780);
    // 3780 dots per metre is about 96 dpi (96 / 0.0254 ≈ 3779.5).
    picture.setDotsPerMeterY(3780);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (sheet == Sheet::Nutrition)
        paintNutritionSheet(painter, in);
    else
        paintFitnessSheet(painter, in);
    // The painter ends before the image is returned, so all drawing is finished and the image is
    // no longer held by the painter.
    painter.end();
    return picture;
}

QString sheetFileName(Sheet sheet, const QString &folder, const QString &testID)
{
    const QString stem = sheet == Sheet::Nutrition ? QStringLiteral("nutrition-report_") : QStringLiteral("fitness-report_");
    QString dir = folder;
    // A slash is added only when the folder is non-empty and lacks one; an empty folder gives a
    // bare relative file name.
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + stem + filenames::fileNamePart(testID) + QStringLiteral(".jpg");
}

bool savePicture(const QImage &picture, const QString &fileName, QString *reason)
{
    // A null picture or an empty name fails without setting a reason.
    if (picture.isNull() || fileName.isEmpty())
        return false;
    // The backup folder is made on first use, as the database backup does.
    if (!filewrite::makeFolder(QFileInfo(fileName).absolutePath(), reason))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit. cancelWriting()
    // discards that file, which keeps an earlier file as it was.
    QSaveFile file(fileName);
    if (!filewrite::open(file, reason))
        return false;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(100);
    if (!writer.write(picture)) {
        if (reason)
            *reason = filewrite::pictureFailureText(file, fileName, writer.errorString());
        file.cancelWriting();
        return false;
    }
    return filewrite::commit(file, reason);
}

std::optional<SheetPerson> loadSheetPerson(const QString &testID, const QDate &today, QString *error)
{
    // A missing row or a database failure returns none; any error text comes from load().
    const std::optional<QSqlRecord> row = storage::ResultTable().load(testID, error);
    if (!row)
        return std::nullopt;
    using C = storage::ResultColumn;
    SheetPerson p;
    p.uid = storage::resultText(*row, C::UID);
    p.name = storage::resultText(*row, C::Name);
    p.sex = storage::resultText(*row, C::Sex);
    p.testID = storage::resultText(*row, C::TestID);
    p.bodyType = storage::resultText(*row, C::BodyType);
    // Going through toFloat keeps single precision: a stored 65.3 becomes 65.30000305… as a
    // double.
    p.bmr = double(storage::resultField(*row, C::BMR).toFloat());
    p.weight = double(storage::resultField(*row, C::Weight).toFloat());
    QString personError;
    // Any age error text fails the whole load, even though the other fields were read.
    p.age = report::resultPersonAge(*row, today, &personError);
    if (!personError.isEmpty()) {
        if (error)
            *error = personError;
        return std::nullopt;
    }
    return p;
}

std::optional<SheetSite> readSite(QString *error)
{
    // Row 0 is the first Unit row. An empty record covers both no row and a failed read.
    const QSqlRecord unit = settingstables::readRow(QStringLiteral("Unit"), 0, error);
    if (unit.isEmpty())
        return std::nullopt;
    return SheetSite{unit.value(QStringLiteral("UnitName")).toString(), unit.value(QStringLiteral("UnitPhone")).toString()};
}

// ---- diet guidance page

int pagePointSize(double base, double dpiVal)
{
    return report::textfit::scaledPoints(base, dpiVal);
}

namespace {

// The plan lines' and the diagnosis' font of the guidance page.
QFont guidanceTextFont(const GuidancePage &page)
{
    // The guidance body text is based on 13 points, scaled by the page's dpiVal.
    return pageFont(pagePointSize(13, page.dpiVal));
}

} // namespace

bool guidanceShowsWholeDiagnosis(const GuidancePage &page, int dpi)
{
    // An empty diagnosis or a non-positive dpi answers true without measuring.
    if (page.diagnosis.isEmpty() || dpi <= 0)
        return true;
    // A device of the printer's resolution measures as the printer does.
    QImage device(1, 1, QImage::Format_Mono);
    // The dpi is converted to dots per metre, for example 600 / 0.0254 gives 23622.
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    // The wrap uses the same font, area and smallest size as paintGuidance draws with, so `whole`
    // says whether the printed box holds the full text.
    return report::textfit::wrapText(page.diagnosis, guidanceTextFont(page), &device, layout::guidance::DiagnosisArea,
                                     pagePointSize(report::textfit::SmallestPoints, page.dpiVal))
        .whole;
}

void paintGuidance(QPainter &p, const GuidancePage &page)
{
    using namespace layout::guidance;
    p.save();
    p.setPen(Qt::black);
    // The header line: a name longer than its place pushes sex and date to
    // the right, and the line is made a point smaller at a time (down to 6
    // points on the page) until it fits inside the frame; only then is the
    // name cut.
    const int smallest = pagePointSize(report::textfit::SmallestPoints, page.dpiVal);
    const QString header[3] = {QString::fromUtf8("姓名: ") + page.name, QString::fromUtf8("性别: ") + page.sex,
                               QString::fromUtf8("测试日期: ") + page.date};
    const QPoint places[3] = {Name, Sex, Date};
    // The gap is the space in pixels kept between one header piece and the next.
    constexpr qreal gap = 15;
    QFont headerFont = pageFont(pagePointSize(15, page.dpiVal));
    qreal x[3] = {};
    // Each pass places the pieces at this font size. The name stays at its own x; each later piece
    // goes to its own x or just after the previous piece plus the gap, whichever lies further
    // right. For example, a name 200 wide puts sex at max(255, 105 + 200 + 15) = 320.
    for (;;) {
        const QFontMetricsF fm(headerFont, p.device());
        for (int i = 0; i < 3; ++i)
            x[i] = i == 0 ? places[0].x() : qMax<qreal>(places[i].x(), x[i - 1] + fm.horizontalAdvance(header[i - 1]) + gap);
        // The loop stops once the date ends by PlanRight (764), or once the font has reached the
        // smallest size.
        if (x[2] + fm.horizontalAdvance(header[2]) <= PlanRight || headerFont.pointSize() <= smallest)
            break;
        headerFont.setPointSize(headerFont.pointSize() - 1);
    }
    p.setFont(headerFont);
    const QFontMetricsF headerMetrics(headerFont, p.device());
    // This branch is reached only when the line overflows even at the smallest size.
    if (x[2] + headerMetrics.horizontalAdvance(header[2]) > PlanRight) {
        // Too long even at the smallest size: sex and date stand whole before
        // the frame's right and the name is cut before them (they were
        // pushed past the frame and left out).
        x[2] = qMax<qreal>(places[2].x(), PlanRight - headerMetrics.horizontalAdvance(header[2]));
        x[1] = qMax<qreal>(places[1].x(), x[2] - gap - headerMetrics.horizontalAdvance(header[1]));
    }
    // The name gets whatever is left of PlanRight after sex, date and two gaps, but never less
    // than NameWidth. For example, sex 60 wide and date 150 wide leave 764 − 105 − 60 − 150 − 30 =
    // 419.
    const qreal room = PlanRight - x[0] - headerMetrics.horizontalAdvance(header[1]) - headerMetrics.horizontalAdvance(header[2])
        - 2 * gap;
    fieldText(p, QPointF(x[0], Name.y()), qMax<qreal>(NameWidth, room), header[0]);
    fieldText(p, QPointF(x[1], Sex.y()), PlanRight - x[1], header[1]);
    fieldText(p, QPointF(x[2], Date.y()), PlanRight - x[2], header[2]);

    // The plan lines and the diagnosis use the font that guidanceShowsWholeDiagnosis measures
    // with.
    p.setFont(guidanceTextFont(page));
    for (int i = 0; i < 3; ++i)
        lineText(p, PlanLines[i], PlanRight, page.planLines[i], smallest);
    for (int m = 0; m < 3; ++m)
        p.drawText(MealEnergy[m], QString::number(mealEnergy(page.basalKcal, page.activityKcal, MealShares[m]), 'f', 0));
    for (int m = 0; m < 3; ++m) {
        // Each meal's four group weights go to the GroupX columns on that meal's MealY baseline.
        const MealGrams g = mealGrams(page.basalKcal, page.activityKcal, MealShares[m]);
        const double grams[4] = {g.staple, g.fruitVegetables, g.proteinFoods, g.oils};
        for (int k = 0; k < 4; ++k)
            p.drawText(QPoint(GroupX[k], MealY[m]), QString::number(grams[k], 'f', 0));
    }
    report::textfit::drawWrappedText(p, DiagnosisArea, page.diagnosis, smallest);
    p.restore();
}

void mapPictureOntoPage(QPainter &painter, const QImage &picture, const QSize &fallbackSize)
{
    // A null picture is replaced by a white page of the fallback size, so a page is always drawn.
    QImage shown = picture;
    if (shown.isNull()) {
        shown = QImage(fallbackSize, QImage::Format_RGB32);
        shown.fill(Qt::white);
    }
    const QRect page = painter.viewport();
    // The picture is scaled to fit while keeping its proportions: a 960×1358 picture on a
    // 1920×3000 viewport becomes 1920×2716.
    const QSize size = shown.size().scaled(page.size(), Qt::KeepAspectRatio);
    // The viewport shrinks to the scaled size at the page's top-left and the window becomes the
    // picture's rectangle. One window unit is then one picture pixel, so drawing at (0, 0) fills
    // the mapped area.
    painter.setViewport(QRect(page.topLeft(), size));
    painter.setWindow(shown.rect());
    painter.drawImage(0, 0, shown);
}

} // namespace advice
