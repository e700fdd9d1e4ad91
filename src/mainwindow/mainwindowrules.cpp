/*
 * Pure functions the main window applies to its widgets: screen-scale rounding, height conversion
 * between cm and feet and inches, the sex choice items, toolbar order and contact action per
 * language, and the captions and value texts of the result summary. A HeightEntry records the
 * height as typed. heightShown() draws every display from it through heightCm() and
 * heightDisplay(), and standsForRegistered() compares it with the stored height. In the summary,
 * measure "BS" selects the pound captions and converts masses to pounds. Any other measure text
 * than "SI" counts as feet and inches for heights.
 */
#include "mainwindowrules.h"

#include "computations.h"

#include "sexwords.h"
#include "units.h"

#include <QCoreApplication>
#include <QPair>

#include <cmath>

namespace mainwindowrules {

double quantiseDpi(double r)
{
    if (r < 1.1)
        return 1.0;
    if (r < 1.4)
        return 1.25;
    if (r < 1.6)
        return 1.5;
    if (r < 1.8)
        return 1.75;
    if (r < 2.25)
        return 2.0;
    return r;
}

// A text that is not a finite number is shown as 0. In SI that means "0.0" cm, and in feet and
// inches 0 ft 0 in.
HeightDisplay heightDisplay(const QString &storedHeightCm, const QString &measure)
{
    HeightDisplay d;
    bool ok = false;
    double h = storedHeightCm.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(h))
        h = 0.0;
    if (measure == QLatin1String("SI")) {
        d.unitText = QStringLiteral("<font color='grey'>cm</font>");
        d.heightText = QString::number(h, 'f', 1);
        d.inchVisible = false;
        return d;
    }
    d.unitText = QStringLiteral("<font color='grey'>ft/in</font>");
    // Whole inches first, so that a rest of 11.5 inches carries into the feet.
    const long inches = std::lround(h / 2.54);
    // For example, 175 cm is 68.9 inches, which rounds to 69 and shows as 5 ft 9 in.
    d.heightText = QString::number(inches / 12);
    d.inchText = QString::number(inches % 12);
    d.inchVisible = true;
    return d;
}

// The stored text is kept as it is, even when it is not a number. Because measure is SI and
// registered is set, heightCm() reads the text as cm.
HeightEntry registeredHeight(const QString &storedHeightCm)
{
    HeightEntry e;
    e.height = storedHeightCm;
    e.measure = QStringLiteral("SI");
    e.registered = true;
    return e;
}

// Inches are kept only for an entry in feet and inches, so an SI entry never carries a stale inch
// text.
HeightEntry typedHeight(const QString &height, const QString &inches, const QString &measure)
{
    HeightEntry e;
    e.height = height;
    e.measure = measure;
    if (measure != QLatin1String("SI"))
        e.inches = inches;
    return e;
}

// Feet and inches may each be empty and count as 0, but not both. For example, "5" and "9" give
// (60 + 9) × 2.54 = 175.26 cm, "5" alone gives 152.4 cm, and "abc" gives nothing.
std::optional<double> heightCm(const HeightEntry &entry)
{
    const QString height = entry.height.trimmed();
    const QString inches = entry.inches.trimmed();
    bool ok = false;
    if (entry.registered || entry.measure == QLatin1String("SI")) {
        const double cm = height.toDouble(&ok);
        return ok && std::isfinite(cm) ? std::optional<double>(cm) : std::nullopt;
    }
    if (height.isEmpty() && inches.isEmpty())
        return std::nullopt;
    bool inchesOk = true;
    const double feet = height.isEmpty() ? 0.0 : height.toDouble(&ok);
    if (height.isEmpty())
        ok = true;
    const double inch = inches.isEmpty() ? 0.0 : inches.toDouble(&inchesOk);
    const double cm = (feet * 12.0 + inch) * 2.54;
    return ok && inchesOk && std::isfinite(cm) ? std::optional<double>(cm) : std::nullopt;
}

HeightDisplay heightShown(const HeightEntry &entry, const QString &measure)
{
    if (entry.registered)
        return heightDisplay(entry.height, measure);
    const bool toSI = measure == QLatin1String("SI");
    // The empty display gives the unit label and inch visibility for the target units. Its texts
    // are then overwritten with the entry's own.
    HeightDisplay d = heightDisplay(QString(), measure);
    d.heightText = entry.height;
    d.inchText = toSI ? QString() : entry.inches;
    if ((entry.measure == QLatin1String("SI")) == toSI)
        return d; // as typed
    // Whitespace-only fields are cleared rather than converted, so an empty entry shows empty in
    // any units.
    if (entry.height.trimmed().isEmpty() && entry.inches.trimmed().isEmpty()) {
        d.heightText.clear();
        d.inchText.clear();
        return d;
    }
    const std::optional<double> cm = heightCm(entry);
    if (!cm)
        return d; // not a length: kept as typed, for the save to refuse
    // The 'g' format with 15 digits carries the computed cm without rounding it first. For
    // example, 5 ft 9 in shown in SI becomes "175.3".
    return heightDisplay(QString::number(*cm, 'g', 15), measure);
}

bool standsForRegistered(const HeightEntry &entry, const QString &storedHeightCm)
{
    // Untouched since it was filled from the stored row: the row's own text,
    // a number or not (a person registered without a height holds none).
    if (entry.registered && entry.height.trimmed() == storedHeightCm.trimmed())
        return true;
    if (entry.registered || entry.measure == QLatin1String("SI")) {
        bool ok = false;
        const double typed = entry.height.trimmed().toDouble(&ok);
        // An unreadable stored text compares as 0. Stored "175.0" with typed "175.004" counts as
        // the same height.
        return ok && qAbs(typed - storedHeightCm.trimmed().toDouble()) <= 0.01;
    }
    const HeightDisplay shown = heightDisplay(storedHeightCm, entry.measure);
    // The texts are compared exactly, without trimming. "5" and "9" stand for a stored 175.0, but
    // "5" and "09" do not.
    return entry.height == shown.heightText && entry.inches == shown.inchText;
}

// Index 0 is always the placeholder, and a language other than English or Portuguese gets the
// Chinese words.
QStringList sexChoiceItems(const QString &language)
{
    QString placeholder = QStringLiteral("性别");
    if (language == QLatin1String("English"))
        placeholder = QStringLiteral("Gender");
    else if (language == QStringLiteral("português"))
        placeholder = QStringLiteral("gênero");
    return {placeholder, sexwords::word(sexwords::Sex::Male, language),
            sexwords::word(sexwords::Sex::Female, language)};
}

// This list holds every word a stored Sex column may hold, in any language or as a digit, so the
// hidden choice can match the stored text.
QStringList storedSexItems()
{
    return {QStringLiteral("性别"), QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("male"),
            QStringLiteral("female"), QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("gender"),
            QStringLiteral("Gender"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"),
            QStringLiteral("Masculino"), QStringLiteral("Feminino"), QStringLiteral("Gênero")};
}

// Eleven entries for every language; the simplified-Chinese setting inserts the three advice
// entries before Upload, making fourteen.
QVector<ToolbarEntry> toolbarEntries(const QString &language)
{
    QVector<ToolbarEntry> e{ToolbarEntry::Config,   ToolbarEntry::Test,       ToolbarEntry::Batch,
                            ToolbarEntry::Users,    ToolbarEntry::DataList,   ToolbarEntry::ViewReport,
                            ToolbarEntry::Chart};
    if (language == QStringLiteral("简体中文"))
        e << ToolbarEntry::Nutrition << ToolbarEntry::Fitness << ToolbarEntry::Diet;
    e << ToolbarEntry::Upload << ToolbarEntry::Backup << ToolbarEntry::Help << ToolbarEntry::Contact;
    return e;
}

// Any language other than English or Portuguese, an empty one included, gets the Chinese caption,
// icon and slot.
ContactAction contactAction(const QString &language)
{
    if (language == QLatin1String("English"))
        return {QStringLiteral("contact"), QStringLiteral(":/image/icon-whatsapp.png"), ContactAction::English};
    if (language == QStringLiteral("português"))
        return {QStringLiteral("contato"), QStringLiteral(":/image/icon-whatsapp.png"), ContactAction::Portuguese};
    return {QStringLiteral("联系我们"), QStringLiteral(":/image/icon-wechat.png"), ContactAction::Chinese};
}

bool chineseLayout(const QString &language)
{
    return language != QLatin1String("English") && language != QStringLiteral("português");
}

// Six columns as three pairs: a caption column followed by a value column.
QStringList summaryHeaderLabels()
{
    // Source texts of the MainWindow translation context.
    const QString item = QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "指标"));
    const QString data = QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "测量数据"));
    return {item, data, item, data, item, data};
}

// The table is indexed [row][column / 2][unit]. A null pound entry means the caption names no
// mass, so it is the same in both unit modes. For example, row 6 column 0 with "BS" gives the
// weight caption in lb.
QString summaryCaption(int row, int column, const QString &measure)
{
    // Source texts of the MainWindow translation context; the lb variant
    // stands beside each mass caption.
    static const char *const captions[8][3][2] = {
        {{QT_TRANSLATE_NOOP("MainWindow", "用户编号"), nullptr}, {QT_TRANSLATE_NOOP("MainWindow", "体重控制(kg)"), QT_TRANSLATE_NOOP("MainWindow", "体重控制(lb)")}, {QT_TRANSLATE_NOOP("MainWindow", "肌肉(kg)"), QT_TRANSLATE_NOOP("MainWindow", "肌肉(lb)")}},
        {{QT_TRANSLATE_NOOP("MainWindow", "测试序号"), nullptr}, {QT_TRANSLATE_NOOP("MainWindow", "去脂体重(kg)"), QT_TRANSLATE_NOOP("MainWindow", "去脂体重(lb)")}, {QT_TRANSLATE_NOOP("MainWindow", "骨质(kg)"), QT_TRANSLATE_NOOP("MainWindow", "骨质(lb)")}},
        {{QT_TRANSLATE_NOOP("MainWindow", "姓名"), nullptr}, {QT_TRANSLATE_NOOP("MainWindow", "身体年龄"), nullptr}, {QT_TRANSLATE_NOOP("MainWindow", "BMI"), nullptr}},
        {{QT_TRANSLATE_NOOP("MainWindow", "性别"), nullptr}, {QT_TRANSLATE_NOOP("MainWindow", "健康评分"), nullptr}, {QT_TRANSLATE_NOOP("MainWindow", "基础代谢(kcal)"), nullptr}},
        {{QT_TRANSLATE_NOOP("MainWindow", "身高(cm)"), nullptr}, {QT_TRANSLATE_NOOP("MainWindow", "总水分(kg)"), QT_TRANSLATE_NOOP("MainWindow", "总水分(lb)")}, {QT_TRANSLATE_NOOP("MainWindow", "内脏脂肪指数"), nullptr}},
        {{QT_TRANSLATE_NOOP("MainWindow", "测试日期"), nullptr}, {QT_TRANSLATE_NOOP("MainWindow", "脂肪(kg)"), QT_TRANSLATE_NOOP("MainWindow", "脂肪(lb)")}, {QT_TRANSLATE_NOOP("MainWindow", "腰臀比"), nullptr}},
        {{QT_TRANSLATE_NOOP("MainWindow", "体重(kg)"), QT_TRANSLATE_NOOP("MainWindow", "体重(lb)")}, {QT_TRANSLATE_NOOP("MainWindow", "体脂率(%)"), nullptr}, {QT_TRANSLATE_NOOP("MainWindow", "骨骼肌(kg)"), QT_TRANSLATE_NOOP("MainWindow", "骨骼肌(lb)")}},
        {{QT_TRANSLATE_NOOP("MainWindow", "目标体重(kg)"), QT_TRANSLATE_NOOP("MainWindow", "目标体重(lb)")}, {QT_TRANSLATE_NOOP("MainWindow", "蛋白质(kg)"), QT_TRANSLATE_NOOP("MainWindow", "蛋白质(lb)")}, {QT_TRANSLATE_NOOP("MainWindow", "体型判定"), nullptr}}};
    // Odd columns are value columns and have no caption, so they give an empty text like any
    // position out of range.
    if (row < 0 || row > 7 || column < 0 || column > 4 || column % 2 != 0)
        return {};
    const char *const *cell = captions[row][column / 2];
    const bool pounds = measure == QLatin1String("BS") && cell[1];
    return QString::fromUtf8(pounds ? cell[1] : cell[0]);
}

// Exactly the ten cells whose pound entry in summaryCaption() is non-null. Both lists must change
// together, because a measure switch rewrites only these cells.
QVector<QPair<int, int>> massCaptionCells()
{
    return {{6, 0}, {7, 0}, {0, 2}, {1, 2}, {4, 2}, {5, 2}, {7, 2}, {0, 4}, {1, 4}, {6, 4}};
}

// Only the columns present are checked, so an empty list, meaning no row, is valid. Null or blank
// values count as not measured and pass.
bool summaryNumbersValid(const QVariantList &columns)
{
    // Height (4), then Weight (6) to SMM (22).
    for (int column = 4; column <= 22 && column < columns.size(); ++column) {
        if (column == 5)
            continue; // TestDate
        const QVariant value = columns.at(column);
        if (value.isNull() || value.toString().trimmed().isEmpty())
            continue;
        bool number = false;
        value.toString().trimmed().toDouble(&number);
        if (!number)
            return false;
    }
    return true;
}

// columns.value() gives an invalid QVariant past the end, so a short or empty list yields empty
// texts and "0.0" numbers. The result always has 24 entries.
QStringList summaryTexts(const QVariantList &columns, const QString &measure, const QString &language)
{
    const bool pounds = measure == QLatin1String("BS");
    auto text = [&](int column) { return columns.value(column).toString(); };
    auto number = [&](int column, int decimals, bool mass) {
        // A value that is not a number reads as 0. The value passes through float, so it carries
        // float precision before the formatting.
        double v = double(columns.value(column).toFloat());
        if (mass && pounds)
            v *= units::poundsPerKilogram;
        return QString::number(v, 'f', decimals);
    };
    return {text(0),
            text(1),
            text(2),
            text(3),
            number(4, 1, false),
            text(5),
            number(6, 1, true),
            number(7, 1, true),
            number(8, 1, true),
            number(9, 1, true),
            text(10),
            number(11, 1, false),
            number(12, 1, true),
            number(13, 1, true),
            number(14, 1, false),
            number(15, 1, true),
            number(16, 1, true),
            number(17, 1, true),
            number(18, 1, false),
            number(19, 1, false),
            number(20, 1, false),
            number(21, 2, false),
            number(22, 1, true),
            evaluation::bodyTypeName(text(23), language)};
}

} // namespace mainwindowrules
