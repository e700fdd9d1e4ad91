// The print position editor as the operator uses it: its tabs and what each
// may change, saves into the sheet's own row (sibling tabs of one row
// included), moves outside their range, the test-page button and printing
// with the current form into a PDF file.

#include "tabdlg.h"
#include "resultinfocus.h"

#include "clock.h"
#include "global.h"
#include "myqcombobox.h"
#include "positioneditor.h"
#include "formjob.h"
#include "formsheets.h"
#include "positionset.h"
#include "printers.h"
#include "reportdata.h"
#include "reportloader.h"
#include "recordingnotifier.h"
#include "reportfixture.h"
#include "testenv.h"

#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const QString A = QStringLiteral("20240102090000");

// The tab at `index` and its grid.
TabContent *content(tabdlg &dialog, int index)
{
    return dialog.tabWidget->widget(index)->findChild<TabContent *>();
}

// The captions of the switches a tab does not let the operator change.
QStringList disabledCaptions(TabContent *tab)
{
    QStringList captions;
    for (QLabel *label : tab->findChildren<QLabel *>()) {
        auto *chooser = qobject_cast<myQComboBox *>(label->buddy());
        if (chooser && !chooser->isEnabled())
            captions << label->text();
    }
    captions.sort();
    return captions;
}

// The value ("Yes" or "No") a switch chooser stands for, and choosing one.
QString switchOf(myQComboBox *chooser)
{
    return chooser->currentData().toString();
}

void setSwitch(myQComboBox *chooser, const QString &flag)
{
    chooser->setCurrentIndex(chooser->findData(flag));
}

QVariant cell(int printRow, const QString &column)
{
    QSqlQuery q;
    // The columns are the program's own names.
    if (!q.exec(QStringLiteral("SELECT %1 FROM Print ORDER BY id LIMIT 1 OFFSET %2").arg(column).arg(printRow))
        || !q.next())
        return QVariant();
    return q.value(0);
}

bool run(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql)) {
        qWarning() << sql;
        return false;
    }
    return true;
}

// The words of a PDF file, each with the left edge of its box (points).
QList<QPair<QString, double>> pdfWords(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!finishProcess(p, 30000) || p.exitCode() != 0)
        return {};
    QList<QPair<QString, double>> words;
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([^\"]+)\"[^>]*>([^<]*)</word>"));
    QRegularExpressionMatchIterator it = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        words << qMakePair(m.captured(2), m.captured(1).toDouble());
    }
    return words;
}

int pdfPages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!finishProcess(p, 30000) || p.exitCode() != 0)
        return -1;
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).toInt();
}

} // namespace

class FormPositionEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabs();
    void disabledItems_data();
    void disabledItems();
    void saveIntoTheTabsRow_data();
    void saveIntoTheTabsRow();
    void siblingTabsKeepBothChanges_data();
    void siblingTabsKeepBothChanges();
    void tabsWriteOnlyWhatTheyOwn_data();
    void tabsWriteOnlyWhatTheyOwn();
    void switchesShowWhatPrints_data();
    void switchesShowWhatPrints();
    void updatedOnlyWhenTheRowChanged_data();
    void updatedOnlyWhenTheRowChanged();
    void missingRows();
    void storedMovesOutOfRange();
    void savingRefusesValuesOutOfRange_data();
    void savingRefusesValuesOutOfRange();
    void testPageButton();
    void printsWithTheCurrentForm();
    void switchesInTheProgramsLanguage_data();
    void switchesInTheProgramsLanguage();
    void tabsNameWhatElseTheirSwitchesDecide_data();
    void tabsNameWhatElseTheirSwitchesDecide();

private:
    std::unique_ptr<TempWorkDir> m_dir;
    std::unique_ptr<RecordingNotifier> m_notifier;
    std::unique_ptr<FixedClock> m_clock;
};

void FormPositionEditor::init()
{
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    // The year of the results printed: their forms ask nothing about the age.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2024, 6, 20), QTime(10, 0)));
    Clock::setInstance(m_clock.get());
    global::resetToDefaults();
    global::language = QStringLiteral("简体中文");
    m_notifier = std::make_unique<RecordingNotifier>();
}

void FormPositionEditor::cleanup()
{
    PrinterProvider::setInstance(nullptr);
    Clock::setInstance(nullptr);
    m_clock.reset();
    m_notifier.reset();
    closeDefaultDatabase();
    m_dir.reset();
}

void FormPositionEditor::tabs()
{
    LogRecorder log;
    tabdlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("报告纸打印模块调整"));
    QStringList labels;
    for (int i = 0; i < dialog.tabWidget->count(); ++i)
        labels << dialog.tabWidget->tabText(i);
    QCOMPARE(labels, (QStringList{"M1", "K1", "K2", "K3", "K4", "M4", "M1军人版", "K4军人版"}));
    QCOMPARE(global::sheetTab, QStringLiteral("BCA-K4军人版"));
    // Every tab: the three moves and the 61 switches, bound to the same
    // columns as the form printer reads.
    QStringList switches = formprint::PositionSet::flagColumns();
    switches.sort();
    for (int i = 0; i < dialog.tabWidget->count(); ++i) {
        TabContent *tab = content(dialog, i);
        QVERIFY(tab);
        QCOMPARE(tab->findChildren<myQComboBox *>().size(), 61);
        QCOMPARE(tab->findChildren<QSpinBox *>().size(), 3);
        for (const QString &column : switches)
            QVERIFY2(tab->chooser(column), qPrintable(column));
        for (const char *move : {"Xmove", "Ymove", "thmove"}) {
            QCOMPARE(tab->moveBox(QLatin1String(move))->minimum(), -500);
            QCOMPARE(tab->moveBox(QLatin1String(move))->maximum(), 500);
        }
    }
    // The water tab names no row in the log; the others do.
    QCOMPARE(log.lines().filter(QStringLiteral("setCurrentIndex(")).size(), 7);
    QVERIFY(!log.contains(QStringLiteral("setCurrentIndex(5)")));
}

void FormPositionEditor::disabledItems_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("disabled");
    const QStringList m1{"节段水分", "水分评估"};
    const QStringList k4{"水肿系数", "水肿系数正常范围", "水分评估", "骨质线", "总水分线", "体重线", "节段骨骼",
                         "节段水分", "肥胖分析-体脂率等级", "营养评估-蛋白质水平", "营养评估-脂肪水平",
                         "营养评估-矿物质水平", "电阻抗值", "脂肪肝风险度"};
    QTest::newRow("M1") << 0 << m1;
    QTest::newRow("K1") << 1
                        << QStringList{"细胞内液", "细胞外液", "水肿系数", "水肿系数正常范围", "水分评估",
                                       "骨骼肌总量", "肌肉评估", "节段骨骼", "节段水分", "电阻抗值", "脂肪肝风险度"};
    QTest::newRow("K2") << 2 << QStringList{"骨骼肌总量", "肌肉评估", "节段肌肉", "节段骨骼", "电阻抗值"};
    QTest::newRow("K3") << 3
                        << QStringList{"脂肪比例", "骨质比例", "蛋白质比例", "水分比例", "脂肪正常范围",
                                       "骨质正常范围", "蛋白质正常范围", "水分正常范围", "总水分", "细胞内液",
                                       "细胞外液", "水肿系数", "水肿系数正常范围", "水分评估", "骨骼肌线",
                                       "躯干脂肪总量", "骨骼肌总量", "肌肉评估", "节段脂肪", "节段肌肉",
                                       "节段骨骼", "节段水分", "电阻抗值", "脂肪肝风险度", "四肢骨骼肌指数(ASMI)"};
    QTest::newRow("K4") << 4 << k4;
    QTest::newRow("M4") << 5
                        << QStringList{"水肿系数正常范围", "水分评估", "躯干脂肪总量", "骨骼肌总量", "肌肉评估",
                                       "节段脂肪", "节段肌肉", "节段骨骼", "节段水分", "电阻抗值", "脂肪肝风险度"};
    QTest::newRow("M1 military") << 6 << (QStringList(m1) << "单位信息");
    QTest::newRow("K4 military") << 7 << (QStringList(k4) << "单位信息");
}

void FormPositionEditor::disabledItems()
{
    QFETCH(int, tab);
    QFETCH(QStringList, disabled);
    // A row that prints everything: a disabled item still shows what its
    // row holds, apart from the unit on a military form.
    QVERIFY(run(QStringLiteral("UPDATE Print SET SegWaterPrint = 'Yes', ImpedancePrint = 'No', UnitPrint = 'Yes'")));
    tabdlg dialog;
    TabContent *grid = content(dialog, tab);
    disabled.sort();
    QCOMPARE(disabledCaptions(grid), disabled);
    QCOMPARE(switchOf(grid->chooser(QStringLiteral("IDPrint"))), QStringLiteral("Yes"));
    QCOMPARE(switchOf(grid->chooser(QStringLiteral("SegWaterPrint"))), QStringLiteral("Yes"));
    QCOMPARE(switchOf(grid->chooser(QStringLiteral("ImpedancePrint"))), QStringLiteral("No"));
    QCOMPARE(switchOf(grid->chooser(QStringLiteral("UnitPrint"))), QString::fromLatin1(tab >= 6 ? "No" : "Yes"));
}

void FormPositionEditor::saveIntoTheTabsRow_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("row");
    const QList<int> rows{0, 1, 2, 3, 4, 5, 0, 4};
    const QStringList names{"M1", "K1", "K2", "K3", "K4", "M4", "M1 military", "K4 military"};
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(names.at(i))) << i << rows.at(i);
}

void FormPositionEditor::saveIntoTheTabsRow()
{
    QFETCH(int, tab);
    QFETCH(int, row);
    tabdlg dialog;
    TabContent *grid = content(dialog, tab);
    grid->moveBox(QStringLiteral("Xmove"))->setValue(17);
    grid->moveBox(QStringLiteral("thmove"))->setValue(-3);
    setSwitch(grid->chooser(QStringLiteral("BMRPrint")), QStringLiteral("No"));
    grid->saveButton->click();

    QCOMPARE(m_notifier->texts(), QStringList{"数据已更新！"});
    QCOMPARE(m_notifier->messages.first().title, QString());
    for (int r = 0; r < 6; ++r) {
        const bool mine = r == row;
        QCOMPARE(cell(r, QStringLiteral("Xmove")).toInt(), mine ? 17 : 0);
        QCOMPARE(cell(r, QStringLiteral("thmove")).toInt(), mine ? -3 : 0);
        QCOMPARE(cell(r, QStringLiteral("Ymove")).toInt(), 0);
        QCOMPARE(cell(r, QStringLiteral("BMRPrint")).toString(), QString::fromLatin1(mine ? "No" : "Yes"));
    }
    // The other columns of the row are as they were.
    QCOMPARE(cell(row, QStringLiteral("IDPrint")).toString(), QStringLiteral("Yes"));
    QVERIFY(cell(row, QStringLiteral("IDX")).toDouble() > 0);
}

void FormPositionEditor::siblingTabsKeepBothChanges_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("row");
    QTest::newRow("M1, then M1 military") << 0 << 6 << 0;
    QTest::newRow("M1 military, then M1") << 6 << 0 << 0;
    QTest::newRow("K4, then K4 military") << 4 << 7 << 4;
    QTest::newRow("K4 military, then K4") << 7 << 4 << 4;
}

void FormPositionEditor::siblingTabsKeepBothChanges()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, row);
    tabdlg dialog;
    TabContent *one = content(dialog, first);
    TabContent *other = content(dialog, second);
    one->moveBox(QStringLiteral("Xmove"))->setValue(11);
    setSwitch(one->chooser(QStringLiteral("AgePrint")), QStringLiteral("No"));
    one->saveButton->click();
    other->moveBox(QStringLiteral("Ymove"))->setValue(-7);
    setSwitch(other->chooser(QStringLiteral("DatePrint")), QStringLiteral("No"));
    other->saveButton->click();

    QCOMPARE(m_notifier->texts(), (QStringList{"数据已更新！", "数据已更新！"}));
    QCOMPARE(cell(row, QStringLiteral("Xmove")).toInt(), 11);
    QCOMPARE(cell(row, QStringLiteral("Ymove")).toInt(), -7);
    QCOMPARE(cell(row, QStringLiteral("AgePrint")).toString(), QStringLiteral("No"));
    QCOMPARE(cell(row, QStringLiteral("DatePrint")).toString(), QStringLiteral("No"));
    // The military tab shows "No" for the unit, which is the ordinary
    // form's switch: the row keeps it as it was.
    QCOMPARE(cell(row, QStringLiteral("UnitPrint")).toString(), QStringLiteral("Yes"));
}

void FormPositionEditor::tabsWriteOnlyWhatTheyOwn_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("savedBy"); // "保存", or Escape and 保存 to its question
    const QStringList names{"M1", "K1", "K2", "K3", "K4", "M4", "M1 military", "K4 military"};
    for (int i = 0; i < names.size(); ++i)
        for (const char *savedBy : {"保存", "Escape"})
            QTest::addRow("%s, %s", qPrintable(names.at(i)), savedBy) << i << QString::fromUtf8(savedBy);
}

// Every tab, every switch it does not let the operator change (a disabled
// item, the unit on a military form): a save of the tab's move leaves it as
// the row holds it, NULL and "Yes" alike, and every other row untouched.
void FormPositionEditor::tabsWriteOnlyWhatTheyOwn()
{
    QFETCH(int, tab);
    QFETCH(QString, savedBy);
    const QStringList tags{"BCA-M1", "BCA-K1", "BCA-K2", "BCA-K3", "BCA-K4", "水分报告", "BCA-M1军人版", "BCA-K4军人版"};
    const formprint::EditorSheet sheet = formprint::editorSheetFor(tags.at(tab));
    // The items the tab does not own hold values it would show otherwise:
    // no value at all, and the unit switched on for the ordinary form.
    for (const QString &column : sheet.disabledColumns)
        QVERIFY(run(QStringLiteral("UPDATE Print SET %1 = %2")
                        .arg(column, column == QLatin1String("UnitPrint") ? QStringLiteral("'Yes'")
                                                                          : QStringLiteral("NULL"))));
    QVERIFY(!sheet.disabledColumns.isEmpty());
    const QStringList columns = formprint::editorColumns();
    QMap<QString, QVariant> before;
    for (int r = 0; r < 6; ++r)
        for (const QString &column : columns)
            before.insert(QStringLiteral("%1/%2").arg(r).arg(column), cell(r, column));

    tabdlg dialog;
    dialog.show();
    dialog.tabWidget->setCurrentIndex(tab);
    TabContent *grid = content(dialog, tab);
    QSpinBox *down = grid->moveBox(QStringLiteral("Ymove"));
    down->setFocus();
    down->selectAll();
    QTest::keyClicks(down, QStringLiteral("4"));
    QCOMPARE(down->value(), 4);
    if (savedBy == QStringLiteral("保存")) {
        grid->saveButton->click();
    } else {
        m_notifier->answers = {int(QMessageBox::Save)};
        QTest::keyClick(down, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }
    QVERIFY2(m_notifier->texts().contains(QStringLiteral("数据已更新！")), qPrintable(m_notifier->texts().join('|')));

    for (int r = 0; r < 6; ++r) {
        for (const QString &column : columns) {
            const QVariant was = before.value(QStringLiteral("%1/%2").arg(r).arg(column));
            const QVariant now = cell(r, column);
            if (r == sheet.printRow && column == QLatin1String("Ymove")) {
                QCOMPARE(now.toInt(), 4);
                continue;
            }
            QVERIFY2(now.isNull() == was.isNull() && now.toString() == was.toString(),
                     qPrintable(QStringLiteral("row %1 %2: %3, was %4")
                                    .arg(r)
                                    .arg(column, now.isNull() ? QStringLiteral("NULL") : now.toString(),
                                         was.isNull() ? QStringLiteral("NULL") : was.toString())));
        }
    }
}

void FormPositionEditor::switchesShowWhatPrints_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QVariant>("stored"); // in every switch of every row
    QTest::addColumn<QString>("change");  // "move": 向下移动 typed; "单位信息": its chooser turned over
    QTest::addColumn<QString>("savedBy"); // "保存", or Escape and 保存 to its question
    const QStringList names{"M1", "K1", "K2", "K3", "K4", "M4", "M1 military", "K4 military"};
    const QList<QPair<const char *, QVariant>> values{{"NULL", QVariant(QVariant::String)},
                                                      {"''", QVariant(QString(""))},
                                                      {"yes", QVariant(QStringLiteral("yes"))},
                                                      {"Yes", QVariant(QStringLiteral("Yes"))},
                                                      {"No", QVariant(QStringLiteral("No"))},
                                                      {"no", QVariant(QStringLiteral("no"))}};
    // Both ways of saving for every tab and change, each stored value by one.
    for (int tab = 0; tab < names.size(); ++tab)
        for (int v = 0; v < values.size(); ++v)
            for (const char *change : {"move", "单位信息"}) {
                // A military tab has no unit switch of its own to change.
                if (tab >= 6 && QByteArray(change) != "move")
                    continue;
                const char *savedBy = (v + (tab >= 6 ? tab : 0)) % 2 ? "Escape" : "保存";
                QTest::addRow("%s, %s, %s, %s", qPrintable(names.at(tab)), values.at(v).first, change, savedBy)
                    << tab << values.at(v).second << QString::fromUtf8(change) << QString::fromUtf8(savedBy);
            }
}

// What a switch shows is what the form prints, whatever the cell holds
// (only "Yes" prints), and a save writes the one value the operator changed:
// every other cell of every row keeps its bytes, NULL, '' and "yes" alike.
// Checked on the tab's widgets before and after, against the form printer's
// own reading of the row, and on the form printed with the tab's button.
void FormPositionEditor::switchesShowWhatPrints()
{
    QFETCH(int, tab);
    QFETCH(QVariant, stored);
    QFETCH(QString, change);
    QFETCH(QString, savedBy);
    const QStringList tags{"BCA-M1", "BCA-K1", "BCA-K2", "BCA-K3", "BCA-K4", "水分报告", "BCA-M1军人版", "BCA-K4军人版"};
    const QString tag = tags.at(tab);
    const int printRow = formprint::editorSheetFor(tag).printRow;
    const QStringList switches = formprint::PositionSet::flagColumns();
    QSqlQuery fill;
    fill.prepare(QStringLiteral("UPDATE Print SET %1 = ?").arg(switches.join(QStringLiteral(" = ?, "))));
    for (int i = 0; i < switches.size(); ++i)
        fill.addBindValue(stored);
    QVERIFY2(fill.exec(), qPrintable(fill.lastError().text()));
    // A result to print, the site's name, and the tab's form as the one the
    // settings choose.
    evaluation::ResultValues r = sampleResult(A, QStringLiteral("1001"));
    r.Name = QStringLiteral("Lin");
    QVERIFY(insertResult(r));
    global::resultInFocus().setTestID(A);
    QVERIFY(run(QStringLiteral("UPDATE Unit SET UnitName = 'Clinic', UnitPhone = '5550199'")));
    QSqlQuery selected;
    selected.prepare(QStringLiteral("UPDATE Report SET Selected = ?"));
    selected.addBindValue(tag);
    QVERIFY(selected.exec());
    const auto table = [] {
        QList<QSqlRecord> rows;
        QSqlQuery q(QStringLiteral("SELECT * FROM Print ORDER BY id"));
        while (q.next())
            rows << q.record();
        return rows;
    };
    const auto shownText = [](const QVariant &v) {
        return v.isNull() ? QStringLiteral("NULL") : QStringLiteral("%1 '%2'").arg(v.typeName(), v.toString());
    };
    // Every chooser of the tab shows what the form prints by.
    const auto showsWhatPrints = [&](TabContent *grid, const QString &when) {
        const formprint::PositionSet printed = formprint::readFormPositions(tag, global::language, 1.0);
        for (const QString &column : switches) {
            const bool on = switchOf(grid->chooser(column)) == QLatin1String("Yes");
            QVERIFY2(on == printed.isOn(column), qPrintable(QStringLiteral("%1: %2 shown %3, printed %4")
                                                               .arg(when, column, on ? "是" : "否",
                                                                    printed.isOn(column) ? "on" : "off")));
        }
    };
    const QList<QSqlRecord> before = table();
    const bool storedPrints = stored.toString() == QLatin1String("Yes");

    tabdlg dialog;
    dialog.show();
    dialog.tabWidget->setCurrentIndex(tab);
    TabContent *grid = content(dialog, tab);
    showsWhatPrints(grid, QStringLiteral("opened"));
    if (QTest::currentTestFailed())
        return;
    QString changedColumn;
    QVariant changedTo;
    QWidget *typedInto = nullptr;
    if (change == QLatin1String("move")) {
        QSpinBox *down = grid->moveBox(QStringLiteral("Ymove"));
        down->setFocus();
        down->selectAll();
        QTest::keyClicks(down, QStringLiteral("4"));
        changedColumn = QStringLiteral("Ymove");
        changedTo = 4;
        typedInto = down;
    } else {
        myQComboBox *unit = grid->chooser(QStringLiteral("UnitPrint"));
        unit->setFocus();
        QTest::keyClick(unit, storedPrints ? Qt::Key_Down : Qt::Key_Up);
        changedColumn = QStringLiteral("UnitPrint");
        changedTo = QString::fromLatin1(storedPrints ? "No" : "Yes");
        QCOMPARE(switchOf(unit), changedTo.toString());
        typedInto = unit;
    }
    if (savedBy == QStringLiteral("保存")) {
        grid->saveButton->click();
        dialog.reject();
    } else {
        m_notifier->answers = {int(QMessageBox::Save)};
        QTest::keyClick(typedInto, Qt::Key_Escape);
    }
    QVERIFY(!dialog.isVisible());
    QVERIFY2(m_notifier->texts().contains(QStringLiteral("数据已更新！")), qPrintable(m_notifier->texts().join('|')));

    // Cell for cell: the one changed, every other as it was.
    const QList<QSqlRecord> after = table();
    QCOMPARE(after.size(), before.size());
    for (int row = 0; row < after.size(); ++row) {
        for (int c = 0; c < after.at(row).count(); ++c) {
            const QString column = after.at(row).fieldName(c);
            const QVariant now = after.at(row).value(c);
            if (row == printRow && column == changedColumn) {
                QCOMPARE(now.toString(), changedTo.toString());
                continue;
            }
            const QVariant was = before.at(row).value(c);
            QVERIFY2(now.isNull() == was.isNull() && now.type() == was.type() && now.toString() == was.toString(),
                     qPrintable(QStringLiteral("row %1 %2: %3, was %4").arg(row).arg(column, shownText(now),
                                                                                  shownText(was))));
        }
    }

    // After the save every chooser shows what the form prints now, and the
    // form printed with the tab's button prints just that.
    TabContent *reopened = grid;
    showsWhatPrints(reopened, QStringLiteral("saved"));
    if (QTest::currentTestFailed())
        return;
    const QString pdf = m_dir->filePath(QStringLiteral("form.pdf"));
    PdfPrinterProvider printers(pdf);
    PrinterProvider::setInstance(&printers);
    m_notifier->clear();
    reopened->printButton->click();
    PrinterProvider::setInstance(nullptr);
    QCOMPARE(printers.jobs(), 1);
    QStringList words;
    for (const auto &word : pdfWords(pdf))
        words << word.first;
    const QList<QPair<QString, QString>> items{
        {"IDPrint", "1001/Lin"}, {"DatePrint", "2024-01-02"}, {"UnitPrint", "Clinic"}};
    for (const auto &item : items) {
        const bool shown = switchOf(reopened->chooser(item.first)) == QLatin1String("Yes");
        QVERIFY2(words.contains(item.second) == shown,
                 qPrintable(QStringLiteral("%1 shown %2; the form: %3").arg(item.first, shown ? "是" : "否",
                                                                            words.join(QLatin1Char(' ')))));
    }
}

void FormPositionEditor::updatedOnlyWhenTheRowChanged_data()
{
    QTest::addColumn<QString>("sql"); // run after the window opened
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("the row deleted meanwhile") << "DELETE FROM Print WHERE id = 2" << true << "tableModel:"
                                               << "数据库错误: 要保存的记录在数据库中不存在";
    QTest::newRow("the database refuses")
        << "CREATE TRIGGER no_print BEFORE UPDATE ON Print BEGIN SELECT RAISE(ABORT, 'read only'); END" << true
        << "tableModel:"
        << "数据库错误: 数据库文件或其所在文件夹是只读的";
    QTest::newRow("nothing edited") << "" << false << ""
                                    << "没有需要保存的修改。";
}

void FormPositionEditor::updatedOnlyWhenTheRowChanged()
{
    QFETCH(QString, sql);
    QFETCH(bool, edit);
    QFETCH(QString, title);
    QFETCH(QString, text);
    tabdlg dialog;
    TabContent *k2 = content(dialog, 2);
    if (!sql.isEmpty())
        QVERIFY(run(sql));
    if (edit)
        k2->moveBox(QStringLiteral("Xmove"))->setValue(25);
    k2->saveButton->click();
    QCOMPARE(m_notifier->messages.size(), 1);
    QCOMPARE(m_notifier->messages.first().title, title);
    QCOMPARE(m_notifier->messages.first().text, text);
    // Nothing reached the table; the grid keeps what was typed.
    QSqlQuery q(QStringLiteral("SELECT count(*) FROM Print WHERE Xmove <> 0"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    QCOMPARE(k2->moveBox(QStringLiteral("Xmove"))->value(), edit ? 25 : 0);
}

void FormPositionEditor::missingRows()
{
    // A table of three rows: the K3, K4, M4 and K4 military tabs have none,
    // and their forms print no item: so they show.
    QVERIFY(run(QStringLiteral("DELETE FROM Print WHERE id >= 3")));
    QVERIFY(run(QStringLiteral("UPDATE Print SET Xmove = 9, IDPrint = 'Yes'")));
    tabdlg dialog;
    for (int i : {3, 4, 5, 7}) {
        TabContent *tab = content(dialog, i);
        QCOMPARE(tab->moveBox(QStringLiteral("Xmove"))->value(), 0);
        QCOMPARE(switchOf(tab->chooser(QStringLiteral("IDPrint"))), QStringLiteral("No"));
        m_notifier->clear();
        tab->saveButton->click();
        QCOMPARE(m_notifier->texts(), QStringList{"数据库错误: 要保存的记录在数据库中不存在"});
        QCOMPARE(m_notifier->messages.first().title, QStringLiteral("tableModel:"));
    }
    QCOMPARE(content(dialog, 1)->moveBox(QStringLiteral("Xmove"))->value(), 9);
    QCOMPARE(switchOf(content(dialog, 1)->chooser(QStringLiteral("IDPrint"))), QStringLiteral("Yes"));
    QSqlQuery q(QStringLiteral("SELECT count(*) FROM Print"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 3);
}

void FormPositionEditor::storedMovesOutOfRange()
{
    QVERIFY(run(QStringLiteral("UPDATE Print SET Xmove = 900, Ymove = -800, thmove = 2.5 WHERE id = 1")));
    tabdlg dialog;
    TabContent *k1 = content(dialog, 1);
    // Shown within the range, and said so.
    QCOMPARE(k1->moveBox(QStringLiteral("Xmove"))->value(), 500);
    QCOMPARE(k1->moveBox(QStringLiteral("Ymove"))->value(), -500);
    QCOMPARE(k1->moveBox(QStringLiteral("thmove"))->value(), 2);
    QVERIFY(!k1->moveNote->isHidden());
    for (const char *part : {"“向右移动”值“900”", "“向下移动”值“-800”", "“顺时针移动”值“2.5”", "显示为500"})
        QVERIFY2(k1->moveNote->text().contains(QString::fromUtf8(part)), qPrintable(k1->moveNote->text()));
    QVERIFY(content(dialog, 0)->moveNote->isHidden());
    // The forms print the moves as shown, before a save as after it.
    const auto printed = [] {
        QSqlQuery q(QStringLiteral("SELECT * FROM Print WHERE id = 1"));
        const formprint::PositionSet set = formprint::positionSetFromRow(q.next() ? q.record() : QSqlRecord());
        return QStringLiteral("%1 %2 %3").arg(set.Xmove).arg(set.Ymove).arg(set.thmove);
    };
    QCOMPARE(printed(), QStringLiteral("500 -500 2"));
    // A box takes nothing beyond the range.
    k1->moveBox(QStringLiteral("Ymove"))->setValue(-501);
    QCOMPARE(k1->moveBox(QStringLiteral("Ymove"))->value(), -500);

    // Saved as shown, never as stored.
    k1->saveButton->click();
    QCOMPARE(m_notifier->texts(), QStringList{"数据已更新！"});
    QCOMPARE(cell(1, QStringLiteral("Xmove")).toInt(), 500);
    QCOMPARE(cell(1, QStringLiteral("Ymove")).toInt(), -500);
    QCOMPARE(cell(1, QStringLiteral("thmove")).toString(), QStringLiteral("2"));
    QVERIFY(k1->moveNote->isHidden());
    QCOMPARE(printed(), QStringLiteral("500 -500 2"));
}

void FormPositionEditor::savingRefusesValuesOutOfRange_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("Xmove 501") << "Xmove" << QVariant(501);
    QTest::newRow("Ymove -501") << "Ymove" << QVariant(-501);
    QTest::newRow("thmove 1.5") << "thmove" << QVariant(1.5);
    QTest::newRow("thmove no number") << "thmove" << QVariant(QStringLiteral("left"));
    QTest::newRow("a switch neither Yes nor No") << "IDPrint" << QVariant(QStringLiteral("yes"));
}

void FormPositionEditor::savingRefusesValuesOutOfRange()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    const formprint::EditorRow row = formprint::readEditorRow(2);
    QVERIFY(row.found);
    formprint::EditorValues edited = row.shown;
    edited.insert(QStringLiteral("Xmove"), 40); // a good change beside it is not stored either
    edited.insert(column, value);
    const formprint::EditorSave save = formprint::saveEditorRow(row.key, row.stored, edited);
    QCOMPARE(int(save.outcome), int(formprint::EditorSave::Refused));
    QCOMPARE(save.column, column);
    QCOMPARE(cell(2, QStringLiteral("Xmove")).toInt(), 0);
    QCOMPARE(cell(2, column).toString(), row.stored.value(column).toString());
}

void FormPositionEditor::testPageButton()
{
    QVERIFY(run(QStringLiteral("UPDATE Unit SET printMode = '0'")));
    global::printMode = QStringLiteral("0");
    PdfPrinterProvider printers(m_dir->filePath(QStringLiteral("test.pdf")));
    PrinterProvider::setInstance(&printers);
    LogRecorder log;
    tabdlg dialog;
    content(dialog, 3)->testButton->click();
    // The form mode from now on, until the settings change it or the
    // program starts again; nothing printed, nothing stored.
    QCOMPARE(global::printMode, QStringLiteral("2"));
    QSqlQuery q(QStringLiteral("SELECT printMode FROM Unit"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("0"));
    QCOMPARE(printers.jobs(), 0);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("test.pdf"))));
    QCOMPARE(m_notifier->texts(), QStringList());
    QVERIFY(log.contains(QStringLiteral("Set global::printMode to")));
}

void FormPositionEditor::printsWithTheCurrentForm()
{
    evaluation::ResultValues r = sampleResult(A, QStringLiteral("1001"));
    r.Name = QStringLiteral("Lin");
    r.Diagnosis.clear();
    QVERIFY(insertResult(r));
    for (const QString &flag : formprint::PositionSet::flagColumns())
        QVERIFY(run(QStringLiteral("UPDATE Print SET %1 = '%2'").arg(flag, flag == "IDPrint" ? "Yes" : "No")));
    QVERIFY(run(QStringLiteral("UPDATE Report SET Selected = 'BCA-K1'")));
    global::resultInFocus().setTestID(A);
    global::printMode = QStringLiteral("0");
    const QString pdf = m_dir->filePath(QStringLiteral("form.pdf"));
    PdfPrinterProvider printers(pdf);
    PrinterProvider::setInstance(&printers);

    tabdlg dialog;
    // The water tab: the page is on the form chosen in the settings all the
    // same, whatever the print mode.
    content(dialog, 5)->printButton->click();

    QCOMPARE(printers.jobs(), 1);
    QCOMPARE(pdfPages(pdf), 1);
    const QList<QPair<QString, double>> words = pdfWords(pdf);
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.first().first, QStringLiteral("1001/Lin"));
    // The K1 form's identity at x = 98 (73.5 pt), not the water form's 100.
    QVERIFY2(qAbs(words.first().second - 73.5) < 1.0, qPrintable(QString::number(words.first().second)));
    QCOMPARE(global::resultInFocus().testID(), A);
    QCOMPARE(m_notifier->texts(), QStringList());
}

void FormPositionEditor::switchesInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("Chinese") << "tarnwick_cn_CN.qm" << "是" << "否";
    QTest::newRow("English") << "tarnwick_en_CN.qm" << "Yes" << "No";
    QTest::newRow("Portuguese") << "tarnwick_pt_CN.qm" << "Sim" << "Não";
}

// The choosers speak the program's language; the row keeps "Yes" and "No",
// the only words the forms and sheets print by.
void FormPositionEditor::switchesInTheProgramsLanguage()
{
    QFETCH(QString, translation);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QTranslator translator;
    QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(translation)));
    QCoreApplication::installTranslator(&translator);
    {
        tabdlg dialog;
        myQComboBox *bmr = content(dialog, 2)->chooser(QStringLiteral("BMRPrint"));
        QCOMPARE(bmr->count(), 2);
        QCOMPARE(bmr->itemText(0), yes);
        QCOMPARE(bmr->itemText(1), no);
        QCOMPARE(bmr->currentText(), yes);
        bmr->setCurrentText(no);
        content(dialog, 2)->saveButton->click();
    }
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(cell(2, QStringLiteral("BMRPrint")).toString(), QStringLiteral("No"));
    QCOMPARE(cell(2, QStringLiteral("IDPrint")).toString(), QStringLiteral("Yes"));
}

void FormPositionEditor::tabsNameWhatElseTheirSwitchesDecide_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("named");
    QTest::newRow("M1") << 0 << QStringList{"M1军人版报告纸", "M1报告单", "少年儿童报告单"};
    QTest::newRow("K1") << 1 << QStringList{"K1报告单"};
    QTest::newRow("K2") << 2 << QStringList{"K2报告单"};
    QTest::newRow("K3") << 3 << QStringList{"K3报告单"};
    QTest::newRow("K4") << 4 << QStringList{"K4军人版报告纸", "K4报告单"};
    QTest::newRow("M4") << 5 << QStringList{"M4报告纸", "水分报告单"};
    QTest::newRow("M1 military") << 6 << QStringList{"M1报告纸", "M1报告单", "少年儿童报告单"};
    QTest::newRow("K4 military") << 7 << QStringList{"K4报告纸", "K4报告单"};
}

// A tab's switches decide more than its own form: the other forms printed
// with its row and the report sheets (on screen, on plain paper, as saved
// and uploaded pictures) of that row. The tab names them, and exactly them:
// a switch saved in the tab reaches every form and sheet it names and no
// other.
void FormPositionEditor::tabsNameWhatElseTheirSwitchesDecide()
{
    QFETCH(int, tab);
    QFETCH(QStringList, named);
    struct Reader
    {
        const char *name;
        bool form;
        const char *tag;
    };
    const Reader readers[] = {
        {"M1报告纸", true, "BCA-M1"},           {"K1报告纸", true, "BCA-K1"},
        {"K2报告纸", true, "BCA-K2"},           {"K3报告纸", true, "BCA-K3"},
        {"K4报告纸", true, "BCA-K4"},           {"M4报告纸", true, "BCA-M4"},
        {"水分报告纸", true, "水分报告"},       {"M1军人版报告纸", true, "BCA-M1军人版"},
        {"K4军人版报告纸", true, "BCA-K4军人版"}, {"M1报告单", false, "BCA-M1"},
        {"K1报告单", false, "BCA-K1"},          {"K2报告单", false, "BCA-K2"},
        {"K3报告单", false, "BCA-K3"},          {"K4报告单", false, "BCA-K4"},
        {"水分报告单", false, "水分报告"},      {"少年儿童报告单", false, "少年儿童报告"},
    };
    const QStringList tags{"BCA-M1", "BCA-K1", "BCA-K2", "BCA-K3", "BCA-K4", "水分报告", "BCA-M1军人版", "BCA-K4军人版"};
    tabdlg dialog;
    TabContent *grid = content(dialog, tab);
    QString said;
    for (QLabel *label : grid->findChildren<QLabel *>())
        if (!label->isHidden())
            said += label->text() + QLatin1Char('\n');
    setSwitch(grid->chooser(QStringLiteral("BMRPrint")), QStringLiteral("No"));
    grid->saveButton->click();
    QCOMPARE(m_notifier->texts(), QStringList{"数据已更新！"});
    for (const Reader &reader : readers) {
        const QString name = QString::fromUtf8(reader.name);
        const QString tag = QString::fromUtf8(reader.tag);
        bool reached = false;
        if (reader.form) {
            const formprint::FormSheet form = formprint::formSheetFor(tag);
            reached = !formprint::readPositionSet(form.printRow, form.layout, global::language, 1.0)
                           .isOn(QStringLiteral("BMRPrint"));
            if (tag == tags.at(tab))
                continue; // the tab's own form
        } else {
            report::ReportData d;
            report::readPrintFlags(d, tag, QString());
            reached = d.BMRPrint != QLatin1String("Yes");
        }
        QCOMPARE(reached, named.contains(name));
        QVERIFY2(said.contains(name) == reached, qPrintable(name + QStringLiteral(" in: ") + said));
    }
}

QTEST_MAIN(FormPositionEditor)
#include "tst_formprint_editor.moc"
