#include "filenames.h"

#include <QRegularExpression>
#include <QVector>

namespace filenames {

QString fileNamePart(const QString &text)
{
    // Letters and digits of any script, "_" and "-" are safe in a file name
    // on every system and are kept; every other character is written as
    // "%" and the hex digits of its UTF-8 bytes ("%" itself too), so two
    // different texts never give the same name.
    QString safe;
    const QVector<uint> points = text.toUcs4();
    for (const uint point : points) {
        const bool keep = QChar::isLetterOrNumber(point) || point == '_' || point == '-';
        if (keep) {
            safe += QString::fromUcs4(&point, 1);
            continue;
        }
        for (const char byte : QString::fromUcs4(&point, 1).toUtf8())
            safe += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    // Names Windows keeps for its devices, whatever follows the dot.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(safe).hasMatch())
        safe = QStringLiteral("%%1").arg(safe.at(0).unicode(), 2, 16, QLatin1Char('0')).toUpper() + safe.mid(1);
    return safe;
}

} // namespace filenames
