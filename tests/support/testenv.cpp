/*
 * Helpers that give each test a controlled environment: a temporary working directory, a fresh
 * default database, a fixed clock, a rerun of the current case as an unprivileged user, a small
 * tmpfs disk that can be filled or made read-only, a second connection holding a transaction on a
 * database file, and a non-blocking FIFO reader. Most are scoped objects whose destructors undo
 * what their constructors did, so the previous working directory, clock, mount or transaction
 * state comes back when the test leaves scope. ImportTestDay sets its clock first, then opens the
 * database inside its folder.
 */
#include "testenv.h"

#include "localdatabase.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QCoreApplication>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

TempWorkDir::TempWorkDir()
    : m_previous(QDir::currentPath())
{
    // When the temporary folder could not be made the working directory stays as it was; the
    // destructor still sets m_previous back, which is then the same directory.
    if (m_dir.isValid())
        QDir::setCurrent(m_dir.path());
}

TempWorkDir::~TempWorkDir()
{
    QDir::setCurrent(m_previous);
}

bool openFreshDefaultDatabase()
{
    // Closing first releases the file so it can be removed, and removing it lets openDefault make
    // it anew in the current working directory.
    closeDefaultDatabase();
    QFile::remove(localdb::fileName());
    return localdb::openDefault().ok;
}

void closeDefaultDatabase()
{
    const QString name = QLatin1String(QSqlDatabase::defaultConnection);
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QString storedTables(const QStringList &tables)
{
    QString out;
    for (const QString &table : tables) {
        QSqlQuery q;
        // Runs on the default connection; each value is followed by '|', so a row (1, "a") gives
        // the line "1|a|".
        if (!q.exec(QStringLiteral("SELECT * FROM %1").arg(table)))
            return QStringLiteral("<%1 not read>").arg(table);
        out += table + QLatin1Char('\n');
        while (q.next()) {
            for (int i = 0; i < q.record().count(); ++i)
                out += q.value(i).toString() + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
    }
    return out;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

QStringList unprivilegedCommand(const QString &program)
{
    if (!runningAsRoot())
        return {program};
    // Both user and group are set to 65534, and supplementary groups are dropped so root's group
    // rights do not carry over.
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
            QStringLiteral("--clear-groups"), program};
}

void runCaseUnprivileged(const char *function)
{
    QProcess child;
    QStringList command = unprivilegedCommand(QCoreApplication::applicationFilePath());
    // The child is this same test binary given "function:tag", which QTest takes as the single
    // data row to run.
    command << QStringLiteral("%1:%2").arg(QLatin1String(function), QString::fromUtf8(QTest::currentDataTag()));
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(command.takeFirst(), command);
    QVERIFY2(child.waitForFinished(120000), "the unprivileged run did not end");
    const QByteArray output = child.readAll();
    // What failed there, without the run's chatter (a failure's message
    // is cut to a length).
    QByteArray failures;
    bool inFailure = false;
    // A block starts at a FAIL! line and runs until a PASS, QDEBUG or QWARN line, so a multi-line
    // failure message is kept whole; when no block is found the full output is shown instead.
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("FAIL!"))
            inFailure = true;
        else if (line.startsWith("PASS") || line.startsWith("QDEBUG") || line.startsWith("QWARN"))
            inFailure = false;
        if (inFailure)
            failures += line + '\n';
    }
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             (failures.isEmpty() ? output : failures).constData());
}

bool openToEveryone(const QString &path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

bool finishProcess(QProcess &process, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Events are processed in 20 ms slices so handlers connected to the process run during the
    // wait, and the short waitForFinished lets QProcess notice the exit.
    while (process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(5);
    }
    if (process.state() == QProcess::NotRunning)
        return true;
    // After the timeout the process is killed and given up to 5 s to end.
    process.kill();
    process.waitForFinished(5000);
    return false;
}

SmallDisk::SmallDisk(const QString &path, int kilobytes)
    : m_path(path)
{
    if (!runningAsRoot()) {
        m_why = QStringLiteral("a small disk (tmpfs) can only be mounted as root");
        return;
    }
    // mode=0777 lets an unprivileged child write on the disk; kilobytes 64 gives
    // "size=64k,mode=0777".
    const QByteArray options = QByteArray("size=") + QByteArray::number(kilobytes) + "k,mode=0777";
    if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
        != 0) {
        m_why = QStringLiteral("tmpfs not mounted on %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH detaches the mount lazily, so the destructor does not fail when files on the disk
    // are still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

bool SmallDisk::fill(qint64 leave)
{
    if (!m_mounted)
        return false;
    QFile filler(QDir(m_path).filePath(QStringLiteral(".filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    // Whole blocks first, then single bytes into what is left; bounded by
    // the size of the disk.
    const QByteArray block(4096, '\0');
    // At most 2^20 blocks of 4096 bytes; each loop stops at its first short or failed write, and
    // the byte loop takes what a whole block no longer fits into.
    for (int i = 0; i < 1 << 20 && filler.write(block) == block.size(); ++i) {
    }
    for (int i = 0; i < 8192 && filler.write("\0", 1) == 1; ++i) {
    }
    if (leave > 0) {
        // Whole pages given back from the end of the filler.
        const qint64 pages = (leave + 4095) / 4096;
        return filler.resize(qMax<qint64>(0, (filler.size() / 4096 - pages) * 4096));
    }
    return true;
}

void SmallDisk::free()
{
    QFile::remove(QDir(m_path).filePath(QStringLiteral(".filler")));
}

bool SmallDisk::setReadOnly()
{
    // The remount keeps the files; MS_NOSUID and MS_NODEV are passed again so the new flags still
    // include them.
    return m_mounted
           && ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs",
                      MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr)
                  == 0;
}

DatabaseHolder::DatabaseHolder(const QString &path, const QString &begin, const QStringList &statements)
    : m_connection(QStringLiteral("qx_test_holder_%1").arg(quintptr(this)))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    if (!db.open())
        return;
    QSqlQuery q(db);
    // m_holding ends true only when the begin statement and every statement succeed; after the
    // first failure the && skips the remaining exec calls.
    m_holding = q.exec(begin);
    for (const QString &statement : statements)
        m_holding = m_holding && q.exec(statement);
}

DatabaseHolder::~DatabaseHolder()
{
    // With no argument release rolls back whatever the statements did, and its handle is gone
    // before removeDatabase runs.
    release();
    QSqlDatabase::removeDatabase(m_connection);
}

bool DatabaseHolder::release(bool commit)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Not open means never opened or already released, so a second release returns false without
    // running anything.
    if (!db.isOpen())
        return false;
    const bool ended = QSqlQuery(db).exec(commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    db.close();
    m_holding = false;
    return ended;
}

ImportTestDay::ImportTestDay()
    : m_clock(QDateTime(QDate(2026, 6, 1), QTime(10, 0)))
{
    // The fixed clock is installed before the database opens and cleared in the destructor before
    // m_clock itself is destroyed.
    Clock::setInstance(&m_clock);
    m_open = m_dir.isValid() && openFreshDefaultDatabase();
}

ImportTestDay::~ImportTestDay()
{
    // The destructor body runs before m_dir puts the old working directory back, so the database
    // is closed while its folder still exists.
    closeDefaultDatabase();
    Clock::setInstance(nullptr);
}

// O_NONBLOCK lets the open return at once with no writer present; O_CLOEXEC keeps the descriptor
// out of programs this process starts.
FifoReader::FifoReader(const QString &path)
    : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{
}

FifoReader::~FifoReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FifoReader::nothingWritten() const
{
    if (m_fd < 0)
        return false;
    char c;
    // A read of 0 bytes means no writer is open, and EAGAIN or EWOULDBLOCK means a writer is open
    // but sent nothing; both count as nothing written. Data, another error, or 100 interrupted
    // reads in a row give false.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const ssize_t n = ::read(m_fd, &c, 1);
        if (n >= 0)
            return n == 0;
        if (errno != EINTR)
            return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    return false;
}
