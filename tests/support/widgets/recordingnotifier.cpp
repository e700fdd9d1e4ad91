/*
 * Records each message and the class name of the window it was shown over, then answers from the
 * scripted list, else with a default taken from the message.
 */
#include "recordingnotifier.h"

#include <QWidget>

int RecordingNotifier::show(QWidget *parent, const Message &message)
{
    messages << message;
    parentClasses << (parent ? QString::fromLatin1(parent->metaObject()->className()) : QString());
    if (!answers.isEmpty())
        return answers.takeFirst();
    if (!message.buttonTexts.isEmpty())
        return 0;
    // Tries the standard button bits from the lowest up, so Ok|Cancel answers Ok, Ok's bit being
    // the lower.
    for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (message.buttons & bit)
            return bit;
    }
    return QMessageBox::NoButton;
}

QStringList RecordingNotifier::texts() const
{
    QStringList out;
    for (const Message &m : messages)
        out << m.text;
    return out;
}
