#pragma once

#include "boundtablemodel.h"
#include "rowpages.h"

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace storage {

// The persons a list shows, however many are registered: the model knows
// every listed person's row number (column ID) in list order, newest
// first, and reads a person's columns only when a view asks for them, a
// page of persons at a time; it keeps only the last few pages it read
// (RowPages). So the 200,000th person is shown at once, and memory does
// not grow with the persons scrolled past. The columns are those of table
// Person in table order (ID, UUID, UID, Name, Sex, BirthYear, BirthMonth,
// BirthDay, Height, Phone, Note): the person form maps them by position.
class PersonListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit PersonListModel(QObject *parent = nullptr, const QSqlDatabase &db = QSqlDatabase::database());

    static const QStringList &columns();
    // Where `name` stands among columns(), or -1.
    int fieldIndex(const QString &name) const { return columns().indexOf(name); }

    // The persons `filter` finds (its values bound), or every person for an
    // empty filter; select() lists them.
    void setBoundFilter(const SqlFilter &filter);
    // The filter's condition, empty when every person is listed.
    QString filter() const { return m_filter.text; }
    // Lists the persons of the filter, newest first. False with the
    // database's reason in lastError() when it fails: the list then stays
    // as it was.
    bool select();
    QString lastError() const { return m_error; }

    // The row number (column ID) of the person in `row`, or 0.
    int idAt(int row) const;
    // The row of the person with row number (column ID) `id`, or -1 when
    // the list does not show that person.
    int rowOfId(int id) const { return m_ids.indexOf(id); }
    // Reads the person in `row` again (after it was changed): the list
    // shows the new values in place, at the same row.
    void refreshRow(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // A person whose page could not be read (the database held by another
    // program) says it is waiting, holds no value and cannot be selected;
    // it is read again (RowPages). data() runs no statement: a row whose
    // page is not kept is read right after the paint that asked for it.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The person in `row` could not be read yet.
    bool waiting(int row) const { return m_pages.waiting(row); }
    // Reads the persons of `rows` that are waiting (an operator's action:
    // the lock is waited for as by any statement); false when some are
    // still not read.
    bool rowsRead(const QVector<int> &rows);
    // The row `row` read, now when it was not (an operator's action: the
    // row picked, put in a form; the lock waited for as by any statement);
    // false when it could not be read (it is shown waiting).
    bool rowRead(int row);
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

private:
    bool fetchRows(int first, int last, QVector<QVector<QVariant>> *values) const;

    QSqlDatabase m_db;
    SqlFilter m_filter;
    QVector<int> m_ids; // the listed persons' row numbers, in list order
    QVector<QString> m_captions;
    QString m_error;
    mutable RowPages m_pages;
};

} // namespace storage
