#include "mainwindow.h"
#include "personinfocus.h"
#include "resultinfocus.h"

#include "batchdlg.h"

#include "databasehealth.h"
#include "elidedline.h"

#include "clock.h"
#include "computations.h"
#include "connectconfig.h"
#include "databasebackup.h"
#include "lockwait.h"
#include "idcardreader.h"
#include "linksession.h"
#include "localdatabase.h"
#include "privacy.h"
#include "progress.h"
#include "resultfields.h"
#include "userdlg.h"
#include "global.h"
#include "mainwindowrules.h"
#include "station.h"
#include "notifier.h"
#include "resultdlg.h"
#include "failurereason.h"
#include "plainbuddy.h"
#include "personrules.h"
#include "personsearch.h"
#include "remotedatabase.h"
#include "resultuploads.h"
#include "tableviews.h"
#include "tlsconfig.h"
#include "persontable.h"
#include "resultmodel.h"
#include "resulttable.h"
#include "personmodel.h"
#include "settingsstore.h"
#include "settingstables.h"
#include "sexwords.h"
#include "unsavedtext.h"
#include "windowfit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>
#include <QStyleOptionViewItem>
#include <QStyle>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>

using namespace mainwindowrules;

static void initIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace {
// The translated caption of a summary caption cell in the units in force.
QString summaryCaptionText(int row, int column)
{
    return MainWindow::tr(summaryCaption(row, column, global::measure).toUtf8().constData());
}

const char *const buttonStyle = "font-size:12pt; color:#020202;background-color:#D0E0FF;";
const char *const lockedButtonStyle = "font-size:12pt; color:#a2a2a2;background-color:#EEEEFF;";
const char *const testButtonStyle = "font-size:12pt; color:#424242;";

// Shown in a birth month or day box whose value is not known.
const QString unknownValueText = QStringLiteral("—");

// Binds the person form to the person row so that a box shows exactly what
// is stored: an empty (NULL) or unreadable number puts the spin box on its
// minimum, which the month and day boxes show as "not known", and saving a
// box left on "not known" writes NULL again.
class PersonFormDelegate : public QItemDelegate
{
public:
    using QItemDelegate::QItemDelegate;

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            bool ok = false;
            const int value = index.data(Qt::EditRole).toString().trimmed().toInt(&ok);
            spin->setValue(ok && value >= spin->minimum() && value <= spin->maximum() ? value : spin->minimum());
            return;
        }
        QItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            if (!spin->specialValueText().isEmpty() && spin->value() == spin->minimum())
                model->setData(index, QVariant(QVariant::Int), Qt::EditRole);
            else
                model->setData(index, spin->value(), Qt::EditRole);
            return;
        }
        QItemDelegate::setModelData(editor, model, index);
    }
};

// The result summary: every row in sight at the height of its text (and
// `leading` pixels), the caption columns as wide as their captions, the
// value columns sharing the rest and each wide enough for a TestID.
void fitSummaryTable(QTableWidget *table, int leading = 2)
{
    table->ensurePolished();
    QHeaderView *columns = table->horizontalHeader();
    columns->ensurePolished();
    for (int column = 0; column < table->columnCount(); ++column)
        columns->setSectionResizeMode(column, column % 2 == 0 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    QHeaderView *rows = table->verticalHeader();
    const int rowHeight = table->fontMetrics().height() + leading;
    rows->setMinimumSectionSize(rowHeight);
    rows->setDefaultSectionSize(rowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int height = qMax(columns->sizeHint().height(), columns->minimumHeight()) + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row)
        height += table->rowHeight(row);
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    const int valueWidth = table->fontMetrics().horizontalAdvance(QStringLiteral("20240614102045")) + margin;
    const QAbstractItemView *view = table;
    int width = 2 * table->frameWidth();
    for (int column = 0; column < table->columnCount(); ++column)
        width += qMax(columns->sectionSizeHint(column),
                      column % 2 == 0 ? view->sizeHintForColumn(column) : valueWidth);
    table->setMinimumSize(width, height);
    table->setMaximumHeight(height);
}

// A caption as wide as the widest of the texts it shows in turn (a field
// locked during a test, the add mode), so that none of them widens the
// window once it is open.
void holdCaptions(QLabel *label, const QStringList &texts)
{
    const QString shown = label->text();
    label->ensurePolished();
    int widest = 0;
    for (const QString &text : texts) {
        label->setText(text);
        widest = qMax(widest, label->sizeHint().width());
    }
    label->setText(shown);
    label->setMinimumWidth(widest);
}

// Room for every text of the window: the person form's captions for each
// text they show, the status lines for the texts they show most, the search
// field for its hint, the person list for its headers and the summary for
// its captions and values.
void makeRoomForTexts(MainWindow &w)
{
    const auto tr = [](const char *text) { return MainWindow::tr(text); };
    holdCaptions(w.uidLabel, {tr("<font color='grey'>* 编号</font>"), tr("<font color='red'>*</font> 编号")});
    holdCaptions(w.nameLabel, {tr("<font color='red'>*</font> 姓名"), tr("<font color='grey'>* 姓名</font>")});
    holdCaptions(w.sexLabel, {tr("<font color='red'>*</font> 性别"), tr("<font color='grey'>* 性别</font>")});
    holdCaptions(w.birthLabel, {tr("<font color='red'>*</font>出生日期"), tr("<font color='red'>*</font> 出生年月日"),
                                tr("<font color='grey'>* 出生年月日</font>")});
    holdCaptions(w.heightLabel, {tr("<font color='red'>*</font> 身高"), tr("<font color='grey'>* 身高</font>")});
    holdCaptions(w.clothesLabel, {tr("衣服重量"), tr("<font color='grey'>衣服重量</font>")});
    windowfit::makeRoomFor(w.remoteStateEdit,
                           {MainWindow::tr("Connecting Server DB..."), remotedb::RemoteDatabase::tr("连接后台数据库中......"),
                            remotedb::RemoteDatabase::tr("连接远程数据库成功"), remotedb::RemoteDatabase::tr("不连接远程数据库")});
    // The link's texts an operator meets at every connect and disconnect
    // (the standby text with a model name of the usual length).
    windowfit::makeRoomFor(w.bcaStateEdit, {MainWindow::tr("未连接"), MainWindow::tr("仪器未连接"),
                                            MainWindow::tr("正在连接中,请稍等……"),
                                            MainWindow::tr("已断开,停止接收仪器信号"),
                                            MainWindow::tr("体成分仪正常待机,型号:") + QStringLiteral("BCA-M1")});
    windowfit::keepStartInSight(w.remoteStateEdit);
    windowfit::keepStartInSight(w.bcaStateEdit);
    windowfit::makeRoomFor(w.searchEdit, {w.searchEdit->placeholderText()});
    windowfit::makeRoomForHeaders(w.personView);
    w.personView->setMinimumWidth(qMax(windowfit::dpiScaled(460, w.personView), windowfit::fullWidth(w.personView)));
    fitSummaryTable(w.summaryTable);
}

// A group's rows close under its title and above its frame: the style's
// margins above and below, halved.
void tightenVertically(QLayout *layout)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    layout->getContentsMargins(&left, &top, &right, &bottom);
    layout->setContentsMargins(left, top / 2, right, bottom / 2);
}

// The stored text of a birth month or day box: empty (stored as NULL) when
// the box says "not known".
QString birthPartText(const QSpinBox *spin)
{
    if (!spin->specialValueText().isEmpty() && spin->value() == spin->minimum())
        return QString();
    return QString::number(spin->value());
}
} // namespace

MainWindow::MainWindow(measurement::Station *station, QWidget *parent)
    : QMainWindow(parent)
    , m_station(station ? station : new measurement::Station(nullptr, this))
{
    initIconResources();
    loadStartupState();
    buildToolbar();
    buildConnectionRow();
    buildPersonForm();
    buildPersonList();
    buildResultSection();
    bindPersonModel();
    wire();
    wireRemoteDatabase();
    wireUploads();
    connectFlow();
    makeRoomForTexts(*this);
    fitToRoom();
    windowfit::fitToScreen(this);
    // The person the panel shows from the start is the person in focus
    // (with nobody registered nobody is); the result section stays empty
    // until the operator picks a result, as before.
    global::personInFocus().setUid(personMapper->currentIndex() >= 0 ? uidEdit->text() : QString());
}

void MainWindow::fitToRoom()
{
    const auto needed = [this] { return windowfit::neededSize(this); };
    const QSize room = windowfit::roomFor(this);
    // A toolbar wider than the room (a screen of high dpi) takes two rows:
    // its second half goes to a toolbar of its own under the first, rather
    // than behind the toolbar's extension arrow.
    toolBar->ensurePolished();
    if (toolBar->sizeHint().width() > room.width()) {
        auto *second = new QToolBar(toolBar->windowTitle(), this);
        second->setObjectName(QStringLiteral("toolBarSecondRow"));
        second->setToolButtonStyle(toolBar->toolButtonStyle());
        second->setStyleSheet(toolBar->styleSheet());
        second->setIconSize(toolBar->iconSize());
        second->setCursor(Qt::PointingHandCursor);
        const QList<QAction *> actions = toolBar->actions();
        for (int i = (actions.size() + 1) / 2; i < actions.size(); ++i) {
            toolBar->removeAction(actions.at(i));
            second->addAction(actions.at(i));
        }
        addToolBarBreak();
        addToolBar(second);
    }
    if (needed().height() > room.height()) {
        arrangePersonForm(true);
        // The destination line takes the room between the test buttons and
        // the report buttons of the result header row.
        centralWidget()->layout()->removeWidget(destinationLabel);
        m_resultHeaderRow->insertWidget(m_resultHeaderRow->indexOf(m_resultSpacer), destinationLabel, 1);
        delete m_resultSpacer;
        m_resultSpacer = nullptr;
        // The fields that share a row keep room for their values: the
        // height and the inches, a phone number, the start of a note.
        windowfit::makeRoomFor(heightEdit, {QStringLiteral("888.8")});
        windowfit::makeRoomFor(inchEdit, {QStringLiteral("88.8")});
        windowfit::makeRoomFor(phoneEdit, {QStringLiteral("13800000000")});
        windowfit::makeRoomFor(noteEdit, {QStringLiteral("1380000")});
    }
    // The summary's rows close around their text.
    if (needed().height() > room.height())
        fitSummaryTable(summaryTable, 0);
    // The status lines show the beginning of a text too long for them and
    // the whole of it on hovering: on a narrow screen they give up the room
    // made for their longest usual texts first, then the person list's
    // number and name columns give up some of theirs.
    int excess = needed().width() - room.width();
    if (excess > 0) {
        for (QLineEdit *field : {remoteStateEdit, bcaStateEdit}) {
            const int least = field->fontMetrics().averageCharWidth() * 12;
            field->setMinimumWidth(qMax(least, field->minimumWidth() - (excess + 1) / 2));
        }
        excess = needed().width() - room.width();
    }
    if (excess > 0) {
        // At most a third of the two columns.
        m_personColumnsNarrowedBy = qMin(excess, windowfit::dpiScaled(164 + 160, personView) / 3);
        applyPersonColumns();
    }
    // The layouts take in what was given up before the window is fitted
    // to its screen (the size itself is not needed here).
    needed();
}

void MainWindow::wireRemoteDatabase()
{
    // The box beside the button tells the state of the connection; what
    // became of each result is the destination line's.
    connect(m_station, &measurement::Station::remoteConnectionChanged, remoteStateEdit, &QLineEdit::setText);
    connect(m_station, &measurement::Station::remotePersonLookedUp, this, &MainWindow::storeRemotePerson);
}

void MainWindow::wireUploads()
{
    // What the station tells of each result's destinations and of the batch.
    connect(m_station, &measurement::Station::destinationsChanged, this, [this](const DestinationOutcomes &outcomes) {
        destinationOutcomes = outcomes;
        showDestinationOutcomes();
    });
}

void MainWindow::showDestinationOutcomes()
{
    const QString text = destinationOutcomes.text();
    QStringList lines = text.split(QLatin1Char('\n'));
    const QString head = lines.isEmpty() ? QString() : lines.takeFirst();
    // The line names each destination's state; their reasons, as long as a
    // server makes them, are in the whole text.
    for (QString &line : lines)
        line = line.section(QStringLiteral(" - "), 0, 0);
    destinationLabel->setText(head + QLatin1Char(' ') + lines.join(QStringLiteral("  |  ")));
    destinationLabel->setToolTip(text);
    destinationLabel->setStyleSheet(destinationOutcomes.anyFailed() ? QStringLiteral("font-size:9.75pt; color:#C62828;")
                                                                    : QStringLiteral("font-size:9.75pt;"));
    destinationLabel->setVisible(!text.isEmpty());
}

MainWindow::~MainWindow()
{
    // A station given to the window outlives it and shows nothing from now
    // on; one of the window's own goes first (its remote database's thread
    // ends, a request under way is waited for).
    disconnect(m_station, nullptr, this, nullptr);
    if (m_station->parent() == this)
        delete m_station;
    m_station = nullptr;
    // Not parented to the window: they would outlive it otherwise.
    delete sexValueCombo;
    delete heightValueEdit;
    delete personLookupManager;
    // The summary cells: those in the table leave it as they go, those kept
    // out of it (no result shown yet) have no other owner.
    qDeleteAll(summaryItems);
}

// ---------------------------------------------------------------- start-up

void MainWindow::loadStartupState()
{
    qDebug() << QCoreApplication::applicationDirPath();
    qDebug() << "global Language=" << global::language;

    const QScreen *screen = QGuiApplication::primaryScreen();
    // The screen's scale against 96 dpi, for a sheet drawn in pixels straight
    // onto a painter of the screen (its font sizes are divided by it). The
    // report window and every print draw on a page of their own resolution
    // and do not take it.
    const double raw = screen ? screen->logicalDotsPerInch() * screen->devicePixelRatio() / 96.0 : 1.0;
    global::dpiVal = quantiseDpi(raw);
    qDebug() << "global::dpiVal" << global::dpiVal;

    unitUUID = settingstables::applyWindowSettings();
    m_siteRead = settingstables::windowSettingsProblem().isEmpty();
    // Settings that could not be read are not taken as empty ones: the
    // shipped ones are in force, told once (the start-up read told it).
    if (const QString problem = settingstables::windowSettingsProblem();
        !problem.isEmpty() && !settingstables::windowSettingsProblemTold())
        Notifier::instance().warning(
            nullptr, tr("设置"),
            tr("设置无法读取:%1。软件使用默认设置;请关闭占用数据库的程序后重新启动软件。")
                .arg(storage::failureReason(problem)));

    setWindowTitle(Notifier::programTitle());
    firstOpen = true;
    setWindowIcon(QIcon(QStringLiteral(":/image/test1.png")));
    setStyleSheet(QStringLiteral("font-size:12pt;"));

    personLookupManager = new QNetworkAccessManager;
    // The answer is taken once no statement waits for the local database (a
    // person found is stored in it).
    connect(personLookupManager, &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
        const QPointer<QNetworkReply> answer = reply;
        storage::LockWait::instance().whenFree(this, [this, answer] {
            if (answer)
                personSearchFinished(answer);
        });
    });
    // Qt ends a refused handshake with "SSL handshake failed" only; why the
    // certificate was refused comes before, and travels with the reply.
    tls::watch(personLookupManager);
}

// ---------------------------------------------------------------- toolbar

void MainWindow::buildToolbar()
{
    addPersonPixmap.load(QStringLiteral(":/image/icon-add.png"));
    cancelAddPixmap.load(QStringLiteral(":/image/icon-cancel.png"));
    validPixmap.load(QStringLiteral(":/image/Valid.png"));
    errorPixmap.load(QStringLiteral(":/image/Error.png"));

    auto action = [this](const char *icon, const QString &caption) {
        return new QAction(QIcon(QString::fromLatin1(icon)), caption, this);
    };
    configAction = action(":/image/icon-config.png", tr("连接与设置"));
    batchAction = action(":/image/icon-menu.png", tr("批量采集"));
    testAction = action(":/image/icon-collect.png", tr("通讯调试"));
    usersAction = action(":/image/icon-usersList.png", tr("用户列表"));
    dataListAction = action(":/image/icon-dataList.png", tr("数据列表"));
    backupAction = action(":/image/savedb.png", tr("数据备份"));
    uploadAction = action(":/image/icon-upload.png", tr("上传数据"));
    chartAction = action(":/image/icon-chart.png", tr("曲线图"));
    viewReportAction = action(":/image/icon-view.png", tr("查看报告"));
    nutritionAction = action(":/image/icon-yinyang.png", tr("膳食建议"));
    fitnessAction = action(":/image/icon-fitness.png", tr("运动建议"));
    dietAction = action(":/image/icon-diet.png", tr("膳食计划"));
    helpAction = action(":/image/icon-help.png", tr("使用帮助"));
    helpAction->setShortcut(QKeySequence::HelpContents);

    toolBar = addToolBar(tr("tool"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->setStyleSheet(QStringLiteral("font-size:10.5pt;"));
    toolBar->setIconSize(QSize(40, 40));

    const ContactAction contact = mainwindowrules::contactAction(global::language);
    contactAction = new QAction(QIcon(contact.icon), contact.caption, this);
    for (ToolbarEntry entry : toolbarEntries(global::language)) {
        switch (entry) {
        case ToolbarEntry::Config: toolBar->addAction(configAction); break;
        case ToolbarEntry::Test: toolBar->addAction(testAction); break;
        case ToolbarEntry::Batch: toolBar->addAction(batchAction); break;
        case ToolbarEntry::Users: toolBar->addAction(usersAction); break;
        case ToolbarEntry::DataList: toolBar->addAction(dataListAction); break;
        case ToolbarEntry::ViewReport: toolBar->addAction(viewReportAction); break;
        case ToolbarEntry::Chart: toolBar->addAction(chartAction); break;
        case ToolbarEntry::Nutrition: toolBar->addAction(nutritionAction); break;
        case ToolbarEntry::Fitness: toolBar->addAction(fitnessAction); break;
        case ToolbarEntry::Diet: toolBar->addAction(dietAction); break;
        case ToolbarEntry::Upload: toolBar->addAction(uploadAction); break;
        case ToolbarEntry::Backup: toolBar->addAction(backupAction); break;
        case ToolbarEntry::Help: toolBar->addAction(helpAction); break;
        case ToolbarEntry::Contact: toolBar->addAction(contactAction); break;
        }
    }
    switch (contact.slot) {
    case ContactAction::English: connect(contactAction, &QAction::triggered, this, &MainWindow::contractEN); break;
    case ContactAction::Portuguese: connect(contactAction, &QAction::triggered, this, &MainWindow::contractPT); break;
    case ContactAction::Chinese: connect(contactAction, &QAction::triggered, this, &MainWindow::contract); break;
    }
    if (chineseLayout(global::language)) {
        statusBarLabel = new QLabel(this);
        statusBarLabel->setText(tr("人体成分测量与管理系统 · 数据保存在本机数据库中"));
        statusBarLabel->setStyleSheet(QStringLiteral("font-size:9pt;"));
        statusBar()->addWidget(statusBarLabel, 0);
    }
    // While a statement waits for the local database (another program holds
    // it), the status bar says so (made then where the layout has none);
    // the window keeps painting meanwhile.
    connect(&storage::LockWait::instance(), &storage::LockWait::waiting, this, [this](const QString &text) {
        if (!databaseWaitLabel) {
            databaseWaitLabel = new QLabel(this);
            databaseWaitLabel->setTextFormat(Qt::PlainText);
            databaseWaitLabel->setStyleSheet(QStringLiteral("font-size:9pt; color:#C62828;"));
            statusBar()->addWidget(databaseWaitLabel, 1);
        }
        databaseWaitLabel->setText(text);
        databaseWaitLabel->show();
        statusBar()->show();
    });
    connect(&storage::LockWait::instance(), &storage::LockWait::waitOver, this, [this] {
        if (!databaseWaitLabel)
            return;
        databaseWaitLabel->hide();
        databaseWaitLabel->clear();
        statusBar()->setVisible(statusBarLabel != nullptr || (resultReadLabel && !resultReadLabel->isHidden()));
    });
    toolBar->setCursor(Qt::PointingHandCursor);
}

// ---------------------------------------------------------------- connection row

void MainWindow::buildConnectionRow()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);
    central->setStyleSheet(QStringLiteral("font-size:12pt; color:#424242;"));
    auto *mainLayout = new QVBoxLayout(central);
    mainLayout->setContentsMargins(6, 4, 6, 4);
    mainLayout->setSpacing(2);

    remoteStateEdit = new QLineEdit(tr("Connecting Server DB..."));
    remoteStateEdit->setReadOnly(true);
    remoteDBButton = new QPushButton(tr("远程数据库"), this);
    // The English screens keep the button's short English name; the
    // Portuguese ones read it in Portuguese.
    if (global::language == QLatin1String("English"))
        remoteDBButton->setText(QStringLiteral("RemoteDB"));
    bcaStateLabel = new QLabel(tr("   体成分仪状态:"));
    bcaStateLabel->setMaximumHeight(windowfit::dpiScaled(40, bcaStateLabel));
    bcaStateEdit = new QLineEdit(tr("未连接"));
    bcaStateEdit->setReadOnly(true);
    bcaStateLabel->setBuddy(bcaStateEdit);

    auto linkButton = [](const QString &caption, bool hidden) {
        auto *button = new QPushButton(caption);
        if (hidden)
            button->hide();
        button->setStyleSheet(QString::fromLatin1(buttonStyle));
        button->setMaximumHeight(windowfit::dpiScaled(40, button));
        button->setCursor(Qt::PointingHandCursor);
        return button;
    };
    connectButton = linkButton(tr("连接仪器"), false);
    queryStateButton = linkButton(tr("手动查询仪器状态"), true);
    disconnectButton = linkButton(tr("断开连接"), false);
    stateIconLabel = new QLabel;
    stateIconLabel->setPixmap(errorPixmap);

    auto *connectionRow = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(remoteDBButton), static_cast<QWidget *>(remoteStateEdit),
                       static_cast<QWidget *>(bcaStateLabel), static_cast<QWidget *>(bcaStateEdit),
                       static_cast<QWidget *>(stateIconLabel), static_cast<QWidget *>(connectButton),
                       static_cast<QWidget *>(queryStateButton), static_cast<QWidget *>(disconnectButton)})
        connectionRow->addWidget(w, 0);
    // The two status lines share what the row leaves.
    connectionRow->setStretchFactor(remoteStateEdit, 1);
    connectionRow->setStretchFactor(bcaStateEdit, 1);
    mainLayout->addLayout(connectionRow, 0);
    // Where the result shown went: one line, whatever it lists (the whole of
    // it on hovering and on a click), its line kept from the start, so it
    // never moves or grows the window.
    destinationLabel = new ElidedLine(this);
    destinationLabel->setStyleSheet(QStringLiteral("font-size:9.75pt;"));
    destinationLabel->hide();
    mainLayout->addWidget(destinationLabel, 0);
}

// ---------------------------------------------------------------- person panel

void MainWindow::buildPersonForm()
{
    personInfoGroup = new QGroupBox(tr("测试人员信息"));

    uidLabel = new QLabel(tr("<font color='grey'>* 编号</font>"));
    uidEdit = new QLineEdit;
    uidEditPalette = uidEdit->palette();
    uidPalette = QPalette();
    uidPalette.setColor(QPalette::Text, QColor(100, 100, 100, 255));
    uidPalette.setColor(QPalette::Window, QColor(100, 100, 100, 255));
    uidEdit->setReadOnly(true);
    uidEdit->setPalette(uidPalette);

    nameLabel = new QLabel(tr("<font color='red'>*</font> 姓名"));
    nameEdit = new QLineEdit;
    sexLabel = new QLabel(tr("<font color='red'>*</font> 性别"));
    sexCombo = new QComboBox;
    sexCombo->addItems(sexChoiceItems(global::language)); // fixed words, never translated
    sexValueCombo = new QComboBox;
    sexValueCombo->addItems(storedSexItems());

    birthLabel = new QLabel(tr("<font color='red'>*</font>出生日期"));
    // The year box starts at "not entered" (its minimum, one below the
    // earliest year taken), so a person is never saved as born in 1900
    // because nobody touched the box.
    birthYearSpin = new QSpinBox;
    birthYearSpin->setRange(1899, 2200);
    birthYearSpin->setSpecialValueText(unknownValueText);
    birthYearSpin->setSingleStep(1);
    birthYearSpin->setValue(0);
    // 0 is "not known": a person read from a file has no birth month or day.
    birthMonthSpin = new QSpinBox;
    birthMonthSpin->setRange(0, 12);
    birthMonthSpin->setSpecialValueText(unknownValueText);
    birthMonthSpin->setValue(1);
    birthDaySpin = new QSpinBox;
    birthDaySpin->setRange(0, 31);
    birthDaySpin->setSpecialValueText(unknownValueText);
    birthDaySpin->setValue(1);

    heightLabel = new QLabel(tr("<font color='red'>*</font> 身高"));
    heightEdit = new QLineEdit;
    inchEdit = new QLineEdit;
    heightValueEdit = new QLineEdit;
    heightUnitLabel = new QLabel;
    if (global::measure == QLatin1String("SI")) {
        heightUnitLabel->setText(QStringLiteral("<font color='grey'>cm</font>"));
        inchEdit->hide();
    } else {
        heightUnitLabel->setText(QStringLiteral("<font color='grey'>ft/in</font>"));
        inchEdit->show();
    }

    clothesLabel = new QLabel(tr("衣服重量"));
    clothesEdit = new QSpinBox;
    clothesEdit->setRange(0, 9);
    clothesEdit->setValue(0);
    phoneLabel = new QLabel(tr("手机"));
    phoneEdit = new QLineEdit;
    noteLabel = new QLabel(tr("备注:"));
    noteEdit = new QLineEdit;

    auto personButton = [](const char *icon, const QString &caption) {
        auto *button = new QPushButton(QIcon(QString::fromLatin1(icon)), caption);
        button->setStyleSheet(QString::fromLatin1(buttonStyle));
        button->setMaximumHeight(windowfit::dpiScaled(28, button));
        button->setCursor(Qt::PointingHandCursor);
        return button;
    };
    readIDCardButton = personButton(":/image/icon-idcard.png", tr("读身份证"));
    savePersonButton = personButton(":/image/icon-save.png", tr("保存人员"));
    addPersonButton = personButton(nullptr, tr("添加人员"));
    addPersonButton->setIcon(QIcon(addPersonPixmap));
    personDataButton = personButton(":/image/icon-search.png", tr("查人员数据"));

    arrangePersonForm(false);

    // Captions name their fields for screen readers and keyboard users.
    setPlainBuddy(uidLabel, uidEdit);
    setPlainBuddy(nameLabel, nameEdit);
    setPlainBuddy(sexLabel, sexCombo);
    setPlainBuddy(birthLabel, birthYearSpin);
    setPlainBuddy(heightLabel, heightEdit);
    clothesLabel->setBuddy(clothesEdit);
    phoneLabel->setBuddy(phoneEdit);
    noteLabel->setBuddy(noteEdit);
}

void MainWindow::arrangePersonForm(bool paired)
{
    delete personInfoGroup->layout();
    auto *grid = new QGridLayout(personInfoGroup);
    grid->addWidget(uidLabel, 0, 0);
    grid->addWidget(uidEdit, 0, 1, 1, 3);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(nameEdit, 1, 1, 1, 3);
    grid->addWidget(sexLabel, 2, 0);
    grid->addWidget(sexCombo, 2, 1, 1, 3);
    grid->addWidget(birthLabel, 3, 0);
    grid->addWidget(birthYearSpin, 3, 1);
    grid->addWidget(birthMonthSpin, 3, 2);
    grid->addWidget(birthDaySpin, 3, 3);
    grid->addWidget(heightLabel, 4, 0);
    // The unit, and in ft/in the inches, beside the height.
    auto *heightUnitRow = new QHBoxLayout;
    heightUnitRow->addWidget(heightUnitLabel);
    heightUnitRow->addWidget(inchEdit, 1);
    int rows = 8;
    if (!paired) {
        // Eight rows, the unit under the birth day box.
        grid->addWidget(heightEdit, 4, 1, 1, 2);
        grid->addLayout(heightUnitRow, 4, 3);
        grid->addWidget(clothesLabel, 5, 0);
        grid->addWidget(clothesEdit, 5, 1, 1, 3);
        grid->addWidget(phoneLabel, 6, 0);
        grid->addWidget(phoneEdit, 6, 1, 1, 3);
        grid->addWidget(noteLabel, 7, 0);
        grid->addWidget(noteEdit, 7, 1, 1, 3);
    } else {
        // Six rows: the clothes beside the height, the note beside the
        // phone, each with its caption a little apart from the field before.
        const int gap = personInfoGroup->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
        auto *heightRow = new QHBoxLayout;
        heightRow->setSpacing(gap);
        heightUnitRow->setSpacing(gap);
        heightRow->addWidget(heightEdit, 1);
        heightRow->addLayout(heightUnitRow, 1);
        heightRow->addSpacing(gap);
        heightRow->addWidget(clothesLabel);
        heightRow->addWidget(clothesEdit, 1);
        grid->addLayout(heightRow, 4, 1, 1, 3);
        grid->addWidget(phoneLabel, 5, 0);
        auto *phoneRow = new QHBoxLayout;
        phoneRow->setSpacing(gap);
        phoneRow->addWidget(phoneEdit, 1);
        phoneRow->addSpacing(gap);
        phoneRow->addWidget(noteLabel);
        phoneRow->addWidget(noteEdit, 1);
        grid->addLayout(phoneRow, 5, 1, 1, 3);
        rows = 6;
    }
    // The person buttons in a column beside the fields: the panel stays as
    // low as its rows, close under its title.
    grid->setVerticalSpacing(1);
    tightenVertically(grid);
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(addPersonButton);
    if (chineseLayout(global::language))
        buttonColumn->addWidget(readIDCardButton);
    buttonColumn->addWidget(savePersonButton);
    buttonColumn->addWidget(personDataButton);
    buttonColumn->addStretch();
    grid->addLayout(buttonColumn, 0, 4, rows, 1);
}

void MainWindow::buildPersonList()
{
    personListGroup = new QGroupBox(tr("人员列表"));
    personListGroup->setMaximumWidth(windowfit::dpiScaled(790, personListGroup));
    searchEdit = new QLineEdit;
    searchEdit->setPlaceholderText(tr("请输入姓名或编号查询,支持按姓氏模糊搜索"));
    searchButton = new QPushButton(QIcon(QStringLiteral(":/image/icon-search.png")), tr("搜索"));
    personView = new TableView;
    personView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    personView->setMaximumWidth(windowfit::dpiScaled(760, personView));
    personView->setMinimumWidth(windowfit::dpiScaled(460, personView));
}

// ---------------------------------------------------------------- result section

void MainWindow::buildResultSection()
{
    auto *personGrid = new QGridLayout(personListGroup);
    tightenVertically(personGrid);
    personGrid->addWidget(searchEdit, 0, 0, 1, 4);
    personGrid->addWidget(searchButton, 0, 4);
    personGrid->addWidget(personView, 1, 0, 1, 5);
    auto *doctorLabel = new QLabel(tr("操作医师姓名"));
    doctorEdit = new QLineEdit(this);
    doctorLabel->setBuddy(doctorEdit);
    doctorButton = new QPushButton(tr("确定"));
    personGrid->addWidget(doctorLabel, 2, 0);
    personGrid->addWidget(doctorEdit, 2, 1, 1, 3);
    personGrid->addWidget(doctorButton, 2, 4);

    auto *personRow = new QHBoxLayout;
    personRow->addWidget(personListGroup, 0);
    personRow->addWidget(personInfoGroup, 0);

    startTestPixmap.load(QStringLiteral(":/image/icon-start.png"));
    stopTestPixmap.load(QStringLiteral(":/image/icon-stop.png"));
    resultCaptionLabel = new QLabel(tr("【测量结果】"));
    resultCaptionLabel->setStyleSheet(QStringLiteral("font-size:15pt; color:#424242;"));
    auto flatButton = [](const QIcon &icon, const QString &caption) {
        auto *button = new QPushButton(icon, caption);
        button->setStyleSheet(QString::fromLatin1(testButtonStyle));
        button->setFlat(true);
        button->setIconSize(QSize(20, 20));
        button->setCursor(Qt::PointingHandCursor);
        return button;
    };
    startTestButton = flatButton(QIcon(startTestPixmap), tr("开始主控测试"));
    stopTestButton = flatButton(QIcon(stopTestPixmap), tr("停止主控测试"));
    viewReportButton = flatButton(QIcon(QStringLiteral(":/image/icon-view.png")), tr("查看报告"));
    printReportButton = flatButton(QIcon(QStringLiteral(":/image/icon-print.png")), tr("打印报告"));
    auto *resultSpacer = new QWidget;
    resultSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_resultSpacer = resultSpacer;
    auto *resultHeaderRow = new QHBoxLayout;
    m_resultHeaderRow = resultHeaderRow;
    for (QWidget *w : {static_cast<QWidget *>(resultCaptionLabel), static_cast<QWidget *>(startTestButton),
                       static_cast<QWidget *>(stopTestButton), resultSpacer,
                       static_cast<QWidget *>(viewReportButton), static_cast<QWidget *>(printReportButton)})
        resultHeaderRow->addWidget(w, 0);

    summaryTable = new TableWidget(8, 6);
    summaryTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summaryTable->setStyleSheet(QStringLiteral("font-size:10.5pt; color:#424242;"));
    QStringList headerLabels;
    for (const QString &label : summaryHeaderLabels())
        headerLabels << tr(label.toUtf8().constData());
    summaryTable->setHorizontalHeaderLabels(headerLabels);
    summaryTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    summaryTable->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {font-size:12pt;background-color:#99CC99;color: black;}"));
    summaryTable->horizontalHeader()->setMinimumHeight(windowfit::dpiScaled(28, summaryTable));
    summaryTable->verticalHeader()->hide();
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column <= 4; column += 2)
            summaryTable->setItem(row, column,
                                  new QTableWidgetItem(summaryCaptionText(row, column)));
    }
    summaryTable->setAccessibleName(tr("【测量结果】"));

    auto *resultLayout = new QVBoxLayout;
    resultLayout->addLayout(resultHeaderRow);
    resultLayout->addWidget(summaryTable);

    auto *mainLayout = static_cast<QVBoxLayout *>(centralWidget()->layout());
    mainLayout->addLayout(personRow, 0);
    mainLayout->addLayout(resultLayout, 0);

    // The field shows the doctor in force, the one the next result is
    // stored with: the stored one when the settings were read, the shipped
    // one ('') when they were not (then nothing is stored over the stored
    // one unless a read shows it can be, storeDoctor()).
    doctorEdit->setText(global::doctor);
    m_doctorRead = settingstables::windowSettingsProblem().isEmpty();
    m_doctorShown = doctorEdit->text();
}

// ---------------------------------------------------------------- person binding

void MainWindow::applyPersonColumns()
{
    // Widths for a 96-dpi screen, grown with the screen's dpi as the texts.
    const auto scaled = [this](int pixels) { return windowfit::dpiScaled(pixels, personView); };
    // On a narrow screen the number and the name give up what the window
    // lacks (a longer name ends in "…" there, and reads whole in the form
    // once chosen).
    personView->setColumnWidth(2, scaled(164) - m_personColumnsNarrowedBy / 2);
    personView->setColumnWidth(3, scaled(160) - (m_personColumnsNarrowedBy + 1) / 2);
    personView->setColumnWidth(4, scaled(60));
    personView->setColumnWidth(5, scaled(60));
    for (int column : {0, 1, 6, 7, 8, 9, 10})
        personView->hideColumn(column);
    // The sex column holds the stored words of every language ("Masculino"
    // once a person was saved in Portuguese): the rows shown and the words
    // of every language are measured as the view draws them (its style
    // sheet font, its delegate's margins and its grid line), so a refresh
    // that brings a longer word into sight widens nothing.
    personView->ensurePolished();
    personView->resizeColumnToContents(4);
    int sexWidth = qMax(scaled(60), personView->columnWidth(4));
    QStringList words;
    for (const QString &language : {QStringLiteral("简体中文"), QStringLiteral("English"), QStringLiteral("português")})
        for (sexwords::Sex sex : {sexwords::Sex::Male, sexwords::Sex::Female})
            words << sexwords::word(sex, language);
    const QStringListModel wordModel(words);
    QStyleOptionViewItem option;
    option.initFrom(personView);
    option.font = personView->font();
    option.fontMetrics = personView->fontMetrics();
    for (int i = 0; i < words.size(); ++i)
        sexWidth = qMax(sexWidth, personView->itemDelegate()->sizeHint(option, wordModel.index(i)).width()
                                      + (personView->showGrid() ? 1 : 0));
    personView->setColumnWidth(4, sexWidth);
    // A new model (a refresh, a save) resets the widths: every header reads
    // whole again, and the list stays as wide as its columns (a sex column
    // measured on the rows shown may have grown).
    windowfit::makeRoomForHeaders(personView);
    personView->setMinimumWidth(qMax(scaled(460) - m_personColumnsNarrowedBy, windowfit::fullWidth(personView)));
}

void MainWindow::mapPersonColumns()
{
    personMapper->setModel(personModel);
    personMapper->addMapping(uidEdit, 2);
    personMapper->addMapping(nameEdit, 3);
    personMapper->addMapping(sexValueCombo, 4);
    personMapper->addMapping(birthYearSpin, 5);
    personMapper->addMapping(birthMonthSpin, 6);
    personMapper->addMapping(birthDaySpin, 7);
    personMapper->addMapping(heightValueEdit, 8);
    personMapper->addMapping(phoneEdit, 9);
    personMapper->addMapping(noteEdit, 10);
}

void MainWindow::bindPersonModel()
{
    personModel = new storage::PersonListModel(this);
    initializeModelPerson(personModel);
    personView->setModel(personModel);
    personView->verticalHeader()->hide();
    // Every row the same height: the view places the last of 200,000
    // persons without measuring the rows before it.
    personView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    personView->setSelectionBehavior(QAbstractItemView::SelectRows);
    personView->setSelectionMode(QAbstractItemView::SingleSelection);
    applyPersonColumns();
    // A number worked out from the register only once it was read: a list
    // that could not be read (another program holds the database) counts
    // no one, and "1" would be a number of nobody's choosing.
    if (personModel->lastError().isEmpty())
        uidEdit->setText(QString::number(personModel->rowCount() + 1));
    resultModel = new QSqlQueryModel(this);
    resultSearchEdit = new QLineEdit(this);
    resultSearchEdit->hide();
    personMapper = new QDataWidgetMapper(this);
    personMapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    personMapper->setItemDelegate(new PersonFormDelegate(personMapper));
    mapPersonColumns();
    personMapper->toFirst();
    showHeightAndSex();
    rememberPanelAsFilled();
}

void MainWindow::showHeightAndSex()
{
    m_heightEntry = registeredHeight(heightValueEdit->text());
    m_panelMeasure = global::measure;
    if (global::measure != QLatin1String("SI"))
        qDebug() << "(BS)heightinput=" << heightValueEdit->text().toDouble() / 2.54;
    showHeight(heightShown(m_heightEntry, global::measure));
    // The stored word decides, also when it is none the hidden choice knows
    // (an empty Sex would otherwise leave the previous person's choice).
    const int row = personMapper ? personMapper->currentIndex() : -1;
    const QString stored = row >= 0 && personModel->rowRead(row)
                               ? personModel->data(personModel->index(row, 4)).toString()
                                    : sexValueCombo->currentText();
    sexCombo->setCurrentIndex(personrules::sexIndex(stored));
}

void MainWindow::showHeight(const HeightDisplay &shown)
{
    const QScopedValueRollback<bool> showing(m_showingHeight, true);
    heightUnitLabel->setText(shown.unitText);
    inchEdit->setVisible(shown.inchVisible);
    heightEdit->setText(shown.heightText);
    inchEdit->setText(shown.inchText);
}

void MainWindow::heightTyped()
{
    if (!m_showingHeight)
        m_heightEntry = typedHeight(heightEdit->text(), inchEdit->text(), panelMeasure());
}

QString MainWindow::panelMeasure() const
{
    return m_panelMeasure.isEmpty() ? global::measure : m_panelMeasure;
}

void MainWindow::relinkTableToForm()
{
    disconnect(m_rowChosen);
    m_rowChosen = connect(personView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                          &MainWindow::personRowChosen);
}

// ---------------------------------------------------------------- wiring

void MainWindow::wire()
{
    connect(configAction, &QAction::triggered, this, &MainWindow::config);
    connect(chartAction, &QAction::triggered, this, &MainWindow::chart);
    connect(batchAction, &QAction::triggered, this, &MainWindow::BeginBatch);
    connect(testAction, &QAction::triggered, this, &MainWindow::testBCA);
    connect(usersAction, &QAction::triggered, this, &MainWindow::usersList);
    connect(remoteDBButton, SIGNAL(clicked()), this, SLOT(connectRemoteDB()));
    connect(dataListAction, &QAction::triggered, this, &MainWindow::dataList);
    connect(backupAction, &QAction::triggered, this, &MainWindow::DBbackup);
    connect(uploadAction, &QAction::triggered, this, &MainWindow::uploadData);
    connect(helpAction, &QAction::triggered, this, &MainWindow::help);
    connect(viewReportAction, &QAction::triggered, this, &MainWindow::viewReport);
    connect(nutritionAction, &QAction::triggered, this, &MainWindow::viewNutritionAdvise);
    connect(dietAction, &QAction::triggered, this, &MainWindow::yinyang);
    connect(fitnessAction, &QAction::triggered, this, &MainWindow::viewFitnessAdvise);
    connect(savePersonButton, SIGNAL(clicked()), this, SLOT(savePerson()));
    connect(addPersonButton, SIGNAL(clicked()), this, SLOT(addPerson()));
    connect(startTestButton, SIGNAL(clicked()), this, SLOT(startPCctrl()));
    connect(stopTestButton, SIGNAL(clicked()), this, SLOT(stopPCctrl()));
    connect(searchButton, SIGNAL(clicked()), this, SLOT(searchPerson()));
    connect(readIDCardButton, SIGNAL(clicked()), this, SLOT(readIDCard()));
    relinkTableToForm();
    connect(personMapper, SIGNAL(currentIndexChanged(int)), this, SLOT(changePerson()));
    // Whatever lists the persons anew (a refresh, a search, persons an
    // import or a lookup registered), the panel keeps the person in focus.
    connect(personModel, &QAbstractItemModel::modelReset, this, &MainWindow::showPersonInFocus);
    connect(connectButton, SIGNAL(clicked()), this, SLOT(connectBCA()));
    connect(queryStateButton, SIGNAL(clicked()), this, SLOT(checkBCAState()));
    connect(disconnectButton, SIGNAL(clicked()), this, SLOT(disconnectBCA()));
    connect(personDataButton, SIGNAL(clicked()), this, SLOT(dataListWithPerson()));
    connect(viewReportButton, SIGNAL(clicked()), this, SLOT(viewReport()));
    connect(printReportButton, SIGNAL(clicked()), this, SLOT(printReport()));
    connect(this, SIGNAL(tidChanged(int)), this, SLOT(displayData()));
    connect(doctorButton, SIGNAL(clicked()), this, SLOT(setDoctor()));
    for (QLineEdit *field : {heightEdit, inchEdit})
        connect(field, &QLineEdit::textChanged, this, [this] { heightTyped(); });
}

// ---------------------------------------------------------------- person selection

void MainWindow::endAddMode()
{
    uidEdit->setReadOnly(true);
    uidEdit->setPalette(uidPalette);
    uidLabel->setText(tr("<font color='grey'>* 编号</font>"));
    addPersonButton->setIcon(QIcon(addPersonPixmap));
    addPersonButton->setText(tr("添加人员"));
    resetTestButtons();
}

void MainWindow::resetTestButtons()
{
    startTestButton->setStyleSheet(QString::fromLatin1(testButtonStyle));
    stopTestButton->setStyleSheet(QString::fromLatin1(testButtonStyle));
    startTestButton->setIcon(QIcon(startTestPixmap));
    stopTestButton->setIcon(QIcon(stopTestPixmap));
}

void MainWindow::replaceSummaryItems(const QStringList &texts)
{
    if (firstOpen) {
        qDebug() << "首次打开";
        firstOpen = false;
    }
    // A cell in the table leaves it as it goes; one kept out of it is
    // owned here alone.
    qDeleteAll(summaryItems);
    summaryItems.clear();
    for (int i = 0; i < 24; ++i)
        summaryItems << new QTableWidgetItem(texts.value(i));
}

void MainWindow::changePerson()
{
    qDebug() << "changePerson()";
    // The panel following the person in focus moves no focus.
    if (m_fillingPanel)
        return;
    if (newFlag == 1) {
        newFlag = 0;
    } else {
        qDebug() << "newFlag" << newFlag;
        if (newFlag != 0)
            return;
    }
    endAddMode();
    focusPerson(uidEdit->text());
    showHeightAndSex();
    rememberPanelAsFilled();
    qDebug() << sexValueCombo->currentText();
}

void MainWindow::focusPerson(const QString &uid)
{
    global::personInFocus().setUid(uid);

    QString error;
    const std::optional<QString> latest =
        storage::ResultTable().newestTestID(uid, storage::ResultTable::AnonymousRows::Skipped, &error);
    qDebug() << "latest result of" << maskIdNumber(uid);
    if (latest) {
        global::resultInFocus().setTestID(*latest);
        qDebug() << "查到当前TestID=" << global::resultInFocus().testID();
        displayData();
    } else {
        qDebug() << "No testid" << error;
        // The window shows no result of the person; one that could not be
        // read is said to be so, not taken for none.
        if (!error.isEmpty())
            Notifier::instance().warning(this, tr("测试结果"),
                                         tr("该人员的测量结果无法从数据库读出:%1").arg(storage::failureReason(error)));
        global::resultInFocus().setTestID(QStringLiteral("0"));
        replaceSummaryItems(QStringList()); // kept out of the table until the next fill
    }
}

void MainWindow::personRowChosen(const QModelIndex &current, const QModelIndex &previous)
{
    if (m_fillingPanel || !current.isValid())
        return;
    // The row picked is read now when its page is not yet (a list's rows are
    // read after the paint that shows them); one that cannot be read shows
    // waiting, and the panel keeps what it shows.
    if (!personModel->rowRead(current.row()))
        return;
    const QString chosen = personModel->index(current.row(), 2).data().toString();
    qDebug() << "person chosen in the list:" << maskIdNumber(chosen);
    QItemSelectionModel *selection = personView->selectionModel();
    const auto markRow = [&](const QModelIndex &index) {
        const QScopedValueRollback<bool> following(m_fillingPanel, true);
        if (index.isValid())
            selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else
            selection->clear();
    };
    const bool typed = panelHoldsUnsavedWork();
    // The panel's own person chosen again: its typed work stays.
    if (typed && newFlag == 0 && chosen == global::personInFocus().uid() && uidEdit->text() == chosen)
        return;
    if (typed && !mayLeavePanel()) {
        // Kept: the list goes back to the person the panel shows. A mouse
        // click selects its row after making it current, so the row is
        // marked again once the click is over.
        const QPersistentModelIndex back(previous.isValid() && previous.model() == personModel ? previous
                                                                                              : QModelIndex());
        markRow(back);
        QTimer::singleShot(0, this, [this, back] {
            const QScopedValueRollback<bool> following(m_fillingPanel, true);
            if (back.isValid())
                personView->selectionModel()->setCurrentIndex(
                    back, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            else
                personView->selectionModel()->clear();
        });
        return;
    }
    // A save may have listed the persons anew: the row is looked up again.
    int row = current.row();
    if (personModel->index(row, 2).data().toString() != chosen) {
        QString error;
        const std::optional<storage::PersonRecord> person = storage::PersonTable().find(chosen, &error);
        if (!person && !error.isEmpty()) {
            // Not read is not "no longer registered": the operator is told,
            // and the panel keeps the person it shows.
            Notifier::instance().warning(this, tr("人员信息"),
                                         tr("人员“%1”没有读出:%2").arg(chosen, storage::failureReason(error)));
            return;
        }
        row = person ? personModel->rowOfId(person->id) : -1;
        if (row < 0)
            return;
        markRow(personModel->index(row, 2));
    }
    // Filled from the list (typed work thrown away), and in focus.
    if (!personModel->rowRead(row))
        return;
    personMapper->setCurrentIndex(row); // -> changePerson
}

bool MainWindow::panelHoldsUnsavedWork() const
{
    if (newFlag == 2)
        return false;
    if (newFlag == 1) {
        for (const QLineEdit *field : {uidEdit, nameEdit, heightEdit, inchEdit, phoneEdit, noteEdit}) {
            if (!field->text().trimmed().isEmpty())
                return true;
        }
        return personrules::sexIndex(sexCombo->currentText()) != 0
               || birthYearSpin->value() != birthYearSpin->minimum();
    }
    const QString uid = global::personInFocus().uid();
    if (uid.isEmpty() || uidEdit->text() != uid)
        return false;
    QString error;
    std::optional<storage::PersonRecord> stored = storage::PersonTable().find(uid, &error);
    if (!stored && !error.isEmpty()) {
        // Not readable now: told against the fields the panel was filled
        // with. Without them what is shown is kept rather than lost.
        if (m_panelAsFilled.uid != uid)
            return true;
        stored = m_panelAsFilled;
    }
    if (!stored)
        return false;
    const auto showsStored = [](const QSpinBox *spin, const QString &storedText) {
        bool ok = false;
        const int value = storedText.trimmed().toInt(&ok);
        const int shownForStored = ok && value >= spin->minimum() && value <= spin->maximum() ? value : spin->minimum();
        return spin->value() == shownForStored;
    };
    if (nameEdit->text().trimmed() != stored->name.trimmed()
        || personrules::sexIndex(sexCombo->currentText()) != personrules::sexIndex(stored->sex)
        || !showsStored(birthYearSpin, stored->birthYear) || !showsStored(birthMonthSpin, stored->birthMonth)
        || !showsStored(birthDaySpin, stored->birthDay) || phoneEdit->text() != stored->phone
        || noteEdit->text() != stored->note)
        return true;
    return !standsForRegistered(m_heightEntry, stored->height);
}

bool MainWindow::mayLeavePanel()
{
    if (!panelHoldsUnsavedWork())
        return true;
    return mayCloseWithUnsavedText(this, tr("人员信息已修改,尚未保存。是否保存?"), [this] { return savePanel(); });
}

bool MainWindow::doctorHoldsUnsavedName() const
{
    return doctorEdit->text() != m_doctorShown;
}

bool MainWindow::storeDoctor()
{
    QString error;
    if (!m_doctorRead) {
        // The field never showed the stored doctor: nothing is stored over
        // one that could not be read.
        settingsstore::storedDoctor(&error);
        m_doctorRead = error.isEmpty();
    }
    if (m_doctorRead && settingsstore::saveDoctor(doctorEdit->text(), &error)) {
        m_doctorShown = doctorEdit->text();
        return true;
    }
    Notifier::instance().warning(this, tr("操作医师姓名设置"),
                                 tr("操作医师姓名没有保存:%1").arg(storage::failureReason(error)));
    return false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every piece of work typed into the window and not stored: the person
    // panel, and the doctor's name not confirmed by its "确定".
    const QList<UnsavedPiece> work{
        {tr("人员信息"), [this] { return panelHoldsUnsavedWork(); }, [this] { return savePanel(); },
         tr("人员信息已修改,尚未保存。是否保存?")},
        {tr("操作医师姓名"), [this] { return doctorHoldsUnsavedName(); }, [this] { return storeDoctor(); },
         tr("操作医师姓名已修改,尚未确定。是否保存?")}};
    if (!mayCloseWithUnsavedWork(this, work)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::clearPanel()
{
    for (QLineEdit *field : {uidEdit, nameEdit, heightEdit, inchEdit, heightValueEdit, phoneEdit, noteEdit})
        field->clear();
    sexValueCombo->setCurrentIndex(0);
    sexCombo->setCurrentIndex(0);
    for (QSpinBox *spin : {birthYearSpin, birthMonthSpin, birthDaySpin})
        spin->setValue(spin->minimum());
}

void MainWindow::fillPanel(const storage::PersonRecord &person)
{
    uidEdit->setText(person.uid);
    nameEdit->setText(person.name);
    sexValueCombo->setCurrentIndex(qMax(0, sexValueCombo->findText(person.sex)));
    const auto setSpin = [](QSpinBox *spin, const QString &text) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        spin->setValue(ok && value >= spin->minimum() && value <= spin->maximum() ? value : spin->minimum());
    };
    setSpin(birthYearSpin, person.birthYear);
    setSpin(birthMonthSpin, person.birthMonth);
    setSpin(birthDaySpin, person.birthDay);
    heightValueEdit->setText(person.height);
    phoneEdit->setText(person.phone);
    noteEdit->setText(person.note);
}

void MainWindow::showPersonInFocus()
{
    // The add form and a running test keep the panel as it is.
    if (newFlag != 0)
        return;
    const QString uid = global::personInFocus().uid();
    QItemSelectionModel *selection = personView->selectionModel();
    const QScopedValueRollback<bool> following(m_fillingPanel, true);
    if (uid.isEmpty()) {
        selection->clear();
        clearPanel();
        showHeightAndSex();
        rememberPanelAsFilled();
        return;
    }
    QString error;
    const std::optional<storage::PersonRecord> person = storage::PersonTable().find(uid, &error);
    if (!person && !error.isEmpty()) {
        // Not readable now: the panel stays as it is, nothing is taken for gone.
        qDebug() << "the person in focus could not be read:" << error;
        return;
    }
    if (!person) {
        // No longer registered (deleted): nobody is in focus, the panel is empty.
        qDebug() << "the person in focus is no longer registered:" << maskIdNumber(uid);
        global::personInFocus().clear();
        selection->clear();
        clearPanel();
        showHeightAndSex();
        rememberPanelAsFilled();
        return;
    }
    const bool keepTyped = uidEdit->text() == uid && panelHoldsUnsavedWork();
    const int row = personModel->rowOfId(person->id);
    if (row >= 0) {
        const QModelIndex index = personModel->index(row, 2);
        if (!keepTyped) {
            // Its row read first: the panel shows what is stored, not a row
            // whose page a view has not read yet.
            personModel->rowRead(row);
            personMapper->setCurrentIndex(row);
            if (uidEdit->text() != uid) // the mapper was at that row already
                fillPanel(*person);
        }
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        // The list (a search) does not show the person: the panel does.
        selection->clear();
        if (!keepTyped)
            fillPanel(*person);
    }
    if (!keepTyped) {
        showHeightAndSex();
        rememberPanelAsFilled();
    }
}

void MainWindow::rememberPanelAsFilled()
{
    storage::PersonRecord shown;
    shown.uid = uidEdit->text();
    shown.name = nameEdit->text();
    shown.sex = sexCombo->currentText();
    shown.birthYear = QString::number(birthYearSpin->value());
    shown.birthMonth = QString::number(birthMonthSpin->value());
    shown.birthDay = QString::number(birthDaySpin->value());
    shown.height = heightValueEdit->text();
    shown.phone = phoneEdit->text();
    shown.note = noteEdit->text();
    m_panelAsFilled = shown;
}

void MainWindow::lockPersonInfo(double heightinput)
{
    currentResult.UID = global::personInFocus().uid();
    qDebug() << "主控模式下,个人信息来自于人员面板";
    currentResult.Name = nameEdit->text();
    currentResult.Sex = sexCombo->currentText();
    currentResult.Height = heightinput;
    currentResult.BirthYear = birthYearSpin->value();
    nameEdit->setReadOnly(true);
    heightEdit->setReadOnly(true);
    birthYearSpin->setReadOnly(true);
    nameLabel->setText(tr("<font color='grey'>* 姓名</font>"));
    heightLabel->setText(tr("<font color='grey'>* 身高</font>"));
    birthLabel->setText(tr("<font color='grey'>* 出生年月日</font>"));
    sexLabel->setText(tr("<font color='grey'>* 性别</font>"));
    for (QPushButton *b : {readIDCardButton, savePersonButton, addPersonButton})
        b->setStyleSheet(QString::fromLatin1(lockedButtonStyle));
    clothesLabel->setText(tr("<font color='grey'>衣服重量</font>"));
    clothesEdit->setReadOnly(true);
    // The list cannot choose another person while the test runs.
    disconnect(m_rowChosen);
}

void MainWindow::unlockPersonInfo()
{
    newFlag = 0;
    relinkTableToForm();
    nameEdit->setReadOnly(false);
    heightEdit->setReadOnly(false);
    birthYearSpin->setReadOnly(false);
    nameLabel->setText(tr("<font color='red'>*</font> 姓名"));
    heightLabel->setText(tr("<font color='red'>*</font> 身高"));
    sexLabel->setText(tr("<font color='red'>*</font> 性别"));
    birthLabel->setText(tr("<font color='red'>*</font> 出生年月日"));
    for (QPushButton *b : {readIDCardButton, savePersonButton, addPersonButton})
        b->setStyleSheet(QString::fromLatin1(buttonStyle));
    clothesLabel->setText(tr("衣服重量"));
    clothesEdit->setReadOnly(false);
}

void MainWindow::changeMeasure()
{
    // The person and the result in focus stay; the panel and the summary
    // show them in the new units.
    // What the operator typed stays: a typed height is shown in the new
    // units as drawn from what was typed (switched back, exactly as typed),
    // the sex and every other field as they are. A panel without typed
    // work shows the person in focus as stored.
    const bool typed = newFlag == 1 || panelHoldsUnsavedWork();
    m_panelMeasure = global::measure;
    showHeight(heightShown(m_heightEntry, global::measure));
    if (!typed && newFlag == 0) {
        showPersonInFocus();
        showHeightAndSex();
    }
    for (const auto &cell : massCaptionCells())
        summaryTable->setItem(cell.first, cell.second,
                              new QTableWidgetItem(summaryCaptionText(cell.first, cell.second)));
    displayData();
}

void MainWindow::clear()
{
    qDebug() << "clear()";
    m_station->forgetReceived(); // what the poll tick read and has not yet handled
}

void MainWindow::refreshPerson()
{
    if (newFlag == 2) {
        Notifier::instance().warning(this, tr("刷新列表:"),
                                     tr("当前在主控测试状态,无法刷新列表,请先完成测试或停止主控"));
        return;
    }
    if (newFlag != 0 && newFlag != 1) {
        Notifier::instance().warning(this, tr("刷新列表:"), tr("软件模式不正确,请重启软件"));
        return;
    }
    qDebug() << "refreshPerson function";
    // Every person listed again; the person in focus stays in focus and
    // on the panel (showPersonInFocus, on the list's reset), unless no
    // longer registered.
    if (!initializeModelPerson(personModel)) {
        // The list and the panel stay as they were: nobody leaves focus
        // because the register could not be read.
        Notifier::instance().warning(this, tr("刷新列表:"), personListUnreadText(personModel));
        return;
    }
    personView->setModel(personModel);
    applyPersonColumns();
    resetTestButtons();
    relinkTableToForm();
}

// ---------------------------------------------------------------- result summary

void MainWindow::displayData()
{
    qDebug() << "displayData function";
    qDebug() << "currentTestID=" << global::resultInFocus().testID();
    // The columns of ResultTable::summaryColumns(), in their order.
    QString error;
    const QString testID = global::resultInFocus().testID();
    const std::optional<QVariantList> summary = storage::ResultTable().summary(testID, &error);
    if (!error.isEmpty()) {
        // The read did not run (another program holds the database longer
        // than the wait, or the file is damaged): nothing is known of the
        // result, so nothing shown changes and nothing is offered to
        // delete. Said in the status line, not in a box for every result
        // of a batch; a damaged file has been told of once, with what to do.
        qDebug() << "查询失败!" << error;
        showResultReadProblem(tr("结果%1无法读取:%2。上面显示的不是这个结果,请稍后再选它。")
                                  .arg(testID, storage::failureReason(error)));
        return;
    }
    showResultReadProblem(QString());
    // No row under this TestID (a person without results): every cell is
    // refilled, texts empty and numbers 0.
    if (!summary)
        qDebug() << "no stored result for TestID" << testID;
    const QVariantList columns = summary.value_or(QVariantList());
    // A row that was read and holds a text where a measured value belongs is
    // damaged: told once for that result.
    if (summary && !summaryNumbersValid(columns) && m_damagedResultTold != testID) {
        m_damagedResultTold = testID;
        Notifier::instance().information(nullptr, tr("错误"), tr("查询验证失败,该数据存在问题,建议直接删除"));
    }
    const QStringList texts = summaryTexts(columns, global::measure, global::language);
    replaceSummaryItems(texts);
    currentResult.BMR = double(columns.value(19).toFloat());
    currentResult.Height = double(columns.value(4).toFloat());
    currentResult.PBF = double(columns.value(14).toFloat());
    // Kept in kg whatever the units shown: the uploads send it as the result's weight.
    currentResult.Weight = double(columns.value(6).toFloat());
    currentResult.Sex = texts.at(3);
    const QPair<double, double> pbf = evaluation::pbfRange(currentResult.Sex);
    currentResult.PBF_Min = pbf.first;
    currentResult.PBF_Max = pbf.second;
    qDebug() << "UIDtable=" << static_cast<void *>(summaryItems.value(0)) << " tUID=" << maskIdNumber(texts.at(0));
    for (int i = 0; i < 24; ++i)
        summaryTable->setItem(i % 8, 1 + 2 * (i / 8), summaryItems.at(i));
}

void MainWindow::showResultReadProblem(const QString &text)
{
    if (text.isEmpty()) {
        if (resultReadLabel)
            resultReadLabel->hide();
        return;
    }
    if (!resultReadLabel) {
        resultReadLabel = new QLabel(this);
        resultReadLabel->setTextFormat(Qt::PlainText);
        resultReadLabel->setStyleSheet(QStringLiteral("font-size:9pt; color:#C62828;"));
        statusBar()->addWidget(resultReadLabel, 1);
    }
    resultReadLabel->setText(text);
    resultReadLabel->show();
    statusBar()->show();
}

void MainWindow::setDoctor()
{
    qDebug() << "set Doctor";
    if (storeDoctor()) {
        Notifier::instance().warning(this, tr("操作医师姓名设置"), tr("操作医师修改成功！"));
        return;
    }
    // A name that was not stored is not in force (the next result is
    // stored with the doctor in force); the typed name stays for another
    // try, and a close asks about it.
}

// ---------------------------------------------------------------- uploads

void MainWindow::uploadData()
{
    // The result in focus as it is stored: its JSON and picture, then the
    // remote database (modes 0 and 1), the FTP upload as the settings say.
    if (!resultInFocus(tr("上传数据")))
        return;
    const QString testID = global::resultInFocus().testID();
    QString error;
    if (!m_station->uploadAgain(testID, &error)) {
        // Nothing of a result without a row goes anywhere; the operator is told.
        qDebug().noquote() << "result" << testID << "not uploaded:" << (error.isEmpty() ? "no row" : error);
        remoteStateEdit->setText(error.isEmpty() ? tr("没有测试编号为%1的结果,不上传").arg(testID)
                                                 : tr("结果%1无法读取,不上传:%2").arg(testID, error));
        return;
    }
}

// ---------------------------------------------------------------- data list

void MainWindow::dataList()
{
    qDebug() << "datalist function";
    openDataList(QString());
}

void MainWindow::dataListWithPerson()
{
    qDebug() << "dataListWithPerson function";
    if (!global::personInFocus().any()) {
        Notifier::instance().warning(this, tr("人员数据"), tr("您还没有选择人员!"));
        return;
    }
    openDataList(global::personInFocus().uid());
}

void MainWindow::openDataList(const QString &uid)
{
    // A long list takes a moment to read its rows before it shows: the
    // pointer says so from the click on, until the list is on the screen.
    BusyPointer busy;
    resultdlg dialog(uid);
    busy.endOnceDrawn(&dialog);
    // The window shows each result the list puts in focus, while the list
    // is open.
    connect(&dialog, SIGNAL(signDisplayData()), this, SLOT(displayData()));
    // Persons a result import registered show in the person list at once.
    connect(&dialog, &resultdlg::personsRegistered, this, [this] { personModel->select(); });
    openDialog(&dialog);
    disconnect(&dialog, SIGNAL(signDisplayData()), this, SLOT(displayData()));
}

void MainWindow::connectRemoteDB()
{
    // The button: the station reports in the status line, not in a box, and
    // the window goes on while it opens.
    m_station->connectRemoteDatabase();
}

// ---------------------------------------------------------------- person editing

void MainWindow::leaveAddMode()
{
    newFlag = 0;
    endAddMode();
}

void MainWindow::addPerson()
{
    qDebug() << "addPerson function,newFlag=" << newFlag;
    switch (newFlag) {
    case 0:
        // The person's typed changes are saved, thrown away or kept first.
        if (!mayLeavePanel())
            return;
        newFlag = 1;
        addPersonButton->setIcon(QIcon(cancelAddPixmap));
        addPersonButton->setText(tr("取消添加"));
        nameEdit->clear();
        sexCombo->setCurrentIndex(0);
        sexValueCombo->setCurrentIndex(0);
        // Nothing of the person shown before is carried into the new one.
        birthYearSpin->setValue(0);
        birthMonthSpin->setValue(0);
        birthDaySpin->setValue(0);
        heightEdit->clear();
        inchEdit->clear();
        phoneEdit->clear();
        noteEdit->clear();
        uidLabel->setText(tr("<font color='red'>*</font> 编号"));
        uidEdit->clear();
        uidEdit->setReadOnly(false);
        uidEdit->setPalette(uidEditPalette);
        startTestButton->setStyleSheet(QString::fromLatin1(testButtonStyle));
        stopTestButton->setStyleSheet(QString::fromLatin1(testButtonStyle));
        startTestButton->setIcon(QIcon(QStringLiteral(":/image/icon-nostart.png")));
        stopTestButton->setIcon(QIcon(QStringLiteral(":/image/icon-nostop.png")));
        uidEdit->setFocus();
        break;
    case 1:
        // 取消添加: the panel shows the person in focus again, nothing of
        // the form kept (its number may be the person's own).
        leaveAddMode();
        uidEdit->clear();
        showPersonInFocus();
        break;
    case 2:
        Notifier::instance().warning(this, QString(), tr("正在测试中,禁止修改人员"));
        break;
    default:
        Notifier::instance().warning(this, QString(), tr("增加标识错误!"));
        break;
    }
}

double MainWindow::formHeightCm() const
{
    // The height as the operator left it, in the units it was typed in:
    // what the panel shows of it in other units is a conversion, never
    // stored. One that stands for the register's height is that height
    // (feet and inches show it only to the whole inch).
    if (newFlag == 0 && standsForRegistered(m_heightEntry, heightValueEdit->text()))
        return heightValueEdit->text().toDouble();
    return heightCm(m_heightEntry).value_or(0.0);
}

void MainWindow::savePerson()
{
    savePanel();
}

bool MainWindow::savePanel()
{
    auto box = [this](const QString &text) {
        Notifier::instance().warning(this, QString(), text);
        return false;
    };
    qDebug() << "savePerson function，newFlag=" << newFlag;
    // The site read at start stays when the Unit row cannot be read now.
    QString unitError;
    const QSqlRecord unitRow = settingstables::readRow(QStringLiteral("Unit"), 0, &unitError);
    if (unitError.isEmpty()) {
        unitUUID = unitRow.value(QStringLiteral("UUID")).toString();
        m_siteRead = true;
    }

    const bool sexChosen = personrules::sexIndex(sexCombo->currentText()) != 0;
    if (!sexChosen) {
        qDebug() << "性别未填写";
        Notifier::instance().warning(this, tr("新建人员"), tr("性别未填写!"));
        return false;
    }
    qDebug() << "BirthYear=" << birthYearSpin->value();
    if (birthYearSpin->value() == birthYearSpin->minimum()) {
        qDebug() << "出生年份未填写";
        Notifier::instance().warning(this, tr("新建人员"), tr("出生年份未填写!"));
        return false;
    }
    if (birthYearSpin->value() < 1900) {
        qDebug() << "出生年份不正确";
        Notifier::instance().warning(this, tr("新建人员"), tr("出生年份不正确!"));
        return false;
    }
    const QString yearProblem =
        personrules::birthYearProblem(QString::number(birthYearSpin->value()), Clock::instance().today().year());
    if (!yearProblem.isEmpty())
        return box(yearProblem);
    const QString dateProblem =
        personrules::birthDateProblem(birthYearSpin->value(), birthMonthSpin->value(), birthDaySpin->value(),
                                      Clock::instance().today());
    if (!dateProblem.isEmpty())
        return box(dateProblem);
    const double h = formHeightCm();
    qDebug() << "heightinput=" << h;
    const QString heightText = QString::number(h, 'f', 1);
    // The typed height: empty, not a number, or out of range, in that
    // order, as typed in its units.
    auto heightProblem = [&]() {
        if (m_heightEntry.registered || m_heightEntry.measure == QLatin1String("SI"))
            return personrules::heightProblem(m_heightEntry.height);
        const QString typed = personrules::feetInchesProblem(m_heightEntry.height, m_heightEntry.inches);
        if (!typed.isEmpty())
            return typed;
        return personrules::heightProblem(QString::number(h));
    };
    const QString nameProblem = personrules::nameProblem(nameEdit->text());
    nameEdit->setText(nameEdit->text().trimmed());

    if (newFlag == 1) {
        qDebug() << "增加标识打开,新增模式";
        qDebug() << "new person data";
        if (!nameProblem.isEmpty())
            return box(nameProblem);
        if (uidEdit->text().isEmpty())
            return box(tr("用户编号不得为空!"));
        const QString problem = personrules::numberProblem(uidEdit->text());
        if (!problem.isEmpty())
            return box(problem);
        const QString heightWrong = heightProblem();
        if (!heightWrong.isEmpty())
            return box(heightWrong);
        const QString uid = uidEdit->text();
        qDebug() << "Adding perosn:" << maskIdNumber(uid);

        // A number registered already is refused; the list stays as it is.
        QString readError;
        const std::optional<bool> taken = storage::PersonTable().exists(uid, &readError);
        if (!taken)
            return box(tr("人员“%1”没有保存:%2").arg(uid, storage::failureReason(readError)));
        if (*taken)
            return box(tr("用户编号重复!请更换编号"));

        // A person is registered under the site read, never under an
        // empty site for one that could not be read.
        if (!m_siteRead)
            return box(tr("人员“%1”没有保存:%2").arg(uid, storage::failureReason(unitError)));
        storage::PersonRecord person;
        person.uuid = unitUUID;
        person.uid = uid;
        person.name = nameEdit->text();
        person.sex = sexCombo->currentText();
        person.birthYear = QString::number(birthYearSpin->value());
        person.birthMonth = birthPartText(birthMonthSpin);
        person.birthDay = birthPartText(birthDaySpin);
        person.height = heightText;
        person.phone = phoneEdit->text();
        person.note = noteEdit->text();
        QString error;
        if (!storage::PersonTable().insert(person, &error)) {
            Notifier::instance().warning(this, tr("保存人员"),
                                         tr("人员“%1”没有保存:%2").arg(person.uid, storage::failureReason(error)));
            return false;
        }
        // The saved person is in focus and on the panel.
        leaveAddMode();
        focusPerson(uid);
        refreshPerson();
        return true;
    }
    if (newFlag == 2)
        return box(tr("正在测试中,禁止修改人员"));
    if (newFlag != 0)
        return box(tr("增加标识错误!"));

    qDebug() << "增加标识未打开,属于更新模式";
    // The panel's person is saved, whatever the list shows.
    const QString uid = global::personInFocus().uid();
    if (uid.isEmpty() || uidEdit->text() != uid)
        return box(tr("请先点击“添加人员+”!"));
    if (!nameProblem.isEmpty())
        return box(nameProblem);
    const QString heightWrong = heightProblem();
    if (!heightWrong.isEmpty())
        return box(heightWrong);
    if (!savePersonFields(h))
        return false;
    // The next test of the person takes the saved fields (its age from the
    // saved birth date) from the register when it starts.
    Notifier::instance().information(this, QString(), tr("数据已更新!"));
    // The person's row shows the change in place; the list stays where it
    // was, the person in focus.
    sexValueCombo->setCurrentIndex(qMax(0, sexValueCombo->findText(sexCombo->currentText())));
    if (const std::optional<storage::PersonRecord> saved = storage::PersonTable().find(uid)) {
        const int row = personModel->rowOfId(saved->id);
        if (row >= 0)
            personModel->refreshRow(row);
    }
    showHeightAndSex();
    rememberPanelAsFilled();
    m_panelAsFilled.height = heightText; // as saved
    resetTestButtons();
    displayData();
    return true;
}

// Writes the form into the person's row and carries name, sex, birth date
// and height into every stored result of that person, all or nothing.
bool MainWindow::savePersonFields(double heightCm)
{
    const QString heightText = QString::number(heightCm, 'f', 1);
    heightValueEdit->setText(heightText);
    storage::PersonRecord person;
    person.uid = uidEdit->text();
    person.name = nameEdit->text();
    person.sex = sexCombo->currentText();
    person.birthYear = QString::number(birthYearSpin->value());
    person.birthMonth = birthPartText(birthMonthSpin);
    person.birthDay = birthPartText(birthDaySpin);
    person.height = heightText;
    person.phone = phoneEdit->text();
    person.note = noteEdit->text();
    QString error;
    if (!storage::PersonTable().update(person, &error)) {
        Notifier::instance().warning(this, tr("保存人员"),
                                     tr("人员“%1”的修改没有保存:%2").arg(person.uid, storage::failureReason(error)));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- result list

void MainWindow::searchDataWhole()
{
    qDebug() << "search data whole function";
    initializeModelResult(resultModel, global::measure);
}

void MainWindow::searchData()
{
    qDebug() << "searchData function";
    const QString key = resultSearchEdit->text();
    const QString column =
        storage::columnName(personsearch::isUidSearch(key) ? storage::ResultColumn::UID : storage::ResultColumn::Name);
    // What the operator typed is matched as it stands: "%", "_" and "\" are
    // no wildcards.
    qDebug() << "results whose" << column << "starts with" << key;
    QString error;
    if (const std::optional<QSqlQuery> found = storage::ResultTable().search(column, key, &error)) {
        resultModel->setQuery(*found);
    } else {
        qDebug() << "result search failed:" << error;
        resultModel->setQuery(QSqlQuery()); // an empty list
    }
}

void MainWindow::displaySetup(QString testID)
{
    qDebug() << "display Setup";
    if (const std::optional<QSqlRecord> row = storage::ResultTable().load(testID)) {
        currentResult.UID = storage::resultText(*row, storage::ResultColumn::UID);
        currentResult.Name = storage::resultText(*row, storage::ResultColumn::Name);
        currentResult.Sex = storage::resultText(*row, storage::ResultColumn::Sex);
        currentResult.BirthYear = storage::resultField(*row, storage::ResultColumn::BirthYear).toInt();
        currentResult.Muscle = storage::resultNumber(*row, storage::ResultColumn::Muscle);
        currentResult.PBF = storage::resultNumber(*row, storage::ResultColumn::PBF);
        currentResult.BMI = storage::resultNumber(*row, storage::ResultColumn::BMI);
        currentResult.BMR = storage::resultNumber(*row, storage::ResultColumn::BMR);
        currentResult.BodyType = storage::resultText(*row, storage::ResultColumn::BodyType);
    }
    currentResult.age = double(Clock::instance().today().year() - currentResult.BirthYear);
    qDebug() << "Name:" << currentResult.Name << " UID" << maskIdNumber(currentResult.UID) << " Sex:" << currentResult.Sex
             << " Age:" << currentResult.age;
    const QSqlRecord unit = settingstables::readRow(QStringLiteral("Unit"));
    if (!unit.isEmpty()) {
        unitName = unit.value(QStringLiteral("UnitName")).toString();
        unitPhone = unit.value(QStringLiteral("UnitPhone")).toString();
    }
}

// ---------------------------------------------------------------- person register

void MainWindow::usersList()
{
    qDebug() << "usersList function";
    // The register is read before the window shows (a moment with many
    // persons): the pointer says so from the click on, until the window is
    // on the screen.
    std::optional<BusyPointer> busy(std::in_place);
    auto *dialog = new userdlg;
    busy->endOnceDrawn(dialog);
    connect(dialog, SIGNAL(signrefreshPerson()), this, SLOT(refreshPerson()));
    openDialog(dialog);
    disconnect(dialog, SIGNAL(signrefreshPerson()), this, SLOT(refreshPerson()));
    busy.reset();
    // And while the register is listed again here, once it is closed.
    BusyPointer relisting;
    refreshPerson();
    delete dialog;
}

void MainWindow::searchPerson()
{
    qDebug() << "searchPerson function";
    const QString text = searchEdit->text();
    if (text.isEmpty() || text == QLatin1String("*")) {
        refreshPerson();
        return;
    }
    qDebug().noquote() << "person search" << personsearch::searchLogText(text);
    const int local = selectPersons(personModel, personsearch::localFilter(text));
    qDebug() << "首先进行本地查询" << local;
    if (local < 0) {
        // Not read is not "not here": no other place is asked, nothing is
        // registered from it.
        Notifier::instance().warning(this, tr("人员查询"), personListUnreadText(personModel));
        return;
    }
    if (local > 0)
        return;
    if (!global::PersonAddress.isEmpty()) {
        if (!m_siteRead) {
            // The server is asked for this site's person: never for an
            // empty site in place of one that could not be read.
            QString error;
            const QSqlRecord unitRow = settingstables::readRow(QStringLiteral("Unit"), 0, &error);
            if (!error.isEmpty()) {
                Notifier::instance().warning(this, tr("人员查询"),
                                             tr("人员查询没有进行:%1").arg(storage::failureReason(error)));
                return;
            }
            unitUUID = unitRow.value(QStringLiteral("UUID")).toString();
            m_siteRead = true;
        }
        const QUrl url = personsearch::lookupUrl(global::PersonAddress, unitUUID, text);
        // The address as asked, but with the number masked.
        qDebug() << "人员查询personSearchUrl="
                 << personsearch::lookupUrl(global::PersonAddress, unitUUID, maskIdNumber(text))
                        .toString(QUrl::RemovePassword);
        QNetworkRequest request(url);
        tls::prepare(request);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        personLookupManager->get(request);
        return;
    }
    if (global::DBserver.isEmpty()) {
        qDebug() << "没有配置远程数据库信息";
        return;
    }

    // The remote database answers on its own thread: storeRemotePerson.
    m_station->lookUpRemotePerson(text);
}

void MainWindow::storeRemotePerson(const QString &text, const personsearch::RemoteLookup &found, bool reached)
{
    if (!reached)
        return; // the status line says why
    qDebug().noquote() << "remote person lookup" << personsearch::searchLogText(text);
    switch (found.status) {
    case personsearch::RemoteLookup::NoTable:
        qDebug() << "远程数据库没有人员信息表.";
        return;
    case personsearch::RemoteLookup::UnsafeName:
        remoteStateEdit->setText(tr("远程人员表的名称“%1”不可用").arg(found.refusedName));
        return;
    case personsearch::RemoteLookup::NotFound:
        qDebug() << "远程库也没有此人";
        remoteStateEdit->setText(tr("远程库也没有此人"));
        return;
    case personsearch::RemoteLookup::Found:
        break;
    }
    if (found.noHeight) {
        qDebug() << "没有Height";
        remoteStateEdit->setText(tr("没有身高"));
    }
    QString error;
    switch (personsearch::insertIfNew(found.person, false, &error)) {
    case personsearch::InsertOutcome::Inserted:
        qDebug() << "将远程人员插入本地";
        remoteStateEdit->setText(tr("将远程人员插入本地"));
        break;
    case personsearch::InsertOutcome::AlreadyPresent:
        qDebug() << "编号已在本地存在,未插入" << maskIdNumber(found.person.uid);
        remoteStateEdit->setText(tr("编号%1已在本地存在,未插入").arg(found.person.uid));
        break;
    case personsearch::InsertOutcome::Failed:
        qDebug() << "远程人员插入本地失败" << error;
        remoteStateEdit->setText(tr("远程人员插入本地失败: %1").arg(storage::failureReason(error)));
        break;
    }
    personModel->select();
}

void MainWindow::personSearchFinished(QNetworkReply *reply)
{
    qDebug() << "PersonSearch finished function";
    qDebug() << "对返回人员信息的JSON包进行解析";
    const QByteArray body = reply->readAll();
    qDebug() << "所有返回信息:" << body.size() << "bytes";
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << reply->errorString();
        remoteStateEdit->setText(QStringLiteral("[HTTP]") + tls::failureText(reply));
        return;
    }
    const std::optional<personsearch::PersonRow> person = personsearch::parseLookupReply(body, unitUUID);
    if (!person) {
        remoteStateEdit->setText(tr("人员查询服务器的回答无法识别"));
        return;
    }
    qDebug() << "获得云端人员，tUID=" << maskIdNumber(person->uid) << " tSex=" << person->sex << "tBirthYear=" << person->year
             << " tHeight=" << person->height << " UUID=" << person->uuid;
    QString error;
    switch (personsearch::insertIfNew(*person, true, &error)) {
    case personsearch::InsertOutcome::Inserted:
        qDebug() << "人员已存入本地数据库，重新执行本地查询";
        remoteStateEdit->setText(tr("人员已存入本地数据库"));
        refreshPerson();
        break;
    case personsearch::InsertOutcome::AlreadyPresent:
        remoteStateEdit->setText(tr("编号%1已在本地存在,未插入").arg(person->uid));
        break;
    case personsearch::InsertOutcome::Failed:
        qDebug() << "云端人员新增失败--Person insert fail" << error;
        remoteStateEdit->setText(tr("云端人员新增失败: %1").arg(storage::failureReason(error)));
        break;
    }
}

void MainWindow::readIDCard()
{
    auto box = [this](const QString &title, const QString &text) {
        Notifier::instance().warning(this, title, text);
    };
    if (newFlag == 2)
        return box(tr("读身份证"), tr("正在测试中,禁止修改人员"));
    if (newFlag == 0)
        return box(tr("读身份证"), tr("请先点击添加人员"));
    if (!idCardReader)
        idCardReader = std::make_unique<IdCardReader>(idCardLibrary);
    const IdCardReader::Reading r = idCardReader->read();
    switch (r.outcome) {
    case IdCardReader::Outcome::NotLoaded:
        qDebug() << r.loadError;
        return box(tr("资源文件"), tr("Termb.dll未加载！"));
    case IdCardReader::Outcome::Incomplete:
        return box(tr("资源文件"), tr("读卡器程序不完整,缺少: %1").arg(r.missing.join(QStringLiteral(", "))));
    case IdCardReader::Outcome::NoCard:
    case IdCardReader::Outcome::ContentFailed:
        return box(tr("身份证"), tr("读取身份证失败，请重新放置后再次读取！"));
    case IdCardReader::Outcome::NoReader:
        return box(tr("身份证"), tr("未连接身份证读卡器！"));
    case IdCardReader::Outcome::NotSelected:
    case IdCardReader::Outcome::LibraryNotReady:
    case IdCardReader::Outcome::OtherAuthentication:
        return;
    case IdCardReader::Outcome::Read:
        break;
    }
    if (r.hasNumber)
        uidEdit->setText(r.number);
    if (r.hasName)
        nameEdit->setText(r.name);
    if (r.hasSex) {
        const int index = personrules::sexIndex(r.sex);
        if (index != 0)
            sexCombo->setCurrentIndex(index);
    }
    if (r.hasBirth) {
        birthYearSpin->setValue(r.year);
        birthMonthSpin->setValue(r.month);
        birthDaySpin->setValue(r.day);
    }
}

// ---------------------------------------------------------------- settings

void MainWindow::config()
{
    qDebug() << "config function";
    // A running PC-controlled test is ended first, its cancel written out
    // before the link is dropped and its settings can change.
    if (newFlag == 2 || m_station->pcControl()) {
        // The link goes down now: the instrument cannot be left to give up a
        // weighing by itself, it is told at once.
        m_station->weighingEnded();
        stopPCctrl();
    }
    disconnectBCA2(); // the link is dropped before its settings can change
    connectconfig dialog;
    connect(&dialog, SIGNAL(signchangeMeasure()), this, SLOT(changeMeasure()));
    connect(&dialog, SIGNAL(signTimerStop()), this, SLOT(timerStopConfig()));
    connect(&dialog, SIGNAL(signTimerStart()), this, SLOT(timerStartConfig()));
    const int remoteMode = global::DBmode;
    openDialog(&dialog);
    // "不连接" chosen: the station lets the remote database go, and its box
    // says so instead of the connection of before.
    if (global::DBmode != remoteMode && global::DBmode != 0 && global::DBmode != 1)
        m_station->connectRemoteDatabase();
}

// ---------------------------------------------------------------- backup, help, contact

void MainWindow::DBbackup()
{
    qDebug() << "DBbackup function";
    // The copy is made on a thread of its own: the window is painted and
    // shows how far it is, and the program writes nothing beside it.
    QProgressDialog progress(this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    startProgress(&progress, 100, tr("数据库备份"), tr("正在备份数据库,请稍候..."));
    // The bar is set directly: the dialog's own setValue() would let the
    // operator's input through while the program is held.
    // The check has no steps of its own: its label counts the seconds.
    auto *bar = progress.findChild<QProgressBar *>();
    QElapsedTimer checked;
    const BackupResult result = backupDatabase(
        QSqlDatabase::database(), QStringLiteral("../backup/"), Clock::instance().now(),
        [&progress, bar, &checked](const BackupProgress &now) {
            if (now.waitedMs > 0) {
                // Another program holds the database: said as every wait
                // for it says it.
                progress.setLabelText(storage::LockWait::operatorText(now.waitedMs, now.lockWaitMs));
            } else if (now.checking) {
                if (!checked.isValid())
                    checked.start();
                progress.setLabelText(tr("正在检查备份,请稍候...(%1 秒)").arg(checked.elapsed() / 1000));
                if (bar)
                    bar->setValue(99);
            } else {
                progress.setLabelText(tr("正在备份数据库,请稍候..."));
                if (bar && now.total > 0)
                    bar->setValue(int(qBound<qint64>(0, now.written * 100 / now.total, 99)));
            }
        });
    progress.close();
    Notifier::Message message;
    message.kind = Notifier::Kind::Information;
    message.title = tr("数据库备份");
    // What the backup holds, as counted in it once it was checked.
    message.text = result.ok ? tr("数据库备份成功,信息已保存在%1!").arg(QDir::toNativeSeparators(result.target))
                                   + QLatin1Char('\n')
                                   + tr("备份中有 %1 条测试结果、%2 位人员,完整性检查通过。")
                                         .arg(result.results)
                                         .arg(result.persons)
                             : tr("数据库备份失败!") + QLatin1Char('\n') + result.error;
    message.buttonTexts = QStringList{tr("确定")};
    Notifier::instance().show(this, message);
}

QString MainWindow::helpPage()
{
    if (global::language == QLatin1String("English"))
        return QStringLiteral("./readme-en.html");
    if (global::language == QStringLiteral("português"))
        return QStringLiteral("./readme-pt.html");
    return QStringLiteral("./软件帮助.html");
}

void MainWindow::help()
{
    qDebug() << "help function";
    QDialog dialog;
    dialog.setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(tr("使用说明"));
    auto *browser = new QTextBrowser(&dialog);
    browser->setOpenExternalLinks(false);
    const QString page = helpPage();
    if (QFile::exists(page))
        browser->setSource(QUrl::fromLocalFile(page));
    else
        qDebug() << page + QStringLiteral(" not exist!");
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    windowfit::fitToScreen(&dialog, QSize(800, 700));
    openDialog(&dialog);
}

void MainWindow::showContact(const QString &title)
{
    qDebug() << "contract()";
    QDialog dialog;
    dialog.setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(title);
    dialog.setStyleSheet(QStringLiteral("font-size:12pt; color:#424242; background-color:#ffffff"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *picture = new QLabel;
    picture->setPixmap(QPixmap(QStringLiteral(":/image/test1.png")));
    picture->setAlignment(Qt::AlignCenter);
    auto *name = new QLabel(mainwindowrules::programName());
    name->setStyleSheet(QStringLiteral("font-size:16.5pt; font-weight:bold;"));
    name->setAlignment(Qt::AlignCenter);
    auto *details = new QLabel(tr("人体成分测量与管理系统") + QLatin1Char('\n')
                               + tr("版本 %1").arg(mainwindowrules::programVersion()));
    details->setAlignment(Qt::AlignCenter);
    details->setWordWrap(true);
    auto *helpButton = new QPushButton(helpAction->text());
    helpButton->setIcon(helpAction->icon());
    connect(helpButton, &QPushButton::clicked, this, &MainWindow::help);
    layout->addWidget(picture);
    layout->addWidget(name);
    layout->addWidget(details);
    layout->addWidget(helpButton, 0, Qt::AlignCenter);
    // 350 x 400 on a 96 dpi screen, grown with the screen's dpi as its texts.
    windowfit::fitToScreen(&dialog, QSize(windowfit::dpiScaled(350, &dialog), windowfit::dpiScaled(400, &dialog)));
    openDialog(&dialog);
}

void MainWindow::contract()
{
    showContact(QStringLiteral("联系我们"));
}

void MainWindow::contractEN()
{
    showContact(QStringLiteral("Contact"));
}

void MainWindow::contractPT()
{
    showContact(QStringLiteral("Contato"));
}

void MainWindow::openDialog(QDialog *dialog)
{
    emit dialogOpened(dialog);
    dialog->exec();
}
