// A developer tool: the advice pages of a sample person as PNG files, to
// look at them by eye:
//   qx_renderadvice <run folder> <output folder> [screen scale]
// writes nutrition.png, fitness.png, guidance.png, weekly-menu.png and
// daily-menu.png (the last two are the empty forms).

#include "advicelayout.h"
#include "advicesheets.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: qx_renderadvice <run folder> <output folder> [screen scale]\n";
        return 2;
    }
    const QDir run(args.at(1));
    const QDir out(args.at(2));
    const double dpiVal = args.size() > 3 ? args.at(3).toDouble() : 1.0;
    QDir().mkpath(out.path());

    advice::SheetInputs in;
    in.person = {QStringLiteral("P0007"), QStringLiteral("张三"), QStringLiteral("男"),
                 QStringLiteral("20261208101500"), QStringLiteral("4"), 40, 75, 1400};
    in.site = {QStringLiteral("Quenmorax Demo"), QStringLiteral("010-0000")};
    in.today = QDate(2026, 12, 8);
    bool ok = true;
    ok &= advice::sheetPicture(advice::Sheet::Nutrition, run.filePath(advice::layout::nutritionBackground()), in)
              .save(out.filePath(QStringLiteral("nutrition.png")));
    ok &= advice::sheetPicture(advice::Sheet::Fitness, run.filePath(advice::layout::fitnessBackground()), in)
              .save(out.filePath(QStringLiteral("fitness.png")));

    advice::GuidancePage page;
    page.name = QStringLiteral("张三");
    page.sex = QStringLiteral("男");
    page.date = QStringLiteral("2026-12-08");
    page.planLines[0] = QStringLiteral("系统已为您设置标准计划:");
    page.planLines[1] = QStringLiteral("您全天的推荐热量摄入是1736kcal,蛋白质推荐摄入是65g,");
    page.planLines[2] = QStringLiteral("脂肪推荐摄入是49g,钙推荐摄入是770mg");
    page.basalKcal = 1300 * 1.105;
    page.activityKcal = 300;
    page.diagnosis = QStringLiteral("您的体脂率偏高，内脏脂肪等级偏高。建议减少高脂肪、高糖食物的摄入，"
                                    "增加蔬菜水果和优质蛋白，坚持每周三次以上有氧运动，每次不少于三十分钟。");
    page.dpiVal = dpiVal;
    QImage guidance(run.filePath(advice::layout::guidanceBackground()));
    guidance = guidance.convertToFormat(QImage::Format_RGB32);
    guidance.setDotsPerMeterX(3780);
    guidance.setDotsPerMeterY(3780);
    {
        QPainter p(&guidance);
        advice::paintGuidance(p, page);
    }
    ok &= guidance.save(out.filePath(QStringLiteral("guidance.png")));
    ok &= QImage(run.filePath(advice::layout::weeklyMenuBackground())).save(out.filePath(QStringLiteral("weekly-menu.png")));
    ok &= QImage(run.filePath(advice::layout::dailyMenuBackground())).save(out.filePath(QStringLiteral("daily-menu.png")));
    return ok ? 0 : 1;
}
