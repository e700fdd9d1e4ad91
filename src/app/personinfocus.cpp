#include "personinfocus.h"

PersonInFocus::PersonInFocus(QObject *parent)
    : QObject(parent)
{
}

void PersonInFocus::setUid(const QString &uid)
{
    if (uid == m_uid)
        return;
    m_uid = uid;
    emit changed(m_uid);
}

namespace global {

PersonInFocus &personInFocus()
{
    static PersonInFocus owner;
    return owner;
}

} // namespace global
