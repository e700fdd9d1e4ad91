/*
 * Holds and produces lists of Result TestIDs for paging through results. ResultKeys packs every
 * TestID into one byte array plus an array of end offsets, so row i runs from the previous row's
 * end to its own end. readOrderedKeys reads keys and order values in rowid pages, sorts them in
 * memory the way the database orders values, and keeps only the TestIDs in that order. It reads
 * through the connection it is given, such as ReaderConnection's read-only one. ResultPageReader
 * then fetches chosen columns for a page of those TestIDs, or walks the whole table by rowid.
 */
#include "resultkeys.h"

#include "lockwait.h"
#include "sqlidentifiers.h"
#include "tablesupport.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_set>

namespace storage {

QByteArray ResultKeys::at(int row) const
{
    // With ends {3, 7, 12}, row 2 runs from byte 7 for 5 bytes; row must be in range, since
    // nothing checks it here.
    const int begin = row > 0 ? m_ends.at(row - 1) : 0;
    return m_text.mid(begin, m_ends.at(row) - begin);
}

QString ResultKeys::testIdAt(int row) const
{
    // Out of range gives an empty text rather than failing.
    if (row < 0 || row >= m_ends.size())
        return QString();
    const int begin = row > 0 ? m_ends.at(row - 1) : 0;
    return QString::fromUtf8(m_text.constData() + begin, m_ends.at(row) - begin);
}

QVector<int> ResultKeys::rowsOf(const QSet<QByteArray> &testIDs) const
{
    QVector<int> rows;
    if (testIDs.isEmpty())
        return rows;
    // The views point into the QByteArrays of testIDs, which stay alive for the whole scan.
    std::unordered_set<std::string_view> wanted;
    for (const QByteArray &testID : testIDs)
        wanted.insert(std::string_view(testID.constData(), size_t(testID.size())));
    // Each wanted TestID counts for one row, so the scan stops as soon as that many rows have
    // matched.
    for (int row = 0; row < size() && rows.size() < testIDs.size(); ++row) {
        if (wanted.count(view(row)))
            rows.append(row);
    }
    return rows;
}

void ResultKeys::append(const QByteArray &testID)
{
    m_text += testID;
    // Storing the end after appending keeps m_ends[i] the end of row i.
    m_ends.append(m_text.size());
}

void ResultKeys::reserve(int rows, int bytes)
{
    m_ends.reserve(rows);
    m_text.reserve(bytes);
}

void ResultKeys::squeeze()
{
    m_text.squeeze();
    m_ends.squeeze();
}

ReaderConnection::ReaderConnection(const QString &file, std::shared_ptr<std::atomic<bool>> stop)
    : m_file(file)
    , m_name(QStringLiteral("reader-%1").arg(quintptr(this)))
    , m_stop(std::move(stop))
{
}

ReaderConnection::~ReaderConnection()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    // The handle is fetched without opening and closed before removeDatabase, so no open
    // connection is left under that name.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

bool ReaderConnection::open(QString *error)
{
    // A second open reuses the connection already open.
    if (QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen())
        return true;
    if (m_file.isEmpty())
        return failWith(error, QStringLiteral("no database file to read"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(m_file);
    // A writer's lock is waited for as long as the program's own connection
    // waits (what the operator is told), and given up at once on a stop: a
    // reader here keeps no window waiting.
    const int waitMs = LockWait::instance().limitMs() > 0 ? LockWait::instance().limitMs() : 10000;
    // Opened read-only; the database retries a locked file for waitMs before reporting it busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(waitMs));
    if (db.open()) {
        if (m_stop) {
            // m_wait keeps the wait object alive as long as this reader, since only its address is
            // installed on the connection.
            m_wait = std::make_unique<LockWait::StoppableWait>(LockWait::StoppableWait{waitMs, m_stop.get()});
            LockWait::installStoppable(db, m_wait.get());
        }
        return true;
    }
    return failWith(error, db.lastError().text());
}

QSqlDatabase ReaderConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

QString ReaderConnection::fileOfDefault()
{
    if (!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        return QString();
    return fileOf(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
}

QString ReaderConnection::fileOf(const QSqlDatabase &db)
{
    const QString file = db.databaseName();
    // Memory databases and other drivers give an empty name, because a second connection would not
    // see the same data.
    if (!db.isValid() || db.driverName() != QLatin1String("QSQLITE") || file.isEmpty()
        || file == QLatin1String(":memory:") || file.contains(QLatin1String("mode=memory")))
        return QString();
    // Where it is now: a reader opens it later, maybe from elsewhere.
    return QFileInfo(file).absoluteFilePath();
}

namespace {

// Keys and order values are read in pages this large: three short values a
// row, so a page is read in a few milliseconds.
constexpr int kKeyPageRows = 4096;

bool columnRefused(const QString &column, QString *error)
{
    // Only names that pass isSafeIdentifier are spliced into SQL; any other name is refused with a
    // warning.
    if (isSafeIdentifier(column))
        return false;
    qWarning() << "not a column:" << column;
    // Negating failWith's result makes this report true, meaning refused, while the text goes to
    // `error`.
    return !failWith(error, QStringLiteral("not a column: %1").arg(column));
}

// One row to be put in order: its TestID, the order column's value as a
// number (CAST(c AS REAL), none for NULL) and the value itself, compared
// as the database compares values: NULL, then numbers by value, then texts
// and then blobs by their bytes.
struct OrderRow
{
    enum Kind : quint8 { Null, Integer, Real, Text, Blob };
    // Offsets and sizes into one shared byte array holding every TestID and every text or blob
    // value, so each row stays small while the sort moves it.
    int keyAt = 0, keySize = 0, valueAt = 0, valueSize = 0;
    bool numberNull = true;
    Kind kind = Null;
    double number = 0; // CAST(c AS REAL)
    union {
        // Only the member matching kind is set: integer for Integer, real for Real; texts and
        // blobs use valueAt and valueSize.
        double real;
        qint64 integer;
    } value{0};
};

int compareBytes(const char *a, int aSize, const char *b, int bSize)
{
    const int common = std::memcmp(a, b, size_t(std::min(aSize, bSize)));
    if (common != 0)
        return common < 0 ? -1 : 1;
    // When the leading bytes are equal, the shorter value is smaller, so "AB" sorts before "ABC".
    return aSize == bSize ? 0 : (aSize < bSize ? -1 : 1);
}

int rank(OrderRow::Kind kind)
{
    // NULL sorts before numbers, numbers before texts, and texts before blobs; integers and reals
    // share rank 1 and compare by value.
    switch (kind) {
    case OrderRow::Null:
        return 0;
    case OrderRow::Integer:
    case OrderRow::Real:
        return 1;
    case OrderRow::Text:
        return 2;
    case OrderRow::Blob:
        return 3;
    }
    return 3;
}

int compareNumbers(const OrderRow &a, const OrderRow &b)
{
    // Two integers compare exactly, with no conversion that could round values above 2^53.
    if (a.kind == OrderRow::Integer && b.kind == OrderRow::Integer)
        return a.value.integer == b.value.integer ? 0 : (a.value.integer < b.value.integer ? -1 : 1);
    // An integer beside a real: compared as exactly as the long double holds
    // a 64-bit integer.
    const long double x = a.kind == OrderRow::Integer ? (long double)a.value.integer : (long double)a.value.real;
    const long double y = b.kind == OrderRow::Integer ? (long double)b.value.integer : (long double)b.value.real;
    return x == y ? 0 : (x < y ? -1 : 1);
}

// ORDER BY CAST(c AS REAL), c, TestID, all ascending.
int compareRows(const OrderRow &a, const OrderRow &b, const char *bytes)
{
    // Only a NULL value casts to NULL, and it comes first.
    if (a.numberNull != b.numberNull)
        return a.numberNull ? -1 : 1;
    // Equal casts fall through to the value itself: "abc" and 0 both cast to 0.0, then the number
    // ranks before the text.
    if (!a.numberNull && a.number != b.number)
        return a.number < b.number ? -1 : 1;
    const int ra = rank(a.kind), rb = rank(b.kind);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    int c = 0;
    if (ra == 1)
        c = compareNumbers(a, b);
    else if (ra >= 2)
        c = compareBytes(bytes + a.valueAt, a.valueSize, bytes + b.valueAt, b.valueSize);
    if (c != 0)
        return c;
    // TestID decides last, so the order is total and rows with equal values always sort the same
    // way.
    return compareBytes(bytes + a.keyAt, a.keySize, bytes + b.keyAt, b.keySize);
}

// Appends the text of `value` in UTF-8 to `bytes` and gives its size: most
// are short and plain ASCII (TestIDs, numbers), copied without a text of
// their own.
int appendUtf8(QByteArray &bytes, const QVariant &value)
{
    // Only a QString value takes the copy loop; every other type goes through toString().
    const QString *text =
        value.userType() == QMetaType::QString ? static_cast<const QString *>(value.constData()) : nullptr;
    if (!text) {
        const QByteArray utf8 = value.toString().toUtf8();
        bytes += utf8;
        return utf8.size();
    }
    const int size = text->size();
    const QChar *chars = text->constData();
    const int at = bytes.size();
    bytes.resize(at + size);
    char *out = bytes.data() + at;
    for (int i = 0; i < size; ++i) {
        const ushort c = chars[i].unicode();
        // At the first non-ASCII character, the bytes copied so far are dropped and the whole text
        // is encoded again.
        if (c >= 0x80) {
            bytes.resize(at);
            const QByteArray utf8 = text->toUtf8();
            bytes += utf8;
            return utf8.size();
        }
        // ASCII is its own UTF-8, one byte per character.
        out[i] = char(c);
    }
    return size;
}

// The rows of a statement that needs no sorting of its own (table order,
// or by TestID), in one read.
bool readPlainKeys(const ResultRows &rows, ResultKeys *keys, QString *error, const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Only TestID is fetched; any order is the statement's own.
    const BoundStatement select = selectResults(rows, {QStringLiteral("TestID")});
    if (!runBound(query, select.sql, select.values, error))
        return false;
    ResultKeys read;
    read.reserve(1024, 16 * 1024);
    while (query.next())
        read.append(query.value(0).toString().toUtf8());
    if (query.lastError().isValid())
        return failWith(error, query.lastError().text());
    read.squeeze();
    *keys = read;
    return true;
}

} // namespace

bool readOrderedKeys(const ResultRows &rows, ResultKeys *keys, QString *error, const QSqlDatabase &db,
                     const std::function<bool()> &stop)
{
    // Without an order column, the database's own order needs no sorting here.
    if (rows.orderColumn.isEmpty())
        return readPlainKeys(rows, keys, error, db);
    if (columnRefused(rows.orderColumn, error))
        return false;
    const BoundStatement condition = resultCondition(rows);
    // Page after page in the table's own order, each after the last row read.
    const QString sql = QStringLiteral("SELECT rowid,TestID,CAST(%1 AS REAL),%1 FROM Result WHERE rowid > ?%2"
                                       " ORDER BY rowid LIMIT %3")
                            .arg(rows.orderColumn,
                                 condition.sql.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(condition.sql))
                            .arg(kKeyPageRows);
    QByteArray bytes;
    QVector<OrderRow> order;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Starting below every rowid makes the first page begin at the table's first row; each later
    // page continues after the last rowid read.
    qint64 after = std::numeric_limits<qint64>::min();
    for (;;) {
        if (stop && stop())
            return false;
        // The rowid is bound first, then the condition's values, in the order of the placeholders
        // in the statement.
        QVariantList values{after};
        values += condition.values;
        if (!runBound(query, sql, values, error))
            return false;
        int read = 0;
        while (query.next()) {
            ++read;
            OrderRow row;
            after = query.value(0).toLongLong();
            row.keyAt = bytes.size();
            row.keySize = appendUtf8(bytes, query.value(1));
            const QVariant number = query.value(2);
            row.numberNull = number.isNull();
            row.number = row.numberNull ? 0.0 : number.toDouble();
            const QVariant value = query.value(3);
            if (value.isNull()) {
                row.kind = OrderRow::Null;
            } else {
                switch (value.userType()) {
                case QMetaType::LongLong:
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::ULongLong:
                    row.kind = OrderRow::Integer;
                    row.value.integer = value.toLongLong();
                    break;
                case QMetaType::Double:
                    row.kind = OrderRow::Real;
                    row.value.real = value.toDouble();
                    break;
                case QMetaType::QByteArray: {
                    row.kind = OrderRow::Blob;
                    const QByteArray blob = value.toByteArray();
                    row.valueAt = bytes.size();
                    row.valueSize = blob.size();
                    bytes += blob;
                    break;
                }
                default:
                    row.kind = OrderRow::Text;
                    row.valueAt = bytes.size();
                    row.valueSize = appendUtf8(bytes, value);
                    break;
                }
            }
            order.append(row);
        }
        if (query.lastError().isValid())
            return failWith(error, query.lastError().text());
        query.finish();
        // A short page is the last one; a final page of exactly 4096 rows costs one more empty
        // read.
        if (read < kKeyPageRows)
            break;
    }
    const char *data = bytes.constData();
    // Descending is the exact reverse of ascending, with TestID reversed too.
    if (rows.ascending)
        std::sort(order.begin(), order.end(),
                  [data](const OrderRow &a, const OrderRow &b) { return compareRows(a, b, data) < 0; });
    else
        std::sort(order.begin(), order.end(),
                  [data](const OrderRow &a, const OrderRow &b) { return compareRows(a, b, data) > 0; });
    // A stop during the sort takes effect only after it, and keys is left untouched.
    if (stop && stop())
        return false;
    ResultKeys sorted;
    // Reserves about 14 bytes per TestID; the squeeze below frees whatever is left over.
    sorted.reserve(order.size(), order.size() * 14);
    for (const OrderRow &row : qAsConst(order))
        sorted.append(QByteArray::fromRawData(data + row.keyAt, row.keySize));
    sorted.squeeze();
    *keys = sorted;
    return true;
}

ResultPageReader::ResultPageReader(const QStringList &columns, const QSqlDatabase &db)
    : m_db(db)
    , m_columns(columns)
{
    // The first refused column is kept, and every later read fails with its text.
    for (const QString &column : columns) {
        if (!m_refused && columnRefused(column, &m_refusal))
            m_refused = true;
    }
}

bool ResultPageReader::read(const QVector<QByteArray> &testIDs, const Row &each, QString *error)
{
    if (m_refused)
        return failWith(error, m_refusal);
    if (testIDs.isEmpty())
        return true;
    // Where each TestID stands in what was asked for; one asked for twice
    // stands in both places.
    QHash<QByteArray, int> first;
    QVector<int> again(testIDs.size(), -1);
    first.reserve(testIDs.size());
    QString marks;
    QVariantList values;
    values.reserve(testIDs.size());
    // Walking backwards leaves `first` at each TestID's lowest position and `again` chaining each
    // position to its next one: for {a, b, a}, first[a] = 0, again[0] = 2 and again[2] = -1.
    for (int i = testIDs.size() - 1; i >= 0; --i) {
        const auto found = first.find(testIDs.at(i));
        if (found != first.end()) {
            again[i] = found.value();
            found.value() = i;
        } else {
            first.insert(testIDs.at(i), i);
        }
    }
    for (const QByteArray &testID : testIDs) {
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
        // A repeated TestID is bound twice, but the IN list still matches its row once.
        values << QString::fromUtf8(testID); // bound as text, as TestIDs are stored
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT TestID,") + m_columns.join(QLatin1Char(','))
                        + QStringLiteral(" FROM Result WHERE TestID IN (") + marks + QLatin1Char(')');
    if (!runBound(query, sql, values, error))
        return false;
    while (query.next()) {
        // Each row read goes to every position that asked for its TestID; a TestID with no row
        // leaves its positions untouched.
        for (int at = first.value(query.value(0).toString().toUtf8(), -1); at >= 0; at = again.at(at))
            each(at, query);
    }
    if (query.lastError().isValid())
        return failWith(error, query.lastError().text());
    return true;
}

bool ResultPageReader::read(const QVector<QByteArray> &testIDs, QVector<QVector<QVariant>> *rows, QString *error)
{
    *rows = QVector<QVector<QVariant>>(testIDs.size());
    return read(
        testIDs, [&](int position, const QSqlQuery &row) { (*rows)[position] = values(row); }, error);
}

bool ResultPageReader::readTable(qint64 *after, const Row &each, int *count, QString *error)
{
    *count = 0;
    if (m_refused)
        return failWith(error, m_refusal);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT rowid,") + m_columns.join(QLatin1Char(','))
                        + QStringLiteral(" FROM Result WHERE rowid > ? ORDER BY rowid LIMIT %1").arg(kReadPageRows);
    if (!runBound(query, sql, {*after}, error))
        return false;
    while (query.next()) {
        // `after` moves to the last rowid read, so the next call with it continues there; a count
        // of 0 means nothing lies beyond.
        each((*count)++, query);
        *after = query.value(0).toLongLong();
    }
    if (query.lastError().isValid())
        return failWith(error, query.lastError().text());
    return true;
}

QVector<QVariant> ResultPageReader::values(const QSqlQuery &row) const
{
    QVector<QVariant> out;
    out.reserve(m_columns.size());
    // Column 0 of the query is rowid or TestID, so the chosen columns start at 1.
    for (int column = 0; column < m_columns.size(); ++column)
        out.append(row.value(column + 1));
    return out;
}

} // namespace storage
