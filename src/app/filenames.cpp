#include "filenames.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QVector>

namespace filenames {

namespace {

enum class Kept { No, Caseless, Lower, Upper };

// Whether a code point stands for itself in a name on every file system,
// and its case. A letter with case is kept only when its upper and lower
// forms map onto each other one to one (so folding the case of a name
// loses nothing the case mark does not hold): "ς", "ß", the Kelvin sign or
// the dotless "ı" are encoded. A letter is kept only in its own composed
// form, and never a Hangul jamo (a run of them composes to a syllable on
// macOS).
Kept keptAs(uint point)
{
    if (point == '_' || point == '-')
        return Kept::Caseless;
    if (point < 0x80) {
        if (point >= '0' && point <= '9')
            return Kept::Caseless;
        if (point >= 'a' && point <= 'z')
            return Kept::Lower;
        if (point >= 'A' && point <= 'Z')
            return Kept::Upper;
        return Kept::No;
    }
    if (!QChar::isLetterOrNumber(point))
        return Kept::No;
    if ((point >= 0x1100 && point <= 0x11FF) || (point >= 0xA960 && point <= 0xA97F)
        || (point >= 0xD7B0 && point <= 0xD7FF))
        return Kept::No;
    const QString alone = QString::fromUcs4(&point, 1);
    if (alone.normalized(QString::NormalizationForm_C) != alone)
        return Kept::No;
    const uint lower = QChar::toLower(point), upper = QChar::toUpper(point);
    const uint folded = QChar::toCaseFolded(point), title = QChar::toTitleCase(point);
    if (lower == point && upper == point && folded == point && title == point
        && QChar::category(point) != QChar::Letter_Lowercase && QChar::category(point) != QChar::Letter_Uppercase
        && QChar::category(point) != QChar::Letter_Titlecase)
        return Kept::Caseless;
    if (QChar::category(point) == QChar::Letter_Lowercase && upper != point && QChar::toLower(upper) == point
        && folded == point && title == upper)
        return Kept::Lower;
    if (QChar::category(point) == QChar::Letter_Uppercase && lower != point && QChar::toUpper(lower) == point
        && folded == lower && title == point)
        return Kept::Upper;
    return Kept::No;
}

QString encoded(uint point)
{
    QString out;
    for (const char byte : QString::fromUcs4(&point, 1).toUtf8())
        out += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

int utf8Size(const QString &text)
{
    int bytes = 0;
    for (const QChar c : text)
        bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;
    return bytes;
}

} // namespace

QString fileNamePart(const QString &text, int maxBytes)
{
    // The name, a character (kept or encoded) at a time, and the case of
    // its kept letters.
    QStringList pieces;
    QVector<bool> lower; // one per kept letter with case
    bool anyLower = false;
    const QVector<uint> points = text.toUcs4();
    for (const uint point : points) {
        const Kept kept = keptAs(point);
        if (kept == Kept::No) {
            pieces << encoded(point);
            continue;
        }
        pieces << QString::fromUcs4(&point, 1);
        if (kept == Kept::Lower || kept == Kept::Upper) {
            lower << (kept == Kept::Lower);
            anyLower = anyLower || kept == Kept::Lower;
        }
    }
    QString name = pieces.join(QString());
    if (anyLower) {
        QString mark = QStringLiteral("~");
        for (int i = 0; i < lower.size(); i += 4) {
            int digit = 0;
            for (int b = 0; b < 4; ++b)
                digit = digit << 1 | (i + b < lower.size() && lower.at(i + b) ? 1 : 0);
            mark += QString::number(digit, 16).toUpper();
        }
        name += mark;
    } else {
        // Names Windows keeps for its devices, whatever follows the dot
        // (a name with a case mark is none of them). Their first letter is
        // upper case, so no case mark changes.
        static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9¹²³]|LPT[0-9¹²³])$"),
                                               QRegularExpression::CaseInsensitiveOption);
        if (device.match(name).hasMatch()) {
            pieces[0] = encoded(pieces.first().at(0).unicode());
            name = pieces.join(QString());
        }
    }
    if (utf8Size(name) <= maxBytes)
        return name;
    // Too long for a name: as much of it as fits, then the hash of the
    // whole text (case and all), so two long texts never share a name.
    const QString hash = QStringLiteral("~~")
        + QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16))
              .toUpper();
    const int room = maxBytes - hash.size();
    QString cut;
    int used = 0;
    for (const QString &piece : qAsConst(pieces)) {
        const int size = utf8Size(piece);
        if (used + size > room)
            break;
        cut += piece;
        used += size;
    }
    return cut + hash;
}

} // namespace filenames
