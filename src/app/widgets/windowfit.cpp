#include "windowfit.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QComboBox>
#include <QLayout>
#include <QStyleOptionComboBox>
#include <QMainWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QtMath>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTableView>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace windowfit {

QSize roomIn(const QSize &freeArea)
{
    return freeArea - frameAllowance;
}

QSize roomOnSmallestScreen()
{
    return roomIn(smallestScreen - QSize(0, taskbarHeight));
}

QSize openingSize(QWidget *window, const QSize &room, const QSize &preferred)
{
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    QSize wanted = window->sizeHint().expandedTo(preferred);
    QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (!wanted.isValid())
        wanted = window->size();
    if (!needed.isValid())
        needed = QSize(0, 0);
    return wanted.boundedTo(room).expandedTo(needed);
}

namespace {
QSize &standInFreeArea()
{
    static QSize area;
    return area;
}
} // namespace

void setFreeArea(const QSize &freeArea)
{
    standInFreeArea() = freeArea;
}

QSize roomFor(const QWidget *window)
{
    QSize freeArea = standInFreeArea();
    if (!freeArea.isValid()) {
        const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        freeArea = screen ? screen->availableGeometry().size() : smallestScreen - QSize(0, taskbarHeight);
    }
    return roomIn(freeArea);
}

QSize neededSize(QWidget *window)
{
    window->ensurePolished();
    // What the parts asked of their layouts so far.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The inner layouts first: each one's minimum goes into the next.
    const QList<QWidget *> parts = window->findChildren<QWidget *>();
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        if (QLayout *inner = (*part)->layout())
            inner->activate();
        // A part without a layout of its own (a tab widget) tells its
        // parent's layout too.
        (*part)->updateGeometry();
    }
    if (QLayout *layout = window->layout())
        layout->activate();
    return window->minimumSizeHint();
}

namespace {

// Moves a shown window whose frame the window manager put partly off the
// free area of its screen (its title bar above it, out of the mouse's
// reach) back inside, as far as it fits; the title bar first.
void bringIntoReach(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen || !window->isVisible())
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (area.contains(frame))
        return;
    const int x = qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width()));
    const int y = qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height()));
    window->move(x, y);
}

// Looks once where the window manager placed the window, as soon as its
// frame is known, and brings it into reach; later moves are the operator's.
// The frame becomes known some time after the window manager placed the
// window (no event says so): it is looked for at each move and a few times
// after the window shows, so that the look is not left to the operator's
// first drag.
class PlacementCheck : public QObject
{
public:
    explicit PlacementCheck(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("qx_placementcheck"));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            for (int ms : {0, 150, 600, 2000})
                QTimer::singleShot(ms, this, [this] { look(); });
        }
        if (event->type() == QEvent::Move || event->type() == QEvent::Show)
            look();
        return false;
    }

private:
    void look()
    {
        if (m_done || !m_window->isVisible() || m_window->frameGeometry() == m_window->geometry())
            return;
        m_done = true;
        m_window->removeEventFilter(this);
        QTimer::singleShot(0, m_window, [window = m_window] { bringIntoReach(window); });
        deleteLater();
    }

    QWidget *m_window;
    bool m_done = false;
};

} // namespace

namespace {

bool fits(const QSize &size, const QSize &room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

// Gives every combo box of `window` the width its widest choice takes
// whole: the toolkit sizes a box by the advance of its texts, and on a
// screen of high dpi the ink of a text ends a pixel or two after it.
void makeRoomForChoices(QWidget *window)
{
    const QList<QComboBox *> boxes = window->findChildren<QComboBox *>();
    for (QComboBox *box : boxes) {
        box->ensurePolished();
        const QFontMetrics fm = box->fontMetrics();
        int widest = 0;
        for (int i = 0; i < box->count(); ++i) {
            const QString text = box->itemText(i);
            if (text.trimmed().isEmpty())
                continue;
            const int ink = qMax(fm.boundingRect(text).right() + 1, fm.horizontalAdvance(text));
            widest = qMax(widest, ink + (box->itemIcon(i).isNull() ? 0 : box->iconSize().width() + 4));
        }
        const QSize hint = box->sizeHint();
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.rect = QRect(QPoint(0, 0), hint);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const int missing = widest - field.width();
        if (missing > 0)
            box->setMinimumWidth(qMax(box->minimumWidth(), hint.width() + missing));
    }
}

// Puts the content of `window` (a main window's central part, a dialog's
// layout with its parts) into a scroll area of its own, once: the window
// then takes no more than its screen, and what its content needs beyond it
// is scrolled to. False when it was there already or there is no content.
bool scrollContent(QWidget *window)
{
    if (window->findChild<QScrollArea *>(QLatin1String(screenScrollName), Qt::FindDirectChildrenOnly))
        return false;
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QLatin1String(screenScrollName));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        QWidget *central = main->takeCentralWidget();
        if (!central) {
            delete scroll;
            return false;
        }
        scroll->setWidget(central);
        main->setCentralWidget(scroll);
        return true;
    }
    QLayout *layout = window->layout();
    if (!layout) {
        delete scroll;
        return false;
    }
    auto *content = new QWidget;
    // The layout leaves the window for the content, its parts with it.
    content->setLayout(layout);
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    return true;
}

// Keeps a window within its screen in every state it comes to: when its
// content comes to need more than the screen (a line shown, a list grown),
// the content is scrolled instead, and the window is brought back inside
// the screen's free area.
//
// It looks at the window after each of its layout requests and sizes, and
// acts only on what changed since its last look: the window's size, or the
// size its layout needs. A look reads the layout as the toolkit keeps it and
// asks nothing of it, so a window at rest stays at rest: a look that asked
// every layout again would make the window's parts (a tab widget, a table
// sized to its contents) ask their layouts again in turn, and so bring the
// next look, without end.
class ScreenWatch : public QObject
{
public:
    explicit ScreenWatch(QWidget *window)
        : QObject(window)
    {
        setObjectName(QStringLiteral("qx_screenwatch"));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A layout asked again, a size given, the window shown. A move is
        // not looked at: where the window manager first puts a window is
        // PlacementCheck's, and later moves are the operator's (a window
        // dragged partly off the screen stays there).
        const bool changed = event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize
                             || event->type() == QEvent::Show;
        if (event->type() == QEvent::Show) {
            // The window manager frames and places a window shown some time
            // after: looked at again a few times while it settles.
            const QPointer<QWidget> window = static_cast<QWidget *>(watched);
            for (int ms : {150, 600, 2000})
                QTimer::singleShot(ms, this, [this, window] {
                    if (window && window->isVisible())
                        look(window);
                });
        }
        if (changed && !m_pending) {
            m_pending = true;
            const QPointer<QWidget> window = static_cast<QWidget *>(watched);
            // A posted call, after the window's own layout: it runs inside a
            // wait for the database too, where timers are held.
            QMetaObject::invokeMethod(
                this,
                [this, window] {
                    m_pending = false;
                    if (window)
                        look(window);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void look(QWidget *window)
    {
        // What the window's layout needs as it stands (brought up to date
        // by the toolkit before this look).
        const QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize());
        const bool framed = window->frameGeometry() != window->geometry();
        if (window->size() == m_lookedAtSize && needed == m_lookedAtNeed && framed == m_lookedAtFramed)
            return;
        // Brought into reach only when the size changed since the last
        // look: a window the operator put partly off the screen stays.
        const bool resized = window->size() != m_lookedAtSize;
        m_lookedAtNeed = needed;
        m_lookedAtFramed = framed;
        const auto remember = qScopeGuard([this, window] { m_lookedAtSize = window->size(); });
        keepOnScreen(window, needed, resized);
    }

    void keepOnScreen(QWidget *window, QSize needed, bool resized)
    {
        const QSize room = roomFor(window);
        if (fits(window->size(), room) && fits(needed, room)) {
            // Grown by the program within its screen, its frame may lie
            // partly off it.
            if (resized && window->isVisible() && window->frameGeometry() != window->geometry())
                bringIntoReach(window);
            return;
        }
        // Its content moved into a scroll area: measured anew, every inner
        // layout brought up to date (once; the content stays scrolled).
        if (!fits(needed, room) && scrollContent(window))
            needed = neededSize(window);
        window->resize(window->size().boundedTo(room).expandedTo(needed));
        bringIntoReach(window);
    }

    bool m_pending = false;
    QSize m_lookedAtSize;
    QSize m_lookedAtNeed;
    bool m_lookedAtFramed = false;
};

} // namespace

void fitToScreen(QWidget *window, const QSize &preferred)
{
    makeRoomForChoices(window);
    const QSize room = roomFor(window);
    QSize size = openingSize(window, room, preferred);
    // Content that cannot shrink to the screen (a screen of high dpi) is
    // scrolled, the window keeping the size it would have had, within the
    // screen.
    if (!fits(size, room) && scrollContent(window))
        size = size.boundedTo(room).expandedTo(neededSize(window));
    window->resize(size);
    if (!window->findChild<QObject *>(QStringLiteral("qx_screenwatch"), Qt::FindDirectChildrenOnly))
        window->installEventFilter(new ScreenWatch(window));
    // Placed here rather than left to the dialog's own centring, which may
    // put a window as high as the screen's free area with its title bar
    // above the screen.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen && !standInFreeArea().isValid()) {
        window->setGeometry(QRect(openingPlace(window->size(), screen->availableGeometry()), window->size()));
        // A window manager may place it after all by rules of its own.
        if (!window->findChild<QObject *>(QStringLiteral("qx_placementcheck"), Qt::FindDirectChildrenOnly))
            window->installEventFilter(new PlacementCheck(window));
    }
}

QPoint openingPlace(const QSize &window, const QRect &area)
{
    // The frame as the allowance has it: the borders alike on three sides,
    // the title bar above. A window not yet shown knows no frame of its
    // own, so the place is given for its inside (setGeometry), and the
    // window manager puts the frame around it.
    const int side = frameAllowance.width() / 2;
    const int top = frameAllowance.height() - side;
    const QSize outside = window + frameAllowance;
    return {area.x() + qMax(0, (area.width() - outside.width()) / 2) + side,
            area.y() + qMax(0, (area.height() - outside.height()) / 2) + top};
}

void useProgramScaling()
{
    // No scaling by the toolkit, whatever the desktop's environment asks: a
    // screen of 1366x768 at 120 dpi keeps its 1366x768 pixels for the
    // windows (scaled by 1.25 it would leave 1093x614), the texts grow with
    // the screen's dpi, and the report sheet's window draws the sheet on a
    // page of 96 dpi (its picture's) and shows that page.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
}

void makeRoomFor(QLineEdit *field, const QStringList &texts)
{
    field->ensurePolished();
    const QFontMetrics fm = field->fontMetrics();
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, fm.horizontalAdvance(text));
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QMargins margins = field->textMargins();
    // The field keeps two pixels on each side of its text.
    const QSize inside(widest + 2 * 2 + margins.left() + margins.right() + 1, fm.height());
    field->setMinimumWidth(field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, inside, field).width());
}

void makeRoomForValues(QSpinBox *box)
{
    box->ensurePolished();
    const QFontMetrics fm = box->fontMetrics();
    int widest = fm.horizontalAdvance(box->specialValueText());
    for (int value : {box->minimum(), box->maximum()})
        widest = qMax(widest, fm.horizontalAdvance(box->prefix() + QString::number(value) + box->suffix()));
    const int width = box->sizeHint().width();
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.rect = QRect(QPoint(0, 0), QSize(width, box->sizeHint().height()));
    option.frame = box->hasFrame();
    option.buttonSymbols = box->buttonSymbols();
    option.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    if (box->hasFrame())
        option.subControls |= QStyle::SC_SpinBoxFrame;
    const QRect field = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, box);
    // The field's own margins of two pixels each side, and the cursor.
    const int missing = widest + 2 * 2 + 1 - field.width();
    box->setMinimumWidth(width + qMax(0, missing));
}

void holdLines(QPlainTextEdit *edit, int lines)
{
    edit->ensurePolished();
    const int margin = qCeil(edit->document()->documentMargin());
    const int height = lines * edit->fontMetrics().lineSpacing() + 2 * margin + 2 * edit->frameWidth();
    edit->setMinimumHeight(height);
    edit->setMaximumHeight(height);
}

void keepStartInSight(QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString &text) {
        field->setCursorPosition(0);
        field->setToolTip(text);
    });
    // Setting the text it already shows moves the cursor to the end without
    // a change of text: the start is brought back into sight then too, unless
    // the operator is in the field (selecting to copy).
    QObject::connect(field, &QLineEdit::cursorPositionChanged, field, [field](int, int position) {
        if (position != 0 && !field->hasFocus())
            field->setCursorPosition(0);
    });
}

void makeRoomForHeaders(QTableView *table)
{
    QHeaderView *header = table->horizontalHeader();
    header->ensurePolished();
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column))
            table->setColumnWidth(column, qMax(table->columnWidth(column), header->sectionSizeHint(column)));
    }
}

int fullWidth(const QTableView *table)
{
    const QHeaderView *rows = table->verticalHeader();
    const int rowHeader = rows->isHidden() ? 0 : rows->sizeHint().width();
    return rowHeader + table->horizontalHeader()->length() + 2 * table->frameWidth()
           + table->verticalScrollBar()->sizeHint().width();
}

int dpiScaled(int pixels, const QWidget *widget)
{
    return qRound(pixels * widget->logicalDpiY() / 96.0);
}

void useLanguageFont(const QString &language)
{
    static const QFont systemFont = QApplication::font();
    if (language == QStringLiteral("português"))
        QApplication::setFont(QFont(QStringLiteral("Arial")));
    else
        QApplication::setFont(systemFont);
}

} // namespace windowfit
