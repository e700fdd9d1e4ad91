#include "userdlg.h"

#include "failurereason.h"

#include "filedialogs.h"
#include "filewrite.h"
#include "global.h"
#include "longtableview.h"
#include "notifier.h"
#include "personcsv.h"
#include "personmodel.h"
#include "personsearch.h"
#include "persontable.h"
#include "progress.h"
#include "progresstext.h"
#include "progresspace.h"
#include "tableviews.h"
#include "windowfit.h"

#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

userdlg::userdlg()
    : QDialog(nullptr)
{
    setWindowTitle(tr("用户列表"));
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Arial"), 9));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("全部用户列表")));
    auto *searchRow = new QHBoxLayout;
    searchEdit = new QLineEdit;
    searchEdit->setPlaceholderText(tr("请输入姓名或编号查询"));
    searchEdit->setAccessibleName(tr("搜索"));
    searchButton = new QPushButton(tr("搜索"));
    searchRow->addWidget(searchEdit);
    searchRow->addWidget(searchButton);
    layout->addLayout(searchRow);
    listNotice = new QLabel;
    listNotice->setWordWrap(true);
    listNotice->hide();
    layout->addWidget(listNotice);
    tableView = new LongTableView;
    layout->addWidget(tableView);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    importButton = new QPushButton(tr("导入人员"));
    exportButton = new QPushButton(tr("导出人员"));
    deleteButton = new QPushButton(tr("删除"));
    buttonRow->addWidget(importButton);
    buttonRow->addWidget(exportButton);
    buttonRow->addWidget(deleteButton);
    layout->addLayout(buttonRow, 2);

    personModel = new storage::PersonListModel;
    showListRead(initializeModelPerson(personModel));
    tableView->setModel(personModel);
    // Every row the same height: the view places the last of 200,000
    // persons without measuring the rows before it.
    tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableView->setColumnWidth(3, 150);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->setSelectionMode(QAbstractItemView::MultiSelection);
    tableView->hideColumn(6);
    tableView->hideColumn(7);

    // Every column in sight with its whole header.
    windowfit::makeRoomForHeaders(tableView);
    const QMargins margins = layout->contentsMargins();
    windowfit::fitToScreen(
        this, QSize(qMax(700, windowfit::fullWidth(tableView) + margins.left() + margins.right()), 600));

    connect(searchButton, SIGNAL(clicked()), this, SLOT(searchPerson2()));
    connect(importButton, SIGNAL(clicked()), this, SLOT(usersImport()));
    connect(exportButton, SIGNAL(clicked()), this, SLOT(usersExport()));
    connect(deleteButton, SIGNAL(clicked()), this, SLOT(deletePerson()));
}

userdlg::~userdlg()
{
    tableView->setModel(nullptr);
    delete personModel;
}

void userdlg::searchPerson2()
{
    qDebug() << "searchPerson2 function";
    const QString text = searchEdit->text();
    // The filter holds the text itself: the log gets it with a number masked.
    qDebug().noquote() << "person list search" << personsearch::searchLogText(text);
    const int found = selectPersons(personModel, personsearch::dialogFilter(text));
    qDebug() << found;
    showListRead(found >= 0);
}

void userdlg::showListRead(bool read)
{
    // An empty list that could not be read is not "nobody registered".
    listNotice->setText(read ? QString() : personListUnreadText(personModel));
    listNotice->setVisible(!read);
}

void userdlg::refreshPersonU()
{
    qDebug() << "refreshPerson function";
    showListRead(initializeModelPerson(personModel));
    emit signrefreshPerson();
    tableView->hideColumn(6);
    tableView->hideColumn(7);
}

void userdlg::deletePerson()
{
    qDebug() << "deletePerson function";
    QModelIndexList rows;
    {
        // Many rows take a moment to gather: the pointer says so.
        BusyPointer busy;
        rows = tableView->selectionModel()->selectedRows();
    }
    if (rows.isEmpty()) {
        Notifier::instance().warning(this, tr("警告"), tr("没有所选用户！"), QMessageBox::Cancel);
        refreshPersonU();
        return;
    }
    if (Notifier::instance().warning(this, tr("删除用户"), tr("你确定删除所选用户吗？"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        refreshPersonU();
        return;
    }
    // The progress from here on: the rows are looked at and read first.
    WorkProgress progress(this);
    startProgress(&progress, rows.size(), tr("正在删除数据，请等待..."),
                  progressLabel(0, rows.size(), QStringLiteral("删除"), global::language));
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    // A person shown as waiting (not read) is not deleted by the number
    // behind it: read first, or nothing is deleted.
    QVector<int> picked;
    for (const QModelIndex &index : qAsConst(rows))
        picked << index.row();
    if (!personModel->rowsRead(picked)) {
        progress.close();
        Notifier::instance().warning(
            this, tr("删除用户"),
            tr("所选用户中有的还没有从数据库读出(数据库正被其他程序使用),没有删除任何用户。请稍后再试。"));
        return;
    }
    QList<int> ids;
    for (const QModelIndex &index : rows)
        ids << personModel->idAt(index.row());
    // A cancel seen in a step deletes nothing more: neither that row nor
    // later ones. Shown at a human pace: a step per person re-laid out the
    // dialog many times the delete's own work.
    ProgressPace pace(progressIntervalMs);
    const auto steps = progressSteps(&progress, &pace, QStringLiteral("删除"), global::language);
    const storage::PersonTable::Removed result =
        storage::PersonTable().remove(ids, steps);
    // The register as it now stands, read while the progress still shows.
    refreshPersonU();
    progress.close();
    if (!result.ok) {
        Notifier::instance().warning(this, tr("删除用户"), tr("删除失败: %1").arg(storage::failureReason(result.error)));
        return;
    }
    // What was done, also when the operator stopped it half way.
    qDebug() << "persons deleted:" << result.deleted << "cancelled:" << result.cancelled;
    if (result.cancelled)
        Notifier::instance().information(this, tr("删除用户"), tr("已取消,已删除 %n 条", nullptr, result.deleted));
    else
        Notifier::instance().information(this, tr("删除用户"), tr("已删除 %n 条记录", nullptr, result.deleted));
}

void userdlg::usersExport()
{
    qDebug() << "usersExport function";
    const QString fileName =
        FileDialogProvider::instance().saveFileName(this, tr("CSV file"), QStringLiteral("../"), tr("Files (*.csv)"));
    if (fileName.isEmpty())
        return;
    QSaveFile file(fileName);
    QString refused;
    if (!filewrite::open(file, &refused)) {
        Notifier::instance().warning(this, tr("导出数据"), tr("文件无法打开!") + QLatin1Char('\n') + refused);
        return;
    }
    qDebug() << "open successfully and write";
    WorkProgress progress(this);
    startProgress(&progress, 0, tr("正在导出数据，请等待..."), progressLabel(0, 0, QStringLiteral("导出"), global::language));
    // A step shown at a human pace, not one per person: a step per person
    // re-laid out the dialog many times the export's own work.
    ProgressPace pace(progressIntervalMs);
    const personcsv::ExportResult result = personcsv::exportPersons(
        file, progressSteps(&progress, &pace, QStringLiteral("导出"), global::language));
    progress.close();
    // Kept only once every byte is on the disk; a write that failed is
    // told in the operator's words, a read that failed in its own.
    QString reason = result.error;
    const bool failedWrite = result.writeFailed || file.error() != QFileDevice::NoError;
    if (failedWrite)
        reason = filewrite::failureText(file, fileName);
    if ((!result.ok && !result.cancelled) || failedWrite) {
        file.cancelWriting();
        Notifier::instance().warning(this, tr("导出数据"), tr("导出失败: %1").arg(reason));
        return;
    }
    // A cancelled export writes nothing: the file that was there stays.
    if (result.cancelled) {
        file.cancelWriting();
        qDebug() << "person export cancelled after" << result.rows << ", no file written";
        Notifier::instance().information(this, tr("导出数据"), tr("已取消,没有导出任何数据"));
        return;
    }
    if (!filewrite::commit(file, &reason)) {
        Notifier::instance().warning(this, tr("导出数据"), tr("导出失败: %1").arg(reason));
        return;
    }
    qDebug() << "persons exported:" << result.rows;
    Notifier::instance().information(this, tr("导出数据成功"),
                                     tr("已导出 %n 条", nullptr, result.rows) + QLatin1Char('\n')
                                         + tr("信息已保存在%1!").arg(fileName));
}

void userdlg::usersImport()
{
    qDebug() << "usersImport function";
    const QString fileName =
        FileDialogProvider::instance().openFileName(this, tr("选择CSV文件"), QStringLiteral("../"), QStringLiteral("*.csv"));
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Cannot open file for writing: " << file.errorString();
        Notifier::instance().warning(this, tr("导入数据"), tr("文件无法打开!"));
        return;
    }
    qDebug() << "open successfully and write";
    // The progress shows from the click on: reading a large file for its
    // encoding takes a while before the first person is stored.
    WorkProgress progress(this);
    startProgress(&progress, 0, tr("正在导入数据，请等待..."), progressLabel(0, 0, QStringLiteral("导入"), global::language));
    // Read as it was written: the encoding its mark names, UTF-8, or the
    // one the operator picks.
    const textencoding::Encoding encoding = importEncoding(this, file, fileName, tr("导入数据"));
    if (!encoding.isValid())
        return;
    // Shown at a human pace: a step per line re-laid out the dialog
    // thousands of times, many times the import's own work. A cancel is
    // seen at the next step shown.
    ProgressPace pace(progressIntervalMs);
    const personcsv::ImportResult result = personcsv::importPersons(
        file, encoding, progressSteps(&progress, &pace, QStringLiteral("导入"), global::language),
        [this](const csvtext::Record &record) {
            return askImportUnended(this, tr("导入数据"), csvtext::unendedQuestion(record));
        });
    // The register as it now stands, read while the progress still shows.
    refreshPersonU();
    progress.close();
    if (!result.ok) {
        Notifier::instance().warning(this, tr("导入数据"), tr("导入失败,没有保存任何人员: %1").arg(result.error));
        return;
    }
    Notifier::Message done;
    done.kind = Notifier::Kind::Information;
    done.title = result.cancelled ? tr("导入数据") : tr("导入数据完成");
    // A cancelled import keeps the persons taken before the cancel, and says so.
    done.text = (result.cancelled ? tr("已取消,已导入 %n 条", nullptr, result.taken) : tr("人员数据导入完成!"))
                + QLatin1Char('\n') + tr("%1,%2,%3")
                      .arg(tr("导入 %n 人", nullptr, result.taken), tr("已存在 %n 人", nullptr, result.duplicates),
                           tr("跳过 %n 行", nullptr, result.skipped));
    // The lines not taken and the numbers registered already, each with
    // its reason; a long list is cut so the message still fits the screen.
    const int listed = 20;
    for (int k = 0; k < result.skippedLines.size() && k < listed; ++k) {
        const personcsv::SkippedLine &line = result.skippedLines.at(k);
        done.text += QLatin1Char('\n') + tr("第 %1 行: %2").arg(line.line).arg(line.reason);
    }
    const int unlisted = result.skipped + result.duplicates - qMin(listed, int(result.skippedLines.size()));
    if (unlisted > 0)
        done.text += QLatin1Char('\n') + tr("另有 %n 行未列出", nullptr, unlisted);
    done.buttonTexts = QStringList{tr("确定")};
    Notifier::instance().show(this, done);
}
