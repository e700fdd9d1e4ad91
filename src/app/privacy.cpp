#include "privacy.h"

#include <QRegularExpression>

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
    // The user part starts after "scheme://" (or at the start without one)
    // and the password after its first ":". A password may hold any
    // character ("/", "?", "#" and "@" among them), so it runs to the last
    // "@" of the address: an address that can be read either way (a port
    // followed by a path with "@") is masked rather than shown.
    const int schemeEnd = address.indexOf(QStringLiteral("://"));
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*$"));
    const int start = schemeEnd > 0 && scheme.match(address.left(schemeEnd)).hasMatch() ? schemeEnd + 3 : 0;
    const int userEnd = address.lastIndexOf(QLatin1Char('@'));
    if (userEnd < start)
        return address;
    const int colon = address.indexOf(QLatin1Char(':'), start);
    if (colon < 0 || colon > userEnd)
        return address;
    // A "/" before the ":" ends the host: the ":" and "@" are in the path or
    // the query, and no password is there.
    if (address.midRef(start, colon - start).contains(QLatin1Char('/')))
        return address;
    return address.left(colon + 1) + QStringLiteral("***") + address.mid(userEnd);
}
