/*
 * Builds the person record for both instrument links: a '#'-separated text, its serial frame as
 * bytes and as spaced hex, and the TCP text. serialPersonText holds the refusal rules.
 * personFrameBytes runs it first, and personFrameHex and personToHex build on those bytes, so a
 * refusal comes back up as an empty result through each layer. personRecordProblem reuses the same
 * check with the widest values, so it can name the failing field before a test starts.
 */
#include "personrecord.h"

#include "privacy.h"
#include "serialframes.h"

#include <QDebug>

namespace qxlink {

namespace {

// A UID is usable when it is not empty and holds no '#', the field separator of both texts.
bool uidUsable(const QString &uid)
{
    return !uid.isEmpty() && !uid.contains(QLatin1Char('#'));
}

// Two hex tokens per UTF-16 code unit, high byte first.
QByteArray utf16be(const QString &text)
{
    QByteArray bytes;
    // Each QChar is one UTF-16 code unit, so the result is exactly twice the text length: "1#"
    // becomes 00 31 00 23.
    bytes.reserve(text.size() * 2);
    for (const QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return bytes;
}

QString hexToken(quint8 b)
{
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString serialPersonText(const QString &uid, const QByteArray &name, int sexCode,
                         int birthYear, int age, int height)
{
    // Every field is checked before any text is built; a refusal is an empty QString, which each
    // caller tests for.
    if (!uidUsable(uid) || name.contains('#') || (sexCode != 0 && sexCode != 1) || age < 0
        || height < 0 || birthYear < 0)
        return QString();
    // The age field appears twice, as the record layout in the header has it; the name is read as
    // Latin-1, so each byte gives one character.
    const QString text = uid + QLatin1Char('#') + QString::fromLatin1(name) + QLatin1Char('#')
        + QString::number(sexCode) + QLatin1Char('#') + QString::number(birthYear)
        + QLatin1Char('#') + QString::number(age) + QLatin1Char('#') + QString::number(age)
        + QLatin1Char('#') + QString::number(height) + QLatin1Char('#');
    if (text.size() > maxSerialPersonText)
        return QString();
    return text;
}

QByteArray personFrameBytes(const QString &uid, const QByteArray &name, int sexCode,
                            int birthYear, int age, int height)
{
    if (serialPersonText(uid, name, sexCode, birthYear, age, height).isEmpty())
        return QByteArray();
    // The name goes byte by byte (00 and the byte), the rest as UTF-16BE.
    QByteArray payload = utf16be(uid + QLatin1Char('#'));
    // Writing 00 and the byte matches the Latin-1 reading in serialPersonText, so the payload
    // always has two bytes per text character: a 121-character text gives 242 bytes.
    for (char c : name)
        payload.append('\0').append(c);
    payload += utf16be(QLatin1Char('#') + QString::number(sexCode) + QLatin1Char('#')
                       + QString::number(birthYear) + QLatin1Char('#') + QString::number(age)
                       + QLatin1Char('#') + QString::number(age) + QLatin1Char('#')
                       + QString::number(height) + QLatin1Char('#'));
    return buildFrame(personInfo, payload);
}

QString personFrameHex(const QString &uid, const QByteArray &name, int sexCode,
                       int birthYear, int age, int height)
{
    const QByteArray frame = personFrameBytes(uid, name, sexCode, birthYear, age, height);
    if (frame.isEmpty())
        return QString();
    // Every token two digits except SUM, which has no leading zero.
    const quint8 sum = quint8(frame.at(frame.size() - 3));
    QString text = toSpacedHex(frame.left(frame.size() - 3));
    text += QLatin1Char(' ') + QString::number(sum, 16).toUpper() + QStringLiteral(" CC DD");
    return text;
}

QString personToHex(const QString &uid, const QByteArray &name, int sexCode, int birthYear, int age,
                    int height)
{
    qDebug() << "Age = " << age;
    const QString text = personFrameHex(uid, name, sexCode, birthYear, age, height);
    if (text.isEmpty()) {
        qDebug() << "person record refused: uid=" << maskIdNumber(uid) << " birthYear=" << birthYear
                 << " height=" << height;
        return text;
    }
    QStringList yearTokens;
    // Each digit of the year as the frame holds it: 1980 logs as 00 31 00 39 00 38 00 30.
    for (const QChar c : QString::number(birthYear))
        yearTokens << QStringLiteral("00") << hexToken(quint8(c.unicode()));
    qDebug() << "inserted year=" << yearTokens.join(QLatin1Char(' '));
    qDebug() << "bufTail:" << text.section(QLatin1Char(' '), -3);
    // The frame carries the person number: only its size goes to the log.
    qDebug() << "personInfoStr:" << text.count(QLatin1Char(' ')) + 1 << "bytes";
    return text;
}

QString netPersonText(const QString &uid, bool male, int age, double heightCm,
                      const QString &clothesWeight)
{
    if (!uidUsable(uid) || age < 0 || clothesWeight.size() != 1 || clothesWeight.at(0) < QLatin1Char('0')
        || clothesWeight.at(0) > QLatin1Char('9'))
        return QString();
    // Sex is "1" for male and "2" otherwise, unlike the serial 0/1 code; height gets one decimal,
    // 165 giving "165.0".
    return QLatin1Char('#') + uid + QStringLiteral("#tester#") + (male ? QLatin1Char('1') : QLatin1Char('2'))
        + QLatin1Char('#') + QString::number(age) + QLatin1Char('#')
        + QString::number(heightCm, 'f', 1) + QLatin1Char('#') + clothesWeight
        + QStringLiteral("#0");
}

PersonRecordProblem personRecordProblem(const QString &uid, int birthYear, int currentYear)
{
    if (birthYear > currentYear)
        return PersonRecordProblem::BirthYear;
    // The longest height the panel accepts, so the text is as long as it gets.
    if (serialPersonText(uid, QByteArrayLiteral("*"), 0, birthYear, currentYear - birthYear, 254).isEmpty())
        return PersonRecordProblem::Number;
    // Example: UID 123, born 1980, checked in 2025, is tried as 123#*#0#1980#45#45#254#, which is
    // 23 characters, so the result is None.
    return PersonRecordProblem::None;
}

} // namespace qxlink
