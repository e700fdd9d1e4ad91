#pragma once

#include <QString>

// The one rule for making a file name out of a person number, a TestID or a
// name: report pictures and advice sheets both take their names from it.
namespace filenames {

// A text made safe as (part of) a file name on every system, distinct
// texts giving distinct names: letters and digits of any script, "_" and
// "-" are kept, every other character becomes "%" and the upper-case hex
// digits of its UTF-8 bytes ("张 1/2" gives "张%201%2F2"); a name Windows
// keeps for a device (CON, NUL, COM1, ...) gets its first letter encoded.
// Names stored before keep working: the rule is the one they were made by.
QString fileNamePart(const QString &text);

} // namespace filenames
