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
