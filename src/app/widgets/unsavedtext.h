#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class QWidget;

// Whether a window holding typed text that is not stored yet may close. It
// asks over `window`, through the notifier, whether the text `question`
// names is stored first (by `store`, which says whether it was: a text it
// could not store keeps the window open), thrown away, or the window stays
// open (the box's Escape and close button keep it open).
bool mayCloseWithUnsavedText(QWidget *window, const QString &question, const std::function<bool()> &store);

// One piece of a window's typed work: what the question calls it, whether
// it holds something typed and not stored, and how it is stored (true when
// it was; a store that failed has said why).
struct UnsavedPiece
{
    UnsavedPiece(QString name, std::function<bool()> pending, std::function<bool()> store,
                 QString question = QString())
        : name(std::move(name)), pending(std::move(pending)), store(std::move(store)), question(std::move(question))
    {
    }

    QString name;
    std::function<bool()> pending;
    std::function<bool()> store;
    // Asked instead of the list when this piece alone is pending (may be empty).
    QString question;
};

// The same question for a window of several pieces: nothing pending closes
// at once; otherwise one question names every pending piece, and "保存"
// stores them in turn (the window stays open, the rest kept as typed, when
// one is not stored), "丢弃" closes, "取消" stays. Every window with fields
// the operator types into calls it from its reject() (Escape, the close
// button, a "关闭" button all end there).
bool mayCloseWithUnsavedWork(QWidget *window, const QList<UnsavedPiece> &pieces);
