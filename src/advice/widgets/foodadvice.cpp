/*
 * The diet advice dialog for one person's result has two tabs. The guidance tab computes an energy
 * plan from the result and the typed steps and exercise. The menu tab edits and searches the food
 * table and joins foods into 28 meal tables for the week. readResult fills the result members and
 * m_unreadReason before any page is built; that reason, with m_foodUnreadReason, blocks saving the
 * diagnosis and drives the problem line. mealValues runs parallel to the meal tables' rows, and
 * dayKcal and its sibling vectors hold each day's sums, which configFood adds into the week. Every
 * print first reruns bushuChanged and configFoodNow, because the prints read the figures back from
 * the labels and the summary model.
 */
#include "foodadvice.h"

#include "failurereason.h"

#include "advicelayout.h"
#include "adviceprint.h"
#include "clock.h"
#include "dietplan.h"
#include "filedialogs.h"
#include "filewrite.h"
#include "foodtable.h"
#include "menupages.h"
#include "persontable.h"
#include "global.h"
#include "csvtext.h"
#include "myqcombobox.h"
#include "notifier.h"
#include "plainbuddy.h"
#include "privacy.h"
#include "progress.h"
#include "progresstext.h"
#include "reportloader.h"
#include "reportrender.h"
#include "resultfields.h"
#include "resulttable.h"
#include "tableviews.h"
#include "mappedfielddelegate.h"
#include "unsavedtext.h"
#include "weekmenu.h"
#include "windowfit.h"

#include <QDataWidgetMapper>
#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QTabWidget>
#include <QTimer>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using C = storage::ResultColumn;

// Only the exact name in global::language counts; any other value, Chinese included, is neither
// English nor Portuguese.
bool english()
{
    return global::language == QLatin1String("English");
}

bool portuguese()
{
    return global::language == QStringLiteral("português");
}

// General form with up to six significant digits: 1736.4 stays 1736.4, and 1234567 becomes
// 1.23457e+06.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// A table of two rows that takes the height of its rows and no more.
void fitRows(QTableWidget *table)
{
    // With both scroll bars off, AdjustToContents makes the size hint the full height of the
    // header and both rows, and the Fixed vertical policy keeps the layout from stretching it.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

} // namespace

// A negative planType means the opener had no plan, and readResult then derives one. An empty
// testID means the person's newest result, and "0" means no result at all. The four day vectors
// start as seven zeros, so configFood can sum a week before any day is configured.
foodAdvice::foodAdvice(int planType, const QString &person, QWidget *parent, const QString &testID)
    : QDialog(parent)
    , planType(planType)
    , dayKcal(7, 0.0)
    , dayFat(7, 0.0)
    , dayProtein(7, 0.0)
    , dayCa(7, 0.0)
    , m_testID(testID)
{
    setWindowTitle(tr("膳食建议(本功能临床校正中,部分数据仅供参考,需按实际情况调整)"));
    // The bare title is kept so that showReadState always appends the result or its failure to it,
    // never to a title that already has a suffix.
    m_baseTitle = windowTitle();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("font-size:10.5pt;"));
    // Steps and exercise kilocalories are whole numbers from 0 to 200000. This one validator,
    // owned by the dialog, serves both edits.
    m_validator = new QIntValidator(0, 200000, this);
    // The food table's amounts have decimals (46.1 g of fat), written with a
    // point as the table stores them.
    m_decimalValidator = new QDoubleValidator(0, 200000, 3, this);
    m_decimalValidator->setNotation(QDoubleValidator::StandardNotation);
    QLocale point = QLocale::c();
    point.setNumberOptions(QLocale::RejectGroupSeparator);
    m_decimalValidator->setLocale(point);
    m_person = person;

    // Must come before the pages are built: buildGuidancePage reads TestID, m_unreadReason and
    // Diagnosis into its labels and editor.
    readResult();

    auto *outer = new QVBoxLayout(this);
    // The problem row stays hidden until showProblemLine finds a read failure; its button calls
    // readAgain.
    readProblemLabel = new QLabel(this);
    readProblemLabel->setTextFormat(Qt::PlainText);
    readProblemLabel->setWordWrap(true);
    readProblemLabel->setStyleSheet(QStringLiteral("color:#C62828;"));
    readAgainButton = new QPushButton(tr("重新读取"), this);
    auto *problemRow = new QHBoxLayout;
    problemRow->addWidget(readProblemLabel, 1);
    problemRow->addWidget(readAgainButton);
    outer->addLayout(problemRow);
    pageTab = new QTabWidget(this);
    outer->addWidget(pageTab);
    pageTab->addTab(buildGuidancePage(), tr("膳食指导"));
    pageTab->addTab(buildMenuPage(), tr("编辑食谱"));

    // refreshFood needs foodView, foodModel and foodMapper from buildMenuPage above. showReadState
    // comes after it, so a result failure and a food failure appear together in one line.
    refreshFood();
    showReadState();
    connect(readAgainButton, &QPushButton::clicked, this, &foodAdvice::readAgain);

    connect(saveFoodButton, SIGNAL(clicked()), this, SLOT(saveFood()));
    // Connected only after refreshFood gave the view its model, because setModel replaces the
    // view's selection model and would drop an earlier connection.
    connect(foodView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &foodAdvice::foodRowChosen);
    connect(modFoodButton, SIGNAL(clicked()), this, SLOT(modFood()));
    connect(addFoodButton, SIGNAL(clicked()), this, SLOT(addFood()));
    connect(searchButton, SIGNAL(clicked()), this, SLOT(searchFood()));
    connect(searchEdit, SIGNAL(returnPressed()), this, SLOT(searchFood()));
    connect(kcalSortButton, SIGNAL(clicked()), this, SLOT(kcalSort()));
    connect(proteinSortButton, SIGNAL(clicked()), this, SLOT(proteinSort()));
    connect(caSortButton, SIGNAL(clicked()), this, SLOT(caSort()));
    connect(delFoodButton, SIGNAL(clicked()), this, SLOT(delFood()));
    connect(importFoodButton, SIGNAL(clicked()), this, SLOT(importFood()));
    connect(exportFoodButton, SIGNAL(clicked()), this, SLOT(exportFood()));
    connect(printReportButton, SIGNAL(clicked()), this, SLOT(printReport()));
    // The confirm button recomputes the whole plan from the current steps, exercise and plan
    // choice.
    connect(planButton, SIGNAL(clicked()), this, SLOT(bushuChanged()));
    connect(saveDiagnosisButton, SIGNAL(clicked()), this, SLOT(saveDiagnosis()));
    connect(defaultDiagnosisButton, SIGNAL(clicked()), this, SLOT(morenDiagnosis()));
    connect(joinButton, SIGNAL(clicked()), this, SLOT(joinFood()));
    connect(clearDayButton, SIGNAL(clicked()), this, SLOT(clearFood()));
    connect(printDailyButton, SIGNAL(clicked()), this, SLOT(printDaily()));
    connect(printFoodButton, SIGNAL(clicked()), this, SLOT(printFood()));
    connect(savePdfButton, SIGNAL(clicked()), this, SLOT(savePdf()));
    // A selection change in one of a weekday's tables sums that weekday.
    const char *const daySlots[7] = {SLOT(configFood1()), SLOT(configFood2()), SLOT(configFood3()),
                                     SLOT(configFood4()), SLOT(configFood5()), SLOT(configFood6()),
                                     SLOT(configFood7())};
    // Each weekday's four meal tables, slots 4d to 4d + 3, go to that day's slot. For example, a
    // selection in Tuesday's dinner (slot 6) calls configFood2, which sums day 1.
    for (int d = 0; d < 7; ++d)
        for (int m = 0; m < 4; ++m)
            connect(mealTable[4 * d + m], SIGNAL(itemSelectionChanged()), this, daySlots[d]);
    // A food joined, a weight typed, a day cleared: the week differs from
    // what was last printed or saved.
    for (QTableWidget *table : mealTable)
        connect(table, &QTableWidget::itemChanged, this, [this] { m_menuChanged = true; });

    // The compacting runs before the screen fit, so that fitToScreen measures the smaller layout.
    fitToRoom();
    windowfit::fitToScreen(this, QSize(1240, 800));
}

void foodAdvice::fitToRoom()
{
    const QSize room = windowfit::roomFor(this);
    const QSize needed = windowfit::neededSize(this);
    // Nothing changes when the natural size already fits the room; every step below gives up
    // spacing or arrangement for space.
    if (needed.height() <= room.height() && needed.width() <= room.width())
        return;
    // The tables' rows close around their text.
    for (QTableWidget *table : {mealKcalTable, breakfastTable, lunchTable, dinnerTable}) {
        // The meal kcal table and the three food group tables get rows of one line of text plus 2
        // pixels, down from the 10 pixels guidanceTable gave them.
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 2);
        table->updateGeometry();
    }
    // The meals in the type of the food list beside them (not a size
    // larger), rows as high as their text.
    for (QTableWidget *table : mealTable) {
        // The meal tables drop from 12 pt to 9 pt.
        table->setStyleSheet(QStringLiteral("font-size:9pt; color:#0000CC;"));
        QFont rowFont = table->font();
        rowFont.setPointSize(9); // as its style sheet
        const int row = QFontMetrics(rowFont).height();
        table->verticalHeader()->setDefaultSectionSize(row);
        // buildMealTable gave each of the twelve rows an explicit height, so each row is set again
        // here as well as the default.
        for (int r = 0; r < table->rowCount(); ++r)
            table->setRowHeight(r, row);
        table->updateGeometry();
    }
    // The day's and week's nutrition in rows as high as their text.
    for (int r = 0; r < summaryModel->rowCount(); ++r)
        summaryView->setRowHeight(r, summaryView->fontMetrics().height() + 2);
    summaryView->updateGeometry();
    // The diagnosis' buttons in a row beside it, no higher than it.
    for (QWidget *w : {static_cast<QWidget *>(diagnosisEdit), static_cast<QWidget *>(saveDiagnosisButton),
                       static_cast<QWidget *>(defaultDiagnosisButton), static_cast<QWidget *>(printReportButton)})
        m_diagnosisBlock->removeWidget(w);
    m_diagnosisBlock->addWidget(diagnosisEdit, 0, 0);
    m_diagnosisBlock->addWidget(saveDiagnosisButton, 0, 1, Qt::AlignTop);
    m_diagnosisBlock->addWidget(defaultDiagnosisButton, 0, 2, Qt::AlignTop);
    m_diagnosisBlock->addWidget(printReportButton, 0, 3, Qt::AlignTop);
    m_diagnosisBlock->setColumnStretch(0, 1);
    // The food table's import and export under its list, so the editor's
    // row of buttons is no wider than its fields.
    m_foodEditorButtons->removeWidget(importFoodButton);
    m_foodEditorButtons->removeWidget(exportFoodButton);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(importFoodButton);
    fileRow->addWidget(exportFoodButton);
    m_foodListColumn->addLayout(fileRow);
    // The editor's rows close together, its buttons beside its last field
    // where they fit there.
    m_foodEditorGrid->setVerticalSpacing(2);
    // The ten fields fill rows 0 to 3 three to a row, so row 3 holds only the tenth field in
    // columns 0 and 1, and columns 2 to 5 beside it are free for the buttons.
    m_foodEditorGrid->removeItem(m_foodEditorButtons);
    m_foodEditorGrid->addLayout(m_foodEditorButtons, 3, 2, 1, 4);
    // The buttons go back to a row of their own, across all six columns, when the row beside the
    // field still leaves the dialog wider than the room.
    if (windowfit::neededSize(this).width() > room.width()) {
        m_foodEditorGrid->removeItem(m_foodEditorButtons);
        m_foodEditorGrid->addLayout(m_foodEditorButtons, 4, 0, 1, 6);
    }
    // The weekdays' tabs by their short names where the whole names make
    // the dialog too wide; the whole name on hovering.
    if (windowfit::neededSize(this).width() > room.width()) {
        // The short names follow the interface language; any language other than English or
        // Portuguese uses Chinese.
        const QLocale locale(english()      ? QLocale::English
                             : portuguese() ? QLocale::Portuguese
                                            : QLocale::Chinese);
        for (int d = 0; d < weekTab->count(); ++d) {
            weekTab->setTabToolTip(d, weekTab->tabText(d));
            // QLocale counts Monday as day 1, so tab d, which starts at Monday = 0, takes
            // dayName(d + 1).
            weekTab->setTabText(d, locale.dayName(d + 1, QLocale::ShortFormat));
        }
    }
    // The layouts take in what was given up before the window is fitted
    // to its screen (the size itself is not needed here).
    windowfit::neededSize(this);
}

foodAdvice::~foodAdvice() = default;

// The order of this list is shared by position: refreshFood maps editor i to columns[i], and
// rememberFoodShown and foodEdited compare editor i with m_foodShown[i].
QList<QLineEdit *> foodAdvice::foodEditors() const
{
    return {nameEdit, categoryEdit, groupEdit, subgroupEdit, kcalEdit,
            fatEdit,  proteinEdit,  caEdit,    natureEdit,   tabooEdit};
}

void foodAdvice::readResult()
{
    // The result asked for (the one the main window shows), else the
    // person's latest result.
    const QString &person = m_person;
    storage::ResultTable results;
    QString error;
    // Cleared first, so a read again that succeeds leaves no earlier failure behind.
    m_unreadReason.clear();
    std::optional<QString> testID;
    // An explicit id other than "0" is loaded as it stands. "0" looks for nothing, so TestID stays
    // empty and, with no error, the dialog shows its no-result state.
    if (!m_testID.isEmpty()) {
        qDebug() << "foodAdvice: result" << m_testID;
        if (m_testID != QLatin1String("0"))
            testID = m_testID;
    } else if (!person.isEmpty()) {
        qDebug() << "foodAdvice: the latest result of person" << maskIdNumber(person);
        // Anonymous rows are included in the search for the person's newest result.
        testID = results.newestTestID(person, storage::ResultTable::AnonymousRows::Included, &error);
    }
    std::optional<QSqlRecord> row;
    if (testID)
        row = results.load(*testID, &error);
    // An empty error here (no id, or nothing found) leaves the no-result state. Any error text
    // becomes m_unreadReason, which blocks saving the diagnosis and printing.
    if (!row) {
        qDebug() << "No testid" << error;
        // Not "no result": the result is there and could not be read.
        m_unreadReason = error;
        return;
    }
    if (planType < 0) {
        // The opener could not read the plan the result asks for: the
        // result just read gives it.
        planType = advice::planTypeOf(storage::resultNumber(*row, C::PBF), storage::resultText(*row, C::Sex));
    }
    TestID = storage::resultText(*row, C::TestID);
    Name = storage::resultText(*row, C::Name);
    Sex = storage::resultText(*row, C::Sex);
    BMR = storage::resultNumber(*row, C::BMR);
    Height = storage::resultNumber(*row, C::Height);
    Weight = storage::resultNumber(*row, C::Weight);
    // The stored birth year is read as a number and truncated to an int.
    BirthYear = int(storage::resultNumber(*row, C::BirthYear));
    const QDate today = Clock::instance().today();
    // The date printed on every page is the clock's date at this read; a successful readAgain
    // renews it.
    currentDate = today.toString(QStringLiteral("yyyy-MM-dd"));
    // The person's age as the report and the advice sheets count it.
    age = report::resultPersonAge(*row, today);
    Diagnosis = storage::resultText(*row, C::Diagnosis);
    // The dialog names the result it plans for and stores the diagnosis of.
    const QString uid = storage::resultText(*row, C::UID);
    // With an explicit result, m_person becomes that result's UID, so printDaily looks up the
    // person the result belongs to rather than the one the dialog was opened with.
    if (!m_testID.isEmpty())
        m_person = uid;
    m_resultTitle = tr("%1(编号 %2),测试编号 %3").arg(Name, uid, TestID);
}

QString foodAdvice::resultProblemText() const
{
    // Shown in the problem line, the plan labels and the disabled state alike, with the database
    // reason turned into readable text.
    return tr("测试结果无法读取:%1。为免覆盖保存的诊断,现在不能保存诊断;请稍后按“重新读取”。")
        .arg(storage::failureReason(m_unreadReason));
}

QString foodAdvice::readProblemText() const
{
    // The result problem comes first and the food problem second, one per line. The text is empty
    // when both were read, which hides the row.
    QStringList parts;
    if (!m_unreadReason.isEmpty())
        parts << resultProblemText();
    if (!m_foodUnreadReason.isEmpty())
        parts << tr("食物列表无法读取:%1。请稍后按“重新读取”。").arg(storage::failureReason(m_foodUnreadReason));
    return parts.join(QLatin1Char('\n'));
}

void foodAdvice::showReadState()
{
    const bool read = m_unreadReason.isEmpty();
    // The title names the result planned for, or why none is named; never
    // "no result" for one that could not be read.
    if (!read)
        setWindowTitle(m_baseTitle + QStringLiteral(" - ") + storage::failureReason(m_unreadReason));
    else if (!m_resultTitle.isEmpty())
        setWindowTitle(m_baseTitle + QStringLiteral(" - ") + m_resultTitle);
    else
        setWindowTitle(m_baseTitle);
    // A diagnosis that could not be read is not shown as stored, and
    // nothing typed or computed over it may be saved.
    diagnosisEdit->setReadOnly(!read);
    // The plan button is disabled too, so no plan is computed from a result that is not there.
    for (QPushButton *b : {saveDiagnosisButton, defaultDiagnosisButton, printReportButton, planButton})
        b->setEnabled(read);
    // Only a failed read overwrites the labels; after a good read they keep what
    // buildGuidancePage, readAgain or bushuChanged put there.
    if (!read) {
        summaryLabel->setText(resultProblemText());
        nameLabel->setText(resultProblemText());
        energyLabel->clear();
        fatCaLabel->clear();
    }
    showProblemLine();
}

void foodAdvice::showProblemLine()
{
    const QString problem = readProblemText();
    readProblemLabel->setText(problem);
    // The label and its button are shown and hidden together.
    readProblemLabel->setVisible(!problem.isEmpty());
    readAgainButton->setVisible(!problem.isEmpty());
}

void foodAdvice::readAgain()
{
    qDebug() << "diet plan read again";
    // Only a failed read is repeated; a result already read is not reloaded, so a diagnosis being
    // typed is kept.
    if (!m_unreadReason.isEmpty()) {
        readResult();
        if (m_unreadReason.isEmpty()) {
            // Now shown as stored.
            diagnosisEdit->setPlainText(Diagnosis);
            diagnosisEdit->document()->setModified(false);
            // A read that succeeds but finds no result gets the same no-result text that
            // buildGuidancePage shows.
            const QString none = TestID.isEmpty() ? tr("没有该人员的测试结果，无法计算膳食计划。") : QString();
            summaryLabel->setText(none);
            nameLabel->setText(none);
        }
    }
    // The food table is selected again only when its last read failed.
    if (!m_foodUnreadReason.isEmpty())
        refreshFood();
    showReadState();
}

bool foodAdvice::selectFoods()
{
    if (foodModel->select()) {
        m_foodUnreadReason.clear();
    } else {
        const QSqlError failure = foodModel->lastError();
        // The database's own text is preferred over the generic one, and a blank reason is
        // replaced, so that an empty m_foodUnreadReason always means the table was read.
        m_foodUnreadReason = failure.databaseText().isEmpty() ? failure.text() : failure.databaseText();
        if (m_foodUnreadReason.trimmed().isEmpty())
            m_foodUnreadReason = QStringLiteral("food table not read");
        qDebug() << "the food table could not be read:" << m_foodUnreadReason;
    }
    // The problem line is updated only once its label exists.
    if (readProblemLabel)
        showProblemLine();
    // The return value is true exactly when the select succeeded.
    return m_foodUnreadReason.isEmpty();
}

QTableWidget *foodAdvice::guidanceTable(int columns, const QString &headerColour, const QString &title)
{
    // Two read-only rows: captions in row 0 and figures in row 1, under a coloured header.
    auto *table = new TableWidget(2, columns, this);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setStyleSheet(QStringLiteral("font-size:10.5pt; color:#424242;"));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setMinimumHeight(28);
    table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {font-size:12pt;background-color:%1;color: black;}").arg(headerColour));
    table->verticalHeader()->hide();
    // The title over the middle column; a table without one shows a plain
    // bar of its colour, not the columns' numbers.
    QStringList labels;
    for (int c = 0; c < columns; ++c)
        labels << (c == 2 ? title : QString());
    table->setHorizontalHeaderLabels(labels);
    // The caption column ("千卡", "克") as wide as it needs, the others
    // sharing the rest; rows at the height of the table's own text, not the
    // screen's larger default type.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Polishing first applies the 10.5 pt style sheet, so the font metrics below measure that type
    // and not the widget's default.
    table->ensurePolished();
    QHeaderView *rows = table->verticalHeader();
    // A minimum section size of 1 lets rows go below the style's minimum, down to the font height
    // plus 10 pixels.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(table->fontMetrics().height() + 10);
    fitRows(table);
    return table;
}

QWidget *foodAdvice::buildGuidancePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);

    auto *inputs = new QHBoxLayout;
    auto *stepsLabel = new QLabel(tr("您每天平均步数为"), page);
    bushuEdit = new QLineEdit(page);
    // The whole-number validator is shared with the exercise edit below.
    bushuEdit->setValidator(m_validator);
    auto *exerciseLabel = new QLabel(tr("您每天剧烈运动消耗卡路里为"), page);
    exerciseEdit = new QLineEdit(page);
    exerciseEdit->setValidator(m_validator);
    auto *planLabel = new QLabel(tr("您配餐计划为"), page);
    planCombo = new myQComboBox(page);
    // The combo's index goes to advice::chosenPlan together with planType, so the order of these
    // four items is the index it receives.
    planCombo->addItems({tr("自动"), tr("减脂"), tr("健康"), tr("增肌")});
    planButton = new QPushButton(tr("确定"), page);
    setPlainBuddy(stepsLabel, bushuEdit);
    setPlainBuddy(exerciseLabel, exerciseEdit);
    setPlainBuddy(planLabel, planCombo);
    for (QWidget *w : {static_cast<QWidget *>(stepsLabel), static_cast<QWidget *>(bushuEdit),
                       static_cast<QWidget *>(exerciseLabel), static_cast<QWidget *>(exerciseEdit),
                       static_cast<QWidget *>(planLabel), static_cast<QWidget *>(planCombo),
                       static_cast<QWidget *>(planButton)})
        inputs->addWidget(w);
    inputs->addStretch();
    layout->addLayout(inputs);

    summaryLabel = new QLabel(page);
    nameLabel = new QLabel(page);
    energyLabel = new QLabel(page);
    fatCaLabel = new QLabel(page);
    // English and Portuguese show the plan split over three labels, and Chinese in one summary
    // label. bushuChanged fills all four labels, and printReport always prints the three split
    // ones.
    if (english() || portuguese()) {
        layout->addWidget(nameLabel);
        layout->addWidget(energyLabel);
        layout->addWidget(fatCaLabel);
        summaryLabel->hide();
    } else {
        layout->addWidget(summaryLabel);
        nameLabel->hide();
        energyLabel->hide();
        fatCaLabel->hide();
    }
    // Only with no result and no read failure; after a failure, showReadState puts the failure's
    // text in these labels.
    if (TestID.isEmpty() && m_unreadReason.isEmpty()) {
        // Nothing to plan from: say so where the plan would stand.
        const QString none = tr("没有该人员的测试结果，无法计算膳食计划。");
        summaryLabel->setText(none);
        nameLabel->setText(none);
    }
    for (QLabel *label : {summaryLabel, nameLabel, energyLabel, fatCaLabel})
        label->setWordWrap(true);

    qDebug() << "-----膳食建议中部展示页----";
    // Four columns: the caption, then breakfast, lunch and dinner. The kcal items are kept as
    // members, which bushuChanged replaces.
    mealKcalTable = guidanceTable(4, QStringLiteral("#0000CC"), QString());
    mealKcalTable->setItem(0, 1, new QTableWidgetItem(tr("早餐")));
    mealKcalTable->setItem(0, 2, new QTableWidgetItem(tr("中餐")));
    mealKcalTable->setItem(0, 3, new QTableWidgetItem(tr("晚餐")));
    mealKcalTable->setItem(1, 0, new QTableWidgetItem(tr("千卡")));
    breakfastKcalItem = new QTableWidgetItem;
    lunchKcalItem = new QTableWidgetItem;
    dinnerKcalItem = new QTableWidgetItem;
    mealKcalTable->setItem(1, 1, breakfastKcalItem);
    mealKcalTable->setItem(1, 2, lunchKcalItem);
    mealKcalTable->setItem(1, 3, dinnerKcalItem);
    layout->addWidget(mealKcalTable);

    const QStringList groups{tr("主食(碳水化合物)"), tr("水果蔬菜"), tr("肉蛋奶豆类(蛋白质)"), tr("油脂等其他")};
    // Pointers to the members let one loop build all three group tables and fill each one's table
    // member and gram item array.
    struct MealTable
    {
        QTableWidget **table;
        QTableWidgetItem **items;
        const char *colour;
        QString title;
    };
    const MealTable meals[3] = {{&breakfastTable, breakfastGramItems, "#99CC99", tr("早餐推荐比例")},
                                {&lunchTable, lunchGramItems, "#FFCC99", tr("中餐推荐比例")},
                                {&dinnerTable, dinnerGramItems, "#99CCFF", tr("晚餐推荐比例")}};
    for (const MealTable &m : meals) {
        QTableWidget *table = guidanceTable(5, QString::fromLatin1(m.colour), m.title);
        for (int g = 0; g < 4; ++g) {
            table->setItem(0, g + 1, new QTableWidgetItem(groups.at(g)));
            // These items go into the member arrays, so that bushuChanged can replace them.
            m.items[g] = new QTableWidgetItem;
            table->setItem(1, g + 1, m.items[g]);
        }
        table->setItem(1, 0, new QTableWidgetItem(tr("克")));
        // The four groups share the width beside the caption column: the
        // table never narrower than four of its longest group name (the
        // dialog scrolls on a screen too small for it).
        int widest = 0;
        for (const QString &group : groups)
            widest = qMax(widest, table->fontMetrics().horizontalAdvance(group));
        // For example, a widest group name of 120 px and a line height of 16 px give cells of 136
        // px. With a 28 px caption and a 1 px frame, the minimum width is 28 + 4 x 136 + 2 = 574
        // px.
        const int cell = widest + table->fontMetrics().height();
        const int caption = table->fontMetrics().horizontalAdvance(tr("克")) + table->fontMetrics().height();
        table->setMinimumWidth(caption + 4 * cell + 2 * table->frameWidth());
        *m.table = table;
        layout->addWidget(table);
    }
    layout->addStretch();

    qDebug() << "-----膳食建议底部块----";
    auto *bottom = new QGridLayout;
    m_diagnosisBlock = bottom;
    diagnosisEdit = new QPlainTextEdit(page);
    // At most 80 pixels high, so the diagnosis never pushes the group tables off the page.
    diagnosisEdit->setMaximumHeight(80);
    // This shows the stored Diagnosis, which is empty after a failed read; showReadState then also
    // makes the editor read-only.
    diagnosisEdit->setPlainText(Diagnosis);
    diagnosisEdit->setAccessibleName(tr("诊断"));
    // Tab goes on to the next control; the diagnosis takes no tab characters.
    diagnosisEdit->setTabChangesFocus(true);
    saveDiagnosisButton = new QPushButton(tr("保存诊断"), page);
    defaultDiagnosisButton = new QPushButton(tr("默认诊断"), page);
    printReportButton = new QPushButton(tr("打印膳食指导"), page);
    // The editor spans rows 2 to 4 over five columns, with the three buttons stacked in column 5;
    // fitToRoom may rearrange them into one row.
    bottom->addWidget(diagnosisEdit, 2, 0, 3, 5);
    bottom->addWidget(saveDiagnosisButton, 2, 5);
    bottom->addWidget(defaultDiagnosisButton, 3, 5);
    bottom->addWidget(printReportButton, 4, 5);
    layout->addLayout(bottom);
    return page;
}

QWidget *foodAdvice::buildMenuPage()
{
    qDebug() << "------------营养处方页--------------";
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);
    // buildFoodList also makes foodModel and foodMapper, which the constructor's refreshFood
    // needs.
    QLayout *foodList = buildFoodList(page);
    auto *right = new QVBoxLayout;
    right->addWidget(buildFoodEditor(page));
    qDebug() << "gggg2";
    auto *week = new QHBoxLayout;
    week->addWidget(buildWeekTabs(page), 1);
    week->addLayout(buildMenuSummary(page));
    right->addLayout(week, 1);

    // The food list takes two parts of the width, and the editor, week and summary take five.
    layout->addLayout(foodList, 2);
    layout->addLayout(right, 5);
    return page;
}

// The food list with its search and its rankings; also makes the food
// table's model and the mapper that fills the food editor.
QLayout *foodAdvice::buildFoodList(QWidget *page)
{
    auto *left = new QVBoxLayout;
    auto *listLabel = new QLabel(tr("食物列表:"), page);
    searchEdit = new QLineEdit(page);
    searchButton = new QPushButton(tr("搜索"), page);
    searchEdit->setAccessibleName(tr("搜索"));
    foodView = new TableView(page);
    setPlainBuddy(listLabel, foodView);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchEdit);
    searchRow->addWidget(searchButton);
    kcalSortButton = new QPushButton(tr("热量排名"), page);
    proteinSortButton = new QPushButton(tr("蛋白质排名"), page);
    caSortButton = new QPushButton(tr("钙排名"), page);
    auto *sortRow = new QHBoxLayout;
    sortRow->addWidget(kcalSortButton);
    sortRow->addWidget(proteinSortButton);
    sortRow->addWidget(caSortButton);
    left->addWidget(listLabel);
    left->addLayout(searchRow);
    left->addWidget(foodView);
    left->addLayout(sortRow);
    m_foodListColumn = left;
    // The model works on the default database connection and is not selected here; foodList gives
    // it its table and selects it.
    foodModel = new storage::BoundTableModel(this, QSqlDatabase::database());
    foodMapper = new QDataWidgetMapper(this);
    // The mapper moves values between the food model's columns and the editor's fields through
    // this delegate.
    foodMapper->setItemDelegate(new MappedFieldDelegate(foodMapper));
    return left;
}

// The food editor (per 100 g edible): ten fields three a row, and the
// buttons that add, edit, save, import, export and delete foods.
QGroupBox *foodAdvice::buildFoodEditor(QWidget *page)
{
    auto *editor = new QGroupBox(tr("编辑食物(每100克可食)"), page);
    auto *grid = new QGridLayout(editor);
    struct Field
    {
        QLineEdit **edit;
        QString caption;
        bool numeric;
    };
    const Field fields[10] = {
        {&nameEdit, tr("食物名称:"), false},         {&categoryEdit, tr("食物类别:"), false},
        {&groupEdit, tr("食物大类:"), false},        {&subgroupEdit, tr("食物子类:"), false},
        {&kcalEdit, tr("食物热量(kcal):"), true},    {&fatEdit, tr("食物脂肪(g):"), true},
        {&proteinEdit, tr("食物蛋白质(g):"), true},  {&caEdit, tr("食物钙质(mg):"), true},
        {&natureEdit, tr("中药性味:"), false},       {&tabooEdit, tr("食物禁忌:"), false}};
    for (int i = 0; i < 10; ++i) {
        auto *caption = new QLabel(fields[i].caption, editor);
        auto *edit = new QLineEdit(editor);
        // Every field stays read-only until addFood or modFood calls setEditing(true).
        edit->setReadOnly(true);
        if (fields[i].numeric)
            edit->setValidator(m_decimalValidator);
        setPlainBuddy(caption, edit);
        *fields[i].edit = edit;
        // Three fields a row, so the week's tables below keep their height.
        grid->addWidget(caption, i / 3, (i % 3) * 2);
        grid->addWidget(edit, i / 3, (i % 3) * 2 + 1);
    }
    joinButton = new QPushButton(tr("加入食谱"), editor);
    addFoodButton = new QPushButton(tr("添加食物"), editor);
    modFoodButton = new QPushButton(tr("编辑食物"), editor);
    saveFoodButton = new QPushButton(tr("保存"), editor);
    importFoodButton = new QPushButton(tr("导入食物"), editor);
    exportFoodButton = new QPushButton(tr("导出食物"), editor);
    delFoodButton = new QPushButton(tr("删除食物"), editor);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {joinButton, addFoodButton, modFoodButton, saveFoodButton, importFoodButton,
                           exportFoodButton, delFoodButton})
        buttons->addWidget(b);
    // Row 4, across all six columns, is the default place for the buttons; fitToRoom may move them
    // beside the last field.
    grid->addLayout(buttons, 4, 0, 1, 6);
    m_foodEditorButtons = buttons;
    m_foodEditorGrid = grid;
    return editor;
}

// The week: a tab per weekday, in each a tab per meal with its table.
QTabWidget *foodAdvice::buildWeekTabs(QWidget *page)
{
    weekTab = new QTabWidget(page);
    const QStringList days{tr("星期一"), tr("星期二"), tr("星期三"), tr("星期四"),
                           tr("星期五"), tr("星期六"), tr("星期日")};
    const QStringList mealNames{tr("早餐"), tr("中餐"), tr("晚餐"), tr("零食")};
    qDebug() << "gggg3";
    for (int d = 0; d < 7; ++d) {
        auto *dayPage = new QWidget(weekTab);
        auto *dayLayout = new QVBoxLayout(dayPage);
        dayLayout->setContentsMargins(2, 2, 2, 2);
        // Each day's inner tab widget holds the four meals, and its current index is the meal that
        // joinFood adds to.
        dayTab[d] = new QTabWidget(dayPage);
        dayLayout->addWidget(dayTab[d]);
        for (int m = 0; m < 4; ++m) {
            auto *mealPage = new QWidget(dayTab[d]);
            auto *mealLayout = new QVBoxLayout(mealPage);
            mealLayout->setContentsMargins(0, 0, 0, 0);
            // The accessible name joins the day and the meal, for example "星期二 晚餐".
            QTableWidget *table = buildMealTable(mealPage, days.at(d) + QLatin1Char(' ') + mealNames.at(m));
            mealLayout->addWidget(table);
            // d x 4 + m is the same slot that advice::menu::slotOf gives, which mealValues and
            // every menu sum use.
            mealTable[d * 4 + m] = table;
            dayTab[d]->addTab(mealPage, mealNames.at(m));
        }
        weekTab->addTab(dayPage, days.at(d));
    }
    // Every weekday and meal tab whole, never behind scroll arrows.
    weekTab->setUsesScrollButtons(false);
    for (QTabWidget *day : dayTab)
        day->setUsesScrollButtons(false);
    return weekTab;
}

// One meal's table: twelve rows of food name, weight and what to avoid,
// the first row their captions.
QTableWidget *foodAdvice::buildMealTable(QWidget *mealPage, const QString &accessibleName)
{
    // Twelve rows: the caption row and MealFoodLimit (11) foods, so food j always lives in row j +
    // 1.
    QTableWidget *table = new TableWidget(12, 3, mealPage);
    table->setStyleSheet(QStringLiteral("font-size:12pt; color:#0000CC;"));
    // The name and weight columns as wide as what they hold; the
    // avoid-text, the longest, takes the rest.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The labels are set blank before the header is hidden, so no column numbers can show.
    table->setHorizontalHeaderLabels({QString(), QString(), QString()});
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // Rows of the height of their text, so a meal's twelve rows show whole.
    QFont rowFont = table->font();
    rowFont.setPointSize(12); // as its style sheet
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(rowFont).height() + 2);
    for (int r = 0; r < table->rowCount(); ++r)
        table->setRowHeight(r, QFontMetrics(rowFont).height() + 2);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // No lower than its rows: the window makes room for all twelve.
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    table->setItem(0, 0, new QTableWidgetItem(tr("食物名称")));
    table->setItem(0, 1, new QTableWidgetItem(tr("食物重量(g)")));
    table->setItem(0, 2, new QTableWidgetItem(tr("食物禁忌")));
    table->setAccessibleName(accessibleName);
    return table;
}

// Beside the week: the day's and the week's nutrition against the
// recommendation, and the buttons that clear, print and save the menu.
QLayout *foodAdvice::buildMenuSummary(QWidget *page)
{
    auto *side = new QVBoxLayout;
    // Ten rows. Row 0 and row 5 are captions, rows 1 to 4 are the day's kcal, protein, fat and
    // calcium, and rows 6 to 9 are the week's. Column 1 is what the menu holds (written by
    // configDay and configFood) and column 2 is the recommendation (written by bushuChanged).
    summaryModel = new QStandardItemModel(10, 3, this);
    const auto cell = [this](int row, int column, const QString &text) {
        summaryModel->setItem(row, column, new QStandardItem(text));
    };
    cell(0, 0, tr("营养"));
    cell(0, 1, tr("本日营养含量"));
    cell(0, 2, tr("每日营养推荐"));
    cell(5, 1, tr("本周营养含量"));
    cell(5, 2, tr("每周营养推荐"));
    for (int base : {1, 6}) {
        cell(base, 0, tr("热量(kcal)"));
        cell(base + 1, 0, tr("蛋白质(g)"));
        cell(base + 2, 0, tr("脂肪(g)"));
        cell(base + 3, 0, tr("钙(mg)"));
    }
    summaryModel->setHorizontalHeaderLabels({QString(), QString(), QString()});
    summaryView = new TableView(page);
    summaryView->setStyleSheet(QStringLiteral("font-size:9pt;"));
    summaryView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summaryView->setSelectionMode(QAbstractItemView::SingleSelection);
    summaryView->horizontalHeader()->hide();
    summaryView->verticalHeader()->hide();
    summaryView->setModel(summaryModel);
    summaryView->setAccessibleName(tr("营养"));
    // The columns are sized once here and again after polishing below, so the final widths are
    // measured in the 9 pt type of the style sheet.
    summaryView->resizeColumnsToContents();
    QFont summaryFont = summaryView->font();
    summaryFont.setPointSize(9); // as its style sheet
    summaryView->verticalHeader()->setMinimumSectionSize(1);
    summaryView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int r = 0; r < summaryModel->rowCount(); ++r)
        summaryView->setRowHeight(r, QFontMetrics(summaryFont).height() + 6);
    summaryView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // No lower than its ten rows.
    summaryView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Every column in sight, measured in the view's own type.
    summaryView->ensurePolished();
    summaryView->resizeColumnsToContents();
    // The minimum width is the view's full width, so no column of the summary is ever cut off by a
    // narrow window.
    summaryView->setMinimumWidth(windowfit::fullWidth(summaryView));
    side->addWidget(summaryView);
    clearDayButton = new QPushButton(tr("清空当日数据"), page);
    printDailyButton = new QPushButton(tr("打印当日食谱"), page);
    printFoodButton = new QPushButton(tr("打印每周食谱"), page);
    savePdfButton = new QPushButton(tr("存为PDF文件"), page);
    for (QPushButton *b : {clearDayButton, printDailyButton, printFoodButton, savePdfButton})
        side->addWidget(b);
    side->addStretch();
    return side;
}

// ---------------------------------------------------------------- the plan

void foodAdvice::bushuChanged()
{
    qDebug() << "bushuChanged function";
    advice::DietInputs in;
    in.bmr = BMR;
    in.height = Height;
    in.weight = Weight;
    // The validated whole-number texts are read directly; an empty field gives 0 steps or 0 kcal.
    in.steps = bushuEdit->text().toDouble();
    in.exercise = exerciseEdit->text().toDouble();
    const advice::PlanType plan = advice::chosenPlan(planCombo->currentIndex(), planType);

    // Each run puts new cells in place of the last run's.
    const auto put = [](QTableWidget *table, int column, QTableWidgetItem *&item, const QString &text) {
        item = new QTableWidgetItem(text);
        table->setItem(1, column, item);
    };
    const auto putSummary = [this](int row, const QString &text) {
        summaryModel->setItem(row, 2, new QStandardItem(text));
    };
    QTableWidget *groupTables[3] = {breakfastTable, lunchTable, dinnerTable};
    QTableWidgetItem **groupItems[3] = {breakfastGramItems, lunchGramItems, dinnerGramItems};
    QTableWidgetItem **kcalItems[3] = {&breakfastKcalItem, &lunchKcalItem, &dinnerKcalItem};

    // Without a plan, every figure cell is blanked and the basal and activity kcal are zeroed, so
    // a print shows nothing from an earlier plan.
    if (!advice::canPlan(in)) {
        // No result (or one without height or weight): no figures at all.
        basalKcal = 0;
        activityKcal = 0;
        for (int meal = 0; meal < 3; ++meal) {
            put(mealKcalTable, meal + 1, *kcalItems[meal], QString());
            for (int g = 0; g < 4; ++g)
                put(groupTables[meal], g + 1, groupItems[meal][g], QString());
        }
        // Column 2 of rows 1 to 4 and 6 to 9 is blanked; the caption in row 5 stays.
        for (int row : {1, 2, 3, 4, 6, 7, 8, 9})
            putSummary(row, QString());
        const QString none =
            m_unreadReason.isEmpty() ? tr("没有该人员的测试结果，无法计算膳食计划。") : resultProblemText();
        summaryLabel->setText(none);
        nameLabel->setText(none);
        energyLabel->clear();
        fatCaLabel->clear();
        return;
    }

    const advice::EnergyPlan p = advice::energyPlan(plan, in);
    // The basal and activity kcal are kept for the guidance print, which takes them from here.
    basalKcal = p.basalKcal;
    activityKcal = p.activityKcal;
    QString planText;
    // The switch uses the plan energyPlan actually applied, so an automatic choice is named by the
    // plan it resolved to.
    switch (p.plan) {
    case advice::FatLossPlan: planText = tr("系统已为您设置减脂计划"); break;
    case advice::MuscleGainPlan: planText = tr("系统已为您设置增肌计划,注意配合增加锻炼"); break;
    case advice::StandardPlan: planText = tr("系统已为您设置标准计划"); break;
    }
    for (int meal = 0; meal < 3; ++meal)
        put(mealKcalTable, meal + 1, *kcalItems[meal], tr("%1").arg(number(p.mealKcal[meal])));
    for (int meal = 0; meal < 3; ++meal) {
        const advice::MealGrams &g = p.grams[meal];
        const double grams[4] = {g.staple, g.fruitVegetables, g.proteinFoods, g.oils};
        for (int i = 0; i < 4; ++i)
            put(groupTables[meal], i + 1, groupItems[meal][i], tr("%1").arg(number(grams[i])));
    }
    const double daily[4] = {p.energy, p.protein, p.fat, p.calcium};
    for (int i = 0; i < 4; ++i) {
        putSummary(1 + i, number(daily[i]));
        // The weekly recommendation is seven times the daily one; for example, 1736 kcal a day
        // gives 12152 for the week.
        putSummary(6 + i, number(7 * daily[i]));
    }
    summaryLabel->setText(tr("%1:您全天的推荐热量摄入是%2kcal,蛋白质推荐摄入是%3g,脂肪推荐摄入是%4g,钙推荐摄入是%5mg")
                              .arg(planText, number(p.energy), number(p.protein), number(p.fat),
                                   number(p.calcium)));
    nameLabel->setText(tr("%1:").arg(planText));
    energyLabel->setText(tr("您全天的推荐热量摄入是%1kcal,蛋白质推荐摄入是%2g,").arg(number(p.energy), number(p.protein)));
    fatCaLabel->setText(tr("脂肪推荐摄入是%1g,钙推荐摄入是%2mg").arg(number(p.fat), number(p.calcium)));
}

void foodAdvice::printReport()
{
    qDebug() << "printReport function";
    // No guidance page is printed while m_unreadReason is set.
    if (!m_unreadReason.isEmpty()) {
        // No guidance is printed from a result that could not be read.
        Notifier::instance().warning(this, tr("打印"), report::notWholeText(m_unreadReason));
        return;
    }
    // The plan and the current day are recomputed first, because the page takes its plan lines and
    // kcal from the labels and members these update.
    bushuChanged();
    configFoodNow();
    advice::GuidancePage page;
    page.name = Name;
    page.sex = Sex;
    page.date = currentDate;
    // The three split labels are used in every language, including Chinese, where they are hidden
    // on screen.
    page.planLines[0] = nameLabel->text();
    page.planLines[1] = energyLabel->text();
    page.planLines[2] = fatCaLabel->text();
    page.basalKcal = basalKcal;
    page.activityKcal = activityKcal;
    // The page takes the stored Diagnosis, not the editor's text, so a diagnosis that is typed but
    // not yet saved is not printed.
    page.diagnosis = Diagnosis;
    // Told by the print once the page went out, when it cuts the diagnosis.
    if (advice::printGuidance(page, QStringLiteral("./") + advice::layout::guidanceBackground(), this)
        == advice::PrintOutcome::Cancelled)
        qDebug() << "printDialog 未执行";
}

// ---------------------------------------------------------------- the diagnosis

void foodAdvice::saveDiagnosis()
{
    qDebug() << "saveDiagnosis function";
    // The result is ignored here; storeDiagnosis has already told the operator of any failure.
    storeDiagnosis();
}

bool foodAdvice::storeDiagnosis()
{
    const QString text = diagnosisEdit->toPlainText();
    if (!m_unreadReason.isEmpty()) {
        // Never over a diagnosis that could not be read.
        Notifier::instance().warning(this, tr("保存诊断"),
                                     tr("诊断未能保存：") + storage::failureReason(m_unreadReason));
        return false;
    }
    // Only the result this dialog shows.
    if (TestID.isEmpty()) {
        Notifier::instance().warning(this, tr("保存诊断"), tr("没有测试数据！"));
        return false;
    }
    QString error;
    if (!storage::ResultTable().storeDiagnosisText(TestID, text, &error)) {
        Notifier::instance().warning(this, tr("保存诊断"), tr("诊断未能保存：") + storage::failureReason(error));
        return false;
    }
    // Diagnosis changes only after a successful write, so reject and printReport compare with and
    // print the text actually stored.
    Diagnosis = text;
    advice::GuidancePage printed;
    printed.diagnosis = text;
    // A page that carries only the diagnosis is enough to check whether it fits its box at the
    // printer's resolution.
    advice::tellWhenDiagnosisCut(printed, this);
    return true;
}

void foodAdvice::reject()
{
    // The diagnosis typed by the operator (not only filled in) and other
    // than stored; the food being added or edited; and the week's menu
    // built food by food, which lives in this dialog alone until it is
    // printed or saved.
    const QList<UnsavedPiece> work{
        {tr("诊断"),
         [this] { return diagnosisEdit->document()->isModified() && diagnosisEdit->toPlainText() != Diagnosis; },
         [this] { return storeDiagnosis(); }, tr("诊断已修改,尚未保存。是否保存?")},
        {tr("正在编辑的食物"), [this] { return foodEdited(); },
         [this] {
             saveFood();
             // saveFood reports success only by ending the edit, so a read-only name field means
             // the food was stored.
             return nameEdit->isReadOnly(); // locked again once stored
         }},
        {tr("一周食谱"),
         [this] {
             // The menu counts only when it changed since the last print or save and at least one
             // meal still holds a food; a week cleared to empty has nothing to lose.
             if (!m_menuChanged)
                 return false;
             for (const QVector<QVector<double>> &meal : mealValues)
                 if (!meal.isEmpty())
                     return true;
             return false;
         },
         [this] { return saveMenuPdf(); }}};
    // The dialog closes only when mayCloseWithUnsavedWork lets it.
    if (!mayCloseWithUnsavedWork(this, work))
        return;
    QDialog::reject();
}

void foodAdvice::morenDiagnosis()
{
    qDebug() << "morenDiagnosis function";
    // storeDiagnosis is called here only for its warning; with either condition true it stores
    // nothing.
    if (!m_unreadReason.isEmpty() || TestID.isEmpty()) {
        storeDiagnosis(); // says why nothing is stored
        return;
    }
    advice::DiagnosisValues v;
    QString error;
    // The result is loaded again because readResult kept only a few of its fields, not the ranges
    // the default diagnosis needs.
    const std::optional<QSqlRecord> row = storage::ResultTable().load(TestID, &error);
    if (!row) {
        // Nothing is computed from a result that could not be read: the
        // diagnosis shown and the one stored stay as they are.
        qDebug() << "morenDiagnosis: the result could not be read:" << error;
        // An empty error means no row was found and is reported as no data; any other error is
        // reported with its reason.
        Notifier::instance().warning(this, tr("默认诊断"),
                                     error.isEmpty() ? tr("没有测试数据！")
                                                     : tr("测试结果无法读取:%1。诊断没有改变。")
                                                           .arg(storage::failureReason(error)));
        return;
    }
    {
        const auto value = [&](C column) { return storage::resultNumber(*row, column); };
        v.weightMax = value(C::Weight_Max);
        v.fat = value(C::Fat);
        v.fatMax = value(C::Fat_Max);
        v.fatMin = value(C::Fat_Min);
        v.bone = value(C::Bone);
        v.boneMax = value(C::Bone_Max);
        v.boneMin = value(C::Bone_Min);
        v.water = value(C::Water);
        v.waterMax = value(C::Water_Max);
        v.waterMin = value(C::Water_Min);
        v.protein = value(C::Protein);
        v.proteinMax = value(C::Protein_Max);
        v.proteinMin = value(C::Protein_Min);
        v.smm = value(C::SMM);
        v.smmMax = value(C::SMM_Max);
        v.smmMin = value(C::SMM_Min);
        v.edema = value(C::Edema);
        v.edemaMax = value(C::Edema_Max);
        v.edemaMin = value(C::Edema_Min);
        v.leftArm = value(C::LA_muscle);
        v.leftLeg = value(C::LL_muscle);
        v.rightArm = value(C::RA_muscle);
        v.rightLeg = value(C::RL_muscle);
    }
    const QString text = advice::dietDiagnosis(v, global::language);
    if (text.isEmpty())
        qDebug() << (english() || portuguese() ? "No Diagnosis" : "没有诊断结果");
    else
        qDebug() << "Diagnosis=" << text;
    // The computed text replaces the editor's text and is stored at once, so the default diagnosis
    // overwrites the one stored before.
    diagnosisEdit->setPlainText(text);
    saveDiagnosis();
}

// ---------------------------------------------------------------- the food table

void foodAdvice::foodList()
{
    qDebug() << "foodList";
    // Edits never go through this model (the food table class saves and deletes foods), so its
    // buffer stays unsubmitted.
    foodModel->setEditStrategy(QSqlTableModel::OnManualSubmit);
    foodModel->setTable(QStringLiteral("food"));
    // The list starts in descending order of column 0, the name.
    foodModel->setSort(0, Qt::DescendingOrder);
    selectFoods();
}

void foodAdvice::refreshFood()
{
    qDebug() << "refreshFood";
    foodList();
    foodView->setModel(foodModel);
    foodView->setStyleSheet(QStringLiteral("font-size:9pt;"));
    foodView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    foodView->setSelectionBehavior(QAbstractItemView::SelectRows);
    foodView->setSelectionMode(QAbstractItemView::SingleSelection);
    foodView->setSortingEnabled(true);
    // Name, category and group, each as wide as its longest text, under
    // their captions.
    foodModel->setHeaderData(0, Qt::Horizontal, tr("食物名称"));
    foodModel->setHeaderData(1, Qt::Horizontal, tr("食物类别"));
    foodModel->setHeaderData(2, Qt::Horizontal, tr("食物大类"));
    foodView->verticalHeader()->hide();
    // Only name, category and group show in the list; the amounts and the other texts reach the
    // editor through the mapper.
    for (int c = 3; c < foodModel->columnCount(); ++c)
        foodView->hideColumn(c);
    // All rows are fetched, so the columns are sized over every food and rowCount is the full
    // count.
    while (foodModel->canFetchMore())
        foodModel->fetchMore();
    foodView->resizeColumnsToContents();
    foodView->setMinimumWidth(windowfit::fullWidth(foodView));
    foodMapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    foodMapper->setModel(foodModel);
    const QList<QLineEdit *> editors = foodEditors();
    // Editor order: name, type1, type2, type3, Kcal, Fat, Protein, Ca, type4, type5.
    const int columns[10] = {0, 1, 2, 3, 6, 7, 8, 9, 4, 5};
    for (int i = 0; i < 10; ++i)
        foodMapper->addMapping(editors.at(i), columns[i]);
    // While editing, the new model is mapped but the fields keep what is being typed.
    if (!nameEdit->isReadOnly())
        return; // an edit in progress keeps its fields
    if (foodModel->rowCount() > 0) {
        foodView->setCurrentIndex(foodModel->index(0, 0));
        foodMapper->setCurrentIndex(0);
    } else {
        // An empty table leaves empty fields rather than the last food shown.
        for (QLineEdit *e : editors)
            e->clear();
    }
}

void foodAdvice::searchFood()
{
    qDebug() << "searchFood";
    const QString text = searchEdit->text();
    const QVector<storage::SqlFilter> filters = storage::FoodTable::searchFilters(text);
    // A search text that yields no filters shows the full list again.
    if (filters.isEmpty()) {
        refreshFood();
        return;
    }
    const char *const tries[] = {"", "没有名字找大类", "没有大类找小类", "没有小类找类", "没有类找中药味性", ""};
    // Each filter after the first starts from a fresh refreshFood. The tries entries are read by
    // filter index and logged only where not blank.
    for (int i = 0; i < filters.size(); ++i) {
        if (i > 0) {
            if (*tries[i])
                qDebug() << tries[i];
            refreshFood();
        }
        qDebug() << "filter:" << filters.at(i).text;
        foodModel->setBoundFilter(filters.at(i));
        selectFoods();
        // The first filter that finds any food wins; when none finds any, the last filter stays
        // applied with an empty list.
        if (foodModel->rowCount() > 0)
            break;
    }
    // The first food found is shown only when no edit is in progress.
    if (nameEdit->isReadOnly() && foodModel->rowCount() > 0) {
        foodView->setCurrentIndex(foodModel->index(0, 0));
        foodMapper->setCurrentIndex(0);
    }
}

void foodAdvice::setEditing(bool editing)
{
    // Join is disabled while editing, so the half-typed values of a food that is not yet stored
    // are never put into a meal.
    joinButton->setEnabled(!editing);
    for (QLineEdit *e : foodEditors())
        e->setReadOnly(!editing);
}

void foodAdvice::rememberFoodShown()
{
    // The fields as they stood when editing began; foodEdited compares with this snapshot.
    m_foodShown.clear();
    for (QLineEdit *e : foodEditors())
        m_foodShown << e->text();
}

bool foodAdvice::foodEdited() const
{
    // A food that is not being edited never counts as unsaved.
    if (nameEdit->isReadOnly())
        return false;
    const QList<QLineEdit *> editors = foodEditors();
    // A field beyond the snapshot compares with an empty string, since value() returns one past
    // the end.
    for (int i = 0; i < editors.size(); ++i)
        if (editors.at(i)->text() != m_foodShown.value(i))
            return true;
    return false;
}

void foodAdvice::foodRowChosen(const QModelIndex &current, const QModelIndex &previous)
{
    // Set while markBack moves the selection back, so this handler does not react to its own
    // change.
    if (m_followingFood)
        return;
    if (!nameEdit->isReadOnly() && current.isValid()) {
        const QList<UnsavedPiece> work{{tr("正在编辑的食物"), [this] { return foodEdited(); },
                                        [this] {
                                            saveFood();
                                            return nameEdit->isReadOnly(); // locked again once stored
                                        },
                                        tr("正在编辑的食物已修改,尚未保存。是否保存?")}};
        // Read before the question, because a save inside it ends the edit and makes foodEdited
        // false.
        const bool typed = foodEdited();
        if (!mayCloseWithUnsavedWork(this, work)) {
            // Kept: the list goes back to the food the editor holds, also
            // after the click has selected its own row.
            const QPersistentModelIndex back(previous);
            const auto markBack = [this, back] {
                const QScopedValueRollback<bool> following(m_followingFood, true);
                if (back.isValid())
                    foodView->selectionModel()->setCurrentIndex(
                        back, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                else
                    foodView->selectionModel()->clear();
            };
            markBack();
            // It runs now and once more from the event loop, after the click's own selection has
            // been applied.
            QTimer::singleShot(0, this, markBack);
            return;
        }
        // After a save, saveFood has already filtered the list to the saved food, so the row
        // chosen is not shown.
        if (typed && nameEdit->isReadOnly())
            return; // saved: the list shows the food saved
        // Thrown away, or nothing typed: the editing ends with the food it
        // began on, and the food chosen is shown.
        setEditing(false);
    }
    // The editor follows the chosen row.
    foodMapper->setCurrentModelIndex(current);
}

void foodAdvice::addFood()
{
    setEditing(true);
    // The snapshot is taken after clearing, so any field typed into counts as edited.
    for (QLineEdit *e : foodEditors())
        e->clear();
    rememberFoodShown();
    nameEdit->setFocus();
}

void foodAdvice::modFood()
{
    setEditing(true);
    // The snapshot holds the food as shown, so only fields actually changed count as edited.
    rememberFoodShown();
    nameEdit->setFocus();
}

void foodAdvice::saveFood()
{
    qDebug() << "saveFood";
    storage::Food food;
    // Only the name is trimmed; an amount that is empty or not a number is stored as 0.
    food.name = nameEdit->text().trimmed();
    food.category = categoryEdit->text();
    food.group = groupEdit->text();
    food.subgroup = subgroupEdit->text();
    food.nature = natureEdit->text();
    food.taboo = tabooEdit->text();
    food.kcal = kcalEdit->text().toDouble();
    food.fat = fatEdit->text().toDouble();
    food.protein = proteinEdit->text().toDouble();
    food.ca = caEdit->text().toDouble();
    if (food.name.isEmpty()) {
        // A food is known by its name.
        Notifier::instance().warning(this, tr("保存"), tr("请填写食物名称!"));
        return;
    }
    QString error;
    // A food with the same name is updated, and otherwise one is added; the outcome tells which.
    const storage::FoodTable::Saved saved = storage::FoodTable().save(food, &error);
    if (saved == storage::FoodTable::Saved::Failed) {
        Notifier::instance().warning(this, tr("保存失败"), tr("%1保存失败").arg(food.name) + QLatin1Char('\n') + storage::failureReason(error));
        return; // the fields stay for another try
    }
    qDebug() << (saved == storage::FoodTable::Saved::Updated ? "有项目" : "没有食物,添加");
    // Editing ends before the list changes, so the mapper may move the fields to the saved row.
    setEditing(false);
    // The list is filtered to the saved name, so the saved food is the first row and is shown.
    foodModel->setBoundFilter(storage::FoodTable::nameFilter(food.name));
    selectFoods();
    if (foodModel->rowCount() > 0) {
        foodView->setCurrentIndex(foodModel->index(0, 0));
        foodMapper->setCurrentIndex(0);
    }
}

void foodAdvice::delFood()
{
    qDebug() << "delFood";
    QString error;
    // The food is deleted by the name in the editor, whichever row the list has selected.
    if (!storage::FoodTable().remove(nameEdit->text(), &error)) {
        // Nothing deleted: the list stays as it stood (read again now it
        // would show nothing while the database is held).
        Notifier::instance().warning(this, tr("删除食物"), tr("删除失败：") + storage::failureReason(error));
        return;
    }
    // A successful delete reloads the full list and, unless editing, shows its first food.
    refreshFood();
}

void foodAdvice::sortFoods(int column)
{
    // Sorting keeps the current filter and reselects; the lowest value comes first.
    foodModel->setSort(column, Qt::AscendingOrder);
    selectFoods();
}

void foodAdvice::kcalSort()
{
    qDebug() << "kcalSort";
    sortFoods(6);
}

void foodAdvice::proteinSort()
{
    qDebug() << "proteinSort";
    sortFoods(8);
}

void foodAdvice::caSort()
{
    qDebug() << "caSort";
    sortFoods(9);
}

// ---------------------------------------------------------------- the food file

void foodAdvice::exportFood()
{
    qDebug() << "foodExport function";
    const QString path =
        FileDialogProvider::instance().saveFileName(this, tr("CSV file"), QStringLiteral("../"), tr("Files (*.csv)"));
    if (path.isEmpty()) {
        qDebug() << "Cannot open file for writing: no file chosen";
        return;
    }
    QString error;
    // The foods are read from the table itself, so a search filter on the list does not limit the
    // export.
    const std::optional<QVector<storage::Food>> foods = storage::FoodTable().all(&error);
    if (!foods) {
        Notifier::instance().warning(this, tr("导出食物"), tr("%1保存失败").arg(path) + QLatin1Char('\n') + storage::failureReason(error));
        return;
    }
    // The header row is translated, so its captions follow the interface language.
    const QString text = storage::foodcsv::write(
        *foods, tr("食物名称,食物类别,食物大类,食物子类,中药性味,食物禁忌,热量,脂肪,蛋白质,钙,备注"));
    // UTF-8 with its byte-order mark, so spreadsheets read the names right;
    // the file is written whole or not at all.
    QString reason;
    if (!filewrite::writeWhole(path, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), &reason)) {
        Notifier::instance().warning(this, tr("导出食物"), tr("%1保存失败").arg(path) + QLatin1Char('\n') + reason);
        return;
    }
    qDebug() << "foods exported:" << foods->size();
}

void foodAdvice::importFood()
{
    qDebug() << "importFood function";
    const QString path =
        FileDialogProvider::instance().openFileName(this, tr("选择CSV文件"), QStringLiteral("../"), QStringLiteral("*.csv"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Notifier::instance().warning(this, tr("导入数据"), tr("文件无法打开!"));
        return;
    }
    // Read as it was written: the encoding its mark names, UTF-8, or the
    // one the operator picks.
    const textencoding::Encoding encoding = importEncoding(this, file, path, tr("导入数据"));
    // An invalid encoding means the operator declined to pick one, and nothing is imported.
    if (!encoding.isValid())
        return;
    const storage::foodcsv::Parsed parsed =
        storage::foodcsv::read(file, encoding, [this](const csvtext::Record &record) {
            return askImportUnended(this, tr("导入数据"), csvtext::unendedQuestion(record));
        });
    file.close();
    if (!parsed.error.isEmpty()) {
        Notifier::instance().warning(this, tr("导入数据"), tr("文件无法读取: %1").arg(parsed.error));
        return;
    }
    // Every skipped line goes to the log; the message below lists at most ten.
    for (const storage::foodcsv::Parsed::Skipped &line : parsed.skippedLines)
        qDebug().noquote() << "food file line" << line.line << "skipped:" << line.reason;

    QProgressDialog progress(this);
    startProgress(&progress, parsed.foods.size(), tr("正在导入数据，请等待..."),
                  progressLabel(0, parsed.foods.size(), QStringLiteral("导入"), global::language));
    QString error;
    bool cancelled = false;
    // Each step updates the progress dialog; returning false on a cancel stops the import.
    const std::optional<storage::FoodTable::Added> added =
        storage::FoodTable().import(parsed.foods, &error, [&](int done, int total) {
            stepProgress(&progress, done, total, QStringLiteral("导入"), global::language);
            cancelled = progress.wasCanceled();
            return !cancelled;
        });
    progress.close();
    // The list is reloaded whether the import was kept or not.
    refreshFood();
    if (!added) {
        if (cancelled) {
            // The foods are stored together or not at all.
            qDebug() << "food import cancelled: nothing kept";
            Notifier::instance().information(this, tr("导入数据"), tr("已取消,没有导入任何食物"));
        } else
            Notifier::instance().warning(this, tr("导入数据"), tr("导入失败,没有保存任何食物: %1").arg(storage::failureReason(error)));
        return;
    }
    // Three counts: foods added, foods already present, and lines skipped while reading.
    QString text = tr("食物数据导入完成!") + QLatin1Char('\n')
                   + tr("导入 %1 种,已存在 %2 种,跳过 %3 行").arg(added->added).arg(added->existing).arg(parsed.skipped);
    // The lines skipped, each with its reason; a long list is cut so the
    // message still fits the screen.
    constexpr int listed = 10;
    // For example, 14 skipped lines list the first 10 and then "另有4行未列出".
    for (int k = 0; k < parsed.skippedLines.size() && k < listed; ++k)
        text += QLatin1Char('\n') + tr("第%1行: %2").arg(parsed.skippedLines.at(k).line).arg(parsed.skippedLines.at(k).reason);
    if (parsed.skippedLines.size() > listed)
        text += QLatin1Char('\n') + tr("另有%1行未列出,见日志").arg(parsed.skippedLines.size() - listed);
    Notifier::instance().information(this, tr("导入数据完成"), text);
}

// ---------------------------------------------------------------- the weekly menu

void foodAdvice::joinFood()
{
    qDebug() << "joinFood function";
    const int d = weekTab->currentIndex();
    // An invalid day gives meal -1, so slotOf returns -1 and nothing is joined.
    const int m = d >= 0 && d < advice::menu::Days ? dayTab[d]->currentIndex() : -1;
    const int k = advice::menu::slotOf(d, m);
    if (k < 0)
        return;
    // n foods are already in the meal, so the new one goes to row n + 1; the third food (n = 2)
    // goes to row 3.
    const int n = mealValues[k].size();
    if (n >= advice::menu::MealFoodLimit) {
        // The meal's table is full: the food stays out, so every food
        // keeps the weight cell of its own row.
        Notifier::instance().warning(this, tr("加入食谱"),
                                     tr("这一餐已有%1种食物，不能再加入。").arg(advice::menu::MealFoodLimit));
        return;
    }
    const auto withTip = [](const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setToolTip(text);
        return item;
    };
    mealTable[k]->setItem(n + 1, 0, withTip(nameEdit->text()));
    // Each food starts at 100 g, so until the weight is changed its values count exactly once, per
    // 100 g.
    mealTable[k]->setItem(n + 1, 1, new QTableWidgetItem(QStringLiteral("100")));
    mealTable[k]->setItem(n + 1, 2, withTip(tabooEdit->text()));
    // The values come from the editor's texts; since join is disabled while editing, these are the
    // values of the stored food shown.
    mealValues[k].append(
        advice::menu::foodValues(kcalEdit->text(), fatEdit->text(), proteinEdit->text(), caEdit->text()));
    if (k == 0)
        qDebug() << mealValues[0];
}

advice::menu::Meal foodAdvice::mealOf(int k) const
{
    advice::menu::Meal meal;
    // An out-of-range slot gives an empty meal.
    if (k < 0 || k >= advice::menu::Slots)
        return meal;
    const auto text = [this, k](int row, int column) {
        const QTableWidgetItem *item = mealTable[k]->item(row, column);
        return item ? item->text() : QString();
    };
    // The number of values decides how many rows are read. Names and weights come from rows 1 to
    // n, and a missing cell gives an empty text, which counts 0 g.
    meal.values = mealValues[k];
    for (int j = 0; j < meal.values.size(); ++j) {
        meal.names << text(j + 1, 0);
        meal.weights << text(j + 1, 1);
    }
    return meal;
}

void foodAdvice::configDay(int day)
{
    if (day < 0 || day >= advice::menu::Days)
        return;
    QVector<advice::menu::Meal> meals;
    for (int m = 0; m < advice::menu::Meals; ++m)
        meals << mealOf(advice::menu::slotOf(day, m));
    // For example, a day holding only milk at weight "250" with 54 kcal per 100 g gives 250 x 54 /
    // 100 = 135 kcal.
    const advice::menu::Totals t = advice::menu::dayTotals(meals);
    dayKcal[day] = t.kcal;
    dayFat[day] = t.fat;
    dayProtein[day] = t.protein;
    dayCa[day] = t.calcium;
    // Rows 1 to 4 of column 1 show only this day, in the summary's order of kcal, protein, fat and
    // calcium.
    summaryModel->setItem(1, 1, new QStandardItem(advice::menu::figure(t.kcal)));
    summaryModel->setItem(2, 1, new QStandardItem(advice::menu::figure(t.protein)));
    summaryModel->setItem(3, 1, new QStandardItem(advice::menu::figure(t.fat)));
    summaryModel->setItem(4, 1, new QStandardItem(advice::menu::figure(t.calcium)));
    // The week is summed again, so it includes the day just changed.
    configFood();
}

void foodAdvice::configFood1() { configDay(0); }
void foodAdvice::configFood2() { configDay(1); }
void foodAdvice::configFood3() { configDay(2); }
void foodAdvice::configFood4() { configDay(3); }
void foodAdvice::configFood5() { configDay(4); }
void foodAdvice::configFood6() { configDay(5); }
void foodAdvice::configFood7() { configDay(6); }

void foodAdvice::configFood()
{
    QVector<advice::menu::Totals> days;
    for (int d = 0; d < advice::menu::Days; ++d)
        days << advice::menu::Totals{dayKcal.value(d), dayFat.value(d), dayProtein.value(d), dayCa.value(d)};
    const advice::menu::Totals week = advice::menu::weekTotals(days);
    summaryModel->setItem(6, 1, new QStandardItem(advice::menu::figure(week.kcal)));
    summaryModel->setItem(7, 1, new QStandardItem(advice::menu::figure(week.protein)));
    summaryModel->setItem(8, 1, new QStandardItem(advice::menu::figure(week.fat)));
    summaryModel->setItem(9, 1, new QStandardItem(advice::menu::figure(week.calcium)));
}

void foodAdvice::configFoodNow()
{
    // The day whose tab is open is summed; no tab (-1) changes nothing.
    configDay(weekTab->currentIndex());
}

void foodAdvice::clearFood()
{
    qDebug() << "clearFood function";
    const int d = weekTab->currentIndex();
    if (d < 0 || d >= advice::menu::Days)
        return;
    // Rows 1 to 11 of all four meals get new empty items; row 0 keeps its captions.
    for (int r = 1; r <= advice::menu::MealFoodLimit; ++r)
        for (int m = 0; m < advice::menu::Meals; ++m)
            for (int c = 0; c < 3; ++c)
                mealTable[advice::menu::slotOf(d, m)]->setItem(r, c, new QTableWidgetItem(QString()));
    // The values are cleared too, so the next join starts again at row 1.
    for (int m = 0; m < advice::menu::Meals; ++m)
        mealValues[advice::menu::slotOf(d, m)].clear();
    // The cleared day sums to zero, which also lowers the week.
    configDay(d);
}

QString foodAdvice::summaryText(int row, int column) const
{
    const QStandardItem *item = summaryModel->item(row, column);
    // A cell that was never set reads as empty.
    return item ? item->text() : QString();
}

advice::WeeklyMenuPage foodAdvice::weeklyPage(bool withTotals) const
{
    advice::WeeklyMenuPage page;
    // All 28 meals, in slot order from Monday's breakfast to Sunday's snacks.
    for (int k = 0; k < advice::menu::Slots; ++k)
        page.meals << mealOf(k);
    page.withTotals = withTotals;
    // The week's totals are the texts shown in rows 6 to 9, column 1, as configFood last wrote
    // them.
    for (int i = 0; i < 4; ++i)
        page.totals[i] = summaryText(6 + i, 1);
    page.doctor = global::doctor;
    page.date = currentDate;
    return page;
}

void foodAdvice::printFood()
{
    qDebug() << "printFood function";
    bushuChanged();
    configFoodNow();
    // Only a page that printed clears the flag; a cancel or failure leaves the week counted as
    // unsaved.
    if (advice::printWeeklyMenu(weeklyPage(true), QStringLiteral("./") + advice::layout::weeklyMenuBackground(), this)
        == advice::PrintOutcome::Printed)
        m_menuChanged = false;
}

void foodAdvice::savePdf()
{
    qDebug() << "savePdf function";
    // The result is ignored here; saveMenuPdf has already told the operator of the outcome.
    saveMenuPdf();
}

bool foodAdvice::saveMenuPdf()
{
    bushuChanged();
    configFoodNow();
    const QString fileName = FileDialogProvider::instance().saveFileName(this, tr("PDF file"), QStringLiteral("../"),
                                                                         tr("Files (*.pdf)"));
    // Cancelling the file dialog returns false, so reject treats the menu as still unsaved.
    if (fileName.isEmpty())
        return false;
    // The PDF page is built without the totals, unlike the printed one.
    if (advice::saveWeeklyMenuPdf(weeklyPage(false), QStringLiteral("./") + advice::layout::weeklyMenuBackground(),
                                  fileName, this)
        != advice::PrintOutcome::Printed)
        return false;
    m_menuChanged = false;
    return true;
}

void foodAdvice::printDaily()
{
    qDebug() << "printDaily function";
    // Refused while the result is unread, like the guidance print.
    if (!m_unreadReason.isEmpty()) {
        Notifier::instance().warning(this, tr("打印"), report::notWholeText(m_unreadReason));
        return;
    }
    bushuChanged();
    configFoodNow();
    advice::DailyMenuPage page;
    QString error;
    // readSite fills error when it fails, which stops the person lookup below and the print.
    if (const std::optional<advice::SheetSite> site = advice::readSite(&error)) {
        page.unitName = site->unitName;
        page.unitPhone = site->unitPhone;
    }
    // The person is looked up only after the site was read, and only when there is a person id.
    if (error.isEmpty() && !m_person.isEmpty()) {
        if (const std::optional<storage::PersonRecord> person = storage::PersonTable().find(m_person, &error)) {
            page.name = person->name;
            page.sex = person->sex;
        }
    }
    if (!error.isEmpty()) {
        // A menu without its site or person is not printed as whole.
        qDebug() << "printDaily: not read whole:" << error;
        Notifier::instance().warning(this, tr("打印"), report::notWholeText(error));
        return;
    }
    // The id printed is m_person, which is the result's UID when a particular result was asked
    // for.
    page.uid = m_person;
    page.age = age;
    for (int i = 0; i < 4; ++i) {
        // The recommendation comes from column 2 as shown, so it is blank when no plan could be
        // computed.
        page.recommended[i] = summaryText(1 + i, 2);
        page.weekTotals[i] = summaryText(6 + i, 1);
    }
    // The open day's four meals are printed; with no valid tab the page has no meals.
    const int d = weekTab->currentIndex();
    if (d >= 0 && d < advice::menu::Days)
        for (int m = 0; m < advice::menu::Meals; ++m)
            page.meals << mealOf(advice::menu::slotOf(d, m));
    page.doctor = global::doctor;
    page.date = currentDate;
    advice::printDailyMenu(page, QStringLiteral("./") + advice::layout::dailyMenuBackground(), this);
}
