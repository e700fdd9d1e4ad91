#include "unsavedtext.h"

#include "notifier.h"

#include <QDebug>
#include <QWidget>

bool mayCloseWithUnsavedText(QWidget *window, const QString &question, const std::function<bool()> &store)
{
    Notifier::Message box;
    box.kind = Notifier::Kind::Question;
    box.title = window ? window->windowTitle() : QString();
    box.text = question;
    box.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    box.defaultButton = QMessageBox::Save;
    switch (Notifier::instance().show(window, box)) {
    case QMessageBox::Save:
        return store(); // what was typed stays to try again when it was not stored
    case QMessageBox::Discard:
        qDebug() << "window closed, typed text not stored:" << (window ? window->metaObject()->className() : "");
        return true;
    default:
        return false;
    }
}
