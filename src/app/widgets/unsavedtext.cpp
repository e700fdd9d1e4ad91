/*
 * Decides whether a window with typed, unstored text may close. mayCloseWithUnsavedWork keeps only
 * the pieces whose pending() holds and builds one question from them. mayCloseWithUnsavedText
 * shows that question as a Save, Discard or Cancel box through the notifier and turns the answer
 * into true or false.
 */
#include "unsavedtext.h"

#include "notifier.h"

#include <QCoreApplication>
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
    // Any answer other than Save or Discard keeps the window open.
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

bool mayCloseWithUnsavedWork(QWidget *window, const QList<UnsavedPiece> &pieces)
{
    QList<UnsavedPiece> pending;
    QStringList names;
    for (const UnsavedPiece &piece : pieces) {
        // A piece with no pending function counts as nothing pending.
        if (piece.pending && piece.pending()) {
            pending << piece;
            names << piece.name;
        }
    }
    if (pending.isEmpty())
        return true;
    // With one pending piece that has its own question, that question is asked; with pieces "A"
    // and "B", the list form names "A、B".
    const QString question = pending.size() == 1 && !pending.first().question.isEmpty()
        ? pending.first().question
        : QCoreApplication::translate("UnsavedWork", "以下内容已修改,尚未保存:%1。是否保存?")
            .arg(names.join(QCoreApplication::translate("UnsavedWork", "、")));
    qDebug() << "closing with typed work not stored:" << names;
    return mayCloseWithUnsavedText(window, question, [&pending] {
        for (const UnsavedPiece &piece : qAsConst(pending)) {
            // Stores stop at the first failure, so later pieces stay as typed.
            if (piece.pending() && !piece.store())
                return false;
        }
        return true;
    });
}
