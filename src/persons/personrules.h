#pragma once

#include <QString>

namespace personrules {

// Why `uid` cannot be a person number, or an empty text when it can. A number
// names report files and travels in instrument frames, so it must be
// 1 to 32 characters without blanks, control characters, the field
// separators "#" and "*", or characters that cannot stand in a file name.
QString numberProblem(const QString &uid);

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
