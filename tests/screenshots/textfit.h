#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

// What keeps an operator from reading a window whole: every text shown in it
// that is wider or taller than its room (a label, button, check box, group
// title, line edit, combo box, header section or toolbar button), a part of
// the window its parent cuts off, a form that has to be scrolled, and a
// window larger than `room`. Empty when the window reads whole.
QStringList unreadableParts(QWidget *window, const QSize &room);

// What of a window shown on a desktop (a window manager framing it) the
// operator cannot reach: a part of its frame off the free area of its
// screen, its title bar above it. Empty where no window manager frames it.
QStringList outOfReach(QWidget *window);

// What of a window of the English or Portuguese program still reads in
// Chinese: every text shown in it (titles, captions, buttons, choices, tab
// and header texts, cells in sight, field texts and hints, tool tips,
// pages) that holds a Chinese character once the stored texts in `data`
// (names, foods, a stored diagnosis) are taken out. Empty when none does.
QStringList untranslatedParts(QWidget *window, const QStringList &data);
// The same for texts shown elsewhere (the boxes a window raised).
QStringList untranslatedTexts(const QStringList &texts, const QStringList &data);
