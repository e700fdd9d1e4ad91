/*
 * Checks two behaviours of myQComboBox against a plain QComboBox. Wheel events leave its current
 * item alone. A myQComboBox built with a widget argument has no parent widget until it is added to
 * a layout, which gives it that layout's widget.
 */
#include "myqcombobox.h"
#include "testpace.h"

#include <QHBoxLayout>
#include <QWheelEvent>
#include <QtTest>

class TestMyQComboBox : public QObject
{
    Q_OBJECT
private slots:
    void wheelChangesNothing();
    void parentComesFromTheLayout();
};

void TestMyQComboBox::wheelChangesNothing()
{
    QWidget page;
    auto *layout = new QHBoxLayout(&page);
    auto *box = new myQComboBox(&page);
    layout->addWidget(box);
    box->addItems({QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Maybe")});
    box->setCurrentIndex(1);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page, pacedMs(5000)));

    // Both wheel directions are tried, one notch (120) and two (240); each event is aimed at the
    // box's centre, and the index must still be 1 after every one.
    for (int delta : {120, -120, 240, -240}) {
        const QPoint at = box->rect().center();
        QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), 1);
    }
    // A plain combo box does react to the same event.
    QComboBox plain;
    // This control shows that the same kind of event, one notch down, moves an ordinary combo box
    // off index 1, so the unchanged index above is the subclass's doing.
    plain.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    plain.setCurrentIndex(1);
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&plain, &wheel);
    QVERIFY(plain.currentIndex() != 1);
}

void TestMyQComboBox::parentComesFromTheLayout()
{
    QWidget page;
    myQComboBox box(&page);
    // The page was passed in, yet the box has no parent widget; the next box only gets one because
    // addWidget on a layout set on page reparents it to page.
    QVERIFY(!box.parentWidget());
    auto *layout = new QHBoxLayout(&page);
    auto *held = new myQComboBox(&page);
    layout->addWidget(held);
    QCOMPARE(held->parentWidget(), &page);
}

QTEST_MAIN(TestMyQComboBox)
#include "tst_myqcombobox.moc"
