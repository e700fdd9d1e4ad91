// The diet planning dialog: the plan of the person's latest result, a
// person without results, the diagnosis of the result shown, the food
// editor and search, the food file export and import, and the weekly menu:
// its sums, its limit, its prints and its PDF.
#include "clock.h"
#include "testpace.h"
#include "desktopprinters.h"
#include "pdfwords.h"
#include "foodadvice.h"
#include "chooseperson.h"
#include "global.h"
#include "lockwait.h"
#include "mainwindow.h"
#include "mainwindowrules.h"
#include "printers.h"
#include "myqcombobox.h"
#include "recordingnotifier.h"
#include "scriptedfiledialogs.h"
#include "testenv.h"
#include "resultinfocus.h"

#include <QAction>
#include <QDataWidgetMapper>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// A result of person `uid`: 60 kg, 160 cm, BMR 1300, body values inside
// their ranges and balanced limbs.
bool storeResult(const QString &testID, const QString &uid, const QString &bmr = QStringLiteral("1300.0"))
{
    // Column list and bound values are matched by position only: the 33 names here and the 33
    // entries of `values` must stay in step, or exec fails and the helper returns false, which
    // init turns into a failed QVERIFY.
    QSqlQuery q;
    q.prepare(QStringLiteral(
        "insert into Result (TestID,UID,Name,Sex,BMR,Height,Weight,BirthYear,Diagnosis,Doctor,Weight_Max,"
        "Fat,Fat_Max,Fat_Min,Bone,Bone_Max,Bone_Min,Water,Water_Max,Water_Min,Protein,Protein_Max,Protein_Min,"
        "SMM,SMM_Max,SMM_Min,Edema,Edema_Max,Edema_Min,LA_muscle,LL_muscle,RA_muscle,RL_muscle) "
        "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // Every measured value lies inside its Min/Max pair (fat 15 in 10..20, edema 0.37 in
    // 0.36..0.39) and each left limb equals its right one (arms 2.5, legs 8.0); the
    // default-diagnosis test expects text built from exactly these values. The stored Diagnosis
    // and Doctor are what storedDiagnosis compares against to show that a save left a row alone.
    const QVariantList values{testID, uid, QStringLiteral("王芳"), QStringLiteral("女"), bmr,
                              QStringLiteral("160.0"), QStringLiteral("60.0"), 1980, QStringLiteral("旧诊断"),
                              QStringLiteral("李医生"), QStringLiteral("66.0"), "15.0", "20.0", "10.0", "3.0",
                              "4.0", "2.0", "40.0", "45.0", "35.0", "12.0", "14.0", "10.0", "30.0", "35.0",
                              "25.0", "0.37", "0.39", "0.36", "2.5", "8.0", "2.5", "8.0"};
    // Bound in order with addBindValue, so the i-th value fills the i-th placeholder.
    for (const QVariant &v : values)
        q.addBindValue(v);
    return q.exec();
}

// Returns "Diagnosis|Doctor" of one result, or an empty string when the query fails or no row has
// that TestID; reading Doctor too shows that saving a diagnosis leaves that column as stored.
QString storedDiagnosis(const QString &testID)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("select Diagnosis,Doctor from Result where TestID=?"));
    q.addBindValue(testID);
    return q.exec() && q.next() ? q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() : QString();
}

// Gives -1 when the query yields no row, so a broken query never compares equal to a real count.
int foodCount()
{
    QSqlQuery q(QStringLiteral("select count(*) from food"));
    return q.next() ? q.value(0).toInt() : -1;
}

// Takes the names in column 0 of every row the food model holds and sorts them, so the compare
// doesn't depend on the order the dialog lists them in.
QStringList listed(const foodAdvice &d)
{
    QStringList names;
    for (int r = 0; r < d.foodModel->rowCount(); ++r)
        names << d.foodModel->index(r, 0).data().toString();
    names.sort();
    return names;
}

// Row 1 is the first row under a table's header row; a cell that was never filled has no item and
// reads as an empty string, the same as an emptied one.
QString cell(QTableWidget *table, int column)
{
    return table->item(1, column) ? table->item(1, column)->text() : QString();
}

QString cellAt(QTableWidget *table, int row, int column)
{
    return table->item(row, column) ? table->item(row, column)->text() : QString();
}

// Column 1 of the summary model holds the sums of the weekday last summed and of the week; column
// 2 holds the plan, which the tests read directly.
QString summary(const foodAdvice &d, int row)
{
    const QStandardItem *item = d.summaryModel->item(row, 1);
    return item ? item->text() : QString();
}

// Rows 1 to 4 are the day's kcal, protein, fat and calcium, and rows 6 to 9 the week's in the same
// order; rows 0 and 5 are skipped. In mondaySums, rice at 100 g (116, 2.6, 0.3, 7) plus beef at
// 150 g (300, 30, 15, 75) gives 416, 32.6, 15.3, 82.
QStringList summaryColumn(const foodAdvice &d)
{
    QStringList texts;
    for (int row : {1, 2, 3, 4, 6, 7, 8, 9})
        texts << summary(d, row);
    return texts;
}

// A food put into `meal` of `day` through the food editor and "加入食谱".
void join(foodAdvice &d, int day, int meal, const QString &name, const QStringList &values)
{
    d.weekTab->setCurrentIndex(day);
    d.dayTab[day]->setCurrentIndex(meal);
    d.nameEdit->setText(name);
    d.kcalEdit->setText(values.value(0));
    d.fatEdit->setText(values.value(1));
    d.proteinEdit->setText(values.value(2));
    d.caEdit->setText(values.value(3));
    d.tabooEdit->setText(QStringLiteral("无"));
    d.joinButton->click();
}

// The operator clicks a cell of a meal table, which sums its weekday.
void clickCell(QTableWidget *table, int row, int column)
{
    // Clears the selection and then moves the current cell, the way the operator's click does. The
    // dialog sums the weekday of the table whose cell becomes current, and sums only then, since
    // joining a food sums nothing.
    table->clearSelection();
    table->setCurrentCell(row, column);
}

// Waits up to 30 s. A timeout or a non-zero exit gives an empty string, so a missing tool or a
// broken PDF makes the calling contains-check fail instead of reading partial output.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!finishProcess(p, 30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF's text without blanks and line breaks.
QString pdfText(const QString &pdf)
{
    // Runs pdftotext to standard output ("-") and drops every whitespace character, so a food and
    // its weight that the layout breaks across lines still match as one string such as "米饭100g,".
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).remove(QRegularExpression(QStringLiteral("\\s")));
}

// The height of the first word of the PDF that holds `text`, in points
// (pdftotext -bbox); 0 when there is none.
double wordHeight(const QString &pdf, const QString &text)
{
    // With -bbox, pdftotext writes each word as an element carrying its box; the pattern captures
    // yMin, yMax and the word's text, in that order.
    const QString out = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    QRegularExpressionMatchIterator it = word.globalMatch(out);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Matches by containment, so "米饭" finds a word "米饭100g,", and the first such word wins.
        // The height is yMax − yMin: yMin 100.2 and yMax 110.7 give 10.5 points.
        if (m.captured(3).contains(text))
            return m.captured(2).toDouble() - m.captured(1).toDouble();
    }
    return 0;
}

bool isOneA4Page(const QString &pdf)
{
    // Both must hold: exactly one page, and a page size that pdfinfo names A4.
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    return info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))
        && info.contains(QRegularExpression(QStringLiteral("Page size:\\s+[\\d.]+ x [\\d.]+ pts \\(A4\\)")));
}


using formtest::Word;

// Every word of every page of `pdf`, pages one after the other: a word of
// page n is moved down by the n pages before it.
QVector<Word> pdfWords(const QString &pdf)
{
    // Stacks the pages into one coordinate space. With two A4 pages of 841.89 pt, a word at top 50
    // on the second page gets top 891.89, so words of different pages don't share positions and
    // one list can be compared word by word across desktops.
    QVector<QSizeF> sizes;
    const QVector<formtest::Page> pages = formtest::pdfWords(pdf, &sizes);
    QVector<Word> words;
    double pageTop = 0;
    for (int n = 0; n < pages.size(); ++n) {
        for (Word w : pages.at(n)) {
            w.box.translate(0, pageTop);
            words.append(w);
        }
        pageTop += sizes.at(n).height();
    }
    return words;
}

// Where the printed words of a page fail: a word past the A4 page's edge, a
// word whose letters stand on another's (the middle of each word's height:
// pdftotext gives the font's whole height, from its ascent to its descent),
// a word cut with "…".
QStringList printFaults(const QVector<Word> &words)
{
    QStringList faults;
    // The A4 page in points. Each word's top is folded back by the page height with fmod, so a
    // stacked top of 891.89 is checked as 50 on its own page.
    const QRectF a4(0, 0, 595.3, 841.9);
    for (int i = 0; i < words.size(); ++i) {
        const Word &w = words.at(i);
        QRectF onPage = w.box;
        onPage.moveTop(std::fmod(onPage.top(), 841.89));
        // QRectF::contains needs the whole box inside, so a word reaching even slightly past any
        // edge is reported.
        if (!a4.contains(onPage))
            faults << formtest::describe(w) + QStringLiteral(" runs past the page's edge");
        // U+2026 is the ellipsis character that elided text ends with.
        if (w.text.contains(QChar(0x2026)))
            faults << formtest::describe(w) + QStringLiteral(" is cut");
        // Keeps the middle 60% of a box's height and trims 0.3 pt from each side. For a box 10 pt
        // high the band runs from 2 to 8 pt below its top, so words on adjacent lines whose ascent
        // and descent overlap, or words that merely touch side by side, aren't counted as standing
        // on each other.
        const auto letters = [](const QRectF &b) { return b.adjusted(0.3, b.height() * 0.2, -0.3, -b.height() * 0.2); };
        // Each pair is checked once, an earlier word against every later one, so an overlap is
        // reported a single time.
        for (int j = i + 1; j < words.size(); ++j)
            if (letters(w.box).intersects(letters(words.at(j).box)))
                faults << formtest::describe(w) + QStringLiteral(" stands on ") + formtest::describe(words.at(j));
    }
    return faults;
}
} // namespace

class TestFoodAdvice : public QObject
{
    Q_OBJECT

private slots:
    // Every test gets a fresh work directory, a fresh database and default globals. P1 gets two
    // results, the older with BMR 1000, so a dialog that picked the older one would show other
    // energies. P2 holds a result that saves for P1, or for a person without results, must not
    // touch.
    void init()
    {
        work = std::make_unique<TempWorkDir>();
        QVERIFY(openFreshDefaultDatabase());
        global::resetToDefaults();
        QVERIFY(storeResult(QStringLiteral("20240101090000"), QStringLiteral("P1"), QStringLiteral("1000.0")));
        QVERIFY(storeResult(QStringLiteral("20240601090000"), QStringLiteral("P1")));
        QVERIFY(storeResult(QStringLiteral("20240701090000"), QStringLiteral("P2")));
    }
    // The database is closed before the work directory is dropped, the reverse of the order init
    // opened them in.
    void cleanup()
    {
        closeDefaultDatabase();
        work.reset();
    }

    // Each row gives the display language, the plan-combo index, the kcal in row 1 of the
    // meal-kcal table (columns 1 to 3) and the daily energy. The three meals are 30%, 40% and 30%
    // of the energy with the fraction dropped: 0.3 × 1736 = 520.8 shows as 520, and 0.4 × 1736 =
    // 694.4 shows as 694.
    void planOfTheLatestResult_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("meals");
        QTest::addColumn<QString>("energy");
        QTest::newRow("zh automatic standard") << "简体中文" << 0 << QStringList{"520", "694", "520"} << "1736";
        QTest::newRow("en fat loss") << "English" << 1 << QStringList{"474", "632", "474"} << "1580";
        QTest::newRow("pt muscle gain") << "português" << 3 << QStringList{"597", "796", "597"} << "1990";
    }
    void planOfTheLatestResult()
    {
        QFETCH(QString, language);
        QFETCH(int, choice);
        QFETCH(QStringList, meals);
        QFETCH(QString, energy);
        global::language = language;
        foodAdvice dialog(1, QStringLiteral("P1"));
        // The newer of P1's two results is chosen.
        QCOMPARE(dialog.TestID, QStringLiteral("20240601090000"));
        QCOMPARE(dialog.diagnosisEdit->toPlainText(), QStringLiteral("旧诊断"));
        QCOMPARE(cell(dialog.mealKcalTable, 1), QString()); // nothing before "确定"
        // With this entry the guidance test reads activityKcal 300. Basal is 1300 × 1.105 =
        // 1436.5, so the standard plan's 1736 equals their sum, 1736.5, with the fraction dropped.
        dialog.bushuEdit->setText(QStringLiteral("8000"));
        dialog.planCombo->setCurrentIndex(choice);
        dialog.planButton->click();
        QCOMPARE((QStringList{cell(dialog.mealKcalTable, 1), cell(dialog.mealKcalTable, 2),
                              cell(dialog.mealKcalTable, 3)}),
                 meals);
        // Column 2 holds the plan. Row 1 is the day's energy and row 6 is seven times it (1736
        // gives 12152); row 4 is 770 in every data row.
        QCOMPARE(dialog.summaryModel->item(1, 2)->text(), energy);
        QCOMPARE(dialog.summaryModel->item(6, 2)->text(), QString::number(7 * energy.toInt()));
        QCOMPARE(dialog.summaryModel->item(4, 2)->text(), QStringLiteral("770"));
        if (choice == 0) {
            // Only the standard plan's lunch row is pinned: columns 1 to 4 of row 1.
            QCOMPARE((QStringList{cell(dialog.lunchTable, 1), cell(dialog.lunchTable, 2), cell(dialog.lunchTable, 3),
                                  cell(dialog.lunchTable, 4)}),
                     (QStringList{"105", "179", "128", "8"}));
            QVERIFY(dialog.summaryLabel->text().contains(QStringLiteral("1736kcal")));
        } else {
            QVERIFY(dialog.energyLabel->text().contains(energy));
        }
        // Pressed again: the same cells.
        dialog.planButton->click();
        QCOMPARE(cell(dialog.mealKcalTable, 2), meals.at(1));
    }

    // P9 has no result, so TestID stays empty and the label says so both before and after the plan
    // button. The plan must leave the meal cells empty and write no "nan" into any summary cell or
    // into the label.
    void personWithoutResultIsToldSo()
    {
        foodAdvice dialog(1, QStringLiteral("P9"));
        QVERIFY(dialog.TestID.isEmpty());
        QVERIFY(!dialog.summaryLabel->text().isEmpty());
        dialog.bushuEdit->setText(QStringLiteral("8000"));
        dialog.planButton->click();
        QVERIFY(!dialog.summaryLabel->text().isEmpty());
        for (int c = 1; c <= 3; ++c)
            QCOMPARE(cell(dialog.mealKcalTable, c), QString());
        for (int r = 1; r <= 9; ++r) {
            const QStandardItem *item = dialog.summaryModel->item(r, 2);
            QVERIFY(!item || !item->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        }
        QVERIFY(!dialog.summaryLabel->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        // Exactly one message is expected from the save, and P2's stored diagnosis stays as it
        // was, so the save may not fall back to another person's result.
        RecordingNotifier notifier;
        dialog.saveDiagnosisButton->click();
        QCOMPARE(notifier.messages.size(), 1); // nothing to store it with
        QCOMPARE(storedDiagnosis(QStringLiteral("20240701090000")), QStringLiteral("旧诊断|李医生"));
    }

    // Saving writes the edited text only to the result the dialog shows. The other P1 result and
    // P2's result stay as stored, and Doctor is kept.
    void diagnosisGoesToTheResultShown()
    {
        global::language = QStringLiteral("English");
        foodAdvice dialog(1, QStringLiteral("P1"));
        dialog.diagnosisEdit->setPlainText(QStringLiteral("由操作员写的诊断"));
        dialog.saveDiagnosisButton->click();
        QCOMPARE(storedDiagnosis(QStringLiteral("20240601090000")), QStringLiteral("由操作员写的诊断|李医生"));
        QCOMPARE(storedDiagnosis(QStringLiteral("20240701090000")), QStringLiteral("旧诊断|李医生"));
        QCOMPARE(storedDiagnosis(QStringLiteral("20240101090000")), QStringLiteral("旧诊断|李医生"));

        // With English chosen, the default button builds the sentence from the in-range values and
        // balanced limbs of storeResult. It puts the sentence in the edit and in Diagnosis, and
        // stores it at once with the same result.
        dialog.defaultDiagnosisButton->click();
        const QString expected = QStringLiteral(
            "Normal storage fat in the body,normal mineral in the body,normal water retention in the body,"
            "normal protein in the body,with balance between left and right limbs of the body.");
        QCOMPARE(dialog.diagnosisEdit->toPlainText(), expected);
        QCOMPARE(dialog.Diagnosis, expected);
        QCOMPARE(storedDiagnosis(QStringLiteral("20240601090000")), expected + QStringLiteral("|李医生"));
        QCOMPARE(storedDiagnosis(QStringLiteral("20240701090000")), QStringLiteral("旧诊断|李医生"));
    }

    // Escape with a typed diagnosis asks first: "Cancel" keeps the window
    // and the text, "Save" stores it with the result shown and closes.
    void escapeWithATypedDiagnosisAsks()
    {
        RecordingNotifier notifier;
        foodAdvice dialog(1, QStringLiteral("P1"));
        dialog.show();
        // The dialog is shown and exposed first, so key clicks reach the focused diagnosis edit.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, pacedMs(5000)));
        dialog.diagnosisEdit->setFocus();
        QTest::keyClicks(dialog.diagnosisEdit, QStringLiteral("Less salt. "));
        const QString typed = dialog.diagnosisEdit->toPlainText();
        // Answers are used in order: Cancel for the first Escape, Save for the second.
        notifier.answers << QMessageBox::Cancel << QMessageBox::Save;
        QTest::keyClick(dialog.diagnosisEdit, Qt::Key_Escape);
        // After Cancel the dialog stays open, the typed text stays and nothing is stored.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.diagnosisEdit->toPlainText(), typed);
        QCOMPARE(storedDiagnosis(QStringLiteral("20240601090000")), QStringLiteral("旧诊断|李医生"));
        QTest::keyClick(dialog.diagnosisEdit, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // There are two messages, one per Escape, and the first is a question. The Save answer
        // stores the typed text with the shown result and closes the dialog.
        QCOMPARE(notifier.messages.size(), 2);
        QCOMPARE(notifier.messages.at(0).kind, Notifier::Kind::Question);
        QCOMPARE(storedDiagnosis(QStringLiteral("20240601090000")), typed + QStringLiteral("|李医生"));
    }

    void foodEditorSavesSearchesAndDeletes()
    {
        RecordingNotifier notifier;
        foodAdvice dialog(1, QStringLiteral("P1"));
        // The editors start read-only. "Add" empties them and disables joining until the food is
        // saved.
        for (QLineEdit *e : dialog.foodEditors())
            QVERIFY(e->isReadOnly());
        const int before = foodCount();

        // A new food with a hostile name.
        const QString hostile = QStringLiteral("x' OR '1'='1");
        // The name holds single quotes and an always-true comparison. The counts below show that
        // the save adds one row, the edit changes that row and the delete removes just that row,
        // which holds only when the name is matched as a value.
        dialog.addFoodButton->click();
        QVERIFY(!dialog.joinButton->isEnabled());
        QVERIFY(dialog.nameEdit->text().isEmpty());
        dialog.nameEdit->setText(hostile);
        dialog.kcalEdit->setText(QStringLiteral("250"));
        dialog.subgroupEdit->setText(QStringLiteral("测试子类"));
        dialog.saveFoodButton->click();
        QCOMPARE(foodCount(), before + 1);
        QCOMPARE(listed(dialog), QStringList{hostile});
        QVERIFY(dialog.joinButton->isEnabled());
        QVERIFY(dialog.nameEdit->isReadOnly());

        // Edited under the same name: overwritten, not added.
        dialog.modFoodButton->click();
        QCOMPARE(dialog.nameEdit->text(), hostile);
        dialog.kcalEdit->setText(QStringLiteral("260"));
        dialog.saveFoodButton->click();
        QCOMPARE(foodCount(), before + 1);
        QCOMPARE(dialog.foodModel->index(0, 6).data().toDouble(), 260.0);

        // Found by its subgroup when no name holds the text.
        dialog.searchEdit->setText(QStringLiteral("测试子类"));
        dialog.searchButton->click();
        QCOMPARE(listed(dialog), QStringList{hostile});
        // "*" lists every food again, the earlier ones and the new one.
        dialog.searchEdit->setText(QStringLiteral("*"));
        dialog.searchButton->click();
        QCOMPARE(dialog.foodModel->rowCount(), before + 1);

        // Deleting it deletes it alone.
        dialog.searchEdit->setText(hostile);
        dialog.searchButton->click();
        QCOMPARE(dialog.nameEdit->text(), hostile);
        dialog.delFoodButton->click();
        QCOMPARE(foodCount(), before);
        QVERIFY(notifier.messages.isEmpty());

        // A nameless food is refused.
        dialog.addFoodButton->click();
        dialog.saveFoodButton->click();
        QCOMPARE(notifier.messages.size(), 1);
        QCOMPARE(foodCount(), before);
    }

    // A long food list reads the foods in sight, not every food: the
    // window opens and closes in a moment however many foods a site keeps
    // (measuring 200,000 foods held it for seconds). The last of 2,000 is
    // read once the list is scrolled to it.
    void aLongFoodListReadsTheFoodsInSight()
    {
        RecordingNotifier notifier;
        // The recursive CTE inserts 2,000 foods, each with Kcal equal to its number. The number is
        // zero-padded (%04d), so name order and number order agree.
        QVERIFY(QSqlQuery().exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO food (Name,Kcal) SELECT printf('长列表 %04d', i), i FROM n")));
        // Listed by name, last first: the food of the first name is last.
        QSqlQuery first(QStringLiteral("SELECT Name FROM food ORDER BY Name ASC LIMIT 1"));
        QVERIFY(first.next());
        const QString lastListed = first.value(0).toString();
        foodAdvice dialog(1, QStringLiteral("P1"));
        // Switching to page 1 and showing the dialog lets foodView lay out the rows in sight.
        dialog.pageTab->setCurrentIndex(1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, pacedMs(5000)));
        const int last = dialog.foodModel->rowCount() - 1;
        // The model reports every food as a row before reading it: the row count matches the table
        // while the last row's name is still empty.
        QCOMPARE(last + 1, foodCount());
        const QModelIndex lastFood = dialog.foodModel->index(last, 0);
        QCOMPARE(lastFood.data().toString(), QString());
        dialog.foodView->scrollTo(lastFood);
        // Scrolling brings the last row into sight, and its name must arrive within the paced
        // timeout.
        QTRY_COMPARE_WITH_TIMEOUT(lastFood.data().toString(), lastListed, pacedMs(20000));
        // Picked, it fills the editor.
        dialog.foodView->setCurrentIndex(lastFood);
        // Making the late-read row the view's current index fills the editor, so picking works on
        // it too.
        QCOMPARE(dialog.nameEdit->text(), lastListed);
    }

    // The scripted answers are used in order: export to foods.csv, import that same file, then
    // import the file of bad lines.
    void foodFileRoundTripAndBadLines()
    {
        RecordingNotifier notifier;
        ScriptedFileDialogs files;
        const QString exported = work->filePath(QStringLiteral("foods.csv"));
        files.answers << exported << exported << QFINDTESTDATA("../storage/data/foods-bad.csv");
        foodAdvice dialog(1, QStringLiteral("P1"));
        const int before = foodCount();
        dialog.exportFoodButton->click();
        // The export must begin with the UTF-8 byte order mark.
        QVERIFY(readFile(exported).startsWith("\xEF\xBB\xBF"));
        dialog.importFoodButton->click();
        // Importing the file just exported adds nothing, since every food already exists and no
        // line is skipped. The message ends with those three counts.
        QCOMPARE(foodCount(), before);
        QCOMPARE(notifier.messages.size(), 1);
        QVERIFY2(notifier.messages.last().text.endsWith(QStringLiteral("导入 0 种,已存在 %1 种,跳过 0 行").arg(before)),
                 qPrintable(notifier.messages.last().text));

        // The lines skipped are told with their line and reason.
        dialog.importFoodButton->click();
        // The bad file yields two new foods, one already stored and five skipped lines. The
        // message must match in full, each skipped line listed with its number and reason.
        QCOMPARE(foodCount(), before + 2);
        QCOMPARE(notifier.messages.last().text,
                 QStringLiteral("食物数据导入完成!\n导入 2 种,已存在 1 种,跳过 5 行\n第3行: 空行\n第4行: 格式不全\n"
                                "第5行: 没有食物名称\n第6行: 营养成分不是数字\n第8行: 格式不全"));
    }

    // Each row gives the body fat written into the result the window shows and the plan type the
    // opener must pick. Above the range gives 2, below it 0, and within it 1, both ends included,
    // so 28.0 and 18.0 count as normal.
    void openerChoosesThePlanByBodyFat_data()
    {
        // P1 is a woman: her normal body fat is 18 to 28 %.
        QTest::addColumn<double>("pbf");
        QTest::addColumn<int>("planType");
        QTest::newRow("above the range") << 28.5 << 2;
        QTest::newRow("on its maximum") << 28.0 << 1;
        QTest::newRow("on its minimum") << 18.0 << 1;
        QTest::newRow("below it") << 17.5 << 0;
    }
    // The plan is chosen by the body fat of the result the dialog plans
    // for: the result the window shows (the person clicked: its newest).
    void openerChoosesThePlanByBodyFat()
    {
        QFETCH(double, pbf);
        QFETCH(int, planType);
        RecordingNotifier notifier;
        // A Person row is needed for choosePerson to find P1 in the main window.
        QVERIFY(QSqlQuery().exec(QStringLiteral("INSERT INTO Person (UID, Name, Sex, BirthYear) "
                                                "VALUES ('P1', '王芳', '女', 1980)")));
        QSqlQuery update;
        // Only the result the window shows gets the body fat.
        update.prepare(QStringLiteral("UPDATE Result SET PBF = ? WHERE TestID = '20240601090000'"));
        update.addBindValue(pbf);
        QVERIFY(update.exec());
        MainWindow w;
        QVERIFY(choosePerson(w, QStringLiteral("P1")));
        int opened = -1;
        QString testID;
        // The dialog is rejected through a zero-delay timer, which runs once control is back in an
        // event loop, so trigger() returns. The plan type and TestID are read before that.
        connect(&w, &MainWindow::dialogOpened, [&](QDialog *dialog) {
            if (auto *diet = qobject_cast<foodAdvice *>(dialog)) {
                opened = diet->planType;
                testID = diet->TestID;
            }
            QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        w.dietAction->trigger();
        QCOMPARE(opened, planType);
        QCOMPARE(testID, QStringLiteral("20240601090000"));
        // The dialog opened without the opener's plan (its read failed)
        // takes the plan from the result it reads itself.
        // It reads the result once, as when the plan is handed over.
        const storage::LockWait &wait = storage::LockWait::instance();
        // statementsStarted counts statements, and its difference around each constructor is the
        // number that constructor ran. A dialog given -1 works out the plan from its result and
        // must run as many statements as one handed the plan.
        quint64 before = wait.statementsStarted();
        const foodAdvice handed(planType, QStringLiteral("P1"), nullptr, QStringLiteral("20240601090000"));
        const quint64 handedReads = wait.statementsStarted() - before;
        before = wait.statementsStarted();
        foodAdvice own(-1, QStringLiteral("P1"), nullptr, QStringLiteral("20240601090000"));
        QCOMPARE(wait.statementsStarted() - before, handedReads);
        // Passed -1, the dialog reaches the same plan type the opener did from the same body fat.
        QCOMPARE(own.planType, planType);
        QCOMPARE(own.TestID, QStringLiteral("20240601090000"));
    }

    // Prints into a PDF file through the provider, which is unset right after the click because it
    // is a local of this test.
    void guidancePrintIsOnePage()
    {
        const QString pdf = work->filePath(QStringLiteral("guidance.pdf"));
        PdfPrinterProvider printers(pdf);
        PrinterProvider::setInstance(&printers);
        RecordingNotifier notifier;
        foodAdvice dialog(1, QStringLiteral("P1"));
        dialog.bushuEdit->setText(QStringLiteral("8000"));
        dialog.printReportButton->click();
        PrinterProvider::setInstance(nullptr);
        QCOMPARE(printers.jobs(), 1);
        QVERIFY(readFile(pdf).startsWith("%PDF"));
        // The print ran the plan first.
        QCOMPARE(cell(dialog.mealKcalTable, 1), QStringLiteral("520"));
        // The plan the print ran gives basalKcal of 1300 × 1.105 = 1436.5 and activityKcal of 300
        // for the 8000 entered.
        QCOMPARE(dialog.basalKcal, 1300 * 1.105);
        QCOMPARE(dialog.activityKcal, 300.0);
    }

    void mondaySums()
    {
        foodAdvice dialog(1, QStringLiteral("P1"));
        // Rice goes to Monday breakfast (table 0) and beef to Monday's meal 1 (table 1). Each
        // lands in row 1 with weight 100 and the taboo text.
        join(dialog, 0, 0, QStringLiteral("米饭"), {"116", "0.3", "2.6", "7"});
        join(dialog, 0, 1, QStringLiteral("牛肉"), {"200", "10", "20", "50"});
        QCOMPARE(cellAt(dialog.mealTable[0], 1, 0), QStringLiteral("米饭"));
        QCOMPARE(cellAt(dialog.mealTable[0], 1, 1), QStringLiteral("100"));
        QCOMPARE(cellAt(dialog.mealTable[0], 1, 2), QStringLiteral("无"));
        QCOMPARE(cellAt(dialog.mealTable[0], 0, 0), QStringLiteral("食物名称"));
        // Adding sums nothing; the operator's click on a Monday table does.
        QCOMPARE(summary(dialog, 1), QString());
        // Beef is raised to 150 g, so its 200 kcal, 10 fat, 20 protein and 50 calcium per 100 g
        // become 300, 15, 30 and 75. With the rice, the day is 416, 32.6 protein, 15.3 fat and 82
        // calcium; the week, holding only Monday, is the same.
        dialog.mealTable[1]->item(1, 1)->setText(QStringLiteral("150"));
        clickCell(dialog.mealTable[1], 1, 0);
        QCOMPARE(summaryColumn(dialog),
                 (QStringList{"416", "32.6", "15.3", "82", "416", "32.6", "15.3", "82"}));
        // A weight of letters counts 0 g; the other days stay as they were.
        dialog.mealTable[0]->item(1, 1)->setText(QStringLiteral("abc"));
        join(dialog, 1, 3, QStringLiteral("苹果"), {"52", "0.2", "0.3", "4"});
        // Rice at "abc" counts 0 g, so Monday and the week drop to the beef alone: 300, 30, 15,
        // 75. The Tuesday apple is not summed yet, so the week doesn't hold it either.
        clickCell(dialog.mealTable[0], 2, 2);
        QCOMPARE(summaryColumn(dialog), (QStringList{"300", "30", "15", "75", "300", "30", "15", "75"}));
        clickCell(dialog.mealTable[7], 1, 0); // Tuesday's snacks
        // Tuesday alone is the apple (52, 0.3, 0.2, 4), and the week adds it to Monday's beef:
        // 352, 30.3, 15.2, 79.
        QCOMPARE(summaryColumn(dialog), (QStringList{"52", "0.3", "0.2", "4", "352", "30.3", "15.2", "79"}));
    }

    void clearingADayLowersTheWeek()
    {
        foodAdvice dialog(1, QStringLiteral("P1"));
        join(dialog, 0, 0, QStringLiteral("米饭"), {"116", "0.3", "2.6", "7"});
        // Wednesday is tables 8 to 11: beef goes in meal 1 (table 9) and milk in meal 3 (table
        // 11).
        join(dialog, 2, 1, QStringLiteral("牛肉"), {"200", "10", "20", "50"});
        join(dialog, 2, 3, QStringLiteral("牛奶"), {"54", "3.2", "3", "104"});
        clickCell(dialog.mealTable[0], 1, 0);
        clickCell(dialog.mealTable[9], 1, 0);
        // Monday is summed, then Wednesday. Wednesday's beef and milk give 254 kcal, 23 protein,
        // 13.2 fat and 154 calcium, and the week adds Monday's rice: 370, 25.6, 13.5, 161.
        QCOMPARE(summaryColumn(dialog), (QStringList{"254", "23", "13.2", "154", "370", "25.6", "13.5", "161"}));
        dialog.weekTab->setCurrentIndex(2);
        // Clearing the current day zeroes its sums and takes it out of the week, which falls back
        // to the rice.
        dialog.clearDayButton->click();
        QCOMPARE(summaryColumn(dialog), (QStringList{"0", "0", "0", "0", "116", "2.6", "0.3", "7"}));
        // All four Wednesday tables keep their header row but lose rows 1 to 11 and their stored
        // values.
        for (int k = 8; k < 12; ++k) {
            QCOMPARE(cellAt(dialog.mealTable[k], 0, 1), QStringLiteral("食物重量(g)"));
            for (int r = 1; r <= 11; ++r)
                QCOMPARE(cellAt(dialog.mealTable[k], r, 0), QString());
            QVERIFY(dialog.mealValues[k].isEmpty());
        }
        QCOMPARE(cellAt(dialog.mealTable[0], 1, 0), QStringLiteral("米饭")); // Monday kept
        // The next food of Wednesday lands in row 1 again.
        join(dialog, 2, 1, QStringLiteral("鸡蛋"), {"144", "8.8", "13.3", "56"});
        QCOMPARE(cellAt(dialog.mealTable[9], 1, 0), QStringLiteral("鸡蛋"));
    }

    void twelfthFoodIsRefused()
    {
        RecordingNotifier notifier;
        foodAdvice dialog(1, QStringLiteral("P1"));
        // Eleven foods fill one meal without a message.
        for (int i = 1; i <= 11; ++i)
            join(dialog, 4, 2, QStringLiteral("菜%1").arg(i), {"100", "1", "1", "10"});
        QVERIFY(notifier.messages.isEmpty());
        // A twelfth food in the same meal is refused with a warning that names the limit of 11.
        join(dialog, 4, 2, QStringLiteral("菜12"), {"100", "1", "1", "10"});
        QCOMPARE(notifier.messages.size(), 1);
        QCOMPARE(notifier.messages.first().kind, Notifier::Kind::Warning);
        QVERIFY(notifier.messages.first().text.contains(QStringLiteral("11")));
        // Day 4 meal 2 is table 4 × 4 + 2 = 18. It holds 11 values and 12 rows: the header and the
        // 11 foods.
        const int k = 4 * 4 + 2;
        QCOMPARE(dialog.mealValues[k].size(), 11);
        QCOMPARE(cellAt(dialog.mealTable[k], 11, 0), QStringLiteral("菜11"));
        QCOMPARE(dialog.mealTable[k]->rowCount(), 12);
        clickCell(dialog.mealTable[k], 3, 1);
        // Summing day 4 gives 11 × 100 = 1100 kcal.
        QCOMPARE(summary(dialog, 1), QStringLiteral("1100"));
        // Another meal still takes foods.
        join(dialog, 4, 3, QStringLiteral("菜12"), {"100", "1", "1", "10"});
        // The limit is per meal: the next meal takes the food with no new message.
        QCOMPARE(notifier.messages.size(), 1);
        QCOMPARE(cellAt(dialog.mealTable[k + 1], 1, 0), QStringLiteral("菜12"));
    }

    void weeklyMenuPdf()
    {
        RecordingNotifier notifier;
        ScriptedFileDialogs files;
        const QString pdf = work->filePath(QStringLiteral("week.pdf"));
        // Answers in order: an empty path for a cancelled dialog, the PDF's path, then a path in a
        // folder that doesn't exist.
        files.answers << QString() << pdf << work->filePath(QStringLiteral("no/such/folder/week.pdf"));
        foodAdvice dialog(1, QStringLiteral("P1"));
        dialog.bushuEdit->setText(QStringLiteral("8000"));
        join(dialog, 0, 0, QStringLiteral("米饭"), {"116", "0.3", "2.6", "7"});
        join(dialog, 0, 0, QStringLiteral("牛奶"), {"54", "3.2", "3", "104"});
        join(dialog, 6, 3, QStringLiteral("苹果"), {"52", "0.2", "0.3", "4"});
        // Milk is row 2 of Monday breakfast; its weight of 250 must appear in the file as
        // "牛奶250g,".
        dialog.mealTable[0]->item(2, 1)->setText(QStringLiteral("250"));

        dialog.savePdfButton->click(); // cancelled
        QVERIFY(notifier.messages.isEmpty());
        QVERIFY(!QFile::exists(pdf));

        dialog.savePdfButton->click();
        // The save asks for its file under this caption.
        QCOMPARE(files.captions.last(), QStringLiteral("PDF file"));
        QCOMPARE(notifier.texts(), QStringList{QStringLiteral("保存完毕")});
        // The file holds one A4 page with each meal's foods and weights, but no week totals.
        QVERIFY(isOneA4Page(pdf));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("米饭100g,牛奶250g,")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("苹果100g,")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("kcal"))); // no week totals in the file
        // The PDF ran the plan and the current weekday (Sunday) first.
        QCOMPARE(dialog.summaryModel->item(1, 2)->text(), QStringLiteral("1736"));
        // Sunday is day 6, where only the apple is, so the day's energy is its 52 kcal.
        QCOMPARE(summary(dialog, 1), QStringLiteral("52"));

        // The file's texts have the size of the printed page's.
        const QString printed = work->filePath(QStringLiteral("printed.pdf"));
        // Printing the same week through a PDF printer gives a page to compare: the word "米饭" must
        // have a height within 0.5 pt in both files.
        PdfPrinterProvider printers(printed);
        PrinterProvider::setInstance(&printers);
        dialog.printFoodButton->click();
        PrinterProvider::setInstance(nullptr);
        const double saved = wordHeight(pdf, QStringLiteral("米饭"));
        QVERIFY(saved > 0);
        QVERIFY2(qAbs(saved - wordHeight(printed, QStringLiteral("米饭"))) < 0.5, qPrintable(QString::number(saved)));

        // A file that cannot be written is said so, never "saved".
        notifier.clear();
        dialog.savePdfButton->click();
        // One warning naming the path that failed, and no "saved" message.
        QCOMPARE(notifier.messages.size(), 1);
        QCOMPARE(notifier.messages.first().kind, Notifier::Kind::Warning);
        QVERIFY(notifier.messages.first().text.contains(QStringLiteral("no/such/folder/week.pdf")));
    }

    // A meal of eleven foods goes on to a second page of the PDF and of the
    // printed week: every food is printed, at the size of the other meals,
    // and the file is still saved and said so.
    void fullMealGoesOnToASecondPage()
    {
        RecordingNotifier notifier;
        ScriptedFileDialogs files;
        const QString pdf = work->filePath(QStringLiteral("full.pdf"));
        files.answers << pdf;
        foodAdvice dialog(1, QStringLiteral("P1"));
        join(dialog, 0, 0, QStringLiteral("米饭"), {"116", "0.3", "2.6", "7"});
        // Eleven long names fill Wednesday lunch to its limit.
        for (int i = 1; i <= 11; ++i)
            join(dialog, 2, 1, QStringLiteral("清炒时令蔬菜%1").arg(i), {"20", "0.3", "1.5", "30"});
        dialog.savePdfButton->click();
        QCOMPARE(notifier.texts(), QStringList{QStringLiteral("保存完毕")});
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        // The PDF has two pages, and every food is printed with its 100 g. The first page says the
        // meal continues on page 2, and the meal's heading appears.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
        const QString text = pdfText(pdf);
        for (int i = 1; i <= 11; ++i)
            QVERIFY2(text.contains(QStringLiteral("清炒时令蔬菜") + QString::number(i) + QStringLiteral("100g,")),
                     qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("续见第2页")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("星期三中餐：")), qPrintable(text));
        // The eleventh food is printed within 0.5 pt of the height of Monday's rice, so the meal
        // is not shrunk to fit.
        const double meal = wordHeight(pdf, QStringLiteral("米饭"));
        QVERIFY(meal > 0);
        QVERIFY2(qAbs(wordHeight(pdf, QStringLiteral("清炒时令蔬菜11")) - meal) < 0.5, qPrintable(QString::number(meal)));

        const QString printed = work->filePath(QStringLiteral("full-printed.pdf"));
        PdfPrinterProvider printers(printed);
        PrinterProvider::setInstance(&printers);
        dialog.printFoodButton->click();
        PrinterProvider::setInstance(nullptr);
        // The printed week also runs to two pages, with the eleventh food on it.
        QCOMPARE(printers.jobs(), 1);
        QVERIFY(run(QStringLiteral("pdfinfo"), {printed}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
        QVERIFY(pdfText(printed).contains(QStringLiteral("清炒时令蔬菜11100g,")));
    }

    // Every advice page printed from a desktop of 96 to 300 dpi (its
    // printers at the screen's resolution, the program's scale taken from
    // the screen as the main window takes it) is the page printed from a
    // 96 dpi desktop, word for word and place for place, and no word stands
    // on another, runs past the paper's edge or is cut: a full week of
    // foods, week totals of five figures.
    void printedPagesHoldAtEveryDesktopScale_data()
    {
        // Four pages at five desktop resolutions give 20 rows.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("dpi");
        for (const char *page : {"guidance", "weekly menu", "weekly menu PDF", "daily menu"})
            for (int dpi : {96, 144, 192, 240, 300})
                QTest::addRow("%s %d dpi", page, dpi) << QString::fromLatin1(page) << dpi;
    }
    void printedPagesHoldAtEveryDesktopScale()
    {
        QFETCH(QString, page);
        QFETCH(int, dpi);
        QSqlQuery person;
        QVERIFY(person.exec(QStringLiteral("insert into Person (UID,Name,Sex) values ('P1','王芳','女')")));
        RecordingNotifier notifier;
        // Each call sets the program's scale as the main window would, from the desktop's dpi over
        // 96 passed to quantiseDpi (144 dpi passes 1.5). It then prints through printers at that
        // resolution and returns the PDF's words, stacked page after page. For the PDF page, the
        // file dialog is answered with the same path.
        const auto print = [&](int desktopDpi) {
            global::dpiVal = mainwindowrules::quantiseDpi(desktopDpi / 96.0);
            const QString pdf = work->filePath(QStringLiteral("%1-%2.pdf").arg(page).arg(desktopDpi));
            DesktopPdfPrinters printers(pdf, desktopDpi);
            PrinterProvider::setInstance(&printers);
            ScriptedFileDialogs files;
            files.answers << pdf;
            foodAdvice dialog(1, QStringLiteral("P1"));
            dialog.bushuEdit->setText(QStringLiteral("8000"));
            dialog.planButton->click();
            // Twenty-eight meals get one food each, with four-digit figures per 100 g, so a day's
            // four foods come to 4 × 6170 = 24,680 kcal.
            for (int day = 0; day < 7; ++day)
                for (int meal = 0; meal < 4; ++meal)
                    join(dialog, day, meal, QStringLiteral("清炒时令蔬菜%1").arg(meal + 1), {"6170", "2310", "1630", "1540"});
            if (page == QLatin1String("guidance"))
                dialog.printReportButton->click();
            else if (page == QLatin1String("weekly menu"))
                dialog.printFoodButton->click();
            else if (page == QLatin1String("weekly menu PDF"))
                dialog.savePdfButton->click();
            else
                dialog.printDailyButton->click();
            PrinterProvider::setInstance(nullptr);
            return pdfWords(pdf);
        };
        // The 96 dpi print is the reference; at 96 dpi it is reused rather than printed twice.
        const QVector<Word> designed = print(96);
        const QVector<Word> printed = dpi == 96 ? designed : print(dpi);
        // dpiVal is set back to 0 so later tests don't inherit the scale.
        global::dpiVal = 0;
        QVERIFY(designed.size() > 20);
        QStringList faults = printFaults(printed);
        // The check looks for the digits 12; seven times the 1736 kcal of the standard plan is
        // 12152.
        if (page != QLatin1String("guidance"))
            QVERIFY2(std::any_of(printed.cbegin(), printed.cend(),
                                 [](const Word &w) { return w.text.contains(QStringLiteral("12")); }),
                     "no week total of five figures");
        // The word counts must agree. Then each word must have the same text, and its left, top
        // and height must match within 0.5 pt; widths aren't compared.
        QCOMPARE(printed.size(), designed.size());
        for (int i = 0; i < printed.size(); ++i) {
            const Word &a = printed.at(i), &b = designed.at(i);
            if (a.text != b.text || std::fabs(a.box.left() - b.box.left()) > 0.5
                || std::fabs(a.box.top() - b.box.top()) > 0.5 || std::fabs(a.box.height() - b.box.height()) > 0.5)
                faults << formtest::describe(a) + QStringLiteral(" where a 96 dpi desktop prints ") + formtest::describe(b);
        }
        // At most 30 faults are shown, so the message stays readable.
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.mid(0, 30).join(QLatin1Char('\n'))));
    }

    void menuPrintsAreOnePage()
    {
        QSqlQuery person;
        // The Person row gives the daily page the name and ID it prints.
        QVERIFY(person.exec(QStringLiteral("insert into Person (UID,Name,Sex) values ('P1','王芳','女')")));
        const QString pdf = work->filePath(QStringLiteral("printed.pdf"));
        PdfPrinterProvider printers(pdf);
        PrinterProvider::setInstance(&printers);
        RecordingNotifier notifier;
        foodAdvice dialog(1, QStringLiteral("P1"));
        dialog.bushuEdit->setText(QStringLiteral("8000"));
        join(dialog, 0, 0, QStringLiteral("米饭"), {"116", "0.3", "2.6", "7"});
        join(dialog, 0, 1, QStringLiteral("牛肉"), {"200", "10", "20", "50"});
        // Beef at 150 g gives the same 416 kcal and 82 mg as in mondaySums.
        dialog.mealTable[1]->item(1, 1)->setText(QStringLiteral("150"));

        dialog.printFoodButton->click();
        QCOMPARE(printers.jobs(), 1);
        QVERIFY(isOneA4Page(pdf));
        QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("米饭100g,")) && text.contains(QStringLiteral("牛肉150g,")), qPrintable(text));
        // The week's totals, after the print summed the current weekday.
        QVERIFY2(text.contains(QStringLiteral("416kcal")) && text.contains(QStringLiteral("82mg")), qPrintable(text));

        // The file is removed so the second check reads only the daily print, which is written to
        // the same path.
        QFile::remove(pdf);
        dialog.printDailyButton->click();
        PrinterProvider::setInstance(nullptr);
        QCOMPARE(printers.jobs(), 2);
        QVERIFY(isOneA4Page(pdf));
        text = pdfText(pdf);
        // The daily page carries the name, the ID, the plan's 1736 kcal, meal headings, both foods
        // with their weights and Monday's sum of 416 kcal.
        for (const char *expected : {"王芳", "P1", "1736kcal", "早餐", "零食", "米饭100g,", "牛肉150g,", "热量:416kcal"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + " in " + text));
        QVERIFY(notifier.messages.isEmpty());
    }

    // The daily menu page gives the person's age as the report and the
    // advice sheets count it: from the registered birth date, so a birthday
    // still to come this year is not counted yet.
    void dailyPageGivesThePersonsAge_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("age");
        QTest::newRow("birthday to come") << 12 << 20 << "45";
        QTest::newRow("birthday past") << 3 << 5 << "46";
    }
    void dailyPageGivesThePersonsAge()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, age);
        // The clock is fixed, so the age doesn't depend on the day the test runs.
        FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(10, 0)));
        Clock::setInstance(&clock);
        QSqlQuery person;
        // With the clock in June, a December birthday is still to come (45) and a March one is
        // past (46).
        person.prepare(QStringLiteral("insert into Person (UID,Name,Sex,BirthYear,BirthMonth,BirthDay) "
                                      "values ('P1','王芳','女','1980',?,?)"));
        person.addBindValue(QString::number(month));
        person.addBindValue(QString::number(day));
        QVERIFY(person.exec());
        const QString pdf = work->filePath(QStringLiteral("daily.pdf"));
        PdfPrinterProvider printers(pdf);
        PrinterProvider::setInstance(&printers);
        RecordingNotifier notifier;
        {
            // The dialog lives in its own block, so it is gone before the printer provider and the
            // clock are unset.
            foodAdvice dialog(1, QStringLiteral("P1"));
            dialog.bushuEdit->setText(QStringLiteral("8000"));
            dialog.printDailyButton->click();
        }
        PrinterProvider::setInstance(nullptr);
        Clock::setInstance(nullptr);
        QCOMPARE(printers.jobs(), 1);
        const QString words = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        // The age must be a whole word of its own in the bounding-box output.
        QVERIFY2(words.contains(QStringLiteral(">%1</word>").arg(age)), qPrintable(words));
    }

    void guidancePrintSumsTheCurrentDay()
    {
        PdfPrinterProvider printers(work->filePath(QStringLiteral("guidance.pdf")));
        PrinterProvider::setInstance(&printers);
        foodAdvice dialog(1, QStringLiteral("P1"));
        // The rice goes to Thursday (day 3), which becomes the current weekday.
        join(dialog, 3, 0, QStringLiteral("米饭"), {"116", "0.3", "2.6", "7"});
        dialog.printReportButton->click();
        PrinterProvider::setInstance(nullptr);
        // Row 6, the week's kcal, reads the rice's 116 only if the print summed Thursday.
        QCOMPARE(summary(dialog, 6), QStringLiteral("116"));
    }

private:
    // Created in init and reset in cleanup, so each test writes its files to its own directory.
    std::unique_ptr<TempWorkDir> work;
};

// QTEST_MAIN builds the application and runs every private slot above as a test. The moc file is
// included because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFoodAdvice)
#include "tst_foodadvice.moc"
