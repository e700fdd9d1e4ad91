#pragma once

#include "clock.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

// A fresh temporary folder made the working directory for the lifetime of
// the object; the previous working directory comes back afterwards.
class TempWorkDir
{
public:
    TempWorkDir();
    ~TempWorkDir();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A work folder with a fresh default database, on a fixed day after every
// fixture's TestID (2026-06-01 10:00), so an import never depends on the
// day the test runs; all undone when it goes.
class ImportTestDay
{
public:
    ImportTestDay();
    ~ImportTestDay();
    bool isOpen() const { return m_open; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    FixedClock m_clock;
    TempWorkDir m_dir;
    bool m_open = false;
};

// Opens a fresh database made from the schema as the default connection in
// the current working directory. False when it could not be made.
bool openFreshDefaultDatabase();

// Closes and removes the default connection.
void closeDefaultDatabase();

// Every row of `tables` on the default connection, a line each under its
// table's name, to compare what is stored before and after a step; a table
// that cannot be read gives "<table not read>".
QString storedTables(const QStringList &tables);

// Reads one whole text file (empty when missing).
QByteArray readFile(const QString &path);

// Running a test step as a user who cannot write what it cannot: tests run
// as root in CI, and root writes read-only files anyway. When this process
// is root, the command line that runs `program` as the unprivileged user
// "nobody" (setpriv); otherwise just `program`. The arguments follow.
QStringList unprivilegedCommand(const QString &program);
bool runningAsRoot();

// The current case (data row) of the test function `function` run again by
// this test program as the unprivileged user, in a process of its own;
// fails the case when that run fails. For a case that needs a file or
// folder this process cannot help writing (root writes read-only ones).
void runCaseUnprivileged(const char *function);

// Lets every user into `path` (a temporary folder is only its owner's).
bool openToEveryone(const QString &path);

// Waits (with events) for `process` to end; kills it after `timeoutMs`.
// False when it had to be killed.
bool finishProcess(QProcess &process, int timeoutMs);

// The reading end of the FIFO at `path`, opened without waiting for a
// writer and held for the lifetime of the object. A check that the program
// leaves a FIFO alone holds it: a program that opened the FIFO for writing
// would then find a reader instead of waiting for one for ever, and the
// test fails on what it wrote instead of hanging.
class FifoReader
{
public:
    explicit FifoReader(const QString &path);
    ~FifoReader();
    FifoReader(const FifoReader &) = delete;
    FifoReader &operator=(const FifoReader &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Nothing was written to the FIFO: a read finds no data (no writer, or
    // a writer that wrote nothing).
    bool nothingWritten() const;

private:
    int m_fd = -1;
};

// Another program holding the database file `path`: a connection of its own
// that begins a transaction with `begin` ("BEGIN IMMEDIATE": held for
// writing, "BEGIN EXCLUSIVE": for reading too) and runs `statements` in it,
// until release() (committed when `commit`) or the object goes (rolled
// back). isHolding() is false when it could not take the file.
class DatabaseHolder
{
public:
    DatabaseHolder(const QString &path, const QString &begin, const QStringList &statements = {});
    ~DatabaseHolder();
    DatabaseHolder(const DatabaseHolder &) = delete;
    DatabaseHolder &operator=(const DatabaseHolder &) = delete;

    bool isHolding() const { return m_holding; }
    bool release(bool commit = false);

private:
    QString m_connection;
    bool m_holding = false;
};

// A full disk: a small tmpfs mounted on `path` (an existing, empty folder)
// for the lifetime of the object. Mounting takes root (and the right to
// mount); without it isMounted() is false and why() says so. fill() then
// takes every byte left but `leave` (rounded to the disk's pages), so the
// next write to the disk fails for want of room, at once or after those
// bytes; free() gives the room back.
class SmallDisk
{
public:
    SmallDisk(const QString &path, int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString why() const { return m_why; }
    bool fill(qint64 leave = 0);
    void free();
    // Mounted again read-only (a disk write-protected, or one the system
    // made read-only), with what it holds.
    bool setReadOnly();

private:
    QString m_path;
    bool m_mounted = false;
    QString m_why;
};
