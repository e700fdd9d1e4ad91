#pragma once

#include "settingsstore.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPalette>

#include <functional>
#include <utility>

class QCheckBox;
struct UnsavedPiece;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class myQComboBox;

// The settings dialog "系统设置": one scrolling page of groups, each with its
// own button that stores that one setting at once (table and global state,
// both through settingsstore); there is no overall OK or Cancel. Passwords go to the system's credential
// store, never into the tables.
//
// Whoever opens it connects signTimerStop()/signTimerStart() to its polling
// switches and signchangeMeasure() to its unit refresh; the link to the
// instrument is expected to be closed (and a PC-controlled test ended)
// before the dialog opens.
class connectconfig : public QDialog
{
    Q_OBJECT
public:
    connectconfig();
    ~connectconfig() override;

    // Closing (Escape, the close button, a mode stored) with a setting
    // typed or chosen and not stored by its own button asks first: store
    // each such setting, throw them away, or stay.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:

    // Lists the serial ports for "串口扫描"; the system's list by default.
    std::function<QStringList()> listPorts;

    // Widgets the slots read. Public so that a test can fill them in as an
    // operator would.
    QPalette greyPalette, normalPalette;
    bool smallScreen = false;

    QLineEdit *unitNameEdit, *unitPhoneEdit, *unitCodeEdit;
    QPushButton *unitSureButton;

    myQComboBox *commModeCombo;
    QPushButton *commModeSureButton;
    QPushButton *portScanButton;
    myQComboBox *portCombo;
    QPushButton *portSureButton;
    QLineEdit *ipEdit;
    QPushButton *ipSureButton;

    myQComboBox *printModeCombo;
    QPushButton *printModeSureButton;
    // Shown while this run prints with another mode than the one stored
    // (the position editor's "打印测试页"): the choice shows the mode in force.
    QLabel *printModeNote = nullptr;
    myQComboBox *sheetCombo;
    QPushButton *sheetSureButton;
    QCheckBox *junrenCheck;
    QPushButton *printSettingButton;

    myQComboBox *languageCombo;
    QPushButton *languageSureButton;

    myQComboBox *measureCombo;
    QPushButton *measureSureButton;

    QLineEdit *backupEdit;
    QPushButton *backupSaveButton, *backupChooseButton;
    myQComboBox *imageModeCombo;
    QPushButton *imageModeSaveButton;

    QLineEdit *personAddressEdit, *serverAddressEdit, *reportAddressEdit;
    QPushButton *httpSaveButton;

    myQComboBox *dbModeCombo;
    QPushButton *dbModeSureButton;
    QLineEdit *dbServerEdit;
    myQComboBox *dbTypeCombo;
    QLineEdit *dbNameEdit, *dbAccountEdit, *dbPasswordEdit;
    QPushButton *dbChangeButton, *dbSaveButton, *dbMappingButton;

    myQComboBox *ftpModeCombo;
    QPushButton *ftpModeSureButton;
    QLineEdit *ftpServerEdit, *ftpPortEdit, *ftpUserEdit, *ftpPasswordEdit, *ftpPathEdit;
    QPushButton *ftpChangeButton, *ftpSaveButton;

    QLineEdit *fontSizeEdit;
    QPushButton *fontSizeSureButton;

    // Shown over the groups when the settings tables could not be read:
    // why, and "重新读取".
    QLabel *readProblemLabel = nullptr;
    QPushButton *readAgainButton = nullptr;

    // Kept outside the page and never shown: the stored print mode and
    // units as codes, and the polling mode.
    myQComboBox *printCodeCombo, *measureCodeCombo, *pollModeCombo;

signals:
    void signTimerStart();
    void signTimerStop();
    void signchangeMeasure();
    void signchangeprintMode();
    // A dialog this one opens, right before it runs (the mapping dialogs and
    // the print position editor).
    void dialogOpened(QDialog *dialog);

public slots:
    void modifyUnit();
    void sheetSelect();
    void commModeSelect();
    void portScan();
    void enableButtonSerial(bool enable);
    void enableButtonNet(bool enable);
    void setIP();
    void setHttpServer();
    void setHttpAddress();
    void setBeiFen();
    void setBaoBaoMing();
    void commautoModeSelect();
    void langModeSelect();
    void measureModeSelect();
    void printModeSelect();
    void portSure();
    void DBChange();
    void FTPChange();
    void DBModeChange();
    void FTPModeChange();
    void setDB();
    void setFTP();
    void printModeSetting();
    void usersDBconfig();
    void daoruBeiFen();
    void fontSizeSelect();

private:
    // The page: one group of settings after the other, in reading order.
    void buildPage();
    void addGroup(QGroupBox *box);
    QGroupBox *choiceGroup(const QString &title, const QString &label, myQComboBox *choice, QPushButton *sure);
    void buildSiteGroup();
    void buildLinkGroup();
    void buildSheetGroup();
    void buildLanguageGroup();
    void buildUnitsGroup();
    void buildBackupGroup();
    void buildHttpGroup();
    void buildDatabaseGroup(const QStringList &modeItems);
    void buildFtpGroup(const QStringList &modeItems);
    void buildFontSizeGroup();
    void buildHiddenChoices();
    // Lays the groups of settings out in `count` columns (2 or 3), read
    // column by column.
    void arrangeColumns(int count);
    // Fills the fields from the settings tables; false, with the reason in
    // unreadReason, when a table could not be read. The page then offers
    // nothing to save (readTablesAgain()).
    bool fillFromTables();
    // Reads the tables again after a read that failed: the groups take
    // saves again once every table was read.
    void readTablesAgain();
    void showReadState();
    // The print mode choice: the mode in force, and the note when it is not
    // the one stored.
    void showPrintMode();
    void connectButtons();
    // The Unit fields of the page (site, serial port, backup folder,
    // picture naming): shown, as they stand, and saved together (and put
    // in force), then shown as stored; true when stored.
    void showUnitFields(const settingsstore::UnitFields &fields);
    settingsstore::UnitFields unitFields() const;
    bool saveUnitGroup();
    // False, with a message naming the field, when one of `fields` holds a
    // control character: nothing is saved then.
    bool refuseControlCharacters(const QString &title, const QList<std::pair<QString, QLineEdit *>> &fields);
    // The same for the fields every save of the Unit row stores together.
    bool refuseControlCharactersInUnit(const QString &title);
    void lockDB(bool locked);
    void lockFTP(bool locked);
    void warn(const QString &title, const QString &text);
    // What the operator is told when a setting could not be saved, with why.
    QString saveFailure() const;
    // What the operator is told when a stored or chosen value is not one
    // the program knows.
    QString unknownValue(const QString &value) const;
    // Stores a typed password when it differs from the one the field showed
    // (`shown`, updated); returns the store's reason when it refused it.
    QString storePasswordIfChanged(const QString &name, QString &shown, const QString &typed);

    // What each setting's fields showed as stored, and marking them so
    // after a save; the settings with a field that differs.
    QString fieldValue(const QWidget *field) const;
    void keepAsStored(const QList<QWidget *> &fields);
    QList<UnsavedPiece> unsavedSettings();
    QHash<const QWidget *, QString> m_storedValues;
    bool m_asking = false; // the close question is open

    QList<QWidget *> focusOrder;
    // A read of the settings tables that could not run (the database's
    // reason; empty: everything shown is as stored). While it is set the
    // groups are disabled, so nothing shown can be saved over the tables.
    QString unreadReason;
    QWidget *readProblemRow = nullptr;
    QString lastSaveError; // the database's reason of the last failed save
    QString storedCommMode; // the link type as read ("serial"/"net"; empty: not read)
    QList<QWidget *> settingGroups; // in reading order
    QString dbPasswordShown, ftpPasswordShown; // the passwords in force when the fields were filled
    QString storedImageMode; // Unit.add2 as read or last stored: kept while its choice is not changed
    QString storedPrintMode; // Unit.printMode as read or last stored
};
