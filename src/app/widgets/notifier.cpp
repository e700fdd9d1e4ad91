/*
 * Implements the Notifier front end. The shortcut methods fill a Message and pass it to the
 * virtual show(). instance() picks a test's notifier or the file-static MessageBoxNotifier.
 * MessageBoxNotifier::show() turns a Message into a modal QMessageBox, mapping each kind to a box
 * icon and Plain to none.
 */
#include "notifier.h"

#include "progress.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {
MessageBoxNotifier messageBoxes;
Notifier *installed = nullptr;

QMessageBox::Icon iconOf(Notifier::Kind kind)
{
    switch (kind) {
    case Notifier::Kind::Information: return QMessageBox::Information;
    case Notifier::Kind::Warning: return QMessageBox::Warning;
    case Notifier::Kind::Critical: return QMessageBox::Critical;
    case Notifier::Kind::Question: return QMessageBox::Question;
    case Notifier::Kind::Plain: break;
    }
    return QMessageBox::NoIcon;
}
}

int Notifier::information(QWidget *parent, const QString &title, const QString &text,
                          QMessageBox::StandardButtons buttons)
{
    Message m;
    m.kind = Kind::Information;
    m.title = title;
    m.text = text;
    m.buttons = buttons;
    return show(parent, m);
}

int Notifier::warning(QWidget *parent, const QString &title, const QString &text,
                      QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    Message m;
    m.kind = Kind::Warning;
    m.title = title;
    m.text = text;
    m.buttons = buttons;
    m.defaultButton = defaultButton;
    return show(parent, m);
}

// Only the Message defaults apply here: an Ok button and no chosen default.
int Notifier::critical(QWidget *parent, const QString &title, const QString &text)
{
    Message m;
    m.kind = Kind::Critical;
    m.title = title;
    m.text = text;
    return show(parent, m);
}

QString Notifier::programTitle()
{
    return QCoreApplication::translate("MainWindow", "人体成分测量与管理系统 | Quenmorax V7.9.6");
}

QString Notifier::boxTitle(const Message &message)
{
    // Without one the title bar would read the executable's name.
    return message.title.isEmpty() ? programTitle() : message.title;
}

Notifier &Notifier::instance()
{
    return installed ? *installed : messageBoxes;
}

void Notifier::setInstance(Notifier *notifier)
{
    installed = notifier;
}

int MessageBoxNotifier::show(QWidget *parent, const Message &message)
{
    // Asked in the middle of work: its busy progress waits with it.
    const StillWhileAsked still;
    QMessageBox box(parent);
    box.setIcon(iconOf(message.kind));
    box.setWindowTitle(boxTitle(message));
    box.setText(message.text);
    // With standard buttons, exec() returns the QMessageBox::StandardButton clicked, which is what
    // show() promises.
    if (message.buttonTexts.isEmpty()) {
        box.setStandardButtons(message.buttons);
        if (message.defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(message.defaultButton);
        return box.exec();
    }
    // Every own button takes AcceptRole, so their order alone tells them apart; the result is an
    // index into buttonTexts, e.g. 1 for the second text, or -1 when clickedButton() is none of
    // them.
    QList<QAbstractButton *> own;
    for (const QString &text : message.buttonTexts)
        own << box.addButton(text, QMessageBox::AcceptRole);
    box.exec();
    return own.indexOf(box.clickedButton());
}
