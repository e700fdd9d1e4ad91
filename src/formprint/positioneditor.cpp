/*
 * Backs the print position editor without its window. Two static tables list the grid's switch
 * lines and move lines, and editorColumns joins them into the columns read from and written to
 * table Print. editorSheetFor picks a tab's Print row and the switches its form cannot print, and
 * sharedWith names the other forms and report sheets that read the same row. readEditorRow loads a
 * row's key with its raw and shown values. saveEditorRow later takes that key, with the shown
 * values as `before`, checks every edited value and writes only the columns that differ.
 */
#include "positioneditor.h"

#include "formsheets.h"
#include "positionset.h"
#include "printpositions.h"
#include "reportsheets.h"

#include <QDebug>

#include <cmath>

namespace formprint {

// Written and compared exactly as spelled; the comparison is case-sensitive, so a stored "yes"
// counts as off.
const char *const flagYes = "Yes";
const char *const flagNo = "No";

namespace {

QStringList columnsOf(std::initializer_list<const char *> columns)
{
    QStringList out;
    for (const char *c : columns)
        out << QLatin1String(c);
    return out;
}

// Any column that is not one of the three moves counts as a switch, including a name outside the
// editor's columns.
bool isMove(const QString &column)
{
    for (const EditorLine &line : editorMoves())
        if (column == QLatin1String(line.column))
            return true;
    return false;
}

// Whether `edited` is what the tab showed of `before` (the cell as stored),
// so the save leaves the cell as it is.
bool unchanged(const QString &column, const QVariant &before, const QVariant &edited)
{
    // A move is unchanged only if its stored cell was shown without change. A stored 900 was shown
    // as 500 with fits false, so saving 500 writes it. For a switch, a stored "yes" was shown as
    // "No", so an edited "No" leaves "yes" in the cell.
    if (isMove(column)) {
        const ShownMove was = shownMove(before);
        return was.fits && was.value == edited.toInt();
    }
    // A switch is changed when the operator chose other than the tab showed.
    return shownSwitch(before) == edited.toString();
}

// A value the editor may write into `column`: a whole-number move within
// the range, or a switch "Yes" or "No".
bool acceptable(const QString &column, const QVariant &value)
{
    if (isMove(column)) {
        bool whole = false;
        const double number = value.toDouble(&whole);
        return whole && std::floor(number) == number && number >= moveMinimum && number <= moveMaximum;
    }
    const QString text = value.toString();
    // Case-sensitive, so "yes" and an empty text are both refused.
    return text == QLatin1String(flagYes) || text == QLatin1String(flagNo);
}

} // namespace

const QVector<EditorLine> &editorMoves()
{
    // Built once on first call. QT_TRANSLATE_NOOP only marks the captions and hints for context
    // "TabContent", so they remain source texts here and the view must translate them.
    static const QVector<EditorLine> moves{
        {QT_TRANSLATE_NOOP("TabContent", "向右移动"), "Xmove",
         QT_TRANSLATE_NOOP("TabContent", "*右移点数加大将使整体打印位置右移")},
        {QT_TRANSLATE_NOOP("TabContent", "向下移动"), "Ymove",
         QT_TRANSLATE_NOOP("TabContent", "*下移点数加大将使整体打印位置下移")},
        {QT_TRANSLATE_NOOP("TabContent", "顺时针移动"), "thmove", QT_TRANSLATE_NOOP("TabContent", "*反向移动填负值")}};
    return moves;
}

const QVector<EditorLine> &editorSwitches()
{
    // The switches in grid order. These entries give no hint, so it stays null.
    static const QVector<EditorLine> switches{
        {QT_TRANSLATE_NOOP("TabContent", "编号/姓名"), "IDPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "性别"), "GenderPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "年龄"), "AgePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "身高"), "HeightPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "测试日期"), "DatePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "健康评分"), "ScorePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "身体年龄"), "BodyAgePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "单位信息"), "UnitPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "脂肪"), "FatPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "骨质"), "BonePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "蛋白质"), "ProteinPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "水分"), "WaterPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "脂肪比例"), "FatPercentPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "骨质比例"), "BonePercentPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "蛋白质比例"), "ProteinPercentPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "水分比例"), "WaterPercentPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "脂肪正常范围"), "FatNormalPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "骨质正常范围"), "BoneNormalPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "蛋白质正常范围"), "ProteinNormalPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "水分正常范围"), "WaterNormalPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "总水分"), "TotalWaterPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "肌肉"), "MusclePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "去脂体重"), "LBMPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "体重"), "WeightPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "细胞内液"), "ICWPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "细胞外液"), "ECWPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "水肿系数"), "EdemaPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "水肿系数正常范围"), "EdemaNormalPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "水分评估"), "EdemaLevelPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "线条列"), "LineNormalPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "体重线"), "WeightLinePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "肌肉线"), "MuscleLinePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "体脂率线"), "PBFLinePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "骨质线"), "BoneLinePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "总水分线"), "WaterLinePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "骨骼肌线"), "SMMLinePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "体质指数线"), "BMILinePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "腰臀比线"), "WHRLinePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "躯干脂肪总量"), "TrunkfatPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "脂肪肝风险度"), "LiverRiskPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "内脏脂肪线"), "VFILinePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "骨骼肌总量"), "SMMPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "肌肉评估"), "MuscleLevelPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "节段脂肪"), "SegFatPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "节段肌肉"), "SegMusclePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "节段骨骼"), "SegBonePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "节段水分"), "SegWaterPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "体型判定"), "BodyTypePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "目标体重"), "WeightTargetPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "体重控制"), "WeightControlPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "脂肪控制"), "FatControlPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "肌肉控制"), "MuscleControlPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "肥胖分析-BMI等级"), "BMILevelPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "肥胖分析-体脂率等级"), "PBFLevelPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "肥胖分析-腰臀比等级"), "WHRLevelPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "营养评估-蛋白质水平"), "ProteinLevelPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "营养评估-脂肪水平"), "FatLevelPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "营养评估-矿物质水平"), "MineralLevelPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "基础代谢"), "BMRPrint"},
        {QT_TRANSLATE_NOOP("TabContent", "电阻抗值"), "ImpedancePrint"},
        {QT_TRANSLATE_NOOP("TabContent", "四肢骨骼肌指数(ASMI)"), "ASMIPrint"}};
    return switches;
}

QStringList editorColumns()
{
    // Switches come first, then moves. saveEditorRow checks in this order, so a refusal names the
    // first bad column in it.
    QStringList columns;
    for (const EditorLine &line : editorSwitches())
        columns << QLatin1String(line.column);
    for (const EditorLine &line : editorMoves())
        columns << QLatin1String(line.column);
    return columns;
}

EditorSheet editorSheetFor(const QString &sheetTab)
{
    // An unknown tab falls through with row 0, no logging, and only formSheetFor's switched-off
    // list.
    EditorSheet sheet;
    // A military tab edits the same row and disables the same switches as its plain form;
    // formSheetFor's extra switches are added below.
    if (sheetTab == QLatin1String("BCA-M1") || sheetTab == QStringLiteral("BCA-M1军人版")) {
        sheet.printRow = 0;
        sheet.logsRow = true;
        sheet.disabledColumns = columnsOf({"SegWaterPrint", "EdemaLevelPrint"});
    } else if (sheetTab == QLatin1String("BCA-K1")) {
        sheet.printRow = 1;
        sheet.logsRow = true;
        sheet.disabledColumns = columnsOf({"ICWPrint", "ECWPrint", "EdemaPrint", "EdemaNormalPrint",
                                           "EdemaLevelPrint", "SMMPrint", "MuscleLevelPrint", "SegBonePrint",
                                           "SegWaterPrint", "ImpedancePrint", "LiverRiskPrint"});
    } else if (sheetTab == QLatin1String("BCA-K2")) {
        sheet.printRow = 2;
        sheet.logsRow = true;
        sheet.disabledColumns =
            columnsOf({"SMMPrint", "MuscleLevelPrint", "SegMusclePrint", "SegBonePrint", "ImpedancePrint"});
    } else if (sheetTab == QLatin1String("BCA-K3")) {
        sheet.printRow = 3;
        sheet.logsRow = true;
        sheet.disabledColumns = columnsOf(
            {"FatPercentPrint", "BonePercentPrint", "ProteinPercentPrint", "WaterPercentPrint", "FatNormalPrint",
             "BoneNormalPrint", "ProteinNormalPrint", "WaterNormalPrint", "TotalWaterPrint", "ICWPrint", "ECWPrint",
             "EdemaPrint", "EdemaNormalPrint", "EdemaLevelPrint", "SMMLinePrint", "TrunkfatPrint", "SMMPrint",
             "MuscleLevelPrint", "SegFatPrint", "SegMusclePrint", "SegBonePrint", "SegWaterPrint", "ImpedancePrint",
             "LiverRiskPrint", "ASMIPrint"});
    } else if (sheetTab == QLatin1String("BCA-K4") || sheetTab == QStringLiteral("BCA-K4军人版")) {
        sheet.printRow = 4;
        sheet.logsRow = true;
        sheet.disabledColumns = columnsOf(
            {"EdemaPrint", "EdemaNormalPrint", "EdemaLevelPrint", "BoneLinePrint", "WaterLinePrint",
             "WeightLinePrint", "SegBonePrint", "SegWaterPrint", "PBFLevelPrint", "ProteinLevelPrint",
             "FatLevelPrint", "MineralLevelPrint", "ImpedancePrint", "LiverRiskPrint"});
    } else if (sheetTab == QStringLiteral("水分报告")) {
        // This tab gets row 5 but leaves logsRow false, unlike the other tabs.
        sheet.printRow = 5;
        sheet.disabledColumns = columnsOf({"EdemaNormalPrint", "EdemaLevelPrint", "TrunkfatPrint", "SMMPrint",
                                           "MuscleLevelPrint", "SegFatPrint", "SegMusclePrint", "SegBonePrint",
                                           "SegWaterPrint", "ImpedancePrint", "LiverRiskPrint"});
    }
    // The switches the tab's form prints off whatever the row holds (the
    // unit information on a military form) belong to the forms that share
    // the row.
    const QStringList switchedOff = formSheetFor(sheetTab).switchedOff;
    // military is derived rather than matched by name: any tab whose form switches something off
    // counts as military. Appending may repeat a name already disabled, which contains() in
    // savedColumns tolerates.
    sheet.military = !switchedOff.isEmpty();
    sheet.switchedOff = switchedOff;
    sheet.disabledColumns << switchedOff;
    return sheet;
}

QStringList savedColumns(const EditorSheet &sheet)
{
    // None of the lists written above names a move, so the moves stay saved unless formSheetFor's
    // list names one.
    QStringList columns;
    for (const QString &column : editorColumns())
        if (!sheet.disabledColumns.contains(column))
            columns << column;
    return columns;
}

QVector<const char *> sharedWith(const QString &sheetTab)
{
    struct Named
    {
        const char *tag;
        const char *name;
    };
    // Function-local statics, built once. The forms include the M4 form and both military forms so
    // that they can match a row; the tab's own tag is skipped below.
    static const Named forms[] = {
        {"BCA-M1", QT_TRANSLATE_NOOP("TabContent", "M1报告纸")},
        {"BCA-K1", QT_TRANSLATE_NOOP("TabContent", "K1报告纸")},
        {"BCA-K2", QT_TRANSLATE_NOOP("TabContent", "K2报告纸")},
        {"BCA-K3", QT_TRANSLATE_NOOP("TabContent", "K3报告纸")},
        {"BCA-K4", QT_TRANSLATE_NOOP("TabContent", "K4报告纸")},
        {"BCA-M4", QT_TRANSLATE_NOOP("TabContent", "M4报告纸")},
        {"水分报告", QT_TRANSLATE_NOOP("TabContent", "水分报告纸")},
        {"BCA-M1军人版", QT_TRANSLATE_NOOP("TabContent", "M1军人版报告纸")},
        {"BCA-K4军人版", QT_TRANSLATE_NOOP("TabContent", "K4军人版报告纸")},
    };
    // The sheets that show or hide items by the switches (the M4 sheet and
    // the history charts read none).
    static const Named sheets[] = {
        {"BCA-M1", QT_TRANSLATE_NOOP("TabContent", "M1报告单")},
        {"BCA-K1", QT_TRANSLATE_NOOP("TabContent", "K1报告单")},
        {"BCA-K2", QT_TRANSLATE_NOOP("TabContent", "K2报告单")},
        {"BCA-K3", QT_TRANSLATE_NOOP("TabContent", "K3报告单")},
        {"BCA-K4", QT_TRANSLATE_NOOP("TabContent", "K4报告单")},
        {"水分报告", QT_TRANSLATE_NOOP("TabContent", "水分报告单")},
        {"少年儿童报告", QT_TRANSLATE_NOOP("TabContent", "少年儿童报告单")},
    };
    // The editor's row for the tab, compared with the row each form and sheet reads by its own
    // rule.
    const int row = editorSheetFor(sheetTab).printRow;
    QVector<const char *> shared;
    for (const Named &form : forms) {
        const QString tag = QString::fromUtf8(form.tag);
        // Only the tab's own form is skipped, by tag. A plain tab still lists its military variant
        // when formSheetFor gives that variant the same row.
        if (tag != sheetTab && formSheetFor(tag).printRow == row)
            shared << form.name;
    }
    // Sheets are not skipped by tag, because the tab's own report sheet reads the row too and is
    // listed. The returned names are untranslated source texts.
    for (const Named &sheet : sheets) {
        if (report::printRowForSheet(QString::fromUtf8(sheet.tag)) == row)
            shared << sheet.name;
    }
    return shared;
}

QString shownSwitch(const QVariant &stored)
{
    return QString::fromLatin1(switchIsOn(stored) ? flagYes : flagNo);
}

EditorRow readEditorRow(int printRow)
{
    // A missing row and an unread row both return found false. error is copied first so that a
    // failed read still reports its text.
    EditorRow row;
    const printpositions::Row stored = printpositions::readRow(printRow, editorColumns());
    row.error = stored.error;
    if (!stored.found)
        return row;
    row.found = true;
    row.key = stored.key;
    // Both maps get every column, even one absent from the read values. value() then gives a null
    // variant, which shows as "No" or as move 0.
    for (const EditorLine &line : editorSwitches()) {
        const QString column = QLatin1String(line.column);
        row.stored.insert(column, stored.values.value(column));
        row.shown.insert(column, shownSwitch(stored.values.value(column)));
    }
    for (const EditorLine &line : editorMoves()) {
        const QString column = QLatin1String(line.column);
        row.stored.insert(column, stored.values.value(column));
        row.shown.insert(column, shownMove(stored.values.value(column)).value);
    }
    return row;
}

EditorSave saveEditorRow(const QVariant &key, const EditorValues &before, const EditorValues &edited)
{
    EditorSave save;
    const QStringList known = editorColumns();
    QStringList columns;
    QVariantList values;
    // Walks the known columns rather than edited's keys, so an unknown key in edited is ignored. A
    // column absent from edited is left as stored, which lets a tab send only savedColumns().
    for (const QString &column : known) {
        if (!edited.contains(column))
            continue;
        const QVariant value = edited.value(column);
        // The first unacceptable value refuses the whole save, before anything is written and
        // before the key is examined.
        if (!acceptable(column, value)) {
            save.outcome = EditorSave::Refused;
            save.column = column;
            save.value = value;
            qDebug() << "Print row not saved:" << column << "would be" << value;
            return save;
        }
        if (!unchanged(column, before.value(column), value)) {
            columns << column;
            // Values are normalised to their stored kinds: moves as int, switches as text. written
            // is filled now and emptied if the update fails.
            values << (isMove(column) ? QVariant(value.toInt()) : QVariant(value.toString()));
            save.written.insert(column, values.last());
        }
    }
    // The null-key check comes after validation, so a bad value is reported as Refused even when
    // the row is missing. Here the outcome stays at its default, Failed.
    if (key.isNull()) {
        save.error = QStringLiteral("table Print has no such row");
        qDebug() << "Print row not saved:" << save.error;
        return save;
    }
    // When no column differs, nothing is sent to the database, even when key names a real row.
    if (columns.isEmpty()) {
        save.outcome = EditorSave::NothingChanged;
        return save;
    }
    // save.error is passed to receive the database's text. On failure the outcome stays Failed and
    // written is emptied, so the caller does not record values that were never saved.
    if (printpositions::updateRow(key, columns, values, &save.error))
        save.outcome = EditorSave::Stored;
    else
        save.written.clear();
    return save;
}

} // namespace formprint
