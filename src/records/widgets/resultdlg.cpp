#include "resultdlg.h"
#include "agequestion.h"
#include "ageanswers.h"
#include "resultinfocus.h"

#include "batchbody.h"
#include "clock.h"
#include "exportjob.h"
#include "failurereason.h"
#include "filedialogs.h"
#include "filewrite.h"
#include "global.h"
#include "lockwait.h"
#include "longtableview.h"
#include "notifier.h"
#include "progress.h"
#include "progresspace.h"
#include "progresstext.h"
#include "printers.h"
#include "reportdlg.h"
#include "reportrender.h"
#include "resultexport.h"
#include "resultimport.h"
#include "resulttable.h"
#include "tableviews.h"
#include "mappedfielddelegate.h"
#include "windowfit.h"

#include <QBitArray>
#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSslSocket>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace {

// What the age question of a batch print looks at: the first TestID of the
// chosen whose report is drawn by no rule yet (another year than this, not
// answered before); none: nothing is asked. Gone through without a text
// made for every one.
QString ageQuestionTestID(const records::Selection &chosen)
{
    const QByteArray year = QByteArray::number(Clock::instance().today().year());
    int at = 0;
    for (QVector<QByteArray> page = chosen.next(&at, 4096); !page.isEmpty(); page = chosen.next(&at, 4096)) {
        for (const QByteArray &testID : qAsConst(page)) {
            if (testID.startsWith(year))
                continue;
            const QString id = QString::fromUtf8(testID);
            if (!resultdlg::knownAgeMode(id))
                return id;
        }
    }
    return QString();
}

QPushButton *button(const QString &text)
{
    auto *b = new QPushButton(text);
    b->setAccessibleName(text);
    return b;
}

} // namespace

resultdlg::resultdlg(QString uid)
    : QDialog(nullptr)
{
    qDebug() << "resultdlg";
    setWindowTitle(tr("测量结果列表"));
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Arial"), 9));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("全部测试数据列表(可通过右侧的下拉选择框筛选需要显示的项目)")));

    auto *topRow = new QHBoxLayout;
    searchEdit = new QLineEdit;
    searchEdit->setPlaceholderText(tr("请输入姓名或编号查询"));
    searchEdit->setAccessibleName(tr("搜索"));
    searchButton = button(tr("搜索"));
    itemCombo = new QComboBox;
    itemCombo->setAccessibleName(tr("筛选"));
    filterButton = button(tr("筛选"));
    backButton = button(tr("返回"));
    topRow->addWidget(searchEdit, 1);
    topRow->addWidget(searchButton);
    topRow->addWidget(itemCombo);
    topRow->addWidget(filterButton);
    topRow->addWidget(backButton);
    layout->addLayout(topRow);

    // The group chooser: a drop-down list of check boxes.
    itemListWidget = new QListWidget(this);
    QCheckBox **named[] = {&weightCheck,  &waterCheck, &fatCheck,     &proteinCheck, &muscleCheck,  &boneCheck,
                           &smmCheck,     &bmiCheck,   &pbfCheck,     &vfiCheck,     &bmrCheck,     &edemaCheck,
                           &whrCheck,     &bodyAgeCheck, &bodyTypeCheck, &scoreCheck, &segmentCheck,
                           &segmentWaterCheck};
    for (int group = 0; group < records::groupCount(); ++group) {
        auto *check = new QCheckBox(tr(records::groupCheckText(group).toUtf8().constData()));
        if (group < 10)
            check->setStyleSheet(QStringLiteral("color:#0202FF;"));
        else if (group == 10)
            check->setStyleSheet(QStringLiteral("color:#FF0202;"));
        *named[group] = check;
        groupChecks << check;
        auto *item = new QListWidgetItem(itemListWidget);
        item->setSizeHint(check->sizeHint());
        itemListWidget->setItemWidget(item, check);
    }
    itemCombo->setModel(itemListWidget->model());
    itemCombo->setView(itemListWidget);
    // The drop-down as wide as its widest check box, so every text reads
    // whole.
    int widest = 0;
    for (QCheckBox *check : qAsConst(groupChecks))
        widest = qMax(widest, check->sizeHint().width());
    itemListWidget->setMinimumWidth(widest + itemListWidget->verticalScrollBar()->sizeHint().width()
                                    + 2 * itemListWidget->frameWidth());
    itemCombo->setMinimumWidth(100);
    itemCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    tableView = new LongTableView;
    layout->addWidget(tableView, 1);

    auto *bottomRow = new QHBoxLayout;
    uploadButton = button(tr("批量上传"));
    exportButton = button(tr("导出数据"));
    importButton = button(tr("导入数据"));
    selectAllButton = button(tr("全选"));
    testIdEdit = new QLineEdit;
    birthYearEdit = new QLineEdit;
    windowfit::makeRoomFor(testIdEdit, {QStringLiteral("20260101000000")});
    windowfit::makeRoomFor(birthYearEdit, {QStringLiteral("2026-12-31")});
    auto *testIdLabel = new QLabel(tr("测试序号"));
    testIdLabel->setBuddy(testIdEdit);
    auto *birthYearLabel = new QLabel(tr("出生年份"));
    birthYearLabel->setBuddy(birthYearEdit);
    reportButton = button(tr("查看报告"));
    printButton = button(tr("批量打印"));
    deleteButton = button(tr("删除"));
    bottomRow->addWidget(uploadButton);
    bottomRow->addWidget(exportButton);
    bottomRow->addWidget(importButton);
    bottomRow->addWidget(selectAllButton);
    bottomRow->addWidget(testIdLabel);
    bottomRow->addWidget(testIdEdit);
    bottomRow->addWidget(birthYearLabel);
    bottomRow->addWidget(birthYearEdit);
    bottomRow->addWidget(reportButton, 0, Qt::AlignRight);
    bottomRow->addWidget(printButton, 0, Qt::AlignRight);
    bottomRow->addWidget(deleteButton, 0, Qt::AlignRight);
    layout->addLayout(bottomRow);

    listNotice = new QLabel;
    listNotice->setWordWrap(true);
    listNotice->hide();
    layout->insertWidget(layout->indexOf(tableView), listNotice);
    model = new storage::ResultListModel;
    tableView->setModel(model);
    // Every row the same height: the view places row 200,000 without
    // measuring the rows before it.
    tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->setSelectionMode(QAbstractItemView::MultiSelection);
    // A click on a caption orders the list by that column; the selection
    // stays with its rows.
    tableView->setSortingEnabled(true);

    mapper = new QDataWidgetMapper(this);
    mapper->setItemDelegate(new MappedFieldDelegate(mapper));
    mapper->setModel(model);
    // The row picked is read before it fills the form (a row whose page a
    // view asked for and not read yet); one that cannot be read leaves the
    // form empty, and shows waiting.
    connect(tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, mapper,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    model->rowRead(current.row());
                mapper->setCurrentModelIndex(current);
            });
    connect(tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &resultdlg::selectionChanged);
    // A sort by a caption runs off the window's thread; a long one shows
    // that it is under way, with its Cancel.
    m_sortSign = new QTimer(this);
    m_sortSign->setSingleShot(true);
    connect(m_sortSign, &QTimer::timeout, this, [this] {
        if (!model->sorting() || m_sortProgress)
            return;
        m_sortProgress = new WorkProgress(this);
        connect(m_sortProgress, &QProgressDialog::canceled, model, &storage::ResultListModel::cancelSort);
        startProgress(m_sortProgress, 0, tr("排序"), tr("正在排序,请等待..."));
    });
    connect(model, &storage::ResultListModel::sortStarted, this, &resultdlg::sortStarted);
    connect(model, &storage::ResultListModel::sortAboutToApply, this, &resultdlg::sortAboutToApply);
    connect(model, &storage::ResultListModel::sortFinished, this, &resultdlg::sortFinished);

    showView(uid.isEmpty() ? records::ListView::wholeList() : records::ListView::person(uid));
    tableView->setColumnWidth(1, windowfit::dpiScaled(150, tableView));

    windowfit::fitToScreen(this, QSize(700, 600));

    connect(searchButton, SIGNAL(clicked()), this, SLOT(searchData()));
    connect(backButton, SIGNAL(clicked()), this, SLOT(searchDataWhole()));
    connect(filterButton, SIGNAL(clicked()), this, SLOT(searchDataSelected()));
    connect(reportButton, SIGNAL(clicked()), this, SLOT(setCurrentData()));
    connect(reportButton, SIGNAL(clicked()), this, SLOT(emDisplayData()));
    connect(reportButton, SIGNAL(clicked()), this, SLOT(viewReport()));
    connect(tableView, SIGNAL(clicked(QModelIndex)), this, SLOT(setCurrentData()));
    connect(tableView, SIGNAL(doubleClicked(QModelIndex)), this, SLOT(emDisplayData()));
    connect(deleteButton, SIGNAL(clicked()), this, SLOT(deleteData()));
    connect(exportButton, SIGNAL(clicked()), this, SLOT(dataExport()));
    connect(importButton, SIGNAL(clicked()), this, SLOT(dataImport()));
    connect(selectAllButton, SIGNAL(clicked()), this, SLOT(selectAllRows()));
    connect(printButton, SIGNAL(clicked()), this, SLOT(setCurrentData()));
    connect(printButton, SIGNAL(clicked()), this, SLOT(emDisplayData()));
    connect(printButton, SIGNAL(clicked()), this, SLOT(batchPrint()));
    connect(uploadButton, SIGNAL(clicked()), this, SLOT(dataUpload()));
    uploader = new upload::Uploader(upload::readUploadTimeout(QStringLiteral("./software.ini")), this);
}

resultdlg::~resultdlg()
{
    tableView->setModel(nullptr);
    delete model;
}

void resultdlg::showView(const records::ListView &view)
{
    m_view = view;
    m_everyRow = false;
    m_leftOut.clear();
    QString error;
    if (model->show(records::viewColumns(view), view.rows(), &error)) {
        listNotice->hide();
    } else {
        // No rows read is not "no rows": the list says so.
        listNotice->setText(tr("测量结果列表未能读出:%1。请稍后按“返回”重新读取。").arg(storage::failureReason(error)));
        listNotice->show();
    }
    showOrder();
    // Captions of every section: those of this view, none left over from
    // another.
    const QStringList captions = records::viewCaptions(view, global::language);
    for (int column = 0; column < model->columnCount(); ++column)
        model->setHeaderData(column, Qt::Horizontal, captions.value(column));
    // Every caption whole.
    windowfit::makeRoomForHeaders(tableView);

    mapper->clearMapping();
    mapper->addMapping(testIdEdit, records::testIdColumn(view));
    mapper->addMapping(birthYearEdit, records::birthYearColumn(view));
    testIdEdit->clear();
    birthYearEdit->clear();
    mapper->toFirst();
}

void resultdlg::showOrder()
{
    // The caption the rows are ordered by: the one sorted by, else the
    // TestID's when the newest come first, else none (as stored).
    const storage::ResultRows rows = model->rows();
    int section = -1;
    Qt::SortOrder order = Qt::DescendingOrder;
    if (!rows.orderColumn.isEmpty()) {
        section = model->columns().indexOf(rows.orderColumn);
        order = rows.ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    } else if (rows.newestFirst) {
        section = records::testIdColumn(m_view);
    }
    tableView->horizontalHeader()->blockSignals(true);
    tableView->horizontalHeader()->setSortIndicator(section, order);
    tableView->horizontalHeader()->blockSignals(false);
}

void resultdlg::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (m_selecting)
        return;
    if (!m_everyRow && selected.size() == 1 && selected.first().top() == 0
        && selected.first().bottom() == model->rowCount() - 1) {
        // Every row selected in the table itself (Ctrl+A): as "全选".
        m_everyRow = true;
        m_leftOut.clear();
        return;
    }
    if (!m_everyRow)
        return;
    // After "全选" the selection is every row of the list less the rows
    // unticked since; a row ticked again is in it again.
    const storage::ResultKeys keys = model->keys();
    for (const QItemSelectionRange &range : deselected) {
        for (int row = range.top(); row <= range.bottom() && row < keys.size(); ++row)
            m_leftOut.insert(keys.at(row));
    }
    for (const QItemSelectionRange &range : selected) {
        for (int row = range.top(); row <= range.bottom() && row < keys.size() && !m_leftOut.isEmpty(); ++row)
            m_leftOut.remove(keys.at(row));
    }
}

void resultdlg::sortStarted()
{
    qDebug() << "sorting the list";
    setCursor(Qt::BusyCursor);
    m_sortSign->start(sortSignDelayMs);
}

void resultdlg::sortAboutToApply()
{
    // "全选" is every row in any order: set aside while the rows move, and
    // shown again on them afterwards, rather than each selected row followed.
    if (!m_everyRow)
        return;
    m_reselect = true;
    m_selecting = true;
    tableView->selectionModel()->clearSelection();
    m_selecting = false;
}

void resultdlg::sortFinished(bool applied)
{
    qDebug() << "list sort" << (applied ? "shown" : "given up");
    m_sortSign->stop();
    if (m_sortProgress) {
        m_sortProgress->close();
        m_sortProgress->deleteLater();
        m_sortProgress = nullptr;
    }
    unsetCursor();
    // Given up or failed: the caption shows the order the rows keep; a
    // sort that could not read the rows says so.
    showOrder();
    if (!applied && !model->lastError().isEmpty()) {
        listNotice->setText(tr("排序未能完成:%1。列表保持原来的顺序。").arg(storage::failureReason(model->lastError())));
        listNotice->show();
    } else if (applied) {
        listNotice->hide();
    }
    if (applied) {
        // The rows in sight in the new order and the row in the form are read
        // now, as the first rows are (a lock waited for as by any statement),
        // not left to a paint's quick read; once a wait for the database is
        // over when the new order came inside one.
        storage::LockWait::instance().whenFree(this, [this] {
            const int rows[] = {tableView->rowAt(0), tableView->rowAt(tableView->viewport()->height() - 1),
                                tableView->currentIndex().row()};
            for (const int row : rows) {
                if (row >= 0)
                    model->rowRead(row);
            }
        });
    }
    if (!m_reselect)
        return;
    m_reselect = false;
    m_selecting = true;
    tableView->selectAll();
    for (int row : model->keys().rowsOf(m_leftOut))
        tableView->selectionModel()->select(model->index(row, 0),
                                            QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    m_selecting = false;
}

void resultdlg::selectAllRows()
{
    qDebug() << "select all rows";
    m_selecting = true;
    tableView->selectAll();
    m_selecting = false;
    m_everyRow = true;
    m_leftOut.clear();
}

records::Selection resultdlg::selection() const
{
    const storage::ResultKeys keys = model->keys();
    if (m_everyRow) // every row of the list as it stands (also sorted), less those unticked since
        return records::Selection(keys, m_leftOut);
    const QItemSelection ranges = tableView->selectionModel()->selection();
    if (ranges.size() == 1 && ranges.first().top() == 0 && ranges.first().bottom() == keys.size() - 1)
        return records::Selection(keys, {}); // every row, selected in the table itself
    // The rows ticked, in the order the selection lists them: its ranges in
    // turn, each from its top; each row once.
    storage::ResultKeys chosen;
    QBitArray seen(keys.size());
    for (const QItemSelectionRange &range : ranges) {
        for (int row = qMax(0, range.top()); row <= range.bottom() && row < keys.size(); ++row) {
            if (seen.testBit(row))
                continue;
            seen.setBit(row);
            chosen.append(keys.at(row));
        }
    }
    chosen.squeeze();
    return records::Selection(chosen);
}

QVector<int> resultdlg::tickedRows() const
{
    QVector<int> rows;
    const int count = model->rowCount();
    for (const QItemSelectionRange &range : tableView->selectionModel()->selection()) {
        for (int row = qMax(0, range.top()); row <= range.bottom() && row < count; ++row)
            rows << row;
    }
    return rows;
}

void resultdlg::searchData()
{
    qDebug() << "searchData function";
    const QString text = searchEdit->text();
    records::ListView next;
    next.grouped = m_view.grouped;
    next.groups = m_view.groups;
    if (!text.isEmpty()) {
        next.filter = records::RowFilter::Contains;
        next.text = text;
    }
    showView(next);
}

void resultdlg::searchDataWhole()
{
    qDebug() << "search data whole function";
    showView(records::ListView::wholeList());
}

void resultdlg::searchDataSelected()
{
    qDebug() << "search data selected item function";
    records::ListView next;
    next.grouped = true;
    for (int group = 0; group < groupChecks.size(); ++group) {
        if (groupChecks.at(group)->isChecked())
            next.groups << group;
    }
    const QString text = searchEdit->text();
    if (!text.isEmpty()) {
        next.filter = records::RowFilter::StartsWith;
        next.text = text;
    }
    showView(next);
}

void resultdlg::setCurrentData()
{
    qDebug() << "set current data function";
    selectedTestID = testIdEdit->text();
    qDebug() << "selectedRow= " << tableView->currentIndex().row() << "selectedTestID= " << selectedTestID;
}

void resultdlg::emDisplayData()
{
    const QString testID = testIdEdit->text();
    if (testID.isEmpty()) // no row: the result in focus stays
        return;
    global::resultInFocus().setTestID(testID);
    qDebug() << "selected globalTestID= " << global::resultInFocus().testID();
    qDebug() << "emDisplayData function";
    emit signDisplayData();
}

std::optional<QString> resultdlg::knownAgeMode(const QString &testID)
{
    return agequestion::knownMode(testID);
}

QString resultdlg::askAgeMode(QWidget *parent, const QString &testID)
{
    return agequestion::askMode(parent, testID);
}

void resultdlg::viewReport()
{
    qDebug() << "viewReport function";
    const QString testID = testIdEdit->text();
    if (testID.isEmpty())
        return;
    // The report of the row: its own person's age chooses the children's
    // sheet; the person in focus and the next test are not touched.
    reportdlg dialog;
    dialog.showResult(testID);
    dialog.setAgeMode(askAgeMode(this, testID));
    emit reportOpened(&dialog);
    dialog.exec();
}

void resultdlg::deleteData()
{
    qDebug() << "deleteData function";
    const records::Selection chosen = selection();
    qDebug() << "selected rows:" << chosen.count();
    if (chosen.isEmpty()) {
        Notifier::instance().warning(this, tr("警告"), tr("没有选择记录！"), QMessageBox::Cancel);
        return;
    }
    if (Notifier::instance().warning(this, tr("删除数据"), tr("你确定删除所选记录吗？"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        qDebug() << "you press no";
        return;
    }
    qDebug() << "you press yes";
    // The progress from here on: the rows are read first.
    WorkProgress progress(this);
    startProgress(&progress, chosen.count(), tr("正在删除数据，请等待..."),
                  progressLabel(0, chosen.count(), QStringLiteral("删除"), global::language));
    // A row shown as waiting (its page could not be read) is not deleted
    // by the key behind it: it is read first, or nothing is deleted.
    if (!m_everyRow && !model->rowsRead(tickedRows())) {
        progress.close();
        Notifier::instance().warning(
            this, tr("删除数据"),
            tr("所选记录中有的还没有从数据库读出(数据库正被其他程序使用),没有删除任何记录。请稍后再试。"));
        return;
    }
    const QStringList testIDs = chosen.testIDs();
    ProgressPace pace(progressIntervalMs);
    const storage::ResultTable::Removed removed =
        storage::ResultTable().removeEach(testIDs, [&](int step, int total) {
            if (pace.due(step - 1, total))
                stepProgress(&progress, step - 1, total, QStringLiteral("删除"), global::language);
            return !progress.wasCanceled();
        });
    // The list as the table now stands, also after a cancel, read while
    // the progress still shows (at a million rows that takes a moment).
    // A refused delete (nothing deleted) leaves the list as it stood.
    if (removed.ok)
        searchDataWhole();
    progress.close();
    // A result in focus that is gone is in focus no more: the window shows
    // no result.
    if (global::resultInFocus().any()) {
        const std::optional<bool> kept = storage::ResultTable().isTaken(global::resultInFocus().testID());
        if (kept && !*kept) {
            global::resultInFocus().clear();
            emit signDisplayData();
        }
    }
    if (!removed.ok) {
        Notifier::instance().warning(this, tr("删除数据"), tr("删除失败: %1").arg(storage::failureReason(removed.error)));
        return;
    }
    qDebug() << "results deleted:" << removed.deleted << "cancelled:" << removed.cancelled;
    if (removed.cancelled)
        Notifier::instance().information(this, tr("删除数据"), tr("已取消,已删除 %n 条", nullptr, removed.deleted));
    else
        Notifier::instance().information(this, tr("删除数据"), tr("已删除 %n 条记录", nullptr, removed.deleted));
}

void resultdlg::dataExport()
{
    qDebug() << "dataExport function";
    const records::Selection chosen = selection();
    const bool everything = chosen.isEmpty();
    if (everything)
        Notifier::instance().warning(this, tr("警告"), tr("没有选择记录，全部导出！"));
    const QString fileName =
        FileDialogProvider::instance().saveFileName(this, tr("CSV file"), QStringLiteral("../"), tr("Files (*.csv)"));
    if (fileName.isEmpty())
        return;
    auto file = std::make_unique<QSaveFile>(fileName);
    QString refused;
    if (!filewrite::open(*file, &refused)) {
        Notifier::instance().warning(this, tr("导出数据"), tr("文件无法打开!") + QLatin1Char('\n') + refused);
        return;
    }
    qDebug() << "exporting" << (everything ? QStringLiteral("every result") : QString::number(chosen.count()));
    // The rows are read and written on a thread of their own: the progress
    // shows at once, before the first row is read, and its Cancel works
    // however long the database takes.
    WorkProgress progress(this);
    const int total = everything ? 0 : chosen.count();
    startProgress(&progress, total, tr("正在导出数据，请等待..."),
                  progressLabel(0, total, QStringLiteral("导出"), global::language));
    records::ExportJob job;
    job.progressIntervalMs = progressIntervalMs;
    connect(&job, &records::ExportJob::progress, &progress, [&progress](int done, int total) {
        progress.showStep(done, total, QStringLiteral("导出"), global::language);
    });
    connect(&progress, &QProgressDialog::canceled, &job, &records::ExportJob::cancel);
    records::ExportOutcome outcome;
    if (progress.wasCanceled()) {
        // Cancelled while the progress was being put on the screen: the
        // export never starts (a job started and stopped at once could
        // still write every row before it looked).
        outcome.ok = true;
        outcome.cancelled = true;
    } else {
        QEventLoop wait;
        connect(&job, &records::ExportJob::finished, &wait, [&](const records::ExportOutcome &ended) {
            outcome = ended;
            wait.quit();
        });
        job.start(std::move(file), chosen, everything);
        wait.exec();
    }
    progress.close();
    if (!outcome.ok) {
        Notifier::instance().warning(this, tr("导出数据"), tr("导出失败: %1").arg(outcome.error));
        return;
    }
    // A cancelled export writes nothing: the file that was there stays.
    if (outcome.cancelled) {
        qDebug() << "result export cancelled after" << outcome.rows << "of" << outcome.total << ", no file written";
        Notifier::instance().information(this, tr("导出数据"), tr("已取消,没有导出任何数据"));
        return;
    }
    qDebug() << "results exported:" << outcome.rows << "of" << outcome.total;
    Notifier::Message done;
    done.kind = Notifier::Kind::Information;
    done.title = tr("导出数据成功");
    done.text = tr("信息已保存在%1!").arg(fileName);
    done.buttonTexts = QStringList{tr("确定")};
    Notifier::instance().show(this, done);
}

// The lines an import did not store, each with its reason (the first few).
QString resultdlg::skippedLinesText(const records::ImportOutcome &outcome)
{
    constexpr int shown = 10;
    QString text;
    for (int i = 0; i < outcome.notStored.size() && i < shown; ++i) {
        const auto &line = outcome.notStored.at(i);
        text += QLatin1Char('\n') + tr("第%1行: %2").arg(line.line).arg(line.reason);
    }
    const int unlisted = outcome.skipped + outcome.alreadyStored - qMin(shown, outcome.notStored.size());
    if (unlisted > 0)
        text += QLatin1Char('\n') + tr("另有%n行未列出,见日志", nullptr, unlisted);
    return text;
}

void resultdlg::dataImport()
{
    qDebug() << "dataImport function";
    const QString fileName =
        FileDialogProvider::instance().openFileName(this, tr("CSV file"), QStringLiteral("../"), tr("Files (*.csv)"));
    if (fileName.isEmpty()) {
        qDebug() << "No file Name! ";
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Cannot open the file: " << file.errorString();
        Notifier::instance().warning(this, tr("导入数据"), tr("文件无法打开!"));
        return;
    }
    // The progress shows from the click on: reading a large file for its
    // encoding takes a while before the first row is stored.
    WorkProgress progress(this);
    startProgress(&progress, 0, tr("正在导入数据，请等待..."), progressLabel(0, 0, QStringLiteral("导入"), global::language));
    // Read as it was written: the encoding its mark names, UTF-8, or the
    // one the operator picks.
    const textencoding::Encoding encoding = importEncoding(this, file, fileName, tr("导入数据"));
    if (!encoding.isValid())
        return;
    ProgressPace pace(progressIntervalMs);
    const records::ImportOutcome outcome = records::importResults(
        file, encoding, progressSteps(&progress, &pace, QStringLiteral("导入"), global::language),
        [this](const csvtext::Record &record) {
            return askImportUnended(this, tr("导入数据"), csvtext::unendedQuestion(record));
        });
    file.close();
    // The list as the table now stands, read while the progress still shows.
    searchDataWhole();
    progress.close();
    if (outcome.ok && outcome.persons > 0)
        emit personsRegistered(outcome.persons);
    if (!outcome.ok) {
        Notifier::instance().warning(this, tr("导入数据"), tr("导入失败,没有保存任何数据: %1").arg(outcome.error));
        return;
    }
    const QString counts = tr("%1,%2,%3,%4")
                               .arg(tr("读取 %n 行", nullptr, outcome.read), tr("导入 %n 条", nullptr, outcome.stored),
                                    tr("已存在 %n 条", nullptr, outcome.alreadyStored),
                                    tr("跳过 %n 行", nullptr, outcome.skipped))
        + skippedLinesText(outcome);
    if (outcome.cancelled) {
        Notifier::instance().information(this, tr("导入数据"), tr("已取消,已导入 %n 条", nullptr, outcome.stored)
                                                                  + QLatin1Char('\n') + counts);
        return;
    }
    Notifier::Message done;
    done.kind = Notifier::Kind::Information;
    done.title = tr("导入数据成功");
    done.text = tr("信息已导入成功") + QLatin1Char('\n') + counts;
    done.buttonTexts = QStringList{tr("确定")};
    Notifier::instance().show(this, done);
}

void resultdlg::batchPrint()
{
    qDebug() << "batch print function";
    const records::Selection chosen = selection();
    if (chosen.isEmpty()) {
        Notifier::instance().warning(this, tr("警告"), tr("没有所选数据!"), QMessageBox::Cancel);
        return;
    }
    // One entry per selected row, in the order of the selection.
    qDebug() << "printing" << chosen.count() << "results";
    if (global::printMode != QLatin1String("0")) {
        reportdlg::handOverToFormPrinter(this, chosen.testIDs());
        return;
    }

    qDebug() << "printReportWithPic function, sheet chosen:" << global::presetSheet;
    // Asked at most once, about a result of another year not answered
    // before; the answer holds for every such page of the batch, and after
    // it for their reports wherever they are drawn.
    const QString asked = ageQuestionTestID(chosen);
    const QString answer = asked.isEmpty() ? QStringLiteral("current") : askAgeMode(this, asked);
    // Each page for its own result: its person's age and sheet, its age by
    // the rule its own report window draws it by (this year's result by this
    // year, one answered before by its answer). The result in focus stays
    // the one the window shows.
    auto render = [&answer](const QString &testID) {
        report::RenderRequest request = report::settingsRequest();
        request.testID = testID;
        const std::optional<QString> known = knownAgeMode(testID);
        if (!known)
            global::ageAnswers().remember(testID, answer);
        request.ageMode = known.value_or(answer);
        return report::renderReport(request);
    };
    // The first page is drawn before the printer is asked for: a database
    // another program holds sends nothing to the printer.
    int firstAt = 0;
    const QVector<QByteArray> firstID = chosen.next(&firstAt, 1);
    std::optional<report::RenderedReport> firstPage;
    if (!firstID.isEmpty()) {
        // A page takes a moment to draw: the pointer says so.
        const BusyPointer busy;
        firstPage = render(QString::fromUtf8(firstID.first()));
        if (!firstPage->whole()) {
            qDebug() << "nothing printed: the first report was not read whole:" << firstPage->readFailure;
            Notifier::instance().warning(this, tr("打印"), report::notWholeText(firstPage->readFailure));
            return;
        }
    }
    const std::unique_ptr<QPrinter> printer = PrinterProvider::instance().createPrinter(QPrinter::ScreenResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setFullPage(true);
    if (!PrinterProvider::instance().choose(printer.get(), nullptr))
        return;
    // Printed into a file: beside it, replacing it only once whole.
    PrintedFile file(*printer);
    QString refused;
    QPainter painter;
    if (!file.ready(&refused) || !painter.begin(printer.get())) {
        Notifier::instance().warning(this, tr("打印"),
                                     tr("打印机无法开始打印。") + (refused.isEmpty() ? QString() : QLatin1Char('\n') + refused));
        return;
    }
    const int pages = chosen.count();
    WorkProgress progress(this);
    startProgress(&progress, pages, tr("正在打印，请等待..."), progressLabel(0, pages, QStringLiteral("打印"), global::language));
    ProgressPace pace(progressIntervalMs);
    const QRect page = painter.viewport();
    bool finished = true;
    bool cancelled = false;
    int drawn = 0;       // the pages drawn so far
    QString readFailure; // a page that could not be read whole ends the job
    QStringList cut;     // the pages whose diagnosis the sheet cuts
    // The TestIDs a page of them at a time, in the order of the selection.
    int at = 0;
    QVector<QByteArray> next;
    for (int i = 0; i < pages; ++i) {
        if (next.isEmpty())
            next = chosen.next(&at, 64);
        if (next.isEmpty())
            break;
        const QString testID = QString::fromUtf8(next.takeFirst());
        qDebug() << "当前要打印的是：" << testID;
        const report::RenderedReport rendered = i == 0 && firstPage ? *firstPage : render(testID);
        if (!rendered.whole()) {
            readFailure = rendered.readFailure;
            break;
        }
        if (!rendered.diagnosisWhole)
            cut << testID;
        // The sheet fills the page's width or height, anchored top left.
        const QSize size = rendered.image.size().scaled(page.size(), Qt::KeepAspectRatio);
        painter.setViewport(page.x(), page.y(), size.width(), size.height());
        painter.setWindow(rendered.image.rect());
        painter.drawImage(0, 0, rendered.image);
        drawn = i + 1;
        if (pace.due(i + 1, pages))
            stepProgress(&progress, i + 1, pages, QStringLiteral("打印"), global::language);
        if (i + 1 < pages) {
            if (progress.wasCanceled()) {
                qDebug() << "batch print cancelled after" << i + 1 << "pages";
                cancelled = true;
                break;
            }
            if (!printer->newPage()) {
                finished = false;
                break;
            }
        }
    }
    if (!readFailure.isEmpty()) {
        // No sheet goes out that is not the whole stored report: the job
        // is called off.
        qDebug() << "batch print called off: a report was not read whole:" << readFailure;
        printer->abort();
        painter.end();
        progress.close();
        Notifier::instance().warning(this, tr("打印"),
                                     tr("打印未能完成。") + QLatin1Char('\n') + report::notWholeText(readFailure));
        return;
    }
    // Pages on paper are out; a file cancelled is not put in place. Either
    // way the operator is told what was done; the progress shows until the
    // job is ended.
    if (cancelled && file.intoFile()) {
        painter.end();
        progress.close();
        Notifier::instance().information(this, tr("打印"), tr("已取消,没有写出文件"));
        return;
    }
    QString reason;
    const bool ended = painter.end() && finished;
    const bool kept = file.finish(ended, &reason);
    progress.close();
    if (!kept) {
        Notifier::instance().warning(this, tr("打印"),
                                     tr("打印未能完成。") + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
        return;
    }
    if (cancelled)
        Notifier::instance().information(this, tr("打印"), tr("已取消,已打印 %n 页", nullptr, drawn));
    // Said once for the job, naming the pages it is about.
    if (!cut.isEmpty())
        Notifier::instance().information(this, report::diagnosisCutTitle(), report::diagnosisCutText(cut, pages));
}

void resultdlg::dataUpload()
{
    qDebug() << "dataUpload function";
    const records::Selection chosen = selection();
    qDebug() << "selectedRow=" << chosen.count();
    if (chosen.isEmpty()) {
        Notifier::instance().warning(this, tr("警告"), tr("没有选择记录！"), QMessageBox::Cancel);
        return;
    }
    const QString address = global::ServerAddress;
    if (address.isEmpty()) {
        Notifier::Message none;
        none.kind = Notifier::Kind::Information;
        none.title = tr("上传地址");
        none.text = tr("没有数据上传地址");
        none.buttonTexts = QStringList{tr("确定")};
        Notifier::instance().show(this, none);
        return;
    }
    if (m_batchUpload)
        return; // one at a time: its progress dialog is in front
    if (address.startsWith(QLatin1String("https"), Qt::CaseInsensitive) && !QSslSocket::supportsSsl())
        qDebug().noquote() << "notSupportsSsl" << QSslSocket::sslLibraryBuildVersionString();
    // What is sent is what is stored, read and made into parts on a thread
    // of its own while the window goes on; the uploader checks the server's
    // certificate as every HTTPS request of the program does, and a part
    // succeeds only on a 2xx answer saying "upload ok".
    m_batchUpload = new records::BatchUpload(*uploader, batchUploadLimits, this);
    m_uploadProgress = new WorkProgress(this);
    connect(m_uploadProgress, &QProgressDialog::canceled, m_batchUpload, &records::BatchUpload::cancel);
    startProgress(m_uploadProgress, chosen.count(), tr("正在上传数据，请等待..."),
                  progressLabel(0, chosen.count(), QStringLiteral("上传"), global::language));
    connect(m_batchUpload, &records::BatchUpload::progress, this, [this](int delivered, int selected) {
        if (!m_uploadProgress)
            return;
        m_uploadProgress->showStep(delivered, selected, QStringLiteral("上传"), global::language);
    });
    connect(m_batchUpload, &records::BatchUpload::finished, this, &resultdlg::batchUploadFinished);
    m_batchUpload->start(chosen, QUrl(address, QUrl::TolerantMode));
}

void resultdlg::batchUploadFinished(const records::BatchUploadOutcome &outcome)
{
    if (m_uploadProgress) {
        m_uploadProgress->close();
        m_uploadProgress->deleteLater();
        m_uploadProgress = nullptr;
    }
    if (m_batchUpload) {
        m_batchUpload->deleteLater();
        m_batchUpload = nullptr;
    }
    QStringList details;
    if (outcome.parts.size() > 1)
        details << tr("已送达 %n 条,分部分发送:%1", nullptr, outcome.delivered).arg(records::partsText(outcome.parts));
    if (outcome.unknown > 0)
        details << tr("结果不明 %n 条:已发出,但没有等到服务器的回答,不知道它是否收到了。", nullptr, outcome.unknown);
    if (outcome.notSent() > 0 && !outcome.ok())
        details << tr("没有送达 %n 条,请重新选择后再上传。", nullptr, outcome.notSent());
    if (outcome.withoutRow > 0)
        details << tr("%n 个测试编号没有保存的结果,没有发送。", nullptr, outcome.withoutRow);
    const QString more = details.isEmpty() ? QString() : QLatin1Char('\n') + details.join(QLatin1Char('\n'));
    if (outcome.cancelled) {
        Notifier::instance().information(this, tr("上传数据"), tr("批量上传已取消。") + more);
        return;
    }
    if (!outcome.ok()) {
        // Ended on a part whose answer never came: not known to have failed.
        const bool unknown = !outcome.parts.isEmpty() && !outcome.parts.last().known;
        Notifier::instance().warning(this, tr("上传数据"),
                                     (unknown ? tr("批量数据上传结果不明:%1") : tr("批量数据上传失败:%1"))
                                             .arg(outcome.failure)
                                         + more);
        return;
    }
    Notifier::Message done;
    done.kind = Notifier::Kind::Information;
    done.title = tr("上传数据");
    done.text = tr("批量数据上传成功") + more;
    done.buttonTexts = QStringList{tr("确定")};
    Notifier::instance().show(this, done);
}
