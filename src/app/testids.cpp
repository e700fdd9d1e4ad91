/*
 * Converts between fourteen-digit TestIDs and UTC date-times, accepting only digits that name an
 * existing calendar date and time.
 */
#include "testids.h"

namespace testids {

std::optional<QDateTime> timeOf(const QString &text)
{
    if (text.size() != 14)
        return std::nullopt;
    int digits[14];
    for (int i = 0; i < 14; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return std::nullopt;
        digits[i] = c - '0';
    }
    auto number = [&](int from, int count) {
        int n = 0;
        for (int i = from; i < from + count; ++i)
            n = n * 10 + digits[i];
        return n;
    };
    const QDate date(number(0, 4), number(4, 2), number(6, 2));
    const QTime time(number(8, 2), number(10, 2), number(12, 2));
    // A month of 13, a day past the month's end or an hour of 24 makes QDate or QTime invalid, so
    // the text is refused.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

QString textOf(const QDateTime &at)
{
    // Takes the date and time as they stand, without converting to UTC, so a local time gives its
    // local digits.
    return at.date().toString(QStringLiteral("yyyyMMdd")) + at.time().toString(QStringLiteral("hhmmss"));
}

} // namespace testids
