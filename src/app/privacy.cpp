#include "privacy.h"

QString maskIdNumber(const QString &number)
{
    if (number.size() <= 4)
        return QString(number.size(), QLatin1Char('*'));
    return QString(number.size() - 4, QLatin1Char('*')) + number.right(4);
}
