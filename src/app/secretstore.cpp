/*
 * Chooses which secret store answers the program's password calls and implements two stores: an
 * in-memory map and the system credential store through QtKeychain. Each keychain call builds a
 * job, hands it to one long-lived worker thread, and blocks the caller on a semaphore until the
 * job finishes or the timeout passes. QtKeychain's error code is then mapped to Ok, NotFound or
 * Unavailable. On top, the passwords namespace keeps a per-run table of values in force: load and
 * save update it whatever the store answered, and current reads only that table, never the store.
 */
#include "secretstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSemaphore>
#include <QThread>

#include <functional>
#include <memory>

#include <qt5keychain/keychain.h>

// ---------------------------------------------------------------- the store in force

namespace {
SecretStore *installed = nullptr;
}

// An installed store wins; otherwise a function-local static KeychainSecretStore with the default
// service and timeout is built on the first call.
SecretStore &SecretStore::instance()
{
    if (installed)
        return *installed;
    static KeychainSecretStore system;
    return system;
}

void SecretStore::setInstance(SecretStore *store)
{
    // Only the pointer is kept, so the caller must keep the store alive while it is installed;
    // nullptr falls back to the system store.
    installed = store;
}

// ---------------------------------------------------------------- in memory

SecretStore::Result MemorySecretStore::read(const QString &key, QString *value, QString *error)
{
    // Reachability is checked before the lookup, so an unreachable store answers Unavailable even
    // for keys it holds.
    if (!reachable) {
        if (error)
            *error = QStringLiteral("the credential store cannot be reached");
        return Result::Unavailable;
    }
    const auto it = entries.constFind(key);
    if (it == entries.constEnd())
        return Result::NotFound;
    if (value)
        *value = it.value();
    return Result::Ok;
}

SecretStore::Result MemorySecretStore::write(const QString &key, const QString &value, QString *error)
{
    if (!reachable) {
        if (error)
            *error = QStringLiteral("the credential store cannot be reached");
        return Result::Unavailable;
    }
    // An existing entry under the same key is overwritten.
    entries.insert(key, value);
    return Result::Ok;
}

SecretStore::Result MemorySecretStore::remove(const QString &key, QString *error)
{
    if (!reachable) {
        if (error)
            *error = QStringLiteral("the credential store cannot be reached");
        return Result::Unavailable;
    }
    // A key absent from the map still gives Ok, as the contract for remove requires.
    entries.remove(key);
    return Result::Ok;
}

// ---------------------------------------------------------------- QtKeychain

KeychainSecretStore::KeychainSecretStore(const QString &service, int timeoutMs)
    : m_service(service)
    , m_timeoutMs(timeoutMs)
{
}

namespace {

// Every keychain job runs on one worker thread with its own event loop, and
// the caller blocks on a semaphore. So a call from the GUI thread runs no
// nested event loop there: no timer, quit or click of the caller is handled
// in the middle of reading a password. QtKeychain queues its jobs through
// one executor, which lives on this thread for the whole run.
QObject *keychainWorker()
{
    static QObject *worker = [] {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("keychain"));
        auto *object = new QObject;
        object->moveToThread(thread);
        thread->start();
        // Stopped when the application object goes; a job that hangs past
        // the wait is left behind rather than blocking the exit.
        qAddPostRoutine([] {
            // The static is already set by the time this routine runs, so this call returns the
            // same worker instead of building another.
            QThread *t = keychainWorker()->thread();
            t->quit();
            t->wait(3000);
        });
        return object;
    }();
    return worker;
}

// Shared through a shared_ptr between the caller and the worker-thread lambda, so a caller that
// gave up on a timeout leaves the state alive for the late finished handler.
struct JobState
{
    QSemaphore done;
    QKeychain::Error code = QKeychain::OtherError;
    QString errorText;
    QString data;
};

SecretStore::Result runJob(const std::function<QKeychain::Job *()> &make, int timeoutMs, QString *value,
                           QString *error)
{
    auto state = std::make_shared<JobState>();
    QObject *worker = keychainWorker();
    // Once the post routine has quit the thread, a queued job would never run; answering at once
    // avoids waiting out the whole timeout.
    if (!worker->thread()->isRunning()) {
        if (error)
            *error = QStringLiteral("the credential store is no longer available (shutting down)");
        return SecretStore::Result::Unavailable;
    }
    // The queued call runs the lambda on the worker's thread, so make() creates the job there and
    // the job lives on that thread.
    QMetaObject::invokeMethod(
        worker,
        [state, make] {
            QKeychain::Job *job = make();
            job->setAutoDelete(true);
            job->setInsecureFallback(false); // never a plain file instead of the store
            // The release comes last, after every field is written, so the caller reads complete
            // results once it acquires the semaphore.
            QObject::connect(job, &QKeychain::Job::finished, [state](QKeychain::Job *finished) {
                state->code = finished->error();
                state->errorText = finished->errorString();
                // Only read jobs carry text; write and delete jobs leave data empty.
                if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(finished))
                    state->data = read->textData();
                state->done.release();
            });
            job->start();
        },
        Qt::QueuedConnection);
    // Blocks this thread for at most timeoutMs without handling its events; after a timeout the
    // job may still finish later, and its result is dropped.
    if (!state->done.tryAcquire(1, timeoutMs)) {
        if (error)
            *error = QStringLiteral("the credential store did not answer in time");
        return SecretStore::Result::Unavailable;
    }
    switch (state->code) {
    case QKeychain::NoError:
        if (value)
            *value = state->data;
        return SecretStore::Result::Ok;
    case QKeychain::EntryNotFound: return SecretStore::Result::NotFound;
    default: break;
    }
    // Any other QtKeychain error counts as Unavailable, with QtKeychain's text or a generic one
    // when that text is empty.
    if (error)
        *error = state->errorText.isEmpty() ? QStringLiteral("the credential store refused the request")
                                            : state->errorText;
    return SecretStore::Result::Unavailable;
}

} // namespace

SecretStore::Result KeychainSecretStore::read(const QString &key, QString *value, QString *error)
{
    // The lambda captures copies rather than this, because it runs on the worker thread and may
    // run after this call has returned on a timeout.
    const QString service = m_service;
    return runJob(
        [service, key]() -> QKeychain::Job * {
            auto *job = new QKeychain::ReadPasswordJob(service);
            job->setKey(key);
            return job;
        },
        m_timeoutMs, value, error);
}

SecretStore::Result KeychainSecretStore::write(const QString &key, const QString &value, QString *error)
{
    const QString service = m_service;
    return runJob(
        [service, key, value]() -> QKeychain::Job * {
            auto *job = new QKeychain::WritePasswordJob(service);
            job->setKey(key);
            job->setTextData(value);
            return job;
        },
        m_timeoutMs, nullptr, error);
}

SecretStore::Result KeychainSecretStore::remove(const QString &key, QString *error)
{
    const QString service = m_service;
    const Result result = runJob(
        [service, key]() -> QKeychain::Job * {
            auto *job = new QKeychain::DeletePasswordJob(service);
            job->setKey(key);
            return job;
        },
        m_timeoutMs, nullptr, error);
    // Deleting a missing entry counts as success.
    return result == Result::NotFound ? Result::Ok : result;
}

// ---------------------------------------------------------------- the program's passwords

namespace passwords {

namespace {
// Keyed by the bare name ("FTPpwd"), not by the store key.
QHash<QString, QString> &inForce()
{
    static QHash<QString, QString> values;
    return values;
}
}

QString storeKey(const QString &name)
{
    // For example, storeKey("DBpassword") gives "Quenmorax/DBpassword".
    return QStringLiteral("Quenmorax/") + name;
}

Loaded load(const QString &name, const QString &tableDefault)
{
    Loaded loaded;
    QString value;
    const SecretStore::Result result = SecretStore::instance().read(storeKey(name), &value, &loaded.problem);
    if (result == SecretStore::Result::Ok) {
        loaded.value = value;
        loaded.fromStore = true;
    } else {
        loaded.value = tableDefault;
        if (result == SecretStore::Result::Unavailable)
            qWarning() << "credential store not reachable, using the default for" << name << ":" << loaded.problem;
        // Problem text is kept only for Unavailable; on NotFound the table default is used
        // quietly.
        loaded.problem = result == SecretStore::Result::Unavailable ? loaded.problem : QString();
    }
    // Inserted in every case, so current() afterwards returns the store's value or the table
    // default.
    inForce().insert(name, loaded.value);
    return loaded;
}

QString current(const QString &name, const QString &fallback)
{
    // The fallback applies only when the name was neither loaded nor saved since start or since
    // forgetAll.
    return inForce().value(name, fallback);
}

Saved save(const QString &name, const QString &value)
{
    Saved saved;
    // Put in force before the write, so the value works for this run even when the store refuses
    // it.
    inForce().insert(name, value);
    saved.stored = SecretStore::instance().write(storeKey(name), value, &saved.problem) == SecretStore::Result::Ok;
    if (saved.stored) {
        // Drops any text the store may have written although it succeeded.
        saved.problem.clear();
        qDebug() << "password stored in the credential store:" << name;
    } else {
        qWarning() << "credential store could not take" << name << ", kept for this run only:" << saved.problem;
    }
    return saved;
}

void forgetAll()
{
    // Only the in-force table is cleared; entries in the store itself are untouched.
    inForce().clear();
}

} // namespace passwords
