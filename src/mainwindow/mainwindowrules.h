#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// The rules the main window follows to show its settings, persons and
// results, kept apart from the widgets so they can be checked headless.
namespace mainwindowrules {

// The screen scale from logical DPI × device pixel ratio ÷ 96, quantised to
// 1.0, 1.25, 1.5, 1.75 or 2.0.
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

// The height in cm typed into the form: cm in SI, else (feet × 12 + inches) × 2.54.
double heightInputCm(const QString &heightText, const QString &inchText, const QString &measure);

// The index of the visible sex choice (0 none, 1 male, 2 female) for a stored
// Sex text: the sex words of every language and the codes "1" and "2".
int sexIndex(const QString &storedSex);

// The items of the visible sex choice: the placeholder ("性别", "Gender",
// "gênero") and the fixed sex words of the UI language.
QStringList sexChoiceItems(const QString &language);

// The untranslated items of the hidden sex choice that receives the stored Sex text.
QStringList storedSexItems();

// The checks before a PC-controlled test: what the person panel shows
// against the person's row in the register (an empty name when there is
// none). The first check that fails is the answer.
struct PcTestPanel
{
    QString uid, name, sexText, heightText, inchText, measure;
    int birthYear = 0;
};
struct PcTestRecord
{
    QString name, sex, birthYear;
    double heightCm = 0;
};
enum class PcStartRefusal {
    None,
    IncompleteEntry,  // no person number
    NoHeight,
    NoSex,
    HeightOutOfRange, // outside 50 to 254 cm
    NameDiffers,
    SexDiffers,
    BirthYearDiffers,
    HeightDiffers,    // more than 0.01 cm apart, or 3 cm in ft/in
};
PcStartRefusal pcStartRefusal(const PcTestPanel &panel, const PcTestRecord &record);

// Toolbar: the action keys, left to right, for a UI language.
enum class ToolbarEntry {
    Config, Test, Batch, Users, DataList, ViewReport, Chart, Nutrition, Fitness, Upload, Backup, Contact
};
QVector<ToolbarEntry> toolbarEntries(const QString &language);

struct ContactAction
{
    QString caption;
    QString icon;
    enum Slot { Chinese, English, Portuguese } slot;
};
ContactAction contactAction(const QString &language);

// Whether the window has a status bar, places "读身份证" and calls the
// remote-database button "RemoteDB" in this language.
bool chineseLayout(const QString &language);

// Result summary: the six header labels, and the caption source text of each
// caption cell (row, column 0/2/4) by unit mode.
QStringList summaryHeaderLabels(const QString &language);
QString summaryCaption(int row, int column, const QString &measure);

// The cells whose caption carries a mass unit, as (row, column).
QVector<QPair<int, int>> massCaptionCells();

// Body-type name of a code "1".."9" in the UI language; other codes unchanged.
QString bodyTypeName(const QString &code, const QString &language);

// The 24 value cells of the result summary, from the columns UID, TestID,
// Name, Sex, Height, TestDate, Weight, Standard_weight, Weight_control, LBM,
// Body_age, Score, Water, Fat, PBF, Protein, Muscle, Bone, BMI, BMR, VFI,
// WHR, SMM and bodyType of one Result row, in this order (empty: no row;
// texts are then empty and numbers 0). Masses in pounds when `measure` is
// "BS".
QStringList summaryTexts(const QVariantList &columns, const QString &measure, const QString &language);

// The normal body-fat percentage range shown for a sex word: 10-20 for men,
// 18-28 otherwise.
QPair<double, double> pbfRange(const QString &sex);

} // namespace mainwindowrules
