#pragma once

#include <QList>
#include <QSize>
#include <QString>

// The values the settings dialog computes and writes, kept apart from its
// widgets so they can be checked without a window.
namespace settingsvalues {

// Look of the settings dialog for a screen and a UI language; its size
// comes from its layout.
struct DialogLayout
{
    bool smallScreen = false; // a screen narrower than 1020 or lower than 780 pixels
    QString styleSheet;       // "font-size:7.5pt;" on a small screen
    bool arialFont = false;   // Portuguese: "Arial", 9 points
};
DialogLayout dialogLayout(const QSize &screen, const QString &language);

// The link type: choice 0 "serial", 1 "net"; anything else empty.
QString commModeFromIndex(int index);
// How the link type is stored in Unit.CommMode: "串口" or "网口"; empty for anything else.
QString commModeColumnText(const QString &commMode);

// Print mode choice 0..2 <-> "0".."2"; -1 / empty outside.
QString printModeFromIndex(int index);
int printModeIndex(const QString &printMode);

// Units choice 0 "SI", 1 "BS"; -1 / empty outside.
QString measureFromIndex(int index);
int measureIndex(const QString &measure);

// Rows of table Report the sheet choice offers: every row in Chinese,
// rows 1 to 5 (those that exist) in English and Portuguese.
QList<int> offeredSheetRows(const QString &language, int rowCount);

// Military edition of the report: Unit.add4 and global::junrenSheet.
QString militaryColumnText(bool ticked); // "Junren" or an empty text (never NULL)
QString militarySheet(bool ticked);      // "junren" or empty

// Picture naming (Unit.add2) as its choice shows it: 0 "ID" (the person's
// number alone) for exactly "ID", 1 "ID+time" for anything else, as the
// pictures are named.
int imageModeIndex(const QString &imageMode);

// The three HTTP addresses as stored in Unit.ServerAddress: each followed by ";".
QString joinServerAddress(const QString &upload, const QString &personLookup, const QString &reportPicture);
// An address that can go into Unit.ServerAddress: no ";" inside, since ";"
// separates the three addresses there.
bool isStorableServerAddress(const QString &address);

// The instrument's address: a dotted IPv4 address (four numbers 0..255) or a
// host name (labels of letters, digits and "-", not starting or ending with
// "-", separated by "."; a name of digits and dots only must be an IPv4
// address). Blanks around it do not count.
bool isInstrumentAddress(const QString &text);

// Base font size of printed reports: a whole number of points in this range.
constexpr int fontSizeMin = 1;
constexpr int fontSizeMax = 99;
bool isFontSize(const QString &text);

} // namespace settingsvalues
