// The mapping dialogs as an operator uses them: the person and result
// mappings of the remote database and the HTTP JSON keys, each shown from
// row 0 of its table, locked until "修改", stored by "保存".
#include "global.h"
#include "localdatabase.h"
#include "recordingnotifier.h"
#include "remotedbdialog.h"
#include "remotehttpdialog.h"
#include "remotemaps.h"
#include "sqlidentifiers.h"
#include "testenv.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using mapping::Form;

namespace {

// Drives the three mapping forms through their buttons and checks both the widgets and the local
// database tables behind them. init gives each test a fresh temporary directory, a fresh default
// database and a RecordingNotifier, which captures every message box as a Message and supplies
// queued answers. open() builds the owning dialog and finds the form inside it. dump() and cell()
// read the table back. A test clicks modify() before editing and save() to write, then compares
// the table and the recorded messages. kSaved is the text that every successful save is expected
// to report.
const QString kSaved = QStringLiteral("远程数据库参数信息已更新！重启软件后生效");

// Runs setup SQL on the default connection. A failing statement fails the test, but QVERIFY2 only
// returns from this helper, so the caller's later checks still run.
void exec(const QString &sql)
{
    QSqlQuery q;
    QVERIFY2(q.exec(sql), qPrintable(sql));
}

// Every cell of every row of `table`, as text.
QStringList dump(const QString &table)
{
    // Rows come back in table order, each as its cells joined by '|'. Comparing two dumps
    // therefore catches a changed cell, an added row and a removed row.
    QStringList rows;
    QSqlQuery q(QStringLiteral("SELECT * FROM ") + table);
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Reads only the first row. An empty table gives "<no row>", so a comparison with an empty
// expected value fails instead of passing.
QString cell(const QString &table, int column)
{
    QSqlQuery q(QStringLiteral("SELECT * FROM ") + table);
    return q.next() ? q.value(column).toString() : QStringLiteral("<no row>");
}

// The form of `form` inside the dialog that holds it, the dialog open.
struct Opened
{
    std::unique_ptr<QDialog> dialog;
    MappingForm *form = nullptr;

    void modify() { form->modifyButton->click(); }
    void save() { form->saveButton->click(); }
};

// JsonKeys opens a remotehttp dialog holding an httpRTab1. Persons and Results both open a
// mapping::remotedb, which holds a PTab1 and an RTab1, and the one matching the form is picked. If
// findChild finds nothing, form stays null.
Opened open(Form form)
{
    Opened o;
    if (form == Form::JsonKeys) {
        o.dialog = std::make_unique<remotehttp>();
        o.form = o.dialog->findChild<httpRTab1 *>();
    } else {
        auto *dialog = new mapping::remotedb;
        o.dialog.reset(dialog);
        if (form == Form::Persons)
            o.form = dialog->findChild<PTab1 *>();
        else
            o.form = dialog->findChild<RTab1 *>();
    }
    return o;
}

// A form counts as locked only if every edit is read-only and its text is grey (127,127,127). On
// the first edit that fails, that edit's placeholder goes into why, so the test failure names the
// field.
bool looksLocked(const MappingForm *form, QString *why)
{
    for (QLineEdit *line : form->edits()) {
        if (!line->isReadOnly() || line->palette().color(QPalette::Text) != QColor(127, 127, 127)) {
            *why = line->placeholderText();
            return false;
        }
    }
    return true;
}

// This is the reverse check, and every edit must pass it. An edit that is read-only yet not grey
// fails both this check and looksLocked.
bool looksEditable(const MappingForm *form, QString *why)
{
    for (QLineEdit *line : form->edits()) {
        if (line->isReadOnly() || line->palette().color(QPalette::Text) == QColor(127, 127, 127)) {
            *why = line->placeholderText();
            return false;
        }
    }
    return true;
}

} // namespace

class TestMappingDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachFormShowsItsFieldsInItsRows_data();
    void eachFormShowsItsFieldsInItsRows();
    void formsAreLockedUntilModify_data();
    void formsAreLockedUntilModify();
    void savingStoresExactlyTheEditedCell_data();
    void savingStoresExactlyTheEditedCell();
    void previewLine_data();
    void previewLine();
    void previewLinesAddUp();
    void defaultFillGivesDistinctKeys();
    void closingWithoutSavingChangesNothing_data();
    void closingWithoutSavingChangesNothing();
    void badNamesAreRefused_data();
    void badNamesAreRefused();
    void aFailedWriteSaysSo_data();
    void aFailedWriteSaysSo();
    void aLockSaysAnotherProgramHoldsTheFile();
    void anEmptyTableOpensEmptyAndIsNotSaved_data();
    void anEmptyTableOpensEmptyAndIsNotSaved();
    void titlesAndPagesFollowTheLanguage_data();
    void titlesAndPagesFollowTheLanguage();

private:
    // Each test runs in its own working directory. Its database file goes away with it in cleanup.
    std::unique_ptr<TempWorkDir> dir;
    // Captures messages instead of showing boxes. Tests read messages and texts(), and push into
    // answers for questions.
    std::unique_ptr<RecordingNotifier> notifier;
};

// The directory is created before the database is opened, so the file lands inside it. The
// language is reset to Chinese because the expected messages such as kSaved are Chinese.
// titlesAndPagesFollowTheLanguage overrides it.
void TestMappingDialogs::init()
{
    dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    notifier = std::make_unique<RecordingNotifier>();
    global::language = QStringLiteral("简体中文");
}

// Teardown runs in reverse order: the database is closed before the directory holding its file is
// removed.
void TestMappingDialogs::cleanup()
{
    notifier.reset();
    closeDefaultDatabase();
    dir.reset();
}

// spots is read in triples (column, grid row, grid cell). For example 3,3,1 places the results
// column TestID in row 3, cell 1.
void TestMappingDialogs::eachFormShowsItsFieldsInItsRows_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("edits");
    QTest::addColumn<QList<int>>("rows");           // grid rows that hold an edit
    QTest::addColumn<QList<int>>("unshown");        // columns without an edit
    QTest::addColumn<QList<int>>("spots");          // column, row, cell, ...
    QTest::addColumn<QList<int>>("required");       // columns with the red mark
    // Results has 162 edits, one per row: row 1 plus rows 3 to 163. Row 2 holds no edit.
    QList<int> resultRows{1};
    for (int r = 3; r <= 163; ++r)
        resultRows << r;
    // JSON keys has 167 edits but only 165 rows, so some rows hold two edits. The spots show
    // columns 0 and 1 sharing row 2 and columns 2 and 3 sharing row 3.
    QList<int> keyRows;
    for (int r = 1; r <= 165; ++r)
        keyRows << r;
    // Persons has 9 edits in 9 rows. Column 6 has no edit.
    QTest::newRow("persons") << int(Form::Persons) << 9 << QList<int>{1, 3, 4, 5, 6, 7, 9, 10, 11}
                             << QList<int>{6} << QList<int>{0, 1, 1, 5, 7, 1, 7, 9, 1, 9, 11, 1}
                             << QList<int>{0, 2, 3, 4, 5};
    // On screen: TestID, ImgFile, UID first, the database number (ID) far
    // down, and the right arm first in each impedance block.
    QTest::newRow("results") << int(Form::Results) << 162 << resultRows << QList<int>{133}
                             << QList<int>{3, 3, 1, 135, 4, 1, 4, 5, 1, 1, 137, 1, 20, 24, 1, 31, 135, 1,
                                           80, 84, 1, 81, 83, 1, 82, 82, 1, 162, 163, 1}
                             << QList<int>{0, 3, 4, 135};
    QTest::newRow("json keys") << int(Form::JsonKeys) << 167 << keyRows << QList<int>{137}
                               << QList<int>{4, 1, 1, 0, 2, 0, 1, 2, 1, 2, 3, 0, 3, 3, 1, 167, 4, 1, 139, 6, 1,
                                             79, 81, 1, 81, 79, 1, 35, 137, 1, 140, 139, 1, 166, 165, 1}
                               << QList<int>{4, 7, 8, 13};
}

// Gathers the grid row of every column that has an edit, then compares the sorted set with rows. A
// duplicate row would collapse in the set and change the count.
void TestMappingDialogs::eachFormShowsItsFieldsInItsRows()
{
    QFETCH(int, form);
    QFETCH(int, edits);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, unshown);
    QFETCH(QList<int>, spots);
    QFETCH(QList<int>, required);
    Opened o = open(Form(form));
    QVERIFY(o.form);
    QCOMPARE(o.form->edits().size(), edits);
    QSet<int> shownRows;
    for (int column = 0; column < o.form->columnCount(); ++column) {
        if (o.form->edit(column))
            shownRows << o.form->gridCell(column).first;
    }
    QList<int> sorted = shownRows.values();
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, rows);
    for (int column : unshown)
        QVERIFY(!o.form->edit(column));
    for (int i = 0; i + 2 < spots.size(); i += 3)
        QCOMPARE(o.form->gridCell(spots.at(i)), qMakePair(spots.at(i + 1), spots.at(i + 2)));
    // Every QLabel must start with the red star exactly when its column is listed in required, and
    // must have its own column's edit as buddy.
    for (int column = 0; column < o.form->columnCount(); ++column) {
        auto *label = qobject_cast<QLabel *>(o.form->label(column));
        if (!label)
            continue;
        QCOMPARE(label->text().startsWith(QLatin1String("<font color='red'>*</font>")), required.contains(column));
        QCOMPARE(label->buddy(), o.form->edit(column));
    }
    // The shipped row is shown, each cell in the edit of its column.
    QCOMPARE(o.form->edit(3)->text(), cell(mapping::tableName(Form(form)), 3));
}

void TestMappingDialogs::formsAreLockedUntilModify_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("persons") << int(Form::Persons);
    QTest::newRow("results") << int(Form::Results);
    QTest::newRow("json keys") << int(Form::JsonKeys);
}

// keys is null for the two database forms, so the default-fill button is checked only on the JSON
// form.
void TestMappingDialogs::formsAreLockedUntilModify()
{
    QFETCH(int, form);
    Opened o = open(Form(form));
    auto *keys = qobject_cast<httpRTab1 *>(o.form);
    QString why;
    QVERIFY2(looksLocked(o.form, &why), qPrintable(why));
    QLineEdit *first = o.form->edit(0);
    const QString before = first->text();
    // Typing into a locked edit must leave its text unchanged.
    QTest::keyClicks(first, QStringLiteral("x"));
    QCOMPARE(first->text(), before);
    if (keys)
        QVERIFY(!keys->defaultButton->isEnabled());

    o.modify();
    QVERIFY2(looksEditable(o.form, &why), qPrintable(why));
    QTest::keyClicks(first, QStringLiteral("x"));
    QCOMPARE(first->text(), before + QLatin1Char('x'));
    if (keys)
        QVERIFY(keys->defaultButton->isEnabled());
    // A second modify() while already editable must not flip the form back to locked.
    o.modify(); // again: nothing changes
    QVERIFY2(looksEditable(o.form, &why), qPrintable(why));

    o.save();
    QVERIFY2(looksLocked(o.form, &why), qPrintable(why));
    if (keys)
        QVERIFY(!keys->defaultButton->isEnabled());
    // A successful save gives exactly one Plain message with no title. The table's column 0 must
    // then hold the typed text.
    QCOMPARE(notifier->messages.size(), 1);
    QCOMPARE(notifier->messages.first().kind, Notifier::Kind::Plain);
    QVERIFY(notifier->messages.first().title.isEmpty());
    QCOMPARE(notifier->messages.first().text, kSaved);
    QCOMPARE(cell(mapping::tableName(Form(form)), 0), before + QLatin1Char('x'));
}

void TestMappingDialogs::savingStoresExactlyTheEditedCell_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unshown");
    QTest::newRow("person name") << int(Form::Persons) << 3 << "xingming" << 6;
    QTest::newRow("person table with schema") << int(Form::Persons) << 0 << "hr.people" << 6;
    QTest::newRow("result picture, shown in row 4") << int(Form::Results) << 135 << "picture_path" << 133;
    QTest::newRow("result database number, row 137") << int(Form::Results) << 1 << "RowNo" << 133;
    QTest::newRow("result name in Chinese") << int(Form::Results) << 5 << "姓名" << 133;
    QTest::newRow("json key") << int(Form::JsonKeys) << 20 << "intracellular-water" << 137;
    QTest::newRow("json value") << int(Form::JsonKeys) << 1 << "Data Upload" << 137;
}

// Before the dialog opens, the column without an edit is set to 'kept'. Saving must leave it
// alone, and the expected row is the stored row with only the edited column replaced.
void TestMappingDialogs::savingStoresExactlyTheEditedCell()
{
    QFETCH(int, form);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, unshown);
    const QString table = mapping::tableName(Form(form));
    // The column without an edit holds something of its own.
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT * FROM %1").arg(table)) && q.next());
    const QString unshownName = q.record().fieldName(unshown);
    exec(QStringLiteral("UPDATE %1 SET %2='kept'").arg(table, unshownName));
    QStringList expected = dump(table).first().split(QLatin1Char('|'));
    expected[column] = typed;

    Opened o = open(Form(form));
    o.modify();
    o.form->edit(column)->selectAll();
    // selectAll() then insert() replaces the whole text.
    o.form->edit(column)->insert(typed); // as typed (keyClicks knows no Chinese)
    o.save();
    QCOMPARE(notifier->texts(), QStringList{kSaved});
    // A dump of exactly one row also proves that the save updated the row rather than adding one.
    QCOMPARE(dump(table), QStringList{expected.join(QLatin1Char('|'))});
    QCOMPARE(o.form->edit(column)->text(), typed);
}

void TestMappingDialogs::previewLine_data()
{
    // Each entry is "column=text". allEmpty blanks columns 1 to 162 except 3 and 4 (TestID and
    // UID) and 133, which has no edit.
    QTest::addColumn<QStringList>("cells"); // column=text, set before saving
    QTest::addColumn<QString>("preview");
    QStringList allEmpty;
    for (int c = 1; c <= 162; ++c) {
        if (c != 3 && c != 4 && c != 133)
            allEmpty << QStringLiteral("%1=").arg(c);
    }
    QTest::newRow("every optional name empty")
        << (allEmpty + QStringList{"0=Results", "3=Tid", "4=Uid"}) << "Select Tid,Uid from Results";
    QTest::newRow("empty TestID")
        << (allEmpty + QStringList{"0=R", "3=", "4=U", "134=Diag"}) << "Select ,Diag,U from R";
    QTest::newRow("empty TestID and UID") << (allEmpty + QStringList{"0=R", "3=", "4="}) << "Select , from R";
    // The expected order is TestID(3), Diagnosis(134), picture(135), 1, 2, 5, value 75,
    // doctor(136), range 162, and UID(4) last, whatever the column numbers.
    QTest::newRow("order: diagnosis, picture, id, site, values, doctor, ranges")
        << (allEmpty + QStringList{"0=R", "3=T", "4=U", "1=Ident", "2=Site", "5=Nm", "134=Dg", "135=Img",
                                   "136=Dr", "162=WhrMin", "75=Tr5"})
        << "Select T,Dg,Img,Ident,Site,Nm,Tr5,Dr,WhrMin,U from R";
}

// Each entry is split at its first '=': the part before it picks the edit, the rest becomes its
// text. The preview is read only after a successful save.
void TestMappingDialogs::previewLine()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, preview);
    Opened o = open(Form::Results);
    o.modify();
    for (const QString &c : cells) {
        const int at = c.indexOf(QLatin1Char('='));
        o.form->edit(c.left(at).toInt())->setText(c.mid(at + 1));
    }
    o.save();
    QCOMPARE(notifier->texts(), QStringList{kSaved});
    QCOMPARE(static_cast<RTab1 *>(o.form)->preview->toPlainText(), preview);
}

// The preview starts empty, and each save appends one line. Saving twice without "修改" stores the
// shipped row both times, so the two lines must be identical. The shipped row must not put
// Uploaded into the select.
void TestMappingDialogs::previewLinesAddUp()
{
    Opened o = open(Form::Results);
    auto *form = static_cast<RTab1 *>(o.form);
    QVERIFY(form->preview->toPlainText().isEmpty());
    o.save(); // without "修改": the shipped row as it is
    o.save();
    const QStringList lines = form->preview->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.first().startsWith(QLatin1String("Select TestID,Diagnosis,ImgFile,ID,UUID,Name,Sex,")),
             qPrintable(lines.first()));
    QVERIFY2(lines.first().endsWith(QLatin1String(",WHR_Min,UID from Result")), qPrintable(lines.first()));
    QVERIFY(!lines.first().contains(QLatin1String("Uploaded")));
    QCOMPARE(lines.last(), lines.first());
}

void TestMappingDialogs::defaultFillGivesDistinctKeys()
{
    // Gives the table non-default values first. This lets the test show that the fill alone stores
    // nothing, and that the column without an edit keeps 'kept' after the save.
    exec(QStringLiteral("UPDATE httpBCA SET Uploaded='kept', BCAupload='bca', Name='old', jiben='main'"));
    Opened o = open(Form::JsonKeys);
    auto *form = static_cast<httpRTab1 *>(o.form);
    o.modify();
    // A hand-typed value is there to prove that the fill overwrites it with the default.
    form->edit(9)->setText(QStringLiteral("typed by hand"));
    form->defaultButton->click();
    QStringList keys;
    QList<int> empty;
    // Sorts every edit into empty or filled. 4 empty plus 163 filled accounts for all 167 edits,
    // and the set check requires the 163 keys to be distinct.
    for (int column = 0; column < form->columnCount(); ++column) {
        if (QLineEdit *line = form->edit(column)) {
            if (line->text().isEmpty())
                empty << column;
            else
                keys << line->text();
        }
    }
    QCOMPARE(empty, (QList<int>{4, 138, 139, 167}));
    QCOMPARE(keys.size(), 163);
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    QCOMPARE(form->edit(0)->text(), QStringLiteral("message"));
    QCOMPARE(form->edit(1)->text(), QStringLiteral("DataUpload"));
    QCOMPARE(form->edit(2)->text(), QStringLiteral("Item"));
    QCOMPARE(form->edit(3)->text(), QStringLiteral("BCA"));
    QCOMPARE(form->edit(5)->text(), QStringLiteral("memberId"));
    QCOMPARE(form->edit(9)->text(), QStringLiteral("name"));
    QCOMPARE(form->edit(24)->text(), QStringLiteral("StandardWeight"));
    QCOMPARE(form->edit(39)->text(), QStringLiteral("TR_fat"));
    QCOMPARE(form->edit(86)->text(), QStringLiteral("RA50"));
    QCOMPARE(form->edit(141)->text(), QStringLiteral("WeightMax"));
    // The fill touches only the edits: still editable, nothing stored.
    QString why;
    QVERIFY2(looksEditable(form, &why), qPrintable(why));
    QCOMPARE(cell("httpBCA", 9), QStringLiteral("old"));
    QVERIFY(notifier->messages.isEmpty());

    // Only the save writes the filled keys. Columns 4 and 167 are stored empty, and 137, which has
    // no edit, keeps its earlier value.
    o.save();
    QCOMPARE(notifier->texts(), QStringList{kSaved});
    QCOMPARE(cell("httpBCA", 4), QString());
    QCOMPARE(cell("httpBCA", 9), QStringLiteral("name"));
    QCOMPARE(cell("httpBCA", 137), QStringLiteral("kept"));
    QCOMPARE(cell("httpBCA", 167), QString());
}

void TestMappingDialogs::closingWithoutSavingChangesNothing_data()
{
    formsAreLockedUntilModify_data();
}

// The inner block destroys the dialog before the table is checked, so nothing it holds can write
// afterwards.
void TestMappingDialogs::closingWithoutSavingChangesNothing()
{
    QFETCH(int, form);
    const QString table = mapping::tableName(Form(form));
    const QStringList before = dump(table);
    bool asked = false;
    {
        Opened o = open(Form(form));
        o.dialog->show();
        o.modify();
        for (QLineEdit *line : o.form->edits())
            line->setText(QStringLiteral("changed"));
        // On the JSON form the default fill runs after the edits are overwritten, and may leave it
        // equal to what is stored.
        if (auto *keys = qobject_cast<httpRTab1 *>(o.form))
            keys->defaultButton->click();
        // Closing asks about a form that differs from the table (the
        // default keys may be what is stored); thrown away, nothing is stored.
        asked = o.form->changed();
        notifier->answers << QMessageBox::Discard;
        o.dialog->close();
    }
    QCOMPARE(dump(table), before);
    // There is one Question message if the form differed from the table, and none otherwise.
    QCOMPARE(notifier->messages.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(notifier->messages.first().kind, Notifier::Kind::Question);
    // Opened again, the form shows the table as it was.
    Opened again = open(Form(form));
    QCOMPARE(again.form->edit(0)->text(), cell(table, 0));
}

void TestMappingDialogs::badNamesAreRefused_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("person name with a blank") << int(Form::Persons) << 3 << "Name" << "Na me";
    QTest::newRow("person table with a statement") << int(Form::Persons) << 0 << "Persontable"
                                                   << "Person;DROP TABLE x";
    QTest::newRow("result table starting with a digit") << int(Form::Results) << 0 << "Resulttable" << "1Result";
    QTest::newRow("result column with two dots") << int(Form::Results) << 20 << "StandardWeight" << "a.b.c";
    QTest::newRow("result column of blanks") << int(Form::Results) << 134 << "Diagnosis" << "  ";
    QTest::newRow("result column with a quote") << int(Form::Results) << 3 << "TestID" << "Test\"ID";
}

// A valid change to column 9 is made alongside the bad one. The unchanged dump proves that the
// refusal stores no part of the row.
void TestMappingDialogs::badNamesAreRefused()
{
    QFETCH(int, form);
    QFETCH(int, column);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    const QString table = mapping::tableName(Form(form));
    const QStringList before = dump(table);
    Opened o = open(Form(form));
    o.modify();
    o.form->edit(9)->setText(QStringLiteral("Changed_too"));
    o.form->edit(column)->setText(typed);
    o.save();
    QCOMPARE(notifier->messages.size(), 1);
    QCOMPARE(notifier->messages.first().kind, Notifier::Kind::Warning);
    // The warning text comes from unsafeIdentifierMessage with the field's stored name and the
    // typed text.
    QCOMPARE(notifier->messages.first().text, unsafeIdentifierMessage(field, typed));
    QCOMPARE(dump(table), before);
    // The operator can mend the name and store it.
    QString why;
    // After a refusal the form stays editable, and the results preview gets no line.
    QVERIFY2(looksEditable(o.form, &why), qPrintable(why));
    if (auto *results = qobject_cast<RTab1 *>(o.form))
        QVERIFY(results->preview->toPlainText().isEmpty());
    // The remote database, loading what would have been stored, refuses
    // the same name.
    exec(QStringLiteral("UPDATE %1 SET %2='%3'")
             .arg(table, QSqlQuery(QStringLiteral("SELECT * FROM ") + table).record().fieldName(column),
                  QString(typed).replace(QLatin1Char('\''), QStringLiteral("''"))));
    const remotedb::NameMap loaded = Form(form) == Form::Persons ? remotedb::loadPersonMap() : remotedb::loadResultMap();
    QVERIFY(!loaded.usable());
}

void TestMappingDialogs::aFailedWriteSaysSo_data()
{
    formsAreLockedUntilModify_data();
}

// An abort trigger on UPDATE makes every write fail while reads keep working.
void TestMappingDialogs::aFailedWriteSaysSo()
{
    QFETCH(int, form);
    const QString table = mapping::tableName(Form(form));
    // The table refuses every change, as a locked or read-only file would.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'no writing here'); END")
             .arg(table));
    const QStringList before = dump(table);
    Opened o = open(Form(form));
    o.modify();
    o.form->edit(9)->setText(QStringLiteral("Changed"));
    o.save();
    QCOMPARE(notifier->messages.size(), 1);
    const Notifier::Message &m = notifier->messages.first();
    QCOMPARE(m.kind, Notifier::Kind::Warning);
    // A failed write is reported as a Warning titled "tableModel:". Its text starts with the fixed
    // prefix and includes the database's own error text.
    QCOMPARE(m.title, QStringLiteral("tableModel:"));
    QVERIFY2(m.text.startsWith(QStringLiteral("数据库人员信息列表错误: ")) && m.text.contains(QLatin1String("no writing here")),
             qPrintable(m.text));
    QCOMPARE(dump(table), before);

    // Once the table takes changes again, the next "保存" stores them.
    exec(QStringLiteral("DROP TRIGGER refuse"));
    notifier->clear();
    // The form still holds "Changed" after the failure, so a plain save without "修改" stores it
    // once the trigger is gone.
    o.save();
    QCOMPARE(notifier->texts(), QStringList{kSaved});
    QCOMPARE(cell(table, 9), QStringLiteral("Changed"));
}

// Another program holds the database file while the person mapping is
// saved: the operator is told so (never that a column is missing), and the
// next "保存" once the file is free stores the change.
void TestMappingDialogs::aLockSaysAnotherProgramHoldsTheFile()
{
    // Reopens the default database with a different second argument to openDefault before the lock
    // is taken.
    closeDefaultDatabase();
    QVERIFY(localdb::openDefault(localdb::fileName(), 200).ok);
    const QString table = mapping::tableName(Form::Persons);
    const QStringList before = dump(table);
    Opened o = open(Form::Persons);
    o.modify();
    o.form->edit(9)->setText(QStringLiteral("Changed"));
    // A second connection holds an exclusive transaction on the same file, so the save's write
    // cannot get through until release().
    DatabaseHolder other(localdb::fileName(), QStringLiteral("BEGIN EXCLUSIVE"));
    QVERIFY(other.isHolding());
    o.save();
    QVERIFY(other.release());
    QCOMPARE(notifier->texts(),
             QStringList{QStringLiteral("数据库人员信息列表错误: 数据库正被其他程序使用,请稍后再试")});
    QCOMPARE(dump(table), before);

    notifier->clear();
    // modify() is clicked again before the retry, and that save must store column 9.
    o.modify();
    o.save();
    QCOMPARE(notifier->texts(), QStringList{kSaved});
    QCOMPARE(cell(table, 9), QStringLiteral("Changed"));
}

void TestMappingDialogs::anEmptyTableOpensEmptyAndIsNotSaved_data()
{
    formsAreLockedUntilModify_data();
}

void TestMappingDialogs::anEmptyTableOpensEmptyAndIsNotSaved()
{
    QFETCH(int, form);
    const QString table = mapping::tableName(Form(form));
    // Starts from a table with no rows at all.
    exec(QStringLiteral("DELETE FROM ") + table);
    Opened o = open(Form(form));
    // Every edit opens empty but still shows its placeholder, and opening an empty table reports
    // nothing.
    for (QLineEdit *line : o.form->edits())
        QVERIFY(line->text().isEmpty() && !line->placeholderText().isEmpty());
    QVERIFY(notifier->messages.isEmpty());
    o.modify();
    o.form->edit(0)->setText(QStringLiteral("Typed"));
    // Saving with no row to update must fail with the tableModel warning, leave the table empty,
    // and lock the form again.
    o.save();
    QCOMPARE(notifier->messages.size(), 1);
    QCOMPARE(notifier->messages.first().title, QStringLiteral("tableModel:"));
    QVERIFY(notifier->messages.first().text.startsWith(QStringLiteral("数据库人员信息列表错误: ")));
    QCOMPARE(dump(table), QStringList());
    QString why;
    QVERIFY2(looksLocked(o.form, &why), qPrintable(why));
}

void TestMappingDialogs::titlesAndPagesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("databaseTitle");
    QTest::addColumn<QString>("httpTitle");
    QTest::newRow("Chinese") << "简体中文" << "远程数据库表设置" << "http设置";
    // An empty language gives the same Chinese titles as "简体中文".
    QTest::newRow("none chosen") << "" << "远程数据库表设置" << "http设置";
    QTest::newRow("English") << "English" << "Setting remote database" << "Setting http json";
    QTest::newRow("Portuguese") << "português" << "Configurando banco de dados remoto"
                                << "configurações de arquivo json http";
}

// Only the window titles depend on global::language. The tab labels are compared against the same
// Chinese text in every row.
void TestMappingDialogs::titlesAndPagesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, databaseTitle);
    QFETCH(QString, httpTitle);
    global::language = language;
    mapping::remotedb database;
    QCOMPARE(database.windowTitle(), databaseTitle);
    QCOMPARE(database.tabWidget->count(), 2);
    QCOMPARE(database.tabWidget->tabText(0), QStringLiteral("测量人员"));
    QCOMPARE(database.tabWidget->tabText(1), QStringLiteral("测量结果"));
    QCOMPARE(database.tabWidget->currentIndex(), 0);
    // The remote database dialog keeps its close button but shows neither minimize nor maximize.
    QVERIFY(database.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(database.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    remotehttp http;
    QCOMPARE(http.windowTitle(), httpTitle);
    QCOMPARE(http.tabWidget->count(), 1);
    QCOMPARE(http.tabWidget->tabText(0), QStringLiteral("测量体成分结果"));
}

QTEST_MAIN(TestMappingDialogs)
#include "tst_mappingdialogs.moc"
