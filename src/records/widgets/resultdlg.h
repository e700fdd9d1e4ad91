#pragma once

#include "batchupload.h"
#include "resultimport.h"
#include "selection.h"
#include "resultlist.h"
#include "resultlistmodel.h"
#include "uploader.h"

#include <QDialog>

#include <optional>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDataWidgetMapper;
class QItemSelection;
class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class WorkProgress;
class QPushButton;
class QTableView;
class QTimer;

// The data list: stored results, all of them or one person's, searched by
// name or number, narrowed to groups of columns; the report of one result,
// deleting, the CSV export of the selected results and the import of a
// result file, the batch print and the batch upload of the selected
// results.
class resultdlg : public QDialog
{
    Q_OBJECT
public:
    // An empty `uid` lists every result; any other the results of that
    // person number.
    explicit resultdlg(QString uid);
    ~resultdlg() override;

    QLineEdit *searchEdit = nullptr;
    QPushButton *searchButton = nullptr, *backButton = nullptr, *filterButton = nullptr;
    QComboBox *itemCombo = nullptr;
    QListWidget *itemListWidget = nullptr;
    QCheckBox *weightCheck = nullptr, *waterCheck = nullptr, *fatCheck = nullptr, *proteinCheck = nullptr,
              *muscleCheck = nullptr, *boneCheck = nullptr, *smmCheck = nullptr, *bmiCheck = nullptr,
              *pbfCheck = nullptr, *vfiCheck = nullptr, *bmrCheck = nullptr, *edemaCheck = nullptr,
              *whrCheck = nullptr, *bodyAgeCheck = nullptr, *bodyTypeCheck = nullptr, *scoreCheck = nullptr,
              *segmentCheck = nullptr, *segmentWaterCheck = nullptr;
    QList<QCheckBox *> groupChecks; // the 18 above, in group order
    QDataWidgetMapper *mapper = nullptr;
    QPushButton *exportButton = nullptr, *importButton = nullptr, *uploadButton = nullptr, *deleteButton = nullptr,
                *reportButton = nullptr, *printButton = nullptr, *selectAllButton = nullptr;
    QLineEdit *testIdEdit = nullptr, *birthYearEdit = nullptr;
    QTableView *tableView = nullptr;
    // Says, above the list, that the list could not be read (the database
    // held by another program, a damaged file); hidden otherwise.
    QLabel *listNotice = nullptr;
    // The rows of the list, fetched a page at a time as they are shown.
    storage::ResultListModel *model = nullptr;
    QString selectedTestID;

    // The batch upload's transfers: one network manager for the dialog's
    // life, the timeout of software.ini ([upload] timeoutMs).
    upload::Uploader *uploader = nullptr;
    // How large one part of a batch upload may be.
    records::BatchUploadLimits batchUploadLimits;

    // How often a long delete or export shows its progress, at most.
    int progressIntervalMs = 100;
    // How long a sort by a caption runs before its progress shows (with
    // its Cancel); the window goes on meanwhile.
    int sortSignDelayMs = 250;

    // The rows the list shows now (columns, filter, order).
    records::ListView view() const { return m_view; }
    // Whether every row of the list is selected ("全选"), less those
    // unticked since.
    bool everyRowSelected() const { return m_everyRow; }
    // The selected rows: in the order the selection reports them, or, after
    // "全选", every row of the list in its order (as sorted), less those
    // unticked since. No text is made per row: the work that takes it goes
    // through the TestIDs itself.
    records::Selection selection() const;

    // How the report of `testID` counts the age, asked of the operator over
    // `parent` when the result is of another year than this and was not
    // asked about before: "current" the age of today, "record" the age in
    // the test year. The answer holds for that result's report wherever it
    // is drawn in this run.
    static QString askAgeMode(QWidget *parent, const QString &testID);
    // The age rule a report of `testID` is drawn by without a question: by
    // this year for a result of this year, else by the answer given for
    // that result; none when it is to be asked.
    static std::optional<QString> knownAgeMode(const QString &testID);

signals:
    void signDisplayData();
    // The report window is about to run (modally) for the result in focus.
    void reportOpened(QDialog *dialog);
    // A result import registered `count` new persons.
    void personsRegistered(int count);

public slots:
    void searchData();
    void searchDataWhole();
    void searchDataSelected();
    void setCurrentData();
    void emDisplayData();
    void viewReport();
    void deleteData();
    void dataExport();
    void dataImport();
    void batchPrint();
    void selectAllRows();
    void dataUpload();
    void batchUploadFinished(const records::BatchUploadOutcome &outcome);

private:
    static QString skippedLinesText(const records::ImportOutcome &outcome);
    void showView(const records::ListView &view);
    void showOrder();
    // The rows ticked in the table (not after "全选").
    QVector<int> tickedRows() const;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void sortStarted();
    void sortAboutToApply();
    void sortFinished(bool applied);

    records::ListView m_view;
    bool m_everyRow = false;
    bool m_selecting = false;  // the dialog itself is changing the selection
    QSet<QByteArray> m_leftOut; // unticked after "全选" (TestIDs in UTF-8)
    bool m_reselect = false;    // "全选" to be shown again after a sort
    QTimer *m_sortSign = nullptr;
    WorkProgress *m_sortProgress = nullptr;
    records::BatchUpload *m_batchUpload = nullptr; // the batch upload under way
    WorkProgress *m_uploadProgress = nullptr;
};
