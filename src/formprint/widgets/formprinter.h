#pragma once

#include <QStringList>

#include <cstdint>

// One print job onto pre-printed report forms: every TestID the caller
// hands over on one page of the form of the sheet type it names (for the
// sheet chosen in the settings: formprint::jobSheetFor()), through the
// system print dialog. A caller makes a new FormPrinter for each job and
// calls fillInPrint() once; the settings' sheet stays as it is.
//
// When the pages went to the printer (fillInPrint() returns true), the
// result in focus is the last TestID printed. A cancelled print dialog
// (logged) or a printer that could not start or finish (the operator is
// told) returns false and keeps the result in focus as it was.
class FormPrinter
{
public:
    int32_t standardFontSize = 0;
    int32_t smallFontSize = 0;

    bool fillInPrint(const QString &sheetTag, const QStringList &testIDs);
};

// A form print job on the sheet chosen in the settings for `testIDs`.
bool printOnChosenForm(const QStringList &testIDs);
