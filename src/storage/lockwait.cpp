#include "lockwait.h"

#include "readingclock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

#include <optional>

namespace storage {

namespace {

// The program's own event: is the wait over?
const QEvent::Type kCheck = QEvent::Type(QEvent::registerEventType());

// Between two tries the statement sleeps this long, then the windows are
// painted.
constexpr int kSliceMs = 20;
// A read while a window paints waits no longer than this.
constexpr int kQuietLimitMs = 100;
// A wait shorter than this is not announced.
constexpr int kTellAfterMs = 300;

bool isOperatorInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

LockWait &LockWait::instance()
{
    static LockWait wait;
    return wait;
}

namespace {

// The handle of `db`, when the driver runs on the very SQLite the program
// was built with (only then may it be used).
sqlite3 *usableHandle(const QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandle(db);
    QString driverSource;
    {
        QSqlQuery q(db);
        if (handle && q.exec(QStringLiteral("select sqlite_source_id()")) && q.next())
            driverSource = q.value(0).toString();
    }
    if (!handle || driverSource != QLatin1String(sqlite3_sourceid())) {
        qWarning() << "the database driver runs on another SQLite (" << driverSource
                   << "): a lock another program holds is waited for in SQLite's own way";
        return nullptr;
    }
    return handle;
}

int onStoppableBusy(void *context, int count)
{
    const auto *wait = static_cast<const LockWait::StoppableWait *>(context);
    if (*wait->stop || qint64(count) * kSliceMs >= wait->limitMs)
        return 0;
    if (wait->waiting)
        wait->waiting(qint64(count) * kSliceMs);
    QThread::msleep(kSliceMs);
    return *wait->stop ? 0 : 1;
}

} // namespace

bool LockWait::install(QSqlDatabase &db, int limitMs)
{
    sqlite3 *handle = usableHandle(db);
    if (!handle)
        return false;
    sqlite3_busy_handler(handle, &LockWait::onBusy, reinterpret_cast<void *>(static_cast<quintptr>(limitMs)));
    instance().m_limitMs = limitMs;
    // A statement that starts while another waits is named in the log.
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &LockWait::onStatement, nullptr);
    return true;
}

int LockWait::onStatement(unsigned type, void *, void *statement, void *)
{
    LockWait &wait = instance();
    if (type == SQLITE_TRACE_STMT)
        ++wait.m_statements;
    if (type == SQLITE_TRACE_STMT && wait.m_inBusy > 0) {
        const QCoreApplication *app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread()) {
            // The text of the statement, never its values.
            const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
            qCritical().noquote() << "a statement started inside a wait for the local database:"
                                  << QString::fromUtf8(sql ? sql : "?");
        }
    }
    return 0;
}

bool LockWait::installStoppable(QSqlDatabase &db, const StoppableWait *wait)
{
    sqlite3 *handle = usableHandle(db);
    if (!handle || !wait || !wait->stop)
        return false;
    sqlite3_busy_handler(handle, &onStoppableBusy, const_cast<StoppableWait *>(wait));
    return true;
}

int LockWait::onBusy(void *context, int count)
{
    return instance().busy(count, int(reinterpret_cast<quintptr>(context)));
}

int LockWait::busy(int count, int limitMs)
{
    const QCoreApplication *app = QCoreApplication::instance();
    const bool windowThread = app && QThread::currentThread() == app->thread();
    // The window's thread reads no socket while it waits here: no wait for
    // a peer counts this time.
    std::optional<readingclock::Hold> held;
    if (windowThread)
        held.emplace();
    if (!windowThread || m_inBusy > 0) {
        // Not the GUI thread, or a statement started inside a pass (only
        // when something slipped past what a pass holds back): a plain wait.
        if (m_inBusy > 0)
            qCritical() << "a statement met the lock while another statement waited for it";
        if (qint64(count) * kSliceMs >= limitMs)
            return 0;
        QThread::msleep(kSliceMs);
        return 1;
    }
    if (m_quiet > 0) {
        // A read while a window paints waits a moment at most, without a
        // pass: what it could not read is shown as waiting and read again.
        if (qint64(count) * kSliceMs >= qMin(limitMs, kQuietLimitMs))
            return 0;
        QThread::msleep(kSliceMs);
        return 1;
    }
    if (count == 0) {
        // The limit holds for what the operator asked for, not for each of
        // its statements: a statement that meets the lock before the
        // program is back in its event loop (the same click, import or
        // store) goes on from what the earlier ones waited.
        if (!m_underWay)
            m_spentMs = 0;
        else
            m_spentMs += m_statementMs;
        m_statementMs = 0;
        m_clock.start();
    }
    m_underWay = true;
    const qint64 waited = m_spentMs + m_clock.elapsed();
    if (waited >= limitMs) {
        m_statementMs = m_clock.elapsed();
        qWarning() << "the local database stayed locked for" << waited << "ms: the statement gives up";
        checkLater();
        return 0;
    }
    ++m_inBusy;
    QThread::msleep(ulong(qMin<qint64>(kSliceMs, limitMs - waited)));
    m_statementMs = m_clock.elapsed();
    const qint64 now = m_spentMs + m_statementMs;
    if (now >= kTellAfterMs && now / 1000 != m_toldSecond) {
        if (!m_told)
            qWarning() << "waiting for the local database: another program holds it";
        m_told = true;
        m_toldSecond = now / 1000;
        emit waiting(operatorText(now, limitMs));
    }
    pass();
    --m_inBusy;
    checkLater();
    return 1;
}

void LockWait::holdWhile(const std::function<bool()> &busy, const std::function<void()> &turn)
{
    const readingclock::Hold held;
    m_underWay = true;
    ++m_inBusy;
    while (busy()) {
        pass();
        if (turn)
            turn();
        if (busy())
            QThread::msleep(kSliceMs);
    }
    --m_inBusy;
    checkLater();
}

void LockWait::pass()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(this);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers
                                    | QEventLoop::X11ExcludeTimers);
    app->removeEventFilter(this);
}

bool LockWait::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Timer:
        // Held: the timer stays armed and fires after the wait.
        return true;
    case QEvent::SockAct:
    case QEvent::SockClose:
        // Only GLib's event loop delivers these in a pass; it tells them
        // again while the socket stays ready, so they come after the wait.
        return true;
    case QEvent::Show:
        if (watched && watched->isWidgetType() && watched->property("modal").toBool())
            qCritical().noquote() << "a modal window was shown inside a wait for the local database:"
                                  << watched->metaObject()->className() << watched->objectName();
        return false;
    case QEvent::Close:
        // A window is not closed under a statement that waits.
        event->ignore();
        return true;
    default:
        return isOperatorInput(event->type());
    }
}

void LockWait::checkLater()
{
    if (!QCoreApplication::instance()) {
        waitIsOver();
        return;
    }
    if (m_checkPosted)
        return;
    m_checkPosted = true;
    QCoreApplication::postEvent(this, new QEvent(kCheck));
}

bool LockWait::event(QEvent *event)
{
    if (event->type() != kCheck)
        return QObject::event(event);
    m_checkPosted = false;
    // Still inside the wait (a pass): asked again when the try is over.
    if (m_inBusy == 0)
        waitIsOver();
    return true;
}

void LockWait::waitIsOver()
{
    m_underWay = false;
    m_spentMs = 0;
    m_statementMs = 0;
    if (m_told) {
        m_told = false;
        m_toldSecond = -1;
        qWarning() << "the wait for the local database is over";
        emit waitOver();
    }
    // What came meanwhile, in its order; one that makes a statement wait
    // again leaves the rest for the end of that wait.
    while (!m_underWay && !m_held.isEmpty()) {
        const Held held = m_held.takeFirst();
        if (held.context)
            held.work();
    }
}

void LockWait::whenFree(QObject *context, std::function<void()> work)
{
    if (!m_underWay && m_held.isEmpty()) {
        work();
        return;
    }
    m_held.append({context, std::move(work)});
}

LockWait::Quiet::Quiet()
{
    ++instance().m_quiet;
}

LockWait::Quiet::~Quiet()
{
    --instance().m_quiet;
}

QString LockWait::operatorText(qint64 waitedMs, int limitMs)
{
    return QCoreApplication::translate("storage",
                                       "本地数据库正被其他程序占用,正在等待它释放(已等待 %1 秒,最多等待 %2 秒)……")
        .arg(waitedMs / 1000)
        .arg((limitMs + 999) / 1000);
}

} // namespace storage
