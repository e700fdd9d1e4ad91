#include "recordingnotifier.h"

int RecordingNotifier::show(QWidget *, const Message &message)
{
    messages << message;
    if (!answers.isEmpty())
        return answers.takeFirst();
    if (!message.buttonTexts.isEmpty())
        return 0;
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
