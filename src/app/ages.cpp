#include "ages.h"

#include <QtGlobal>

#include <limits>

namespace ages {

int ageOn(int birthYear, int birthMonth, int birthDay, int year, int month, int day)
{
    // Counted in 64 bits: a birth year from another register may be any
    // number, and an age beyond what an int holds is held at its limit.
    qint64 age = qint64(year) - qint64(birthYear);
    if (month < birthMonth || (month == birthMonth && day < birthDay))
        --age;
    return int(qBound<qint64>(std::numeric_limits<int>::min(), age, std::numeric_limits<int>::max()));
}

bool ofAnotherYear(const QString &testID, const QDate &today)
{
    return testID.left(4) != QString::number(today.year());
}

int ageInYears(const QDate &birth, const QDate &on)
{
    if (!birth.isValid() || !on.isValid())
        return UnknownAge;
    return ageOn(birth.year(), birth.month(), birth.day(), on.year(), on.month(), on.day());
}

} // namespace ages
