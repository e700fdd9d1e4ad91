/*
 * Data-driven Qt tests for the person rules: how typed text becomes a search and an SQL filter,
 * birth-date splitting, lookup reply parsing and lookup URLs, sex words, checks on numbers, names,
 * years, dates and heights, SQL identifier checks, ID masking, and CSV splitting and quoting.
 * initTestCase opens a fresh default database and inserts seven persons so the filter rows can
 * check exactly which numbers come back. cleanupTestCase closes that database before dropping the
 * work directory. Each _data slot feeds rows to the slot of the same name, which fetches the
 * columns and compares them with QTEST or QCOMPARE.
 */
#include "csvtext.h"
#include "personlistmodel.h"
#include "personrules.h"
#include "personsearch.h"
#include "privacy.h"
#include "sqlidentifiers.h"
#include "testenv.h"

#include <QSqlQuery>
#include <QSqlTableModel>
#include <QUrlQuery>
#include <QtTest>

using namespace personsearch;

class TestPersonRules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void searchKind_data();
    void searchKind();
    void localFilterFindsOnlyWhatItShould_data();
    void localFilterFindsOnlyWhatItShould();
    void birthSplits_data();
    void birthSplits();
    void lookupReplies_data();
    void lookupReplies();
    void lookupUrlKeepsEveryCharacter();
    void remoteSex_data();
    void remoteSex();
    void valueRules_data();
    void valueRules();
    void personNumbers_data();
    void personNumbers();
    void remoteNumbersObeyTheRegisterRule();
    void identifiers_data();
    void identifiers();
    void idNumbersAreMasked();
    void csvLines_data();
    void csvLines();
    void csvRecords_data();
    void csvRecords();
    void splitsLinesAtEveryBreak();

private:
    // Lives for the whole run: made before the database is opened and reset only after it is
    // closed.
    std::unique_ptr<TempWorkDir> dir;
};

void TestPersonRules::initTestCase()
{
    dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    QSqlQuery q;
    // One prepared statement serves every person. UUID, sex, birth year and height are fixed
    // literals, and only UID and Name are bound, in that order.
    QVERIFY(q.prepare(QStringLiteral("insert into Person(UUID,UID,Name,Sex,BirthYear,Height) values('s',?,?,'男',1980,'170.0')")));
    // The numbers and names are picked for the filter rows. 1001 is a prefix of 10011, and both
    // names share their first character. The others carry a quote, a percent sign, an underscore
    // and an ampersand, which are special in SQL or in LIKE patterns.
    const QList<QPair<QString, QString>> persons = {{"1001", "张三"}, {"10011", "张三丰"}, {"abc1", "李四"},
                                                    {"O'Brien1", "Pat O'Brien"}, {"2002", "50% off"},
                                                    {"3003", "a_b"}, {"4004", "Tom & Jerry"}};
    for (const auto &p : persons) {
        q.addBindValue(p.first);
        q.addBindValue(p.second);
        QVERIFY(q.exec());
    }
}

void TestPersonRules::cleanupTestCase()
{
    // The database is closed before the directory is reset, so it is no longer open when its
    // directory goes away.
    closeDefaultDatabase();
    dir.reset();
}

void TestPersonRules::searchKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("uid");
    // Per these rows, text holding a digit counts as a number search, even when the digit is
    // full-width and comes after a name character. Text without a digit, and empty text, does not.
    QTest::newRow("digits") << "1001" << true;
    QTest::newRow("abc1") << "abc1" << true;
    QTest::newRow("name") << "张" << false;
    QTest::newRow("full-width digit") << "张１" << true;
    QTest::newRow("empty") << "" << false;
}

void TestPersonRules::searchKind()
{
    QFETCH(QString, text);
    QTEST(isUidSearch(text), "uid");
}

void TestPersonRules::localFilterFindsOnlyWhatItShould_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("uids");
    // Only 1001 comes back, not 10011, so a number search matches the whole number rather than a
    // prefix.
    QTest::newRow("uid equality") << "1001" << QStringList{"1001"};
    // The leading blank is not trimmed, so nothing matches.
    QTest::newRow("blank before uid") << " 1001" << QStringList();
    QTest::newRow("name anywhere") << "张" << QStringList{"1001", "10011"};
    // The quote rows find nothing or only the person whose name holds the quote. The text is
    // matched as a value and never becomes part of the statement.
    QTest::newRow("injection") << "' OR '1'='1" << QStringList();
    QTest::newRow("quote in uid search") << "1'" << QStringList();
    QTest::newRow("quote in name") << "O'Brien" << QStringList{"O'Brien1"};
    // The percent sign and underscore are matched literally, not as LIKE wildcards. Each finds
    // only the one name that contains it.
    QTest::newRow("percent literal") << "%" << QStringList{"2002"};
    QTest::newRow("underscore literal") << "_" << QStringList{"3003"};
    QTest::newRow("ampersand") << "&" << QStringList{"4004"};
    // A NUL is a character of the value: it cannot cut the statement short
    // (which would find every person).
    QTest::newRow("NUL in a name") << QStringLiteral("x") + QChar(0) + QStringLiteral("' OR 1=1 --") << QStringList();
    QTest::newRow("NUL after a number") << QStringLiteral("1001") + QChar(0) << QStringList();
}

void TestPersonRules::localFilterFindsOnlyWhatItShould()
{
    QFETCH(QString, text);
    QFETCH(QStringList, uids);
    // Through the model both person lists use.
    storage::PersonListModel model;
    // The filter from localFilter is handed over with its values bound, which is what lets the
    // quote and NUL rows above match literally.
    model.setBoundFilter(localFilter(text));
    QVERIFY2(model.select(), qPrintable(model.lastError()));
    QStringList found;
    // Column 2 is read as the number compared with the uids column.
    for (int row = 0; row < model.rowCount(); ++row)
        found << model.data(model.index(row, 2)).toString();
    // Sorted because the model's row order is not fixed; the expected lists are written in sorted
    // order.
    found.sort();
    QCOMPARE(found, uids);

    // The person list dialog's filter: the text anywhere in the number or name.
    storage::PersonListModel dialog;
    dialog.setBoundFilter(dialogFilter(text));
    // For this filter, only that the statement runs without an SQL error is checked here.
    QVERIFY2(dialog.select(), qPrintable(dialog.lastError()));
}

void TestPersonRules::birthSplits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("remote");
    QTest::addColumn<QStringList>("parts");
    // The local split takes dashes or slashes. A year alone gets month and day 01, while
    // year-month leaves the day empty.
    QTest::newRow("dashes") << "1990-05-12" << false << QStringList{"1990", "05", "12"};
    QTest::newRow("slashes") << "1990/5/12" << false << QStringList{"1990", "5", "12"};
    QTest::newRow("year only") << "1990" << false << QStringList{"1990", "01", "01"};
    QTest::newRow("short dashes") << "1990-05" << false << QStringList{"1990", "05", ""};
    // The remote split reads plain digit strings by length: 8 gives year, month and day, 6 gives
    // year and month, and 4 gives the year with 01 for month and day.
    QTest::newRow("remote eight digits") << "19900512" << true << QStringList{"1990", "05", "12"};
    QTest::newRow("remote four digits") << "1990" << true << QStringList{"1990", "01", "01"};
    QTest::newRow("remote six digits") << "199005" << true << QStringList{"1990", "05", ""};
    QTest::newRow("remote dashes") << "1990-5-1" << true << QStringList{"1990", "5", "1"};
    // Empty text still gets 01 for month and day, with an empty year.
    QTest::newRow("remote empty") << "" << true << QStringList{"", "01", "01"};
}

void TestPersonRules::birthSplits()
{
    QFETCH(QString, text);
    QFETCH(bool, remote);
    // The remote column picks which of the two splitters is tested.
    const BirthParts b = remote ? splitRemoteBirth(text) : splitLookupBirth(text);
    QTEST((QStringList{b.year, b.month, b.day}), "parts");
}

void TestPersonRules::lookupReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<QStringList>("row"); // uid, name, sex, year, month, day, height, phone, note
    // In the complete reply, sex "2" becomes 女 and birthYear is split into year, month and day.
    // gid ends up in the note field.
    QTest::newRow("complete") << QByteArray(R"({"bcaUser":1,"memberid":"1002","name":"Li","sex":"2",)"
                                           R"("birthYear":"1990-05-12","height":"170","phone":"","gid":"7"})")
                              << true << QStringList{"1002", "Li", "女", "1990", "05", "12", "170", "", "7"};
    // The marker's value may be an object, but fields are read from the top level only, so every
    // field stays empty. The sex defaults to 男, and month and day default to 01.
    QTest::newRow("nested fields only") << QByteArray(R"({"bcaUser":{"memberid":"1","name":"x"}})") << true
                                        << QStringList{"", "", "男", "", "01", "01", "", "", ""};
    // Numeric sex and height values are not taken; only string values are read, so this row gets
    // the defaults.
    QTest::newRow("numbers are not strings") << QByteArray(R"({"bcaUser":1,"memberid":"9","sex":2,"height":170})")
                                             << true << QStringList{"9", "", "男", "", "01", "01", "", "", ""};
    // A reply counts only if it is a JSON object holding the marker key. The bare word in HTML and
    // the word inside an array are both refused.
    QTest::newRow("no marker") << QByteArray(R"({"memberid":"1002"})") << false << QStringList();
    QTest::newRow("not json") << QByteArray("bcaUser <html>") << false << QStringList();
    QTest::newRow("array") << QByteArray(R"(["bcaUser"])") << false << QStringList();
}

void TestPersonRules::lookupReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, counted);
    QFETCH(QStringList, row);
    // The second argument becomes the person's uuid, as checked below.
    const auto p = parseLookupReply(body, QStringLiteral("site-1"));
    QCOMPARE(p.has_value(), counted);
    if (p) {
        QCOMPARE((QStringList{p->uid, p->name, p->sex, p->year, p->month, p->day, p->height, p->phone, p->note}), row);
        QCOMPARE(p->uuid, QStringLiteral("site-1"));
    }
}

void TestPersonRules::lookupUrlKeepsEveryCharacter()
{
    // The text holds &, =, +, a percent escape and CJK. Each would change the query if it were put
    // in unencoded.
    const QString text = QStringLiteral("a&b=c+d %25 张");
    const QUrl url = lookupUrl(QStringLiteral("https://127.0.0.1:8443/person"), QStringLiteral("site&1"), text);
    QCOMPARE(url.path(), QStringLiteral("/person"));
    // The query is read fully encoded and each value decoded on its own, so a literal & or + in a
    // value is told apart from a separator. Exactly two items proves nothing was split off.
    const QUrlQuery query(url.query(QUrl::FullyEncoded));
    QCOMPARE(query.queryItemValue(QStringLiteral("memberid"), QUrl::FullyDecoded), text);
    QCOMPARE(query.queryItemValue(QStringLiteral("from"), QUrl::FullyDecoded), QStringLiteral("site&1"));
    QCOMPARE(query.queryItems().size(), 2);
}

void TestPersonRules::remoteSex_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    // The value is trimmed before it is read, and the word comes back in the language passed in.
    QTest::newRow("male with blanks pt") << " male " << "português" << "Masculino";
    QTest::newRow("1 zh") << "1" << "简体中文" << "男";
    QTest::newRow("M is female") << "M" << "English" << "female";
    QTest::newRow("F en") << "F" << "English" << "female";
    QTest::newRow("男 en") << "男" << "English" << "male";
}

void TestPersonRules::remoteSex()
{
    QFETCH(QString, value);
    QFETCH(QString, language);
    QTEST(remoteSexWord(value, language), "word");
}

void TestPersonRules::personNumbers_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("accepted");
    // Per these rows, up to 32 characters are accepted: letters, digits, dash, underscore, quote
    // and CJK. 33 characters are refused.
    QTest::newRow("digits") << "00123" << true;
    QTest::newRow("letters and dash") << "A-12_b" << true;
    QTest::newRow("quote") << "O'Hara" << true;
    QTest::newRow("chinese") << "张01" << true;
    QTest::newRow("32 chars") << QString(32, QLatin1Char('1')) << true;
    QTest::newRow("33 chars") << QString(33, QLatin1Char('1')) << false;
    // addRow names each row after the refused text. The blank, the leading blank and the tab are
    // refused like the punctuation.
    for (const char *bad : {"a#b", "a*b", "a/b", "a\\b", "a:b", "a?b", "a\"b", "a<b", "a>b", "a|b", "a b", " a", "a\tb"})
        QTest::addRow("refused %s", bad) << QString::fromLatin1(bad) << false;
    QTest::newRow("empty") << "" << false;
}

void TestPersonRules::personNumbers()
{
    QFETCH(QString, uid);
    // An empty message means the number is accepted.
    QTEST(personrules::numberProblem(uid).isEmpty(), "accepted");
}

// A person found on a server or in a remote database is registered only
// under a number the form would accept.
void TestPersonRules::remoteNumbersObeyTheRegisterRule()
{
    // Every field but the number is valid, so each failure below comes from the number alone.
    PersonRow row;
    row.name = QStringLiteral("Remote");
    row.sex = QStringLiteral("男");
    row.year = QStringLiteral("1980");
    row.height = QStringLiteral("170.0");
    for (const QString &bad : {QString(), QStringLiteral("a#b"), QStringLiteral("x*"), QString(33, QLatin1Char('9'))}) {
        row.uid = bad;
        QString error;
        QCOMPARE(insertIfNew(row, false, &error), InsertOutcome::Failed);
        // The error out-parameter carries exactly the message numberProblem gives for the same
        // number.
        QCOMPARE(error, personrules::numberProblem(bad));
    }
    row.uid = QStringLiteral("RM-1");
    QCOMPARE(insertIfNew(row, false, nullptr), InsertOutcome::Inserted);
    // A second insert of the same row reports AlreadyPresent instead of adding a duplicate.
    QCOMPARE(insertIfNew(row, false, nullptr), InsertOutcome::AlreadyPresent);
    // Removed so the table holds only the seven persons from initTestCase.
    QVERIFY(QSqlQuery().exec(QStringLiteral("delete from Person where UID='RM-1'")));
}

void TestPersonRules::identifiers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    // Per these rows, a name is accepted with at most one schema prefix. It must start with a
    // letter, a CJK character or an underscore. Two dots, a trailing dot, a leading digit, quotes,
    // spaces, semicolons and empty text are refused.
    QTest::newRow("plain") << "Person" << true;
    QTest::newRow("schema") << "dbo.Person" << true;
    QTest::newRow("chinese") << "人员表" << true;
    QTest::newRow("underscore") << "_p1" << true;
    QTest::newRow("two schemas") << "a.b.c" << false;
    QTest::newRow("leading digit") << "1p" << false;
    QTest::newRow("quote") << "p'x" << false;
    QTest::newRow("space") << "p x" << false;
    QTest::newRow("injection") << "Person;drop table x" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dangling dot") << "dbo." << false;
}

void TestPersonRules::identifiers()
{
    QFETCH(QString, name);
    QTEST(isSafeIdentifier(name), "safe");
}

void TestPersonRules::idNumbersAreMasked()
{
    // All but the last four characters become '*': 18 characters give 14 stars followed by the
    // last four.
    QCOMPARE(maskIdNumber(QStringLiteral("110101198007150011")), QStringLiteral("**************0011"));
    // A value of three characters is masked whole.
    QCOMPARE(maskIdNumber(QStringLiteral("123")), QStringLiteral("***"));
}

// The values the person form and the person file refuse, with the message
// naming the field; this year is 2026.
void TestPersonRules::valueRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("problem");
    // The messages are compared exactly, so any change to the wording in personrules must be
    // repeated here.
    const QString noName = QStringLiteral("姓名不得为空!");
    const QString yearNaN = QStringLiteral("出生年份不是数字!");
    const QString yearEarly = QStringLiteral("出生年份不得早于1900年!");
    const QString yearLate = QStringLiteral("出生年份不得晚于今年!");
    const QString noDate = QStringLiteral("出生日期不存在!");
    const QString noHeight = QStringLiteral("身高不得为空!");
    const QString heightNaN = QStringLiteral("身高不是数字!");
    const QString heightRange = QStringLiteral("身高不在正常范围内!");
    QTest::newRow("name") << "name" << "Ann" << "";
    // Names are trimmed before the check, so blanks around a name pass and blanks alone count as
    // no name.
    QTest::newRow("name with blanks around") << "name" << "  Ann " << "";
    QTest::newRow("name of spaces") << "name" << "   " << noName;
    QTest::newRow("no name") << "name" << "" << noName;
    QTest::newRow("year 1985") << "year" << "1985" << "";
    // The year range includes both ends: 1900 and the year passed in pass, one below or above
    // fails. Decimals and empty text are not numbers.
    QTest::newRow("year 1900") << "year" << "1900" << "";
    QTest::newRow("this year") << "year" << "2026" << "";
    QTest::newRow("next year") << "year" << "2027" << yearLate;
    QTest::newRow("year 2200") << "year" << "2200" << yearLate;
    QTest::newRow("year 1899") << "year" << "1899" << yearEarly;
    QTest::newRow("year abcd") << "year" << "abcd" << yearNaN;
    QTest::newRow("year 1980.5") << "year" << "1980.5" << yearNaN;
    QTest::newRow("no year") << "year" << "" << yearNaN;
    QTest::newRow("2001-02-31") << "date" << "2001-2-31" << noDate;
    QTest::newRow("2001-04-31") << "date" << "2001-4-31" << noDate;
    // Dates are checked for existence, leap years included: February 29 passes in 2000 and fails
    // in 2001.
    QTest::newRow("2000-02-29") << "date" << "2000-2-29" << "";
    QTest::newRow("2001-02-29") << "date" << "2001-2-29" << noDate;
    // A 0 month or day means unknown and is accepted.
    QTest::newRow("day not known") << "date" << "2001-2-0" << "";
    QTest::newRow("month and day not known") << "date" << "2001-0-0" << "";
    // Against the day 2026-06-15: not after it, as far as the date is known.
    const QString afterToday = QStringLiteral("出生日期不得晚于今天!");
    QTest::newRow("today") << "date" << "2026-6-15" << "";
    QTest::newRow("the day after today") << "date" << "2026-6-16" << afterToday;
    QTest::newRow("a month after today") << "date" << "2026-7-1" << afterToday;
    // The comparison with today stops at the known parts. With the day unknown, a later month
    // fails but the current month passes.
    QTest::newRow("a later month, day not known") << "date" << "2026-7-0" << afterToday;
    QTest::newRow("this month, day not known") << "date" << "2026-6-0" << "";
    QTest::newRow("next year, month not known") << "date" << "2027-0-0" << afterToday;
    QTest::newRow("height 170") << "height" << "170" << "";
    // Heights from 50 to 230 pass. 49.9 is out of range, and so is nan, which parses as a number.
    QTest::newRow("height 50") << "height" << "50" << "";
    QTest::newRow("height 230.0") << "height" << "230.0" << "";
    QTest::newRow("height xyz") << "height" << "xyz" << heightNaN;
    QTest::newRow("height 170cm") << "height" << "170cm" << heightNaN;
    QTest::newRow("height -5") << "height" << "-5" << heightRange;
    QTest::newRow("height 99999") << "height" << "99999" << heightRange;
    QTest::newRow("height 49.9") << "height" << "49.9" << heightRange;
    QTest::newRow("height nan") << "height" << "nan" << heightRange;
    // Blanks alone count as no height, not as a bad number.
    QTest::newRow("no height") << "height" << " " << noHeight;
    QTest::newRow("5 ft 7 in") << "feet" << "5|7" << "";
    // Empty inches are allowed; empty feet count as no height.
    QTest::newRow("5 ft") << "feet" << "5|" << "";
    QTest::newRow("x ft") << "feet" << "x|7" << heightNaN;
    QTest::newRow("5 ft y in") << "feet" << "5|y" << heightNaN;
    QTest::newRow("no feet") << "feet" << "|7" << noHeight;
}

void TestPersonRules::valueRules()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, problem);
    QString found;
    if (field == QLatin1String("name")) {
        found = personrules::nameProblem(value);
    } else if (field == QLatin1String("year")) {
        // The current year is passed in, so the result does not depend on the clock.
        found = personrules::birthYearProblem(value, 2026);
    } else if (field == QLatin1String("date")) {
        // Split on '-' with toInt, so 0 stands for an unknown month or day.
        const QStringList parts = value.split(QLatin1Char('-'));
        found = personrules::birthDateProblem(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(),
                                              QDate(2026, 6, 15));
    } else if (field == QLatin1String("height")) {
        found = personrules::heightProblem(value);
    } else {
        // Split on '|' into feet and inches. "5|" gives an empty inches part.
        const QStringList parts = value.split(QLatin1Char('|'));
        found = personrules::feetInchesProblem(parts.at(0), parts.at(1));
    }
    QCOMPARE(found, problem);
}

void TestPersonRules::csvLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    // A trailing comma yields a trailing empty field, and an empty line yields one empty field.
    QTest::newRow("plain") << "a,No.1,b," << QStringList{"a", "No.1", "b", ""};
    QTest::newRow("quoted comma") << "\"x, y\",2" << QStringList{"x, y", "2"};
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",3" << QStringList{"say \"hi\"", "3"};
    // A quote inside an unquoted field is kept as a plain character.
    QTest::newRow("quote inside plain") << "a\"b,c" << QStringList{"a\"b", "c"};
    QTest::newRow("empty") << "" << QStringList{""};
}

void TestPersonRules::csvLines()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(csvtext::splitLine(line), fields);
    QStringList written;
    // Each field is written back through csvtext::field and joined. Reading that line must give
    // the same fields, so field must quote commas and double quotes.
    for (const QString &f : fields)
        written << csvtext::field(f);
    QCOMPARE(csvtext::splitLine(written.join(QLatin1Char(','))), fields);
}

// Records as "line: field|field", one per record.
void TestPersonRules::csvRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("records");
    // Records break at CRLF, LF or a lone CR. A final break adds no empty record.
    QTest::newRow("plain lines") << "a,b\r\nc,d\ne\rf\n" << QStringList{"1: a|b", "2: c|d", "3: e", "4: f"};
    QTest::newRow("no final break") << "a,b\nc" << QStringList{"1: a|b", "2: c"};
    // An empty line between lines is kept as a record with one empty field.
    QTest::newRow("empty line kept") << "a\n\nb\n" << QStringList{"1: a", "2: ", "3: b"};
    QTest::newRow("empty text") << "" << QStringList();
    // A break inside quotes stays in the field. Record numbers follow source lines, so the next
    // record is numbered 3.
    QTest::newRow("break in quotes") << "\"x\ny\",1\n2\n" << QStringList{"1: x\ny|1", "3: 2"};
    QTest::newRow("crlf in quotes") << "\"x\r\ny\"\r\nz" << QStringList{"1: x\r\ny", "3: z"};
    QTest::newRow("doubled quotes and comma") << "\"a \"\"b\"\", c\",d" << QStringList{"1: a \"b\", c|d"};
    QTest::newRow("quote inside plain") << "a\"b,c" << QStringList{"1: a\"b|c"};
    QTest::newRow("empty quoted") << "\"\",\"\"\n" << QStringList{"1: |"};
    // An unclosed quote runs to the end of the text.
    QTest::newRow("unclosed quote") << "\"a\nb" << QStringList{"1: a\nb"};
    // Text after a closing quote is appended to the field, including a further quote character.
    QTest::newRow("text after the closing quote") << "\"ab\"c\"d,e" << QStringList{"1: abc\"d|e"};
    QTest::newRow("lone CR in quotes") << "\"x\ry\",1\nz" << QStringList{"1: x\ry|1", "3: z"};
    // Fields of 300 characters, one plain and one quoted, come back whole.
    QTest::newRow("long plain fields") << QString(300, QLatin1Char('a')) + ",\"" + QString(300, QLatin1Char('b')) + "\""
                                     << QStringList{"1: " + QString(300, QLatin1Char('a')) + "|"
                                                    + QString(300, QLatin1Char('b'))};
}

void TestPersonRules::csvRecords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, records);
    QStringList found;
    for (const csvtext::Record &r : csvtext::records(text))
        found << QStringLiteral("%1: %2").arg(r.line).arg(r.fields.join(QLatin1Char('|')));
    QCOMPARE(found, records);
    // Written field by field, the fields read back whole.
    QString written;
    for (const csvtext::Record &r : csvtext::records(text)) {
        QStringList fields;
        for (const QString &f : r.fields)
            fields << csvtext::field(f);
        // Records are written back with CRLF between them.
        written += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    QStringList again;
    for (const csvtext::Record &r : csvtext::records(written))
        again << r.fields.join(QLatin1Char('|'));
    QStringList fieldsOnly;
    for (const csvtext::Record &r : csvtext::records(text))
        fieldsOnly << r.fields.join(QLatin1Char('|'));
    // Compared without record numbers, since rewriting can change on which line a record starts.
    QCOMPARE(again, fieldsOnly);
}

void TestPersonRules::splitsLinesAtEveryBreak()
{
    // Lines break at CRLF, LF and lone CR, and the final break adds no empty line.
    QCOMPARE(csvtext::lines(QStringLiteral("a\r\nb\nc\rd\n")), (QStringList{"a", "b", "c", "d"}));
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPersonRules)
#include "tst_personrules.moc"
