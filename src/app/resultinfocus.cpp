#include "resultinfocus.h"

ResultInFocus::ResultInFocus(QObject *parent)
    : QObject(parent)
{
}

void ResultInFocus::setTestID(const QString &testID)
{
    if (testID == m_testID)
        return;
    m_testID = testID;
    emit changed(m_testID);
}

namespace global {

ResultInFocus &resultInFocus()
{
    static ResultInFocus owner;
    return owner;
}

} // namespace global
