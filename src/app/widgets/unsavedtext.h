#pragma once

#include <QString>

#include <functional>

class QWidget;

// Whether a window holding typed text that is not stored yet may close. It
// asks over `window`, through the notifier, whether the text `question`
// names is stored first (by `store`, which says whether it was: a text it
// could not store keeps the window open), thrown away, or the window stays
// open (the box's Escape and close button keep it open).
bool mayCloseWithUnsavedText(QWidget *window, const QString &question, const std::function<bool()> &store);
