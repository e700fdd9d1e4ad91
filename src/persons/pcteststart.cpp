#include "pcteststart.h"

#include "personrules.h"

#include <QtGlobal>

namespace pcteststart {

using personrules::heightInputCm;
using personrules::sexIndex;

PcStartRefusal pcStartRefusal(const PcTestPanel &panel, const PcTestRecord &record)
{
    const double h = heightInputCm(panel.heightText, panel.inchText, panel.measure);
    if (panel.uid.isEmpty())
        return PcStartRefusal::IncompleteEntry;
    if (panel.heightText.isEmpty())
        return PcStartRefusal::NoHeight;
    const int sex = sexIndex(panel.sexText);
    if (sex == 0)
        return PcStartRefusal::NoSex;
    // The birth year box says "not entered": it is missing, not different
    // (the row has none either, or the operator emptied the box).
    if (panel.birthYear < 1900)
        return PcStartRefusal::NoBirthYear;
    if (h < 50.0 || h > 254.0)
        return PcStartRefusal::HeightOutOfRange;
    if (record.name != panel.name)
        return PcStartRefusal::NameDiffers;
    if (sexIndex(record.sex) != sex)
        return PcStartRefusal::SexDiffers;
    if (record.birthYear != QString::number(panel.birthYear))
        return PcStartRefusal::BirthYearDiffers;
    if (panel.measure != QLatin1String("SI")) {
        // Feet and inches show the register's height to the whole inch: the
        // panel agrees when it shows what the register's height is shown
        // as, and then the register's height is measured.
        const double typedInches = panel.heightText.toDouble() * 12.0 + panel.inchText.toDouble();
        if (qAbs(typedInches - double(qRound64(record.heightCm / 2.54))) > 1e-9)
            return PcStartRefusal::HeightDiffers;
        return PcStartRefusal::None;
    }
    if (qAbs(record.heightCm - h) > 0.01)
        return PcStartRefusal::HeightDiffers;
    return PcStartRefusal::None;
}

} // namespace pcteststart
