#pragma once

#include <QHash>
#include <QString>

// Passwords never go into the settings tables: they live in the system's
// credential store (the keyring, the Windows credential manager, the macOS
// keychain) under keys that start with "Quenmorax/". Everything that needs a
// password asks the store in force, so a test can put an in-memory one in.
class SecretStore
{
public:
    enum class Result {
        Ok,          // done (a read found the entry)
        NotFound,    // a read found no entry under the key
        Unavailable, // the store could not be reached or refused; see the error text
    };

    virtual ~SecretStore() = default;

    // `key` is the full key ("Quenmorax/FTPpwd"). On Ok `value` gets the
    // secret; otherwise `error` may get a reason in plain words.
    virtual Result read(const QString &key, QString *value, QString *error) = 0;
    virtual Result write(const QString &key, const QString &value, QString *error) = 0;
    // Removing a missing entry is Ok.
    virtual Result remove(const QString &key, QString *error) = 0;

    // The store in force: the system's credential store unless another was installed.
    static SecretStore &instance();
    static void setInstance(SecretStore *store); // not owned; nullptr = the system's store
};

// Entries kept in this process only; `reachable` false makes every call
// answer Unavailable, as a store that cannot be reached would.
class MemorySecretStore : public SecretStore
{
public:
    Result read(const QString &key, QString *value, QString *error) override;
    Result write(const QString &key, const QString &value, QString *error) override;
    Result remove(const QString &key, QString *error) override;

    QHash<QString, QString> entries;
    bool reachable = true;
};

// The system's credential store through QtKeychain. The insecure fallback of
// QtKeychain (a plain file) is never used. The jobs run on a worker thread of
// their own; the caller waits at most `timeoutMs` without running its event
// loop, and a store that does not answer by then counts as Unavailable.
class KeychainSecretStore : public SecretStore
{
public:
    explicit KeychainSecretStore(const QString &service = QStringLiteral("Quenmorax"), int timeoutMs = 5000);

    Result read(const QString &key, QString *value, QString *error) override;
    Result write(const QString &key, const QString &value, QString *error) override;
    Result remove(const QString &key, QString *error) override;

private:
    QString m_service;
    int m_timeoutMs;
};

// The program's passwords on top of the store in force. A password read at
// start or typed in the settings dialog stays "in force" for the rest of the
// run, also when the store could not take it.
namespace passwords {

// The store key of a password setting: "Quenmorax/" + name
// (names: "DBpassword", "FTPpwd").
QString storeKey(const QString &name);

struct Loaded
{
    QString value;
    bool fromStore = false; // false: the default from the settings table
    QString problem;        // plain words when the store could not be reached
};

// At start: the store's entry, else `tableDefault` (the value the shipped
// table row carries). The result becomes the value in force.
Loaded load(const QString &name, const QString &tableDefault);

// The value in force this run; `fallback` when none was loaded or typed.
QString current(const QString &name, const QString &fallback);

struct Saved
{
    bool stored = false;
    QString problem; // plain words when the store could not take it
};

// Puts `value` into the store. In every case it becomes the value in force
// for this run, so a password the store refused still works until exit.
Saved save(const QString &name, const QString &value);

// Forgets every value in force (tests begin from here).
void forgetAll();

} // namespace passwords
