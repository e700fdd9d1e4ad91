#include "remotedatabase.h"

#include "lockwait.h"
#include "outgoingnames.h"
#include "resultcolumns.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QPointer>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <optional>
#include <mutex>
#include <thread>

namespace remotedb {

ConnectionPlan planConnection(const ConnectionSettings &s)
{
    ConnectionPlan plan;
    const QString &t = s.type;
    const QString timeout = QString::number(qMax(1, s.loginTimeoutSeconds));
    auto odbc = [&](const QString &source, bool credentials, const QString &logLine) {
        plan.known = true;
        plan.driver = QStringLiteral("QODBC");
        plan.dataSource = source;
        plan.withCredentials = credentials;
        plan.connectOptions = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=") + timeout;
        plan.logLine = logLine;
    };
    if (t == QLatin1String("SQLSERVER") || t == QLatin1String("SqlServer")) {
        odbc(QStringLiteral("BCADB32"), true, QStringLiteral("ODBC 标准连接"));
    } else if (t == QLatin1String("MYSQL") || t == QLatin1String("MySQL") || t == QLatin1String("mysql")
               || t == QLatin1String("ODBC") || t == QLatin1String("odbc")) {
        odbc(QStringLiteral("BCADB32"), false, QStringLiteral("ODBC 标准连接"));
    } else if (t == QLatin1String("Oracle")) {
        odbc(QStringLiteral("BCADB64"), true, QStringLiteral("Oracle 连接"));
    } else if (t == QLatin1String("PostgreSQL")) {
        plan.known = true;
        plan.driver = QStringLiteral("QPSQL");
        plan.withCredentials = true;
        plan.host = s.server;
        // "host:port" names another port; an address with more colons is IPv6.
        const int colon = s.server.lastIndexOf(QLatin1Char(':'));
        if (colon > 0 && s.server.count(QLatin1Char(':')) == 1) {
            bool ok = false;
            const int port = s.server.mid(colon + 1).toInt(&ok);
            if (ok && port > 0 && port < 65536) {
                plan.host = s.server.left(colon);
                plan.port = port;
            }
        }
        plan.connectOptions = QStringLiteral("connect_timeout=") + timeout;
        plan.logLine = QStringLiteral("PostgreSQL 连接");
    }
    return plan;
}

int readLoginTimeout(const QString &iniPath, int fallback)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("remotedb"));
    bool ok = false;
    const int seconds = ini.value(QStringLiteral("loginTimeoutSeconds"), fallback).toInt(&ok);
    const int timeout = ok ? std::clamp(seconds, 1, 60) : fallback;
    qDebug() << "remote database: login waited for at most" << timeout << "s";
    return timeout;
}

namespace {

void configure(QSqlDatabase &db, const ConnectionPlan &plan, const ConnectionSettings &settings)
{
    if (plan.driver == QLatin1String("QPSQL")) {
        db.setHostName(plan.host);
        db.setPort(plan.port);
        db.setDatabaseName(settings.database);
    } else {
        db.setDatabaseName(plan.dataSource);
    }
    if (plan.withCredentials) {
        db.setUserName(settings.account);
        db.setPassword(settings.password);
    }
    db.setConnectOptions(plan.connectOptions);
}

// The trial opens under way, and their end told to whoever waits for all
// of them.
struct RunningTrials
{
    std::mutex lock;
    std::condition_variable ended;
    int count = 0;
};

RunningTrials &runningTrials()
{
    // Never destroyed: a trial may still end while the program exits.
    static RunningTrials *const trials = new RunningTrials;
    return *trials;
}

// What a trial open tells the thread that waits for it.
struct Trial
{
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    bool opened = false;
    QString error;
};

// Whether the server answers at all, within the login timeout whatever
// the driver makes of it: some drivers (MariaDB's ODBC driver) ignore the
// timeout and wait for a silent server for minutes. The trial runs on a
// thread of its own that nobody waits for once the time is up; it ends
// when the driver gives up. False, with the reason, when the server did
// not answer in time or refused.
bool serverAnswers(const ConnectionPlan &plan, const ConnectionSettings &settings, const QString &name,
                   QString *error)
{
    static std::atomic<int> serial{0};
    const QString trialName = name + QStringLiteral("-trial-") + QString::number(++serial);
    auto trial = std::make_shared<Trial>();
    {
        std::lock_guard<std::mutex> hold(runningTrials().lock);
        ++runningTrials().count;
    }
    std::thread([plan, settings, trialName, trial] {
        bool opened = false;
        QString reason;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(plan.driver, trialName);
            configure(db, plan, settings);
            opened = db.open();
            reason = db.lastError().text();
            db.close();
        }
        QSqlDatabase::removeDatabase(trialName);
        {
            std::lock_guard<std::mutex> hold(trial->lock);
            trial->finished = true;
            trial->opened = opened;
            trial->error = reason;
            trial->done.notify_all();
        }
        std::lock_guard<std::mutex> hold(runningTrials().lock);
        --runningTrials().count;
        runningTrials().ended.notify_all();
    }).detach();
    const int seconds = qMax(1, settings.loginTimeoutSeconds);
    std::unique_lock<std::mutex> hold(trial->lock);
    if (!trial->done.wait_for(hold, std::chrono::seconds(seconds) + std::chrono::milliseconds(500),
                              [&trial] { return trial->finished; })) {
        *error = RemoteDatabase::tr("数据库服务器%n秒内没有应答", nullptr, int(seconds));
        return false;
    }
    if (!trial->opened) {
        *error = trial->error;
        return false;
    }
    return true;
}

} // namespace

int trialsRunning()
{
    std::lock_guard<std::mutex> hold(runningTrials().lock);
    return runningTrials().count;
}

bool waitForTrials(int ms)
{
    std::unique_lock<std::mutex> hold(runningTrials().lock);
    return runningTrials().ended.wait_for(hold, std::chrono::milliseconds(qMax(0, ms)),
                                          [] { return runningTrials().count == 0; });
}

personsearch::RemoteNames personNames(const NameMap &p)
{
    personsearch::RemoteNames names;
    names.table = p.name(QStringLiteral("Persontable"));
    names.uid = p.name(QStringLiteral("UID"));
    names.name = p.name(QStringLiteral("Name"));
    names.sex = p.name(QStringLiteral("Sex"));
    names.birthYear = p.name(QStringLiteral("BirthYear"));
    names.height = p.name(QStringLiteral("Height"));
    names.phone = p.name(QStringLiteral("Phone"));
    names.note = p.name(QStringLiteral("Note"));
    return names;
}

// Everything that touches the remote connection; lives on the database thread.
class Worker : public QObject
{
public:
    Worker(const QString &connectionName, RemoteDatabase *front)
        : m_name(connectionName)
        , m_front(front)
    {
    }

    void connectDatabase(const ConnectionSettings &settings, const NameMap &persons, const NameMap &results);
    // `inForce`: the settings in force now, when the caller gives them.
    void writeResult(const WriteBackRecord &record, const std::optional<ConnectionSettings> &inForce,
                     const NameMap &persons, const NameMap &results);
    void lookupPerson(const QString &text, const QString &language, const std::optional<ConnectionSettings> &inForce,
                      const NameMap &persons, const NameMap &results);
    void release();
    // Set when the program closes: requests still waiting are dropped, so
    // closing waits for at most the one under way.
    std::atomic<bool> closing{false};

private:
    using LinkState = RemoteDatabase::LinkState;
    using WriteOutcome = RemoteDatabase::WriteOutcome;

    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }
    bool reopen(QString *error);
    bool openWithinTimeout(QString *error);
    // Opens the connection once more, the status line following it; false,
    // with the reason, when it could not be opened.
    bool reconnect(QString *error);
    enum class Attempt { Done, StatementFailed };
    Attempt attemptWrite(const WriteBackRecord &record, WriteOutcome *outcome);
    enum class RowPresence { There, Missing, Unknown };
    // Whether the row of the check statement is in the table now.
    RowPresence rowPresent(const Statement &check);
    // Deletes the row a failed write inserted; false (m_lastError says why)
    // when the delete itself failed.
    bool removeCreatedRow(const Statement &remove);
    bool run(QSqlQuery &query, const Statement &statement, const char *what);
    void takeMaps(const NameMap &persons, const NameMap &results);
    bool openFirstTime(const NameMap &persons, const NameMap &results, QString *error);
    // Registers and opens the connection of `settings` and loads the
    // mappings, the status line following it; false, with the reason, when
    // it is not open with its mappings loaded.
    bool open(const ConnectionSettings &settings, const NameMap &persons, const NameMap &results, QString *error);
    // The connection held was made with `inForce` (apart from the mode and
    // the language) and was wanted: nothing to make anew.
    bool madeWith(const ConnectionSettings &inForce) const;
    // Before a write or a lookup: a connection made with other settings
    // than those in force (changed since, or no connection wanted when it
    // was made) is made anew with them. False, with the reason, when that
    // failed.
    bool followSettings(const std::optional<ConnectionSettings> &inForce, const NameMap &persons,
                        const NameMap &results, QString *error);

    // Every answer goes to the front on its own thread, passed on there once
    // no statement of the program waits for the local database (what
    // listens may write to it: a person looked up is stored).
    template <typename Emit>
    void toFront(Emit emitIt)
    {
        // A front that stopped waiting for this thread may be gone.
        if (closing)
            return;
        QPointer<RemoteDatabase> front = m_front;
        QMetaObject::invokeMethod(
            m_front,
            [front, emitIt] {
                if (!front)
                    return;
                storage::LockWait::instance().whenFree(front, [front, emitIt] {
                    if (front)
                        emitIt(front.data());
                });
            },
            Qt::QueuedConnection);
    }
    void status(const QString &text)
    {
        m_lastStatus = text;
        toFront([text](RemoteDatabase *front) { emit front->statusChanged(text); });
    }
    // A text about the connection itself.
    void linkStatus(const QString &text)
    {
        status(text);
        toFront([text](RemoteDatabase *front) { emit front->connectionChanged(text); });
    }
    void connected(LinkState state)
    {
        toFront([state](RemoteDatabase *front) { emit front->connectFinished(state); });
    }
    void written(const WriteBackRecord &record, WriteOutcome outcome)
    {
        // A write that did not happen says why in its last status text.
        const QString reason =
            outcome == WriteOutcome::Inserted || outcome == WriteOutcome::Updated ? QString() : m_lastStatus;
        const QString testID = record.testID;
        const quint64 send = record.send;
        toFront([testID, outcome, reason, send](RemoteDatabase *front) {
            emit front->writeFinished(testID, outcome, reason, send);
        });
    }
    void lookedUp(const QString &text, const personsearch::RemoteLookup &lookup, bool reached)
    {
        toFront([text, lookup, reached](RemoteDatabase *front) { emit front->personLookedUp(text, lookup, reached); });
    }

    QString m_name;
    RemoteDatabase *m_front;
    ConnectionSettings m_settings;
    NameMap m_persons;
    NameMap m_results;
    bool m_mapsLoaded = false;
    // A connection was asked for (mode, kind and server set), whether or
    // not it opened: a write may open it later.
    bool m_wanted = false;
    QString m_lastError; // the driver's text of the last failed statement
    QString m_lastStatus;
};

void Worker::takeMaps(const NameMap &persons, const NameMap &results)
{
    m_persons = persons;
    m_results = results;
    m_mapsLoaded = true;
    for (const QString &line : logLines(persons, results))
        qDebug().noquote() << line;
}

void Worker::release()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        QSqlDatabase old = database();
        old.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

void Worker::connectDatabase(const ConnectionSettings &settings, const NameMap &persons, const NameMap &results)
{
    if (closing)
        return;
    qDebug() << "连接远程数据库";
    m_wanted = false;
    m_mapsLoaded = false;
    if (settings.mode != 0 && settings.mode != 1) {
        qDebug() << "不连接远程数据库";
        linkStatus(RemoteDatabase::tr("不连接远程数据库"));
        connected(LinkState::NotWanted);
        return;
    }
    QString error;
    open(settings, persons, results, &error);
}

bool Worker::open(const ConnectionSettings &settings, const NameMap &persons, const NameMap &results,
                  QString *failure)
{
    m_wanted = false;
    m_mapsLoaded = false;
    qDebug() << "远程数据库类型DB type=====" << settings.type;
    // They reach the server inside the driver's login lines.
    for (const auto &field : {std::make_pair(RemoteDatabase::tr("数据库IP地址"), settings.server),
                              std::make_pair(RemoteDatabase::tr("数据库名称"), settings.database),
                              std::make_pair(RemoteDatabase::tr("数据库用户名"), settings.account),
                              std::make_pair(RemoteDatabase::tr("数据库密码"), settings.password)}) {
        const QString refusal = controlCharacterRefusal(field.first, field.second);
        if (!refusal.isEmpty()) {
            qDebug().noquote() << "远程数据库设置被拒绝:" << refusal;
            release();
            linkStatus(refusal);
            connected(LinkState::Failed);
            *failure = refusal;
            return false;
        }
    }
    const ConnectionPlan plan = planConnection(settings);
    bool opened = false;
    QString error;
    if (!plan.known) {
        qDebug() << "未知的数据库类型，请重新设置";
        error = RemoteDatabase::tr("未知的数据库类型，请重新设置");
    } else {
        // The connection of an earlier run goes first, so its name is free.
        release();
        m_settings = settings;
        QSqlDatabase db = QSqlDatabase::addDatabase(plan.driver, m_name);
        configure(db, plan, settings);
        qDebug() << plan.logLine << plan.driver << "source" << plan.dataSource << "host" << plan.host << "port"
                 << plan.port << "user" << (plan.withCredentials ? settings.account : QString());
        opened = openWithinTimeout(&error);
        qDebug() << (opened ? "连接数据库ok" : "连接数据库失败") << (opened ? QString() : error);
    }
    if (settings.server.isEmpty()) {
        qDebug() << "未设置远程数据库";
        *failure = RemoteDatabase::tr("未设置远程数据库");
        linkStatus(*failure);
        connected(LinkState::NotConfigured);
        return false;
    }
    m_wanted = plan.known;
    if (!opened) {
        qDebug() << "远程数据库连接失败!" << error;
        // The reason is shown, not only logged: a silent server, a refused
        // login, a missing data source each call for something else.
        *failure = error.simplified();
        linkStatus(RemoteDatabase::tr("连接远程数据库失败: %1").arg(*failure));
        connected(LinkState::Failed);
        return false;
    }
    qDebug() << "远程数据库连接成功!";
    takeMaps(persons, results);
    for (const NameMap *map : {&m_persons, &m_results}) {
        if (!map->usable()) {
            qDebug().noquote() << "远程数据库映射被拒绝:" << map->refusal;
            linkStatus(map->refusal);
            connected(LinkState::MappingRefused);
            return true;
        }
    }
    linkStatus(RemoteDatabase::tr("连接远程数据库成功"));
    connected(LinkState::Connected);
    return true;
}

bool Worker::madeWith(const ConnectionSettings &s) const
{
    const ConnectionSettings &m = m_settings;
    return m_wanted && s.type == m.type && s.server == m.server && s.database == m.database
           && s.account == m.account && s.password == m.password && s.loginTimeoutSeconds == m.loginTimeoutSeconds;
}

bool Worker::followSettings(const std::optional<ConnectionSettings> &inForce, const NameMap &persons,
                            const NameMap &results, QString *error)
{
    if (!inForce || (inForce->mode != 0 && inForce->mode != 1) || madeWith(*inForce))
        return true;
    // Changed in the settings dialog, or no connection was wanted when the
    // program connected (the mode was "不连接" then): the settings of now,
    // from this request on.
    qDebug() << "远程数据库设置已改变,以新的设置连接";
    linkStatus(RemoteDatabase::tr("连接后台数据库中......"));
    return open(*inForce, persons, results, error);
}

bool Worker::reconnect(QString *error)
{
    qDebug() << "重新连接远程数据库...";
    linkStatus(RemoteDatabase::tr("重新连接远程数据库..."));
    if (!reopen(error)) {
        qDebug() << "重连失败" << *error;
        linkStatus(RemoteDatabase::tr("远程数据库无法连接: %1").arg(error->simplified()));
        return false;
    }
    qDebug() << "重连成功";
    linkStatus(RemoteDatabase::tr("重连成功"));
    return true;
}

bool Worker::reopen(QString *error)
{
    if (!QSqlDatabase::contains(m_name)) {
        *error = RemoteDatabase::tr("没有远程数据库连接");
        return false;
    }
    database().close();
    return openWithinTimeout(error);
}

bool Worker::openWithinTimeout(QString *error)
{
    // The connection is opened only once a trial showed that the server
    // answers, so this thread never waits longer than the login timeout.
    if (!serverAnswers(planConnection(m_settings), m_settings, m_name, error))
        return false;
    QSqlDatabase db = database();
    if (db.open())
        return true;
    *error = db.lastError().text();
    return false;
}

bool Worker::run(QSqlQuery &query, const Statement &statement, const char *what)
{
    qDebug().noquote() << what << statement.logText();
    if (!query.prepare(statement.text)) {
        m_lastError = query.lastError().text();
        qDebug().noquote() << what << "failed:" << m_lastError;
        return false;
    }
    for (const QVariant &value : statement.values)
        query.addBindValue(value);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        qDebug().noquote() << what << "failed:" << m_lastError;
        return false;
    }
    return true;
}

Worker::Attempt Worker::attemptWrite(const WriteBackRecord &record, WriteOutcome *outcome)
{
    QSqlDatabase db = database();
    const WriteBackPlan plan = planWriteBack(m_results, record);
    // Insert and update of one result are one transaction where the driver
    // offers one. A table that does not roll back (MariaDB's MyISAM says
    // nothing and keeps the row) is not trusted to: a refused update takes
    // back the row the insert made with a delete of its own.
    const bool transaction = db.driver() && db.driver()->hasFeature(QSqlDriver::Transactions);
    if (transaction && !db.transaction()) {
        m_lastError = db.lastError().text();
        qDebug().noquote() << "begin failed:" << m_lastError;
        return Attempt::StatementFailed;
    }
    bool created = false;
    bool rolledBack = false;
    auto fail = [&](const QString &text) {
        if (transaction && !rolledBack && !db.rollback())
            qDebug().noquote() << "rollback failed:" << db.lastError().text();
        QString shown = text;
        if (created && !removeCreatedRow(plan.remove)) {
            shown += QLatin1Char(' ')
                + RemoteDatabase::tr("测试编号为%1的不完整的行可能留在远程数据库中,无法删除: %2")
                      .arg(record.testID, m_lastError);
        }
        qDebug().noquote() << shown;
        status(shown);
        *outcome = WriteOutcome::Failed;
        return Attempt::Done;
    };
    // A write that went out and got no answer: the connection is gone, so
    // the database may have done it, in part where a table does not roll
    // back, and nothing can be taken back over it. A server that answered
    // with a refusal still answers: the rollback of the transaction (a
    // transaction a refused statement aborted takes nothing else first), or
    // outside one the check asked again.
    auto answered = [&] {
        const QString error = m_lastError;
        bool answers = false;
        if (transaction) {
            rolledBack = db.rollback();
            answers = rolledBack;
            if (!answers)
                qDebug().noquote() << "rollback failed:" << db.lastError().text();
        } else {
            answers = rowPresent(plan.check) != RowPresence::Unknown;
        }
        m_lastError = error;
        return answers;
    };
    auto unanswered = [&] {
        const QString shown =
            RemoteDatabase::tr("远程数据库在回答之前断开了连接,不知道结果是否已写入: %1").arg(m_lastError);
        qDebug().noquote() << shown;
        status(shown);
        *outcome = WriteOutcome::Unanswered;
        return Attempt::Done;
    };
    QSqlQuery query(db);
    if (!run(query, plan.check, "check:")) {
        if (transaction)
            db.rollback();
        return Attempt::StatementFailed;
    }
    const bool found = query.next();
    query.finish();
    status(RemoteDatabase::tr("开始上传远程数据库!"));
    if (found) {
        qDebug() << "数据库中已有该id数据,更新!";
        status(RemoteDatabase::tr("数据库中已有该id数据,更新!"));
    } else {
        qDebug() << "数据库中没有该数据";
        qDebug() << "插入行头（基本数据）";
        created = run(query, plan.insert, "insert:");
        query.finish();
        // A connection that ended with the insert under way: a table that
        // does not roll back (above) may hold the row.
        if (!created && !answered())
            return unanswered();
        if (!created)
            return fail(RemoteDatabase::tr("远程数据库插入错误,结果没有写入: %1").arg(m_lastError));
        qDebug() << "数据插入成功!";
        status(RemoteDatabase::tr("数据插入成功!"));
    }
    if (!plan.update.isEmpty()) {
        status(RemoteDatabase::tr("上传数据中!"));
        qDebug() << "填充测试数据";
        if (!run(query, plan.update, "update:")) {
            if (!answered())
                return unanswered();
            return fail(RemoteDatabase::tr("远程数据库更新错误,结果没有写入: %1").arg(m_lastError));
        }
        // A driver that cannot count the rows says -1. Some count only the
        // rows whose values changed (MariaDB's ODBC driver): an update of a
        // row that already holds these values counts 0 and has written all
        // the same. Only a row that is not there means nothing was written.
        const int affected = query.numRowsAffected();
        query.finish();
        if (affected == 0) {
            const RowPresence presence = rowPresent(plan.check);
            if (presence == RowPresence::Missing)
                return fail(RemoteDatabase::tr("远程数据库没有改动任何行,结果没有写入!"));
            if (presence == RowPresence::Unknown)
                return fail(RemoteDatabase::tr("远程数据库更新错误,结果没有写入: %1").arg(m_lastError));
            qDebug() << "the remote row already holds these values: nothing to change";
        }
    }
    if (transaction && !db.commit()) {
        m_lastError = db.lastError().text();
        qDebug().noquote() << "commit failed:" << m_lastError;
        // The commit went out; with no answer to it the database may have
        // committed before the connection ended.
        if (!answered())
            return unanswered();
        return fail(RemoteDatabase::tr("远程数据库提交失败,结果没有写入: %1").arg(m_lastError));
    }
    *outcome = found ? WriteOutcome::Updated : WriteOutcome::Inserted;
    qDebug() << "上传远程数据库完成!";
    status(RemoteDatabase::tr("上传远程数据库完成!"));
    return Attempt::Done;
}

Worker::RowPresence Worker::rowPresent(const Statement &check)
{
    QSqlQuery query(database());
    if (!run(query, check, "check again:"))
        return RowPresence::Unknown;
    const bool there = query.next();
    query.finish();
    return there ? RowPresence::There : RowPresence::Missing;
}

bool Worker::removeCreatedRow(const Statement &remove)
{
    // Outside the transaction, which has been rolled back: on a table that
    // rolls back there is nothing left to delete, on one that does not the
    // row the insert made goes now.
    QSqlQuery query(database());
    if (!run(query, remove, "remove the row this write made:"))
        return false;
    qDebug() << "rows removed:" << query.numRowsAffected();
    query.finish();
    return true;
}

bool Worker::openFirstTime(const NameMap &persons, const NameMap &results, QString *error)
{
    // The database did not open when the program connected (it may have
    // been down): it is opened now, and the mappings of this moment taken.
    qDebug() << "远程数据库没有连接过,现在连接";
    linkStatus(RemoteDatabase::tr("连接后台数据库中......"));
    if (!reopen(error)) {
        qDebug() << "远程数据库连接失败!" << *error;
        linkStatus(RemoteDatabase::tr("远程数据库无法连接: %1").arg(error->simplified()));
        return false;
    }
    takeMaps(persons, results);
    return true;
}

void Worker::writeResult(const WriteBackRecord &record, const std::optional<ConnectionSettings> &inForce,
                         const NameMap &persons, const NameMap &results)
{
    if (closing)
        return;
    qDebug() << "writeRemoteDB";
    qDebug() << "ceshiID=" << record.testID;
    auto finish = [&](WriteOutcome outcome) { written(record, outcome); };
    m_lastStatus.clear();
    if (record.testID == QLatin1String("0")) {
        qDebug() << " 模拟回写远程数据库";
        finish(WriteOutcome::Skipped);
        return;
    }
    if (inForce && inForce->server.isEmpty()) {
        qDebug() << "未设置远程数据库";
        status(RemoteDatabase::tr("未设置远程数据库"));
        finish(WriteOutcome::Skipped);
        return;
    }
    QString error;
    if (!followSettings(inForce, persons, results, &error)) {
        status(RemoteDatabase::tr("远程数据库无法连接,结果没有写入: %1").arg(error));
        finish(WriteOutcome::Failed);
        return;
    }
    if (!m_mapsLoaded) {
        QString error;
        if (!m_wanted) {
            qDebug() << "没有远程数据库连接";
            status(RemoteDatabase::tr("没有远程数据库连接,结果没有写入"));
            finish(WriteOutcome::Failed);
            return;
        }
        if (!openFirstTime(persons, results, &error)) {
            status(RemoteDatabase::tr("远程数据库无法连接,结果没有写入: %1").arg(error));
            finish(WriteOutcome::Failed);
            return;
        }
        const bool usable = m_persons.usable() && m_results.usable();
        linkStatus(usable ? RemoteDatabase::tr("连接远程数据库成功")
                          : (m_persons.usable() ? m_results.refusal : m_persons.refusal));
        connected(usable ? LinkState::Connected : LinkState::MappingRefused);
    }
    if (m_results.name(QStringLiteral("Resulttable")).isEmpty()) {
        qDebug() << (record.byHand ? "无结果表,数据库模式不上传" : "无结果表,不上传");
        status(record.byHand ? RemoteDatabase::tr("无结果表,数据库模式不上传") : RemoteDatabase::tr("无结果表,不上传"));
        finish(WriteOutcome::Skipped);
        return;
    }
    if (!m_results.usable()) {
        qDebug().noquote() << "远程结果映射被拒绝:" << m_results.refusal;
        status(m_results.refusal);
        finish(WriteOutcome::Failed);
        return;
    }
    if (m_results.name(storage::columnName(storage::ResultColumn::TestID)).isEmpty()) {
        qDebug() << "没有TestID字段";
        status(RemoteDatabase::tr("远程结果表没有指定TestID字段,结果没有写入!"));
        finish(WriteOutcome::Failed);
        return;
    }
    bool reopened = false;
    auto reconnect = [&]() {
        reopened = true;
        QString error;
        if (this->reconnect(&error))
            return true;
        status(RemoteDatabase::tr("重连失败,结果没有写入远程数据库: %1").arg(error));
        return false;
    };
    if (!database().isOpen()) {
        qDebug() << database().lastError().text();
        if (!reconnect()) {
            finish(WriteOutcome::Failed);
            return;
        }
    }
    qDebug() << "远程库已打开";
    WriteOutcome outcome = WriteOutcome::Failed;
    if (attemptWrite(record, &outcome) == Attempt::StatementFailed) {
        // The first statement failing may be a connection the server dropped:
        // it is made once more before the write is given up.
        if (!reopened) {
            if (!reconnect()) {
                finish(WriteOutcome::Failed);
                return;
            }
            if (attemptWrite(record, &outcome) == Attempt::Done) {
                finish(outcome);
                return;
            }
        }
        status(RemoteDatabase::tr("上传远程数据库失败: %1").arg(m_lastError));
        finish(WriteOutcome::Failed);
        return;
    }
    finish(outcome);
}

void Worker::lookupPerson(const QString &text, const QString &language,
                          const std::optional<ConnectionSettings> &inForce, const NameMap &persons,
                          const NameMap &results)
{
    if (closing)
        return;
    qDebug() << "本地没有,从远程数据库查询人员---------------------------";
    status(RemoteDatabase::tr("远程数据库查询人员"));
    personsearch::RemoteLookup none;
    QString error;
    if (!followSettings(inForce, persons, results, &error)) {
        status(RemoteDatabase::tr("重连失败,%1").arg(error));
        lookedUp(text, none, false);
        return;
    }
    if (!QSqlDatabase::contains(m_name)) {
        qDebug() << "重连失败" << "没有远程数据库连接";
        status(RemoteDatabase::tr("重连失败,%1").arg(RemoteDatabase::tr("没有远程数据库连接")));
        lookedUp(text, none, false);
        return;
    }
    bool reopened = false;
    auto reconnect = [&]() {
        reopened = true;
        QString error;
        if (this->reconnect(&error))
            return true;
        status(RemoteDatabase::tr("重连失败,%1").arg(error));
        return false;
    };
    if (!database().isOpen()) {
        qDebug() << database().lastError().text();
        if (!reconnect()) {
            lookedUp(text, none, false);
            return;
        }
    }
    if (!m_persons.usable()) {
        none.status = personsearch::RemoteLookup::UnsafeName;
        qDebug().noquote() << "远程人员映射被拒绝:" << m_persons.refusal;
        // The box beside the button says so at each lookup, not only when
        // the connection was opened.
        linkStatus(m_persons.refusal);
        lookedUp(text, none, false);
        return;
    }
    personsearch::RemoteLookup found = personsearch::lookupRemote(database(), personNames(m_persons), text, language);
    // A failed statement may be a session the server dropped: made once more.
    if (found.queryFailed && !reopened) {
        if (!reconnect()) {
            lookedUp(text, none, false);
            return;
        }
        found = personsearch::lookupRemote(database(), personNames(m_persons), text, language);
    }
    lookedUp(text, found, true);
}

RemoteDatabase::RemoteDatabase(const QString &connectionName, QObject *parent)
    : QObject(parent)
    , m_connectionName(connectionName)
    , m_thread(new QThread)
    , m_worker(new Worker(connectionName, this))
{
    qRegisterMetaType<personsearch::RemoteLookup>();
    qRegisterMetaType<LinkState>();
    qRegisterMetaType<WriteOutcome>();
    m_thread->setObjectName(QStringLiteral("remote database"));
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

RemoteDatabase::~RemoteDatabase()
{
    // Waits for a request under way as long as it takes (an open waits at
    // most its login timeout, whatever the driver does), unless stopWithin()
    // gave it a bound before.
    stopWithin(-1);
}

namespace {
std::atomic<int> leftRunning{0};
} // namespace

int threadsLeftRunning()
{
    return leftRunning;
}

bool RemoteDatabase::stopWithin(int ms)
{
    if (!m_thread)
        return true;
    // Requests behind the one under way are dropped; the connection is let
    // go on its own thread once that one is over, and the thread ends.
    m_worker->closing = true;
    QThread *thread = m_thread;
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker,
        [worker, thread] {
            worker->release();
            thread->quit();
        },
        Qt::QueuedConnection);
    m_thread = nullptr;
    m_worker = nullptr;
    if (!thread->wait(ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(ms))) {
        // A remote database that holds a statement up (a table another
        // client keeps locked) may do so without end: its thread is left
        // to end on its own, and tells nothing any more.
        qWarning() << "the remote database did not end its request within" << ms
                   << "ms; its thread is left to end on its own";
        ++leftRunning;
        return false;
    }
    delete worker;
    delete thread;
    return true;
}

void RemoteDatabase::connectDatabase(const ConnectionSettings &settings)
{
    if (!m_worker)
        return; // stopped
    emit statusChanged(tr("连接后台数据库中......"));
    emit connectionChanged(tr("连接后台数据库中......"));
    // The mappings live in the local database, which belongs to this thread.
    const NameMap persons = loadPersonMap();
    const NameMap results = loadResultMap();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, settings, persons, results] { worker->connectDatabase(settings, persons, results); },
        Qt::QueuedConnection);
}

void RemoteDatabase::writeResult(const WriteBackRecord &record)
{
    request(record, std::nullopt);
}

void RemoteDatabase::writeResult(const WriteBackRecord &record, const ConnectionSettings &inForce)
{
    request(record, inForce);
}

void RemoteDatabase::request(const WriteBackRecord &record, const std::optional<ConnectionSettings> &inForce)
{
    if (!m_worker)
        return; // stopped
    // Taken into use only when this write has to open the connection first.
    const NameMap persons = loadPersonMap();
    const NameMap results = loadResultMap();
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, record, inForce, persons, results] { worker->writeResult(record, inForce, persons, results); },
        Qt::QueuedConnection);
}

void RemoteDatabase::lookupPerson(const QString &text, const QString &language)
{
    if (!m_worker)
        return; // stopped
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, text, language] { worker->lookupPerson(text, language, std::nullopt, {}, {}); },
        Qt::QueuedConnection);
}

void RemoteDatabase::lookupPerson(const QString &text, const ConnectionSettings &inForce)
{
    if (!m_worker)
        return; // stopped
    // Taken into use only when this lookup has to open the connection first.
    const NameMap persons = loadPersonMap();
    const NameMap results = loadResultMap();
    QMetaObject::invokeMethod(m_worker,
                              [worker = m_worker, text, inForce, persons, results] {
                                  worker->lookupPerson(text, inForce.language, inForce, persons, results);
                              },
                              Qt::QueuedConnection);
}

} // namespace remotedb
