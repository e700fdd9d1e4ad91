#pragma once

#include <QDate>
#include <QString>

// The one age rule of the program: a person's age in completed years.
namespace ages {

// The age used where none can be found for a person.
constexpr int UnknownAge = 200;

// Age on the day (year, month, day) of a person born on (birthYear,
// birthMonth, birthDay): the years between, one less while that year's
// birthday has not come yet. Years far outside the calendar give at most
// the largest int (and at least the smallest), never an overflow.
int ageOn(int birthYear, int birthMonth, int birthDay, int year, int month, int day);

// The same for two dates; UnknownAge when either is not a valid date.
int ageInYears(const QDate &birth, const QDate &on);

// The last age of a child: a report of a person this old or younger is the
// children's sheet.
constexpr int LastChildAge = 17;
inline bool isChildsAge(int age) { return age <= LastChildAge; }

// Whether the result `testID` (its first four characters the test year) is
// of another year than `today`: its report then counts the age as the
// operator answers, by today or by the test year.
bool ofAnotherYear(const QString &testID, const QDate &today);

} // namespace ages
