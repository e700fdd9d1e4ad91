#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The report sheet types, their background pictures and their rows of
// table Print. Every comparison here is exact and case-sensitive.
namespace report {

// The sheet types the report draws, in the order the dispatch tests them.
enum class Sheet { M1, K1, K2, K3, K4, M4, Water, Kid, LineChart, Unsupported };

// The sheetTag texts of the sheet types.
QString sheetTagOf(Sheet sheet); // empty for Unsupported
Sheet sheetForTag(const QString &sheetTag);
inline QString kidSheetTag() { return QStringLiteral("少年儿童报告"); }
inline QString lineChartTag() { return QStringLiteral("linechart"); }

// The path, relative to the working directory, of the background picture
// of `sheetTag` for the military edition (`junrenSheet` "junren"), the
// language and the units. A sheet it does not know gives
// "./image/white.jpg".
QString backgroundPath(const QString &sheetTag, const QString &junrenSheet, const QString &language,
                       const QString &measure);

// Whether the picture backgroundPath() names is the same for kilograms and
// pounds: such a picture names no mass unit, so the drawer writes it.
bool backgroundServesBothUnits(const QString &sheetTag, const QString &junrenSheet, const QString &language);

// How a background picture is lettered: the language of its captions,
// whether it shows kg, lb or no mass unit (a picture that serves both unit
// systems names none), and whether it is a military edition.
struct Edition
{
    enum Language { Chinese, English, Portuguese };
    enum Units { Kilograms, Pounds, AnyUnits };
    Language language = Chinese;
    Units units = AnyUnits;
    bool military = false;
};

// One background picture: its path as backgroundPath() gives it, the sheet
// it belongs to and the edition it must be drawn in. The edition follows
// from who uses the picture: the first language in the order Chinese,
// English, Portuguese; the units when all its users share them; military
// when only the military edition uses it.
struct BackgroundFile
{
    QString path;
    Sheet sheet = Sheet::Unsupported;
    Edition edition;
};

// Every background picture backgroundPath() can name, sorted by path.
QVector<BackgroundFile> backgroundFiles();

// The row of table Print read for `sheetTag`: 0 M1 (and any sheet without
// its own row), 1 K1, 2 K2, 3 K3, 4 K4, 5 the water sheet.
int printRowForSheet(const QString &sheetTag);

} // namespace report
