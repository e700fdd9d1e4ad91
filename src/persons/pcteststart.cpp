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
    const double tolerance = panel.measure == QLatin1String("BS") ? 3.0 : 0.01;
    if (qAbs(record.heightCm - h) > tolerance)
        return PcStartRefusal::HeightDiffers;
    return PcStartRefusal::None;
}

} // namespace pcteststart
