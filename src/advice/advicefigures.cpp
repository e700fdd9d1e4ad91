/*
 * Computes the figures and texts of the advice sheets. energyRow picks a daily-energy row from sex
 * and weight bands, and nutritionFigures splits that energy into meal shares and clamped staple
 * grams. mealEnergy and mealGrams compute the diet plan's per-meal figures from basal and activity
 * energy. The advice lookups map a body type code to one of nine fixed texts, the other text
 * functions return fixed texts, and sheetDate formats a date. No function keeps state between
 * calls.
 */
#include "advicefigures.h"

#include "sexwords.h"

#include <algorithm>
#include <cmath>

namespace advice {

namespace {

// The text tables are plain UTF-8 char arrays, so every lookup converts its text afresh.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

EnergyRow energyRow(const QString &sex, double weightKg)
{
    const float w = float(weightKg); // weights are compared as stored (single precision)
    // Bands are tested from the top down, so a weight of exactly 70 gives the men's 2370 row. A
    // NaN weight fails every comparison and gets the lowest row of its sex.
    if (sexwords::isMale(sex)) {
        if (w >= 90)
            return {3050, 430, 114, 96};
        if (w >= 80)
            return {2710, 380, 95, 82};
        if (w >= 70)
            return {2370, 338, 90, 80};
        if (w >= 60)
            return {2030, 284, 72, 66};
        return {1800, 245, 67, 64};
    }
    if (w >= 65)
        return {1980, 284, 72, 66};
    if (w >= 60)
        return {1830, 245, 67, 64};
    if (w >= 55)
        return {1680, 240, 60, 56};
    if (w >= 50)
        return {1520, 222, 60, 56};
    return {1400, 191, 54, 50};
}

NutritionFigures nutritionFigures(const QString &sex, double weightKg, double bmr)
{
    NutritionFigures f;
    f.row = energyRow(sex, weightKg);
    const double e = f.row.energy;
    f.bmr = bmr;
    f.extra = e - bmr;
    // For E = 2370 the meals are 711, 948 and 711 kcal, and their total is 2370 again.
    f.breakfast = e * 0.3;
    f.lunch = e * 0.4;
    f.dinner = e * 0.3;
    f.total = f.breakfast + f.lunch + f.dinner;
    // Only an upper cap applies: E = 2370 gives (711 - 361) / 2.46 ≈ 142, so 90; E = 1400 gives ≈
    // 24.
    f.bread = std::min(90.0, (e * 0.3 - 361) / 2.46);
    // Values below the floor are raised to it, and values above the cap are cut to it. For E =
    // 2370, lunch rice (948 - 603) / 1.16 ≈ 297 becomes 120. For E = 1400, (560 - 603) is
    // negative, so it becomes 50.
    const auto lunchGrams = [](double g) { return g < 50 ? 50.0 : std::min(120.0, g); };
    const auto dinnerGrams = [](double g) { return g < 30 ? 30.0 : std::min(90.0, g); };
    f.lunchRice = lunchGrams((e * 0.4 - 603) / 1.16);
    f.lunchWheat = lunchGrams((e * 0.4 - 603) / 2.21);
    f.dinnerRice = dinnerGrams((e * 0.3 - 466) / 1.16);
    f.dinnerWheat = dinnerGrams((e * 0.3 - 466) / 2.21);
    return f;
}

QString nutritionAdvice(const QString &bodyType)
{
    static const char *texts[9] = {
        "您的体型是：隐性肥胖型，体脂肪含量偏高。应以清淡饮食为主，辅以大量蔬菜水果。尽量选择高蛋白、高碳水化合物、低脂肪的食物。在增加体重的同时一定要减少脂肪的摄入。",
        "您的体型是：肌肉不足型，需要增加肌肉。应多摄入优质蛋白，如肉蛋奶，辅以力量性训练。肉类建议食用瘦肉，少吃动物性内脏，吃鸡肉鱼肉代替猪肉，牛肉等。",
        "您的体型是：消瘦型。可提高碳水化合物的摄入，以提高热量，刺激肌肉增长，辅以优质蛋白质。应配合各种营养素的合理摄入来保证机体的需要，避免出现营养不良。",
        "您的体型是：脂肪过多型，体脂肪含量偏高。改变饮食习惯尽量选择含优质蛋白，低脂肪，适量糖，充足维生素的食物（见注意事项），避免过量的食用动物性食物、食用油等脂肪丰富的食物。",
        "健康匀称型。请保持平衡膳食。回顾自己平时的饮食习惯，做出总结。在营养师的指导下，分析过去饮食中的优点和缺点,调整并坚持。",
        "您的体型是：低脂肪型。可适当提高主食摄入量，在平衡膳食的基础上增加肉蛋奶等食品的摄入。建议多食用含脂肪丰富的食物来代替高蛋白饮食，以提高机体的脂肪储备。",
        "您的体型是：肥胖型，体脂肪含量偏高。应以低脂肪低碳水化合物食物为主，少吃油炸食品和甜食、零食；饮食宜清淡，多吃水果蔬菜；尽量减少摄入零食。少喝甜饮料。",
        "您的体型是：超重肌肉型。请保持平衡膳食。如希望进一步减重，可适当减少主食摄入，逐步减少热能的摄入(每天可减少300~500kcal热能)，坚持一段时间后可根据情况重新调整。",
        "您的体型是：运动型。可适当提高主食摄入量，在平衡膳食的基础上增加肉蛋奶等食品的摄入。尽量选择营养素密集性食物，少吃油炸食品和甜食。",
    };
    // The code is matched as an exact string, so "01" or " 1" finds no text and gets the empty
    // string.
    for (int i = 0; i < 9; ++i) {
        if (bodyType == QString::number(i + 1))
            return u(texts[i]);
    }
    return QString();
}

QString fitnessAdvice(const QString &bodyType)
{
    static const char *texts[9] = {
        "您的体型是：隐性肥胖型，体脂肪含量偏高。应以有氧运动为主，辅以适当的力量练习。",
        "您的体型是：肌肉不足型，需要增加肌肉。应以力量练习为主，辅以适当的有氧运动。",
        "您的体型是：消瘦型。应以力量练习为主，刺激肌肉增长，辅以适当的有氧练习。",
        "您的体型是：脂肪过多型，体脂肪含量偏高。应以有氧运动为主，辅以适当的力量练习。",
        "您的体型是：健康匀称型。如希望进一步减重，可以有氧运动为主，辅以适当的力量练习。如以健美塑形为主，可以力量性训练为主。",
        "您的体型是：低脂肪型。应以力量练习为主，辅以适当的有氧运动。",
        "您的体型是：肥胖型，体脂肪含量偏高。应以有氧运动为主，辅以适当的力量练习。",
        "您的体型是：超重肌肉型。应以有氧运动为主，辅以适当的力量练习。",
        "您的体型是：运动型。应以有氧运动为主，辅以适当的力量练习。",
    };
    for (int i = 0; i < 9; ++i) {
        if (bodyType == QString::number(i + 1))
            return u(texts[i]);
    }
    return QString();
}

QString aerobicText()
{
    return u("有氧运动包括步行、慢跑、走跑交替、蹬自行车、跳绳、游泳等，需使心率达到靶心率才有锻炼价值。\n"
             "有氧运动，每周不少于三次，每次不少于30分钟。有氧运动与力量性训练结合，减脂效果更佳。");
}

QString strengthText()
{
    return u("[训练内容]可采用自由重量器材（如哑铃、杠铃等），或徒手项目（俯卧撑、仰卧起坐等），或使用力量类健身器械。每周2~3次，每次练习时间不少于25分钟。\n"
             "[负荷强度]对于普通人群，推荐采用8~12RM的中等强度重量（即力竭只能重复8~12次的重量）。如需肌肉塑形或发展爆发力，可采用1-6RM的大负荷。15RM以上的小负荷训练适宜发展耐力素质。\n"
             "[持续时间]动力性动作每次4~6秒，静力性动作每次持续10秒。\n"
             "[重复次数]动力性练习按最大能力（RM）次数，重复3~5组，间歇2分钟左右。静力性练习一般只做1~2组，可与动力性练习穿插进行。\n"
             "注：1RM代表只能举起一次的最大重量。2RM代表能举起2次的最大重量，等等。");
}

QString flexibilityText()
{
    return u("柔韧性练习对于保护肌肉和关节不受伤害具有重要意义。包括静力性拉伸（如压腿、下腰、弓箭步等）和弹震式拉伸。进行拉伸练习时，应该在肌肉感到紧张后持续10~30秒。每个柔韧性动作都应该重复3~4组，累计达到60秒以上。");
}

QString warmUpText()
{
    return u("运动前请进行5分钟以上的热身运动,如伸展体操、拉伸和慢跑。运动后应进行拉伸放松，高强度力量练习后应使用泡沫轴等装置放松肌肉。");
}

QString sheetDate(const QDate &date)
{
    // Plain integer arg() adds no padding, so December 8 prints as "-12-8".
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

double mealEnergy(double basalKcal, double activityKcal, double mealShare)
{
    // The value is floored, not rounded: B = 1500, A = 500 and share 0.3 give floor(600) = 600,
    // and A = 501 gives floor(600.3) = 600.
    return std::floor((basalKcal + activityKcal) * mealShare);
}

MealGrams mealGrams(double basalKcal, double activityKcal, double mealShare)
{
    const auto group = [&](double kB, double kA) {
        // Example: B = 1500, A = 500, share 0.3 gives the staple group (360 + 150) × 0.3 / 1.646 ≈
        // 92.95, floored to 92.
        return std::floor((basalKcal * kB + activityKcal * kA) * mealShare / 1.646);
    };
    // The order follows MealGrams' fields: staple, fruit and vegetables, protein foods, oils.
    return {group(0.24, 0.30), group(0.44, 0.35), group(0.30, 0.33), group(0.02, 0.02)};
}

} // namespace advice
