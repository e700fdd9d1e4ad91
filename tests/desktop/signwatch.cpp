#include "signwatch.h"
#include "testpace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressDialog>
#include <QTest>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

// After Qt: Xlib's macros (None, Bool, Status) would break Qt's headers.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/XTest.h>
// Qt's event names, not X's.
#undef KeyRelease

namespace {

const QEvent::Type kPing = QEvent::Type(QEvent::User + 731);

qint64 nsOf(SignWatch::Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

qint64 msBetween(SignWatch::Clock::time_point from, SignWatch::Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// The names X servers and cursor themes give the pointer that says "busy".
bool isBusyName(const QString &name)
{
    return name == QLatin1String("watch") || name == QLatin1String("wait") || name == QLatin1String("left_ptr_watch")
        || name == QLatin1String("progress") || name == QLatin1String("half-busy");
}

struct Rect
{
    int x, y, w, h;
    bool meets(const Rect &o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

struct Damaged
{
    SignWatch::Clock::time_point at;
    Rect rect;
};

// What the scheduler says of thread `thread` of this process: the time it
// ran and the time it waited, ready, for a processor (ns); false when the
// system does not say.
bool readScheduler(long thread, qint64 *ranNs, qint64 *queuedNs)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%ld/schedstat", thread);
    FILE *file = std::fopen(path, "r");
    if (!file)
        return false;
    long long ran = 0, queued = 0;
    const bool read = std::fscanf(file, "%lld %lld", &ran, &queued) == 2;
    std::fclose(file);
    if (read) {
        *ranNs = ran;
        *queuedNs = queued;
    }
    return read;
}

} // namespace

struct SignWatch::X
{
    Display *display = nullptr;
    int damageEvent = 0;
    Damage damage = 0;
    QVector<Damaged> damaged; // the watch's thread only
};

SignWatch::SignWatch()
    : m_x(std::make_unique<X>())
    , m_windowThread(::syscall(SYS_gettid)) // made on the window's thread
{
    QCoreApplication::instance()->installEventFilter(this);
}

SignWatch::~SignWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_wmHeldNs.exchange(0) != 0)
        ::kill(m_wmPid, SIGCONT);
    if (m_x->display) {
        if (m_x->damage)
            XDamageDestroy(m_x->display, m_x->damage);
        XCloseDisplay(m_x->display);
    }
}

bool SignWatch::start(QString *why)
{
    m_x->display = XOpenDisplay(nullptr);
    if (!m_x->display) {
        *why = QStringLiteral("no X display (DISPLAY=%1)").arg(qEnvironmentVariable("DISPLAY"));
        return false;
    }
    int error = 0, major = 0, minor = 0, fixesEvent = 0, testEvent = 0;
    if (!XDamageQueryExtension(m_x->display, &m_x->damageEvent, &error)
        || !XFixesQueryExtension(m_x->display, &fixesEvent, &error)
        || !XTestQueryExtension(m_x->display, &testEvent, &error, &major, &minor)) {
        *why = QStringLiteral("the X server lacks DAMAGE, XFIXES or XTEST");
        return false;
    }
    m_x->damage = XDamageCreate(m_x->display, DefaultRootWindow(m_x->display), XDamageReportRawRectangles);
    XSync(m_x->display, False);
    m_lastAnswerNs = nsOf(Clock::now());
    m_thread = std::thread([this] { run(); });
    return true;
}

void SignWatch::click(QPoint at)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_samples.clear();
    m_clickPoint = at;
    m_clickQueued = true;
    m_escape = false;
    m_dragTo = QPoint();
    m_clickAt = Clock::now();
    m_cancelAfterMs = -1;
    m_cancelClicked = false;
    m_holdArmed = true;
}

void SignWatch::pressEscape()
{
    click(QPoint());
    const std::lock_guard<std::mutex> hold(m_lock);
    m_escape = true;
}

void SignWatch::drag(QPoint from, QPoint to)
{
    click(from);
    const std::lock_guard<std::mutex> hold(m_lock);
    m_dragTo = to;
}

void SignWatch::cancelOnceDrawn(int afterMs, bool escape)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_cancelAfterMs = afterMs;
    m_cancelByEscape = escape;
    m_cancelClicked = false;
}

QVector<SignWatch::Sample> SignWatch::samplesSinceClick() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_samples;
}

qint64 SignWatch::msSinceClick() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return msBetween(m_clickAt, Clock::now());
}

QVector<SignWatch::Stretch> SignWatch::stretchesWithoutSign(qint64 untilMs) const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    QVector<Stretch> stretches;
    int last = m_samples.size() - 1;
    while (last >= 0 && msBetween(m_clickAt, m_samples.at(last).at) > untilMs)
        --last;
    int from = -1;
    auto close = [&](int upTo) {
        if (from < 0)
            return;
        // From the last look with a sign (or the click) to the next one.
        const Sample *before = from > 0 ? &m_samples.at(from - 1) : nullptr;
        const Sample &after = m_samples.at(upTo);
        Stretch stretch;
        const Clock::time_point start = before ? before->at : m_clickAt;
        stretch.ms = msBetween(start, after.at);
        stretch.startMs = msBetween(m_clickAt, start);
        // The scheduler's figures from the look before to the look after
        // (from the first look when the stretch starts at the click).
        const Sample &first = before ? *before : m_samples.at(from);
        if (first.ranNs >= 0 && after.ranNs >= 0) {
            stretch.ranMs = (after.ranNs - first.ranNs) / 1000000;
            stretch.queuedMs = (after.queuedNs - first.queuedNs) / 1000000;
        }
        const Sample &s = m_samples.at(from);
        stretch.seen = QStringLiteral("the pointer \"%1\" (picture %2, not one of the %3 pictures of the busy "
                                      "pointer), no progress drawn, the window's thread %4")
                           .arg(s.cursor)
                           .arg(s.cursorKey, 0, 16)
                           .arg(m_busyKeys.size())
                           .arg(s.answers ? QStringLiteral("answering") : QStringLiteral("not answering"));
        stretches << stretch;
        from = -1;
    };
    for (int i = 0; i <= last; ++i) {
        const Sample &s = m_samples.at(i);
        const bool sign = s.busy || s.progress;
        if (!sign && from < 0)
            from = i;
        if (sign || i == last)
            close(i);
    }
    return stretches;
}

SignWatch::Stretch SignWatch::longestWithoutSign(qint64 untilMs) const
{
    Stretch longest;
    for (const Stretch &stretch : stretchesWithoutSign(untilMs)) {
        if (stretch.programMs() > longest.programMs())
            longest = stretch;
    }
    return longest;
}

SignWatch::Stretch SignWatch::longestWallWithoutSign(qint64 untilMs) const
{
    Stretch longest;
    for (const Stretch &stretch : stretchesWithoutSign(untilMs)) {
        if (stretch.ms > longest.ms)
            longest = stretch;
    }
    return longest;
}

bool SignWatch::holdWindowManagerAtClicks(int ms)
{
    // The window manager whose display is ours (other desktops may run
    // beside this one).
    const QByteArray display = "DISPLAY=" + qgetenv("DISPLAY");
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "openbox")
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(display)) {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_wmPid = pid.toInt();
            m_holdWmMs = ms;
            return true;
        }
    }
    return false;
}

bool SignWatch::movePointerTo(QPoint to)
{
    quint64 movedAt = 0;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_moveTo = to;
        movedAt = m_looks;
    }
    return QTest::qWaitFor(
        [this, movedAt] {
            const std::lock_guard<std::mutex> hold(m_lock);
            return m_looks > movedAt + 2;
        },
        pacedMs(20000));
}

bool SignWatch::learnBusyPointer(QPoint over)
{
    auto now = [this] {
        const std::lock_guard<std::mutex> hold(m_lock);
        return std::make_pair(m_looks, m_lastKey);
    };
    // Events run until `done` holds, 20 s at most.
    auto runUntil = [](const std::function<bool()> &done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    };
    // The pointer over the window, plain: a look taken after the move.
    quint64 movedAt = 0;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_moveTo = over;
        movedAt = m_looks;
    }
    if (!runUntil([&] { return now().first > movedAt + 2; }))
        return false;
    const quint64 plain = now().second;
    // Busy. A cursor theme's busy pointer turns, a picture of its own
    // every few hundredths of a second: its pictures are learned until no
    // new one has come for a second.
    // (Xlib names a constant CursorShape: the pointer is given as a cursor.)
    auto learn = [&](const QCursor &busy) {
        QApplication::setOverrideCursor(busy);
        const bool seen = runUntil([&] { return now().second != plain; });
        if (seen) {
            {
                const std::lock_guard<std::mutex> hold(m_lock);
                m_learnNot = plain;
                m_learning = true;
            }
            QElapsedTimer sinceNew;
            sinceNew.start();
            int known = 0;
            runUntil([&] {
                const std::lock_guard<std::mutex> hold(m_lock);
                if (m_busyKeys.size() != known) {
                    known = m_busyKeys.size();
                    sinceNew.restart();
                }
                return sinceNew.elapsed() >= 1000;
            });
            const std::lock_guard<std::mutex> hold(m_lock);
            m_learning = false;
        }
        QApplication::restoreOverrideCursor();
        // Plain again before the next.
        runUntil([&] { return now().second == plain; });
        return seen;
    };
    const bool waiting = learn(QCursor(Qt::WaitCursor));
    const bool working = learn(QCursor(Qt::BusyCursor));
    const std::lock_guard<std::mutex> hold(m_lock);
    qInfo("the busy pointers: %d pictures", int(m_busyKeys.size()));
    // The plain pointer is not one of them.
    return waiting && working && !m_busyKeys.contains(plain) && !m_busyKeys.contains(m_lastKey);
}

bool SignWatch::eventFilter(QObject *watched, QEvent *event)
{
    // The click (or key) taken by the program: the window manager is held
    // from now on, so that what the click opens is mapped late.
    if ((event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease)
        && m_holdArmed.exchange(false) && m_wmPid > 0 && m_holdWmMs > 0) {
        ::kill(m_wmPid, SIGSTOP);
        m_wmHeldNs = nsOf(Clock::now());
    }
    // The progress dialogs, as the program shows and hides them (on the
    // window's thread, before the window system maps them).
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()) {
        auto *dialog = qobject_cast<QProgressDialog *>(watched);
        if (dialog && dialog->isWindow()) {
            const std::lock_guard<std::mutex> hold(m_lock);
            const unsigned long window = dialog->winId();
            if (event->type() == QEvent::Show)
                m_progress.append({window, Clock::now()});
            else
                m_progress.erase(std::remove_if(m_progress.begin(), m_progress.end(),
                                                [window](const Shown &shown) { return shown.window == window; }),
                                 m_progress.end());
        }
    }
    return false;
}

bool SignWatch::event(QEvent *event)
{
    if (event->type() != kPing)
        return QObject::event(event);
    m_lastAnswerNs = nsOf(Clock::now());
    m_pingPending = false;
    // Where the cancel button of the progress on the screen is within its
    // window (where the window is, the X server says: the toolkit learns
    // of the window manager's placing later).
    QPoint cancelAt;
    unsigned long cancelWindow = 0;
    bool active = false;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QProgressDialog *>(top);
        if (!dialog || !dialog->isVisible())
            continue;
        active = active || QApplication::activeWindow() == dialog;
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->isVisible() && button->isEnabled()) {
                cancelAt = button->mapTo(dialog, button->rect().center());
                cancelWindow = dialog->winId();
            }
    }
    const std::lock_guard<std::mutex> hold(m_lock);
    m_cancelPoint = cancelAt;
    m_cancelWindow = cancelWindow;
    m_progressActive = active;
    return true;
}

void SignWatch::run()
{
    Display *d = m_x->display;
    const Window root = DefaultRootWindow(d);
    Clock::time_point firstDrawnAt{};
    auto releaseWm = [this] {
        if (m_wmHeldNs.exchange(0) != 0)
            ::kill(m_wmPid, SIGCONT);
    };
    while (!m_stop) {
        const Clock::time_point now = Clock::now();
        // A call for the window's thread, one at a time.
        if (!m_pingPending.exchange(true))
            QCoreApplication::postEvent(this, new QEvent(kPing));

        QPoint clickAt;
        bool clickNow = false, escape = false;
        QPoint dragTo;
        std::vector<Shown> shown;
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            if (m_clickQueued) {
                clickNow = true;
                clickAt = m_clickPoint;
                escape = m_escape;
                dragTo = m_dragTo;
                m_clickQueued = false;
            }
            shown.assign(m_progress.cbegin(), m_progress.cend());
        }
        const qint64 heldNs = m_wmHeldNs.load();
        if (heldNs != 0 && nsOf(now) - heldNs >= qint64(m_holdWmMs) * 1000000)
            releaseWm();
        if (clickNow && escape) {
            const KeyCode key = XKeysymToKeycode(d, XK_Escape);
            XTestFakeKeyEvent(d, key, True, 0);
            XTestFakeKeyEvent(d, key, False, 0);
            XFlush(d);
            firstDrawnAt = {};
        } else if (clickNow) {
            XTestFakeMotionEvent(d, -1, clickAt.x(), clickAt.y(), 0);
            XTestFakeButtonEvent(d, 1, True, 0);
            if (!dragTo.isNull()) {
                // In steps, as a hand moves it.
                for (int step = 1; step <= 10; ++step) {
                    const QPoint at = clickAt + (dragTo - clickAt) * step / 10;
                    XTestFakeMotionEvent(d, -1, at.x(), at.y(), 20);
                }
            }
            XTestFakeButtonEvent(d, 1, False, dragTo.isNull() ? 0 : 20);
            XFlush(d);
            firstDrawnAt = {};
        }
        if (clickNow) {
            // Counted from the moment the server has the click, not from
            // the moment it was asked for.
            const std::lock_guard<std::mutex> hold(m_lock);
            m_samples.clear();
            m_clickAt = Clock::now();
        }

        // What was drawn since the last look.
        XSync(d, False);
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == m_x->damageEvent + XDamageNotify) {
                const auto *de = reinterpret_cast<const XDamageNotifyEvent *>(&e);
                m_x->damaged.append({now, {de->area.x, de->area.y, de->area.width, de->area.height}});
            }
        }
        // Only what may still matter is kept.
        while (!m_x->damaged.isEmpty() && msBetween(m_x->damaged.first().at, now) > 120000)
            m_x->damaged.removeFirst();

        // A progress dialog on the screen, drawn into since it was shown.
        bool progressDrawn = false;
        for (const Shown &s : shown) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(d, Window(s.window), &attributes) || attributes.map_state != IsViewable)
                continue;
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates(d, Window(s.window), root, 0, 0, &x, &y, &child);
            // Inside the client area: the frame the window manager draws
            // around it is not the program's drawing.
            const Rect inside{x + 3, y + 3, attributes.width - 6, attributes.height - 6};
            for (const Damaged &damaged : m_x->damaged)
                if (damaged.at >= s.shownAt && damaged.rect.meets(inside)) {
                    progressDrawn = true;
                    break;
                }
            if (progressDrawn)
                break;
        }
        if (progressDrawn && firstDrawnAt == Clock::time_point{})
            firstDrawnAt = now;

        // The pointer where it stands.
        // A move asked for.
        QPoint moveTo;
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            moveTo = m_moveTo;
            m_moveTo = QPoint();
        }
        if (!moveTo.isNull()) {
            XTestFakeMotionEvent(d, -1, moveTo.x(), moveTo.y(), 0);
            XFlush(d);
        }

        // The pointer where it stands: its name, and its picture.
        QString cursor;
        quint64 key = 0;
        if (XFixesCursorImage *image = XFixesGetCursorImage(d)) {
            cursor = QString::fromLatin1(image->name ? image->name : "");
            key = 1469598103934665603ULL;
            auto mix = [&key](quint64 v) { key = (key ^ v) * 1099511628211ULL; };
            mix(image->width);
            mix(image->height);
            mix(image->xhot);
            mix(image->yhot);
            for (int i = 0; i < int(image->width) * int(image->height); ++i)
                mix(quint64(image->pixels[i]));
            XFree(image);
        }

        Sample sample;
        sample.at = now;
        readScheduler(m_windowThread, &sample.ranNs, &sample.queuedNs);
        sample.answers = nsOf(now) - m_lastAnswerNs.load() <= 50'000'000;
        sample.cursorKey = key;
        sample.progress = progressDrawn;
        sample.cursor = cursor;

        QPoint cancelAt;
        unsigned long cancelWindow = 0;
        bool escapeNow = false;
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_lastKey = key;
            ++m_looks;
            if (m_learning && key != m_learnNot)
                m_busyKeys.insert(key);
            sample.busy = isBusyName(cursor) || m_busyKeys.contains(key);
            m_samples.append(sample);
            if (m_cancelAfterMs >= 0 && firstDrawnAt != Clock::time_point{}
                && msBetween(firstDrawnAt, now) >= m_cancelAfterMs
                && (m_cancelByEscape ? m_progressActive : m_cancelWindow != 0)) {
                escapeNow = m_cancelByEscape;
                cancelAt = m_cancelPoint;
                cancelWindow = m_cancelWindow;
                m_cancelAfterMs = -1;
            }
        }
        if (escapeNow) {
            const KeyCode escapeKey = XKeysymToKeycode(d, XK_Escape);
            XTestFakeKeyEvent(d, escapeKey, True, 0);
            XTestFakeKeyEvent(d, escapeKey, False, 0);
            XFlush(d);
            m_cancelClicked = true;
        } else if (cancelWindow != 0) {
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates(d, Window(cancelWindow), root, cancelAt.x(), cancelAt.y(), &x, &y, &child);
            cancelAt = QPoint(x, y);
            XTestFakeMotionEvent(d, -1, cancelAt.x(), cancelAt.y(), 0);
            XTestFakeButtonEvent(d, 1, True, 0);
            XTestFakeButtonEvent(d, 1, False, 0);
            XFlush(d);
            m_cancelClicked = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    releaseWm();
}
