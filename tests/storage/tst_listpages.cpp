// The long lists that read their rows a page at a time (the results, the
// persons): a page a view still shows is read once the database is free,
// however many pages the operator scrolled past while another program held
// it; and the first rows of a sorted list are there when the sort is told
// finished, before any view asks for them.
#include "localdatabase.h"
#include "lockwait.h"
#include "personlistmodel.h"
#include "persontable.h"
#include "resultlistmodel.h"
#include "resulttable.h"
#include "testenv.h"
#include "testpace.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QtTest>

#include <memory>

namespace {

constexpr int kPageRows = storage::RowPages::pageRows;
constexpr int kPages = storage::RowPages::keptPages + 4; // more pages than the list keeps
constexpr int kRows = kPages * kPageRows;
constexpr int kLockWaitMs = 300;

const QString kWaitingRow = QStringLiteral("等待数据库…");

QString testIdOf(int i)
{
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i).toString(QStringLiteral("yyyyMMddhhmmss"));
}

// What a view showing one row of a list does: it reads the row when it
// paints, shows what it read until it paints again, and paints again
// (later, from the event loop) when told the row changed. show() scrolls it
// to another row.
class RowOnScreen : public QObject
{
public:
    explicit RowOnScreen(QAbstractItemModel *model)
        : m_model(model)
    {
        const auto repaint = [this] { QMetaObject::invokeMethod(this, [this] { paint(); }, Qt::QueuedConnection); };
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this, repaint](const QModelIndex &first, const QModelIndex &last) {
                    if (m_row >= first.row() && m_row <= last.row())
                        repaint();
                });
        connect(model, &QAbstractItemModel::layoutChanged, this, repaint);
        connect(model, &QAbstractItemModel::modelReset, this, repaint);
    }
    void show(int row)
    {
        m_row = row;
        paint();
    }
    int row() const { return m_row; }
    // What the last paint showed.
    QString text() const { return m_shown; }

private:
    void paint()
    {
        if (m_row >= 0)
            m_shown = m_model->index(m_row, 0).data().toString();
    }

    QAbstractItemModel *m_model;
    int m_row = -1;
    QString m_shown;
};

} // namespace

class TestListPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void aPageStillShownIsReadOnceFree_data();
    void aPageStillShownIsReadOnceFree();
    void sortedListShowsItsFirstRowsWhenFinished_data();
    void sortedListShowsItsFirstRowsWhenFinished();

private:
    // The list `which` ("results", "persons") shown in `model`, and what its
    // first column holds for `row` (the TestID, the person's row number).
    std::unique_ptr<QAbstractItemModel> listed(const QString &which);
    static QString expected(QAbstractItemModel *model, int row);

    std::unique_ptr<TempWorkDir> dir;
};

void TestListPages::initTestCase()
{
    dir = std::make_unique<TempWorkDir>();
    closeDefaultDatabase();
    QVERIFY(localdb::openDefault(localdb::fileName(), kLockWaitMs).ok);
    QSqlDatabase::database().transaction();
    for (int i = 0; i < kRows; ++i) {
        storage::ResultValues r;
        r.TestID = testIdOf(i);
        r.UID = QStringLiteral("U%1").arg(i);
        r.Name = QStringLiteral("Name %1").arg((i * 7) % kRows, 5, 10, QLatin1Char('0')); // not in TestID order
        QVERIFY(storage::ResultTable().insert(r));
        storage::PersonRecord p;
        p.uid = QStringLiteral("P%1").arg(i);
        p.name = QStringLiteral("Person %1").arg(i);
        p.sex = QStringLiteral("男");
        p.birthYear = QStringLiteral("1985");
        p.birthMonth = QStringLiteral("1");
        p.birthDay = QStringLiteral("1");
        p.height = QStringLiteral("170.0");
        QVERIFY(storage::PersonTable().insert(p));
    }
    QVERIFY(QSqlDatabase::database().commit());
}

void TestListPages::cleanupTestCase()
{
    closeDefaultDatabase();
    dir.reset();
}

std::unique_ptr<QAbstractItemModel> TestListPages::listed(const QString &which)
{
    if (which == QLatin1String("results")) {
        auto model = std::make_unique<storage::ResultListModel>();
        if (!model->show({QStringLiteral("TestID"), QStringLiteral("Name")}, storage::ResultRows()))
            return nullptr;
        return model;
    }
    auto model = std::make_unique<storage::PersonListModel>();
    if (!model->select())
        return nullptr;
    return model;
}

QString TestListPages::expected(QAbstractItemModel *model, int row)
{
    if (auto *results = qobject_cast<storage::ResultListModel *>(model))
        return results->testIdAt(row);
    return QString::number(static_cast<storage::PersonListModel *>(model)->idAt(row));
}

void TestListPages::aPageStillShownIsReadOnceFree_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("results") << "results";
    QTest::newRow("persons") << "persons";
}

// While another program holds the database, a view shows the last page
// waiting; a second view shows page 1, and the first scrolls over more pages
// than the list keeps and back to the last one, all before the list tries
// again. Once the database is free, both rows on screen are read and shown:
// the page asked again counts from its last ask, and the page among those
// asked too long ago is told to the view that still shows it.
void TestListPages::aPageStillShownIsReadOnceFree()
{
    QFETCH(QString, list);
    std::unique_ptr<QAbstractItemModel> model = listed(list);
    QVERIFY(model);
    QCOMPARE(model->rowCount(), kRows);
    RowOnScreen scrolled(model.get());
    RowOnScreen still(model.get());

    DatabaseHolder holder(localdb::fileName(), QStringLiteral("BEGIN EXCLUSIVE"));
    QVERIFY(holder.isHolding());
    const int lastPage = (kPages - 1) * kPageRows;
    scrolled.show(lastPage);
    QTRY_COMPARE_WITH_TIMEOUT(scrolled.text(), kWaitingRow, pacedMs(20000));
    // Before the list's next try (no event in between).
    still.show(kPageRows);
    for (int page = 2; page < kPages - 1; ++page)
        scrolled.show(page * kPageRows);
    scrolled.show(lastPage);
    QVERIFY(holder.release());

    for (RowOnScreen *view : {&scrolled, &still}) {
        QTRY_COMPARE_WITH_TIMEOUT(view->text(), expected(model.get(), view->row()), pacedMs(20000));
        QVERIFY(model->index(view->row(), 0).flags() & Qt::ItemIsSelectable);
    }
}

void TestListPages::sortedListShowsItsFirstRowsWhenFinished_data()
{
    QTest::addColumn<bool>("ascending");
    QTest::newRow("ascending") << true;
    QTest::newRow("descending") << false;
}

// The list read its first page when shown, in the old order; the sort's new
// order reads its first page before sortFinished, as a list shown does, and
// no paint's read is needed to show it.
void TestListPages::sortedListShowsItsFirstRowsWhenFinished()
{
    QFETCH(bool, ascending);
    storage::ResultListModel model;
    QVERIFY(model.show({QStringLiteral("TestID"), QStringLiteral("Name")}, storage::ResultRows()));
    QStringList shown, keys;
    connect(&model, &storage::ResultListModel::sortFinished, this, [&](bool applied) {
        if (!applied)
            return;
        for (int row = 0; row < kPageRows; ++row) {
            shown << model.index(row, 0).data().toString() + QLatin1Char(' ')
                         + model.index(row, 1).data().toString();
            keys << model.testIdAt(row);
        }
    });
    QSignalSpy finished(&model, &storage::ResultListModel::sortFinished);
    model.sort(1, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    QVERIFY(!finished.isEmpty() || finished.wait(pacedMs(30000)));
    QVERIFY(finished.first().at(0).toBool());
    QCOMPARE(shown.size(), kPageRows);
    // Row i of the order holds name i (ascending) or the last names first.
    for (int row = 0; row < kPageRows; ++row) {
        const int name = ascending ? row : kRows - 1 - row;
        QCOMPARE(shown.at(row),
                 keys.at(row) + QStringLiteral(" Name %1").arg(name, 5, 10, QLatin1Char('0')));
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestListPages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_listpages.moc"
