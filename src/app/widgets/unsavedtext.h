#pragma once

#include <QString>

class QWidget;

// What the operator chose when a window holding typed text that is not
// stored yet was about to close.
enum class UnsavedText { Save, Discard, Stay };

// Asks over `window`, through the notifier, whether the typed text `question`
// names is stored before the window closes, thrown away, or the window stays
// open (the box's Escape and close button keep it open).
UnsavedText askAboutUnsavedText(QWidget *window, const QString &question);
