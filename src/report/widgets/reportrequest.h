#pragma once

#include "reportrender.h"

// The report request of the settings in force: the sheet chosen in the
// settings, the language, the units, the military edition, the age mode, the
// print font and the screen's scale (1 where none was measured), for today
// by the program's clock. The caller names the result to draw (TestID, or
// the person whose newest result is drawn).
namespace report {

RenderRequest settingsRequest();

} // namespace report
