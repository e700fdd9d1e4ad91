/*
 * Describes the columns and captions a result list shows, and builds the statements that read it.
 * A view is either the whole list or grouped: in a grouped view, six fixed columns come first,
 * then the columns of each chosen check-box group, in the order of view.groups. A group is either
 * one column or one of two segment groups of fifteen columns each, whose captions are picked by UI
 * language rather than translated. The list, TestID and count statements all select rows through
 * the same view.rows(), so they filter alike.
 */
#include "resultlist.h"

#include "ages.h"

#include "resultcolumns.h"
#include "resultmodel.h"

#include <QCoreApplication>

#include <optional>

namespace records {

namespace {

using C = storage::ResultColumn;

// One check box of the grouped view: its text, and the one column and caption it adds.
struct Group
{
    const char *check;        // check-box text
    // Empty only for the two segment groups, whose columns come from kSegments and kSegmentWater
    // instead.
    std::optional<C> column;  // its one column; none for the segment groups
    const char *caption;      // caption of that column
};

// Context of the group texts for translation.
const char *const kContext = "resultdlg";

// A group's number is its index here: the two entries without a column must stay at kSegmentGroup
// and kSegmentWaterGroup. The weight caption is not marked for translation, as groupCaptions()
// hands it back untranslated.
const Group kGroups[] = {
    {QT_TRANSLATE_NOOP("resultdlg", "体重"), C::Weight, "体重"},
    {QT_TRANSLATE_NOOP("resultdlg", "总水分"), C::Water, QT_TRANSLATE_NOOP("resultdlg", "总水分")},
    {QT_TRANSLATE_NOOP("resultdlg", "脂肪"), C::Fat, QT_TRANSLATE_NOOP("resultdlg", "脂肪")},
    {QT_TRANSLATE_NOOP("resultdlg", "蛋白质"), C::Protein, QT_TRANSLATE_NOOP("resultdlg", "蛋白质")},
    {QT_TRANSLATE_NOOP("resultdlg", "肌肉"), C::Muscle, QT_TRANSLATE_NOOP("resultdlg", "肌肉")},
    {QT_TRANSLATE_NOOP("resultdlg", "骨质"), C::Bone, QT_TRANSLATE_NOOP("resultdlg", "骨质")},
    {QT_TRANSLATE_NOOP("resultdlg", "骨骼肌"), C::SMM, QT_TRANSLATE_NOOP("resultdlg", "骨骼肌")},
    {QT_TRANSLATE_NOOP("resultdlg", "体质指数(BMI)"), C::BMI, QT_TRANSLATE_NOOP("resultdlg", "体质指数")},
    {QT_TRANSLATE_NOOP("resultdlg", "体脂率"), C::PBF, QT_TRANSLATE_NOOP("resultdlg", "体脂率")},
    {QT_TRANSLATE_NOOP("resultdlg", "内脏脂肪指数"), C::VFI, QT_TRANSLATE_NOOP("resultdlg", "内脏脂肪指数")},
    {QT_TRANSLATE_NOOP("resultdlg", "基础代谢"), C::BMR, QT_TRANSLATE_NOOP("resultdlg", "基础代谢率")},
    {QT_TRANSLATE_NOOP("resultdlg", "水肿系数"), C::Edema, QT_TRANSLATE_NOOP("resultdlg", "水肿系数")},
    {QT_TRANSLATE_NOOP("resultdlg", "腰臀比"), C::WHR, QT_TRANSLATE_NOOP("resultdlg", "腰臀比")},
    {QT_TRANSLATE_NOOP("resultdlg", "身体年龄"), C::Body_age, QT_TRANSLATE_NOOP("resultdlg", "身体年龄")},
    {QT_TRANSLATE_NOOP("resultdlg", "体型判定"), C::BodyType, QT_TRANSLATE_NOOP("resultdlg", "体型判定")},
    {QT_TRANSLATE_NOOP("resultdlg", "健康评分"), C::Score, QT_TRANSLATE_NOOP("resultdlg", "健康评分")},
    {QT_TRANSLATE_NOOP("resultdlg", "节段成分"), std::nullopt, nullptr},
    {QT_TRANSLATE_NOOP("resultdlg", "节段水分"), std::nullopt, nullptr},
};
// groupColumns() and groupCaptions() test these two numbers before reading a group's column,
// because dereferencing the empty column of these entries would be invalid.
constexpr int kSegmentGroup = 16;
constexpr int kSegmentWaterGroup = 17;

// The segment groups' columns with their captions in English, Portuguese
// and Chinese: chosen by the UI language in the code, not translated.
struct Segment
{
    C column;
    const char *english, *portuguese, *chinese;
};

// The array order is the column order in the list. segmentColumns() and segmentCaptions() walk the
// same array, so each caption lines up with its column.
const Segment kSegments[] = {
    {C::TR_fat, "Trunk_fat", "Gordura do tronco", "躯干脂肪"},
    {C::LA_fat, "Left Arm_fat", "Gordura do braço esquerdo", "左上肢脂肪"},
    {C::RA_fat, "Right Arm_fat", "Gordura do braço direito", "右上肢脂肪"},
    {C::LL_fat, "Left Leg_fat", "Gordura da perna esquerda", "左下肢脂肪"},
    {C::RL_fat, "Right Leg_fat", "Gordura da perna direita", "右下肢脂肪"},
    {C::TR_muscle, "Trunk_muscle", "Músculo do tronco", "躯干肌肉"},
    {C::LA_muscle, "Left Arm_muscle", "Músculo do braço esquerdo", "左上肢肌肉"},
    {C::RA_muscle, "Right Arm_muscle", "Músculo do braço direito", "右上肢肌肉"},
    {C::LL_muscle, "Left Leg_muscle", "Músculo da perna esquerda", "左下肢肌肉"},
    {C::RL_muscle, "Right Leg_muscle", "Músculo da perna direita", "右下肢肌肉"},
    {C::TR_bone, "Trunk_bone", "osso do tronco", "躯干骨质"},
    {C::LA_bone, "Left Arm_bone", "osso do braço esquerdo", "左上肢骨质"},
    {C::RA_bone, "Right Arm_bone", "osso do braço direito", "右上肢骨质"},
    {C::LL_bone, "Left Leg_bone", "osso da perna esquerda", "左下肢骨质"},
    {C::RL_bone, "Right Leg_bone", "osso da perna direita", "右下肢骨质"},
};

const Segment kSegmentWater[] = {
    {C::TR_water, "Trunk water", "Umidade do tronco", "躯干水分"},
    {C::LA_water, "Left Arm_water", "Umidade do braço esquerdo", "左上肢水分"},
    {C::RA_water, "Right Arm_water", "Umidade do braço direito", "右上肢水分"},
    {C::LL_water, "Left Leg_water", "Umidade do perna esquerda", "左下肢水分"},
    {C::RL_water, "Right Leg_water", "Umidade do perna direita", "右下肢水分"},
    {C::TR_ECW, "Trunk_ECW", "Fluido extracelular do tronco", "躯干外水"},
    {C::LA_ECW, "Left Arm_ECW", "Fluido extracelular do braço esquerdo", "左上肢外水"},
    {C::RA_ECW, "Right Arm_ECW", "Fluido extracelular do braço direito", "右上肢外水"},
    {C::LL_ECW, "Left Leg_ECW", "Fluido extracelular do perna esquerda", "左下肢外水"},
    {C::RL_ECW, "Right Leg_ECW", "Fluido extracelular do perna direita", "右下肢外水"},
    {C::TR_edema, " Trunk_edema", "Edema de tronco", "躯干水肿系数"},
    {C::LA_edema, "Left Arm_edema", "Edema de braço esquerdo", "左上肢水肿系数"},
    {C::RA_edema, "Right Arm_edema", "Edema de braço direito", "右上肢水肿系数"},
    {C::LL_edema, "Light Leg_edema", "Edema de perna esquerda", "左下肢水肿系数"},
    {C::RL_edema, "Right Leg_edema", "Edema de perna direita", "右下肢水肿系数"},
};

// N is taken from the array itself, so either segment table can be passed without a separate
// count.
template <int N>
QStringList segmentColumns(const Segment (&segments)[N])
{
    QStringList out;
    for (const Segment &s : segments)
        out << storage::columnName(s.column);
    return out;
}

template <int N>
QStringList segmentCaptions(const Segment (&segments)[N], const QString &language)
{
    QStringList out;
    for (const Segment &s : segments) {
        // Only "English" and "português" are matched exactly; any other language, an empty one
        // included, gets the Chinese captions.
        if (language == QLatin1String("English"))
            out << QString::fromUtf8(s.english);
        else if (language == QStringLiteral("português"))
            out << QString::fromUtf8(s.portuguese);
        else
            out << QString::fromUtf8(s.chinese);
    }
    return out;
}

bool validGroup(int group)
{
    return group >= 0 && group < groupCount();
}

} // namespace

const QStringList &listColumns()
{
    return resultListColumns();
}

int groupCount()
{
    // The count follows the table: 18 entries give groups 0 to 17.
    return int(sizeof kGroups / sizeof kGroups[0]);
}

QString groupCheckText(int group)
{
    return validGroup(group) ? QString::fromUtf8(kGroups[group].check) : QString();
}

// For example, group 17 gives the 15 water columns, group 3 one column, and -1 or 18 an empty
// list.
QStringList groupColumns(int group)
{
    if (group == kSegmentGroup)
        return segmentColumns(kSegments);
    if (group == kSegmentWaterGroup)
        return segmentColumns(kSegmentWater);
    if (!validGroup(group))
        return {};
    return {storage::columnName(*kGroups[group].column)};
}

QStringList groupCaptions(int group, const QString &language)
{
    if (group == kSegmentGroup)
        return segmentCaptions(kSegments, language);
    if (group == kSegmentWaterGroup)
        return segmentCaptions(kSegmentWater, language);
    if (!validGroup(group))
        return {};
    // Every other single-column group is translated in the "resultdlg" context.
    if (group == 0) // the weight caption is the same in every language
        return {QString::fromUtf8(kGroups[group].caption)};
    return {QCoreApplication::translate(kContext, kGroups[group].caption)};
}

const QStringList &fixedGroupColumns()
{
    // Built once. Its order fixes the indexes that testIdColumn() (TestID at 1) and
    // birthYearColumn() (BirthYear at 4 when grouped) return.
    static const QStringList columns =
        storage::columnNames({C::UUID, C::TestID, C::UID, C::Name, C::BirthYear, C::Sex});
    return columns;
}

QStringList fixedGroupCaptions()
{
    // Same order as fixedGroupColumns(), so each caption sits over its column.
    return {QCoreApplication::translate("resultdlg", "单位编号"), QCoreApplication::translate("resultdlg", "测试编号"),
            QCoreApplication::translate("resultdlg", "用户编号"), QCoreApplication::translate("resultdlg", "姓名"),
            QCoreApplication::translate("resultdlg", "出生年"), QCoreApplication::translate("resultdlg", "性别")};
}

// Unfiltered, with the newest results first.
ListView ListView::wholeList()
{
    ListView view;
    view.newestFirst = true;
    return view;
}

// Only the rows of the person whose number is `uid`.
ListView ListView::person(const QString &uid)
{
    ListView view;
    view.filter = RowFilter::Person;
    view.text = uid;
    return view;
}

// Groups are appended as listed without any check, so a group named twice in view.groups adds its
// columns twice.
QStringList viewColumns(const ListView &view)
{
    if (!view.grouped)
        return listColumns();
    QStringList columns = fixedGroupColumns();
    for (int group : view.groups)
        columns << groupColumns(group);
    return columns;
}

QStringList viewCaptions(const ListView &view, const QString &language)
{
    if (!view.grouped) {
        QStringList captions;
        // Ungrouped captions are translated in the "QObject" context, and `language` is not
        // consulted.
        for (const QString &caption : resultListCaptions())
            captions << QCoreApplication::translate("QObject", caption.toUtf8().constData());
        return captions;
    }
    QStringList captions = fixedGroupCaptions();
    for (int group : view.groups)
        captions << groupCaptions(group, language);
    return captions;
}

// The view is not consulted: this always returns 1, which is TestID's place among the fixed
// grouped columns.
int testIdColumn(const ListView &)
{
    return 1;
}

int birthYearColumn(const ListView &view)
{
    // In a grouped view, 4 is BirthYear's index in fixedGroupColumns().
    return view.grouped ? 4 : 5;
}

// Every list statement goes through view.rows(), so the chosen columns never change which rows are
// selected.
Statement selectStatement(const ListView &view, const QStringList &columns)
{
    return storage::selectResults(view.rows(), columns);
}

Statement listStatement(const ListView &view)
{
    return selectStatement(view, viewColumns(view));
}

Statement testIdStatement(const ListView &view)
{
    return selectStatement(view, {storage::columnName(C::TestID)});
}

// Counts with the same row filter as listStatement(), so the count agrees with the rows listed.
Statement countStatement(const ListView &view)
{
    return storage::countResults(view.rows());
}

// Passes the decision to ages::ofAnotherYear() for this TestID and day.
bool asksAgeQuestion(const QString &testID, const QDate &today)
{
    return ages::ofAnotherYear(testID, today);
}

} // namespace records
