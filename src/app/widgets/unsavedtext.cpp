#include "unsavedtext.h"

#include "notifier.h"

#include <QWidget>

UnsavedText askAboutUnsavedText(QWidget *window, const QString &question)
{
    Notifier::Message box;
    box.kind = Notifier::Kind::Question;
    box.title = window ? window->windowTitle() : QString();
    box.text = question;
    box.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    box.defaultButton = QMessageBox::Save;
    switch (Notifier::instance().show(window, box)) {
    case QMessageBox::Save: return UnsavedText::Save;
    case QMessageBox::Discard: return UnsavedText::Discard;
    default: return UnsavedText::Stay;
    }
}
