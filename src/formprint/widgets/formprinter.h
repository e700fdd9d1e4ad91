#pragma once

#include <QStringList>

#include <cstdint>

// One print job onto pre-printed report forms: every TestID the caller
// hands over on one page of the form of the sheet type it names (for the
// sheet chosen in the settings: formprint::jobSheetFor()), through the
// system print dialog. A caller makes a new FormPrinter for each job and
// calls fillInPrint() once; the settings' sheet stays as it is.
//
// fillInPrint() returns true when the pages went to the printer; a
// cancelled print dialog (logged) or a printer that could not start or
// finish (the operator is told) returns false. Printing moves no focus: the
// result in focus stays the one the window shows.
class FormPrinter
{
public:
    int32_t standardFontSize = 0;
    int32_t smallFontSize = 0;

    // An entry "0" (or with "-") prints the newest result of `person`.
    bool fillInPrint(const QString &sheetTag, const QStringList &testIDs, const QString &person);
};

// A form print job on the sheet chosen in the settings for `testIDs`; an
// entry "0" prints the newest result of `person`.
bool printOnChosenForm(const QStringList &testIDs, const QString &person);
// The same for the program's person in focus.
bool printOnChosenForm(const QStringList &testIDs);
