/*
 * Maps a sheet type tag to its row of table Print and its built-in layout by exact lookup in a
 * fixed table. It also reduces the two military tags to their civil forms and decides whether a
 * Report.Selected choice follows the instrument.
 */
#include "formsheets.h"

namespace formprint {

FormSheet formSheetFor(const QString &sheetTag)
{
    struct Entry
    {
        const char *tag;
        int row;
        FormLayout layout;
    };
    // "BCA-M4" and "水分报告" share row 5 with stored positions. Each military tag reuses the row and
    // layout of its civil form.
    static const Entry entries[] = {
        {"BCA-M1", 0, FormLayout::M1},       {"BCA-K1", 1, FormLayout::K1},
        {"BCA-K2", 2, FormLayout::K2},       {"BCA-K3", 3, FormLayout::K3},
        {"BCA-K4", 4, FormLayout::K4},       {"BCA-M4", 5, FormLayout::Stored},
        {"水分报告", 5, FormLayout::Stored}, {"BCA-M1军人版", 0, FormLayout::M1},
        {"BCA-K4军人版", 4, FormLayout::K4},
    };
    for (const Entry &e : entries) {
        if (sheetTag != QString::fromUtf8(e.tag))
            continue;
        FormSheet sheet{e.row, e.layout, true, {}};
        // Only the military tags differ from their civil tag, so only they get UnitPrint switched
        // off.
        if (civilSheetTag(sheetTag) != sheetTag)
            sheet.switchedOff << QStringLiteral("UnitPrint");
        return sheet;
    }
    // An unknown tag gives the default sheet: known false, row 0, Stored and nothing switched off.
    return {};
}

QString civilSheetTag(const QString &sheetTag)
{
    if (sheetTag == QStringLiteral("BCA-M1军人版"))
        return QStringLiteral("BCA-M1");
    if (sheetTag == QStringLiteral("BCA-K4军人版"))
        return QStringLiteral("BCA-K4");
    return sheetTag;
}

bool followsDevice(const QString &selected)
{
    return selected == QStringLiteral("自动识别") || selected == QStringLiteral("默认报告纸");
}

QString jobSheetTag(const QString &selected, const QString &deviceType)
{
    return followsDevice(selected) ? deviceType : selected;
}

} // namespace formprint
