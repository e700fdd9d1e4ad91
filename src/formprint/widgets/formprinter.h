#pragma once

#include <QStringList>

#include <cstdint>

// One print job onto pre-printed report forms: every TestID the caller
// hands over on one page of the form of the sheet chosen in the settings,
// through the system print dialog. A caller makes a new FormPrinter for
// each job and calls fillInPrint() once.
//
// Afterwards global::sheetTag holds the job's sheet type. When the pages
// went to the printer (fillInPrint() returns true), the result in focus is
// the last TestID printed. A cancelled print dialog (logged) or a printer
// that could not start or finish (the operator is told) returns false and
// keeps the result in focus as it was.
class FormPrinter
{
public:
    int32_t standardFontSize = 0;
    int32_t smallFontSize = 0;

    bool fillInPrint(const QStringList &testIDs);
};
