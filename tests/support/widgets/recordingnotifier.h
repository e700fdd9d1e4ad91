#pragma once

#include "notifier.h"

#include <QList>

// Records every message instead of showing it and answers with the scripted
// buttons (then with the default: the box's first button / own button 0).
class RecordingNotifier : public Notifier
{
public:
    RecordingNotifier() { Notifier::setInstance(this); }
    ~RecordingNotifier() override { Notifier::setInstance(nullptr); }

    int show(QWidget *parent, const Message &message) override;

    QList<Message> messages;
    // The window each message was shown over (its class name; empty: none).
    QStringList parentClasses;
    QList<int> answers; // taken from the front, one per message

    QStringList texts() const;
    void clear()
    {
        messages.clear();
        parentClasses.clear();
    }
};
