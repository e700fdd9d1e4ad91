/*
 * Finds what keeps a shown window from being read whole. unreadableParts compares the window with
 * the room it is given, then checks each visible part against the room its style gives its text.
 * The file-local helpers measure with the part's own font and style options, and are chosen by the
 * part's class. outOfReach compares the window's frame with the screen's free area.
 * untranslatedParts and untranslatedTexts look for Chinese characters left after the stored data
 * texts are taken out, textsOfFixedSize flags type set in pixels, and tabTraps presses Tab in each
 * text field and list to see whether the focus leaves it. Each returns one readable line per
 * fault, and an empty list when it finds none.
 */
#include "textfit.h"

#include "windowfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QtMath>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Names a part for a message as its class, then '#' and its object name if it has one, then at
// most 60 characters of its text, e.g. QLabel#title "Name".
QString nameOf(const QWidget *w, const QString &text)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, text.left(60));
}

// Takes out the mnemonic markers: each '&' not followed by another is removed. "&Save" becomes
// "Save", and in "a&&b" only the second '&' goes, leaving "a&b" as the toolkit draws it.
QString plain(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// The advance of the widest line, since a multi-line text is as wide as its longest line:
// "ab\ncdef" measures as "cdef".
int textWidth(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

// The room `text` needs to be read whole when it is drawn clipped to that
// room: where its ink ends (the toolkit sizes group box titles and combo
// boxes by it; the advance, where a next glyph would start, is a pixel or
// two wider on a screen of fractional font metrics), or its advance, where
// the glyphs' boxes, rounded outwards one by one, overstate the ink.
int inkWidth(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Blank and whitespace-only lines are skipped, so an empty text needs 0 px and never
        // counts as clipped.
        if (!line.trimmed().isEmpty())
            widest = qMax(widest, qMin(fm.boundingRect(line).right() + 1, fm.horizontalAdvance(line)));
    }
    return widest;
}

// One font height per line, counting the line after a trailing newline too: "a\nb" needs twice
// fm.height().
int textHeight(const QFontMetrics &fm, const QString &text)
{
    return fm.height() * (text.count(QLatin1Char('\n')) + 1);
}

// Blank labels are skipped. A wrapping label can always fold its lines into its width, so only the
// height its lines need at its present width is compared. Any other label must hold its whole size
// hint in both directions.
void checkLabel(const QLabel *label, QStringList &found)
{
    if (label->text().trimmed().isEmpty())
        return;
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            found << QStringLiteral("%1: its lines need %2 px height, it has %3")
                         .arg(nameOf(label, label->text()))
                         .arg(needed)
                         .arg(label->height());
        return;
    }
    const QSize needed = label->sizeHint();
    if (needed.width() > label->width() || needed.height() > label->height())
        found << QStringLiteral("%1: needs %2x%3, has %4x%5")
                     .arg(nameOf(label, label->text()))
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(label->width())
                     .arg(label->height());
}

// The room is the style's contents rectangle for an option built like the button's own, flat and
// default flags included, so the style measures the same frame the button is drawn with. The text
// needs its widest line without mnemonic markers, plus the icon's width and 4 px of spacing when
// there is an icon.
void checkPushButton(const QPushButton *button, QStringList &found)
{
    const QString text = plain(button->text());
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics fm(button->font());
    const int needed = textWidth(fm, text) + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
    if (needed > room.width() || textHeight(fm, text) > room.height())
        found << QStringLiteral("%1: needs %2 px, has %3x%4")
                     .arg(nameOf(button, text))
                     .arg(needed)
                     .arg(room.width())
                     .arg(room.height());
}

// The whole size hint must fit the part's present size. This serves check boxes, radio buttons and
// toolbar buttons, whose hints cover indicator, icon and text together.
void checkSizeHint(const QWidget *w, const QString &text, QStringList &found)
{
    const QSize needed = w->sizeHint();
    if (needed.width() > w->width() || needed.height() > w->height())
        found << QStringLiteral("%1: needs %2x%3, has %4x%5")
                     .arg(nameOf(w, text))
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(w->width())
                     .arg(w->height());
}

// Echo modes other than Normal are skipped: the dots or nothing drawn are not the text. An empty
// edit is measured by its placeholder, and an edit with neither is not measured.
void checkLineEdit(const QLineEdit *edit, QStringList &found)
{
    if (edit->echoMode() != QLineEdit::Normal)
        return;
    // A status line of any length (a server's reason) shows its beginning
    // and the whole of it as its tool tip (windowfit::keepStartInSight).
    if (edit->isReadOnly() && !edit->text().isEmpty() && edit->toolTip() == edit->text()
        && edit->cursorPosition() == 0)
        return;
    const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (text.isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    // The frame width goes into the option only when the edit draws a frame, since the contents
    // rectangle the style returns is inset by it.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins());
    // The needed ink is compared with the room left inside the style's contents rectangle after
    // the edit's own text margins, e.g. 120 px of ink needs 124 px of room.
    const int needed = inkWidth(edit->fontMetrics(), text) + 2 * 2; // the edit's own side margins
    if (needed > room.width())
        found << QStringLiteral("%1: needs %2 px, has %3").arg(nameOf(edit, text)).arg(needed).arg(room.width());
}

void checkComboBox(const QComboBox *combo, QStringList &found)
{
    // The file dialog's folder path is the operator's, as long as their
    // folders are deep.
    if (combo->objectName() == QLatin1String("lookInCombo") && qobject_cast<const QFileDialog *>(combo->window()))
        return;
    // Each choice, not only the current one, must fit the edit field, because any of them may be
    // the one shown. A choice with an icon needs the icon's width and 4 px more, and an empty
    // combo box reports nothing.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        const int needed = inkWidth(combo->fontMetrics(), text)
                           + (combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4);
        if (needed > room.width())
            found << QStringLiteral("%1: choice needs %2 px, has %3")
                         .arg(nameOf(combo, text))
                         .arg(needed)
                         .arg(room.width());
    }
}

void checkGroupBox(const QGroupBox *box, QStringList &found)
{
    if (box->title().isEmpty())
        return;
    // The title must fit the label rectangle the style lays out. The title is also faulted when
    // that rectangle reaches past the box's own right edge, where it is cut off. The width
    // reported is then the smaller of the two widths.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect room = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int needed = inkWidth(box->fontMetrics(), plain(box->title()));
    if (needed > room.width() || room.right() > box->rect().right())
        found << QStringLiteral("%1: title needs %2 px, has %3").arg(nameOf(box, box->title())).arg(needed).arg(
            qMin(room.width(), box->width()));
}

void checkHeader(const QHeaderView *header, QStringList &found)
{
    const QAbstractItemModel *model = header->model();
    if (!model)
        return;
    // Only horizontal headers are measured: for a vertical header the loop passes over every
    // section without a check.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics fm(header->font());
    // A list of more columns than the widest screen takes is scrolled
    // sideways: its later sections are out of sight by nature.
    const bool scrolledSideways = header->orientation() == Qt::Horizontal
                                  && header->length() > windowfit::smallestScreen.width();
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const QString text = model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const int size = header->sectionSize(logical);
        if (header->orientation() == Qt::Horizontal) {
            // Three faults per section: a caption wider than the section less the header margin on
            // each side, more caption lines than the header is high, and a section whose end lies
            // past the viewport.
            const int needed = textWidth(fm, text) + 2 * margin;
            if (needed > size)
                found << QStringLiteral("%1: section needs %2 px, has %3").arg(nameOf(header, text)).arg(needed).arg(size);
            if (textHeight(fm, text) > header->height())
                found << QStringLiteral("%1: section lines need %2 px height, it has %3")
                             .arg(nameOf(header, text))
                             .arg(textHeight(fm, text))
                             .arg(header->height());
            // The end is the section's position in the viewport plus its size. A section at 900 px
            // of 120 px ends at 1020, past a viewport of 1000 px. One pixel of overlap is allowed,
            // and the end check is left out for lists scrolled sideways.
            const int end = header->sectionViewportPosition(logical) + size;
            if (!scrolledSideways && end > header->viewport()->width() + 1)
                found << QStringLiteral("%1: section ends at %2 px, out of sight after %3")
                             .arg(nameOf(header, text))
                             .arg(end)
                             .arg(header->viewport()->width());
        }
    }
}

// The texts of the rows in sight in the columns in sight of a table.
void checkCells(const QTableView *table, QStringList &found)
{
    // Rows whose top lies below the viewport's bottom are out of sight and skipped; a row cut by
    // the bottom edge is still checked. A cell needs its widest line plus the focus frame margin
    // and one pixel on each side, and one font height per line.
    const QAbstractItemModel *model = table->model();
    if (!model)
        return;
    const QFontMetrics fm(table->font());
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (table->isRowHidden(row) || table->rowViewportPosition(row) > table->viewport()->height())
            continue;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            const QString text = model->index(row, column).data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const int needed = textWidth(fm, text) + 2 * margin;
            if (needed > table->columnWidth(column) || textHeight(fm, text) > table->rowHeight(row))
                found << QStringLiteral("%1: cell %2,%3 needs %4x%5 px, has %6x%7")
                             .arg(nameOf(table, text))
                             .arg(row)
                             .arg(column)
                             .arg(needed)
                             .arg(textHeight(fm, text))
                             .arg(table->columnWidth(column))
                             .arg(table->rowHeight(row));
        }
    }
}

// A part its parent cuts off (a layout squeezed below what it needs).
void checkInsideParent(const QWidget *w, QStringList &found)
{
    // Top-level windows and parentless parts are skipped. So is a part whose parent is a scroll
    // area's viewport, since content there is meant to run beyond the viewport. Geometry is in the
    // parent's coordinates, which is why it is tested against the parent's own rectangle.
    const QWidget *parent = w->parentWidget();
    if (!parent || w->isWindow() || qobject_cast<const QScrollArea *>(parent->parentWidget()))
        return;
    if (!parent->rect().contains(w->geometry()))
        found << QStringLiteral("%1: at %2,%3 %4x%5 reaches out of its parent %6x%7")
                     .arg(nameOf(w, QString()))
                     .arg(w->x())
                     .arg(w->y())
                     .arg(w->width())
                     .arg(w->height())
                     .arg(parent->width())
                     .arg(parent->height());
}

// Walks the parents up to the window, not beyond. A part inside an item view, such as a cell
// editor or an index widget, follows the cell it sits in, so the checks pass over it and measure
// the cells through the model.
bool insideItemView(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(p))
            return true;
    }
    return false;
}

} // namespace

QStringList unreadableParts(QWidget *window, const QSize &room)
{
    QStringList found;
    // The window is faulted both for its present size and for the least size its layout asks for,
    // so one squeezed smaller than its layout needs is named as well as one opened too large.
    if (window->width() > room.width() || window->height() > room.height())
        found << QStringLiteral("the window is %1x%2, the screen has room for %3x%4")
                     .arg(window->width())
                     .arg(window->height())
                     .arg(room.width())
                     .arg(room.height());
    const QSize needed = window->minimumSizeHint();
    if (needed.width() > room.width() || needed.height() > room.height())
        found << QStringLiteral("the window needs at least %1x%2, the screen has room for %3x%4")
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(room.width())
                     .arg(room.height());

    // Each descendant the window would show is checked once by the class it has. The text-field
    // and table checks below run beside that choice, not in place of it.
    const QList<QWidget *> parts = window->findChildren<QWidget *>();
    for (QWidget *w : parts) {
        if (!w->isVisibleTo(window) || w->isWindow() || insideItemView(w, window))
            continue;
        checkInsideParent(w, found);
        if (auto *label = qobject_cast<QLabel *>(w))
            checkLabel(label, found);
        else if (auto *button = qobject_cast<QPushButton *>(w))
            checkPushButton(button, found);
        else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
            checkSizeHint(w, static_cast<QAbstractButton *>(w)->text(), found);
        else if (auto *toolButton = qobject_cast<QToolButton *>(w)) {
            // Only toolbar buttons with a text are measured; other tool buttons are not.
            if (qobject_cast<QToolBar *>(w->parentWidget()) && !toolButton->text().isEmpty())
                checkSizeHint(w, toolButton->text(), found);
            // The extension arrow exists and is visible only when the toolbar has too little room
            // for all its buttons, so its being in sight is the fault itself.
            if (w->objectName() == QLatin1String("qt_toolbar_ext_button"))
                found << QStringLiteral("the toolbar hides some of its buttons behind its extension arrow");
        } else if (auto *edit = qobject_cast<QLineEdit *>(w))
            checkLineEdit(edit, found);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            checkComboBox(combo, found);
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            checkGroupBox(box, found);
        else if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
            // A form must not need scrolling; a picture (a sheet without a
            // layout of its own) may, and a long list of fields (marked
            // "fieldList") may scroll up and down, never sideways.
            const bool list = scroll->property("fieldList").toBool();
            // A window's content larger than the screen (on a screen of
            // high dpi) is scrolled in a scroll area of its own.
            const bool screen = scroll->objectName() == QLatin1String(windowfit::screenScrollName);
            // Scrolling sideways is always a fault. Scrolling up and down is a fault unless the
            // area is marked fieldList. The window's own screen scroll area and areas whose
            // content has no layout are left alone. A viewport 600 px high holding a form 700 px
            // high gives a vertical maximum above 0 and is named.
            if (!screen && scroll->widget() && scroll->widget()->layout()
                && (scroll->horizontalScrollBar()->maximum() > 0
                    || (!list && scroll->verticalScrollBar()->maximum() > 0)))
                found << QStringLiteral("a form has to be scrolled: %1x%2 in %3x%4")
                             .arg(scroll->widget()->width())
                             .arg(scroll->widget()->height())
                             .arg(scroll->viewport()->width())
                             .arg(scroll->viewport()->height());
        }
        const QTextDocument *document = nullptr;
        if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
            document = plain->document();
        else if (auto *rich = qobject_cast<QTextEdit *>(w))
            document = rich->document();
        if (document) {
            // A text field shows at least one whole line of its text.
            auto *area = static_cast<QAbstractScrollArea *>(w);
            // A line needs the font's height plus the document margin above and below, rounded up:
            // a 17 px font with a 4 px margin needs 25 px, so a viewport of 20 px is named.
            const int line = area->fontMetrics().height() + 2 * qCeil(document->documentMargin());
            if (area->viewport()->height() < line)
                found << QStringLiteral("%1: shows %2 px of a line of %3 px")
                             .arg(nameOf(w, QString()))
                             .arg(area->viewport()->height())
                             .arg(line);
        }
        // The horizontal header's sections and the cells in sight are measured first; the two
        // scroll bar tests follow.
        if (auto *table = qobject_cast<QTableView *>(w)) {
            checkHeader(table->horizontalHeader(), found);
            checkCells(table, found);
            // A table narrower than the smallest screen shows all its
            // columns without scrolling sideways.
            if (table->horizontalScrollBar()->maximum() > 0
                && table->horizontalHeader()->length() <= windowfit::smallestScreen.width())
                found << QStringLiteral("%1: its columns have to be scrolled sideways (%2 px in %3)")
                             .arg(nameOf(w, QString()))
                             .arg(table->horizontalHeader()->length())
                             .arg(table->viewport()->width());
            // A table of its own fixed rows (not a list of records) shows
            // them all.
            if (qobject_cast<QTableWidget *>(w) && table->verticalScrollBar()->maximum() > 0)
                found << QStringLiteral("%1: its rows have to be scrolled").arg(nameOf(w, QString()));
        }
    }
    // One line per distinct fault: a combo box holding the same choice twice, or parts reporting
    // alike, are named once.
    found.removeDuplicates();
    return found;
}

QStringList outOfReach(QWidget *window)
{
    QStringList found;
    const QRect frame = window->frameGeometry();
    // On the offscreen platform, or while the frame equals the client geometry (no frame known),
    // there is no title bar or frame to place, so nothing is reported.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || frame == window->geometry())
        return found;
    // Without a screen of its own the window is measured against the primary screen, and without
    // any screen nothing is reported.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return found;
    const QRect area = screen->availableGeometry();
    const auto where = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // A frame above the free area also lies outside it, so such a window gets both lines: the
    // title bar one and the frame one.
    if (frame.top() < area.top())
        found << QStringLiteral("the title bar is above the screen: the window's frame is at %1, the screen's free "
                                "area at %2")
                     .arg(where(frame), where(area));
    if (!area.contains(frame))
        found << QStringLiteral("the window's frame at %1 reaches out of the screen's free area %2")
                     .arg(where(frame), where(area));
    return found;
}

namespace {

// Chinese: the ideographs, the Chinese punctuation and the full-width forms.
const QRegularExpression &chineseCharacter()
{
    static const QRegularExpression re(QStringLiteral("[\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    return re;
}

// `text` without the stored texts in it, longest first.
QString withoutData(QString text, const QStringList &data)
{
    // The texts must come longest first. With stored texts "AB" and "A", taking "A" out first
    // would turn "AB" into "B", which no stored text matches any more.
    for (const QString &value : data)
        text.remove(value);
    return text;
}

QStringList longestFirst(QStringList data)
{
    // Equal lengths may come in either order; two different texts of one length cannot hold each
    // other, so their order does not matter.
    std::sort(data.begin(), data.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return data;
}

QString shownText(const QLabel *label)
{
    const QString text = label->text();
    // Plain text, and automatic text that does not look like markup, is taken as is. Rich text is
    // turned into what it shows, so tags and entities are neither measured nor searched.
    if (label->textFormat() == Qt::PlainText || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// Every text `w` shows (or its tool tip shows), with where it is.
QList<QPair<QString, QString>> textsOf(QWidget *w)
{
    // Each text is paired with where it is, class, object name and kind, e.g. QPushButton#ok
    // (text); blank texts are left out. The tool tip of every part comes first, then the texts of
    // its class.
    QList<QPair<QString, QString>> texts;
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    const auto add = [&](const QString &where, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts << qMakePair(QStringLiteral("%1 (%2)").arg(name, where), text);
    };
    add(QStringLiteral("tool tip"), w->toolTip());
    if (auto *label = qobject_cast<QLabel *>(w))
        add(QStringLiteral("text"), shownText(label));
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        add(QStringLiteral("text"), button->text());
    else if (auto *box = qobject_cast<QGroupBox *>(w))
        add(QStringLiteral("title"), box->title());
    else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // A hidden edit's text is left out, as it is never shown; its placeholder is kept.
        if (edit->echoMode() == QLineEdit::Normal)
            add(QStringLiteral("text"), edit->text());
        add(QStringLiteral("hint"), edit->placeholderText());
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            add(QStringLiteral("choice"), combo->itemText(i));
    } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(QStringLiteral("tab"), tabs->tabText(i));
    } else if (auto *table = qobject_cast<QTableView *>(w)) {
        // Both headers are read, unless a header is hidden, and each section not hidden. The cells
        // are read by the same rows-in-sight rule as checkCells.
        for (const QHeaderView *header : {table->horizontalHeader(), table->verticalHeader()}) {
            const QAbstractItemModel *model = header->model();
            if (!model || header->isHidden())
                continue;
            for (int i = 0; i < header->count(); ++i) {
                if (!header->isSectionHidden(i))
                    add(QStringLiteral("header"), model->headerData(i, header->orientation()).toString());
            }
        }
        if (const QAbstractItemModel *model = table->model()) {
            for (int row = 0; row < model->rowCount(); ++row) {
                if (table->isRowHidden(row) || table->rowViewportPosition(row) > table->viewport()->height())
                    continue;
                for (int column = 0; column < model->columnCount(); ++column) {
                    if (!table->isColumnHidden(column))
                        add(QStringLiteral("cell"), model->index(row, column).data().toString());
                }
            }
        }
    } else if (auto *text = qobject_cast<QTextEdit *>(w))
        add(QStringLiteral("page"), text->toPlainText());
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        add(QStringLiteral("page"), plain->toPlainText());
    else if (auto *bar = qobject_cast<QProgressBar *>(w)) {
        // A progress bar's text counts only while the bar draws it.
        if (bar->isTextVisible())
            add(QStringLiteral("text"), bar->text());
    }
    return texts;
}

} // namespace

QStringList untranslatedTexts(const QStringList &texts, const QStringList &data)
{
    QStringList found;
    const QStringList stored = longestFirst(data);
    for (const QString &text : texts) {
        // A text is named when any Chinese character is left once every stored text is taken out
        // of it. It is quoted whole, cut to 120 characters.
        if (withoutData(text, stored).contains(chineseCharacter()))
            found << QStringLiteral("in Chinese: \"%1\"").arg(text.left(120));
    }
    found.removeDuplicates();
    return found;
}

QStringList untranslatedParts(QWidget *window, const QStringList &data)
{
    QStringList found;
    const QStringList stored = longestFirst(data);
    // The title is a text of the window itself, not of any child, so it is searched before the
    // parts.
    if (withoutData(window->windowTitle(), stored).contains(chineseCharacter()))
        found << QStringLiteral("the window's title in Chinese: \"%1\"").arg(window->windowTitle());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->isWindow() || insideItemView(w, window))
            continue;
        for (const auto &text : textsOf(w)) {
            // Simplified so that a multi-line text is quoted on one line of the report.
            if (withoutData(text.second, stored).contains(chineseCharacter()))
                found << QStringLiteral("%1 in Chinese: \"%2\"").arg(text.first, text.second.simplified().left(120));
        }
    }
    found.removeDuplicates();
    return found;
}

QStringList textsOfFixedSize(QWidget *window)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->isWindow() || insideItemView(w, window))
            continue;
        // The parts that show a text of their own.
        const bool showsText = qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)
                               || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                               || qobject_cast<QGroupBox *>(w) || qobject_cast<QAbstractItemView *>(w)
                               || qobject_cast<QTabBar *>(w) || qobject_cast<QPlainTextEdit *>(w)
                               || qobject_cast<QTextEdit *>(w) || qobject_cast<QProgressBar *>(w);
        if (!showsText)
            continue;
        // Polished first so that a font given by a style sheet or the style is in place before it
        // is read.
        w->ensurePolished();
        // Only a font set in pixels has a pixel size above 0; a font in points answers -1 and
        // keeps up with the screen's dpi. The part is named by its first text, tool tip included,
        // or by none.
        const int pixels = w->font().pixelSize();
        if (pixels > 0)
            found << QStringLiteral("%1: its type is %2 px whatever the screen's dpi")
                         .arg(nameOf(w, textsOf(w).value(0).second))
                         .arg(pixels);
    }
    found.removeDuplicates();
    return found;
}

QStringList tabTraps(QWidget *window)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Only visible, enabled parts that Tab can reach are tried, and of them only editable text
        // fields and lists with at least one row, the parts that could keep Tab for themselves.
        if (!w->isVisibleTo(window) || w->isWindow() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)
            || insideItemView(w, window))
            continue;
        auto *plain = qobject_cast<QPlainTextEdit *>(w);
        auto *rich = qobject_cast<QTextEdit *>(w);
        const bool editable = (plain && !plain->isReadOnly()) || (rich && !rich->isReadOnly());
        auto *view = qobject_cast<QAbstractItemView *>(w);
        // A list with rows to move through.
        const bool list = view && view->model() && view->model()->rowCount(view->rootIndex()) > 0;
        if (!editable && !list)
            continue;
        // The focus is given as Tab would give it. A part that does not then hold the window's
        // focus cannot be tried.
        w->setFocus(Qt::TabFocusReason);
        if (window->focusWidget() != w)
            continue; // it cannot take the focus now
        // The text before the key press is kept so that a Tab typed as a character can be taken
        // out afterwards.
        const QString before = plain ? plain->toPlainText() : rich ? rich->toPlainText() : QString();
        QTest::keyClick(w, Qt::Key_Tab);
        const QWidget *now = window->focusWidget();
        // Focus left on the part itself or on one of its children, such as an editor it opened,
        // counts as not leaving it.
        if (now == w || (now && w->isAncestorOf(now)))
            found << QStringLiteral("%1: Tab does not leave it").arg(nameOf(w, w->accessibleName()));
        // What a Tab typed is taken out again.
        if (plain && plain->toPlainText() != before)
            plain->setPlainText(before);
        if (rich && rich->toPlainText() != before)
            rich->setPlainText(before);
    }
    return found;
}
