#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <optional>

// The rules the main window follows to show its settings, persons and
// results, kept apart from the widgets so they can be checked headless.
namespace mainwindowrules {

// The program's name and version as the operator sees them.
inline QString programName() { return QStringLiteral("Quenmorax"); }
inline QString programVersion() { return QStringLiteral("7.9.6"); }

// The screen scale from logical DPI ÷ 96, quantised to 1.0, 1.25, 1.5,
// 1.75 or 2.0 up to 2.25; above, the screen's own scale (no cap: a 240 or
// 300 dpi desktop is 2.5 or 3.125).
double quantiseDpi(double rawScale);

// How a stored height in cm is shown in the person form.
struct HeightDisplay
{
    QString unitText;    // "<font color='grey'>cm</font>" or "<font color='grey'>ft/in</font>"
    QString heightText;  // cm with one decimal, or whole feet
    QString inchText;    // the inches (BS only)
    bool inchVisible = false;
};
HeightDisplay heightDisplay(const QString &storedHeightCm, const QString &measure);
// The height on the person form as the operator left it: the register's
// height, or the texts typed, in the units they were typed in. What the
// form shows in any units is drawn from it, so a switch of units shows a
// typed height converted and, switched back, exactly as typed; what a save
// stores and a PC-controlled test compares is worked out from it, never
// from a conversion shown.
struct HeightEntry
{
    QString height;          // cm; or feet, typed in feet and inches
    QString inches;          // typed in feet and inches only
    QString measure;         // the units of entry: "SI" is cm, anything else feet and inches
    bool registered = false; // the register's height in cm, as stored
};
HeightEntry registeredHeight(const QString &storedHeightCm);
HeightEntry typedHeight(const QString &height, const QString &inches, const QString &measure);
// How the form shows `entry` in the units `measure`: the register's height
// as heightDisplay() shows it; a typed one as typed in its own units, and
// converted in the others (empty fields empty, a text that is no length
// kept as typed, for the save to refuse).
HeightDisplay heightShown(const HeightEntry &entry, const QString &measure);
// The entry in cm, at the precision it was typed in; nothing when it is no
// length (empty, or not a number).
std::optional<double> heightCm(const HeightEntry &entry);
// Whether `entry` stands for the register's height `storedHeightCm`: it
// is that height, typed in cm within 0.01 cm of it, or typed in feet and
// inches as that height is shown in them (they show it to the whole inch).
bool standsForRegistered(const HeightEntry &entry, const QString &storedHeightCm);

// The items of the visible sex choice: the placeholder ("性别", "Gender",
// "gênero") and the fixed sex words of the UI language.
QStringList sexChoiceItems(const QString &language);

// The untranslated items of the hidden sex choice that receives the stored Sex text.
QStringList storedSexItems();

// Toolbar: the action keys, left to right, for a UI language.
enum class ToolbarEntry {
    Config, Test, Batch, Users, DataList, ViewReport, Chart, Nutrition, Fitness, Diet, Upload, Backup, Help, Contact
};
QVector<ToolbarEntry> toolbarEntries(const QString &language);

struct ContactAction
{
    QString caption;
    QString icon;
    enum Slot { Chinese, English, Portuguese } slot;
};
ContactAction contactAction(const QString &language);

// Whether the window has a status bar and places "读身份证" in this
// language.
bool chineseLayout(const QString &language);

// Result summary: the source texts of the six header labels, and the caption
// source text of each caption cell (row, column 0/2/4) by unit mode.
QStringList summaryHeaderLabels();
QString summaryCaption(int row, int column, const QString &measure);

// The cells whose caption carries a mass unit, as (row, column).
QVector<QPair<int, int>> massCaptionCells();

// The 24 value cells of the result summary, from the columns UID, TestID,
// Name, Sex, Height, TestDate, Weight, Standard_weight, Weight_control, LBM,
// Body_age, Score, Water, Fat, PBF, Protein, Muscle, Bone, BMI, BMR, VFI,
// WHR, SMM and bodyType of one Result row, in this order (empty: no row;
// texts are then empty and numbers 0). Masses in pounds when `measure` is
// "BS".
QStringList summaryTexts(const QVariantList &columns, const QString &measure, const QString &language);

// Whether the measured values of such a summary row (Height, Weight to SMM)
// are numbers or empty: false for a row that was read and holds a text
// where a measured value belongs (a damaged result).
bool summaryNumbersValid(const QVariantList &columns);

} // namespace mainwindowrules
