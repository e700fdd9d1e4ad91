// Body-type names in the three languages and the body-fat range shown for
// a sex.

#include "computations.h"

#include <QtTest>

// Data-driven tests of evaluation::bodyTypeName and evaluation::pbfRange. Each _data slot builds a
// table of rows, and its matching slot runs once per row, fetching the columns by name.
class TestBodyTypeNames : public QObject
{
    Q_OBJECT
private slots:
    void bodyTypes_data();
    void bodyTypes();
    void pbfRanges_data();
    void pbfRanges();
};

void TestBodyTypeNames::bodyTypes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("8 en") << "8" << "English" << "Muscular";
    QTest::newRow("8 pt") << "8" << "português" << "Muscular";
    QTest::newRow("8 cn") << "8" << "简体中文" << "超重型";
    QTest::newRow("1 pt") << "1" << "português" << "Gordura Invisivel";
    QTest::newRow("9 en") << "9" << "English" << "Athletic";
    // Codes outside the named set, such as "0", the empty code and "10", are expected back
    // unchanged as the code text, whatever the language.
    QTest::newRow("0 unchanged") << "0" << "English" << "0";
    QTest::newRow("empty unchanged") << "" << "简体中文" << "";
    QTest::newRow("10 unchanged") << "10" << "简体中文" << "10";
}

void TestBodyTypeNames::bodyTypes()
{
    QFETCH(QString, code);
    QFETCH(QString, language);
    QTEST(evaluation::bodyTypeName(code, language), "name");
}


void TestBodyTypeNames::pbfRanges_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // QString::fromUtf8 is needed because some literals hold non-ASCII text. Each male spelling
    // expects the range 10 to 20.
    for (const char *male : {"男", "male", "Male", "Masculino"})
        QTest::newRow(male) << QString::fromUtf8(male) << 10.0 << 20.0;
    // Every other word, the empty one included, expects 18 to 28, so any word not read as male
    // gets this range.
    for (const char *other : {"女", "Feminino", ""})
        QTest::newRow(other) << QString::fromUtf8(other) << 18.0 << 28.0;
}

void TestBodyTypeNames::pbfRanges()
{
    QFETCH(QString, sex);
    QFETCH(double, min);
    QFETCH(double, max);
    // Both ends of the pair must match exactly.
    QCOMPARE(evaluation::pbfRange(sex), qMakePair(min, max));
}

QTEST_APPLESS_MAIN(TestBodyTypeNames)
#include "tst_bodytypenames.moc"
