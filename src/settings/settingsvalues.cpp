/*
 * Pure conversions between the settings dialog's choices and the texts stored for them, plus
 * checks of a typed instrument address and font size. No widget or database is touched: each
 * function's result depends only on its arguments, so the dialog and tests call them alike.
 */
#include "settingsvalues.h"

#include <QRegularExpression>

namespace settingsvalues {

DialogLayout dialogLayout(const QSize &screen, const QString &language)
{
    DialogLayout layout;
    layout.arialFont = language == QStringLiteral("português");
    // Either side below the limit makes the screen small: 1366 by 768 is small by its height, 1920
    // by 1080 is not.
    if (screen.width() < 1020 || screen.height() < 780) {
        layout.smallScreen = true;
        layout.styleSheet = QStringLiteral("font-size:7.5pt;");
    }
    return layout;
}

// The index follows the link-type combo's item order, serial first; a combo with items in another
// order would store the wrong word.
QString commModeFromIndex(int index)
{
    switch (index) {
    case 0: return QStringLiteral("serial");
    case 1: return QStringLiteral("net");
    default: return QString();
    }
}

QString commModeColumnText(const QString &commMode)
{
    // Only the codes "serial" and "net" have a table word; any other text gives an empty one.
    if (commMode == QLatin1String("serial"))
        return QStringLiteral("串口");
    if (commMode == QLatin1String("net"))
        return QStringLiteral("网口");
    return QString();
}

QString printModeFromIndex(int index)
{
    // 0, 1 and 2 become "0", "1" and "2"; -1 or 3 give an empty text.
    return index >= 0 && index <= 2 ? QString::number(index) : QString();
}

int printModeIndex(const QString &printMode)
{
    if (printMode == QLatin1String("0"))
        return 0;
    if (printMode == QLatin1String("1"))
        return 1;
    if (printMode == QLatin1String("2"))
        return 2;
    return -1;
}

QString measureFromIndex(int index)
{
    switch (index) {
    case 0: return QStringLiteral("SI");
    case 1: return QStringLiteral("BS");
    default: return QString();
    }
}

int measureIndex(const QString &measure)
{
    if (measure == QLatin1String("SI"))
        return 0;
    if (measure == QLatin1String("BS"))
        return 1;
    return -1;
}

QList<int> offeredSheetRows(const QString &language, int rowCount)
{
    QList<int> rows;
    // Only the exact language names "English" and "português" count as foreign; any other name
    // gets every row.
    const bool foreign = language == QStringLiteral("English") || language == QStringLiteral("português");
    const int first = foreign ? 1 : 0;
    // For a foreign language the rows run from 1 to 5 or the last row, whichever is smaller: 4
    // rows give 1, 2, 3; 10 rows give 1 to 5. With no rows the last is -1 and the list stays
    // empty.
    const int last = foreign ? qMin(5, rowCount - 1) : rowCount - 1;
    for (int row = first; row <= last; ++row)
        rows << row;
    return rows;
}

QString militaryColumnText(bool ticked)
{
    return ticked ? QStringLiteral("Junren") : QStringLiteral("");
}

int imageModeIndex(const QString &imageMode)
{
    // Anything but exactly "ID", an empty cell included, selects index 1.
    return imageMode == QLatin1String("ID") ? 0 : 1;
}

QString militarySheet(bool ticked)
{
    return ticked ? QStringLiteral("junren") : QString();
}

QString joinServerAddress(const QString &upload, const QString &personLookup, const QString &reportPicture)
{
    const QChar sep = QLatin1Char(';');
    // Upload, person lookup, report picture, each followed by ";": "a", "b", "c" become "a;b;c;".
    return upload + sep + personLookup + sep + reportPicture + sep;
}

bool isStorableServerAddress(const QString &address)
{
    return !address.contains(QLatin1Char(';'));
}

bool isInstrumentAddress(const QString &text)
{
    const QString address = text.trimmed();
    // 253 characters bounds a whole host name.
    if (address.isEmpty() || address.size() > 253)
        return false;
    static const QRegularExpression ipv4(QStringLiteral(
        "^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}$"));
    if (ipv4.match(address).hasMatch())
        return true;
    static const QRegularExpression numeric(QStringLiteral("^[0-9.]+$"));
    if (numeric.match(address).hasMatch())
        return false; // looks like an IPv4 address but is none
    static const QRegularExpression hostName(QStringLiteral(
        "^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    // Labels of 1 to 63 letters, digits and hyphens, neither starting nor ending with a hyphen,
    // joined by single dots.
    return hostName.match(address).hasMatch();
}

bool isFontSize(const QString &text)
{
    bool ok = false;
    // toInt alone accepts a leading sign, so each character is checked as a digit too: "+12" fails
    // though toInt gives 12, "12" passes, "0" fails the range.
    const int size = text.trimmed().toInt(&ok);
    // Digits only: no sign, no decimals, no blanks inside.
    for (const QChar c : text.trimmed())
        if (!c.isDigit())
            return false;
    return ok && size >= fontSizeMin && size <= fontSizeMax;
}

} // namespace settingsvalues
