/*
 * Builds the print position editor: one tab per pre-printed sheet, each holding a TabContent grid
 * of spin boxes for the moves and Yes/No choosers for the item switches of that sheet's row. Each
 * sheet tab sets global::sheetTab just before it builds its TabContent, and the grid reads that
 * value to pick its row, so the tabs are built one after another. A grid keeps the values it last
 * showed as stored in m_shown and compares the current edits with them; reject() gathers every
 * grid's changed() and store() and asks before closing. A save writes only the columns the tab's
 * sheet owns, and a row that could not be read keeps saving off until it is read again.
 */
#include "tabdlg.h"
#include "resultinfocus.h"

#include "failurereason.h"
#include "formprinter.h"
#include "global.h"
#include "myqcombobox.h"
#include "notifier.h"
#include "plainbuddy.h"
#include "settingsstore.h"
#include "unsavedtext.h"
#include "windowfit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Captions come as plain char pointers from the editor tables, so they are translated here in the
// "TabContent" context, the same context tr() uses inside TabContent.
QString captionText(const char *caption)
{
    return QCoreApplication::translate("TabContent", caption);
}

// Text in `color`, in the font of the window (a style sheet would take the
// program's font instead).
void tint(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// Shows the switch value `flag` ("Yes" or "No") in `chooser`.
void choose(QComboBox *chooser, const QString &flag)
{
    // A flag that matches neither item gives index -1, which leaves the chooser with nothing
    // selected; edited() then reads an empty string for that column.
    chooser->setCurrentIndex(chooser->findData(flag));
}

// Names the sheet the tab shows, as the grid reads it while it is built,
// and fills `tab` with the grid.
void buildSheetTab(QWidget *tab, const QString &sheet)
{
    // Must run before the TabContent is made, since its constructor reads global::sheetTab to
    // choose the row and the shared-sheet note. The grid is made without a parent and becomes the
    // tab's child once the layout is set on the tab.
    global::sheetTab = sheet;
    qDebug() << "sheetTab= " << global::sheetTab;
    auto *content = new TabContent(nullptr);
    auto *layout = new QVBoxLayout;
    layout->addWidget(content);
    tab->setLayout(layout);
}

} // namespace

// ---------------------------------------------------------------- the window

tabdlg::tabdlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("报告纸打印模块调整"));
    // CustomizeWindowHint with only WindowCloseButtonHint leaves the close button as the one title
    // bar button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Arial"), 9));

    // Each tab is built at its `new`, so this order is also the order in which global::sheetTab
    // passes through the eight sheets; after the constructor it names the last one.
    tabWidget = new QTabWidget;
    tabWidget->addTab(new BCAM1Tab, QStringLiteral("M1"));
    tabWidget->addTab(new BCAK1Tab, QStringLiteral("K1"));
    tabWidget->addTab(new BCAK2Tab, QStringLiteral("K2"));
    tabWidget->addTab(new BCAK3Tab, QStringLiteral("K3"));
    tabWidget->addTab(new BCAK4Tab, QStringLiteral("K4"));
    tabWidget->addTab(new WaterTab, QStringLiteral("M4"));
    tabWidget->addTab(new BCAM1PLATab, tr("M1军人版"));
    tabWidget->addTab(new BCAK4PLATab, tr("K4军人版"));

    auto *layout = new QVBoxLayout;
    layout->addWidget(tabWidget);
    setLayout(layout);
    windowfit::fitToScreen(this, QSize(500, 700));
}

void tabdlg::reject()
{
    // Tabs without a grid are skipped. Each grid is paired with its tab caption and with lambdas
    // that hold a pointer to it, which stays valid while the dialog lives.
    QList<UnsavedPiece> tabs;
    for (int i = 0; i < tabWidget->count(); ++i) {
        auto *content = tabWidget->widget(i)->findChild<TabContent *>();
        if (content)
            tabs << UnsavedPiece{tabWidget->tabText(i), [content] { return content->changed(); },
                                 [content] { return content->store(); }};
    }
    // When mayCloseWithUnsavedWork returns false the dialog simply stays open.
    if (mayCloseWithUnsavedWork(this, tabs))
        QDialog::reject();
}

BCAM1Tab::BCAM1Tab(QWidget *parent) : QWidget(parent) { buildSheetTab(this, QStringLiteral("BCA-M1")); }
BCAK1Tab::BCAK1Tab(QWidget *parent) : QWidget(parent) { buildSheetTab(this, QStringLiteral("BCA-K1")); }
BCAK2Tab::BCAK2Tab(QWidget *parent) : QWidget(parent) { buildSheetTab(this, QStringLiteral("BCA-K2")); }
BCAK3Tab::BCAK3Tab(QWidget *parent) : QWidget(parent) { buildSheetTab(this, QStringLiteral("BCA-K3")); }
BCAK4Tab::BCAK4Tab(QWidget *parent) : QWidget(parent) { buildSheetTab(this, QStringLiteral("BCA-K4")); }
WaterTab::WaterTab(QWidget *parent) : QWidget(parent) { buildSheetTab(this, QStringLiteral("水分报告")); }
BCAM1PLATab::BCAM1PLATab(QWidget *parent) : QWidget(parent) { buildSheetTab(this, QStringLiteral("BCA-M1军人版")); }
BCAK4PLATab::BCAK4PLATab(QWidget *parent) : QWidget(parent) { buildSheetTab(this, QStringLiteral("BCA-K4军人版")); }

// ---------------------------------------------------------------- one tab

TabContent::TabContent(QWidget *parent)
    : QWidget(parent)
{
    qDebug() << "construct Parameter Table";

    saveButton = new QPushButton(tr("保存"));
    testButton = new QPushButton(tr("打印测试页"));
    printButton = new QPushButton(tr("以当前报告纸打印"));
    for (QPushButton *button : {saveButton, testButton, printButton})
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(saveButton, &QPushButton::clicked, this, &TabContent::SaveParameter);
    connect(testButton, &QPushButton::clicked, this, &TabContent::testReport);
    connect(printButton, &QPushButton::clicked, this, &TabContent::printReport);

    auto *inner = new QWidget;
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("调整方向")), 0, 0);
    grid->addWidget(new QLabel(tr("调整值")), 0, 1);
    QList<QWidget *> chain;
    int line = 1;
    // Moves take the first grid lines and switches continue from the same `line` counter, so the
    // switches sit below the moves. The column name is the key shared by m_moves, m_choosers and
    // m_captions.
    for (const formprint::EditorLine &move : formprint::editorMoves()) {
        const QString column = QLatin1String(move.column);
        auto *caption = new QLabel(captionText(move.caption));
        auto *box = new QSpinBox;
        box->setRange(formprint::moveMinimum, formprint::moveMaximum);
        box->setSingleStep(1);
        setPlainBuddy(caption, box);
        auto *hint = new QLabel(captionText(move.hint));
        tint(hint, Qt::gray);
        grid->addWidget(caption, line, 0);
        grid->addWidget(box, line, 1);
        grid->addWidget(hint, line, 2);
        m_moves.insert(column, box);
        // The translated caption is kept so messages can name a column as the operator sees it.
        m_captions.insert(column, caption->text());
        chain << box;
        ++line;
    }
    for (const formprint::EditorLine &item : formprint::editorSwitches()) {
        const QString column = QLatin1String(item.column);
        auto *caption = new QLabel(captionText(item.caption));
        auto *chooser = new myQComboBox(nullptr);
        // Shown in the program's language; the row holds "Yes" or "No".
        chooser->addItem(tr("是"), QString::fromLatin1(formprint::flagYes));
        chooser->addItem(tr("否"), QString::fromLatin1(formprint::flagNo));
        setPlainBuddy(caption, chooser);
        grid->addWidget(caption, line, 0);
        grid->addWidget(chooser, line, 1);
        m_choosers.insert(column, chooser);
        m_captions.insert(column, caption->text());
        chain << chooser;
        ++line;
    }
    // The hint column takes any extra width.
    grid->setColumnStretch(2, 1);
    inner->setLayout(grid);

    // The sheet's row, and the items its form has no place for.
    const formprint::EditorSheet sheet = formprint::editorSheetFor(global::sheetTab);
    m_sheet = sheet;
    // Kept apart from m_row so readAgain() can read the same row after a failed read.
    m_printRow = sheet.printRow;
    m_row = formprint::readEditorRow(sheet.printRow);
    if (sheet.logsRow)
        qDebug().noquote() << QStringLiteral("setCurrentIndex(%1)").arg(sheet.printRow);
    // A row not found prints every item off: so it is shown.
    showValues(m_row.shown);
    // A missing row (not found, no error) is only logged; a read failure is shown by
    // showReadState().
    if (!m_row.found && m_row.error.isEmpty())
        qDebug() << "table Print has no row" << sheet.printRow << "for" << global::sheetTab;
    for (const QString &column : sheet.disabledColumns)
        m_choosers.value(column)->setEnabled(false);

    // What else the row's switches decide, named where they are changed.
    QString shared;
    // Names are joined through the translatable "%1、%2" pattern: for names A, B and C the loop
    // gives A, then A、B, then A、B、C.
    for (const char *name : formprint::sharedWith(global::sheetTab))
        shared = shared.isEmpty() ? captionText(name) : tr("%1、%2").arg(shared, captionText(name));
    sharedNote = new QLabel(
        tr("本页的项目开关与以下报告共用，保存后它们一同改变：%1。报告单也就是普通纸打印、保存和上传的报告图片。")
            .arg(shared));
    sharedNote->setWordWrap(true);
    sharedNote->setVisible(!shared.isEmpty());

    // A stored move the boxes cannot show as it is.
    QStringList notes;
    for (const formprint::EditorLine &move : formprint::editorMoves()) {
        const QString column = QLatin1String(move.column);
        const QVariant stored = m_row.stored.value(column);
        // Only a row that was found can hold such a value. The box already shows the clamped value
        // from showValues(), which is the value a save would store.
        if (m_row.found && !formprint::shownMove(stored).fits) {
            notes << tr("表中的“%1”值“%2”不是%3到%4之间的整数，这里显示为%5，保存后按此值存储。")
                         .arg(m_captions.value(column), stored.toString(), QString::number(formprint::moveMinimum),
                              QString::number(formprint::moveMaximum),
                              QString::number(m_moves.value(column)->value()));
            qDebug() << "Print row" << sheet.printRow << column << "stored as" << stored << "shown as"
                     << m_moves.value(column)->value();
        }
    }
    // One line per move that did not fit; the label stays hidden when there are none.
    moveNote = new QLabel(notes.join(QLatin1Char('\n')));
    moveNote->setWordWrap(true);
    tint(moveNote, QColor(0xb0, 0, 0));
    moveNote->setVisible(!notes.isEmpty());

    readNote = new QLabel;
    readNote->setTextFormat(Qt::PlainText);
    readNote->setWordWrap(true);
    tint(readNote, QColor(0xb0, 0, 0));
    readAgainButton = new QPushButton(tr("重新读取"));
    readAgainButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(readAgainButton, &QPushButton::clicked, this, &TabContent::readAgain);

    auto *scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A long list of switches: it scrolls up and down, never sideways.
    scroll->setProperty("fieldList", true);
    // The grid's preferred width plus the vertical scroll bar and the frame on both sides, so no
    // column is cut while sideways scrolling is off.
    scroll->setMinimumWidth(inner->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width()
                            + 2 * scroll->frameWidth());

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(printButton);
    buttons->addWidget(testButton);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout;
    layout->addWidget(sharedNote);
    layout->addWidget(moveNote);
    auto *readRow = new QHBoxLayout;
    readRow->addWidget(readNote, 1);
    readRow->addWidget(readAgainButton);
    layout->addLayout(readRow);
    layout->addWidget(scroll);
    layout->addLayout(buttons);
    setLayout(layout);

    // Taken after showValues() and the forced switches, so a freshly opened tab counts as
    // unchanged.
    m_shown = edited();

    // The focus order runs through the moves, then the switches, then the buttons as they are laid
    // out, and ends at the read-again button.
    chain << saveButton << printButton << testButton << readAgainButton;
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
    // Last, so the save button and the note match the result of the read above.
    showReadState();
}

void TabContent::showReadState()
{
    const bool read = m_row.error.isEmpty();
    // The grid of a row that could not be read shows no stored value:
    // nothing of it may be saved over the row.
    saveButton->setEnabled(read);
    readNote->setText(read ? QString()
                           : tr("保存的打印位置无法读取:%1。这里显示的不是保存的值,不能保存;请稍后按“重新读取”。")
                                 .arg(storage::failureReason(m_row.error)));
    readNote->setVisible(!read);
    readAgainButton->setVisible(!read);
}

void TabContent::readAgain()
{
    // Reads the same row again, shows it, and makes it the new baseline so the values just read do
    // not count as edits.
    m_row = formprint::readEditorRow(m_printRow);
    showValues(m_row.shown);
    m_shown = edited();
    showReadState();
}

void TabContent::showValues(const formprint::EditorValues &values)
{
    // Each switch as the form prints it.
    for (auto it = m_choosers.cbegin(); it != m_choosers.cend(); ++it)
        choose(it.value(), formprint::shownSwitch(values.value(it.key())));
    // shownMove() supplies a value the box can hold, whatever the row stored.
    for (auto it = m_moves.cbegin(); it != m_moves.cend(); ++it)
        it.value()->setValue(formprint::shownMove(values.value(it.key())).value);
    // A military form prints no unit information, whatever the row holds
    // for the ordinary form (the switch is that form's, and not saved here).
    for (const QString &column : qAsConst(m_sheet.switchedOff))
        choose(m_choosers.value(column), QString::fromLatin1(formprint::flagNo));
}

formprint::EditorValues TabContent::edited() const
{
    // Chooser data and box values go into one map keyed by column name.
    formprint::EditorValues values;
    for (auto it = m_choosers.cbegin(); it != m_choosers.cend(); ++it)
        values.insert(it.key(), it.value()->currentData().toString());
    for (auto it = m_moves.cbegin(); it != m_moves.cend(); ++it)
        values.insert(it.key(), it.value()->value());
    return values;
}

bool TabContent::changed() const
{
    // True as soon as any column differs from the values last shown as stored or as saved.
    return edited() != m_shown;
}

void TabContent::SaveParameter()
{
    store();
}

bool TabContent::store()
{
    qDebug() << "Save Parameter funtion.";
    // A grid from an unread row shows no stored values, so writing it would replace the row with
    // what is on screen.
    if (!m_row.error.isEmpty()) {
        qDebug() << "Print row not saved: it was not read";
        return false;
    }
    const formprint::EditorValues values = edited();
    // Only what the operator can change here is written: a switch this tab
    // does not own keeps what the row holds.
    formprint::EditorValues written;
    // savedColumns() picks the columns of this sheet; every other column of the row is left as
    // stored.
    for (const QString &column : formprint::savedColumns(m_sheet))
        written.insert(column, values.value(column));
    // Gets the row's key, the row as last known and the columns to write, and answers with one of
    // four outcomes.
    const formprint::EditorSave save = formprint::saveEditorRow(m_row.key, m_row.stored, written);
    Notifier::Message message;
    message.kind = Notifier::Kind::Plain;
    switch (save.outcome) {
    // Merging the written columns keeps m_row.stored equal to the row now in the table, so a later
    // save compares against fresh values.
    case formprint::EditorSave::Stored:
        // The row as it is now: the columns written, the others as read.
        for (auto it = save.written.cbegin(); it != save.written.cend(); ++it)
            m_row.stored.insert(it.key(), it.value());
        m_shown = values;
        // After a save the stored moves match the boxes, so the note about values that did not fit
        // no longer applies.
        moveNote->hide();
        message.text = tr("数据已更新！");
        Notifier::instance().show(nullptr, message);
        return true;
    // Counts as success and resets the baseline, so closing afterwards does not ask again.
    case formprint::EditorSave::NothingChanged:
        m_shown = values;
        message.text = tr("没有需要保存的修改。");
        Notifier::instance().show(nullptr, message);
        return true;
    // The baseline is kept, so the tab still counts as changed and closing still asks.
    case formprint::EditorSave::Refused:
        Notifier::instance().warning(this, tr("报告纸打印模块调整"),
                                     tr("“%1”的值“%2”超出范围(%3到%4),没有保存。")
                                         .arg(m_captions.value(save.column), save.value.toString(),
                                              QString::number(formprint::moveMinimum),
                                              QString::number(formprint::moveMaximum)));
        return false;
    case formprint::EditorSave::Failed:
        qDebug() << "Print row not saved:" << save.error;
        // The cause in the operator's words, as every window tells it.
        Notifier::instance().warning(this, tr("tableModel:"),
                                     tr("数据库错误: %1").arg(storage::failureReason(save.error)));
        return false;
    }
    // Reached only by an outcome outside the four cases above.
    return false;
}

void TabContent::testReport()
{
    qDebug() << "print sheet 标准测试页.";
    // Only sets the print mode for this run and logs it; nothing is printed here.
    settingsstore::setPrintModeForRun(QStringLiteral("2"));
    qDebug() << "Set global::printMode to " << global::printMode;
}

void TabContent::printReport()
{
    qDebug() << "printReport function";
    // Prints the result in focus on the sheet the settings choose for it, which need not be this
    // tab's sheet. The result is ignored here, because printOnChosenForm already tells the
    // operator about any failure.
    const QStringList testIDs{global::resultInFocus().testID()};
    qDebug() << "printing" << testIDs;
    printOnChosenForm(testIDs);
}
