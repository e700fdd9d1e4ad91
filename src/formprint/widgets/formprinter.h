#pragma once

#include <cstdint>

// One print job onto pre-printed report forms: every TestID of
// global::printList on one page of the form of the sheet chosen in the
// settings, through the system print dialog. A caller makes a new
// FormPrinter for each job and calls fillInPrint() once.
//
// Afterwards global::sheetTag holds the job's sheet type. When the pages
// went to the printer, global::printList is empty and the result in focus
// is the last TestID printed. A cancelled print dialog (logged) or a
// printer that could not start or finish (the operator is told) keeps the
// print list and the result in focus as they were.
class FormPrinter
{
public:
    int32_t standardFontSize = 0;
    int32_t smallFontSize = 0;

    void fillInPrint();
};
