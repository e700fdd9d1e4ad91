#include "lockwait.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

namespace storage {

namespace {

// The program's own event: is the wait over?
const QEvent::Type kCheck = QEvent::Type(QEvent::registerEventType());

// Between two tries the statement sleeps this long, then the windows are
// painted.
constexpr int kSliceMs = 20;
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

bool LockWait::install(QSqlDatabase &db, int limitMs)
{
    sqlite3 *handle = sqliteHandle(db);
    // The handle is only used with the very SQLite the driver runs on.
    QString driverSource;
    {
        QSqlQuery q(db);
        if (handle && q.exec(QStringLiteral("select sqlite_source_id()")) && q.next())
            driverSource = q.value(0).toString();
    }
    if (!handle || driverSource != QLatin1String(sqlite3_sourceid())) {
        qWarning() << "the database driver runs on another SQLite (" << driverSource
                   << "): a lock another program holds is waited for without painting the windows";
        return false;
    }
    sqlite3_busy_handler(handle, &LockWait::onBusy, reinterpret_cast<void *>(static_cast<quintptr>(limitMs)));
    return true;
}

int LockWait::onBusy(void *context, int count)
{
    return instance().busy(count, int(reinterpret_cast<quintptr>(context)));
}

int LockWait::busy(int count, int limitMs)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread() || m_inBusy > 0) {
        // Not the GUI thread, or a statement started inside a pass (only
        // when something slipped past what a pass holds back): a plain wait.
        if (m_inBusy > 0)
            qCritical() << "a statement met the lock while another statement waited for it";
        if (qint64(count) * kSliceMs >= limitMs)
            return 0;
        QThread::msleep(kSliceMs);
        return 1;
    }
    if (count == 0)
        m_clock.start();
    m_underWay = true;
    const qint64 waited = m_clock.elapsed();
    if (waited >= limitMs) {
        qWarning() << "the local database stayed locked for" << waited << "ms: the statement gives up";
        checkLater();
        return 0;
    }
    ++m_inBusy;
    QThread::msleep(ulong(qMin<qint64>(kSliceMs, limitMs - waited)));
    if (m_quiet == 0) {
        const qint64 now = m_clock.elapsed();
        if (now >= kTellAfterMs && now / 1000 != m_toldSecond) {
            if (!m_told)
                qWarning() << "waiting for the local database: another program holds it";
            m_told = true;
            m_toldSecond = now / 1000;
            emit waiting(operatorText(now, limitMs));
        }
        pass();
    }
    --m_inBusy;
    checkLater();
    return 1;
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
    Q_UNUSED(watched)
    switch (event->type()) {
    case QEvent::Timer:
        // Held: the timer stays armed and fires after the wait.
        return true;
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
