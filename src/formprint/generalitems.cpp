#include "formsteps.h"

#include "reportloader.h"
#include "sexwords.h"
#include "textfit.h"
#include "wholenumbers.h"

#include <QDebug>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace formprint {

using C = storage::ResultColumn;

namespace {

QString c(const char *column)
{
    return QString::fromLatin1(column);
}

// The number and name: made smaller, then cut, where they would reach the
// sex caption printed before the male box (when the box stands on their
// line, further right), or else the page's right margin.
void drawIdName(FormPage &page, const QString &idName)
{
    const PositionSet &set = page.positions();
    if (!set.isOn(c("IDPrint"))) {
        qDebug().noquote() << QStringLiteral("不打印ID和姓名");
        return;
    }
    const double d = page.scale();
    const QPoint at = set.itemPoint(c("ID"));
    const QPoint sexBox = set.itemPoint(c("Gender"));
    const QPaintDevice *device = page.painter().device();
    double right = (device ? device->width() : 794 * d) - 20 * d;
    if (sexBox.x() > at.x() && std::fabs(sexBox.y() - at.y()) < 20 * d)
        right = std::min(right, sexBox.x() - NameRoomBeforeSex * d);
    report::textfit::drawFittedLine(page.painter(), QPointF(at), right, idName);
}

} // namespace

bool diagnosisArea(const QString &sheetTag, report::textfit::TextArea *area)
{
    // In units of 96 DPI: from where the diagnosis always began to before
    // the body-type grid (K1, K2) or the control amounts (M1) beside it,
    // above the values of the first bar (with room for a few units of the
    // whole-form moves, which the diagnosis does not follow).
    if (sheetTag == QLatin1String("BCA-M1"))
        *area = {QRect(QPoint(110, 462), QPoint(620, 505)), 110, 480};
    else if (sheetTag == QLatin1String("BCA-K1") || sheetTag == QLatin1String("BCA-K2"))
        *area = {QRect(QPoint(110, 422), QPoint(545, 456)), 110, 440};
    else
        return false;
    return true;
}

void drawGeneralItems(FormPage &page, const FormResult &r, const FormJob &job)
{
    qDebug() << "print sheet - 通用、水分及自定义格式";
    const bool lb = page.pounds();
    const double d = page.scale();
    auto v = [&r](C column) { return r.value(column); };
    auto pounds = [&r](C column) { return r.lb(column); };

    drawIdName(page, r.text(C::UID) + QLatin1Char('/') + r.text(C::Name));

    // The mark goes into the male box or, 64 units to its right, the female
    // one: every word that is not male is drawn as female, as on the sheets.
    page.item(c("Gender"), checkMark(), {}, QStringLiteral("不打印性别"),
              sexwords::isMale(r.text(C::Sex)) ? 0.0 : 64 * d);

    page.item(c("Age"), QString::number(r.age), {}, QStringLiteral("不打印年龄"));
    page.item(c("Height"), lb ? report::feetAndInches(v(C::Height)) : f1(v(C::Height)), {}, QStringLiteral("身高"));
    page.item(c("Date"), r.dateText, {}, QStringLiteral("不打印测试时间"));
    page.item(c("Score"), g(v(C::Score)), {}, QStringLiteral("不打印健康评分"));
    page.item(c("BodyAge"), QString::number(r.whole(C::Body_age)), {}, QStringLiteral("不打印身体年龄"));
    if (page.item(c("Unit"), job.unitName, {}, QStringLiteral("不打印单位名称和单位电话")))
        page.item(c("Unit"), job.unitPhone, {}, QString(), 0.0, 30 * d);

    const ThmoveCount x1 = thX();
    page.item(c("Fat"), lb ? f1(pounds(C::Fat)) : f1(v(C::Fat)), x1, QStringLiteral("不打印脂肪"));
    page.item(c("Bone"), lb ? f1(pounds(C::Bone)) : f1(v(C::Bone)), x1, QStringLiteral("不打印骨质"));
    page.item(c("Protein"), lb ? f1(pounds(C::Protein)) : f1(v(C::Protein)), x1, QStringLiteral("不打印蛋白质"));
    page.item(c("Water"), lb ? f1(pounds(C::Water)) : g(v(C::Water)), x1, QStringLiteral("不打印水分"));
    page.item(c("FatPercent"), percent(g(v(C::PBF))), x1, QStringLiteral("不打印身体脂肪率"));
    const double weight = v(C::Weight);
    page.item(c("BonePercent"), percent(f1(v(C::Bone) / weight * 100)), x1, QStringLiteral("不打印身体骨质率"));
    page.item(c("ProteinPercent"), percent(f1(v(C::Protein) / weight * 100)), x1, QStringLiteral("不打印身体蛋白率"));
    page.item(c("WaterPercent"), percent(f1(v(C::Water) / weight * 100)), x1, QStringLiteral("不打印身体水分率"));

    page.setSmallSize();
    page.item(c("FatNormal"), lb ? range(f1(r.fatMinLb), f1(r.fatMaxLb)) : range(f1(r.FatMin), f1(r.FatMax)),
              x1, QStringLiteral("不打印脂肪正常范围"));
    page.item(c("BoneNormal"),
              lb ? range(f1(r.boneMinLb), f1(r.boneMaxLb)) : range(f1(v(C::Bone_Min)), f1(v(C::Bone_Max))), x1,
              QStringLiteral("不打印骨质正常范围"));
    page.item(c("ProteinNormal"),
              lb ? range(f1(r.proteinMinLb), f1(r.proteinMaxLb)) : range(f1(v(C::Protein_Min)), f1(v(C::Protein_Max))),
              x1, QStringLiteral("不打印蛋白质正常范围"));
    page.item(c("WaterNormal"),
              lb ? range(f1(r.waterMinLb), f1(r.waterMaxLb)) : range(f1(v(C::Water_Min)), f1(v(C::Water_Max))), x1,
              QStringLiteral("不打印水分正常范围"));
    page.setStandardSize();

    page.item(c("TotalWater"), lb ? f1(pounds(C::Water)) : f1(v(C::Water)), x1, QStringLiteral("不打印总水分"));
    page.item(c("Muscle"), lb ? f1(pounds(C::Muscle)) : f1(v(C::Muscle)), x1, QStringLiteral("不打印肌肉"));
    page.item(c("LBM"), lb ? f1(pounds(C::LBM)) : f1(v(C::LBM)), x1, QStringLiteral("不打印去脂体重"));
    page.item(c("Weight"), lb ? f1(pounds(C::Weight)) : g(weight), x1, QStringLiteral("不打印体重"));

    // ICW keeps the size in force; the items after it set theirs once on.
    const PositionSet &set = page.positions();
    page.item(c("ICW"), lb ? f2(pounds(C::ICW)) : g(v(C::ICW)), thY(), QStringLiteral("不打印细胞内液"));
    if (set.isOn(c("ECWPrint")))
        page.setSmallSize();
    page.item(c("ECW"), lb ? f2(pounds(C::ECW)) : g(v(C::ECW)), thY(), QStringLiteral("不打印细胞外液"));
    if (set.isOn(c("EdemaPrint")))
        page.setSmallSize();
    const double edema = v(C::Edema);
    page.item(c("Edema"), g(edema), thY(), QStringLiteral("不打印水肿系数"));
    if (set.isOn(c("EdemaNormalPrint")))
        page.setSize(8);
    page.item(c("EdemaNormal"), QStringLiteral("[0.3-0.35]"), thX(2), QStringLiteral("不打印水肿系数正常范围"));

    // The edema level: a mark on the first, middle or lower line.
    if (!set.isOn(c("EdemaLevelPrint"))) {
        qDebug().noquote() << QStringLiteral("不打印水肿系数等级");
    } else {
        page.setSmallSize();
        if (edema < 0.3)
            page.item(c("EdemaLevel"), checkMark(), thX(2), QString());
        else if (edema <= 0.35)
            page.item(c("EdemaLevel"), checkMark(), thX(2), QString(), 0.0, 20 * d);
        else if (edema > 0.35)
            page.item(c("EdemaLevel"), checkMark(), thX(2), QString(), 0.0, 40 * d);
        // no number: no mark
    }

    // The doctor's diagnosis, on Chinese reports of the forms with its box:
    // at a place of its own that the whole-form moves leave alone, wrapped
    // inside the box and made smaller where it would not fit.
    if (job.language == QStringLiteral("简体中文")) {
        qDebug() << "打印医生诊断";
        page.setStandardSize();
        const report::textfit::WrappedText wrapped =
            diagnosisLines(job.form(), r.text(C::Diagnosis), page.painter().font(), page.painter().device(), d);
        if (!wrapped.lines.isEmpty()) {
            page.setPointSize(wrapped.font.pointSize());
            for (const report::textfit::WrappedText::Line &line : wrapped.lines)
                page.painter().drawText(line.at, line.text);
        }
        page.setStandardSize();
    }
}

report::textfit::WrappedText diagnosisLines(const QString &form, const QString &diagnosis, const QFont &font,
                                            const QPaintDevice *device, double scale)
{
    report::textfit::TextArea area{};
    if (!diagnosisArea(form, &area))
        return {};
    // The box in the device's pixels, scaled as every place of the form is;
    // the lines are measured there, in the font as that device rounds it.
    const auto scaled = [scale](int units) { return wholenumbers::truncated(units * scale); };
    const QRect box(QPoint(scaled(area.rect.left()), scaled(area.rect.top())),
                    QPoint(scaled(area.rect.right()), scaled(area.rect.bottom())));
    return report::textfit::wrapText(diagnosis, font, device, {box, scaled(area.firstX), scaled(area.firstBaseline)});
}

bool formShowsWholeDiagnosis(const QString &sheetTag, const QString &language, int standardSize, int dpi,
                             const QString &diagnosis)
{
    if (language != QStringLiteral("简体中文") || diagnosis.isEmpty() || dpi <= 0)
        return true;
    // A device of the printer's resolution measures as the printer does.
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    return diagnosisLines(civilSheetTag(sheetTag), diagnosis, formFont(standardSize), &device, dpi / 96.0).whole;
}

} // namespace formprint
