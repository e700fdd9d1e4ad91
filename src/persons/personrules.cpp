/*
 * Checks the values of a person before they are stored, and converts form input. Each check
 * returns a translated text naming the first problem it finds, or an empty text when the value can
 * be stored. registerProblem() runs the number, birth year, birth date and height checks in that
 * order and stops at the first one that fails. heightInputCm() and sexIndex() turn form and stored
 * texts into a height in cm and a sex choice.
 */
#include "personrules.h"

#include "sexwords.h"

#include <QCoreApplication>
#include <QDate>

namespace personrules {

QString numberProblem(const QString &uid)
{
    if (uid.isEmpty())
        return QCoreApplication::translate("MainWindow", "用户编号不得为空!");
    // QString::size() counts UTF-16 code units, so a character outside the Basic Multilingual
    // Plane uses two of the 32.
    if (uid.size() > 32)
        return QCoreApplication::translate("MainWindow", "用户编号不得超过32个字符!");
    static const QString forbidden = QStringLiteral("#*/\\:?\"<>|");
    for (const QChar c : uid) {
        // isSpace() refuses tabs and line breaks as well as blanks; Other_Control catches the
        // other control characters.
        if (c.isSpace() || c.category() == QChar::Other_Control || forbidden.contains(c))
            return QCoreApplication::translate("MainWindow", "用户编号不能含有空格或字符 # * / \\ : ? \" < > |");
    }
    return {};
}

QString registeredNumberProblem(const QString &uid)
{
    // Blanks around or inside a number are kept here; only a number made of blanks alone is
    // refused.
    if (uid.trimmed().isEmpty())
        return QCoreApplication::translate("MainWindow", "用户编号不得为空!");
    for (const QChar c : uid) {
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate("MainWindow", "用户编号不能含有控制字符!");
    }
    return {};
}

QString registerProblem(const QString &uid, const QString &birthYear, const QString &birthMonth,
                        const QString &birthDay, const QString &height, const QDate &today)
{
    const QString number = registeredNumberProblem(uid);
    if (!number.isEmpty())
        return number;
    // An empty year skips the year check here and the date check further down.
    if (!birthYear.trimmed().isEmpty()) {
        const QString year = birthYearProblem(birthYear, today.year());
        if (!year.isEmpty())
            return year;
    }
    // A month or day is a whole number; 0 or none is "not known".
    auto part = [](const QString &text, bool *ok) {
        const QString t = text.trimmed();
        *ok = true;
        // Empty gives 0 with ok set; a text like "abc" clears ok; " 5 " gives 5.
        return t.isEmpty() ? 0 : t.toInt(ok);
    };
    bool monthOk = false, dayOk = false;
    const int month = part(birthMonth, &monthOk), day = part(birthDay, &dayOk);
    // This is only a range check. Without a year, month 2 and day 31 pass, because only
    // birthDateProblem() tests whether the date exists.
    if (!monthOk || !dayOk || month < 0 || month > 12 || day < 0 || day > 31)
        return QCoreApplication::translate("MainWindow", "出生日期不存在!");
    if (!birthYear.trimmed().isEmpty()) {
        // birthYearProblem() has already passed this year, so toInt() gives a number from 1900 up
        // to this year.
        const QString date = birthDateProblem(birthYear.trimmed().toInt(), month, day, today);
        if (!date.isEmpty())
            return date;
    }
    if (!height.trimmed().isEmpty())
        return heightProblem(height);
    return {};
}

QString nameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("MainWindow", "姓名不得为空!");
    return {};
}

QString birthYearProblem(const QString &year, int thisYear)
{
    bool ok = false;
    const int value = year.trimmed().toInt(&ok);
    if (!ok)
        return QCoreApplication::translate("MainWindow", "出生年份不是数字!");
    if (value < 1900)
        return QCoreApplication::translate("MainWindow", "出生年份不得早于1900年!");
    if (value > thisYear)
        return QCoreApplication::translate("MainWindow", "出生年份不得晚于今年!");
    return {};
}

QString birthDateProblem(int year, int month, int day, const QDate &today)
{
    // Existence is tested only when month and day are both known. For example, year 2023 with
    // month 2 and day 29 is refused. With today 2024-05-10, a date in 2024 with month 6 is
    // refused, but month 5 with day 0 passes.
    if (month > 0 && day > 0 && !QDate::isValid(year, month, day))
        return QCoreApplication::translate("MainWindow", "出生日期不存在!");
    // The year, month and day as far as they are known.
    if (year > today.year()
        || (year == today.year()
            && (month > today.month() || (month == today.month() && day > today.day()))))
        return QCoreApplication::translate("MainWindow", "出生日期不得晚于今天!");
    return {};
}

QString heightProblem(const QString &cm)
{
    const QString text = cm.trimmed();
    if (text.isEmpty())
        return QCoreApplication::translate("MainWindow", "身高不得为空!");
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return QCoreApplication::translate("MainWindow", "身高不是数字!");
    if (!heightInRange(value))
        return QCoreApplication::translate("MainWindow", "身高不在正常范围内!");
    return {};
}

QString feetInchesProblem(const QString &feet, const QString &inches)
{
    if (feet.trimmed().isEmpty())
        return QCoreApplication::translate("MainWindow", "身高不得为空!");
    bool feetOk = false;
    bool inchesOk = true;
    // Only the ok flags are used; the converted values are dropped.
    feet.trimmed().toDouble(&feetOk);
    if (!inches.trimmed().isEmpty())
        inches.trimmed().toDouble(&inchesOk);
    if (!feetOk || !inchesOk)
        return QCoreApplication::translate("MainWindow", "身高不是数字!");
    return {};
}

double heightInputCm(const QString &heightText, const QString &inchText, const QString &measure)
{
    // Any measure other than exactly "SI" counts as feet and inches. An unreadable or empty text
    // counts as 0, so 5 ft with empty inches gives 60 × 2.54 = 152.4 cm.
    if (measure == QLatin1String("SI"))
        return heightText.toDouble();
    return (heightText.toDouble() * 12.0 + inchText.toDouble()) * 2.54;
}

int sexIndex(const QString &s)
{
    // The sex words are tried first; the numeric codes are tried only when no word matches.
    switch (sexwords::fromWord(s)) {
    case sexwords::Sex::Male: return 1;
    case sexwords::Sex::Female: return 2;
    case sexwords::Sex::NotChosen: break;
    }
    // Older registers coded the sex as a number.
    if (s == QLatin1String("1"))
        return 1;
    if (s == QLatin1String("2"))
        return 2;
    return 0;
}

} // namespace personrules
