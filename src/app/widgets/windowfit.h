#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTableView;
class QWidget;

// Every window opens at the size its layout asks for, within the screen it
// shows on, so that every text is whole on the smallest screen the program
// is laid out for.
namespace windowfit {

// The smallest screen every window and dialog fits, in every language.
constexpr QSize smallestScreen(1366, 768);

// What the system takes from a screen: the taskbar below, a window's
// title bar and borders around it.
constexpr int taskbarHeight = 40;
constexpr QSize frameAllowance(16, 39);

// The room for the inside of a window on a screen whose free area (the
// screen without its taskbar) has this size.
QSize roomIn(const QSize &freeArea);
// The room on the smallest screen.
QSize roomOnSmallestScreen();

// The size `window` opens at in `room`: what its layout asks for (at least
// `preferred` where given), within the room, never below what its layout
// needs.
QSize openingSize(QWidget *window, const QSize &room, const QSize &preferred = QSize());

// The room for the inside of `window` on the screen it shows on.
QSize roomFor(const QWidget *window);

// The least size `window` takes as its layouts stand now, every inner
// layout brought up to date first (after parts were moved or re-arranged).
QSize neededSize(QWidget *window);

// Sizes `window` for the free area of the screen it shows on and places it
// in the middle of that area, its title bar in reach. Where its content
// needs more than that area (a screen of high dpi), the content goes into
// a scroll area (named screenScrollName), and so it does when the content
// grows past the area later: the window never takes more than its screen.
void fitToScreen(QWidget *window, const QSize &preferred = QSize());
constexpr char screenScrollName[] = "qx_screenscroll";

// Where the inside of a window of size `window` opens on a screen whose
// free area is `area`: centred, with its frame (title bar included) inside
// the area wherever it fits.
QPoint openingPlace(const QSize &window, const QRect &area);

// How the program meets its screen: windows in the screen's own pixels,
// texts at its dpi. Called before the application object exists, by the
// program and by whatever shows its windows as the program does.
void useProgramScaling();

// The free area windows are sized for instead of their screen's, as on a
// screen of that size; an invalid size returns to the screen's own.
void setFreeArea(const QSize &freeArea);

// Gives a read-only status field the width its longest text takes, so that
// each of `texts` shows whole (in the font the field has once polished).
void makeRoomFor(QLineEdit *field, const QStringList &texts);

// Gives a spin box the width its widest value takes whole in its field
// (the toolkit's own width leaves the field a few pixels short of it).
void makeRoomForValues(QSpinBox *box);

// Makes a text field `lines` lines of its font high (frame and margins
// included), whatever the screen's dpi.
void holdLines(QPlainTextEdit *edit, int lines);

// A status field that shows the beginning of a text too long for it (not
// its end), with the whole text as its tool tip.
void keepStartInSight(QLineEdit *field);

// Widens every column of `table` in sight whose header text is wider than
// the column, so that each header reads whole.
void makeRoomForHeaders(QTableView *table);

// The width `table` takes with every column in sight, and no horizontal
// scrolling.
int fullWidth(const QTableView *table);

// A length laid out in pixels for a 96-dpi screen (a button's height, a
// column's width beside its texts), grown with the screen's dpi as the
// texts are: `pixels` at 96 dpi, 1.25 times as many at 120.
int dpiScaled(int pixels, const QWidget *widget);

// The font of the whole program in a UI language: Arial in Portuguese, the
// system's own otherwise. Set before the first window is built, so that
// windows lay themselves out for it.
void useLanguageFont(const QString &language);

} // namespace windowfit
