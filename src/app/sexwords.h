#pragma once

#include <QString>

// The sex words of the program. They are fixed per language and never come
// from a translation file: "男"/"女", "male"/"female", "Masculino"/"Feminino".
namespace sexwords {

enum class Sex { NotChosen, Male, Female };

// Reads a stored or shown sex word: 男, male, Male and Masculino are male;
// 女, female, Female and Feminino are female; anything else (the unchosen
// entries "性别", "Gender", "gênero", an empty text, ...) is not chosen.
Sex fromWord(const QString &word);

// The word for `sex` in the interface language ("English", "português",
// anything else Chinese); empty for NotChosen.
QString word(Sex sex, const QString &language);

inline bool isMale(const QString &w) { return fromWord(w) == Sex::Male; }
inline bool isFemale(const QString &w) { return fromWord(w) == Sex::Female; }

} // namespace sexwords
