/*
 * Lists the Person table, keyed by ID, with its eleven columns in table order.
 */
#include "personlistmodel.h"

namespace storage {

// Built once; the order matches fromRow() in persontable.cpp.
const QStringList &PersonListModel::columns()
{
    static const QStringList names = QStringLiteral("ID,UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note")
                                         .split(QLatin1Char(','));
    return names;
}

PersonListModel::PersonListModel(QObject *parent, const QSqlDatabase &db)
    : PagedTableModel(QStringLiteral("Person"), columns(), QStringLiteral("ID"), parent, db)
{
}

} // namespace storage
