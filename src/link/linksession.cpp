#include "linksession.h"

#include "clock.h"
#include "global.h"
#include "netprotocol.h"
#include "resultrecords.h"
#include "serialframes.h"

#include <QDebug>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSettings>

#include <algorithm>

namespace qxlink {

namespace {

const QString kOn = QStringLiteral("ON");
const QString kOff = QStringLiteral("OFF");
const QString kStatus = QStringLiteral("STATUS");
const QString kModelK3 = QStringLiteral("BCA-K3");

bool isOn(const QString &flag) { return flag == kOn; }

// The reply word that answers a TCP command; empty for a command whose
// reply is not waited for ("STOPBA").
QByteArray netReplyWordFor(const QString &command)
{
    if (command.startsWith(QLatin1String(netGetResult)) || command.startsWith(QLatin1String(netBatchNext)))
        return QByteArrayLiteral("MYDATA#");
    if (command.startsWith(QLatin1String(netGetImpedance)))
        return QByteArrayLiteral("MYDZKD#");
    if (command.startsWith(QLatin1String(netStatus)) || command.startsWith(QLatin1String(netStartTest)))
        return QByteArrayLiteral("STATUS#");
    if (command.startsWith(QLatin1String(netGetType)))
        return QByteArrayLiteral("YP#");
    for (const char *word : {netPcCtrl, netInform, netCancel, "BATCHD"}) {
        if (command.startsWith(QLatin1String(word)))
            return QByteArray(word) + '#';
    }
    return QByteArray();
}

QStringList systemSerialPorts()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names << info.portName();
    return names;
}

} // namespace

void readLinkSettings(LinkSession::Settings &settings, const QString &iniPath)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("link"));
    bool ok = false;
    const int timeout = ini.value(QStringLiteral("replyTimeoutMs"), settings.replyTimeoutMs).toInt(&ok);
    if (ok)
        settings.replyTimeoutMs = std::clamp(timeout, 500, 60000);
    const int resends = ini.value(QStringLiteral("maxResends"), settings.maxResends).toInt(&ok);
    if (ok)
        settings.maxResends = std::clamp(resends, 0, 10);
    qDebug() << "link: answer awaited" << settings.replyTimeoutMs << "ms, asked again at most" << settings.maxResends
             << "times";
}

quint16 instrumentPortFor(const QString &deviceIP, quint16 lanPort, quint16 modulePort, const QString &moduleAddress)
{
    return deviceIP == moduleAddress ? modulePort : lanPort;
}

LinkSession::LinkSession(LinkWindow &window)
    : LinkSession(window, Settings())
{
}

LinkSession::LinkSession(LinkWindow &window, const Settings &settings)
    : m_window(window)
    , m_settings(settings)
    , m_cutter(settings.maxFrameBytes)
{
}

LinkSession::~LinkSession() = default;

int LinkSession::tickIntervalMs() const
{
    return global::commMode == QLatin1String("serial") ? m_settings.serialTickMs : m_settings.netTickMs;
}

// ---------------------------------------------------------------- writing

void LinkSession::writeSerial(const QByteArray &bytes)
{
    // A write to a closed port goes nowhere, as on the original line.
    if (!m_serial || !m_serial->isOpen() || bytes.isEmpty())
        return;
    m_serial->write(bytes);
    lastCommand = bytes;
    m_watch.await(bytes);
}

void LinkSession::sendSerial(const QByteArray &bytes)
{
    writeSerial(bytes);
}

void LinkSession::writeSerialCommand(const char *frameText)
{
    writeSerial(hexStringtoByteArray(QLatin1String(frameText)));
}

void LinkSession::SendNetinfo()
{
    const bool connected = m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
    if (!connected) {
        resultstr = tr("网口断开,请检查网口状态");
    } else {
        if (global::OperateInfo == QLatin1String("CANCEL")) {
            qDebug() << "global::OperateInfo==CANCEL";
            netCommand = QLatin1String(netCancel);
            global::OperateInfo.clear();
        } else if (global::OperateInfo == QLatin1String("PCCTRL")) {
            netCommand = QLatin1String(netPcCtrl);
            global::OperateInfo.clear();
        }
        if (netCommand.isEmpty()) {
            qDebug() << "cmd=空";
        } else {
            qDebug() << "resultstr=" << resultstr << " global::PCCtrlState=" << global::PCCtrlState
                     << "cmd=" << netCommand;
            lastCommand = netBlock(netCommand);
            m_socket->write(lastCommand);
            const QByteArray word = netReplyWordFor(netCommand);
            // A poll for the state never takes the place of a command whose
            // answer is still awaited.
            const bool poll = word == "STATUS#";
            if (!word.isEmpty() && !(poll && m_watch.awaiting() && m_watch.replyWord() != word))
                m_watch.await(lastCommand, word);
        }
    }
    netReply.clear();
    netCommand = kStatus;
}

void LinkSession::awaitNetReply(const QString &command)
{
    const QByteArray word = netReplyWordFor(command);
    if (!word.isEmpty())
        m_watch.await(netBlock(command), word);
}

// ---------------------------------------------------------------- reply watch
//
// The watch (replywatch.h) decides; the session writes again what it asks
// for, or tells the operator when the instrument has stopped answering.

void LinkSession::resetWatch()
{
    m_watch.reset();
    m_wasConnected = false;
}

void LinkSession::replyArrived()
{
    if (m_watch.replyArrived())
        qDebug() << "仪器恢复应答";
}

// Called once per tick in which the awaited answer did not come; acts only
// when it may write now. True when it wrote (or gave up) in this tick.
bool LinkSession::watchReply(bool mayWrite)
{
    m_watch.setLimits(ReplyWatch::ticksFor(m_settings.replyTimeoutMs, tickIntervalMs()), m_settings.maxResends);
    const bool firstTime = !m_watch.givenUp();
    switch (m_watch.tick(mayWrite)) {
    case ReplyWatch::Action::Wait:
        return false;
    case ReplyWatch::Action::Resend:
        resend();
        return true;
    case ReplyWatch::Action::GiveUp:
        giveUp(firstTime);
        return true;
    }
    return false;
}

void LinkSession::resend()
{
    const QByteArray bytes = m_watch.awaitedBytes();
    qDebug() << "仪器无应答,重发命令" << m_watch.resends() << "/" << m_settings.maxResends << ":" << bytes.toHex(' ');
    if (global::commMode == QLatin1String("serial")) {
        if (m_serial && m_serial->isOpen())
            m_serial->write(bytes);
    } else if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->write(bytes);
    }
    lastCommand = bytes;
}

void LinkSession::giveUp(bool firstTime)
{
    const bool serial = global::commMode == QLatin1String("serial");
    qDebug() << "仪器没有应答,放弃命令:" << m_watch.awaitedBytes().toHex(' ');
    // Whatever of a record had come stays unstored.
    forgetRecord();
    m_lastDataFrame.clear();
    resultstr = tr("仪器没有应答,请检查仪器和连接");
    m_window.showLinkValid(false);
    if (firstTime) {
        if (isOn(global::PCCtrlState) || m_window.pcTestMode()) {
            m_window.stopPCctrl(); // the cancel goes out; the panel is released
            m_testing = false;
            m_weighing = false;
            m_window.warn(tr("主控测试"), tr("仪器没有应答,主控测试已结束,本次测试结果未保存。"));
        }
        if (isOn(global::batchSwitch)) {
            global::batchSwitch = kOff;
            m_personPending = false;
            m_window.batchInterrupted(tr("仪器没有应答"));
        }
    }
    // From now on the state is asked for at the same pace, so an
    // instrument that comes back is found again.
    m_watch.await(serial ? hexStringtoByteArray(QLatin1String(global::cmd01)) : netBlock(kStatus),
                  serial ? QByteArray() : QByteArrayLiteral("STATUS#"));
}

// The TCP connection went down: a batch cannot resume on a new connection
// (the instrument's transfer is ended when it comes back); a test goes on and
// its result is asked for again in full.
void LinkSession::connectionLost()
{
    qDebug() << "TCP连接中断";
    m_watch.restart();
    if (m_watch.awaiting() && m_watch.replyWord() == "MYDZKD#")
        m_watch.await(netBlock(QLatin1String(netGetResult)), QByteArrayLiteral("MYDATA#"));
    if (isOn(global::batchSwitch)) {
        global::batchSwitch = kOff;
        m_personPending = false;
        netCommand = QLatin1String(netStopBatch);
        m_watch.stop();
        m_window.batchInterrupted(tr("与仪器的连接已断开"));
    }
}

// ---------------------------------------------------------------- connection

void LinkSession::connectBCA()
{
    pcCtrlTicks = 0;
    resetWatch();
    if (global::commMode == QLatin1String("serial")) {
        if (!m_serial) {
            qDebug() << "no serial port object";
            return;
        }
        auto *port = qobject_cast<QSerialPort *>(m_serial);
        if (global::portName.isEmpty()) {
            qDebug() << "portList=" << portList;
            if (portList.isEmpty()) {
                qDebug() << "empty";
                portList = m_settings.listSerialPorts ? m_settings.listSerialPorts() : systemSerialPorts();
                qDebug() << "empty2";
                if (portList.isEmpty()) {
                    m_window.warn(tr("错误"), tr("没有找到串口"), tr("确定"));
                    m_window.stopPolling();
                    return;
                }
            }
            global::portName = portList.takeLast();
            m_serial->close();
            qDebug() << portList << "global::portName=" << global::portName;
        }
        // A port already open is opened afresh under the name now in force.
        if (m_serial->isOpen())
            closeSerial();
        if (port) {
            port->setPortName(global::portName);
            port->setBaudRate(QSerialPort::Baud9600, QSerialPort::AllDirections);
            port->setParity(QSerialPort::NoParity);
            port->setDataBits(QSerialPort::Data8);
            port->setStopBits(QSerialPort::OneStop);
            port->setFlowControl(QSerialPort::NoFlowControl);
            port->setReadBufferSize(m_settings.serialReadBufferBytes);
        }
        m_openPortName = global::portName;
        global::portName.clear(); // set again from the open port once the instrument answers
        if (!m_serial->open(QIODevice::ReadWrite)) {
            qDebug() << "串口打开出错!" << m_openPortName << m_serial->errorString();
            m_window.showLinkState(tr("串口打开出错!"));
            return;
        }
        m_window.showLinkState(tr("串口已打开"));
        qDebug() << "串口已打开" << m_openPortName;
        clearReceived();
        writeSerialCommand(global::cmd01);
        if (global::commautoMode == QLatin1String("auto")) {
            m_window.startPolling();
        } else {
            m_window.stopPolling();
            qDebug() << "不轮询";
        }
        return;
    }

    if (global::commMode == QLatin1String("net")) {
        m_window.showLinkState(tr("正在连接中,请稍等……"));
        if (!m_socket) {
            qDebug() << "no TCP socket object";
            return;
        }
        // Always the address in force now: it may have changed in the
        // settings since the window was opened.
        instrumentAddress = global::deviceIP;
        instrumentPort = instrumentPortFor(global::deviceIP, m_settings.lanPort, m_settings.modulePort,
                                           m_settings.moduleAddress);
        if (global::deviceIP == m_settings.moduleAddress)
            qDebug() << "联网模块模式";
        if (m_socket->state() == QAbstractSocket::UnconnectedState) {
            qDebug() << "由于TCP已断开,重新连接";
            clearReceived();
            m_socket->connectToHost(instrumentAddress, instrumentPort, QIODevice::ReadWrite);
        } else {
            // Already connected or on the way: no second attempt.
            m_window.showLinkState(netStateText(m_socket->state()));
        }
        qDebug() << "tcp client state is:" << m_socket->state();
        global::connectFlag = QStringLiteral("1");
        if (global::commautoMode == QLatin1String("auto"))
            m_window.startPolling();
        else
            qDebug() << "不轮询模式";
        return;
    }

    qDebug() << "通讯模式错误";
}

void LinkSession::closeSerial()
{
    if (!m_serial)
        return;
    if (m_serial->isOpen()) {
        // What was written (a cancel) goes out before the buffers are
        // discarded; the wait is bounded.
        if (m_serial->bytesToWrite() > 0)
            m_serial->waitForBytesWritten(m_settings.writeFlushMs);
        // Only what came in is discarded: flushing the output would drop a
        // cancel the line has not passed on yet (a pseudo-terminal keeps it
        // in the output queue until the other side reads it).
        if (auto *port = qobject_cast<QSerialPort *>(m_serial))
            port->clear(QSerialPort::Input);
        serialBytes.clear();
        m_cutter.clear();
        qDebug() << "关闭串口连接!!!!!";
        m_serial->close();
    } else {
        qDebug() << "串口未打开";
    }
}

void LinkSession::endPcControlOnDisconnect(bool wasPcMode)
{
    // The instrument cannot acknowledge a cancel on a closed link: PC
    // control ends here, and the person panel is released.
    global::PCCtrlState = kOff;
    m_weighing = false;
    m_personPending = false;
    pcCtrlTicks = 0;
    if (wasPcMode)
        m_window.unlockPersonInfo();
}

void LinkSession::disconnectBCA()
{
    qDebug() << "disconnectBCA function";
    const bool wasPcMode = m_window.pcTestMode() || isOn(global::PCCtrlState);
    if (isOn(global::PCCtrlState)) {
        m_window.showLinkState(tr("正在停止主控"));
        if (global::commMode == QLatin1String("net")) {
            global::OperateInfo = QStringLiteral("CANCEL");
            SendNetinfo();
        } else {
            writeSerialCommand(global::cmd0C);
        }
    }
    closeSerial();
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->disconnectFromHost();
        qDebug() << "断开TCP连接!!!!!";
    } else {
        if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->abort(); // a connection on its way would open behind the operator's back
        qDebug() << "网口未打开";
    }
    global::connectFlag = QStringLiteral("0");
    m_testing = false;
    m_window.stopPolling();
    forgetRecord();
    resetWatch();
    endPcControlOnDisconnect(wasPcMode);
    resultstr = tr("未连接");
    m_window.showLinkValid(false);
    m_window.showLinkState(tr("已断开,停止接收仪器信号"));
    NetCounter = 0;
}

void LinkSession::disconnectBCA2()
{
    qDebug() << "disconnectBCA2 function";
    const bool wasPcMode = m_window.pcTestMode() || isOn(global::PCCtrlState);
    global::connectFlag = QStringLiteral("0");
    global::deviceType.clear();
    m_testing = false;
    m_window.stopPolling();
    closeSerial();
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->disconnectFromHost();
        qDebug() << "断开TCP连接!!!!!";
    } else {
        if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->abort();
        qDebug() << "网口未打开";
    }
    forgetRecord();
    resetWatch();
    endPcControlOnDisconnect(wasPcMode);
    resultstr = tr("未连接");
    m_window.showLinkValid(false);
    m_window.showLinkState(tr("已断开,停止接收仪器信号"));
}

QString LinkSession::netStateText(QAbstractSocket::SocketState state) const
{
    switch (state) {
    case QAbstractSocket::UnconnectedState: return tr("未连接");
    case QAbstractSocket::HostLookupState: return tr("HostLookupState");
    case QAbstractSocket::ConnectingState: return tr("正在连接仪器网口");
    case QAbstractSocket::ConnectedState: return tr("已打开网口");
    case QAbstractSocket::BoundState: return tr("BoundState");
    case QAbstractSocket::ListeningState: return tr("ListeningState");
    case QAbstractSocket::ClosingState: return tr("正在断开");
    }
    return tr("Unknown State");
}

void LinkSession::showNetState()
{
    if (!m_socket)
        return;
    const QAbstractSocket::SocketState state = m_socket->state();
    const char *label = "未知状态:";
    switch (state) {
    case QAbstractSocket::UnconnectedState: label = "未连接状态:"; break;
    case QAbstractSocket::HostLookupState: label = "正在查找host:"; break;
    case QAbstractSocket::ConnectingState: label = "正在连接网口:"; break;
    case QAbstractSocket::ConnectedState: label = "连接正常:"; break;
    case QAbstractSocket::BoundState: label = "绑定状态:"; break;
    case QAbstractSocket::ListeningState: label = "监听状态:"; break;
    case QAbstractSocket::ClosingState: label = "正在断开:"; break;
    }
    qDebug() << label << state;
    m_window.showLinkState(netStateText(state));
    if (state == QAbstractSocket::ConnectedState) {
        global::connectFlag = QStringLiteral("1");
    } else {
        global::connectFlag = QStringLiteral("0");
        m_window.showLinkValid(false);
    }
}

// ---------------------------------------------------------------- the tick

void LinkSession::checkBCAState()
{
    receiveTime = Clock::instance().now();
    tickSecond = receiveTime.toMSecsSinceEpoch() / 1000;

    if (isOn(global::PCCtrlState)) {
        const int limit = global::commMode == QLatin1String("serial") ? m_settings.serialWatchdogTicks
                                                                      : m_settings.netWatchdogTicks;
        if (pcCtrlTicks > limit) {
            qDebug() << "PC control without progress for" << pcCtrlTicks << "ticks";
            m_window.stopPCctrl();
            pcCtrlTicks = 0;
        } else {
            ++pcCtrlTicks;
        }
    }

    ++ticksSinceReply;
    if (global::commMode == QLatin1String("serial"))
        serialTick();
    else if (global::commMode == QLatin1String("net"))
        netTick();
    else
        resultstr = tr("网口断开,请检查网口状态");

    m_window.showLinkState(resultstr);
}

void LinkSession::serialTick()
{
    qDebug() << "外来串口信号处理--------------------------------------";
    serialFrame.clear();
    serialBytes = (m_serial && m_serial->isOpen()) ? m_serial->readAll() : QByteArray();
    serialHex = toHexText(serialBytes);
    qDebug() << "收到的信号：" << serialHex;
    // Every read goes into the container, also one that repeats its end:
    // bytes that come one at a time (00, 00) all belong to the frame.
    if (serialHex.isEmpty())
        qDebug() << "空信号";
    else
        m_cutter.feed(serialBytes);
    qDebug() << "容器内信号：" << toHexText(m_cutter.pending());

    QByteArray skipped;
    const std::optional<QByteArray> frame = m_cutter.takeFrame(&skipped);
    if (!skipped.isEmpty())
        qDebug() << "丢弃非帧数据:" << toHexText(skipped);
    if (!frame) {
        watchReply(true);
        return;
    }
    serialFrame = toHexText(*frame);
    qDebug() << "串口信号(切分后):" << serialFrame;
    qDebug() << "容器信号残余：" << toHexText(m_cutter.pending());
    deposeBCAserialstate(*frame);
    if (ticksSinceReply != 0) // not a frame the handler could take
        watchReply(true);
}

void LinkSession::countSecond()
{
    if (newSecond()) {
        ++NetCounter;
        lastTickSecond = tickSecond;
    }
}

void LinkSession::netTick()
{
    if (!m_socket) {
        resultstr = tr("网口断开,请检查网口状态");
        return;
    }
    const QAbstractSocket::SocketState state = m_socket->state();
    qDebug() << "checkBCAstate in TCP socket!" << state << " global::connectFlag=" << global::connectFlag
             << " testing=" << m_testing;

    switch (state) {
    case QAbstractSocket::UnconnectedState:
        qDebug() << "global::tcpClient's error:" << m_socket->error() << m_socket->errorString();
        if (m_wasConnected || isOn(global::batchSwitch)) {
            m_wasConnected = false;
            connectionLost();
        }
        resultstr = tr("仪器未连接");
        m_window.showLinkValid(false);
        instrumentPort = instrumentPortFor(global::deviceIP, m_settings.lanPort, m_settings.modulePort,
                                           m_settings.moduleAddress);
        if (instrumentAddress.isEmpty())
            instrumentAddress = global::deviceIP;
        // The network module is reconnected as well: it would otherwise
        // stay away until the operator connects again.
        clearReceived();
        m_socket->connectToHost(instrumentAddress, instrumentPort, QIODevice::ReadWrite);
        qDebug() << "connecting-----------------:" << instrumentAddress << instrumentPort;
        countSecond();
        // A connection that stays away counts as silence: a test waiting
        // for its result is not left waiting for good.
        watchReply(true);
        return;
    case QAbstractSocket::ConnectingState:
        m_window.showLinkValid(false);
        instrumentPort = instrumentPortFor(global::deviceIP, m_settings.lanPort, m_settings.modulePort,
                                           m_settings.moduleAddress);
        countSecond();
        watchReply(true);
        return;
    case QAbstractSocket::ConnectedState:
        break;
    default:
        resultstr = tr("网口断开,请检查网口状态");
        watchReply(true);
        return;
    }

    NetCounter = 0;
    silentCounter = 0;
    m_wasConnected = true;

    const QByteArray bytes = m_socket->readAll();
    if (!bytes.isEmpty()) {
        qDebug() << "net bytes:" << bytes;
        m_sinceBytes.start();
        m_gatherer.feed(bytes);
        const QList<QByteArray> whole = m_gatherer.takeAll();
        m_replies.append(whole);
        // The replies of one read are seen together (a weight failure that
        // came with the acknowledgement of PC control).
        if (!whole.isEmpty())
            m_sameRead = whole;
    }

    const bool partWaiting = !m_gatherer.pending().isEmpty();
    const bool longSilence = !m_sinceBytes.isValid() || m_sinceBytes.elapsed() >= m_settings.replySilenceMs;
    if (m_replies.isEmpty() && bytes.isEmpty() && partWaiting && longSilence) {
        // Silent for a whole tick and long enough: a reply that could not
        // tell its own end is complete now.
        if (std::optional<QByteArray> flushed = m_gatherer.flush()) {
            m_replies.append(*flushed);
            m_sameRead = QList<QByteArray>{*flushed};
        }
    }

    if (!m_replies.isEmpty()) {
        const QByteArray reply = m_replies.takeFirst();
        handleNetReply(reply, m_sameRead);
        watchReply(false);
        return;
    }

    if (!bytes.isEmpty() || (partWaiting && !longSilence)) {
        // Part of a reply came: wait for the rest before answering.
        qDebug() << "等待完整回复";
        return;
    }

    // A silent tick.
    qDebug() << "listen丢失,NetCounter=" << NetCounter;
    lastNetReply.clear();
    if (watchReply(true))
        return;
    if (m_testing) {
        if (!newSecond()) {
            netCommand.clear();
            qDebug() << "等待状态";
        } else {
            lastTickSecond = tickSecond;
            netCommand = isOn(global::batchSwitch) ? QString() : kStatus;
            if (netReply == "STATUS#4")
                netCommand = QLatin1String(netGetResult);
        }
    } else {
        if (isOn(global::PCCtrlState) && m_window.pcTestMode()) {
            netCommand = QLatin1String(netStartTest);
            qDebug() << "sending Start Test-------------------------------------------";
        } else if (silentCounter < 4) {
            if (newSecond()) {
                lastTickSecond = tickSecond;
                ++silentCounter;
            }
            if (silentCounter >= 4) {
                netCommand = kStatus;
                silentCounter = 0;
            }
        }
    }
    SendNetinfo();
}

// ---------------------------------------------------------------- serial replies

void LinkSession::deposeBCAserialstate(const QByteArray &frameBytes)
{
    qDebug() << "deposeBCASerialstate";
    qDebug() << "BCA state=" << resultstr << " PCCTRLstate=" << global::PCCtrlState;

    const std::optional<SerialFrame> parsed = SerialFrame::parse(frameBytes);
    if (!parsed) {
        qDebug() << "不是完整的帧,不处理:" << toHexText(frameBytes);
        return;
    }
    const SerialFrame &frame = *parsed;
    if (!frame.checksumMatches()) {
        // A corrupted frame must never drive the state or be stored.
        qDebug() << "校验和错误,丢弃:" << toHexText(frameBytes);
        return;
    }
    const FrameKind kind = classify(frame);
    const bool dataFrame = kind == FrameKind::PersonData || kind == FrameKind::WholeBody || kind == FrameKind::Segment
                           || kind == FrameKind::ChannelImpedance || kind == FrameKind::SegmentImpedance;
    if (dataFrame && frameBytes == m_lastDataFrame) {
        // The same record part once more: the answer to a request that went
        // out twice (a state reply and the answer to "next record" both ask
        // for the next record). It was handled already.
        qDebug() << "重复数据帧,不处理:" << toHexText(frameBytes);
        return;
    }
    m_lastDataFrame = dataFrame ? frameBytes : QByteArray();
    ticksSinceReply = 0;
    replyArrived();

    switch (kind) {
    case FrameKind::Standby: {
        qDebug() << "正常待机状态";
        const QString model = frame.model();
        if (!model.isEmpty())
            global::deviceType = model;
        resultstr = tr("体成分仪正常待机,型号:") + global::deviceType;
        global::connectFlag = QStringLiteral("1");
        m_window.showLinkValid(true);
        if (auto *port = qobject_cast<QSerialPort *>(m_serial))
            global::portName = port->portName();
        else
            global::portName = m_openPortName;
        writeSerialCommand(global::cmd01);
        break;
    }
    case FrameKind::CancelAck:
        qDebug() << "主控已取消";
        resultstr = tr("主控已取消");
        global::PCCtrlState = kOff;
        m_personPending = false;
        m_testing = false;
        writeSerialCommand(global::cmd01);
        break;
    case FrameKind::NextRecordReply:
        qDebug() << "准备接收下一条数据";
        resultstr = tr("准备接收下一条数据");
        // What came before this answer belongs to requests it supersedes
        // and is dropped; but when the instrument has already said that it
        // holds no further data, that ends the batch.
        if (isOn(global::batchSwitch) && dropPendingFrames()) {
            noFurtherData();
            break;
        }
        m_cutter.clear();
        if (isOn(global::batchSwitch)) {
            writeSerialCommand(global::cmd05);
            m_window.tidChanged(global::batchIndex);
        } else {
            resultstr = tr("数据接收完毕");
            if (isOn(global::PCCtrlState) && global::deviceType != kModelK3) {
                writeSerialCommand(global::cmd0C);
                qDebug() << "sending cancel PCCTRL-------------------------------------------";
                resultstr = tr("测完取消主控(除K3外");
            } else {
                writeSerialCommand(global::cmd01);
            }
        }
        break;
    case FrameKind::PcControlAck:
        resultstr = tr("体成分仪已进入主控状态");
        global::PCCtrlState = kOn;
        m_personPending = true; // the common end sends the person frame
        break;
    case FrameKind::PersonInfoAck:
        qDebug() << "收到个人信息";
        resultstr = tr("仪器收到个人信息");
        m_personPending = false;
        writeSerialCommand(global::cmd01);
        break;
    case FrameKind::StartTestAck:
        qDebug() << "开始测试";
        resultstr = tr("开始测试");
        writeSerialCommand(global::cmd01);
        break;
    case FrameKind::WeightDone:
        qDebug() << "体重已得到";
        resultstr = tr("体重已得到");
        m_weighing = false;
        if (!isOn(global::PCCtrlState)) {
            resultstr = tr("非主控模式,体重已得到");
            m_testing = false;
        } else {
            pcCtrlTicks = 0;
            writeSerialCommand(global::cmd04);
            qDebug() << "sending Start Test";
            m_testing = true;
        }
        pcCtrlTicks = 0;
        writeSerialCommand(global::cmd01);
        break;
    case FrameKind::WeightError:
        qDebug() << "体重测量出错";
        resultstr = tr("体重测量出错");
        writeSerialCommand(global::cmd01);
        break;
    case FrameKind::Testing:
        pcCtrlTicks = 0;
        qDebug() << "正在测试中";
        resultstr = tr("正在测试中");
        m_testing = true;
        writeSerialCommand(global::cmd01);
        break;
    case FrameKind::NewData:
        qDebug() << "测试完毕,有新数据";
        resultstr = tr("测试完毕,有新数据");
        m_personPending = false;
        writeSerialCommand(global::cmd05);
        break;
    case FrameKind::MeasureError:
        qDebug() << "测量出错";
        resultstr = tr("测量出错");
        m_personPending = false;
        writeSerialCommand(global::cmd01);
        break;
    case FrameKind::Querying:
        qDebug() << "正在查询数据";
        resultstr = tr("正在查询数据");
        writeSerialCommand(global::cmd01);
        break;
    case FrameKind::NoNewData:
        noFurtherData();
        break;
    case FrameKind::QueryDone:
        qDebug() << "体成分仪数据查询完成";
        if (isOn(global::batchSwitch)) {
            writeSerialCommand(global::cmd05);
            qDebug() << "接收批量数据------------------------!";
        } else {
            resultstr = tr("体成分仪数据查询完成");
            writeSerialCommand(global::cmd01);
        }
        break;
    case FrameKind::QueryError:
        resultstr = tr("体成分仪查询出错");
        writeSerialCommand(global::cmd01);
        break;
    case FrameKind::PersonData:
        // A person frame begins a record: parts of an earlier one never mix in.
        m_recordParts = 1 << (personDataFrame - personDataFrame);
        saveSwitch = 0;
        global::personData = decodeFrameText(frame);
        qDebug() << "personData: " << global::personData;
        qDebug() << "收到个人信息数据";
        resultstr = tr("收到个人信息数据");
        writeSerialCommand(global::cmd06);
        break;
    case FrameKind::WholeBody:
        saveSwitch = 1;
        m_recordParts |= 1 << (wholeBodyFrame - personDataFrame);
        wholeData = decodeFrameText(frame);
        qDebug() << "wholeData: " << wholeData;
        qDebug() << "收到全身成分数据";
        resultstr = tr("收到全身成分数据");
        writeSerialCommand(global::cmd07);
        break;
    case FrameKind::Segment:
        m_recordParts |= 1 << (segmentFrame - personDataFrame);
        segData = decodeFrameText(frame);
        if (segData.isEmpty())
            segData = QByteArray(segmentPlaceholder);
        qDebug() << "segData: " << segData;
        qDebug() << "收到节段数据";
        resultstr = tr("收到节段数据");
        writeSerialCommand(global::cmd08);
        break;
    case FrameKind::ChannelImpedance:
        m_recordParts |= 1 << (channelImpedanceFrame - personDataFrame);
        impCHData = decodeFrameText(frame);
        qDebug() << "通道阻抗数据::::::::::" << impCHData;
        qDebug() << "收到通道阻抗数据";
        resultstr = tr("收到通道阻抗数据");
        writeSerialCommand(global::cmd09);
        break;
    case FrameKind::SegmentImpedance:
        impData = decodeFrameText(frame);
        if (impData.isEmpty())
            impData = QByteArray(segmentPlaceholder);
        qDebug() << "收到节段阻抗数据 ";
        resultstr = tr("收到节段阻抗数据 ");
        qDebug() << "saveSwitch=" << saveSwitch;
        storeSerialRecord();
        writeSerialCommand(global::cmd0D);
        break;
    case FrameKind::SoftwareVersion:
    case FrameKind::HardwareVersion:
    case FrameKind::Unknown:
        qDebug() << "收到未知信号!!!!!!!!!";
        resultstr = QString::fromLatin1(toHexText(frameBytes));
        writeSerialCommand(global::cmd01);
        break;
    }

    if (m_personPending) {
        writeSerial(hexStringtoByteArray(global::personInfoHex));
        qDebug() << "sending personal info-------------------------------------------";
    }
    m_window.showLinkState(resultstr);
}

// The instrument holds no further data: a batch ends here.
void LinkSession::noFurtherData()
{
    qDebug() << "查询完成,没有新数据";
    resultstr = tr("查询完成,没有新数据");
    m_personPending = false;
    global::batchSwitch = kOff;
    m_window.tidChanged(global::batchIndex);
    writeSerialCommand(global::cmd01);
}

// Drops the frames kept and not yet handled; true when one of them was the
// state reply "query finished, no new data".
bool LinkSession::dropPendingFrames()
{
    FrameCutter pending(m_settings.maxFrameBytes);
    pending.feed(m_cutter.pending());
    m_cutter.clear();
    bool endOfData = false;
    while (const std::optional<QByteArray> bytes = pending.takeFrame()) {
        const std::optional<SerialFrame> frame = SerialFrame::parse(*bytes);
        qDebug() << "丢弃帧:" << toHexText(*bytes);
        if (frame && frame->checksumMatches() && classify(*frame) == FrameKind::NoNewData)
            endOfData = true;
    }
    return endOfData;
}

void LinkSession::storeSerialRecord()
{
    constexpr int allParts = (1 << 4) - 1; // 85, 86, 87 and 88
    const bool whole = (m_recordParts & allParts) == allParts;
    if (saveSwitch != 1 || global::personData.isEmpty() || !whole) {
        qDebug() << "记录不完整,不保存: saveSwitch=" << saveSwitch << "parts=" << m_recordParts;
        saveSwitch = 0;
        m_recordParts = 0;
        return;
    }
    receiveTime = Clock::instance().now();
    testID = receiveTime.toString(QStringLiteral("yyyyMMddhhmmss"));
    qDebug() << "testID=" << testID;
    global::currentTestID = testID;
    m_window.saveTestData(testID, receivedRecord());
    if (isOn(global::PCCtrlState) && global::deviceType != kModelK3) {
        m_window.stopPCctrl();
        resultstr = tr("测完取消主控");
    } else {
        writeSerialCommand(global::cmd01);
    }
    saveSwitch = 0;
    m_recordParts = 0;
    m_window.displayData();
    m_window.uploadData2();
}

ReceivedRecord LinkSession::receivedRecord() const
{
    ReceivedRecord r;
    r.serial = global::commMode == QLatin1String("serial");
    r.receiveTime = receiveTime;
    r.personData = global::personData;
    r.wholeData = wholeData;
    r.segData = segData;
    r.impCHData = impCHData;
    r.impData = impData;
    r.wholeDataNet = wholeDataNet;
    r.impDataNet = impDataNet;
    return r;
}

void LinkSession::forgetRecord()
{
    saveSwitch = 0;
    m_recordParts = 0;
    wholeDataNet.clear();
    impDataNet.clear();
}

void LinkSession::clearReceived()
{
    m_lastDataFrame.clear();
    m_cutter.clear();
    m_gatherer.clear();
    m_replies.clear();
    m_sameRead.clear();
    serialBytes.clear();
    netReply.clear();
    lastNetReply.clear();
    forgetRecord();
}

// ---------------------------------------------------------------- network replies

void LinkSession::handleNetReply(const QByteArray &reply, const QList<QByteArray> &sameRead)
{
    netReply = reply;
    ticksSinceReply = 0;
    if (m_watch.answeredBy(reply))
        replyArrived();
    m_sameRead = sameRead.isEmpty() ? QList<QByteArray>{reply} : sameRead;
    qDebug() << "net reply:" << netReply;
    const NetReplyKind kind = parseNetReply(netReply).kind;
    const bool record = kind == NetReplyKind::Result || kind == NetReplyKind::Impedance;
    // A status said again before a silent tick is not acted on twice; a
    // record is never taken for a repeat.
    if (!record && netReply == lastNetReply) {
        qDebug() << "listen相同";
        return;
    }
    qDebug() << "deviceReply==" << netReply;
    lastNetReply = netReply;
    deposeBCANetstate();
}

void LinkSession::receiveNetResult(const NetReply &reply)
{
    qDebug() << "收到结果值====================================";
    if (reply.malformed) {
        // "MYDATA" without its fields: nothing of it can be read.
        qDebug() << "结果数据无法读取:" << netReply;
        wholeDataNet.clear();
    } else {
        wholeDataNet = reply.recordText;
    }
    qDebug() << "PC received data-wholeDataNet:" << wholeDataNet;
    netCommand = QLatin1String(netGetImpedance);
    resultstr = tr("收到结果标识");
}

bool LinkSession::receiveNetImpedance(const NetReply &reply)
{
    qDebug() << "收到阻抗值====================================";
    impDataNet = reply.malformed ? QString() : reply.recordText;
    qDebug() << "Impedance received data:" << impDataNet;
    bool stored = false;
    // A record is handed over only with both parts, each long enough to hold
    // what the evaluation reads (the result with its segments, the channel
    // impedances): a part cut short is never taken for a result.
    const bool resultWhole = FieldList(wholeDataNet).count() >= netSegmentElements;
    const bool impedancesWhole = !reply.malformed && FieldList(impDataNet).count() >= netChannelImpedanceElements;
    if (!resultWhole || !impedancesWhole) {
        qDebug() << "结果不完整,未保存: result fields" << FieldList(wholeDataNet).count() << "impedance fields"
                 << FieldList(impDataNet).count();
    } else {
        receiveTime = Clock::instance().now();
        testID = receiveTime.toString(QStringLiteral("yyyyMMddhhmmss"));
        qDebug() << "testID=" << testID;
        global::currentTestID = testID;
        m_window.saveTestData(testID, receivedRecord());
        stored = true;
    }
    wholeDataNet.clear();
    impDataNet.clear();
    return stored;
}

void LinkSession::deposeBCANetstate()
{
    qDebug() << "deposeBCANetstate";
    const NetReply reply = parseNetReply(netReply);
    const bool batch = isOn(global::batchSwitch);

    if (batch) {
        qDebug() << "处于批量传输模式";
        switch (reply.kind) {
        case NetReplyKind::BatchRefused:
            qDebug() << netReply << "成分仪拒绝传输数据";
            m_window.warn(tr("传输批量"), tr("成分仪拒绝传输数据,请修改分析仪状态或重启仪器"));
            break;
        case NetReplyKind::BatchReady:
            qDebug() << "可以传输批量数据:" << netReply;
            if (reply.malformed || reply.batchCount < 0) {
                // No count after the word: nothing to ask for.
                qDebug() << "批量数据条数无法读取";
                break;
            }
            qDebug() << "数据:" << reply.batchCount << "条";
            m_window.warn(tr("传输批量"), tr("可以传输批量数据共有") + QString::number(reply.batchCount) + tr("条"));
            global::batchTotal = reply.batchCount;
            netCommand = QLatin1String(netBatchNext);
            m_window.tidChanged(0);
            break;
        case NetReplyKind::Result:
            receiveNetResult(reply);
            break;
        case NetReplyKind::Impedance: {
            const bool stored = receiveNetImpedance(reply);
            if (!stored)
                m_window.recordNotHandedOver();
            // The hand-over may have ended the transfer (its last record):
            // then the command the end chose ("STOPBA") goes out, not
            // another request for a record.
            if (isOn(global::batchSwitch)) {
                qDebug() << "收完一条，取下一条......";
                netCommand = QLatin1String(netBatchNext);
            }
            if (stored)
                m_window.displayData();
            break;
        }
        default:
            break;
        }
        qDebug() << "需要执行cmd=" << netCommand;
        SendNetinfo();
        return;
    }

    qDebug() << "非批量传输模式-----";
    auto sendPerson = [this] {
        pcCtrlTicks = 0;
        resultstr = tr("体成分仪已进入主控模式,发送人员信息");
        global::PCCtrlState = kOn;
        if (personText.isEmpty()) {
            personText = m_window.netPersonText();
            m_personPending = true;
        }
        netCommand = informCommand(personText);
    };

    switch (reply.kind) {
    case NetReplyKind::PcCtrlOk: {
        bool weightFailed = lastNetReply.contains("STATUS#8") || netReply.contains("STATUS#8");
        for (const QByteArray &other : qAsConst(m_sameRead))
            weightFailed = weightFailed || other.contains("STATUS#8");
        if (!weightFailed) {
            sendPerson();
        } else {
            global::PCCtrlState = kOff;
            resultstr = tr("体重测试失败,自动退出主控模式");
        }
        break;
    }
    case NetReplyKind::Result:
        receiveNetResult(reply);
        break;
    case NetReplyKind::Impedance: {
        const bool stored = receiveNetImpedance(reply);
        if (isOn(global::PCCtrlState)) {
            resultstr = tr("已测试完,发出-取消主控命令");
            global::PCCtrlState = kOff;
            netCommand = QLatin1String(netCancel);
        } else {
            resultstr = tr("已测试完成");
            netCommand = kStatus;
        }
        if (stored) {
            m_window.displayData();
            m_window.uploadData2();
        }
        break;
    }
    case NetReplyKind::Status:
        switch (reply.malformed ? -1 : reply.status) {
        case 10:
            if (!m_testing) {
                sendPerson();
                qDebug() << "Send person info-----------in net mode";
            } else {
                resultstr = tr("已测试完,主控下空闲");
                netCommand = global::deviceType == kModelK3 ? kStatus : QLatin1String(netCancel);
            }
            break;
        case 1:
            resultstr = tr("体成分仪正在测量体重");
            m_weighing = true;
            netCommand = kStatus;
            break;
        case 2:
            pcCtrlTicks = 0;
            qDebug() << "体重测量完毕";
            resultstr = tr("体重测量完毕");
            m_weighing = false;
            netCommand = isOn(global::PCCtrlState) ? QLatin1String(netStartTest) : kStatus;
            break;
        case 3:
            pcCtrlTicks = 0;
            resultstr = tr("正在测量体成分");
            m_testing = true;
            m_weighing = false;
            netCommand = kStatus;
            break;
        case 4:
            resultstr = tr("测试完毕,有新数据尚未读取");
            netCommand = QLatin1String(netGetResult);
            break;
        case 5:
            resultstr = tr("正在查询数据");
            netCommand = kStatus;
            break;
        case 6:
            resultstr = tr("数据查询完毕,有数据可传输");
            netCommand = QLatin1String(netGetResult);
            break;
        case 7:
            netCommand = kStatus;
            break;
        case 8:
            resultstr = tr("体重测量失败");
            m_weighing = false;
            netCommand = isOn(global::PCCtrlState) ? QLatin1String(netCancel) : kStatus;
            break;
        case 9:
            resultstr = tr("体成分测量失败");
            netCommand = QLatin1String(netCancel);
            break;
        case 0:
            qDebug() << "STATUS#0-------------------";
            resultstr = tr("体成分仪正常待机,型号:") + global::deviceType;
            m_testing = false;
            qDebug() << global::deviceType;
            netCommand = global::deviceType.isEmpty() ? QLatin1String(netGetType) : kStatus;
            break;
        default:
            resultstr = tr("其他情况");
            netCommand = kStatus;
            break;
        }
        break;
    case NetReplyKind::Model:
        if (reply.malformed || reply.model.isEmpty()) {
            resultstr = tr("其他情况");
            netCommand = kStatus;
            break;
        }
        global::deviceType = reply.model;
        qDebug() << "获得的仪器型号是:" << global::deviceType;
        m_window.showLinkValid(true);
        resultstr = tr("体成分仪正常待机,型号:") + global::deviceType;
        netCommand = kStatus;
        break;
    case NetReplyKind::PcCtrlNo:
        resultstr = tr("进入主控模式失败");
        m_window.unlockPersonInfo();
        netCommand = kStatus;
        break;
    case NetReplyKind::CancelOk:
        resultstr = tr("主控已取消");
        global::PCCtrlState = kOff;
        netCommand = kStatus;
        break;
    case NetReplyKind::CancelNo:
        resultstr = tr("主控取消失败");
        netCommand = kStatus;
        break;
    case NetReplyKind::InformOk:
        resultstr = tr("成功接收测试者信息");
        netCommand = kStatus;
        break;
    case NetReplyKind::InformNo:
        resultstr = tr("重复接收测试者信息失败");
        m_window.unlockPersonInfo();
        netCommand = kStatus;
        break;
    case NetReplyKind::Empty:
        resultstr = tr("无信号");
        netCommand = kStatus;
        break;
    case NetReplyKind::PersonError:
        resultstr = tr("人员信息有误");
        m_window.warn(tr("人员信息"), tr("人员信息有误"));
        m_window.unlockPersonInfo();
        netCommand = kStatus;
        break;
    case NetReplyKind::BatchReady:
    case NetReplyKind::BatchRefused:
    case NetReplyKind::Other:
        resultstr = tr("其他情况");
        netCommand = kStatus;
        break;
    }
    qDebug() << "PCCtrlState=" << global::PCCtrlState;
    qDebug() << "需要执行cmd=" << netCommand;
    SendNetinfo();
}

// ---------------------------------------------------------------- the window's word

void LinkSession::setPersonText(const QString &text)
{
    personText = text;
    m_personPending = true;
}

void LinkSession::clearPersonText()
{
    personText.clear();
}

void LinkSession::prepareBatch()
{
    lastNetReply.clear();
}

void LinkSession::beginNetBatch(const QString &command)
{
    if (netCommand == QLatin1String(netStopBatch))
        netCommand = kStatus;
    awaitNetReply(command);
}

void LinkSession::stopNetBatch()
{
    netCommand = QLatin1String(netStopBatch);
}

void LinkSession::endBatch()
{
    m_personPending = false;
    stopNetBatch();
}

void LinkSession::weighingEnded()
{
    m_weighing = false;
}

// ---------------------------------------------------------------- PC control

void LinkSession::cancelPcControl()
{
    const bool net = global::commMode == QLatin1String("net");
    if (global::deviceIP == m_settings.moduleAddress) {
        if (m_socket)
            m_socket->write(QByteArray(netCancelTestRaw));
    } else if (net && m_testing) {
        netCommand = QLatin1String(netCancel);
        qDebug() << "需要执行cmd=" << netCommand;
        SendNetinfo();
    } else if (net && m_weighing) {
        // The instrument leaves PC control by itself when its weighing fails.
        m_window.warn(tr("主控测试:"), tr("体重测试中，需要等待30秒主控测试失败后,自动退出主控"));
    } else if (net) {
        global::OperateInfo = QStringLiteral("CANCEL");
        SendNetinfo();
    } else {
        writeSerialCommand(global::cmd0C);
    }
    global::PCCtrlState = kOff;
}

} // namespace qxlink
