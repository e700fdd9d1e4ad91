#include "ages.h"

namespace ages {

int ageOn(int birthYear, int birthMonth, int birthDay, int year, int month, int day)
{
    int age = year - birthYear;
    if (month < birthMonth || (month == birthMonth && day < birthDay))
        --age;
    return age;
}

int ageInYears(const QDate &birth, const QDate &on)
{
    if (!birth.isValid() || !on.isValid())
        return UnknownAge;
    return ageOn(birth.year(), birth.month(), birth.day(), on.year(), on.month(), on.day());
}

} // namespace ages
