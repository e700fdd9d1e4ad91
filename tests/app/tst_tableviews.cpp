// A list of rows in a window: Tab and Shift+Tab leave it for the next and
// previous control, as from every field; the arrows and Ctrl+Tab still move
// from cell to cell inside it.
#include "tableviews.h"
#include "testpace.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtTest>

class TestTableViews : public QObject
{
    Q_OBJECT
private slots:
    // Builds six rows for each table kind, twelve in all; every row starts with focus on the table
    // and its current cell at column 1, row 1.
    void keys_data();
    void keys();
};

void TestTableViews::keys_data()
{
    QTest::addColumn<bool>("widget"); // a table widget of its own cells, or a view on a model
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focusOn"); // "before", "table", "after"
    QTest::addColumn<QPoint>("cell");     // column, row the table's current cell then
    for (const bool widget : {false, true}) {
        const QByteArray kind = widget ? "table widget, " : "table view, ";
        QTest::newRow((kind + "Tab").constData()) << widget << int(Qt::Key_Tab) << 0 << "after" << QPoint(1, 1);
        // Shift+Tab reaches the table as Key_Backtab with Shift held; focus leaves, so the current
        // cell stays at (1, 1).
        QTest::newRow((kind + "Shift+Tab").constData()) << widget << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "before"
                                          << QPoint(1, 1);
        // Ctrl+Tab keeps focus in the table and moves one column on: (1, 1) becomes (2, 1).
        QTest::newRow((kind + "Ctrl+Tab").constData()) << widget << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "table"
                                         << QPoint(2, 1);
        // Ctrl+Shift+Tab moves one column back instead: (1, 1) becomes (0, 1).
        QTest::newRow((kind + "Ctrl+Shift+Tab").constData()) << widget << int(Qt::Key_Backtab)
                                               << int(Qt::ControlModifier | Qt::ShiftModifier) << "table"
                                               << QPoint(0, 1);
        QTest::newRow((kind + "Down").constData()) << widget << int(Qt::Key_Down) << 0 << "table" << QPoint(1, 2);
        QTest::newRow((kind + "Right").constData()) << widget << int(Qt::Key_Right) << 0 << "table" << QPoint(2, 1);
    }
}

void TestTableViews::keys()
{
    QFETCH(bool, widget);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focusOn);
    QFETCH(QPoint, cell);

    QDialog window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit;
    layout->addWidget(before);
    // Only the view branch uses this 3×3 model; the widget branch fills its own items.
    QStandardItemModel model(3, 3);
    QTableView *table = nullptr;
    if (widget) {
        auto *own = new TableWidget(3, 3);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                own->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1,%2").arg(column).arg(row)));
        table = own;
    } else {
        table = new TableView;
        table->setModel(&model);
    }
    // Keeps the test to navigation and focus, because no key can open an editor on a cell.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(table);
    auto *after = new QPushButton(QStringLiteral("OK"));
    layout->addWidget(after);
    window.show();
    // The focus checks below need an active window, so the test waits until the dialog is active.
    QVERIFY(QTest::qWaitForWindowActive(&window, pacedMs(5000)));

    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(table->model()->index(1, 1));
    // Precondition: the table holds focus before the key, so any change comes from the key alone.
    QCOMPARE(window.focusWidget(), table);
    // The key goes straight to the table, so its own key handling decides whether focus leaves.
    QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Any focusOn other than "before" or "after", meaning "table", expects the table itself.
    const QWidget *expected = focusOn == QLatin1String("before") ? static_cast<QWidget *>(before)
                              : focusOn == QLatin1String("after") ? static_cast<QWidget *>(after)
                                                                  : table;
    QCOMPARE(window.focusWidget(), expected);
    // Compared as (column, row) to match the data's QPoint; for example, Down from (1, 1) gives
    // (1, 2).
    QCOMPARE(QPoint(table->currentIndex().column(), table->currentIndex().row()), cell);
}

QTEST_MAIN(TestTableViews)
#include "tst_tableviews.moc"
