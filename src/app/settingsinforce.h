#pragma once

// The settings in force (the settings values of global.h: the sheet, the
// units, the language, the print size...). Their one writer, the storage
// of the settings tables, announces here each change it stored; whoever
// shows what the settings decide (a report sheet on screen) listens,
// instead of looking at the values again at every paint.

#include <QObject>

class SettingsInForce : public QObject
{
    Q_OBJECT
public:
    explicit SettingsInForce(QObject *parent = nullptr);

    // How many changes were announced so far: what was made from the
    // settings at one count may be out of date at another.
    quint64 generation() const { return m_generation; }

    // A change was stored and is in force. It is announced once the event
    // it was made in is done, so the several stores of one save are told
    // once, with every value in force.
    void announce();

signals:
    void changed();

private:
    quint64 m_generation = 0;
    bool m_pending = false;
};

namespace global {
// The program's one announcer of the settings in force, created on first use.
SettingsInForce &settingsInForce();
} // namespace global
