// The one file-name rule (filenames::fileNamePart): safe on every file
// system, distinct for distinct texts also where letter case and the
// composition of letters do not count, within the length of a name, and
// the names of plain person numbers and TestIDs as they always were.
#include "filenames.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

using filenames::fileNamePart;

namespace {

QString u(const char32_t *text)
{
    return QString::fromUcs4(reinterpret_cast<const uint *>(text));
}

// What a name is where case and composition do not count: NTFS compares
// names upper-cased, APFS and HFS+ folded and decomposed.
QStringList foldings(const QString &name)
{
    return {name.toUpper(), name.toCaseFolded().normalized(QString::NormalizationForm_D),
            name.normalized(QString::NormalizationForm_C).toCaseFolded(), name.toLower()};
}

} // namespace

class TestFileNames : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void distinctWhereCaseAndCompositionDoNotCount();
    void longTextsAreCutAndStayApart();
};

void TestFileNames::names_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    // As they always were.
    QTest::newRow("digits") << "00123" << "00123";
    QTest::newRow("TestID") << "20240331023000" << "20240331023000";
    QTest::newRow("identity card number") << "11010519491231002X" << "11010519491231002X";
    QTest::newRow("Chinese") << "张三1" << "张三1";
    QTest::newRow("upper case") << "ECOLE-7_A" << "ECOLE-7_A";
    QTest::newRow("separators") << "../a/b" << "%2E%2E%2Fa%2Fb~C";
    QTest::newRow("percent") << "50%" << "50%25";
    QTest::newRow("empty") << "" << "";
    // Case marked where a kept letter is lower case.
    QTest::newRow("lower case") << "ecole" << "ecole~F8";
    QTest::newRow("mixed case") << "Ecole" << "Ecole~78";
    QTest::newRow("Greek") << u(U"Σσ") << u(U"Σσ~4");
    QTest::newRow("composed letter") << u(U"é") << u(U"é~8");
    // Encoded: letters whose case or composition is not one to one.
    QTest::newRow("final sigma") << u(U"ς") << "%CF%82";
    QTest::newRow("sharp s") << u(U"ß") << "%C3%9F";
    QTest::newRow("Kelvin sign") << u(U"\u212A") << "%E2%84%AA";
    QTest::newRow("dotless i") << u(U"ı") << "%C4%B1";
    QTest::newRow("decomposed letter") << u(U"e\u0301") << "e%CC%81~8";
    QTest::newRow("Angstrom sign") << u(U"\u212B") << "%E2%84%AB";
    QTest::newRow("Hangul jamo") << u(U"\u1112\u1161\u11AB") << "%E1%84%92%E1%85%A1%E1%86%AB";
    QTest::newRow("Hangul syllable") << u(U"한") << u(U"한");
    // Names Windows keeps for its devices.
    QTest::newRow("CON") << "CON" << "%43ON";
    QTest::newRow("con") << "con" << "con~E";
    QTest::newRow("COM1") << "COM1" << "%43OM1";
    QTest::newRow("COM superscript one") << u(U"COM¹") << u(U"%43OM¹");
    QTest::newRow("LPT superscript two") << u(U"LPT²") << u(U"%4CPT²");
    QTest::newRow("CON.txt is no device") << "CON.txt" << "CON%2Etxt~1C";
}

void TestFileNames::names()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(fileNamePart(text), name);
}

// Texts that would share a name on Windows or macOS under a rule that
// kept letters as they are: every one gets a name of its own there, and a
// file of each can be made side by side.
void TestFileNames::distinctWhereCaseAndCompositionDoNotCount()
{
    const QStringList texts{
        "", "_", "~", "%", "ecole", "ECOLE", "Ecole", "eCOLE", "con", "CON", "Con", "COM1", "com1",
        u(U"COM¹"), u(U"com¹"), "COM1.", u(U"σ"), u(U"ς"), u(U"Σ"), u(U"ß"), "ss", "SS", u(U"ẞ"), "k", "K",
        u(U"\u212A"), "i", "I", u(U"ı"), u(U"İ"), u(U"Å"), u(U"\u212B"), u(U"A\u030A"), u(U"a\u030A"),
        u(U"é"), u(U"e\u0301"), u(U"É"), u(U"한"), u(U"\u1112\u1161\u11AB"), "1", u(U"１"), u(U"\uF900"),
        u(U"\u8C48"), "a b", "a%20b", "a~1", "A~1", "ab~F", "ABF", "x~~0", u(U"ǅ"), u(U"ǆ"), u(U"Ǆ"), "F8",
        "ecole~F8", "ecole~f8"};
    QHash<QString, QString> seen; // folded name -> text
    QTemporaryDir dir;
    for (const QString &text : texts) {
        const QString name = fileNamePart(text);
        for (const QString &folded : foldings(name)) {
            const QString other = seen.value(folded, text);
            QVERIFY2(other == text, qPrintable(QStringLiteral("\"%1\" and \"%2\" share the name \"%3\"")
                                                   .arg(text, other, folded)));
            seen.insert(folded, text);
        }
        // Only letters and digits, "_", "-", "%" and "~": nothing a file
        // system refuses.
        for (const uint point : name.toUcs4())
            QVERIFY2(QChar::isLetterOrNumber(point) || point == '_' || point == '-' || point == '%' || point == '~',
                     qPrintable(name));
        if (!name.isEmpty()) {
            QFile file(dir.filePath(name + QStringLiteral(".jpg")));
            QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
        }
    }
}

// A number of 32 "…" took 292 bytes: more than a name may have. It is cut
// with the hash of the whole, and texts alike in the part kept stay apart.
void TestFileNames::longTextsAreCutAndStayApart()
{
    const QString ellipses(32, QChar(0x2026));
    QString other = ellipses;
    other[31] = QChar(0x2025);
    const QString longCase = QString(60, QLatin1Char('a')), longUpper = longCase.toUpper();
    QStringList names;
    for (const QString &text : {ellipses, other, longCase, longUpper, QString(300, QChar(0x5F20))}) {
        const QString name = fileNamePart(text);
        QVERIFY2(name.toUtf8().size() <= filenames::maxPartBytes, qPrintable(name));
        names << name;
    }
    QVERIFY(names.at(0).contains(QStringLiteral("~~")));
    QCOMPARE(names.at(0).size(), names.at(1).size());
    QVERIFY(names.at(0) != names.at(1));
    QVERIFY(names.at(2).toUpper() != names.at(3).toUpper());
    // With a picture's TestID and extension, within the 255 bytes of a name.
    QVERIFY((names.at(4) + QStringLiteral("_20240506101112.jpg")).toUtf8().size() <= 255);
    QTemporaryDir dir;
    for (const QString &name : qAsConst(names)) {
        QFile file(dir.filePath(name + QStringLiteral("_20240506101112.jpg")));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
    }
    // A short name is never cut.
    QCOMPARE(fileNamePart(QStringLiteral("P7")), QStringLiteral("P7"));
}

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
