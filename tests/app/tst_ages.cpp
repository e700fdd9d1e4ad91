// The program's one age rule, as the person panel, the evaluation and the
// report sheets use it.

#include "ages.h"

#include <QtTest>

#include <limits>

class TestAges : public QObject
{
    Q_OBJECT

private slots:
    void age_data();
    void age();
};

void TestAges::age_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("on");
    QTest::addColumn<int>("age");
    const QDate day(2026, 12, 8);
    QTest::newRow("birthday today") << QDate(2000, 12, 8) << day << 26;
    QTest::newRow("birthday tomorrow") << QDate(2000, 12, 9) << day << 25;
    QTest::newRow("birthday passed") << QDate(2000, 11, 30) << day << 26;
    QTest::newRow("later month") << QDate(2000, 1, 1) << day << 26;
    QTest::newRow("29 February, common year") << QDate(2004, 2, 29) << QDate(2025, 2, 28) << 20;
    QTest::newRow("29 February, next day") << QDate(2004, 2, 29) << QDate(2025, 3, 1) << 21;
    QTest::newRow("no birth date") << QDate() << day << int(ages::UnknownAge);
    QTest::newRow("no day") << QDate(2000, 1, 1) << QDate() << int(ages::UnknownAge);
    // A birth year from a person server or a remote register may be any
    // number: the age is held at the limits of an int.
    QTest::newRow("birth year far before the calendar")
        << QDate(std::numeric_limits<int>::min(), 5, 5) << day << std::numeric_limits<int>::max();
    QTest::newRow("day far before the birth")
        << QDate(2000, 12, 9) << QDate(std::numeric_limits<int>::min() + 1, 12, 8) << std::numeric_limits<int>::min();
}

void TestAges::age()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, on);
    QFETCH(int, age);
    QCOMPARE(ages::ageInYears(birth, on), age);
    if (birth.isValid() && on.isValid())
        QCOMPARE(ages::ageOn(birth.year(), birth.month(), birth.day(), on.year(), on.month(), on.day()), age);
}

QTEST_APPLESS_MAIN(TestAges)
#include "tst_ages.moc"
