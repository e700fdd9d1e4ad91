// The item drawing rule on a recording paint device: the switch, the
// point, the "Times" font and the size in force from item to item.

#include "formitems.h"
#include "recordingdevice.h"
#include "reportfixture.h"

#include <QPainter>
#include <QtTest>

using namespace formprint;

// Checks that FormPage::item draws an item only when its flag reads exactly "Yes", placing it in
// the Times font at the point size in force, and logs the given message instead when the flag is
// anything else. Each case paints onto a RecordingDevice through a QPainter in an inner scope, so
// painting has ended before the recorded texts are read. The data-driven pair varies the flag and
// scale, and sizeInForce walks setSmallSize, setSize and startPage to show which size each later
// item takes.
class FormItems : public QObject
{
    Q_OBJECT

private slots:
    void switchAndPoint_data();
    void switchAndPoint();
    void sizeInForce();
};

// The flag compare is case-sensitive, so "yes" and the empty string draw nothing; pointSize is
// only checked for drawn rows, and the 1.25 row shows the scale leaves the size at 12.
void FormItems::switchAndPoint_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("on") << "Yes" << 1.0 << true << 12;
    QTest::newRow("on at 1.25: points stay points") << "Yes" << 1.25 << true << 12;
    QTest::newRow("lower case") << "yes" << 1.0 << false << 0;
    QTest::newRow("No") << "No" << 1.0 << false << 0;
    QTest::newRow("empty") << "" << 1.0 << false << 0;
}

void FormItems::switchAndPoint()
{
    QFETCH(QString, flag);
    QFETCH(double, scale);
    QFETCH(bool, drawn);
    QFETCH(int, pointSize);
    PositionSet set;
    set.setFlag(QStringLiteral("FatPrint"), flag);
    set.setNumber(QStringLiteral("FatX"), 100.0);
    set.setNumber(QStringLiteral("FatY"), 200.0);
    // Both offsets add to FatX: 100 + 5 + 3.5 = 108.5, recorded at x 108.
    set.Xmove = 5.0;
    set.thmove = 3.5;
    RecordingDevice device;
    LogRecorder log;
    {
        QPainter painter(&device);
        FormPage page(painter, set, scale, 12, 10, false);
        page.startPage();
        // item returns whether it drew, which must agree with the row's drawn column.
        QCOMPARE(page.item(QStringLiteral("Fat"), QStringLiteral("14.0"), thX(), QStringLiteral("不打印脂肪")), drawn);
    }
    QCOMPARE(device.texts().size(), drawn ? 1 : 0);
    QCOMPARE(log.contains(QStringLiteral("不打印脂肪")), !drawn);
    if (drawn) {
        const RecordingDevice::Text &t = device.texts().first();
        QCOMPARE(t.at, QPointF(108, 200)); // trunc(100 + 5 + 3.5)
        QCOMPARE(t.text, QStringLiteral("14.0"));
        QCOMPARE(t.pointSize, pointSize);
        QCOMPARE(t.font.family(), QStringLiteral("Times"));
    }
}

void FormItems::sizeInForce()
{
    PositionSet set;
    // Every prefix is switched on at the same point, so only the size differs between the recorded
    // texts.
    for (const char *prefix : {"ID", "Age", "Date"}) {
        set.setFlag(QLatin1String(prefix) + QLatin1String("Print"), QStringLiteral("Yes"));
        set.setNumber(QLatin1String(prefix) + QLatin1Char('X'), 10.0);
        set.setNumber(QLatin1String(prefix) + QLatin1Char('Y'), 10.0);
    }
    RecordingDevice device;
    {
        QPainter painter(&device);
        FormPage page(painter, set, 1.25, 12, 10, false);
        page.startPage();
        page.setSmallSize();
        page.item(QStringLiteral("ID"), QStringLiteral("a"), {}, QString());
        page.setSize(8);
        page.item(QStringLiteral("Age"), QStringLiteral("b"), {}, QString());
        page.setSize(0); // not above 0: the size stays
        page.item(QStringLiteral("Date"), QStringLiteral("c"), {}, QString());
        page.startPage(); // the next result starts at the standard size
        page.item(QStringLiteral("ID"), QStringLiteral("d"), {}, QString());
    }
    QVector<int> sizes;
    for (const RecordingDevice::Text &t : device.texts())
        sizes << t.pointSize;
    // The expected 10 and 12 are the two size arguments given to FormPage; 8 outlasts setSize(0)
    // until startPage restores the standard size.
    QCOMPARE(sizes, (QVector<int>{10, 8, 8, 12})); // points, whatever the resolution
}

QTEST_MAIN(FormItems)
#include "tst_formprint_items.moc"
