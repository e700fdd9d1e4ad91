#pragma once

#include <QDate>
#include <QString>

namespace personrules {

// Why `uid` cannot be a person number, or an empty text when it can. A number
// names report files and travels in instrument frames, so it must be
// 1 to 32 characters without blanks, control characters, the field
// separators "#" and "*", or characters that cannot stand in a file name.
QString numberProblem(const QString &uid);

// Why `uid` cannot be the number of a registered person, or an empty text
// when it can. Looser than numberProblem(): registers of earlier versions
// and the remote lookups hold numbers with blanks, "#", "*" or "/", and the
// program's own files must give them back. Only an empty number (blanks
// alone included) and control characters are refused; such a person
// could not be found, listed or logged again.
QString registeredNumberProblem(const QString &uid);

// Why a person read from a file (a person file, or the person of a result
// line) cannot be registered, or an empty text when it can: what the
// register holds, the program's own export writes and its import takes
// back. A number as registeredNumberProblem() has it; any name and sex
// (persons found by a lookup may have none); a birth year, month, day and
// height may be empty (not known, stored as NULL), and otherwise are what
// the person form takes: a year from 1900 up to the year of `today`, a date
// that exists and is not after `today`, a height in cm within
// heightInRange().
QString registerProblem(const QString &uid, const QString &birthYear, const QString &birthMonth,
                        const QString &birthDay, const QString &height, const QDate &today);

// Each of these says why a value typed into the person form or read from a
// person file cannot be stored, naming the field, or gives an empty text
// when it can.

// A name: not empty once the blanks around it are dropped (names are stored
// trimmed).
QString nameProblem(const QString &name);

// A birth year: a whole number from 1900 up to `thisYear`.
QString birthYearProblem(const QString &year, int thisYear);

// A birth date whose month and day may be 0 ("not known"): when both are
// known the date must exist; as far as it is known, it is not after
// `today` (nobody is registered before being born).
QString birthDateProblem(int year, int month, int day, const QDate &today);

// A height in cm as a text: a number within heightInRange().
QString heightProblem(const QString &cm);

// Feet and inches as typed (inches may be empty): numbers.
QString feetInchesProblem(const QString &feet, const QString &inches);

// Heights the program accepts, in cm.
constexpr double minHeightCm = 50.0;
constexpr double maxHeightCm = 230.0;
inline bool heightInRange(double cm) { return cm >= minHeightCm && cm <= maxHeightCm; }

// The height in cm typed into the form: cm in SI, else (feet × 12 + inches) × 2.54.
double heightInputCm(const QString &heightText, const QString &inchText, const QString &measure);

// The index of the visible sex choice (0 none, 1 male, 2 female) for a stored
// Sex text: the sex words of every language and the codes "1" and "2".
int sexIndex(const QString &storedSex);

} // namespace personrules
