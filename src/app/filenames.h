#pragma once

#include <QString>

// The one rule for making a file name out of a person number, a TestID or a
// name: report pictures and advice sheets both take their names from it.
namespace filenames {

// The most bytes (UTF-8) a name part takes, so that a picture or sheet name
// made of it, a prefix, a TestID and ".jpg" stays within the 255 bytes a
// name may have on every file system.
constexpr int maxPartBytes = 200;

// A text made safe as (part of) a file name on every system, distinct
// texts giving distinct names there, also where letter case and the
// composition of letters do not count (Windows, macOS):
// - digits, "_", "-" and letters are kept when they are their own composed
//   form and either have no case (Chinese) or a plain pair of upper and
//   lower case (Latin, Greek, Cyrillic); every other character becomes "%"
//   and the upper-case hex digits of its UTF-8 bytes ("张 1/2" gives
//   "张%201%2F2", "ß" gives "%C3%9F");
// - a name Windows keeps for a device (CON, NUL, COM1, LPT¹, ...) gets its
//   first letter encoded;
// - when a kept letter is lower case, "~" and the case of the letters
//   follow, one bit per letter, lower case set, as upper-case hex digits
//   ("ecole" gives "ecole~F8", "ECOLE" stays "ECOLE"), so names that differ
//   in case alone stay apart where case does not count;
// - a name longer than `maxBytes` is cut at a character and ends with "~~"
//   and sixteen hex digits of the SHA-256 of the whole text.
// Person numbers of digits, upper-case letters and Chinese characters, and
// TestIDs, keep the names they always had.
QString fileNamePart(const QString &text, int maxBytes = maxPartBytes);

} // namespace filenames
