#include "linksession.h"

#include "clock.h"
#include "global.h"
#include "netprotocol.h"

#include <QDebug>
#include <QSettings>

#include <algorithm>

namespace qxlink {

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
    , m_serialLink(*this)
    , m_tcpLink(*this)
{
}

LinkSession::~LinkSession() = default;

LinkSession::Mode LinkSession::mode()
{
    if (global::commMode == QLatin1String("serial"))
        return Mode::Serial;
    if (global::commMode == QLatin1String("net"))
        return Mode::Net;
    return Mode::Other;
}

LinkProtocol &LinkSession::pollingLink()
{
    if (mode() == Mode::Serial)
        return m_serialLink;
    return m_tcpLink;
}

LinkProtocol &LinkSession::cancellingLink()
{
    if (mode() == Mode::Net)
        return m_tcpLink;
    return m_serialLink;
}

int LinkSession::tickIntervalMs() const
{
    return mode() == Mode::Serial ? m_serialLink.tickIntervalMs() : m_tcpLink.tickIntervalMs();
}

// ---------------------------------------------------------------- writing

void LinkSession::sendSerial(const QByteArray &bytes)
{
    m_serialLink.write(bytes);
}

void LinkSession::SendNetinfo()
{
    m_tcpLink.send();
}

void LinkSession::awaitNetReply(const QString &command)
{
    m_tcpLink.awaitReply(command);
}

// ---------------------------------------------------------------- reply watch
//
// The watch (replywatch.h) decides; the protocol in force writes again what
// it asks for, and the session tells the operator when the instrument has
// stopped answering.

void LinkSession::resetWatch()
{
    m_watch.reset();
    // A new link: a result the instrument holds is asked for afresh.
    m_state.recordWaiting = false;
    m_state.recordGivenUp = false;
    m_state.modelGivenUp = false;
    m_serialLink.reset();
    m_tcpLink.reset();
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
    case ReplyWatch::Action::Resend: {
        const QByteArray bytes = m_watch.awaitedBytes();
        qDebug() << "仪器无应答,重发命令" << m_watch.resends() << "/" << m_settings.maxResends << ":"
                 << bytes.toHex(' ');
        pollingLink().writeAgain(bytes);
        m_state.lastCommand = bytes;
        return true;
    }
    case ReplyWatch::Action::GiveUp:
        giveUp(firstTime);
        return true;
    }
    return false;
}

void LinkSession::giveUp(bool firstTime)
{
    qDebug() << "仪器没有应答,放弃命令:" << m_watch.awaitedBytes().toHex(' ');
    // Whatever of a record had come stays unstored.
    m_serialLink.forgetExchange();
    m_tcpLink.forgetExchange();
    // An answer that did not come for want of a connection is told as such.
    const bool away = !pollingLink().connected();
    const QString shown = away ? tr("与仪器的连接已断开") : tr("仪器没有应答,请检查仪器和连接");
    m_state.statusText = shown;
    m_window.showLinkValid(false);
    // A test's result the instrument said was waiting has not come: it is
    // not asked for again while the instrument goes on saying so.
    // (Told once: a silence later on while it still waits tells nothing new.)
    const bool resultLost = m_state.recordWaiting && !m_batchRunning && !m_state.recordGivenUp;
    if (resultLost)
        m_state.recordGivenUp = true;
    // The instrument answers the line but does not name its model: no
    // result can be stored, and asking again at the poll's pace would be
    // the same wait begun again and again. (A connection that stays away
    // is told as such, not as a model missing.)
    const bool modelLost = mode() == Mode::Net && m_tcpLink.awaitingModel() && m_tcpLink.connected()
                           && !m_batchRunning && !m_state.modelGivenUp;
    if (modelLost)
        m_state.modelGivenUp = true;
    if (firstTime) {
        if (m_pcControl || m_window.pcTestMode()) {
            // What was awaited when the test was given up: a connection,
            // the model (no result can be stored without it), or an answer.
            const QString why =
                away ? tr("与仪器的连接已断开,主控测试已结束,本次测试结果未保存。")
                : mode() == Mode::Net && m_tcpLink.awaitingModel()
                    ? tr("仪器没有应答,仪器型号未能读取,主控测试已结束。请检查仪器和连接后点击“连接仪器”。")
                    : tr("仪器没有应答,主控测试已结束,本次测试结果未保存。");
            // The test is over on this side before it is stopped: the stop
            // does not wait for a weighing or a measurement that will not be
            // heard of, and tells nothing of them.
            m_state.testing = false;
            m_state.weighing = false;
            m_window.stopPCctrl(); // the cancel goes out; the panel is released
            m_window.warn(tr("主控测试"), why);
        } else if (resultLost) {
            // A test started on the instrument: its result stays there.
            m_window.warn(tr("测试结果"),
                          away ? tr("与仪器的连接已断开,仪器上的测试结果未能读取。请检查仪器和连接后点击“连接仪器”再次读取。")
                               : tr("仪器没有应答,仪器上的测试结果未能读取。请检查仪器和连接后点击“连接仪器”再次读取。"));
        } else if (modelLost) {
            m_window.warn(tr("仪器型号"),
                          tr("仪器没有应答,仪器型号未能读取,测试结果无法保存。请检查仪器和连接后点击“连接仪器”。"));
        }
        if (m_batchRunning) {
            reportBatchOver();
            m_state.personPending = false;
            // The instrument is told to stop its transfer when it is back,
            // as when the operator ends it.
            stopNetBatch();
            // A connection that stayed away is named as such.
            m_window.batchInterrupted(away ? tr("与仪器的连接已断开") : tr("仪器没有应答"));
        }
    }
    // The status line says why, also after the stop of a test (whose cancel
    // waits for a connection).
    m_state.statusText = shown;
    // From now on the state is asked for at the same pace, so an
    // instrument that comes back is found again.
    pollingLink().awaitStateQuery();
}

// ---------------------------------------------------------------- connection

void LinkSession::forgetModel()
{
    if (!m_deviceType.isEmpty())
        qDebug() << "仪器型号待新连接的仪器告知, 原型号:" << m_deviceType;
    m_deviceType.clear();
}

void LinkSession::reportDeviceType(const QString &model)
{
    m_deviceType = model;
}

void LinkSession::connectBCA()
{
    m_state.pcCtrlTicks = 0;
    resetWatch();
    // Whatever answers on the link now names its model itself.
    forgetModel();
    switch (mode()) {
    case Mode::Serial:
        m_serialLink.connectLink();
        return;
    case Mode::Net:
        m_tcpLink.connectLink();
        m_netLinkHeld = m_tcpLink.socket() != nullptr;
        return;
    case Mode::Other:
        qDebug() << "通讯模式错误";
        return;
    }
}

// Both links are closed, whichever mode is in force. The model was the
// closed link's instrument's, and no batch runs without a link.
void LinkSession::closeLinks()
{
    m_serialLink.close();
    m_tcpLink.close();
    m_netLinkHeld = false;
    forgetModel();
    m_batchRunning = false;
}

void LinkSession::forgetRecord()
{
    m_serialLink.forgetRecord();
    m_tcpLink.forgetRecord();
}

void LinkSession::endPcControlOnDisconnect(bool wasPcMode)
{
    // The instrument cannot acknowledge a cancel on a closed link: PC
    // control ends here, and the person panel is released.
    m_pcControl = false;
    m_state.weighing = false;
    m_state.personPending = false;
    m_state.pcCtrlTicks = 0;
    if (wasPcMode)
        m_window.unlockPersonInfo();
}

void LinkSession::disconnectBCA()
{
    qDebug() << "disconnectBCA function";
    const bool wasPcMode = m_window.pcTestMode() || m_pcControl;
    if (m_pcControl) {
        m_window.showLinkState(tr("正在停止主控"));
        cancellingLink().sendCancel();
    }
    closeLinks();
    m_linkOpen = false;
    m_state.testing = false;
    m_window.stopPolling();
    forgetRecord();
    resetWatch();
    endPcControlOnDisconnect(wasPcMode);
    m_state.statusText = tr("未连接");
    m_window.showLinkValid(false);
    m_window.showLinkState(tr("已断开,停止接收仪器信号"));
}

void LinkSession::disconnectBCA2()
{
    qDebug() << "disconnectBCA2 function";
    const bool wasPcMode = m_window.pcTestMode() || m_pcControl;
    m_linkOpen = false;
    m_state.testing = false;
    m_window.stopPolling();
    closeLinks();
    forgetRecord();
    resetWatch();
    endPcControlOnDisconnect(wasPcMode);
    m_state.statusText = tr("未连接");
    m_window.showLinkValid(false);
    m_window.showLinkState(tr("已断开,停止接收仪器信号"));
}

void LinkSession::showNetState()
{
    m_tcpLink.showState();
}

// ---------------------------------------------------------------- the tick

void LinkSession::checkBCAState()
{
    const QDateTime now = Clock::instance().now();
    m_state.receiveTime = now;

    if (m_pcControl) {
        const int limit = mode() == Mode::Serial ? m_settings.serialWatchdogTicks : m_settings.netWatchdogTicks;
        if (m_state.pcCtrlTicks > limit) {
            qDebug() << "PC control without progress for" << m_state.pcCtrlTicks << "ticks";
            m_window.stopPCctrl();
            m_state.pcCtrlTicks = 0;
        } else {
            ++m_state.pcCtrlTicks;
        }
    }

    ++m_state.ticksSinceReply;
    switch (mode()) {
    case Mode::Serial:
        m_serialLink.tick(now);
        break;
    case Mode::Net:
        m_tcpLink.tick(now);
        break;
    case Mode::Other:
        m_state.statusText = tr("网口断开,请检查网口状态");
        break;
    }

    m_window.showLinkState(m_state.statusText);
}

// ---------------------------------------------------------------- received texts

ReceivedRecord LinkSession::receivedRecord() const
{
    ReceivedRecord r;
    r.serial = mode() == Mode::Serial;
    r.receiveTime = m_state.receiveTime;
    m_serialLink.addRecordTexts(r);
    m_tcpLink.addRecordTexts(r);
    return r;
}

void LinkSession::clearReceived()
{
    m_serialLink.clearReceived();
    m_tcpLink.clearReceived();
}

// ---------------------------------------------------------------- the window's word

void LinkSession::setPersonText(const QString &text)
{
    m_tcpLink.setPersonText(text);
    m_state.personPending = true;
}

void LinkSession::clearPersonText()
{
    m_tcpLink.setPersonText(QString());
}

void LinkSession::setPersonFrame(const QString &hex) { m_serialLink.setPersonFrame(hex); }

void LinkSession::requestPcControl() { m_tcpLink.requestPcControl(); }

void LinkSession::requestCancel() { m_tcpLink.requestCancel(); }

void LinkSession::prepareBatch()
{
    m_tcpLink.forgetLastReply();
    // The count an earlier transfer was announced is that transfer's: this
    // one counts against the instrument's answer to it, or against none
    // (the serial line announces no count).
    global::batchTotal = 0;
}

void LinkSession::beginNetBatch(const QString &command)
{
    // The request is the link's next command (a stop still pending from a
    // transfer broken off before gives way to it): it goes out in step with
    // the replies, one command for each reply, so the transfer never runs a
    // reply behind. While the model is not known it is asked for first.
    m_tcpLink.beginBatch(command);
}

void LinkSession::stopNetBatch()
{
    m_tcpLink.requestStopBatch();
}

void LinkSession::startBatch()
{
    m_batchRunning = true;
}

void LinkSession::endBatch()
{
    m_batchRunning = false;
    m_state.personPending = false;
    stopNetBatch();
}

bool LinkSession::batchWindingDown() const
{
    if (m_batchRunning)
        return false;
    switch (mode()) {
    case Mode::Serial:
        return m_serialLink.batchRecordOnItsWay();
    case Mode::Net:
        return m_tcpLink.batchRecordOnItsWay() || (m_tcpLink.connected() && m_tcpLink.stopGoesNext());
    case Mode::Other:
        break;
    }
    return false;
}

void LinkSession::dropBatchRecordOnItsWay()
{
    m_serialLink.dropBatchRecordOnItsWay();
    m_tcpLink.dropBatchRecordOnItsWay();
}

void LinkSession::weighingEnded()
{
    m_state.weighing = false;
}

// ---------------------------------------------------------------- PC control

void LinkSession::cancelPcControl()
{
    if (global::deviceIP == m_settings.moduleAddress)
        m_tcpLink.cancelModuleTest();
    else
        cancellingLink().cancelPcControl();
    m_pcControl = false;
}

// ---------------------------------------------------------------- the link flags

void LinkSession::reportPcControl(bool on)
{
    m_pcControl = on;
}

void LinkSession::reportLinkOpen(bool open)
{
    m_linkOpen = open;
}

bool LinkSession::linkHeld() const
{
    return m_linkOpen || (mode() == Mode::Net && m_netLinkHeld);
}

void LinkSession::reportBatchOver()
{
    m_batchRunning = false;
}

} // namespace qxlink
