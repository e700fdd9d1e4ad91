/*
 * A settings dialog that reads the stored unit, link, report, language, units, server, database
 * and FTP settings into grouped fields and stores each group through its own confirm or save
 * button. The constructor builds the groups, fills them from the tables, records every field's
 * value as stored, then lays the groups out in two or three columns to fit the screen. Each save
 * slot checks what was typed, writes it through settingsstore and, on success, records its fields
 * as stored; closing compares every field with that record and offers to store, discard or stay.
 * When the tables cannot be read, every group is disabled and a banner offers to read again.
 */
#include "connectconfig.h"

#include "filedialogs.h"
#include "global.h"
#include "myqcombobox.h"
#include "notifier.h"
#include "outgoingnames.h"
#include "privacy.h"
#include "remotedbdialog.h"
#include "remotehttpdialog.h"
#include "secretstore.h"
#include "settingsstore.h"
#include "settingstables.h"
#include "failurereason.h"
#include "settingsvalues.h"
#include "tabdlg.h"
#include "unsavedtext.h"
#include "windowfit.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QHBoxLayout>
#include <QSerialPortInfo>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <utility>

using namespace settingsvalues;

namespace {

QStringList systemPorts()
{
    // The default port lister held in listPorts: the names of the serial ports the system reports,
    // in its order.
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names << info.portName();
    return names;
}

const char *yesNo(bool value)
{
    // Text for the debug log of a store result.
    return value ? "true" : "false";
}

} // namespace

connectconfig::connectconfig()
    : QDialog(nullptr)
    , listPorts(systemPorts)
{
    // The order below matters: every widget exists before lockDB, lockFTP and fillFromTables touch
    // it, showReadState needs the read's result, and keepAsStored comes last so the values
    // recorded as stored are exactly those read.
    qDebug() << "打开配置窗口";
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1920 by 1080 screen is assumed, which gives the normal layout.
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1920, 1080);
    const DialogLayout look = dialogLayout(screenSize, global::language);
    if (look.arialFont)
        setFont(QFont(QStringLiteral("Arial"), 9));
    smallScreen = look.smallScreen;
    if (smallScreen) {
        qDebug() << "小屏幕模式";
        setStyleSheet(look.styleSheet);
    }

    // Grey text in every palette group marks read-only fields alike whether the window is active,
    // inactive or disabled.
    greyPalette = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        greyPalette.setColor(group, QPalette::Text, QColor(127, 127, 127));
    // normalPalette gives unlocked fields black text again.
    normalPalette = palette();
    normalPalette.setColor(QPalette::WindowText, Qt::black);

    setWindowTitle(tr("系统设置"));
    // Only the title and close hints are set, so the window has no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    buildPage();
    // The database and FTP fields start read-only; their "修改" buttons unlock them.
    lockDB(true);
    lockFTP(true);
    // Every value shown as stored is read here, never taken from what is
    // in force: a start-up read that gave up leaves defaults in force.
    fillFromTables();
    connectButtons();
    showReadState();
    // The server addresses show a usual address whole.
    for (QLineEdit *address : {personAddressEdit, serverAddressEdit, reportAddressEdit})
        windowfit::makeRoomFor(address, {QStringLiteral("http://192.168.10.100/person")});
    // Two columns where the screen is high enough for them, else three:
    // the whole page is in sight at once.
    arrangeColumns(2);
    // If two columns need more height than the screen offers, the page is rebuilt in three shorter
    // columns; arrangeColumns deletes the earlier layout first.
    if (minimumSizeHint().height() > windowfit::roomFor(this).height())
        arrangeColumns(3);
    windowfit::fitToScreen(this);

    // Escape closes the dialog wherever the focus is: the page's text
    // fields keep the key press to themselves otherwise.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        field->installEventFilter(this);

    keepAsStored(findChildren<QWidget *>());
}

bool connectconfig::eventFilter(QObject *watched, QEvent *event)
{
    // The cancel key on a watched field goes to reject(), which asks about unsaved work; returning
    // true keeps the field from handling the key too.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

connectconfig::~connectconfig() = default;

// ---------------------------------------------------------------- construction

namespace {

QLabel *caption(const QString &text, QWidget *buddy)
{
    // The buddy lets the caption's shortcut move focus to its field.
    auto *label = new QLabel(text);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QPushButton *button(const QString &text)
{
    auto *b = new QPushButton(text);
    // The button's text doubles as its accessible name.
    b->setAccessibleName(text);
    return b;
}

QLineEdit *lineEdit(const QString &accessibleName)
{
    auto *e = new QLineEdit;
    e->setAccessibleName(accessibleName);
    return e;
}

// One caption and its field per row, from `row` on: the caption in
// `column`, the field beside it over `span` columns. The row after the last.
int addFieldRows(QGridLayout *grid, int row, int column, int span,
                 std::initializer_list<std::pair<QString, QWidget *>> fields)
{
    // Example: row 2, column 0, span 5 puts three captions in column 0 of rows 2 to 4, their
    // fields over columns 1 to 5, and returns 5 for the buttons below.
    for (const auto &[text, field] : fields) {
        grid->addWidget(caption(text, field), row, column);
        grid->addWidget(field, row, column + 1, 1, span);
        ++row;
    }
    return row;
}

myQComboBox *combo(const QStringList &items)
{
    auto *c = new myQComboBox;
    c->addItems(items);
    return c;
}

} // namespace

void connectconfig::buildPage()
{
    // Each build function appends its group to settingGroups in call order, and arrangeColumns
    // splits the columns by those indices, so reordering these calls moves groups between columns.
    buildSiteGroup();
    buildLinkGroup();
    buildSheetGroup();
    buildLanguageGroup();
    buildUnitsGroup();
    buildBackupGroup();
    buildHttpGroup();
    buildFontSizeGroup();
    // The database and FTP connections offer the same three modes, stored by their index.
    const QStringList modeItems{tr("自动连接-自动上传"), tr("自动连接-不自动上传"), tr("不连接")};
    buildDatabaseGroup(modeItems);
    buildFtpGroup(modeItems);
    buildHiddenChoices();

    // Shown when the tables could not be read: why, and a way to read them
    // again.
    readProblemRow = new QWidget(this);
    auto *problem = new QHBoxLayout(readProblemRow);
    problem->setContentsMargins(0, 0, 0, 0);
    readProblemLabel = new QLabel;
    readProblemLabel->setTextFormat(Qt::PlainText);
    readProblemLabel->setWordWrap(true);
    readProblemLabel->setStyleSheet(QStringLiteral("color:#C62828;"));
    readAgainButton = button(tr("重新读取"));
    problem->addWidget(readProblemLabel, 1);
    problem->addWidget(readAgainButton);
    readProblemRow->hide();
    // The read-again button goes first in the focus order, ahead of every group.
    focusOrder.prepend(readAgainButton);

    // Links the widgets pairwise, so Tab follows the order in which the build functions appended
    // them.
    for (int i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder.at(i - 1), focusOrder.at(i));
}

void connectconfig::addGroup(QGroupBox *box)
{
    // Each group belongs to the dialog from the start (so the tab order
    // holds); arrangeColumns() places it.
    box->setParent(this);
    // settingGroups is also what showReadState enables or disables as one.
    settingGroups << box;
}

void connectconfig::buildSiteGroup()
{
    auto *box = new QGroupBox(tr("单位信息"));
    auto *grid = new QGridLayout(box);
    unitNameEdit = lineEdit(tr("单位名称"));
    unitPhoneEdit = lineEdit(tr("电话："));
    unitCodeEdit = lineEdit(tr("单位代码："));
    unitSureButton = button(tr("确定"));
    // Captions go in column 1 and fields in column 2, so the button at row 3, column 2 lines up
    // under the fields.
    const int row = addFieldRows(grid, 0, 1, 1,
                                 {{tr("单位名称"), unitNameEdit}, {tr("电话："), unitPhoneEdit},
                                  {tr("单位代码："), unitCodeEdit}});
    grid->addWidget(unitSureButton, row, 2);
    addGroup(box);
    focusOrder << unitNameEdit << unitPhoneEdit << unitCodeEdit << unitSureButton;
}

void connectconfig::buildLinkGroup()
{
    auto *box = new QGroupBox(tr("端口设置"));
    auto *outer = new QVBoxLayout(box);

    auto *typeBox = new QGroupBox;
    auto *typeGrid = new QGridLayout(typeBox);
    commModeCombo = combo({tr("串口"), tr("网口")});
    commModeSureButton = button(tr("确定"));
    typeGrid->addWidget(caption(tr("通讯端口"), commModeCombo), 0, 0);
    typeGrid->addWidget(commModeCombo, 0, 1);
    typeGrid->addWidget(commModeSureButton, 0, 2);
    outer->addWidget(typeBox);

    auto *serialBox = new QGroupBox(tr("串口设置"));
    auto *serialGrid = new QGridLayout(serialBox);
    portScanButton = button(tr("串口扫描"));
    portCombo = new myQComboBox;
    // A port the scan does not list (a USB adapter, a pseudo-terminal)
    // can be typed as its device path.
    portCombo->setEditable(true);
    // NoInsert keeps a typed path out of the list; currentText still carries it to the store.
    portCombo->setInsertPolicy(QComboBox::NoInsert);
    portSureButton = button(tr("确定"));
    serialGrid->addWidget(caption(tr("串口"), portCombo), 0, 0);
    serialGrid->addWidget(portScanButton, 0, 1);
    serialGrid->addWidget(portCombo, 0, 2);
    serialGrid->addWidget(portSureButton, 0, 3);
    outer->addWidget(serialBox);

    auto *netBox = new QGroupBox(tr("网口设置"));
    auto *netGrid = new QGridLayout(netBox);
    ipEdit = lineEdit(tr("仪器IP"));
    ipSureButton = button(tr("确定"));
    netGrid->addWidget(caption(tr("仪器IP"), ipEdit), 0, 0);
    netGrid->addWidget(ipEdit, 0, 1);
    netGrid->addWidget(ipSureButton, 0, 2);
    outer->addWidget(netBox);

    addGroup(box);
    focusOrder << commModeCombo << commModeSureButton << portScanButton << portCombo << portSureButton << ipEdit
               << ipSureButton;
}

void connectconfig::buildSheetGroup()
{
    auto *box = new QGroupBox(tr("报告纸样式"));
    auto *grid = new QGridLayout(box);
    printModeCombo = combo({tr("使用白纸"), tr("使用专业报告纸"), tr("打印测试页")});
    printModeSureButton = button(tr("确定"));
    sheetCombo = new myQComboBox;
    sheetSureButton = button(tr("确定"));
    junrenCheck = new QCheckBox(tr("军人报告"));
    printSettingButton = button(tr("套打位置调整"));
    printModeNote = new QLabel;
    printModeNote->setTextFormat(Qt::PlainText);
    printModeNote->setWordWrap(true);
    // Hidden until showPrintMode finds a mode in force for this run that differs from the stored
    // one.
    printModeNote->hide();
    grid->addWidget(caption(tr("选择打印纸"), printModeCombo), 0, 0);
    grid->addWidget(printModeCombo, 0, 1);
    grid->addWidget(printModeSureButton, 0, 2);
    grid->addWidget(caption(tr("选择报告纸样式"), sheetCombo), 1, 0);
    grid->addWidget(sheetCombo, 1, 1);
    grid->addWidget(sheetSureButton, 1, 2);
    grid->addWidget(junrenCheck, 2, 1);
    grid->addWidget(printSettingButton, 3, 1, 1, 2);
    grid->addWidget(printModeNote, 4, 0, 1, 3);
    addGroup(box);
    focusOrder << printModeCombo << printModeSureButton << sheetCombo << sheetSureButton << junrenCheck
               << printSettingButton;
}

// A group of one choice and its "确定" button.
QGroupBox *connectconfig::choiceGroup(const QString &title, const QString &label, myQComboBox *choice,
                                      QPushButton *sure)
{
    // Appends the group to the page and its two widgets to the focus order, like the other build
    // functions.
    auto *box = new QGroupBox(title);
    auto *grid = new QGridLayout(box);
    grid->addWidget(caption(label, choice), 0, 0);
    grid->addWidget(choice, 0, 1);
    grid->addWidget(sure, 0, 2);
    addGroup(box);
    focusOrder << choice << sure;
    return box;
}

void connectconfig::buildLanguageGroup()
{
    languageCombo = new myQComboBox;
    languageSureButton = button(tr("确定"));
    choiceGroup(tr("语言"), tr("选择语言"), languageCombo, languageSureButton);
}

void connectconfig::buildUnitsGroup()
{
    measureCombo = combo({tr("kg/cm"), tr("lb/in")});
    measureSureButton = button(tr("确定"));
    choiceGroup(tr("度量衡(默认SI)"), tr("选择度量衡"), measureCombo, measureSureButton);
}

void connectconfig::buildBackupGroup()
{
    auto *box = new QGroupBox(tr("备份地址设置"));
    auto *grid = new QGridLayout(box);
    backupEdit = lineEdit(tr("备份地址设置"));
    backupSaveButton = button(tr("保存"));
    backupChooseButton = button(tr("选择"));
    // These item texts are what unitFields stores when the naming is chosen anew.
    imageModeCombo = combo({QStringLiteral("ID"), QStringLiteral("ID+time")});
    imageModeSaveButton = button(tr("保存"));
    grid->addWidget(backupEdit, 0, 1);
    grid->addWidget(backupSaveButton, 0, 2);
    grid->addWidget(backupChooseButton, 0, 3);
    grid->addWidget(caption(tr("选择备份报告名称样式规范"), imageModeCombo), 1, 1);
    grid->addWidget(imageModeCombo, 1, 2);
    grid->addWidget(imageModeSaveButton, 1, 3);
    addGroup(box);
    focusOrder << backupEdit << backupSaveButton << backupChooseButton << imageModeCombo << imageModeSaveButton;
}

void connectconfig::buildHttpGroup()
{
    auto *box = new QGroupBox(tr("HTTP服务器地址设置"));
    auto *grid = new QGridLayout(box);
    personAddressEdit = lineEdit(tr("获取人员"));
    serverAddressEdit = lineEdit(tr("上传数据"));
    reportAddressEdit = lineEdit(tr("上传报告图片"));
    httpSaveButton = button(tr("保存"));
    const int row = addFieldRows(grid, 0, 0, 1,
                                 {{tr("获取人员"), personAddressEdit}, {tr("上传数据"), serverAddressEdit},
                                  {tr("上传报告图片"), reportAddressEdit}});
    grid->addWidget(httpSaveButton, row, 1);
    addGroup(box);
    focusOrder << personAddressEdit << serverAddressEdit << reportAddressEdit << httpSaveButton;
}

// The connection choice of a remote service under its caption, the column
// of captions as narrow as the field names: rows 0 and 1 of `grid`.
static void placeModeChoice(QGridLayout *grid, const QString &label, myQComboBox *choice, QPushButton *sure)
{
    // The caption spans six columns, over the choice's five and its button's one, matching the
    // field rows below so the caption does not widen column 0.
    grid->addWidget(caption(label, choice), 0, 0, 1, 6);
    grid->addWidget(choice, 1, 0, 1, 5);
    grid->addWidget(sure, 1, 5);
}

void connectconfig::buildDatabaseGroup(const QStringList &modeItems)
{
    auto *box = new QGroupBox(tr("远程数据库信息"));
    auto *grid = new QGridLayout(box);
    dbModeCombo = combo(modeItems);
    dbModeSureButton = button(tr("确定"));
    dbServerEdit = lineEdit(tr("数据库IP地址"));
    dbTypeCombo = combo({QStringLiteral("ODBC"), QStringLiteral("MySQL"), QStringLiteral("SqlServer"),
                         QStringLiteral("Oracle"), QStringLiteral("PostgreSQL")});
    // Editable so a type not in the list can be typed; lockDB also locks its text field.
    dbTypeCombo->setEditable(true);
    dbNameEdit = lineEdit(tr("数据库名称"));
    dbAccountEdit = lineEdit(tr("数据库用户名"));
    dbPasswordEdit = lineEdit(tr("数据库密码"));
    dbPasswordEdit->setEchoMode(QLineEdit::Password);
    dbChangeButton = button(tr("修改"));
    dbSaveButton = button(tr("保存"));
    dbMappingButton = button(tr("远程数据库配置"));
    placeModeChoice(grid, tr("远程数据库连接"), dbModeCombo, dbModeSureButton);
    const int row = addFieldRows(grid, 2, 0, 5,
                                 {{tr("数据库IP地址"), dbServerEdit}, {tr("数据库类型"), dbTypeCombo},
                                  {tr("数据库名称"), dbNameEdit}, {tr("数据库用户名"), dbAccountEdit},
                                  {tr("数据库密码"), dbPasswordEdit}});
    grid->addWidget(dbChangeButton, row, 1, 1, 3);
    grid->addWidget(dbSaveButton, row, 4, 1, 2);
    // As wide as the fields: its caption alone does not widen the group.
    grid->addWidget(dbMappingButton, row + 1, 1, 1, 5);
    addGroup(box);
    focusOrder << dbModeCombo << dbModeSureButton << dbServerEdit << dbTypeCombo << dbNameEdit << dbAccountEdit
               << dbPasswordEdit << dbChangeButton << dbSaveButton << dbMappingButton;
}

void connectconfig::buildFtpGroup(const QStringList &modeItems)
{
    auto *box = new QGroupBox(tr("FTP连接"));
    auto *grid = new QGridLayout(box);
    ftpModeCombo = combo(modeItems);
    ftpModeSureButton = button(tr("确定"));
    ftpServerEdit = lineEdit(tr("FTP服务器IP"));
    ftpPortEdit = lineEdit(tr("FTP接口"));
    ftpUserEdit = lineEdit(tr("FTP服务器用户名"));
    ftpPasswordEdit = lineEdit(tr("FTP服务器密码"));
    ftpPasswordEdit->setEchoMode(QLineEdit::Password);
    ftpPathEdit = lineEdit(tr("FTP上传路径"));
    ftpChangeButton = button(tr("修改"));
    ftpSaveButton = button(tr("保存"));
    placeModeChoice(grid, tr("ftp服务器连接"), ftpModeCombo, ftpModeSureButton);
    const int row = addFieldRows(grid, 2, 0, 5,
                                 {{tr("FTP服务器IP"), ftpServerEdit}, {tr("FTP接口"), ftpPortEdit},
                                  {tr("FTP服务器用户名"), ftpUserEdit}, {tr("FTP服务器密码"), ftpPasswordEdit},
                                  {tr("FTP上传路径"), ftpPathEdit}});
    grid->addWidget(ftpChangeButton, row, 1, 1, 3);
    grid->addWidget(ftpSaveButton, row, 4, 1, 2);
    addGroup(box);
    focusOrder << ftpModeCombo << ftpModeSureButton << ftpServerEdit << ftpPortEdit << ftpUserEdit
               << ftpPasswordEdit << ftpPathEdit << ftpChangeButton << ftpSaveButton;
}

void connectconfig::buildFontSizeGroup()
{
    auto *box = new QGroupBox(tr("报告打印基础字号"));
    auto *grid = new QGridLayout(box);
    fontSizeEdit = lineEdit(tr("报告打印基础字号"));
    // The validator keeps typing within 1 to 99; fontSizeSelect checks the text again before
    // storing.
    fontSizeEdit->setValidator(new QIntValidator(fontSizeMin, fontSizeMax, fontSizeEdit));
    fontSizeSureButton = button(tr("确定"));
    grid->addWidget(fontSizeEdit, 0, 0);
    grid->addWidget(fontSizeSureButton, 0, 1);
    addGroup(box);
    focusOrder << fontSizeEdit << fontSizeSureButton;
}

void connectconfig::buildHiddenChoices()
{
    // Outside the page: the dialog owns them, nobody sees them.
    printCodeCombo = combo({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    measureCodeCombo = combo({QStringLiteral("SI"), QStringLiteral("BS")});
    pollModeCombo = combo({tr("自动"), tr("手动")});
    for (myQComboBox *hidden : {printCodeCombo, measureCodeCombo, pollModeCombo}) {
        hidden->setParent(this);
        hidden->hide();
    }
}

void connectconfig::arrangeColumns(int count)
{
    // A widget holds one layout, so the old one is deleted first; the groups are owned by the
    // dialog, outlive it and go into the new columns.
    delete layout();
    auto *page = new QVBoxLayout(this);
    page->addWidget(readProblemRow);
    // Where each column starts, as an index into the groups: site, link and
    // sheet | language, units, backup, HTTP, font | remote database, FTP; or
    // everything up to the backup folder | the rest.
    const QList<int> starts = count == 3 ? QList<int>{0, 3, 8} : QList<int>{0, 6};
    auto *columns = new QHBoxLayout;
    page->addLayout(columns, 1);
    for (int c = 0; c < starts.size(); ++c) {
        auto *column = new QVBoxLayout;
        // The last column runs to the end of the list: with three columns, groups 8 onwards.
        const int end = c + 1 < starts.size() ? starts.at(c + 1) : settingGroups.size();
        for (int i = starts.at(c); i < end; ++i)
            column->addWidget(settingGroups.at(i));
        // The stretch keeps each column's groups at its top.
        column->addStretch();
        columns->addLayout(column, 1);
    }
}

void connectconfig::showUnitFields(const settingsstore::UnitFields &fields)
{
    unitNameEdit->setText(fields.unitName);
    unitPhoneEdit->setText(fields.unitPhone);
    unitCodeEdit->setText(fields.unitCode);
    portCombo->setCurrentText(fields.portName);
    backupEdit->setText(fields.backupAddress);
    // The naming the pictures get: the number alone only for exactly "ID".
    storedImageMode = fields.imageMode;
    imageModeCombo->setCurrentIndex(imageModeIndex(fields.imageMode));
}

settingsstore::UnitFields connectconfig::unitFields() const
{
    settingsstore::UnitFields fields;
    fields.unitName = unitNameEdit->text();
    fields.unitPhone = unitPhoneEdit->text();
    fields.unitCode = unitCodeEdit->text();
    fields.portName = portCombo->currentText();
    fields.backupAddress = backupEdit->text();
    // Not chosen anew: the cell keeps what it holds.
    fields.imageMode = imageModeCombo->currentIndex() == imageModeIndex(storedImageMode) ? storedImageMode
                                                                                         : imageModeCombo->currentText();
    return fields;
}

bool connectconfig::fillFromTables()
{
    // The first read that could not run names the reason; what it gave
    // is no stored value. The reads after it are not tried: each would
    // wait for the same lock, and the page offers nothing to save anyway.
    QString failed;
    // Runs one reader with an error slot; once a read has failed, every later reader is skipped
    // and a default value returned, so those fields show empty.
    auto read = [&failed](auto reader) {
        using Value = decltype(reader(nullptr));
        if (!failed.isEmpty())
            return Value();
        QString error;
        Value value = reader(&error);
        if (!error.isEmpty())
            failed = error;
        return value;
    };
    // Row 0 of Unit, read once for everything the window shows of it.
    const settingsstore::UnitRow unitRow = read(settingsstore::readUnitRow);
    showUnitFields(unitRow.fields);
    qDebug() << "单位信息配置";
    const settingsstore::UnitChoices &unit = unitRow.choices;
    // Print mode, units, link type and font size are set only when the Unit row was read;
    // otherwise those fields keep what they held.
    if (failed.isEmpty()) {
        // A value the choice does not offer shows no choice: the window
        // never shows a mode or unit other than the one stored.
        storedPrintMode = unit.printMode;
        showPrintMode();
        if (printModeIndex(unit.printMode) < 0)
            warn(tr("打印模式"), unknownValue(unit.printMode));
        const int unitsIndex = measureIndex(unit.measure);
        // An unknown stored unit gives index -1, which clears the choice.
        measureCombo->setCurrentIndex(unitsIndex);
        if (unitsIndex < 0)
            warn(tr("度量衡"), unknownValue(unit.measure));
        storedCommMode = unit.commMode;
        // Any stored link type other than "net" shows as serial.
        commModeCombo->setCurrentIndex(unit.commMode == QLatin1String("net") ? 1 : 0);
        // No size stored: the program's own, in force.
        fontSizeEdit->setText(unit.fontSize.isEmpty() ? global::fontSize : unit.fontSize);
    }
    // The three addresses as stored; an address without ";" is the upload
    // address alone (the other two are not stored).
    const settingstables::ServerAddresses addresses = settingstables::splitServerAddress(unit.serverAddress);
    qDebug() << "ServerAddress=" << maskUrlPassword(addresses.server)
             << "PersonAddress=" << maskUrlPassword(addresses.person)
             << "ReportAddress=" << maskUrlPassword(addresses.report);
    personAddressEdit->setText(addresses.person);
    serverAddressEdit->setText(addresses.server);
    reportAddressEdit->setText(addresses.report);

    ipEdit->setText(read(settingsstore::storedDeviceIP));
    qDebug() << "仪器IP配置";

    qDebug() << "报告纸配置";
    sheetCombo->clear();
    languageCombo->clear();
    // The sheet and the language in force are those of the tables' first
    // rows, as the program reads them at start; one the choice does not
    // offer shows no choice.
    const QList<settingsstore::Choice> sheets = read(settingsstore::reportChoices);
    // offeredSheetRows returns indices below sheets.size(), so at() stays in range; in English
    // with 8 rows only rows 1 to 5 are offered.
    for (int row : offeredSheetRows(global::language, sheets.size()))
        sheetCombo->addItem(sheets.at(row).offered);
    // findText gives -1 for a stored sheet that is not offered, which shows no choice.
    sheetCombo->setCurrentIndex(sheets.isEmpty() ? -1 : sheetCombo->findText(sheets.first().chosen));

    const QList<settingsstore::Choice> languages = read(settingsstore::languageChoices);
    for (const settingsstore::Choice &language : languages)
        languageCombo->addItem(language.offered);
    languageCombo->setCurrentIndex(languages.isEmpty() ? -1 : languageCombo->findText(languages.first().chosen));

    // Exactly "Junren" ticks the box; any other text leaves it clear.
    junrenCheck->setChecked(unit.militaryEdition == QLatin1String("Junren"));

    qDebug() << "通讯模式配置";
    // The link type shows the words of the language in force while the
    // table holds "串口"/"网口": it follows global::commMode (fillFromGlobals)
    // and is stored as the table's word.
    printCodeCombo->setCurrentText(unit.printMode);
    measureCodeCombo->setCurrentText(unit.measure);

    // Passwords come from the credential store (or the default the table
    // carries) and go back there.
    const settingsstore::DatabaseFields db = read(settingsstore::readDatabaseFields);
    dbServerEdit->setText(db.server);
    dbTypeCombo->setCurrentText(db.type);
    dbNameEdit->setText(db.name);
    dbAccountEdit->setText(db.account);
    dbModeCombo->setCurrentIndex(db.mode);
    // The password shown is remembered so storePasswordIfChanged writes it to the credential store
    // only when it has been changed.
    dbPasswordShown = passwords::current(QStringLiteral("DBpassword"), db.defaultPassword);
    dbPasswordEdit->setText(dbPasswordShown);

    const settingsstore::FtpFields ftp = read(settingsstore::readFtpFields);
    ftpServerEdit->setText(ftp.server);
    ftpPortEdit->setText(ftp.port);
    ftpUserEdit->setText(ftp.user);
    ftpPathEdit->setText(ftp.path);
    ftpModeCombo->setCurrentIndex(ftp.mode);
    ftpPasswordShown = passwords::current(QStringLiteral("FTPpwd"), ftp.defaultPassword);
    ftpPasswordEdit->setText(ftpPasswordShown);

    qDebug() << "CommMode=" << storedCommMode;
    // "serial" enables the port buttons and greys the IP field; any other stored value does the
    // reverse.
    if (storedCommMode == QLatin1String("serial")) {
        ipSureButton->setEnabled(false);
        enableButtonSerial(true);
    } else {
        ipSureButton->setEnabled(true);
        enableButtonSerial(false);
    }
    // The poll mode comes from the value in force, not from the tables.
    pollModeCombo->setCurrentIndex(global::commautoMode == QLatin1String("auto") ? 0 : 1);
    // Empty only when every read ran; showReadState and printModeSetting test it.
    unreadReason = failed;
    return failed.isEmpty();
}

void connectconfig::showReadState()
{
    // The groups are enabled and the banner hidden only when nothing failed.
    const bool read = unreadReason.isEmpty();
    // A group whose values were not read must not store what it shows: the
    // groups take input again once the tables are read.
    for (QWidget *group : qAsConst(settingGroups))
        group->setEnabled(read);
    readProblemLabel->setText(
        read ? QString()
             : tr("保存的设置无法读取:%1。这里显示的不是保存的值,为免覆盖,所有设置都不能保存;请稍后按“重新读取”。")
                   .arg(storage::failureReason(unreadReason)));
    readProblemRow->setVisible(!read);
}

void connectconfig::readTablesAgain()
{
    qDebug() << "settings read again";
    // A new read replaces every field and the choice lists, and sets unreadReason anew.
    fillFromTables();
    showReadState();
    // What is shown now is what was read: a close asks only about what is
    // typed after it.
    if (unreadReason.isEmpty())
        keepAsStored(findChildren<QWidget *>());
}

void connectconfig::connectButtons()
{
    // Each button runs its slot; the slots store only their own group.
    connect(readAgainButton, &QPushButton::clicked, this, &connectconfig::readTablesAgain);
    connect(unitSureButton, &QPushButton::clicked, this, &connectconfig::modifyUnit);
    connect(commModeSureButton, &QPushButton::clicked, this, &connectconfig::commModeSelect);
    connect(portScanButton, &QPushButton::clicked, this, &connectconfig::portScan);
    connect(portSureButton, &QPushButton::clicked, this, &connectconfig::portSure);
    connect(ipSureButton, &QPushButton::clicked, this, &connectconfig::setIP);
    connect(printModeSureButton, &QPushButton::clicked, this, &connectconfig::printModeSelect);
    connect(sheetSureButton, &QPushButton::clicked, this, &connectconfig::sheetSelect);
    connect(printSettingButton, &QPushButton::clicked, this, &connectconfig::printModeSetting);
    connect(languageSureButton, &QPushButton::clicked, this, &connectconfig::langModeSelect);
    connect(measureSureButton, &QPushButton::clicked, this, &connectconfig::measureModeSelect);
    connect(backupSaveButton, &QPushButton::clicked, this, &connectconfig::setBeiFen);
    connect(backupChooseButton, &QPushButton::clicked, this, &connectconfig::daoruBeiFen);
    connect(imageModeSaveButton, &QPushButton::clicked, this, &connectconfig::setBaoBaoMing);
    connect(httpSaveButton, &QPushButton::clicked, this, &connectconfig::setHttpAddress);
    connect(dbModeSureButton, &QPushButton::clicked, this, &connectconfig::DBModeChange);
    connect(dbChangeButton, &QPushButton::clicked, this, &connectconfig::DBChange);
    connect(dbSaveButton, &QPushButton::clicked, this, &connectconfig::setDB);
    connect(dbMappingButton, &QPushButton::clicked, this, &connectconfig::usersDBconfig);
    connect(ftpModeSureButton, &QPushButton::clicked, this, &connectconfig::FTPModeChange);
    connect(ftpChangeButton, &QPushButton::clicked, this, &connectconfig::FTPChange);
    connect(ftpSaveButton, &QPushButton::clicked, this, &connectconfig::setFTP);
    connect(fontSizeSureButton, &QPushButton::clicked, this, &connectconfig::fontSizeSelect);
}

// ---------------------------------------------------------------- helpers

void connectconfig::warn(const QString &title, const QString &text)
{
    // Success and failure messages alike go through the notifier's warning box with an OK button.
    Notifier::instance().warning(this, title, text, QMessageBox::Ok);
}

QString connectconfig::saveFailure() const
{
    // lastSaveError holds the text of the last settingsstore call that failed.
    return tr("设置没有保存:%1").arg(storage::failureReason(lastSaveError));
}

QString connectconfig::unknownValue(const QString &value) const
{
    return tr("设置值“%1”无法识别,请重新选择并保存。").arg(value);
}

bool connectconfig::refuseControlCharacters(const QString &title,
                                            const QList<std::pair<QString, QLineEdit *>> &fields)
{
    // Stops at the first field holding a control character, warns with that field's name, puts
    // focus on it and returns false; true when no field holds one.
    for (const auto &field : fields) {
        const QString refusal = controlCharacterRefusal(field.first, field.second->text());
        if (!refusal.isEmpty()) {
            warn(title, refusal + tr(",设置没有保存。"));
            field.second->setFocus();
            return false;
        }
    }
    return true;
}

bool connectconfig::refuseControlCharactersInUnit(const QString &title)
{
    // portCombo is editable, so its line edit exists and the typed port is checked too.
    return refuseControlCharacters(title, {{tr("单位名称"), unitNameEdit},
                                           {tr("电话"), unitPhoneEdit},
                                           {tr("单位代码"), unitCodeEdit},
                                           {tr("串口"), portCombo->lineEdit()},
                                           {tr("备份地址"), backupEdit}});
}

void connectconfig::lockDB(bool locked)
{
    const QPalette &look = locked ? greyPalette : normalPalette;
    for (QLineEdit *field : {dbServerEdit, dbNameEdit, dbAccountEdit, dbPasswordEdit}) {
        field->setReadOnly(locked);
        field->setPalette(look);
    }
    dbTypeCombo->setPalette(look);
    // Set to 0 while locked and 4 when unlocked.
    dbTypeCombo->setMaxVisibleItems(locked ? 0 : 4);
    // The combo's own text field is locked too, so the type cannot be typed over while the group
    // is locked.
    if (dbTypeCombo->lineEdit()) {
        dbTypeCombo->lineEdit()->setReadOnly(locked);
        dbTypeCombo->lineEdit()->setPalette(look);
    }
    // Saving is possible only after "修改" has unlocked the fields.
    dbSaveButton->setEnabled(!locked);
}

void connectconfig::lockFTP(bool locked)
{
    const QPalette &look = locked ? greyPalette : normalPalette;
    for (QLineEdit *field : {ftpServerEdit, ftpPortEdit, ftpUserEdit, ftpPasswordEdit, ftpPathEdit}) {
        field->setReadOnly(locked);
        field->setPalette(look);
    }
    ftpSaveButton->setEnabled(!locked);
}

QString connectconfig::storePasswordIfChanged(const QString &name, QString &shown, const QString &typed)
{
    // Empty means nothing to report: the password was unchanged, or it was stored.
    if (typed == shown)
        return QString();
    const passwords::Saved saved = passwords::save(name, typed);
    // The shown value follows the typed one even when the store failed, so a later save with the
    // same text does not try the credential store again.
    shown = typed; // in force for this run either way
    if (saved.stored)
        return QString();
    // The store's own problem text, or "未知原因" when it gave none.
    return saved.problem.isEmpty() ? tr("未知原因") : saved.problem;
}

// ---------------------------------------------------------------- site, report, units, language, font

bool connectconfig::saveUnitGroup()
{
    // All unit fields and the picture naming are stored together, so each of its four buttons
    // (unit, port, backup, naming) stores every field of the group.
    const settingsstore::UnitFields saved = unitFields();
    const bool stored = settingsstore::saveUnitFields(saved, &lastSaveError);
    qDebug() << "result:" << yesNo(stored);
    if (!stored)
        return false;
    // Updated only after a successful store, so the next unitFields compares against what the cell
    // now holds.
    storedImageMode = saved.imageMode;
    // Shown as stored; a read back that could not run keeps what was
    // typed (and stored) in the fields.
    QString error;
    const settingsstore::UnitFields fields = settingsstore::readUnitFields(&error);
    if (error.isEmpty())
        showUnitFields(fields);
    // All six fields now count as stored, whichever button stored them.
    keepAsStored({unitNameEdit, unitPhoneEdit, unitCodeEdit, portCombo, backupEdit, imageModeCombo});
    return true;
}

void connectconfig::modifyUnit()
{
    qDebug() << "modifyUnit function";
    if (!refuseControlCharactersInUnit(tr("单位信息修改")))
        return;
    const bool stored = saveUnitGroup();
    // Success and failure are both reported, under the same title.
    warn(tr("单位信息修改"), stored ? tr("单位信息修改成功！") : tr("单位信息修改失败:%1").arg(storage::failureReason(lastSaveError)));
}

void connectconfig::sheetSelect()
{
    qDebug() << "sheetSelect function";
    // The sheet and the military edition share this button: each is
    // written only when the operator changed it, so the other keeps its
    // cell as stored.
    const auto changed = [this](const QWidget *field) { return fieldValue(field) != m_storedValues.value(field); };
    const QString sheet = sheetCombo->currentText();
    bool sheetStored = true;
    // Example: if only the tick changed, the sheet is not written and only the military edition
    // is; if writing the sheet fails, the tick is not tried.
    if (changed(sheetCombo)) {
        sheetStored = settingsstore::saveSheet(sheet, &lastSaveError);
        qDebug() << "Selected value is: " << sheet << "stored:" << yesNo(sheetStored);
        if (sheetStored)
            qDebug() << "Selected sheet is: " << global::presetSheet;
    }

    qDebug() << "sheetSelect changed";
    const bool military = junrenCheck->isChecked();
    bool militaryStored = true;
    if (sheetStored && changed(junrenCheck))
        militaryStored =
            settingsstore::saveMilitaryEdition(militaryColumnText(military), militarySheet(military), &lastSaveError);
    if (!sheetStored || !militaryStored) {
        // When the sheet was written but the military edition was not, only the sheet is marked
        // stored, so a close still asks about the tick.
        if (sheetStored)
            keepAsStored({sheetCombo});
        warn(tr("报告纸样式"), saveFailure());
        return;
    }
    keepAsStored({sheetCombo, junrenCheck});
}

void connectconfig::printModeSelect()
{
    const int index = printModeCombo->currentIndex();
    // An index outside 0 to 2, such as -1 for an unknown stored mode, gives an empty mode and is
    // refused.
    const QString mode = printModeFromIndex(index);
    // The hidden code combo holds the mode as read and as last stored.
    qDebug() << "打印模式=" << printCodeCombo->currentText();
    if (mode.isEmpty()) {
        warn(tr("打印模式"), unknownValue(printModeCombo->currentText()));
        return;
    }
    if (!settingsstore::savePrintMode(mode, &lastSaveError)) {
        warn(tr("打印模式"), saveFailure());
        return;
    }
    printCodeCombo->setCurrentIndex(index);
    // Set before showPrintMode so the note about a mode for this run only disappears.
    storedPrintMode = mode;
    showPrintMode();
    keepAsStored({printModeCombo});
    // Emitted only after a successful store.
    emit signchangeprintMode();
    qDebug() << "选择打印模式：" << global::printMode;
}

void connectconfig::measureModeSelect()
{
    const int index = measureCombo->currentIndex();
    // The same pattern as the print mode: refuse an unknown choice, store, mirror in the hidden
    // combo, mark as stored, signal.
    const QString units = measureFromIndex(index);
    qDebug() << "度量衡=" << measureCodeCombo->currentText();
    if (units.isEmpty()) {
        warn(tr("度量衡"), unknownValue(measureCombo->currentText()));
        return;
    }
    if (!settingsstore::saveMeasure(units, &lastSaveError)) {
        warn(tr("度量衡"), saveFailure());
        return;
    }
    measureCodeCombo->setCurrentIndex(index);
    keepAsStored({measureCombo});
    emit signchangeMeasure();
    qDebug() << "选择度量衡：" << global::measure;
}

void connectconfig::langModeSelect()
{
    const QString chosen = languageCombo->currentText();
    // -1 means the stored language is not among those offered and nothing was chosen since.
    if (languageCombo->currentIndex() < 0) {
        warn(tr("语言设置"), unknownValue(chosen));
        return;
    }
    if (!settingsstore::saveLanguage(chosen, &lastSaveError)) {
        warn(tr("语言设置"), saveFailure());
        return;
    }
    keepAsStored({languageCombo});
    qDebug() << "选择语言：" << global::language;
    // The message says the new language takes effect after a restart.
    warn(tr("语言设置"), tr("语言设置为'%1',重启软件后生效").arg(global::language));
}

void connectconfig::fontSizeSelect()
{
    qDebug() << "fontSizeSelect function";
    // The trimmed text is both checked and stored: " 12 " is stored as "12".
    const QString typed = fontSizeEdit->text().trimmed();
    if (!isFontSize(typed)) {
        warn(tr("字号设置"), tr("字号只能是%1到%2之间的整数").arg(fontSizeMin).arg(fontSizeMax));
        return;
    }
    if (!settingsstore::saveFontSize(typed, &lastSaveError)) {
        warn(tr("字号设置"), saveFailure());
        return;
    }
    keepAsStored({fontSizeEdit});
    qDebug() << "设置字号：" << global::fontSize;
    warn(tr("字号设置"), tr("基础字号修改成功！"));
}

void connectconfig::printModeSetting()
{
    qDebug() << "alignment2 function";
    // Built afresh at every opening, so every tab reads its row as it is now.
    tabdlg dialog;
    emit dialogOpened(&dialog);
    const QString modeBefore = global::printMode;
    dialog.exec();
    // Its "打印测试页" sets the mode for this run: the choice shows it.
    if (global::printMode != modeBefore && unreadReason.isEmpty()) {
        showPrintMode();
        keepAsStored({printModeCombo});
    }
}

void connectconfig::showPrintMode()
{
    // Example: stored "0" and "2" in force after a test page shows choice 2 with the note; when
    // the mode in force equals the stored one or is unknown, the stored mode shows and the note is
    // hidden.
    const int stored = printModeIndex(storedPrintMode);
    const int inForce = printModeIndex(global::printMode);
    const bool runOnly = inForce >= 0 && inForce != stored;
    printModeCombo->setCurrentIndex(runOnly ? inForce : stored);
    printModeNote->setText(runOnly ? tr("本次运行按“%1”打印,尚未保存;按“确定”保存。").arg(printModeCombo->itemText(inForce))
                                   : QString());
    printModeNote->setVisible(runOnly);
}

void connectconfig::commautoModeSelect()
{
    qDebug() << "commautoModeSelect function";
    // Sets the poll mode for the run, then starts or stops the timer by signal; an index outside 0
    // and 1 is refused.
    switch (pollModeCombo->currentIndex()) {
    case 0:
        settingsstore::setPollMode(QStringLiteral("auto"));
        emit signTimerStart();
        break;
    case 1:
        settingsstore::setPollMode(QStringLiteral("manual"));
        emit signTimerStop();
        break;
    default:
        warn(tr("仪器设置"), unknownValue(pollModeCombo->currentText()));
        return;
    }
    qDebug() << "要保存的通讯模式：" << global::commautoMode;
    warn(tr("仪器设置"), tr("仪器通信调试模式修改成功！"));
}

// ---------------------------------------------------------------- link to the instrument

void connectconfig::commModeSelect()
{
    qDebug() << "commModeSelect function";
    const QString mode = commModeFromIndex(commModeCombo->currentIndex());
    if (mode.isEmpty()) {
        warn(tr("通讯方式"), unknownValue(commModeCombo->currentText()));
        return;
    }
    qDebug() << "要保存的通讯模式：" << mode;
    // Both the code and the table's word for it ("串口" or "网口") are passed to the store.
    if (!settingsstore::saveCommMode(mode, commModeColumnText(mode), &lastSaveError)) {
        // The choice stays for another try (a close asks about it); the
        // link's fields still follow the type stored.
        warn(tr("仪器设置"), saveFailure());
        return;
    }
    keepAsStored({commModeCombo});
    // Only a stored type moves the link's fields, so a failed store leaves them following the
    // earlier type.
    storedCommMode = mode;
    const bool serial = mode == QLatin1String("serial");
    ipSureButton->setEnabled(!serial);
    enableButtonSerial(serial);
    warn(tr("仪器设置"), tr("仪器通信模式修改成功！"));
}

void connectconfig::portScan()
{
    qDebug() << "port scan";
    // The port typed or stored stays chosen when the scan lists it too.
    const QString chosen = portCombo->currentText();
    // clear() also empties the edit text, which is why the chosen text was taken first and is put
    // back after the scan.
    portCombo->clear();
    // An empty lister yields no ports, leaving only the text put back.
    const QStringList names = listPorts ? listPorts() : QStringList();
    for (const QString &name : names) {
        portCombo->addItem(name);
        qDebug() << "portName=" << name;
    }
    if (!chosen.isEmpty())
        portCombo->setCurrentText(chosen);
}

void connectconfig::enableButtonSerial(bool enable)
{
    // For a serial link the port buttons work and the IP field is read-only and grey; for a
    // network link the reverse.
    portSureButton->setEnabled(enable);
    portScanButton->setEnabled(enable);
    ipEdit->setReadOnly(enable);
    ipEdit->setPalette(enable ? greyPalette : normalPalette);
}

void connectconfig::enableButtonNet(bool enable)
{
    ipSureButton->setEnabled(enable);
}

void connectconfig::portSure()
{
    qDebug() << "port sure";
    const QString port = portCombo->currentText().trimmed();
    // The trimmed port is put back in the field, so saveUnitGroup stores it trimmed.
    portCombo->setCurrentText(port);
    if (!refuseControlCharactersInUnit(tr("串口设置")))
        return;
    if (!saveUnitGroup())
        warn(tr("串口设置"), saveFailure());
}

void connectconfig::setIP()
{
    qDebug() << "set device IP";
    const QString address = ipEdit->text().trimmed();
    if (!isInstrumentAddress(address)) {
        warn(tr("仪器设置"), tr("%1只能是IPv4地址(如192.168.1.100)或主机名,没有保存。").arg(tr("仪器IP")));
        ipEdit->setFocus();
        return;
    }
    // The trimmed address goes back into the field, so what is stored matches what is shown and
    // recorded.
    ipEdit->setText(address);
    if (!settingsstore::saveDeviceIP(address, &lastSaveError)) {
        warn(tr("仪器设置"), saveFailure());
        return;
    }
    keepAsStored({ipEdit});
    warn(tr("仪器设置"), tr("仪器IP地址修改成功！"));
}

// ---------------------------------------------------------------- remote services

void connectconfig::DBModeChange()
{
    const int mode = dbModeCombo->currentIndex();
    if (mode < 0) {
        warn(tr("远程数据库设置"), unknownValue(dbModeCombo->currentText()));
        return;
    }
    const bool stored = settingsstore::saveDatabaseMode(mode, &lastSaveError);
    qDebug() << "Selected value is: " << mode << "stored:" << yesNo(stored);
    if (!stored) {
        warn(tr("远程数据库设置"), saveFailure());
        return;
    }
    keepAsStored({dbModeCombo});
    warn(tr("远程数据库设置"), tr("远程数据库修改成功,从下一个结果起生效"));
    // close() on a dialog runs reject(), which asks about any other unsaved group before the
    // window goes.
    close();
}

void connectconfig::FTPModeChange()
{
    const int mode = ftpModeCombo->currentIndex();
    if (mode < 0) {
        warn(tr("FTP服务器设置"), unknownValue(ftpModeCombo->currentText()));
        return;
    }
    const bool stored = settingsstore::saveFtpMode(mode, &lastSaveError);
    qDebug() << "Selected value is: " << mode << "stored:" << yesNo(stored);
    if (!stored) {
        warn(tr("FTP服务器设置"), saveFailure());
        return;
    }
    keepAsStored({ftpModeCombo});
    warn(tr("FTP服务器设置"), tr("FTP服务器设置修改成功,从下一个结果起生效"));
    close();
}

void connectconfig::DBChange()
{
    // Unlocks the fields and enables saving; setDB locks them again after a successful store.
    lockDB(false);
}

void connectconfig::FTPChange()
{
    lockFTP(false);
}

void connectconfig::setDB()
{
    qDebug() << "set device DB";
    if (!refuseControlCharacters(tr("远程数据库设置"), {{tr("数据库IP地址"), dbServerEdit},
                                                      {tr("数据库名称"), dbNameEdit},
                                                      {tr("数据库用户名"), dbAccountEdit},
                                                      {tr("数据库密码"), dbPasswordEdit}}))
        return;
    // The typed password is passed to the store apart from the other fields.
    const QString typedPassword = dbPasswordEdit->text();
    settingsstore::DatabaseFields fields;
    fields.server = dbServerEdit->text();
    fields.type = dbTypeCombo->currentText();
    fields.name = dbNameEdit->text();
    fields.account = dbAccountEdit->text();
    // In force at once: the next write or lookup connects with the stored data.
    const bool stored = settingsstore::saveDatabaseFields(fields, typedPassword, &lastSaveError);
    qDebug() << "result:" << yesNo(stored);
    if (!stored) {
        // What was typed stays open for another try.
        warn(tr("远程数据库设置"), saveFailure());
        return;
    }
    keepAsStored({dbServerEdit, dbTypeCombo, dbNameEdit, dbAccountEdit, dbPasswordEdit});
    // The credential store is written after the table, and only for a changed password; its
    // failure keeps the table's save and warns that the password lasts for this run only.
    const QString problem = storePasswordIfChanged(QStringLiteral("DBpassword"), dbPasswordShown, typedPassword);
    if (problem.isEmpty())
        warn(tr("远程数据库设置"), tr("远程数据库信息修改成功！"));
    else
        warn(tr("远程数据库设置"),
             tr("远程数据库信息已保存,但系统的凭据存储无法访问,密码没有保存:"
                "它只在本次运行中有效,下次启动需要重新输入。")
                 + QStringLiteral("\n(") + problem + QLatin1Char(')'));
    // Relocked only after a successful store; a refusal or failure leaves the fields open.
    lockDB(true);
}

void connectconfig::setFTP()
{
    qDebug() << "set device FTP";
    if (!refuseControlCharacters(tr("FTP服务器设置"), {{tr("FTP服务器IP"), ftpServerEdit},
                                                     {tr("FTP接口"), ftpPortEdit},
                                                     {tr("FTP服务器用户名"), ftpUserEdit},
                                                     {tr("FTP服务器密码"), ftpPasswordEdit},
                                                     {tr("FTP上传路径"), ftpPathEdit}}))
        return;
    const QString typedPassword = ftpPasswordEdit->text();
    settingsstore::FtpFields fields;
    fields.server = ftpServerEdit->text();
    fields.port = ftpPortEdit->text();
    fields.user = ftpUserEdit->text();
    fields.path = ftpPathEdit->text();
    // In force at once: the uploads use the stored data.
    const bool stored = settingsstore::saveFtpFields(fields, typedPassword, &lastSaveError);
    qDebug() << "result:" << yesNo(stored);
    if (!stored) {
        // What was typed stays open for another try.
        warn(tr("FTP服务器设置"), saveFailure());
        return;
    }
    // The same order as setDB: refuse control characters, store the table's fields, then the
    // password, then relock.
    keepAsStored({ftpServerEdit, ftpPortEdit, ftpUserEdit, ftpPasswordEdit, ftpPathEdit});
    const QString problem = storePasswordIfChanged(QStringLiteral("FTPpwd"), ftpPasswordShown, typedPassword);
    if (problem.isEmpty())
        warn(tr("FTP服务器设置"), tr("FTP服务器设置信息修改成功！"));
    else
        warn(tr("FTP服务器设置"),
             tr("FTP服务器设置已保存,但系统的凭据存储无法访问,密码没有保存:"
                "它只在本次运行中有效,下次启动需要重新输入。")
                 + QStringLiteral("\n(") + problem + QLatin1Char(')'));
    lockFTP(true);
}

void connectconfig::setHttpAddress()
{
    qDebug() << "set upload HTTPServer";
    // Each field paired with its name for the ";" check below.
    const std::pair<QLineEdit *, QString> fields[] = {{personAddressEdit, tr("获取人员")},
                                                      {serverAddressEdit, tr("上传数据")},
                                                      {reportAddressEdit, tr("上传报告图片")}};
    if (!refuseControlCharacters(tr("http服务器设置"), {{tr("获取人员"), personAddressEdit},
                                                       {tr("上传数据"), serverAddressEdit},
                                                       {tr("上传报告图片"), reportAddressEdit}}))
        return;
    for (const auto &field : fields) {
        // A ";" inside an address would shift the split of the stored cell, so the first field
        // holding one is refused and focused.
        if (!isStorableServerAddress(field.first->text())) {
            warn(tr("http服务器设置"),
                 tr("%1:地址中不能含有\";\"(它分隔三个地址),地址没有保存。").arg(field.second));
            field.first->setFocus();
            return;
        }
    }
    const QString person = personAddressEdit->text();
    const QString server = serverAddressEdit->text();
    const QString report = reportAddressEdit->text();
    // The upload address comes first in the stored text, then person lookup, then report picture.
    const QString joined = joinServerAddress(server, person, report);
    // The log line masks any password in the addresses.
    qDebug() << "要保存的服务器地址："
             << joinServerAddress(maskUrlPassword(server), maskUrlPassword(person), maskUrlPassword(report));
    // The joined cell and the three addresses are passed together.
    const bool stored = settingsstore::saveServerAddresses(joined, server, person, report, &lastSaveError);
    qDebug() << "result:" << yesNo(stored);
    if (stored)
        keepAsStored({personAddressEdit, serverAddressEdit, reportAddressEdit});
    warn(tr("http服务器设置"), stored ? tr("http服务器地址修改成功！") : saveFailure());
}

void connectconfig::setHttpServer()
{
    qDebug() << "配置远程数据库人员信息";
    // Opened modally; dialogOpened lets a listener see it first.
    remotehttp dialog;
    emit dialogOpened(&dialog);
    dialog.exec();
}

void connectconfig::usersDBconfig()
{
    qDebug() << "配置远程数据库人员信息";
    mapping::remotedb dialog;
    emit dialogOpened(&dialog);
    dialog.exec();
}

// ---------------------------------------------------------------- backup

void connectconfig::setBeiFen()
{
    qDebug() << "set upload Backup Address";
    if (!refuseControlCharactersInUnit(tr("备份地址设置")))
        return;
    // The backup folder is stored through saveUnitGroup with the rest of the unit fields.
    const bool stored = saveUnitGroup();
    warn(tr("备份地址设置"), stored ? tr("备份地址修改成功！") : saveFailure());
}

void connectconfig::daoruBeiFen()
{
    // Over the settings and titled, like every window of the program.
    const QString folder = FileDialogProvider::instance().existingDirectory(this, tr("备份地址设置"), QString());
    qDebug() << "srcDirPath=" << folder;
    if (folder.isEmpty())
        return; // cancelled: the folder stays as it was
    // In force once "保存" has stored it.
    backupEdit->setText(folder);
}

void connectconfig::setBaoBaoMing()
{
    qDebug() << "set upload report name";
    if (!refuseControlCharactersInUnit(tr("备份报告名设置")))
        return;
    // The naming is stored through saveUnitGroup, which decides whether to keep the stored cell or
    // write the new choice.
    const bool stored = saveUnitGroup();
    warn(tr("备份报告名设置"), stored ? tr("备份报告名修改成功！") : saveFailure());
    qDebug() << "图片命名模式修改为：" << global::ImageMode;
}

// ---------------------------------------------------------------- typed and not stored

QString connectconfig::fieldValue(const QWidget *field) const
{
    // Line edits give their text, combos their current text, check boxes "1" or "0"; any other
    // widget gives an empty text and so never counts as changed.
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (const auto *choice = qobject_cast<const QComboBox *>(field))
        return choice->currentText();
    if (const auto *check = qobject_cast<const QCheckBox *>(field))
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

void connectconfig::keepAsStored(const QList<QWidget *> &fields)
{
    // Records each field's present value; unsavedSettings and sheetSelect compare against these
    // records.
    for (const QWidget *field : fields)
        m_storedValues.insert(field, fieldValue(field));
}

QList<UnsavedPiece> connectconfig::unsavedSettings()
{
    // Each setting as its group names it, the fields its own button stores
    // together, and that button's slot: stored when every field then
    // shows as stored.
    struct Setting
    {
        QString name;
        QList<QWidget *> fields;
        void (connectconfig::*save)();
    };
    // Example: typing in the FTP port marks "FTP连接" changed; storing it runs setFTP, and the piece
    // counts as stored only when every FTP field then matches its record, which setFTP's
    // keepAsStored ensures on success.
    const QList<Setting> settings{
        {tr("单位信息"), {unitNameEdit, unitPhoneEdit, unitCodeEdit}, &connectconfig::modifyUnit},
        {tr("通讯端口"), {commModeCombo}, &connectconfig::commModeSelect},
        {tr("串口"), {portCombo}, &connectconfig::portSure},
        {tr("仪器IP"), {ipEdit}, &connectconfig::setIP},
        {tr("选择打印纸"), {printModeCombo}, &connectconfig::printModeSelect},
        {tr("选择报告纸样式"), {sheetCombo, junrenCheck}, &connectconfig::sheetSelect},
        {tr("选择语言"), {languageCombo}, &connectconfig::langModeSelect},
        {tr("选择度量衡"), {measureCombo}, &connectconfig::measureModeSelect},
        {tr("备份地址设置"), {backupEdit}, &connectconfig::setBeiFen},
        {tr("选择备份报告名称样式规范"), {imageModeCombo}, &connectconfig::setBaoBaoMing},
        {tr("HTTP服务器地址设置"), {personAddressEdit, serverAddressEdit, reportAddressEdit},
         &connectconfig::setHttpAddress},
        {tr("远程数据库连接"), {dbModeCombo}, &connectconfig::DBModeChange},
        {tr("远程数据库信息"), {dbServerEdit, dbTypeCombo, dbNameEdit, dbAccountEdit, dbPasswordEdit},
         &connectconfig::setDB},
        {tr("ftp服务器连接"), {ftpModeCombo}, &connectconfig::FTPModeChange},
        {tr("FTP连接"), {ftpServerEdit, ftpPortEdit, ftpUserEdit, ftpPasswordEdit, ftpPathEdit},
         &connectconfig::setFTP},
        {tr("报告打印基础字号"), {fontSizeEdit}, &connectconfig::fontSizeSelect}};
    QList<UnsavedPiece> pieces;
    for (const Setting &setting : settings) {
        // The fields are captured by value, so the lambda stays valid after this list is gone.
        const auto changed = [this, fields = setting.fields] {
            for (const QWidget *field : fields)
                if (fieldValue(field) != m_storedValues.value(field))
                    return true;
            return false;
        };
        pieces << UnsavedPiece{setting.name, changed, [this, changed, save = setting.save] {
                                   (this->*save)();
                                   // A slot that refused or failed leaves its fields differing
                                   // from the record, so the piece reports not stored.
                                   return !changed();
                               }};
    }
    return pieces;
}

void connectconfig::reject()
{
    // A mode stored while the question is open closes the dialog itself
    // (close() ends here again): the question decides.
    if (m_asking)
        return;
    // The flag is cleared after the question so later closes ask again.
    m_asking = true;
    // The dialog closes only when the question allows it: nothing changed, the changes were stored
    // or thrown away.
    const bool mayClose = mayCloseWithUnsavedWork(this, unsavedSettings());
    m_asking = false;
    if (mayClose)
        QDialog::reject();
}
