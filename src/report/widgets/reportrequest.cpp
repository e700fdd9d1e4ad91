/*
 * Builds a render request from the settings in force and today's date by the program's clock, so a
 * report drawn from it follows the current settings.
 */
#include "reportrequest.h"

#include "clock.h"
#include "global.h"

namespace report {

RenderRequest settingsRequest()
{
    RenderRequest request;
    request.sheet = global::presetSheet;
    request.language = global::language;
    request.measure = global::measure;
    request.junrenSheet = global::junrenSheet;
    request.ageMode = global::ageMode;
    request.fontSize = global::fontSize;
    request.dpiVal = global::dpiVal > 0 ? global::dpiVal : 1.0;
    request.today = Clock::instance().today();
    return request;
}

} // namespace report
