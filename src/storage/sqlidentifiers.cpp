#include "sqlidentifiers.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QStringList>

static bool isSafePart(const QString &part)
{
    if (part.isEmpty() || part.at(0).isDigit())
        return false;
    for (const QChar c : part) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

bool isSafeIdentifier(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() > 2)
        return false;
    for (const QString &part : parts) {
        if (!isSafePart(part))
            return false;
    }
    return true;
}

QString unsafeIdentifierMessage(const QString &what, const QString &name)
{
    return QCoreApplication::translate("QObject", "“%1”的名称“%2”不可用: 只能含字母、数字和_,且不能以数字开头")
        .arg(what, name);
}

QString identifierRefusal(const QString &what, const QString &name)
{
    return name.isEmpty() || isSafeIdentifier(name) ? QString() : unsafeIdentifierMessage(what, name);
}

QString plainIdentifier(const QString &name)
{
    return isSafeIdentifier(name) ? name : QString();
}

QString quotedIdentifier(const QSqlDriver *driver, const QString &name)
{
    QStringList parts = name.split(QLatin1Char('.'));
    for (QString &part : parts)
        part = driver ? driver->escapeIdentifier(part, QSqlDriver::FieldName) : part;
    return parts.join(QLatin1Char('.'));
}
