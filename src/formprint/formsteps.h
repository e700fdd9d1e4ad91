#pragma once

#include "formitems.h"
#include "formjob.h"
#include "formresult.h"

// The steps of one form page, in the order drawPage() takes them. Each
// step draws its items by the item rule of FormPage and leaves the font
// size it ends with in force for the next one.
namespace formprint {

// The person and test header and the general items of every sheet.
void drawGeneralItems(FormPage &page, const FormResult &result, const FormJob &job);

} // namespace formprint
