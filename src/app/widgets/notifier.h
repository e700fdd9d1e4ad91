#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

// Every message box of the program goes through the notifier in force, so a
// test can record what would have been shown and choose the answer.
class Notifier
{
public:
    enum class Kind { Plain, Information, Warning, Critical, Question };

    struct Message
    {
        Kind kind = Kind::Plain;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QStringList buttonTexts; // when set: own buttons instead of `buttons`
    };

    virtual ~Notifier() = default;

    // Shows the message modally. Returns the standard button chosen, or,
    // for a message with own button texts, the index of the chosen one.
    virtual int show(QWidget *parent, const Message &message) = 0;

    // Shortcuts for the common boxes.
    int information(QWidget *parent, const QString &title, const QString &text,
                    QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    int warning(QWidget *parent, const QString &title, const QString &text,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    int critical(QWidget *parent, const QString &title, const QString &text);

    // The program's title, in the UI language: the main window's, and that of
    // every box that brings no title of its own.
    static QString programTitle();
    // The title a box of `message` shows.
    static QString boxTitle(const Message &message);

    // The notifier in force: message boxes unless a test installed another.
    static Notifier &instance();
    static void setInstance(Notifier *notifier); // not owned; nullptr = message boxes
};

// The real one: modal QMessageBox dialogs.
class MessageBoxNotifier : public Notifier
{
public:
    int show(QWidget *parent, const Message &message) override;
};
