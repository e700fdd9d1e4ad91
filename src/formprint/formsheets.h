#pragma once

#include <QString>
#include <QStringList>

// The pre-printed forms: which row of table Print a sheet type prints with
// and whose built-in item positions it takes. Every comparison is exact and
// case-sensitive.
namespace formprint {

// The five forms whose item positions are built into the program.
enum class FormLayout { M1, K1, K2, K3, K4, Stored };

struct FormSheet
{
    int printRow = 0;                         // row of table Print (0..5)
    FormLayout layout = FormLayout::Stored;   // Stored: the row's own positions
    bool known = false;                       // false: no form of that name, row 0
    // The switches the form prints off whatever its row holds: a military
    // form has no place for the unit information, which its civil form
    // (sharing the row) may print.
    QStringList switchedOff;
};

// "BCA-M1" 0, "BCA-K1" 1, "BCA-K2" 2, "BCA-K3" 3, "BCA-K4" 4, each with its
// built-in layout; "BCA-M4" and "水分报告" row 5 with its stored positions.
// The military editions the position editor offers print on the row their
// editor tab edits, with the layout of their civil form: "BCA-M1军人版"
// row 0, "BCA-K4军人版" row 4, both without the unit information. Anything
// else is unknown (row 0, stored).
FormSheet formSheetFor(const QString &sheetTag);

// The form whose items a sheet type prints: a military edition prints what
// its civil form prints ("BCA-M1军人版" as "BCA-M1", "BCA-K4军人版" as
// "BCA-K4"); every other tag is its own form.
QString civilSheetTag(const QString &sheetTag);

// The sheet type of a job from Report.Selected: "自动识别" and "默认报告纸"
// follow the instrument model the result was measured with (`deviceType`),
// any other choice is the sheet type itself.
QString jobSheetTag(const QString &selected, const QString &deviceType);
bool followsDevice(const QString &selected);

} // namespace formprint
