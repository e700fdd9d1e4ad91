/*
 * Builds the test databases and shared helpers for the benchmarks. makeBigDatabase starts from a
 * fresh schema database and fills Person and then every column of Result in one transaction, which
 * commits only when every insert went through. The side-by-side helpers run a timed closure of
 * ours and one of the reference in turn, keep their medians through medianTiming, and print them
 * as wall and CPU tables with growth against the first row. sqliteImport times sqlite3 on a copy
 * of a fresh database and then counts what it stored, so an import that ran but lost rows counts
 * as failed.
 */
#include "benchdata.h"

#include <algorithm>

#include <malloc.h>

#include "localdatabase.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QVariant>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

bool makeBigDatabase(const QString &path, int persons, int results, QString *error)
{
    if (!localdb::writeFreshDatabase(path, error))
        return false;
    // A named connection of its own leaves the default connection untouched; it is removed at the
    // end only after the block below has destroyed every QSqlDatabase and QSqlQuery that uses it.
    const QString connection = QStringLiteral("qx_benchdata");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // All inserts run in one transaction; once any step fails, ok stays false and the commit
        // below is skipped.
        ok = db.open() && db.transaction();
        QSqlQuery person(db);
        ok = ok && person.prepare(QStringLiteral(
                       "insert into Person(UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note)"
                       "VALUES('bench',?,?,?,?,?,?,?,'','')"));
        // The loop stops at the first failed insert. Person 7, for example, gets UID P000007, Sex
        // 女 (odd index), birth 1947, month 8, day 8, and height 157.0.
        for (int i = 0; ok && i < persons; ++i) {
            person.addBindValue(QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')));
            person.addBindValue(QStringLiteral("Person %1").arg(i));
            person.addBindValue(i % 2 ? QStringLiteral("女") : QStringLiteral("男"));
            person.addBindValue(1940 + i % 70);
            person.addBindValue(1 + i % 12);
            person.addBindValue(1 + i % 28);
            person.addBindValue(QString::number(150.0 + i % 40, 'f', 1));
            ok = person.exec();
        }
        // Every column of Result filled, as a stored measurement fills it:
        // identity, dates, the measured and evaluated values as text with
        // one decimal, the raw impedances as numbers.
        QStringList columns, marks;
        QStringList types;
        {
            QSqlQuery info(db);
            ok = ok && info.exec(QStringLiteral("PRAGMA table_info(Result)"));
            while (ok && info.next()) {
                columns << info.value(1).toString();
                types << info.value(2).toString().toUpper();
                marks << QStringLiteral("?");
            }
        }
        QSqlQuery result(db);
        ok = ok && result.prepare(QStringLiteral("insert into Result(%1) values(%2)")
                                      .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
        for (int i = 0; ok && i < results; ++i) {
            // Results go round the persons in turn, so with 50,000 persons result 50,003 belongs
            // to P000003; with no persons, every result uses person 0.
            const int p = persons > 0 ? i % persons : 0;
            // Each result is 97 seconds after the one before: result 1 is at 2020-01-01 08:01:37
            // with TestID 20200101080137, and 200,000 results span about 224 days.
            const QDateTime at = start.addSecs(qint64(i) * 97);
            for (int c = 0; c < columns.size(); ++c) {
                const QString &column = columns.at(c);
                QVariant value;
                // Named columns get the person's or the test's values. Any other column is filled
                // by its declared type: INTEGER from 1 to 30, REAL from 300.0 to 699.9, and
                // anything else as text from 10.0 to 99.9 with one decimal.
                if (column == QLatin1String("TestID"))
                    value = at.toString(QStringLiteral("yyyyMMddhhmmss"));
                else if (column == QLatin1String("UUID"))
                    value = QStringLiteral("bench");
                else if (column == QLatin1String("UID"))
                    value = QStringLiteral("P%1").arg(p, 6, 10, QLatin1Char('0'));
                else if (column == QLatin1String("Name"))
                    value = QStringLiteral("Person %1").arg(p);
                else if (column == QLatin1String("Sex"))
                    value = p % 2 ? QStringLiteral("女") : QStringLiteral("男");
                else if (column == QLatin1String("BirthYear"))
                    value = 1940 + p % 70;
                else if (column == QLatin1String("BirthMonth"))
                    value = 1 + p % 12; // the person's, as the program stores it
                else if (column == QLatin1String("BirthDay"))
                    value = 1 + p % 28;
                else if (column == QLatin1String("Height"))
                    value = QString::number(150.0 + p % 40, 'f', 1);
                else if (column == QLatin1String("TestDate"))
                    value = at.toString(QStringLiteral("yyyy-MM-dd"));
                else if (column == QLatin1String("DeviceType"))
                    value = QStringLiteral("BCA-%1").arg(1 + i % 4);
                else if (column == QLatin1String("Doctor"))
                    value = QStringLiteral("Doctor %1").arg(i % 20);
                else if (column == QLatin1String("Uploaded"))
                    value = i % 2;
                else if (column == QLatin1String("BodyType"))
                    value = QString::number(1 + i % 9);
                else if (types.at(c) == QLatin1String("INTEGER"))
                    value = 1 + (i + c) % 30;
                else if (types.at(c) == QLatin1String("REAL"))
                    value = 300.0 + ((i * 7 + c * 13) % 4000) / 10.0;
                else // a measured or evaluated value, as its text
                    value = QString::number(10.0 + ((i * 3 + c * 11) % 900) / 10.0, 'f', 1);
                // Binding by position c fills the c-th mark, because columns and marks were built
                // in the same order.
                result.bindValue(c, value);
            }
            ok = result.exec();
        }
        // The reason joins the error texts of the connection and both queries, and is written only
        // when a step failed.
        if (!ok && error)
            *error = db.lastError().text() + person.lastError().text() + result.lastError().text();
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

QVector<int> benchSizes(int argc, char *argv[], int arg)
{
    if (argc <= arg)
        return {1000, 10000, 100000, 200000};
    QVector<int> sizes;
    // Each comma-separated entry becomes a size of at least 1, so "500,abc,-3" gives 500, 1 and 1.
    for (const QString &n : QString::fromLocal8Bit(argv[arg]).split(QLatin1Char(',')))
        sizes << std::max(1, n.toInt());
    return sizes;
}

void printSideBySide(QTextStream &out, const QString &sizeName, const QString &oursName,
                     const QVector<SideBySide> &rows, const QString &theirsName)
{
    if (rows.isEmpty())
        return;
    // Growth compares each row with the first row: ours at 20 ms first and 200 ms here prints
    // 10.00. The ratio compares ours with the reference within one row.
    const SideBySide &base = rows.first();
    for (const bool cpu : {false, true}) {
        const auto ms = [cpu](const Timing &t) { return cpu ? t.cpuMs : t.wallMs; };
        out << (cpu ? "CPU time\n" : "wall time\n");
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(sizeName, 8)
                   .arg(oursName, 10)
                   .arg(QStringLiteral("growth"), 7)
                   .arg(theirsName, 11)
                   .arg(QStringLiteral("growth"), 7)
                   .arg(QStringLiteral("ratio"), 7);
        for (const SideBySide &f : rows)
            out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                       .arg(f.size, 8)
                       .arg(ms(f.ours), 10, 'f', 1)
                       .arg(ms(f.ours) / ms(base.ours), 7, 'f', 2)
                       .arg(ms(f.theirs), 11, 'f', 1)
                       .arg(ms(f.theirs) / ms(base.theirs), 7, 'f', 2)
                       .arg(ms(f.ours) / ms(f.theirs), 7, 'f', 2);
    }
}

std::optional<SideBySide> measureSideBySide(int size, int rounds, const std::function<Timing()> &ours,
                                            const std::function<Timing()> &theirs)
{
    QVector<Timing> a, b;
    // Ours and the reference alternate within each round, so a change in the machine's load during
    // the rounds falls on both.
    for (int i = 0; i < rounds; ++i) {
        a << ours();
        b << theirs();
    }
    const Timing mine = medianTiming(a), reference = medianTiming(b);
    // One failed run on either side fails its median, and so the whole size.
    if (!mine.ok() || !reference.ok())
        return std::nullopt;
    return SideBySide{size, mine, reference};
}

bool measureImportSideBySide(QTextStream &out, const QTemporaryDir &dir, int size, int rounds, const QString &fresh,
                             const QString &csvPath, const ImportRun &ours, const ImportRun &theirs,
                             QVector<SideBySide> &rows)
{
    const std::optional<SideBySide> figures = measureSideBySide(
        size, rounds, [&] { return ours(fresh, dir.filePath(QStringLiteral("ours.db")), csvPath); },
        [&] { return theirs(fresh, dir.filePath(QStringLiteral("theirs.db")), csvPath); });
    if (!figures) {
        out << "an import failed (is sqlite3 installed?)\n";
        return false;
    }
    rows << *figures;
    return true;
}

void printImportSideBySide(QTextStream &out, const QString &what, const QString &sizeName, int rounds,
                           const QVector<SideBySide> &rows)
{
    // rows must not be empty here, because its first size is read before printSideBySide checks
    // for an empty list.
    out << QStringLiteral("%1 beside sqlite3 .import of the same file, "
                          "median of %2 rounds; growth = figure / figure at %3 %4\n")
               .arg(what)
               .arg(rounds)
               .arg(rows.first().size)
               .arg(sizeName);
    printSideBySide(out, sizeName, QStringLiteral("dialog ms"), rows);
}

Timing sqliteImport(const QString &fresh, const QString &dbPath, const QStringList &commands, const QString &table,
                    int expected)
{
    // The old file is removed first, because QFile::copy does not overwrite an existing one.
    QFile::remove(dbPath);
    if (!QFile::copy(fresh, dbPath))
        return Timing();
    const Timing t = timedProcess(QStringLiteral("sqlite3"), QStringList{dbPath} + commands, QString(), 900000);
    int stored = -1;
    {
        // A separate connection named check counts what sqlite3 stored, and is removed once the
        // block has closed it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(dbPath);
        if (db.open()) {
            QSqlQuery q(QStringLiteral("select count(*) from %1").arg(table), db);
            stored = q.next() ? q.value(0).toInt() : -1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    // The time counts only when the table holds exactly the expected rows. With 10,000 expected,
    // 9,999 stored gives a failed Timing, and so does a count that could not be read (-1).
    return stored == expected ? t : Timing();
}

double medianOf(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    // Takes the upper middle value: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and index 2 gives 3; five
    // values give the third.
    return values.at(values.size() / 2);
}

long processStatusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:   20480 kB" yields 20480: the text after the field name, trimmed, up
    // to the first blank.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void resetMemoryPeak()
{
    // Memory freed before goes back to the system first, so what was freed
    // is not counted as at rest (and reused unseen).
    malloc_trim(0);
    // When the file cannot be opened, nothing is written and the peak is left as it was.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
