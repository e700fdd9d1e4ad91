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

// Every text of a window whose type size is set in pixels: on a screen of
// higher dpi it keeps its size while the program's other texts grow with the
// screen. Empty when every text follows the screen's dpi.
QStringList textsOfFixedSize(QWidget *window);

// Every field of a window that Tab does not leave, found by pressing Tab in
// each table and editable text field in sight: a table that Tab moves
// through cell by cell, a text field that takes the Tab as a character.
// The window's focus moves. Empty when Tab leaves every one.
QStringList tabTraps(QWidget *window);
