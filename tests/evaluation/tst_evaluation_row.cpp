// The Result row: its 162 columns against the shipped table, the insert
// statement with its bound values, the number formats, and whole results
// from received texts to all 162 stored values (golden rows).

#include "evaluator.h"
#include "samples.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QtTest>

using namespace evaluation;

namespace {

// A fixture file of received texts and settings, one "key=value" a line.
QMap<QString, QString> readFixture(const QString &path, QString *error)
{
    // The map is returned even when reading fails, and the caller learns of a failure only through
    // *error. Pairs read before a bad line stay in the returned map.
    QMap<QString, QString> m;
    QFile f(path);
    // An unreadable file sets the error and returns an empty map, so goldenRows stops at its error
    // check before it evaluates anything.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return m;
    }
    QTextStream in(&f);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Blank lines and lines starting with '#' are skipped, so a fixture can carry notes
        // between its pairs.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Only the first '=' splits the line, so a value such as a received text may itself
        // contain '='. A key that repeats keeps its last value, because QMap::insert replaces the
        // earlier one.
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            *error = QStringLiteral("no '=' in line \"%1\"").arg(line);
            return m;
        }
        m.insert(line.left(eq), line.mid(eq + 1));
    }
    return m;
}

std::optional<RegisteredPerson> personFrom(const QMap<QString, QString> &m, const QString &prefix)
{
    if (!m.contains(prefix + "uid"))
        return std::nullopt;
    RegisteredPerson p;
    p.uid = m.value(prefix + "uid");
    p.name = m.value(prefix + "name");
    p.sex = m.value(prefix + "sex");
    p.birthYear = m.value(prefix + "birthYear").toInt();
    p.birthMonth = m.value(prefix + "birthMonth").toInt();
    p.birthDay = m.value(prefix + "birthDay").toInt();
    p.height = m.value(prefix + "height").toDouble();
    if (m.contains(prefix + "age"))
        p.age = m.value(prefix + "age").toInt();
    return p;
}

// Turns a flat fixture map into evaluator input: the context settings, the seven received texts,
// the locked person and a lookup that can find one registered person.
EvaluationInput inputFrom(const QMap<QString, QString> &m)
{
    EvaluationInput in;
    EvaluationContext &c = in.context;
    const QString branch = m.value("branch");
    // Any branch text other than "serial", "net" or "module", including a missing key, selects
    // LinkBranch::Other.
    c.branch = branch == "serial" ? LinkBranch::Serial
        : branch == "net"         ? LinkBranch::Network
        : branch == "module"      ? LinkBranch::NetworkModule
                                  : LinkBranch::Other;
    // Only the exact text "true" turns a flag on; "True" or "1" leave it off.
    c.pcControl = m.value("pcControl") == "true";
    c.batchTransfer = m.value("batchTransfer") == "true";
    c.language = m.value("language");
    c.testID = m.value("testID");
    c.siteUuid = m.value("siteUuid");
    c.deviceType = m.value("deviceType");
    c.doctor = m.value("doctor");
    c.backupFolder = m.value("backupFolder");
    c.imageMode = m.value("imageMode");
    in.texts.personData = m.value("personData");
    in.texts.wholeData = m.value("wholeData");
    in.texts.segData = m.value("segData");
    in.texts.impCHData = m.value("impCHData");
    in.texts.impData = m.value("impData");
    in.texts.wholeDataNet = m.value("wholeDataNet");
    in.texts.impDataNet = m.value("impDataNet");
    in.lockedPerson = personFrom(m, "locked.");
    // A person under the "row." prefix is the single registered record that the lookup can return.
    const std::optional<RegisteredPerson> row = personFrom(m, "row.");
    if (row)
        in.lookup = [row](const QString &uid) {
            return uid == row->uid ? row : std::optional<RegisteredPerson>();
        };
    return in;
}

// One line per column: position, name, bound type, value.
QStringList rowLines(const ResultValues &r)
{
    QStringList lines;
    // Column names are taken by position from resultColumnNames, so the value list and the name
    // list must have the same length and order.
    const QVariantList values = resultRowValues(r);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        QString type, text;
        // The type label follows the QVariant's stored type, so a column that switches from text
        // to int shows as a golden-row difference even when the printed value is the same.
        switch (v.userType()) {
        case QMetaType::QString: type = "text"; text = v.toString(); break;
        case QMetaType::Int: type = "int"; text = QString::number(v.toInt()); break;
        case QMetaType::Bool: type = "bool"; text = v.toBool() ? "true" : "false"; break;
        // Shortest round-trip formatting prints 70.2 as "70.2" rather than with many digits, yet
        // the text still changes whenever the double changes at all.
        case QMetaType::Double: type = "real"; text = QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest); break;
        // Any other type falls back to its Qt type name and its toString text.
        default: type = QString::fromLatin1(v.typeName()); text = v.toString(); break;
        }
        // Each line holds position, name, type and value separated by tabs, for example position 0
        // followed by the first column name.
        lines << QStringLiteral("%1\t%2\t%3\t%4").arg(i).arg(resultColumnNames().at(i), type, text);
    }
    return lines;
}

} // namespace

// Tests the 162-column Result row. It checks the column list and insert statement against the
// shipped table, how bound values are stored, the per-column number and text formats, and whole
// evaluations against golden row files.
class TestEvaluationRow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void columnsAreThoseOfTheResultTable();
    void insertStatementText();
    void boundRowIsStoredAsWritten();

    void numberFormats_data();
    void numberFormats();
    void bodyAgeOf150OrMoreStoresTheAge_data();
    void bodyAgeOf150OrMoreStoresTheAge();
    void pictureNameAndPath_data();
    void pictureNameAndPath();
    void columnsAreFoundWhateverTheCase();

    void goldenRows_data();
    void goldenRows();
};

void TestEvaluationRow::initTestCase()
{
    // Keeps the evaluator's debug category quiet for every test in this class.
    QLoggingCategory::setFilterRules(QStringLiteral("qx.evaluation.debug=false"));
}

void TestEvaluationRow::cleanup()
{
    // Runs after every test function, so each database test starts from openFreshDefaultDatabase
    // with no connection left over from the one before.
    closeDefaultDatabase();
}

// Every column of the insert exists in the shipped table, at the same
// position and with the same spelling; the two birth columns come last.
void TestEvaluationRow::columnsAreThoseOfTheResultTable()
{
    TempWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(openFreshDefaultDatabase());
    QSqlQuery q;
    QVERIFY2(q.exec("PRAGMA table_info(Result)"), qPrintable(q.lastError().text()));
    QStringList table;
    while (q.next())
        table << q.value(1).toString();
    const QStringList names = resultColumnNames();
    QCOMPARE(names.size(), 162);
    // The table has two more columns than the insert writes: the 162 written ones, then BirthMonth
    // and BirthDay. Those two must stay last so that the shared prefix lines up position by
    // position.
    QCOMPARE(table.size(), 164);
    QCOMPARE(table.mid(0, 162), names);
    QCOMPARE(table.mid(162), (QStringList{"BirthMonth", "BirthDay"}));
}

void TestEvaluationRow::insertStatementText()
{
    const QString sql = resultInsertStatement();
    const QString head = QStringLiteral("INSERT INTO Result (");
    QVERIFY(sql.startsWith(head));
    // The column list is closed by ")VALUES (" with no space before it, so this exact text marks
    // where the names end.
    const int valuesAt = sql.indexOf(QStringLiteral(")VALUES ("));
    QVERIFY(valuesAt > 0);
    // Splitting on bare commas requires the statement to have no spaces around the commas in its
    // column list.
    QCOMPARE(sql.mid(head.size(), valuesAt - head.size()).split(QLatin1Char(',')), resultColumnNames());
    QStringList marks;
    for (int i = 0; i < 162; ++i)
        marks << "?";
    // The placeholders are 162 positional '?' marks joined by commas, which matches the positional
    // bindValue calls in boundRowIsStoredAsWritten.
    QCOMPARE(sql.mid(valuesAt), QStringLiteral(")VALUES (") + marks.join(QLatin1Char(',')) + ")");
}

// The row of a whole evaluation goes into the shipped table as bound: texts
// stay the texts written, integers, doubles and the flag keep their type.
void TestEvaluationRow::boundRowIsStoredAsWritten()
{
    TempWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(openFreshDefaultDatabase());
    // A complete evaluation of the serial sample fills every column, so the check runs on real
    // values rather than defaults.
    const Evaluation e = evaluate(samples::serialCollection());
    QVERIFY(e.ok());
    const QVariantList values = resultRowValues(e.values);
    QSqlQuery insert;
    QVERIFY(insert.prepare(resultInsertStatement()));
    // Values are bound by position, which relies on resultRowValues following the column order of
    // resultInsertStatement.
    for (int i = 0; i < values.size(); ++i)
        insert.bindValue(i, values.at(i));
    QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));

    QSqlQuery read;
    QVERIFY(read.exec("SELECT * FROM Result"));
    QVERIFY(read.next());
    // SELECT * returns the 162 written columns first, because the table's two extra birth columns
    // come last.
    for (int i = 0; i < 162; ++i) {
        const QVariant stored = read.value(i);
        const QVariant bound = values.at(i);
        // The sample row's boolean is stored as the integer 0, so its flag is expected to be
        // false. Doubles are compared numerically, and every other value is compared as text.
        if (bound.userType() == QMetaType::Bool)
            QCOMPARE(stored.toInt(), 0);
        else if (bound.userType() == QMetaType::Double)
            QCOMPARE(stored.toDouble(), bound.toDouble());
        else
            QCOMPARE(stored.toString(), bound.toString());
    }
    // The single insert must have written exactly one row.
    QVERIFY(!read.next());
    QSqlQuery types;
    // typeof reports the storage class SQLite actually used for each bound value, which the column
    // declarations alone would not reveal.
    QVERIFY(types.exec("SELECT typeof(Weight), typeof(BirthYear), typeof(LiverRisk), typeof(Uploaded), "
                       "typeof(T50KCH1), typeof(Body_age), Weight FROM Result"));
    QVERIFY(types.next());
    // Weight is bound as formatted text and so stays text. BirthYear, LiverRisk and the Uploaded
    // flag are stored as integers, T50KCH1 as a real, and Body_age as text for this sample.
    QCOMPARE(types.value(0).toString(), QStringLiteral("text"));
    QCOMPARE(types.value(1).toString(), QStringLiteral("integer"));
    QCOMPARE(types.value(2).toString(), QStringLiteral("integer"));
    QCOMPARE(types.value(3).toString(), QStringLiteral("integer"));
    QCOMPARE(types.value(4).toString(), QStringLiteral("real"));
    QCOMPARE(types.value(5).toString(), QStringLiteral("text"));
    // The stored weight keeps its trailing ".0", which survives only because the value is stored
    // as text.
    QCOMPARE(types.value(6).toString(), QStringLiteral("70.0"));
}

void TestEvaluationRow::numberFormats_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("stored");
    // Each row pins a column to one or two decimals. For example, 70.26 at one decimal rounds to
    // "70.3", and 12345.67 prints as "12345.7" with no grouping separator.
    QTest::newRow("f1 rounds down") << "Weight" << 70.24 << "70.2";
    QTest::newRow("f1 rounds up") << "Weight" << 70.26 << "70.3";
    QTest::newRow("f1 negative") << "Weight_control" << -2.04 << "-2.0";
    QTest::newRow("f1 large, no separator") << "BMR" << 12345.67 << "12345.7";
    QTest::newRow("f2") << "Bone" << 3.14159 << "3.14";
    QTest::newRow("f2 whole") << "WHR" << 1.0 << "1.00";
    QTest::newRow("f2 segment") << "TR_LBM" << 25.556 << "25.56";
    QTest::newRow("f1 impedance") << "RA50" << 310.04 << "310.0";
    QTest::newRow("f2 limit") << "SMM_Max" << 33.7183 << "33.72";
    // A value that is not finite, here infinity, is stored as an empty string.
    QTest::newRow("not finite gives empty") << "Fat" << qInf() << "";
}

void TestEvaluationRow::numberFormats()
{
    QFETCH(QString, column);
    QFETCH(double, value);
    QFETCH(QString, stored);
    // Only the chosen field is set; all other fields keep their defaults and are not inspected.
    ResultValues r;
    if (column == "Weight") r.Weight = value;
    else if (column == "Weight_control") r.Weight_control = value;
    else if (column == "BMR") r.BMR = value;
    else if (column == "Bone") r.Bone = value;
    else if (column == "WHR") r.WHR = value;
    else if (column == "TR_LBM") r.segment[TR].LBM = value;
    else if (column == "RA50") r.impedance[F50][RA] = value;
    else if (column == "SMM_Max") r.ranges.SMM.Max = value;
    else if (column == "Fat") r.Fat = value;
    const QVariant v = resultColumnValue(r, column);
    // Each formatted column comes back as a QString, never as a double.
    QCOMPARE(v.userType(), int(QMetaType::QString));
    QCOMPARE(v.toString(), stored);
}

void TestEvaluationRow::bodyAgeOf150OrMoreStoresTheAge_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("score");
    QTest::addColumn<QVariant>("stored");
    // The stored type depends on the body age. Below 150 the body age is stored as text; at 150 or
    // more the int age itself is stored. For example, age 146 with score 0 gives a body age of
    // 151, so the int 146 is stored, while age 149 with score 78 stays "149".
    QTest::newRow("40, 100") << 40 << 100.0 << QVariant(QStringLiteral("35"));
    QTest::newRow("149") << 149 << 78.0 << QVariant(QStringLiteral("149"));
    QTest::newRow("150") << 150 << 78.0 << QVariant(150);
    QTest::newRow("146, score 0: 151") << 146 << 0.0 << QVariant(146);
    QTest::newRow("200 (no person)") << 200 << 100.0 << QVariant(200);
    // A negative age still yields a text body age, "-5".
    QTest::newRow("-5") << -5 << 78.0 << QVariant(QStringLiteral("-5"));
}

void TestEvaluationRow::bodyAgeOf150OrMoreStoresTheAge()
{
    QFETCH(int, age);
    QFETCH(double, score);
    QFETCH(QVariant, stored);
    EvaluationInput in = samples::serialCollection();
    in.context.pcControl = true;
    in.lockedPerson = samples::lockedMan(age);
    // The score reaches the evaluation through the received whole-body text, not by setting the
    // result directly.
    in.texts.wholeData = samples::serialWholeBody({{26, QString::number(score)}});
    const Evaluation e = evaluate(in);
    QVERIFY(e.ok());
    const QVariant v = resultColumnValue(e.values, QStringLiteral("Body_age"));
    QCOMPARE(v.userType(), stored.userType());
    QCOMPARE(v, stored);
}

void TestEvaluationRow::pictureNameAndPath_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    // "ID" names the picture after the uid alone. "ID+time" and an unset mode both append a
    // timestamp after '_'.
    QTest::newRow("ID") << "P7" << "ID" << "pics" << "pics/P7.jpg";
    QTest::newRow("ID+time") << "P7" << "ID+time" << "pics" << "pics/P7_20240506101112.jpg";
    QTest::newRow("unset mode") << "P7" << "" << "pics" << "pics/P7_20240506101112.jpg";
    // With no folder the path is still joined with '/', which leaves a leading slash.
    QTest::newRow("no folder") << "P7" << "ID" << "" << "/P7.jpg";
    // Characters such as '.', '/' and spaces are percent-encoded, while letters outside ASCII stay
    // as they are.
    QTest::newRow("unsafe number") << "../A B/张" << "ID" << "pics" << "pics/%2E%2E%2FA%20B%2F张.jpg";
    // Two persons differing only in a letter outside ASCII keep apart.
    QTest::newRow("张1") << "张1" << "ID" << "pics" << "pics/张1.jpg";
    QTest::newRow("李1") << "李1" << "ID" << "pics" << "pics/李1.jpg";
    QTest::newRow("José") << "José_1" << "ID+time" << "pics" << "pics/José_1~7_20240506101112.jpg";
    // '%' itself is encoded as "%25", so a uid that already looks encoded cannot collide with one
    // that really needed encoding.
    QTest::newRow("what is replaced is encoded, % too") << "A%20 1" << "ID" << "pics" << "pics/A%2520%201.jpg";
    // A reserved device name gets its first letter encoded, so the resulting file name is no
    // longer the reserved word.
    QTest::newRow("Windows device name") << "CON" << "ID" << "pics" << "pics/%43ON.jpg";
    QTest::newRow("control character") << "A\r\nB" << "ID" << "pics" << "pics/A%0D%0AB.jpg";
    // Names that differ in case alone stay apart where case does not count.
    QTest::newRow("lower case") << "ecole" << "ID" << "pics" << "pics/ecole~F8.jpg";
    QTest::newRow("upper case") << "ECOLE" << "ID" << "pics" << "pics/ECOLE.jpg";
    QTest::newRow("identity card number") << "11010519491231002X" << "ID+time" << "pics"
                                          << "pics/11010519491231002X_20240506101112.jpg";
    // No number and the number "_" keep apart.
    QTest::newRow("empty number") << "" << "ID" << "pics" << "pics/~.jpg";
    // The '~' that stands for an empty uid also comes before the time suffix.
    QTest::newRow("empty number with time") << "" << "ID+time" << "pics" << "pics/~_20240506101112.jpg";
    QTest::newRow("number _") << "_" << "ID" << "pics" << "pics/_.jpg";
}

// The picture is named after the result's own person number.
void TestEvaluationRow::pictureNameAndPath()
{
    QFETCH(QString, uid);
    QFETCH(QString, mode);
    QFETCH(QString, folder);
    QFETCH(QString, path);
    EvaluationInput in = samples::serialCollection();
    in.context.pcControl = true;
    // Only the uid of the sample man changes, so differences in the path come from the uid, mode
    // and folder alone.
    RegisteredPerson p = samples::lockedMan();
    p.uid = uid;
    in.lockedPerson = p;
    in.context.imageMode = mode;
    in.context.backupFolder = folder;
    const Evaluation e = evaluate(in);
    QVERIFY(e.ok());
    // The stored backupAddress and the returned pictureName must agree: the address is the folder,
    // then '/', then the name.
    QCOMPARE(resultColumnValue(e.values, QStringLiteral("backupAddress")).toString(), path);
    QCOMPARE(folder + "/" + e.pictureName, path);
    // A fresh result is not marked as uploaded; the flag is bound as bool false.
    QCOMPARE(resultColumnValue(e.values, QStringLiteral("Uploaded")), QVariant(false));
}

void TestEvaluationRow::columnsAreFoundWhateverTheCase()
{
    ResultValues r;
    // Fields are set using their exact spelling, while the lookups below use other cases.
    r.BodyType = QStringLiteral("5");
    r.LiverRisk = 30;
    QCOMPARE(resultColumnValue(r, QStringLiteral("bodyType")), QVariant(QStringLiteral("5")));
    QCOMPARE(resultColumnValue(r, QStringLiteral("BODYTYPE")), QVariant(QStringLiteral("5")));
    QCOMPARE(resultColumnValue(r, QStringLiteral("liverrisk")), QVariant(30));
    // An unknown column yields an invalid QVariant rather than an empty string, so callers can
    // tell the two cases apart.
    QVERIFY(!resultColumnValue(r, QStringLiteral("NoSuchColumn")).isValid());
}

void TestEvaluationRow::goldenRows_data()
{
    QTest::addColumn<QString>("name");
    // Each row name maps to two fixture files, name.input and name.row, in the fixtures directory.
    QTest::newRow("serial line, collected") << "serial-collection";
    QTest::newRow("serial line, PC-controlled child") << "serial-pc-child";
    QTest::newRow("TCP, collected") << "network-collection";
}

// Received texts in, all 162 stored values out, against rows checked by
// hand. A missing golden row fails; the actual row is written beside the
// build for review when it differs.
void TestEvaluationRow::goldenRows()
{
    QFETCH(QString, name);
    // QX_EVALUATION_FIXTURES and QX_EVALUATION_ACTUAL are string-literal macros that name the
    // fixture directory and the output directory.
    const QDir fixtures(QStringLiteral(QX_EVALUATION_FIXTURES));
    QString error;
    const QMap<QString, QString> fixture = readFixture(fixtures.filePath(name + ".input"), &error);
    // A fixture that cannot be read, or has a line without '=', fails here with that message.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const Evaluation e = evaluate(inputFrom(fixture));
    // The evaluation's problem text becomes the failure message.
    QVERIFY2(e.ok(), qPrintable(e.problem));
    const QStringList actual = rowLines(e.values);

    QFile goldenFile(fixtures.filePath(name + ".row"));
    const bool found = goldenFile.open(QIODevice::ReadOnly | QIODevice::Text);
    // SkipEmptyParts drops the empty piece after the final newline and any blank lines, so a
    // golden file may end with a newline.
    const QStringList golden =
        found ? QString::fromUtf8(goldenFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
    // The actual row is written before any check can fail, so a missing or outdated golden file
    // still leaves a file to compare with or copy in.
    if (actual != golden) {
        QDir().mkpath(QStringLiteral(QX_EVALUATION_ACTUAL));
        QFile out(QDir(QStringLiteral(QX_EVALUATION_ACTUAL)).filePath(name + ".row"));
        // A failure to write this file is ignored; the comparison below still reports the
        // difference.
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            out.write((actual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    // This check runs after the write, so a new fixture produces its first actual row before the
    // test fails.
    QVERIFY2(found, qPrintable(QStringLiteral("missing golden row %1.row").arg(name)));
    // Comparing line by line after the sizes makes the failure output name the first differing
    // column instead of showing two whole lists.
    QCOMPARE(actual.size(), golden.size());
    for (int i = 0; i < actual.size(); ++i)
        QCOMPARE(actual.at(i), golden.at(i));
}

// Runs without a GUI application. The moc output is included at the end because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestEvaluationRow)
#include "tst_evaluation_row.moc"
