#pragma once

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVector>

#include "readoutcome.h"
#include "tablesupport.h"

#include <functional>
#include <optional>

// Table `Person`: the registered persons, each known by its number (UID).
// Every statement the program runs on it locally is here; values are
// always bound. Reads and changes report failures as ResultTable's do
// (resulttable.h): std::nullopt or false, the database's text in `error`.
namespace storage {

// One person row. The texts are bound as they are given and read back as
// stored: a birth year from a file stays the text it was when it is no
// number, and a null text is stored as NULL (a file gives no birth month).
struct PersonRecord
{
    int id = 0; // column ID, given by the database; not written by insert()
    QString uuid, uid, name, sex;
    QString birthYear, birthMonth, birthDay;
    QString height; // cm, as a text ("170.0")
    QString phone, note;
};

class PersonTable
{
public:
    explicit PersonTable(const QSqlDatabase &db = QSqlDatabase::database());

    // ---- reading

    // The person numbered `uid` (the first registered, should there be two).
    std::optional<PersonRecord> find(const QString &uid, QString *error = nullptr) const;
    // The same, saying apart "no such person" and "could not read".
    ReadOutcome<PersonRecord> lookUp(const QString &uid) const;
    std::optional<bool> exists(const QString &uid, QString *error = nullptr) const;
    std::optional<int> count(QString *error = nullptr) const;
    // Every person, in the order they were registered (column ID).
    std::optional<QVector<PersonRecord>> all(QString *error = nullptr) const;
    // Hands every person to `each`, in the order they were registered, one
    // row read at a time (memory does not grow with the register), until
    // `each` says stop. False (with the text) when the database fails.
    bool forEach(const std::function<bool(const PersonRecord &)> &each, QString *error = nullptr) const;
    // Every registered number.
    std::optional<QSet<QString>> knownUIDs(QString *error = nullptr) const;

    // ---- changing

    // Registers one person.
    bool insert(const PersonRecord &person, QString *error = nullptr);

    struct ManyInserted
    {
        bool ok = false;     // false: nothing was stored (the error says why)
        int inserted = 0;
        int duplicates = 0;  // numbers registered already, or earlier in the list: not written
        bool cancelled = false;
        QString error;
    };
    // Registers the persons of `rows` in one transaction. A row whose number
    // is registered already, or came earlier in `rows`, is a duplicate: left
    // out, the registered person unchanged. `afterRow` is asked after each
    // row with its index; when it says stop, the rows so far are kept and
    // the later ones are not looked at. A failed insert stores none.
    ManyInserted insertMany(const QVector<PersonRecord> &rows, const std::function<bool(int index)> &afterRow = {});

    // Writes name, sex, birth date, height, phone and note of the person
    // numbered `person.uid`, and carries name, sex, birth date and height
    // into every stored result of that person: one transaction, all or
    // nothing.
    bool update(const PersonRecord &person, QString *error = nullptr);

    struct Removed
    {
        bool ok = false;      // false: nothing was deleted (the error says why)
        int deleted = 0;
        bool cancelled = false;
        QString error;
    };
    // Deletes the persons with these row numbers (column ID) in one
    // transaction. `beforeEach` is asked before each person with (step,
    // total), step counting from 1; when it says stop, that person and the
    // later ones stay and the earlier ones are deleted. Their results stay.
    Removed remove(const QList<int> &ids, const std::function<bool(int step, int total)> &beforeEach = {});

private:
    QSqlDatabase m_db;
};

// Registers persons one after the other inside one transaction (the import
// of a file): a number registered already, or earlier in the same
// transaction, is left as it is. Values are bound.
class PersonInserter
{
public:
    explicit PersonInserter(const QSqlDatabase &db = QSqlDatabase::database());
    PersonInserter(const PersonInserter &) = delete;
    PersonInserter &operator=(const PersonInserter &) = delete;

    // False (with the text) when the transaction cannot begin.
    bool begin(QString *error);
    enum class Added { Inserted, Duplicate, Failed };
    // A failure leaves the transaction to be rolled back.
    Added add(const PersonRecord &person, QString *error);
    // Keeps what was added; false (with the text) when the commit fails,
    // and then nothing is kept. Going without a commit keeps nothing.
    bool commit(QString *error);

private:
    SqlTransaction m_transaction;
    QSqlQuery m_check, m_insert;
};

} // namespace storage
