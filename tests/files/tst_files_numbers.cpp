// Numbers the program writes to a file read back equal: the food list
// exported through its button and imported again through its button holds
// every nutrient value as it was stored, digit for digit.

#include "foodadvice.h"
#include "global.h"
#include "recordingnotifier.h"
#include "scriptedfiledialogs.h"
#include "testenv.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

class TestFilesNumbers : public QObject
{
    Q_OBJECT
private slots:
    // Each data row gets its own temporary work directory and a freshly opened default database,
    // so rows never see one another's food. The globals are reset to their defaults so that no
    // setting left behind by an earlier row changes how the file is written or read.
    void init()
    {
        m_work = std::make_unique<TempWorkDir>();
        QVERIFY(openFreshDefaultDatabase());
        global::resetToDefaults();
    }
    void cleanup()
    {
        // The database is closed before the work directory is released.
        closeDefaultDatabase();
        m_work.reset();
    }
    void foodNumbersReadBackEqual_data();
    void foodNumbersReadBackEqual();

private:
    std::unique_ptr<TempWorkDir> m_work;
};

// The values include fractions with no exact binary form (a third, a tenth), seventeen significant
// digits, a small and a large exponent, a whole number and zero. Each value is stored as four
// columns (itself, twice, a seventh and negated), so every row also carries a negative number.
void TestFilesNumbers::foodNumbersReadBackEqual_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("seven digits and a quarter") << 1234567.25;
    QTest::newRow("many digits") << 3.141592653589793;
    QTest::newRow("a third") << 1.0 / 3.0;
    QTest::newRow("a tenth") << 0.1;
    QTest::newRow("small") << 1.5e-7;
    QTest::newRow("large") << 123456789012.5;
    QTest::newRow("whole") << 52.0;
    QTest::newRow("zero") << 0.0;
}

void TestFilesNumbers::foodNumbersReadBackEqual()
{
    QFETCH(double, value);
    // A name outside ASCII, used later to find the imported row again.
    const QString name = QStringLiteral("数字食物");
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("insert into food (Name,Kcal,Fat,Protein,Ca) values (?,?,?,?,?)")));
    for (const QVariant &v : {QVariant(name), QVariant(value), QVariant(value * 2), QVariant(value / 7), QVariant(-value)})
        q.addBindValue(v);
    QVERIFY(q.exec());

    RecordingNotifier notifier;
    ScriptedFileDialogs files;
    const QString csv = m_work->filePath(QStringLiteral("foods.csv"));
    // One path is queued for each dialog, the export's and then the import's, so the import reads
    // the same file that the export wrote.
    files.answers << csv << csv;
    foodAdvice dialog(1, QString());
    dialog.exportFoodButton->click();
    // The export must not raise any notice. If it does, the joined texts of the notices become the
    // failure message.
    QVERIFY2(notifier.messages.isEmpty(), qPrintable(notifier.texts().join(QLatin1Char('|'))));
    // All food rows are emptied, so a row found afterwards can only have come from the import.
    QVERIFY(QSqlQuery().exec(QStringLiteral("delete from food")));
    dialog.importFoodButton->click();

    QSqlQuery back;
    QVERIFY(back.prepare(QStringLiteral("select Kcal,Fat,Protein,Ca from food where Name=?")));
    back.addBindValue(name);
    QVERIFY(back.exec() && back.next());
    // Equal to the last bit (QCOMPARE would allow a little difference).
    const double expected[] = {value, value * 2, value / 7, -value};
    // On a mismatch, both numbers are printed with 17 significant digits, which is enough to show
    // the bit that differs.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(back.value(i).toDouble() == expected[i],
                 qPrintable(QStringLiteral("%1 came back as %2").arg(expected[i], 0, 'g', 17).arg(back.value(i).toDouble(), 0, 'g', 17)));
}

QTEST_MAIN(TestFilesNumbers)
#include "tst_files_numbers.moc"
