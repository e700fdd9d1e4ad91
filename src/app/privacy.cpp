#include "privacy.h"

QString maskIdNumber(const QString &number)
{
    if (number.size() <= 4)
        return QString(number.size(), QLatin1Char('*'));
    return QString(number.size() - 4, QLatin1Char('*')) + number.right(4);
}

QString maskIdNumbersIn(const QString &text)
{
    auto isAsciiDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    QString out = text; // the same length throughout: positions stay valid
    const int n = text.size();
    int i = 0;
    while (i < n) {
        if (!isAsciiDigit(text.at(i))) {
            ++i;
            continue;
        }
        int end = i;
        while (end < n && isAsciiDigit(text.at(end)))
            ++end;
        if (end - i == 17 && end < n && (text.at(end) == QLatin1Char('X') || text.at(end) == QLatin1Char('x')))
            ++end;
        const int length = end - i;
        if (length >= 15 && length <= 18 && (end == n || !isAsciiDigit(text.at(end))))
            out.replace(i, length - 4, QString(length - 4, QLatin1Char('*')));
        i = end;
    }
    return out;
}

QString maskUrlPassword(const QString &address)
{
    // The authority starts after "scheme://" (or at the start without one)
    // and ends at the first "/", "?" or "#"; its user part ends at the last "@".
    const int schemeEnd = address.indexOf(QStringLiteral("://"));
    const int start = schemeEnd < 0 ? 0 : schemeEnd + 3;
    int end = address.size();
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const int at = address.indexOf(c, start);
        if (at >= 0 && at < end)
            end = at;
    }
    if (end <= start)
        return address;
    const int userEnd = address.lastIndexOf(QLatin1Char('@'), end - 1);
    if (userEnd < start)
        return address;
    const int colon = address.indexOf(QLatin1Char(':'), start);
    if (colon < 0 || colon > userEnd)
        return address;
    return address.left(colon + 1) + QStringLiteral("***") + address.mid(userEnd);
}
