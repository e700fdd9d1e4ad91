/*
 * Counts every announced settings change and folds the announcements made within one event into a
 * single queued changed signal.
 */
#include "settingsinforce.h"

#include <QCoreApplication>

SettingsInForce::SettingsInForce(QObject *parent)
    : QObject(parent)
{
}

void SettingsInForce::announce()
{
    ++m_generation;
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before emitting, so a slot that announces again schedules a fresh signal.
            m_pending = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

namespace global {

SettingsInForce &settingsInForce()
{
    static SettingsInForce owner;
    return owner;
}

} // namespace global
