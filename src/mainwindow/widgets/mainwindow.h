#pragma once

#include <QByteArray>
#include <QImage>
#include <QMainWindow>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QVector>

#include "destinationoutcomes.h"
#include "mainwindowrules.h"
#include "personlistmodel.h"
#include "personsearch.h"
#include "persontable.h"

#include <memory>

class IdCardReader;
namespace measurement { class Station; struct PcTestPerson; } // link -> stored result -> uploads, write-back
namespace storage { struct ResultValues; struct PersonRecord; } // a Result row, a Person row

class QAction;
class QCloseEvent;
class QComboBox;
class QModelIndex;
class QDataWidgetMapper;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QSpinBox;
class QSqlQueryModel;
class QSqlTableModel;
class QTableView;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QToolBar;

// The window the operator works in: toolbar, connection row, person panel
// and result summary.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `station` holds the link, stores every complete record it receives,
    // sends the stored results on and announces what became of them; the
    // window asks it and listens. A window made without one (as a test may)
    // makes its own.
    explicit MainWindow(measurement::Station *station = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The person fields of the result in focus that the uploads read.
    struct CurrentResult
    {
        QString UID, Name, Sex, BodyType;
        int BirthYear = 0;
        double Height = 0, Weight = 0, PBF = 0, BMR = 0, PBF_Min = 0, PBF_Max = 0, Muscle = 0, BMI = 0;
        double age = 0; // years, as the advice sheets take it
    };

    int newFlag = 0;        // 0 normal, 1 adding a person, 2 PC-controlled test
    bool firstOpen = true;  // no value items in the summary yet
    QString unitUUID;       // the site identifier, Unit.UUID
    bool m_siteRead = false; // unitUUID was read (at start or since)
    bool m_doctorRead = false; // the doctor field was filled from a read (at start or since)
    CurrentResult currentResult;
    QString reportPicName, reportPathName;
    QString unitName, unitPhone;

    // The help page of the UI language, relative to the working directory.
    static QString helpPage();

signals:
    void tidChanged(int batchIndex);
    // A modal dialog of the window is about to run (lets a test look at it and close it).
    void dialogOpened(QDialog *dialog);

public slots:
    // Toolbar
    void config();
    void BeginBatch();
    void testBCA();
    void usersList();
    void dataList();
    void DBbackup();
    void uploadData();
    void chart();
    void viewReport();
    void viewNutritionAdvise();
    void viewFitnessAdvise();
    // The diet planning dialog for the person in focus.
    void yinyang();
    // The "打印" button of the advice window on screen.
    void printNutritionAdvise();
    void printFitnessAdvise();
    void help();
    void contract();
    void contractEN();
    void contractPT();

    // Connection row
    void connectRemoteDB();
    void connectBCA();
    void checkBCAState();
    void disconnectBCA();
    void timerStopConfig();
    void timerStartConfig();

    // Person panel
    void addPerson();
    void savePerson();
    void searchPerson();
    void readIDCard();
    void dataListWithPerson();
    void changePerson();
    void lockPersonInfo(double heightinput);
    void unlockPersonInfo();
    void changeMeasure();
    void refreshPerson();
    void clear();
    void personSearchFinished(QNetworkReply *reply);

    // The operator chose the person in `current` of the list (a click, a
    // key): the panel's typed work is saved, thrown away or kept (the
    // list goes back to the person in focus) as the operator answers,
    // then the panel shows the chosen person and it is in focus.
    void personRowChosen(const QModelIndex &current, const QModelIndex &previous);

    // Result section
    void startPCctrl();
    void stopPCctrl();
    void printReport();
    void displayData();
    void setDoctor();

private slots:
    // The window's own result list; no control shows it.
    void searchData();
    void searchDataWhole();
    void displaySetup(QString testID);

public:
    // Widgets, named as the rest of the program refers to them.
    QToolBar *toolBar = nullptr;
    QAction *configAction = nullptr, *testAction = nullptr, *batchAction = nullptr, *usersAction = nullptr,
            *dataListAction = nullptr, *viewReportAction = nullptr, *chartAction = nullptr,
            *nutritionAction = nullptr, *fitnessAction = nullptr, *dietAction = nullptr, *uploadAction = nullptr,
            *backupAction = nullptr, *helpAction = nullptr, *contactAction = nullptr;
    QPixmap validPixmap, errorPixmap, addPersonPixmap, cancelAddPixmap, startTestPixmap, stopTestPixmap;
    QPushButton *remoteDBButton = nullptr;
    QLineEdit *remoteStateEdit = nullptr;
    // What became of the last result at each destination (remote database,
    // result server, picture server, FTP), until the next result: one line
    // naming each state (an ElidedLine), the reasons in its whole text (its
    // tool tip, also on a click); hidden before the first result, its line
    // kept.
    QLabel *destinationLabel = nullptr;
    QLabel *bcaStateLabel = nullptr;
    QLineEdit *bcaStateEdit = nullptr;
    QLabel *stateIconLabel = nullptr;
    QPushButton *connectButton = nullptr, *queryStateButton = nullptr, *disconnectButton = nullptr;
    QLabel *statusBarLabel = nullptr;
    QLabel *databaseWaitLabel = nullptr; // a statement waiting for the local database, and why
    // The result in focus could not be read (the database is busy): said
    // here, once, until a read of a result succeeds; made when first needed.
    QLabel *resultReadLabel = nullptr;
    QString m_damagedResultTold; // the TestID whose damaged values a box has told of
    void showResultReadProblem(const QString &text);

    QGroupBox *personInfoGroup = nullptr, *personListGroup = nullptr;
    QLabel *uidLabel = nullptr, *nameLabel = nullptr, *sexLabel = nullptr, *birthLabel = nullptr,
           *heightLabel = nullptr, *heightUnitLabel = nullptr, *clothesLabel = nullptr, *phoneLabel = nullptr,
           *noteLabel = nullptr;
    QLineEdit *uidEdit = nullptr, *nameEdit = nullptr, *heightEdit = nullptr, *inchEdit = nullptr,
              *heightValueEdit = nullptr, *phoneEdit = nullptr, *noteEdit = nullptr, *searchEdit = nullptr;
    QComboBox *sexCombo = nullptr, *sexValueCombo = nullptr;
    QSpinBox *birthYearSpin = nullptr, *birthMonthSpin = nullptr, *birthDaySpin = nullptr, *clothesEdit = nullptr;
    QPushButton *addPersonButton = nullptr, *readIDCardButton = nullptr, *savePersonButton = nullptr,
                *personDataButton = nullptr, *searchButton = nullptr;
    QTableView *personView = nullptr;
    storage::PersonListModel *personModel = nullptr;
    QDataWidgetMapper *personMapper = nullptr;
    QPalette uidPalette;
    QPalette uidEditPalette; // the palette of an editable number field

    QLineEdit *doctorEdit = nullptr;
    QPushButton *doctorButton = nullptr;
    QLabel *resultCaptionLabel = nullptr;
    QPushButton *startTestButton = nullptr, *stopTestButton = nullptr, *viewReportButton = nullptr,
                *printReportButton = nullptr;
    QTableWidget *summaryTable = nullptr;
    QVector<QTableWidgetItem *> summaryItems; // 24 value cells, empty before the first fill

    QSqlQueryModel *resultModel = nullptr;
    QLineEdit *resultSearchEdit = nullptr;

    // The person lookup's own network manager, kept for the window's life.
    QNetworkAccessManager *personLookupManager = nullptr;
    // The identity-card reader's library; empty: "Termb" beside the program.
    QString idCardLibrary;
    std::unique_ptr<IdCardReader> idCardReader;

    DestinationOutcomes destinationOutcomes;
    // A new result goes out: `automatic` after a stored test, else by hand.
    void showDestinationOutcomes();

protected:
    // Closing the window with typed work on the person panel asks first.
    void closeEvent(QCloseEvent *event) override;

private:
    void loadStartupState();
    void buildToolbar();
    void buildConnectionRow();
    void buildPersonForm();
    // The person form in its grid: eight rows, or `paired` six (the clothes
    // beside the height, the note beside the phone) on a screen too low for
    // eight.
    void arrangePersonForm(bool paired);
    // On a screen too low or too narrow for the window as built: the person
    // form in six rows, the destination line in the result header row, the
    // status lines as narrow as the room asks.
    void fitToRoom();
    void buildPersonList();
    void buildResultSection();
    void bindPersonModel();
    void wire();

    void applyPersonColumns();
    void mapPersonColumns();
    void relinkTableToForm();
    void showHeightAndSex();
    void endAddMode();
    void resetTestButtons();
    void replaceSummaryItems(const QStringList &texts);
    void leaveAddMode();
    double formHeightCm() const;
    bool savePersonFields(double heightCm);
    // "保存人员": true when the panel's person was stored.
    bool savePanel();
    // Puts the person numbered `uid` in focus, and that person's newest
    // result (none: no result): a click on the person, a save.
    void focusPerson(const QString &uid);
    // The panel shows the person in focus (nobody: an empty panel), the
    // list marks that person's row when it lists it; typed work not yet
    // saved stays on the panel. A person in focus who is no longer
    // registered is in focus no more. Moves no focus of its own.
    void showPersonInFocus();
    // The panel filled from the register's row, for a person the list
    // (filtered by a search) does not show.
    void fillPanel(const storage::PersonRecord &person);
    void clearPanel();
    // Whether the panel holds what the operator typed and did not save:
    // the add form with anything in it, or the person in focus with a
    // field other than the register holds.
    bool panelHoldsUnsavedWork() const;
    // The doctor's name typed and not yet stored by its "确定", and its store.
    bool doctorHoldsUnsavedName() const;
    bool storeDoctor();
    QString m_doctorShown;  // the doctor's name as stored or last confirmed
    QString m_panelMeasure; // the units the panel's height is shown in
    // The panel's height as the operator left it (typed, in its units, or
    // the register's): what every unit shows of it is drawn from it, and a
    // save or a PC-controlled test takes it, never a conversion shown.
    mainwindowrules::HeightEntry m_heightEntry;
    bool m_showingHeight = false; // the panel itself sets the height's texts
    // Shows `shown` in the height's fields, the entry kept as it is.
    void showHeight(const mainwindowrules::HeightDisplay &shown);
    // The height's fields as changed by the operator: the entry anew.
    void heightTyped();
    // The units the panel's height is shown in (those in force before the
    // panel first showed one).
    QString panelMeasure() const;
    // Whether the panel may show another person (or the window close):
    // typed work not saved is asked about (保存 / 丢弃 / 取消).
    bool mayLeavePanel();
    bool m_fillingPanel = false; // the panel follows the focus, no operator's choice
    // The person's fields as the panel was last filled with them from the
    // register (the list's row, a read, a save): what is typed is told
    // against them when the register cannot be read, so a lock is no
    // typed work. Empty uid: the panel shows nobody's stored fields.
    storage::PersonRecord m_panelAsFilled;
    void rememberPanelAsFilled();
    QMetaObject::Connection m_rowChosen; // the list's current row -> personRowChosen
    void showContact(const QString &title);
    void openDialog(QDialog *dialog);
    void wireRemoteDatabase();
    void wireUploads();
    void storeRemotePerson(const QString &text, const personsearch::RemoteLookup &found, bool reached);
    // Runs the data list for person `uid` (empty: every result).
    void openDataList(const QString &uid);
    // Whether a result is in focus for what the operator asked (`title`, the
    // caption of the box): without one the operator is told, nothing is done.
    bool resultInFocus(const QString &title);


    // ---- Instrument link (mainwindow_link.cpp) ----
public:
    // The station the window shows.
    measurement::Station &station() { return *m_station; }

signals:
    // A complete received result was handed over to the evaluation: its
    // TestID, and whether it evaluated to a row.
    void testDataHandedOver(const QString &testID, bool evaluated);
    // A handed-over result was stored under `testID` (after any move to a
    // free second), or was not (refused, the same measurement again, or a
    // failed insert).
    void testDataStored(const QString &testID, bool stored);

public slots:
    void disconnectBCA2();
    void batchCollect();
    void BeginBatch2();
    void EndBatch();
    void timerStart();
    void timerStop();
    void timerChange();

private:
    measurement::Station *m_station = nullptr;
    QHBoxLayout *m_resultHeaderRow = nullptr; // the result caption and its buttons
    QWidget *m_resultSpacer = nullptr;        // the room between its test and report buttons
    int m_personColumnsNarrowedBy = 0;        // what the list's number and name give up on a narrow screen
    // Where a box the window raises by itself (the link's warnings, a
    // result's note) goes: over the dialog the operator works in (the batch
    // dialog, the protocol test), else over the window.
    QWidget *boxParent();
    // The PC-controlled test is over (its result stored, or stopped): the
    // panel is released (the operator's add-person form stays as it is).
    void releasePanelAfterTest();
    // The person in the panel (as locked for a test) as the instrument gets it.
    measurement::PcTestPerson panelPerson() const;
    // What the window does with the station's announcements.
    void connectFlow();
    void showStoredResult(const QString &testID, const storage::ResultValues &row, const QString &picturePath);
    void showStoredResultNote(const QString &testID, const QString &text);
    // The measurement received was stored before, under `testID`: the
    // stored result is shown and the operator told.
    void showStoredBefore(const QString &testID, const QString &pictureProblem = QString());
    // What the window keeps of the result it shows.
    void takeShownResult(const QString &testID, const storage::ResultValues &v, const QString &picturePath);
    void showRefusedResult(const QString &testID, const QString &operatorText);
    // ---- end of instrument link ----

    // ---- Advice sheets (mainwindow_advice.cpp) ----
public:
    // Where the advice sheets are kept, relative to the working directory.
    QString adviceFolder = QStringLiteral("../backup/");

private:
    enum class AdviceKind { Nutrition, Fitness };
    void viewAdvice(AdviceKind kind);
    void printAdvice(AdviceKind kind);
    // The picture of the advice window on screen (empty when none is open).
    QImage m_advicePicture[2];
    // ---- end of advice sheets ----
};
