/*
 * Shows one stored row of a mapping table as a scrolling grid of edits, read-only until unlocked,
 * and saves the whole row back through settingsstore. build() creates the widgets, fills them with
 * showStoredRow(), sizes them with fitWidths() and sets the tab order before locking the form.
 * showStoredRow() records in m_shown what changed() compares against, and sets m_rowRead, which
 * store() needs before it writes anything. store() checks the names, saves every edit's text,
 * makes the saved cells the new baseline and locks the form again. mayClose() gathers every form
 * under a tab widget so closing can ask about unsaved ones.
 */
#include "mappingform.h"

#include "failurereason.h"
#include "notifier.h"
#include "settingsstore.h"
#include "unsavedtext.h"
#include "plainbuddy.h"
#include "windowfit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

MappingForm::MappingForm(mapping::Form form, QWidget *parent)
    : QWidget(parent)
    , readOnlyPalette(QWidget::palette())
    , normalPalette(QWidget::palette())
    , m_form(form)
{
    // Locked edits get this palette with mid-grey text (127,127,127); normalPalette keeps the
    // widget's starting palette for unlock().
    readOnlyPalette.setBrush(QPalette::All, QPalette::Text, QBrush(QColor(127, 127, 127, 255)));
}

QPair<int, int> MappingForm::gridCell(int column) const
{
    QLineEdit *field = edit(column);
    // A column without an edit, and an edit that is not in the grid, both leave the index at -1
    // and so give (-1, -1).
    const int index = field ? m_grid->indexOf(field) : -1;
    if (index < 0)
        return {-1, -1};
    int row, col, rowSpan, colSpan;
    // Only row and column are returned; the spans are read and dropped.
    m_grid->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
    return {row, col};
}

void MappingForm::build(const QList<QPushButton *> &extraButtons, QWidget *below)
{
    // These widgets start without a parent and are owned once their layouts are installed on this
    // form.
    auto *content = new QWidget;
    m_grid = new QGridLayout;
    auto *scroll = new QScrollArea;
    auto *outer = new QVBoxLayout;
    auto *buttonRow = new QHBoxLayout;

    modifyButton = new QPushButton(tr("修改"));
    saveButton = new QPushButton(tr("保存"));
    readProblemLabel = new QLabel;
    readProblemLabel->setTextFormat(Qt::PlainText);
    readProblemLabel->setWordWrap(true);
    readProblemLabel->setStyleSheet(QStringLiteral("color:#C62828;"));
    readProblemLabel->hide();
    readAgainButton = new QPushButton(tr("重新读取"));
    readAgainButton->hide();
    // A read again can change every text, so widths are fitted again after it.
    connect(readAgainButton, &QPushButton::clicked, this, [this] {
        showStoredRow();
        fitWidths();
    });
    buttonRow->addWidget(modifyButton);
    for (QPushButton *button : extraButtons)
        buttonRow->addWidget(button);
    buttonRow->addWidget(saveButton);

    // The headings above the list and above the field names.
    QStringList headings;
    // With four headings, i<2 ? 0 : 2 picks the row and i%2 the column: i=0 goes to (0,0), i=1 to
    // (0,1), i=2 to (2,0), i=3 to (2,1). JsonKeys has two headings, both in row 0.
    switch (m_form) {
    case mapping::Form::Persons:
        headings = QStringList{tr("源数据库人员表"), tr("远程数据库人员表"), tr("源数据库人员表字段"),
                               tr("远程数据库人员表对应字段    ")};
        break;
    case mapping::Form::Results:
        headings = QStringList{tr("源数据库表名"), tr("远程数据库表名   "), tr("源数据库表字段"), tr("远程数据库表对应字段")};
        break;
    case mapping::Form::JsonKeys:
        headings = QStringList{tr("源数据库项目表"), tr("http post传输字段名")};
        break;
    }
    for (int i = 0; i < headings.size(); ++i)
        m_grid->addWidget(new QLabel(headings.at(i)), i < 2 ? 0 : 2, i % 2);

    // Edits are keyed by table column, so edit(column), saving and changed() all work by column,
    // and QMap iteration runs in ascending column order.
    for (const mapping::MappingField &field : mapping::fields(m_form)) {
        const QString caption = QCoreApplication::translate(mapping::captionContext, field.caption);
        auto *line = new QLineEdit;
        line->setPlaceholderText(caption);
        m_edits.insert(field.column, line);
        m_grid->addWidget(line, field.row, field.cell);
        // Labelled fields get a buddy label in grid column 0; fields without a label carry their
        // caption as the accessible name instead.
        if (field.label) {
            auto *label = new QLabel(mapping::labelMarkup(field));
            setPlainBuddy(label, line);
            m_labels.insert(field.column, label);
            m_grid->addWidget(label, field.row, 0);
        } else {
            line->setAccessibleName(caption);
        }
    }

    // showStoredRow() enables the buttons and sets the problem label, so it must run after they
    // are created above.
    showStoredRow();

    content->setLayout(m_grid);
    scroll->setWidget(content);
    // The content keeps the size fitWidths() gives it; the scroll area's minimum width is then
    // derived from that size.
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A long list of fields: it scrolls up and down, never sideways.
    scroll->setProperty("fieldList", true);
    // m_scroll is set only here, so fitWidths() does nothing until the list is in place.
    m_scroll = scroll;
    fitWidths();
    outer->addWidget(scroll);
    if (below)
        outer->addWidget(below);
    auto *problemRow = new QHBoxLayout;
    problemRow->addWidget(readProblemLabel, 1);
    problemRow->addWidget(readAgainButton);
    outer->addLayout(problemRow);
    outer->addLayout(buttonRow);
    setLayout(outer);

    // Tab order as on screen: down the list, then below it, then the buttons.
    QList<QWidget *> chain;
    // QMap orders (row, col) pairs row first, then column, so the edits come out top to bottom and
    // left to right: (3,1) comes before (4,0), which comes before (4,1).
    QMap<QPair<int, int>, QWidget *> byCell;
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it)
        byCell.insert(gridCell(it.key()), it.value());
    chain << byCell.values();
    if (below)
        chain << below;
    // The read-again button stays in the chain while hidden; Qt skips hidden widgets when moving
    // focus.
    chain << readAgainButton << modifyButton;
    for (QPushButton *button : extraButtons)
        chain << button;
    chain << saveButton;
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));

    // Every form starts locked; a failed read in showStoredRow() has already locked it too.
    lock();
}

void MappingForm::showStoredRow()
{
    // An empty row.error means the read ran; any other value is the reason it did not.
    const settingsstore::MappingRow row = settingsstore::readMappingRow(mapping::tableName(m_form));
    m_columnCount = row.columnCount;
    m_shown.clear();
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        // A column missing from the row's cells gets an empty text.
        it.value()->setText(row.cells.value(it.key()));
        // The baseline is read back from the edit rather than taken from the row, so it matches
        // whatever the edit actually holds.
        m_shown.insert(it.key(), it.value()->text());
    }
    // Empty fields from a read that could not run are no stored names:
    // nothing of them may be saved over the table.
    const bool read = row.error.isEmpty();
    m_rowRead = read;
    // A failed read locks the edits and turns off both buttons; a successful read turns them on
    // but leaves the edits locked.
    if (!read)
        lock();
    modifyButton->setEnabled(read);
    saveButton->setEnabled(read);
    readProblemLabel->setText(
        read ? QString()
             : tr("保存的对应关系无法读取:%1。这里显示的不是保存的值,不能保存;请稍后按“重新读取”。")
                   .arg(storage::failureReason(row.error)));
    readProblemLabel->setVisible(!read);
    readAgainButton->setVisible(!read);
}

bool MappingForm::changed() const
{
    // A column missing from m_shown counts as empty, so any text typed into it counts as a change.
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it)
        if (it.value()->text() != m_shown.value(it.key()))
            return true;
    return false;
}

bool MappingForm::mayClose(QWidget *dialog, QTabWidget *tabs)
{
    QList<UnsavedPiece> forms;
    // findChildren searches recursively, so forms nested inside a page are found too; each form is
    // named by its tab's text in the question.
    for (int i = 0; i < tabs->count(); ++i)
        for (MappingForm *form : tabs->widget(i)->findChildren<MappingForm *>())
            forms << UnsavedPiece{tabs->tabText(i), [form] { return form->changed(); },
                                  [form] { return form->storeForClose(); }};
    return mayCloseWithUnsavedWork(dialog, forms);
}

void MappingForm::fitWidths()
{
    if (!m_scroll)
        return;
    QStringList texts;
    // Every edit is sized against the same list of all captions and texts.
    for (QLineEdit *line : qAsConst(m_edits))
        texts << line->placeholderText() << line->text();
    for (QLineEdit *line : qAsConst(m_edits))
        windowfit::makeRoomFor(line, texts);
    QWidget *content = m_scroll->widget();
    content->adjustSize();
    // Horizontal scrolling is off, so the area is widened by the vertical scroll bar and both
    // frame sides to keep the edits from being covered.
    m_scroll->setMinimumWidth(content->width() + m_scroll->verticalScrollBar()->sizeHint().width()
                              + 2 * m_scroll->frameWidth());
}

void MappingForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Text widths depend on the font, so a font change refits the edits.
    if (event->type() == QEvent::FontChange)
        fitWidths();
}

void MappingForm::unlock()
{
    for (QLineEdit *line : qAsConst(m_edits)) {
        line->setReadOnly(false);
        line->setPalette(normalPalette);
    }
}

void MappingForm::lock()
{
    for (QLineEdit *line : qAsConst(m_edits)) {
        line->setReadOnly(true);
        line->setPalette(readOnlyPalette);
    }
}

MappingForm::Outcome MappingForm::store()
{
    qDebug() << "Save Parameter funtion.";
    // Without a read row the edits may be empty, and saving them would overwrite the stored names.
    // storeForClose() reaches this check even though the buttons are off.
    if (!m_rowRead) {
        qDebug() << "mapping not stored: the stored row was not read";
        return Outcome::NotStored;
    }
    // nameRefusal reads column texts through this lambda; a non-empty result is the message shown
    // to the operator.
    const QString refusal = mapping::nameRefusal(m_form, [this](int column) {
        QLineEdit *line = edit(column);
        return line ? line->text() : QString();
    });
    if (!refusal.isEmpty()) {
        qDebug() << "mapping not stored:" << refusal;
        Notifier::instance().warning(this, tr("远程数据库配置"), refusal);
        // Returns before lock(), so the operator can correct the name at once.
        return Outcome::Refused;
    }
    QMap<int, QString> cells;
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it)
        cells.insert(it.key(), it.value()->text());
    QString error;
    const bool stored = settingsstore::saveMappingRow(mapping::tableName(m_form), cells, &error);
    qDebug() << "result:" << stored;
    if (stored) {
        // A successful save becomes the new baseline, so changed() turns false. After a failure
        // m_shown stays as it was, so closing still asks.
        m_shown = cells;
        Notifier::Message done;
        done.kind = Notifier::Kind::Plain;
        done.text = tr("远程数据库参数信息已更新！重启软件后生效");
        Notifier::instance().show(nullptr, done);
    } else {
        Notifier::instance().warning(this, tr("tableModel:"),
                                     tr("数据库人员信息列表错误: %1").arg(storage::failureReason(error)));
    }
    // The form is locked after both a successful and a failed write.
    lock();
    return stored ? Outcome::Stored : Outcome::NotStored;
}
