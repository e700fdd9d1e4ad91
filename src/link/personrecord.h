#pragma once

// The person record: the data of the person to be measured, handed to the
// instrument at the start of a PC-controlled test. The name is never sent.
//
// Serial line: a command-03 frame whose payload is the UTF-16BE text
//   UID#*#sex#birthYear#age#age#height#
// (sex "0" male, "1" female; age = this year - birth year; height in whole
// centimetres, truncated). Example: UID 123, male, born 1980, measured in
// 2025, 170.0 cm: 123#*#0#1980#45#45#170#, a frame of 58 bytes (LEN 3A,
// SUM 7F).
//
// TCP: the argument of the "INFORM" command
//   #UID#tester#sex#age#height#clothes#0
// (sex "1" male, "2" female; age as the person panel worked it out from the
// full birth date; height in cm with one decimal, rounded; clothes weight in
// whole kilograms). Example: #123#tester#1#45#170.0#0#0.
//
// The encoders take plain values. They refuse (return an empty result) what
// the instrument could not take apart again: an empty UID, a '#' in the UID
// (it would shift every later field), a serial text too long for the one-byte
// LEN (more than 121 characters), a birth year after the current year (a
// negative age), a sex code other than 0 or 1, a clothes weight that is not
// one digit.
//
// The sex code comes from the program's sex words (sexwords::isMale): every
// text that is not a male word counts as female where a record is built.

#include <QByteArray>
#include <QString>

namespace qxlink {

// The longest serial person text that fits the one-byte LEN.
constexpr int maxSerialPersonText = 121;

// The serial person text, or empty when refused. `name` is carried byte by
// byte (the program always passes "*").
QString serialPersonText(const QString &uid, const QByteArray &name, int sexCode,
                         int birthYear, int age, int height);

// The person frame (command 03) for the values, or empty when refused. Each
// character of the text becomes one UTF-16BE code unit (00 3x for a digit,
// 00 23 for '#'), each byte of the name 00 followed by the byte.
QByteArray personFrameBytes(const QString &uid, const QByteArray &name, int sexCode,
                            int birthYear, int age, int height);

// The same frame as upper-case hex tokens joined by blanks, SUM written
// without a leading zero ("AA BB 03 21 00 00 00 00 3A 00 31 ... 7F CC DD");
// empty when refused.
QString personFrameHex(const QString &uid, const QByteArray &name, int sexCode,
                       int birthYear, int age, int height);

// The frame text for the person of a PC-controlled test, at `age` (the
// station's: from the person's birth date on the day the test starts, as
// the TCP person text has it). Logs "Age = ", "inserted year=", "bufTail:"
// and "personInfoStr: ". Empty when refused.
QString personToHex(const QString &uid, const QByteArray &name, int sexCode, int birthYear, int age,
                    int height);

// The TCP person text ("#123#tester#1#45#170.0#0#0"), or empty when
// refused (also for a negative age).
QString netPersonText(const QString &uid, bool male, int age, double heightCm,
                      const QString &clothesWeight);

// What of a person keeps its record from being sent on either link, so a
// PC-controlled test can be refused before it starts, naming the field.
enum class PersonRecordProblem {
    None,
    Number,    // empty, with a '#', or too long for the serial record
    BirthYear, // after `currentYear`: the age would be negative
};
PersonRecordProblem personRecordProblem(const QString &uid, int birthYear, int currentYear);

} // namespace qxlink
