#pragma once

#include <QString>

// Whether the person in the panel may start a PC-controlled test.
namespace pcteststart {

// The checks before a PC-controlled test: what the person panel shows
// against the person's row in the register (an empty name when there is
// none). The first check that fails is the answer.
struct PcTestPanel
{
    // The height as the operator left it: heightText (and inchText) in the
    // units `measure` it was typed in, "SI" for cm, anything else feet and
    // inches (as the panel shows them).
    QString uid, name, sexText, heightText, inchText, measure;
    int birthYear = 0; // below 1900: not entered
};
struct PcTestRecord
{
    QString name, sex, birthYear;
    double heightCm = 0;
};
enum class PcStartRefusal {
    None,
    IncompleteEntry,  // no person number
    NoHeight,
    NoSex,
    NoBirthYear,      // the panel shows no birth year (none stored)
    HeightOutOfRange, // outside 50 to 254 cm
    NameDiffers,
    SexDiffers,
    BirthYearDiffers,
    HeightDiffers,    // more than 0.01 cm apart; in ft/in, not the register's height as shown
};
PcStartRefusal pcStartRefusal(const PcTestPanel &panel, const PcTestRecord &record);

} // namespace pcteststart
