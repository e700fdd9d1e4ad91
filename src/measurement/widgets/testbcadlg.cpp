/*
 * Builds the window in which the operator drives the instrument's serial and TCP protocols by
 * hand, and routes its buttons to the station's link operations. The constructor builds the
 * widgets and then borrows the station's link with takeLink, which connects the station's serial,
 * TCP and state signals to parseData, parseDataNet and showNetStateDebug. releaseLink undoes this;
 * it is reached from finished, closeEvent and the destructor, and m_holdsLink lets only the first
 * of these calls act. Serial commands come from a table of qxlink commands in combo-box order and
 * are written as bytes, while TCP commands come from kNetItems. Serial replies pass through the
 * frame collector, and each whole frame is shown as hex and then interpreted; TCP replies arrive
 * already read by the station.
 */
#include "testbcadlg.h"

#include "global.h"
#include "netprotocol.h"
#include "notifier.h"
#include "serialframes.h"
#include "serialprotocol.h"
#include "windowfit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// One TCP item: `shown` goes to the command pane and `sent` goes over the link, and the two can
// differ. A null pair marks the item that is built at run time.
struct NetItem
{
    const char *shown;
    const char *sent;
};

// index 2 is the sample person, built in netCommandShown/netCommandSent.
const NetItem kNetItems[] = {
    {"STATUS", "STATUS"},
    {"PCCTRL", "PCCTRL"},
    {nullptr, nullptr},
    {"STTEST", "STTEST"},
    {"ETDATA", "ETDATA"},
    {"BATCHD#0#9999999999#2007-01-01#2020-01-01", "BATCHD#0#9999999999#2006-01-01#2020-12-01"},
    {"BTDATA", "BTDATA"},
    {"STOPBA", "STOPBA"},
    {"ETDZKD", "ETDZKD"},
    {"CANCEL", "CANCEL"},
    {"ERROR", "CANCEERRORL"},
};
// The table holds 11 entries. This count bounds both lookups, so an index of 11 or more, or a
// negative one, yields an empty string.
constexpr int kNetItemCount = int(sizeof(kNetItems) / sizeof(kNetItems[0]));

// For example, age 20 and height 170 give "INFORM#1#tester#1#20#170#0#0".
QString samplePersonCommand(int age, int height)
{
    return QStringLiteral("INFORM#1#tester#1#%1#%2#0#0").arg(age).arg(height);
}

// `name` is the Latin state name written into the net state edit. `logPrefix` goes to the debug
// log before the raw state value.
struct StateName
{
    const char *name;
    const char *logPrefix;
};

// The unconnected and connected states have an empty prefix because both callers give them their
// own text and never log them. A value outside the enum falls through to "Unknown State".
StateName stateName(QAbstractSocket::SocketState state)
{
    switch (state) {
    case QAbstractSocket::UnconnectedState: return {"UnconnectedState", ""};
    case QAbstractSocket::HostLookupState: return {"HostLookupState", "正在查找host:"};
    case QAbstractSocket::ConnectingState: return {"ConnectingState", "正在连接网口:"};
    case QAbstractSocket::ConnectedState: return {"ConnectedState", ""};
    case QAbstractSocket::BoundState: return {"BoundState", "绑定状态:"};
    case QAbstractSocket::ListeningState: return {"ListeningState", "监听状态:"};
    case QAbstractSocket::ClosingState: return {"ClosingState", "正在断开:"};
    }
    return {"Unknown State", "未知状态:"};
}

} // namespace

// build must run first, because every later step uses the widgets it creates. The link is taken
// only after the buttons are wired.
testBCADlg::testBCADlg(measurement::Station &station)
    : QDialog(nullptr)
    , m_station(station)
{
    build();
    // The serial state shown at start comes from the station and not from this dialog.
    serialStateEdit->setText(m_station.serialPortOpen() ? tr("串口已连接") : tr("串口未连接"));

    connect(serialSendButton, &QPushButton::clicked, this, &testBCADlg::sendCommand);
    connect(clearCommandButton, &QPushButton::clicked, this, &testBCADlg::clearCommand);
    connect(clearSignalButton, &QPushButton::clicked, this, &testBCADlg::clearSignal);
    connect(netSendButton, &QPushButton::clicked, this, &testBCADlg::sendCommandNet);
    connect(refreshSerialButton, &QPushButton::clicked, this, &testBCADlg::showSerialStateDebug);
    connect(refreshNetButton, &QPushButton::clicked, this, &testBCADlg::showNetStateDebug);
    connect(connectButton, &QPushButton::clicked, this, &testBCADlg::connectBCADebug);
    connect(disconnectButton, &QPushButton::clicked, this, &testBCADlg::disconnectBCADebug);
    takeLink();
    // Every way of closing ends in done(): the links are let go there too.
    connect(this, &QDialog::finished, this, &testBCADlg::releaseLink);
}

// This call does nothing if finished or closeEvent has already given the link back.
testBCADlg::~testBCADlg()
{
    releaseLink();
}

void testBCADlg::build()
{
    setWindowTitle(tr("体成分仪通讯协议测试"));
    // These flags leave only the close button in the title bar.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Arial"), 9));

    serialCommandBox = new QComboBox;
    serialCommandBox->addItems({tr("查询仪器状态"), tr("PC主控开始"), tr("发模拟个人基本信息"), tr("开始测试"),
                                tr("接收成分仪个人基本信息"), tr("接收成分仪全身测试数据"),
                                tr("接收成分仪节段测试数据"), tr("接收成分仪阻抗数据"), tr("取消PC主控"),
                                tr("查询下一条记录"), tr("查询体成分仪软件版本"), tr("查询体成分仪硬件版本"),
                                tr("向成分仪发减衣服重量(衣服重量)")});
    serialCommandBox->setAccessibleName(tr("串口指令"));
    netCommandBox = new QComboBox;
    // The spaces pad two items' texts, and the combo box sizes itself from its items' texts.
    netCommandBox->addItems({tr("查询仪器状态") + QString(18, QLatin1Char(' ')), tr("开始主控测试"),
                             tr("发送模拟人员信息") + QString(6, QLatin1Char(' ')), tr("开始测试"), tr("查询数据"),
                             tr("要求批量传输"), tr("开始批量传输"), tr("结束批量传输"), tr("导出阻抗"),
                             tr("取消主控测试"), tr("错误的命令")});
    netCommandBox->setAccessibleName(tr("网口指令"));

    serialSendButton = new QPushButton(tr("发送指令"));
    netSendButton = new QPushButton(tr("发送指令"));
    serialStateEdit = new QLineEdit;
    netStateEdit = new QLineEdit;
    clearCommandButton = new QPushButton(tr("清空指令"));
    clearSignalButton = new QPushButton(tr("清空信号"));
    connectButton = new QPushButton(tr("连接仪器"));
    disconnectButton = new QPushButton(tr("断开连接"));
    refreshSerialButton = new QPushButton(tr("手动刷新串口状态"));
    refreshNetButton = new QPushButton(tr("手动刷新网口状态"));
    commandPane = new QPlainTextEdit;
    signalPane = new QPlainTextEdit;
    infoPane = new QPlainTextEdit;
    // The panes only log: commands are chosen from the combo boxes and never typed.
    for (QPlainTextEdit *pane : {commandPane, signalPane, infoPane})
        pane->setReadOnly(true);

    auto *serialStateLabel = new QLabel(tr("串口状态"));
    serialStateLabel->setBuddy(serialStateEdit);
    auto *netStateLabel = new QLabel(tr("网口状态"));
    netStateLabel->setBuddy(netStateEdit);
    auto *commandLabel = new QLabel(tr("指令"));
    commandLabel->setBuddy(serialCommandBox);
    auto *commandPaneLabel = new QLabel(tr("指令(hex)"));
    commandPaneLabel->setBuddy(commandPane);
    auto *signalPaneLabel = new QLabel(tr("接收的信号(hex)"));
    signalPaneLabel->setBuddy(signalPane);
    auto *infoPaneLabel = new QLabel(tr("接收的信息"));
    infoPaneLabel->setBuddy(infoPane);

    // Each link in two rows of one grid: the command, its sending and the
    // link state above, the buttons that clear and refresh below. Every
    // caption keeps its whole text in every language; the command choices
    // and the states share what is left.
    auto *links = new QGridLayout;
    // Each link takes two grid rows, `row` and `row + 1`. This is why the net link starts at row 2
    // and not row 1.
    auto addLink = [links](int row, QComboBox *commands, QPushButton *send, QLabel *stateLabel, QLineEdit *state,
                           std::initializer_list<QPushButton *> buttons) {
        links->addWidget(commands, row, 0);
        links->addWidget(send, row, 1);
        links->addWidget(stateLabel, row, 2);
        links->addWidget(state, row, 3);
        auto *buttonRow = new QHBoxLayout;
        buttonRow->addStretch();
        for (QPushButton *button : buttons)
            buttonRow->addWidget(button);
        links->addLayout(buttonRow, row + 1, 0, 1, 4);
    };
    addLink(0, serialCommandBox, serialSendButton, serialStateLabel, serialStateEdit,
            {clearCommandButton, clearSignalButton, refreshSerialButton});
    addLink(2, netCommandBox, netSendButton, netStateLabel, netStateEdit,
            {connectButton, disconnectButton, refreshNetButton});
    // Spare width goes to the command box (3 parts) and the state edit (2 parts). The send button
    // and the caption columns keep their natural width.
    links->setColumnStretch(0, 3);
    links->setColumnStretch(3, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(commandLabel);
    layout->addLayout(links);
    layout->addWidget(commandPaneLabel);
    layout->addWidget(commandPane);
    layout->addWidget(signalPaneLabel);
    layout->addWidget(signalPane);
    layout->addWidget(infoPaneLabel);
    layout->addWidget(infoPane);

    // The focus order follows the grid: the serial row and its buttons first, then the net row and
    // its buttons, then the three panes.
    setTabOrder(serialCommandBox, serialSendButton);
    setTabOrder(serialSendButton, serialStateEdit);
    setTabOrder(serialStateEdit, clearCommandButton);
    setTabOrder(clearCommandButton, clearSignalButton);
    setTabOrder(clearSignalButton, refreshSerialButton);
    setTabOrder(refreshSerialButton, netCommandBox);
    setTabOrder(netCommandBox, netSendButton);
    setTabOrder(netSendButton, netStateEdit);
    setTabOrder(netStateEdit, connectButton);
    setTabOrder(connectButton, disconnectButton);
    setTabOrder(disconnectButton, refreshNetButton);
    setTabOrder(refreshNetButton, commandPane);
    setTabOrder(commandPane, signalPane);
    setTabOrder(signalPane, infoPane);

    // The link states read whole.
    windowfit::makeRoomFor(serialStateEdit, {tr("串口已连接"), tr("串口未连接"), tr("串口打开出错！"), tr("串口打开成功"),
                                             tr("已断开,停止接收仪器信号"), tr("已串口已关闭")});
    windowfit::makeRoomFor(netStateEdit, {tr("正在连接中,请稍等……"), tr("断开TCP连接"), tr("网口已关闭"), tr("网口未打开"),
                                          tr("网口已连接"), QStringLiteral("UnconnectedState"),
                                          QStringLiteral("HostLookupState")});
    windowfit::keepStartInSight(serialStateEdit);
    windowfit::keepStartInSight(netStateEdit);
    windowfit::fitToScreen(this, QSize(850, 500));
}

// The station is asked to lend the link before the handlers are connected. The three connections
// are kept so that releaseLink can cut exactly these.
void testBCADlg::takeLink()
{
    using measurement::Station;
    m_station.lendLinkToHand();
    m_serialRead = connect(&m_station, &Station::handSerialRead, this, &testBCADlg::parseData);
    m_netRead = connect(&m_station, &Station::handNetRead, this, &testBCADlg::parseDataNet);
    m_netState = connect(&m_station, &Station::netStateChanged, this, &testBCADlg::showNetStateDebug);
    m_holdsLink = true;
}

// The handlers are cut before the link goes back, so nothing the station reads afterwards reaches
// this dialog. Clearing m_holdsLink first makes any later call return at once.
void testBCADlg::releaseLink()
{
    if (!m_holdsLink)
        return;
    disconnect(m_serialRead);
    disconnect(m_netRead);
    disconnect(m_netState);
    m_holdsLink = false;
    m_station.takeLinkBack();
    qDebug() << "testBCADlg: the link is given back";
}

// The link is released here as well as on finished.
void testBCADlg::closeEvent(QCloseEvent *event)
{
    qDebug() << "close testbca";
    releaseLink();
    // The port stays open and the socket connected; QDialog ends the run.
    QDialog::closeEvent(event);
}

// Index 2 is handled before the range check because its table entry is null. For example, index 5
// shows the BATCHD line with the 2007 and 2020-01-01 dates, while netCommandSent(5) sends the one
// with 2006 and 2020-12-01.
QString testBCADlg::netCommandShown(int index)
{
    if (index == 2)
        return samplePersonCommand(20, 170);
    if (index < 0 || index >= kNetItemCount)
        return QString();
    return QString::fromLatin1(kNetItems[index].shown);
}

// For the sample person, the text sent uses age 27 and height 178 rather than the 20 and 170 that
// are shown.
QString testBCADlg::netCommandSent(int index)
{
    if (index == 2)
        return samplePersonCommand(27, 178);
    if (index < 0 || index >= kNetItemCount)
        return QString();
    return QString::fromLatin1(kNetItems[index].sent);
}

// Forwards to the qxlink helper so that callers of the dialog can use the same payload trimming.
QByteArray testBCADlg::hexStrTrim(const QByteArray &frameHex)
{
    return qxlink::hexStrTrimPayload(frameHex);
}

// Forwards to ProbeReplies, which builds the person frame's hex text.
QString testBCADlg::personToHex(const QString &id, const QByteArray &name, const QString &gender, int age,
                                int height, int year)
{
    return qxlink::ProbeReplies::personToHex(id, name, gender, age, height, year);
}

// ---------------------------------------------------------------- links

void testBCADlg::connectBCADebug()
{
    // In net mode the host and port are noted, and the pending text is shown, before the station
    // tries to open.
    qDebug() << "present portFlag is : " << (m_station.linkOpen() ? "1" : "0");
    auto warnPort = [this](const QString &text) {
        Notifier::Message message;
        message.kind = Notifier::Kind::Warning;
        message.title = tr("串口状态");
        message.text = text;
        message.buttons = QMessageBox::Ok;
        Notifier::instance().show(this, message);
    };
    if (global::commMode == QLatin1String("net")) {
        netStateEdit->setText(tr("正在连接中,请稍等……"));
        hostAddress = QHostAddress(global::deviceIP);
        hostPort = m_station.instrumentPort();
    }
    using Open = measurement::Station::HandOpen;
    switch (m_station.openLinkByHand()) {
    case Open::AlreadyOpen:
        serialStateEdit->setText(tr("串口已连接"));
        return;
    case Open::NoPortChosen:
        warnPort(tr("未选择串口,请在'连接与设置-端口设置-扫描串口'"));
        return;
    case Open::OpenFailed:
        serialStateEdit->setText(tr("串口打开出错！"));
        warnPort(tr("串口打开出错,请检查接口状态或更换串口号"));
        return;
    case Open::Opened:
        // Bytes of a half-received frame from an earlier session are dropped, so they cannot join
        // the new stream.
        m_collector.clear();
        serialStateEdit->setText(tr("串口打开成功"));
        return;
    // Nothing is written here: the station's netStateChanged signal reaches showNetStateDebug
    // while the TCP connection proceeds.
    case Open::Connecting:
    case Open::NoLinkMode:
        return;
    }
}

void testBCADlg::disconnectBCADebug()
{
    // The station reports what it closed: whether the serial port was open, and the socket state
    // just before closing.
    const measurement::Station::HandClosed closed = m_station.closeLinkByHand();
    // The receive buffers are emptied only when a serial port was really closed.
    if (closed.serialWasOpen) {
        listened.clear();
        listenedHex.clear();
        m_collector.clear();
        serialStateEdit->setText(tr("已断开,停止接收仪器信号"));
    } else {
        serialStateEdit->setText(tr("已串口已关闭"));
    }
    if (closed.netBefore == QAbstractSocket::ConnectedState) {
        netStateEdit->setText(tr("断开TCP连接"));
    } else if (closed.netBefore == QAbstractSocket::UnconnectedState) {
        netStateEdit->setText(tr("网口已关闭"));
    } else {
        // Other states show their enum name, and the state is also written to the debug log.
        const StateName name = stateName(closed.netBefore);
        netStateEdit->setText(QString::fromLatin1(name.name));
        qDebug() << name.logPrefix << closed.netBefore;
    }
}

// This runs both from the refresh button and on every netStateChanged from the station.
void testBCADlg::showNetStateDebug()
{
    netStateEdit->setText(QString::fromLatin1(stateName(m_station.netState()).name));
}

void testBCADlg::showSerialStateDebug()
{
    serialStateEdit->setText(m_station.serialPortOpen() ? tr("串口已连接") : tr("串口未连接"));
}

// ---------------------------------------------------------------- commands

void testBCADlg::sendCommand()
{
    // The index maps into `items`, whose order must match the texts of serialCommandBox.
    const int index = serialCommandBox->currentIndex();
    qDebug() << "commandIndex is:" << index;
    // The sample person is built on every send, although only the personInfo item uses its frame.
    const SamplePerson sample;
    // The sample person's frame, for this dialog alone: the person frame a
    // PC-controlled test sends is the station's.
    const QString sampleHex = personToHex(sample.id, sample.name, sample.gender, sample.age, sample.height, sample.year);

    // The serial items, in the order of serialCommandBox.
    static const qxlink::Command items[] = {
        qxlink::queryState,      qxlink::startPcControl,     qxlink::personInfo,      qxlink::startTest,
        qxlink::getPersonData,   qxlink::getWholeBodyData,   qxlink::getSegmentData,  qxlink::getSegmentImpedance,
        qxlink::cancelPcControl, qxlink::nextRecord,         qxlink::getSoftwareVersion, qxlink::getHardwareVersion,
        qxlink::clothesWeight};
    if (index < 0 || index >= int(std::size(items)))
        return;
    const qxlink::Command item = items[index];
    // For example, the person item sends the sample person's frame, the clothes-weight item sends
    // a 0E frame with "9", and every other item sends its fixed command text.
    const QString frameText = item == qxlink::personInfo      ? sampleHex
                              : item == qxlink::clothesWeight ? qxlink::makeFrame0E(QStringLiteral("9"))
                                                              : qxlink::commandText(item);
    commandPane->appendPlainText(frameText);
    // commandBytes holds just this one frame while it is written, and it is emptied again right
    // after.
    commandBytes.append(qxlink::hexStringtoByteArray(frameText));
    m_station.writeSerialByHand(commandBytes);
    commandBytes.clear();
}

void testBCADlg::sendCommandNet()
{
    const int index = netCommandBox->currentIndex();
    qDebug() << "commandIndex is:" << index;
    const QString shown = netCommandShown(index);
    // An index outside the table gives an empty text, so nothing is shown or sent.
    if (shown.isEmpty())
        return;
    commandPane->appendPlainText(shown);
    netCommandText = netCommandSent(index);
    qDebug() << "Sending net command --------------------------: " << netCommandText;

    // The station returns false when there is no TCP connection to write to.
    if (!m_station.writeNetByHand(netCommandText))
        infoPane->appendPlainText(QStringLiteral("error,not connected"));
}

// Only writes a line to the info pane; nothing is stored.
void testBCADlg::saveTestData()
{
    infoPane->appendPlainText(tr("将全部测试数据存入数据库---------------------------"));
}

// Emptying commandBytes here as well means a frame that was never sent cannot join the next one.
void testBCADlg::clearCommand()
{
    qDebug() << "clearCommand function";
    commandBytes.clear();
    commandPane->clear();
}

// The received hex and its interpretation are cleared together, so neither pane is left without
// the other.
void testBCADlg::clearSignal()
{
    qDebug() << "clearSignal function";
    signalPane->clear();
    infoPane->clear();
}

// ---------------------------------------------------------------- replies

void testBCADlg::parseData(const QByteArray &bytes)
{
    qDebug() << "parseData function-----------";
    // Serial input may end partway through a frame. The collector keeps the unfinished tail and
    // returns only whole frames, possibly none, or several from one read.
    listened = bytes;
    qDebug() << "listened= " << listened;
    const QList<QByteArray> frames = m_collector.feed(listened);
    if (frames.isEmpty())
        qDebug() << "No end";
    // listenedHex is the hex text of the bytes still waiting for the end of their frame.
    listenedHex = qxlink::toHexText(m_collector.pending());
    for (const QByteArray &frame : frames)
        showSerialFrame(frame);
}

// Each frame is shown as hex and interpreted in the current language. A decoded part replaces the
// stored text of that kind, while a frame of no known part leaves the stored texts as they were.
void testBCADlg::showSerialFrame(const QByteArray &frame)
{
    const QByteArray hex = qxlink::toHexText(frame);
    qDebug() << "listenedHex= " << hex;
    signalPane->appendPlainText(QString::fromLatin1(hex));
    const qxlink::ProbeSerialReading reading = qxlink::ProbeReplies::interpretSerial(hex, global::language);
    switch (reading.part) {
    case qxlink::ProbeDataPart::Person: personDataText = reading.decoded; break;
    case qxlink::ProbeDataPart::WholeBody: wholeDataText = reading.decoded; break;
    case qxlink::ProbeDataPart::Segment: segDataText = reading.decoded; break;
    case qxlink::ProbeDataPart::Impedance: impDataText = reading.decoded; break;
    case qxlink::ProbeDataPart::None: break;
    }
    infoText = reading.infoText;
    infoPane->appendPlainText(infoText);
}

void testBCADlg::parseDataNet(const qxlink::ProbeNetReading &reading)
{
    // Every TCP reply also refreshes the net state shown, because a state change may come without
    // its own signal reaching this dialog first.
    const QAbstractSocket::SocketState state = m_station.netState();
    if (state == QAbstractSocket::UnconnectedState) {
        netStateEdit->setText(tr("网口未打开"));
    } else if (state == QAbstractSocket::ConnectedState) {
        netStateEdit->setText(tr("网口已连接"));
    } else {
        const StateName name = stateName(state);
        netStateEdit->setText(QString::fromLatin1(name.name));
        qDebug() << name.logPrefix << state;
    }

    // The station has read the reply and taken what it tells of the
    // instrument (PC control, model, batch count).
    if (!reading.resultText.isEmpty())
        resultText = reading.resultText;
    // After an impedance reply, both resultText and impedanceText are emptied, so neither is
    // carried into the next reply.
    if (!reading.impedanceText.isEmpty()) {
        impedanceText = reading.impedanceText;
        resultText.clear();
        impedanceText.clear();
    }
    signalPane->appendPlainText(reading.signalText);
    infoText = reading.infoText;

    qDebug() << "resultstr: " << infoText;
    infoPane->appendPlainText(infoText);
    // The serial buffer and the reply tail are cleared after each TCP reply.
    listened.clear();
    replyTail.clear();
}
