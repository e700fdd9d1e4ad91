#include "tcpprotocol.h"

#include "clock.h"
#include "global.h"
#include "netprotocol.h"
#include "resultrecords.h"

#include <QDebug>

#include <algorithm>

namespace qxlink {

namespace {

const QString kStatus = QStringLiteral("STATUS");
const QString kModelK3 = QStringLiteral("BCA-K3");

// The reply word that answers a command; empty for a command whose reply is
// not waited for ("STOPBA").
QByteArray replyWordFor(const QString &command)
{
    if (command.startsWith(QLatin1String(netGetResult)) || command.startsWith(QLatin1String(netBatchNext)))
        return QByteArrayLiteral("MYDATA#");
    if (command.startsWith(QLatin1String(netGetImpedance)))
        return QByteArrayLiteral("MYDZKD#");
    if (command.startsWith(QLatin1String(netStatus)) || command.startsWith(QLatin1String(netStartTest)))
        return QByteArrayLiteral("STATUS#");
    if (command.startsWith(QLatin1String(netGetType)))
        return QByteArrayLiteral("YP#");
    for (const char *word : {netPcCtrl, netInform, netCancel, netBatch}) {
        if (command.startsWith(QLatin1String(word)))
            return QByteArray(word) + '#';
    }
    return QByteArray();
}

// The command a block carries (netprotocol.h: two zero bytes, the length,
// the text).
QString commandInBlock(const QByteArray &block)
{
    return block.size() > 6 ? QString::fromUtf8(block.mid(6)) : QString();
}

} // namespace

TcpProtocol::TcpProtocol(LinkHost &host)
    : LinkProtocol(host)
{
}

int TcpProtocol::tickIntervalMs() const
{
    return m_host.settings().netTickMs;
}

bool TcpProtocol::connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

// ---------------------------------------------------------------- sending

void TcpProtocol::send()
{
    LinkState &state = m_host.state();
    const bool connected = m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
    if (!connected) {
        state.statusText = tr("网口断开,请检查网口状态");
        // What a reply chose waits for the next connection (connectionLost).
        if (!m_command.isEmpty())
            m_unsent = m_command;
    } else {
        // The stop of a transfer goes out as soon as it may, in the place of
        // whatever else was chosen; a cancel of PC control the operator
        // asked for goes first (the stop stays owed).
        const bool stop = m_operation != Operation::Cancel && stopMayGo();
        if (stop) {
            qDebug() << "批量传输停止命令" << (m_command == kStatus ? QString() : "instead of " + m_command);
            m_command = QLatin1String(netStopBatch);
        }
        // The operator's own operation goes out as asked, also when the
        // same command waits for its answer; PC control waits for the stop
        // of a transfer still owed (the instrument refuses PC control while
        // its transfer runs).
        const bool operation = m_operation == Operation::Cancel
                               || (m_operation == Operation::PcControl && !m_stopOwed);
        if (!operation) {
            if (m_operation == Operation::PcControl)
                qDebug() << "主控请求等待批量传输停止命令发出";
        } else if (m_operation == Operation::Cancel) {
            qDebug() << "one-shot operation: CANCEL";
            m_command = QLatin1String(netCancel);
            m_operation = Operation::None;
        } else if (m_operation == Operation::PcControl) {
            // A new attempt: its person goes out once, after the instrument
            // has taken PC control.
            m_operation = Operation::None;
            if (m_host.deviceType().isEmpty()) {
                // Its result is stored with the instrument's model: the
                // model is asked for first (also after it was given up), so
                // no person is measured for a result that cannot be stored.
                state.modelGivenUp = false;
                m_afterModel = QLatin1String(netPcCtrl);
                setPcTest(PcTest::Model);
                if (awaitingModel() && m_awaitedOnWire) {
                    // The question is on the wire already (a new connection
                    // asked it): its answer brings PC control.
                    qDebug() << "仪器型号查询已发出, 主控请求随其应答";
                    m_command.clear();
                } else {
                    qDebug() << "主控测试前先查询仪器型号";
                    m_command = QLatin1String(netGetType);
                }
            } else {
                m_command = QLatin1String(netPcCtrl);
            }
        }
        ReplyWatch &awaited = m_host.watch();
        if (!operation && !stop && !m_command.isEmpty() && m_awaitedOnWire && awaited.awaiting()
            && awaited.awaitedBytes() == netBlock(m_command) && replyWordFor(m_command) != "STATUS#") {
            // A reply chose again the command whose answer is awaited: it is
            // on the wire already, and the watch writes it again when its
            // answer is late (at most maxResends times). The state is asked
            // for meanwhile.
            qDebug() << "命令已发出,等待应答:" << m_command;
            m_command = kStatus;
        }
        if (m_command.isEmpty()) {
            qDebug() << "cmd=空";
        } else {
            qDebug() << "resultstr=" << state.statusText << " PCCtrlState=" << onOff(m_host.pcControl())
                     << "cmd=" << m_command;
            state.lastCommand = netBlock(m_command);
            m_socket->write(state.lastCommand);
            if (stop)
                m_stopOwed = false;
            if (m_command == QLatin1String(netPcCtrl))
                setPcTest(PcTest::Control);
            if (m_command.startsWith(QLatin1String(netBatchNext)))
                m_resultAskedInBatch = true;
            else if (m_command.startsWith(QLatin1String(netGetResult)))
                m_resultAskedInBatch = false;
            const QByteArray word = replyWordFor(m_command);
            // A poll for the state never takes the place of a command whose
            // answer is still awaited.
            ReplyWatch &watch = m_host.watch();
            const bool poll = word == "STATUS#";
            if (!word.isEmpty() && !(poll && watch.awaiting() && watch.replyWord() != word))
                watch.await(state.lastCommand, word);
            if (watch.awaiting() && watch.awaitedBytes() == state.lastCommand)
                m_awaitedOnWire = true;
        }
    }
    m_reply.clear();
    m_command = kStatus;
}

bool TcpProtocol::awaitingModel() const
{
    const ReplyWatch &watch = m_host.watch();
    return watch.awaiting() && watch.replyWord() == replyWordFor(QLatin1String(netGetType));
}

void TcpProtocol::requestStopBatch()
{
    m_stopOwed = true;
    // Nothing more of the transfer is asked for.
    const auto ofTheTransfer = [](const QString &command) {
        return command.startsWith(QLatin1String(netBatchNext)) || command.startsWith(QLatin1String(netBatch));
    };
    if (ofTheTransfer(m_command))
        m_command = kStatus;
    if (ofTheTransfer(m_afterModel))
        m_afterModel.clear();
}

// The stop of a transfer may go out on the connection standing once the
// instrument on it has named itself (or its name was given up: every new
// connection asks for it first), and once the record on its way, if any,
// is in (it is received whole first; when it does not come, the wait for
// it gives it up).
bool TcpProtocol::stopMayGo() const
{
    if (!m_stopOwed || m_host.batchRunning())
        return false;
    const ReplyWatch &watch = m_host.watch();
    const QByteArray word = watch.awaiting() ? watch.replyWord() : QByteArray();
    const bool recordOnItsWay = word == "MYDATA#" || word == "MYDZKD#" || !m_wholeDataNet.isEmpty();
    const bool named = !m_host.deviceType().isEmpty() || m_host.state().modelGivenUp;
    return named && !recordOnItsWay && !awaitingModel();
}

void TcpProtocol::awaitReply(const QString &command)
{
    const QByteArray word = replyWordFor(command);
    if (!word.isEmpty()) {
        m_host.watch().await(netBlock(command), word);
        m_awaitedOnWire = true; // its writer wrote it
    }
}

void TcpProtocol::writeAgain(const QByteArray &bytes)
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->write(bytes);
        m_awaitedOnWire = true;
    }
}

void TcpProtocol::awaitStateQuery()
{
    m_host.watch().await(netBlock(kStatus), QByteArrayLiteral("STATUS#"));
    m_awaitedOnWire = false;
}

void TcpProtocol::sendCancel()
{
    requestCancel();
    send();
}

void TcpProtocol::cancelPcControl()
{
    // PC control not yet asked for (it waits for the model, or for a
    // connection): there is nothing to cancel on the instrument.
    const bool asked = m_afterModel != QLatin1String(netPcCtrl) && m_operation != Operation::PcControl;
    forgetPcAttempt();
    if (!asked) {
        qDebug() << "主控尚未请求, 无需取消";
        m_operation = Operation::None;
        return;
    }
    const LinkState &state = m_host.state();
    if (state.testing) {
        m_command = QLatin1String(netCancel);
        qDebug() << "需要执行cmd=" << m_command;
        send();
    } else if (state.weighing) {
        // The instrument leaves PC control by itself when its weighing fails.
        m_host.window().warn(tr("主控测试:"), tr("体重测试中，需要等待30秒主控测试失败后,自动退出主控"));
    } else {
        sendCancel();
    }
}

void TcpProtocol::cancelModuleTest()
{
    if (m_socket)
        m_socket->write(QByteArray(netCancelTestRaw));
}

// ---------------------------------------------------------------- the connection

void TcpProtocol::refreshInstrumentPort()
{
    const LinkSettings &settings = m_host.settings();
    m_instrumentPort =
        instrumentPortFor(global::deviceIP, settings.lanPort, settings.modulePort, settings.moduleAddress);
}

void TcpProtocol::connectLink()
{
    LinkWindow &window = m_host.window();
    window.showLinkState(tr("正在连接中,请稍等……"));
    if (!m_socket) {
        qDebug() << "no TCP socket object";
        return;
    }
    // Always the address in force now: it may have changed in the settings
    // since the window was opened.
    m_instrumentAddress = global::deviceIP;
    refreshInstrumentPort();
    if (global::deviceIP == m_host.settings().moduleAddress)
        qDebug() << "联网模块模式";
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        qDebug() << "由于TCP已断开,重新连接";
        // What an earlier exchange left behind, on both links, is not
        // taken for an answer.
        m_host.clearReceived();
        m_socket->connectToHost(m_instrumentAddress, m_instrumentPort, QIODevice::ReadWrite);
    } else {
        // Already connected or on the way: no second attempt.
        window.showLinkState(stateText(m_socket->state()));
    }
    qDebug() << "tcp client state is:" << m_socket->state();
    m_host.reportLinkOpen(true);
    if (global::commautoMode == QLatin1String("auto"))
        window.startPolling();
    else
        qDebug() << "不轮询模式";
}

void TcpProtocol::close()
{
    m_secondsAway = 0;
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->disconnectFromHost();
        qDebug() << "断开TCP连接!!!!!";
    } else {
        if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->abort(); // a connection on its way would open behind the operator's back
        qDebug() << "网口未打开";
    }
}

void TcpProtocol::reset()
{
    m_wasConnected = false;
    m_awaitedOnWire = false;
    m_unsent.clear();
    forgetPcAttempt();
}

// The PC-control attempt is over (its result came, it was stopped or given
// up, the link starts afresh): nothing of it waits any more, and whatever
// answer of it comes late finds no test to move.
void TcpProtocol::forgetPcAttempt()
{
    setPcTest(PcTest::None);
    m_cancelWhy.clear();
    m_lostInAttempt = false;
    m_ticksOutOfPcControl = -1;
    if (m_afterModel == QLatin1String(netPcCtrl))
        m_afterModel.clear();
}

void TcpProtocol::setPcTest(PcTest step)
{
    if (step != m_pcTest)
        qDebug() << "PC test step" << int(m_pcTest) << "->" << int(step);
    m_pcTest = step;
}

// The instrument has been asked for PC control for the test under way, or
// holds it: from then on a standby without PC control says it let the test
// go.
bool TcpProtocol::pcTestHeld() const
{
    return m_pcTest != PcTest::None && m_pcTest != PcTest::Model;
}

// The test failed on the instrument (`why`, for the operator): the link
// cancels PC control, and the cancel's answer ends the test.
void TcpProtocol::cancelToEndPcTest(const QString &why)
{
    m_cancelWhy = why;
    setPcTest(PcTest::Cancelling);
    m_command = QLatin1String(netCancel);
}

// The answer to the cancel the link sent to end a failed test: the test is
// over on both sides, and the operator is told why.
void TcpProtocol::endCancelledPcTest()
{
    const QString why = m_cancelWhy;
    const QString ended = tr("仪器已退出主控模式,主控测试已结束,本次测试结果未保存。");
    endPcTest(why.isEmpty() ? ended : why + QLatin1Char('\n') + ended, true);
}

// The PC test over on the link's side; the window's panel is released and
// the operator told `why` (only when the window still tests, if asked so).
void TcpProtocol::endPcTest(const QString &why, bool onlyWhileTesting)
{
    forgetPcAttempt();
    LinkState &state = m_host.state();
    state.testing = false;
    state.weighing = false;
    m_host.reportPcControl(false);
    LinkWindow &window = m_host.window();
    if (onlyWhileTesting && !window.pcTestMode())
        return;
    window.unlockPersonInfo();
    window.warn(tr("主控测试"), why);
}

QString TcpProtocol::stateText(QAbstractSocket::SocketState state) const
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

void TcpProtocol::showState()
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
    LinkWindow &window = m_host.window();
    window.showLinkState(stateText(state));
    m_host.reportLinkOpen(state == QAbstractSocket::ConnectedState);
    if (state != QAbstractSocket::ConnectedState)
        window.showLinkValid(false);
}

// The instrument closed the connection. What it wrote before it closed is
// valid: every whole reply is handled now, in order, as the ticks would have
// handled it (a result stored, a batch record counted). Nothing can be
// written any more; the command the last reply chose is returned, for the
// next connection.
QString TcpProtocol::takeRepliesBeforeClose()
{
    m_unsent.clear();
    const QByteArray bytes = m_socket->readAll();
    if (!bytes.isEmpty()) {
        qDebug() << "net bytes before the close:" << bytes;
        m_gatherer.feed(bytes);
    }
    const QList<QByteArray> last = m_gatherer.takeAtClose();
    if (!last.isEmpty())
        m_sameRead = last;
    m_replies.append(last);
    while (!m_replies.isEmpty()) {
        const QByteArray reply = m_replies.takeFirst();
        handleReply(reply, m_sameRead);
    }
    return m_unsent;
}

// The connection went down. Whatever instrument answers when it is back is
// known only once it names itself: the model is asked for first on the new
// connection, and the link waits for that answer as for any other, the time
// away included, so a connection that stays away is given up like a silent
// instrument (the operator told, a test or batch ended). A test goes on by
// the states the instrument reports (a result cut off is asked for again in
// full); a batch goes on where it was, with the record it was receiving.
// `unsent`: what the last reply before the close chose.
void TcpProtocol::connectionLost(const QString &unsent)
{
    qDebug() << "TCP连接中断";
    m_host.reportDeviceType(QString());
    ReplyWatch &watch = m_host.watch();
    QString resume;
    if (m_host.batchRunning()) {
        const QByteArray word = watch.awaiting() ? watch.replyWord() : QByteArray();
        if (word == QByteArray(netBatch) + '#')
            resume = commandInBlock(watch.awaitedBytes());
        else if (!m_afterModel.isEmpty())
            resume = m_afterModel;
        else if (unsent.startsWith(QLatin1String(netBatch)))
            resume = unsent; // the transfer's request, chosen by the model's answer
        else
            resume = QLatin1String(netBatchNext); // the record on its way, from its start
        qDebug() << "批量传输在重新连接并获得仪器型号后继续:" << resume;
    } else if (m_afterModel == QLatin1String(netPcCtrl)) {
        resume = m_afterModel; // a PC-controlled test waits for the model
    }
    if (m_host.window().pcTestMode()) {
        // The instrument may have let PC control go with the connection: its
        // states tell (watchPcControl), and a person it did not take goes
        // out again when it asks for one.
        m_lostInAttempt = true;
        if (m_pcTest == PcTest::Person || m_pcTest == PcTest::WeightIn || m_pcTest == PcTest::Measuring)
            setPcTest(PcTest::Control);
    }
    m_afterModel = resume;
    m_command = QLatin1String(netGetType);
    // A result given up on the old connection is asked for afresh on the
    // new one, like the model.
    m_host.state().recordGivenUp = false;
    m_host.state().modelGivenUp = false;
    watch.restart();
    watch.await(netBlock(m_command), replyWordFor(m_command));
    m_awaitedOnWire = false;
}

// A batch runs without a connection and with nothing under way to take up
// again (it was begun while the link was down): it ends here, and the
// instrument is told to stop its transfer once the connection is back.
void TcpProtocol::breakBatch()
{
    m_host.reportBatchOver();
    m_host.state().personPending = false;
    requestStopBatch();
    m_host.watch().stop();
    m_host.window().batchInterrupted(tr("与仪器的连接已断开"));
}

// ---------------------------------------------------------------- the tick

void TcpProtocol::countSecond()
{
    if (newSecond()) {
        ++m_secondsAway;
        m_lastTickSecond = m_tickSecond;
    }
}

void TcpProtocol::tick(const QDateTime &now)
{
    LinkState &state = m_host.state();
    LinkWindow &window = m_host.window();
    m_tickSecond = now.toMSecsSinceEpoch() / 1000;
    if (!m_socket) {
        state.statusText = tr("网口断开,请检查网口状态");
        return;
    }
    const QAbstractSocket::SocketState socketState = m_socket->state();
    qDebug() << "checkBCAstate in TCP socket!" << socketState << " connectFlag=" << (m_host.linkOpen() ? "1" : "0")
             << " testing=" << state.testing;

    switch (socketState) {
    case QAbstractSocket::UnconnectedState:
        qDebug() << "global::tcpClient's error:" << m_socket->error() << m_socket->errorString();
        if (m_wasConnected) {
            m_wasConnected = false;
            const QString unsent = takeRepliesBeforeClose();
            connectionLost(unsent);
        } else if (m_host.batchRunning() && !m_host.watch().awaiting()) {
            breakBatch();
        }
        state.statusText = tr("仪器未连接");
        window.showLinkValid(false);
        refreshInstrumentPort();
        if (m_instrumentAddress.isEmpty())
            m_instrumentAddress = global::deviceIP;
        // The network module is reconnected as well: it would otherwise
        // stay away until the operator connects again.
        m_host.clearReceived();
        m_socket->connectToHost(m_instrumentAddress, m_instrumentPort, QIODevice::ReadWrite);
        qDebug() << "connecting-----------------:" << m_instrumentAddress << m_instrumentPort;
        countSecond();
        // A connection that stays away counts as silence: a test waiting
        // for its result is not left waiting for good.
        m_host.watchReply(true);
        return;
    case QAbstractSocket::ConnectingState:
        window.showLinkValid(false);
        refreshInstrumentPort();
        countSecond();
        m_host.watchReply(true);
        return;
    case QAbstractSocket::ConnectedState:
        break;
    default:
        state.statusText = tr("网口断开,请检查网口状态");
        m_host.watchReply(true);
        return;
    }

    m_secondsAway = 0;
    m_silentSeconds = 0;
    m_wasConnected = true;
    countTicksOutOfPcControl();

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
    const bool longSilence =
        !m_sinceBytes.isValid() || m_sinceBytes.elapsed() >= m_host.settings().replySilenceMs;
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
        handleReply(reply, m_sameRead);
        m_host.watchReply(false);
        return;
    }

    if (!bytes.isEmpty() || (partWaiting && !longSilence)) {
        // Part of a reply came: wait for the rest before answering.
        qDebug() << "等待完整回复";
        return;
    }

    // A silent tick.
    qDebug() << "listen丢失,NetCounter=" << m_secondsAway;
    m_lastReply.clear();
    if (m_host.watchReply(true))
        return;
    if (awaitingModel() && !m_awaitedOnWire) {
        // A new connection: the instrument names itself before anything
        // else is asked of it.
        m_command = QLatin1String(netGetType);
        send();
        return;
    }
    if (batchAwaitsAnswer() && m_command == kStatus) {
        // A batch transfer runs one exchange at a time: a poll now would be
        // answered before the awaited answer, and every answer after it
        // would come an exchange late. The watch writes the command again
        // when its answer is late.
        qDebug() << "批量传输等待应答";
        return;
    }
    if (state.testing) {
        if (!newSecond()) {
            m_command.clear();
            qDebug() << "等待状态";
        } else {
            m_lastTickSecond = m_tickSecond;
            m_command = m_host.batchRunning() ? QString() : kStatus;
            if (m_reply == "STATUS#4")
                m_command = resultOrModelRequest();
        }
    } else {
        if (m_pcTest == PcTest::WeightIn && window.pcTestMode()) {
            // The weight is in and the test not yet started.
            m_command = QLatin1String(netStartTest);
            qDebug() << "sending Start Test-------------------------------------------";
        } else if (m_silentSeconds < 4) {
            if (newSecond()) {
                m_lastTickSecond = m_tickSecond;
                ++m_silentSeconds;
            }
            if (m_silentSeconds >= 4) {
                m_command = kStatus;
                m_silentSeconds = 0;
            }
        }
    }
    send();
}

// ---------------------------------------------------------------- replies

bool TcpProtocol::takeModel(const NetReply &reply)
{
    if (reply.malformed || reply.model.isEmpty()) {
        qDebug() << "仪器型号无法读取:" << m_reply;
        return false;
    }
    m_host.reportDeviceType(reply.model);
    m_host.state().modelGivenUp = false;
    qDebug() << "获得的仪器型号是:" << m_host.deviceType();
    m_host.window().showLinkValid(true);
    return true;
}

// What waits for the model's answer goes out next; without it, a poll.
QString TcpProtocol::takeCommandAfterModel()
{
    const QString command = m_afterModel.isEmpty() ? kStatus : m_afterModel;
    m_afterModel.clear();
    return command;
}

// A result is stored with the instrument's model: while the model is not
// known it is asked for first, and the result after it. A result whose
// reading was given up is not asked for again (LinkState::recordGivenUp),
// nor a model the instrument did not name (LinkState::modelGivenUp): the
// state is.
QString TcpProtocol::resultOrModelRequest() const
{
    if (m_host.state().recordGivenUp) {
        qDebug() << "测试结果读取已放弃, 不再请求, 仍查询状态";
        return kStatus;
    }
    if (!m_host.deviceType().isEmpty())
        return QString::fromLatin1(netGetResult);
    return modelRequest();
}

// The model while it is not known, unless asking for it was given up.
QString TcpProtocol::modelRequest() const
{
    if (m_host.state().modelGivenUp) {
        qDebug() << "仪器型号读取已放弃, 不再请求, 仍查询状态";
        return kStatus;
    }
    return QString::fromLatin1(netGetType);
}

void TcpProtocol::beginBatch(const QString &command)
{
    if (m_host.deviceType().isEmpty()) {
        qDebug() << "批量传输前先查询仪器型号";
        // The operator asks for the batch: the model is asked for again,
        // also after it was given up.
        m_host.state().modelGivenUp = false;
        m_afterModel = command;
        m_stopOwed = false;
        m_command = QLatin1String(netGetType);
        return;
    }
    m_afterModel.clear();
    m_stopOwed = false;
    m_command = command;
}

void TcpProtocol::handleReply(const QByteArray &reply, const QList<QByteArray> &sameRead)
{
    m_reply = reply;
    m_host.state().ticksSinceReply = 0;
    ReplyWatch &watch = m_host.watch();
    const NetReply parsed = parseNetReply(m_reply);
    // A model that cannot be read names no instrument: the question stays
    // open (asked again, and given up when it never gets an answer).
    const bool noModel = parsed.kind == NetReplyKind::Model && (parsed.malformed || parsed.model.isEmpty());
    if (!noModel && watch.answeredBy(reply) && watch.replyArrived())
        qDebug() << "仪器恢复应答";
    m_sameRead = sameRead.isEmpty() ? QList<QByteArray>{reply} : sameRead;
    qDebug() << "net reply:" << m_reply;
    const NetReplyKind kind = parsed.kind;
    const bool record = kind == NetReplyKind::Result || kind == NetReplyKind::Impedance;
    // A status said again before a silent tick is not acted on twice; a
    // record is never taken for a repeat.
    if (!record && m_reply == m_lastReply) {
        qDebug() << "listen相同";
        return;
    }
    qDebug() << "deviceReply==" << m_reply;
    m_lastReply = m_reply;
    handle();
}

void TcpProtocol::receiveResult(const NetReply &reply)
{
    qDebug() << "收到结果值====================================";
    if (reply.malformed) {
        // "MYDATA" without its fields: nothing of it can be read.
        qDebug() << "结果数据无法读取:" << m_reply;
        m_wholeDataNet.clear();
    } else {
        m_wholeDataNet = reply.recordText;
    }
    m_recordInBatch = m_resultAskedInBatch;
    qDebug() << "PC received data-wholeDataNet:" << m_wholeDataNet << (m_recordInBatch ? "(batch record)" : "");
    m_command = QLatin1String(netGetImpedance);
    m_host.state().statusText = tr("收到结果标识");
}

bool TcpProtocol::receiveImpedance(const NetReply &reply)
{
    qDebug() << "收到阻抗值====================================";
    m_impDataNet = reply.malformed ? QString() : reply.recordText;
    qDebug() << "Impedance received data:" << m_impDataNet;
    bool stored = false;
    // Every result that came is handed over with whatever impedances came:
    // the evaluation reads what the record holds, stores a result without
    // segments or impedances as 0, and refuses one too short to read, telling
    // the operator. (A record cut inside a field never gets this far.)
    if (m_wholeDataNet.isEmpty()) {
        qDebug() << "结果不完整,未保存: no result before the impedances; impedance fields"
                 << FieldList(m_impDataNet).count();
    } else {
        LinkState &state = m_host.state();
        state.receiveTime = Clock::instance().now();
        state.testID = state.receiveTime.toString(QStringLiteral("yyyyMMddhhmmss"));
        qDebug() << "testID=" << state.testID;
        m_host.window().saveTestData(state.testID, m_host.receivedRecord());
        state.takeRecordState(false); // the waiting result is in (late, too)
        stored = true;
    }
    m_wholeDataNet.clear();
    m_impDataNet.clear();
    return stored;
}

// A batch transfer: only the batch's replies are acted on.
void TcpProtocol::handleBatchReply(const NetReply &reply)
{
    LinkWindow &window = m_host.window();
    qDebug() << "处于批量传输模式";
    switch (reply.kind) {
    case NetReplyKind::BatchRefused:
        qDebug() << m_reply << "成分仪拒绝传输数据";
        window.warn(tr("传输批量"), tr("成分仪拒绝传输数据,请修改分析仪状态或重启仪器"));
        break;
    case NetReplyKind::BatchReady:
        qDebug() << "可以传输批量数据:" << m_reply;
        if (reply.malformed || reply.batchCount < 0) {
            // No count after the word: nothing to ask for.
            qDebug() << "批量数据条数无法读取";
            break;
        }
        qDebug() << "数据:" << reply.batchCount << "条";
        window.warn(tr("传输批量"), tr("可以传输批量数据共有") + QString::number(reply.batchCount) + tr("条"));
        global::batchTotal = reply.batchCount;
        m_command = QLatin1String(netBatchNext);
        window.tidChanged();
        break;
    case NetReplyKind::Model:
        // The model is taken in every mode: a record is stored with it.
        if (takeModel(reply) && !m_afterModel.isEmpty())
            m_command = takeCommandAfterModel();
        break;
    case NetReplyKind::Result:
        receiveResult(reply);
        break;
    case NetReplyKind::Impedance: {
        const bool stored = receiveImpedance(reply);
        if (!stored)
            window.recordNotHandedOver();
        // The hand-over may have ended the transfer (its last record):
        // then the stop the end owes goes out, not another request for a
        // record.
        if (m_host.batchRunning()) {
            qDebug() << "收完一条，取下一条......";
            m_command = QLatin1String(netBatchNext);
        }
        if (stored)
            window.displayData();
        break;
    }
    default:
        // A state (late, or the answer to a poll) while the transfer's own
        // answer is awaited adds no poll.
        if (batchAwaitsAnswer() && m_command == kStatus)
            m_command.clear();
        break;
    }
    qDebug() << "需要执行cmd=" << m_command;
    send();
}

bool TcpProtocol::batchAwaitsAnswer() const
{
    const ReplyWatch &watch = m_host.watch();
    return m_host.batchRunning() && watch.awaiting() && watch.replyWord() != "STATUS#";
}

void TcpProtocol::handle()
{
    qDebug() << "deposeBCANetstate";
    const NetReply reply = parseNetReply(m_reply);
    if (m_host.batchRunning()) {
        handleBatchReply(reply);
        return;
    }
    qDebug() << "非批量传输模式-----";
    answerReply(reply);
    qDebug() << "PCCtrlState=" << onOff(m_host.pcControl());
    qDebug() << "需要执行cmd=" << m_command;
    send();
}

// Outside a batch transfer: acts on the reply and chooses the next command.
void TcpProtocol::answerReply(const NetReply &reply)
{
    QString &status = m_host.state().statusText;
    if (droppedRecordPart(reply))
        return;
    switch (reply.kind) {
    case NetReplyKind::PcCtrlOk:
        answerPcControlOk();
        break;
    case NetReplyKind::Result:
        receiveResult(reply);
        break;
    case NetReplyKind::Impedance:
        answerImpedance(reply);
        break;
    case NetReplyKind::Status:
        answerStatus(reply.malformed ? -1 : reply.status);
        break;
    case NetReplyKind::Model:
        if (!takeModel(reply)) {
            status = tr("其他情况");
            m_command = kStatus;
            break;
        }
        status = tr("体成分仪正常待机,型号:") + m_host.deviceType();
        m_command = takeCommandAfterModel();
        break;
    case NetReplyKind::PcCtrlNo:
    case NetReplyKind::CancelOk:
    case NetReplyKind::CancelNo:
    case NetReplyKind::InformOk:
    case NetReplyKind::InformNo:
    case NetReplyKind::PersonError:
        answerPcControlStep(reply.kind);
        break;
    case NetReplyKind::Empty:
        status = tr("无信号");
        m_command = kStatus;
        break;
    case NetReplyKind::BatchReady:
    case NetReplyKind::BatchRefused:
    case NetReplyKind::Other:
        status = tr("其他情况");
        m_command = kStatus;
        break;
    }
}

// The instrument has entered PC control: the person goes out, unless the
// weighing failed in the same breath.
void TcpProtocol::answerPcControlOk()
{
    if (m_pcTest != PcTest::Control) {
        // No request of the test under way waits for it: the answer to an
        // earlier request, read late (the person went out already, or the
        // test ended).
        qDebug() << "PCCTRL#OK without a request waiting for it, not acted on";
        m_command = kStatus;
        return;
    }
    bool weightFailed = m_lastReply.contains("STATUS#8") || m_reply.contains("STATUS#8");
    for (const QByteArray &other : qAsConst(m_sameRead))
        weightFailed = weightFailed || other.contains("STATUS#8");
    m_ticksOutOfPcControl = -1;
    if (!weightFailed) {
        sendPerson();
    } else {
        m_host.reportPcControl(false);
        m_host.state().statusText = tr("体重测试失败,自动退出主控模式");
    }
}

// The person of the PC-controlled test goes out with "INFORM"; it is asked of
// the window when none was handed in.
void TcpProtocol::sendPerson()
{
    LinkState &state = m_host.state();
    state.pcCtrlTicks = 0;
    state.statusText = tr("体成分仪已进入主控模式,发送人员信息");
    m_host.reportPcControl(true);
    setPcTest(PcTest::Person);
    if (m_personText.isEmpty()) {
        m_personText = m_host.window().netPersonText();
        state.personPending = true;
    }
    m_command = informCommand(m_personText);
}

// The instrument refused the person: the attempt ends here, with one
// message (PC control is cancelled and the panel released), so the
// refusal cannot come back again and again.
void TcpProtocol::refusePerson(const QString &why)
{
    LinkWindow &window = m_host.window();
    qDebug() << "person refused by the instrument:" << m_reply;
    window.warn(tr("人员信息"), why);
    m_host.reportPcControl(false);
    forgetPcAttempt();
    window.unlockPersonInfo();
    m_command = QLatin1String(netCancel);
}

// The answers to the commands of a PC-controlled test: PC control refused,
// the cancel taken or refused, the person taken or refused. Each moves the
// test only from the step that awaits it; at any other step it answers a
// command of an earlier test and is not acted on.
void TcpProtocol::answerPcControlStep(NetReplyKind kind)
{
    QString &status = m_host.state().statusText;
    m_command = kStatus;
    const bool cancel = kind == NetReplyKind::CancelOk || kind == NetReplyKind::CancelNo;
    const PcTest awaits = kind == NetReplyKind::PcCtrlNo ? PcTest::Control
                          : cancel                       ? m_pcTest == PcTest::Cancelling ? PcTest::Cancelling
                                                                                          : PcTest::None
                                                         : PcTest::Person;
    if (m_pcTest != awaits) {
        qDebug() << "answer of an earlier PC-control step, not acted on:" << m_reply;
        return;
    }
    switch (kind) {
    case NetReplyKind::PcCtrlNo:
        status = tr("进入主控模式失败");
        forgetPcAttempt();
        m_host.window().unlockPersonInfo();
        break;
    case NetReplyKind::CancelOk:
    case NetReplyKind::CancelNo:
        status = kind == NetReplyKind::CancelOk ? tr("主控已取消") : tr("主控取消失败");
        if (m_pcTest == PcTest::Cancelling)
            endCancelledPcTest(); // the instrument ended the failed test, or had ended it
        else if (kind == NetReplyKind::CancelOk)
            m_host.reportPcControl(false);
        break;
    case NetReplyKind::InformOk:
        status = tr("成功接收测试者信息");
        break;
    case NetReplyKind::InformNo:
        status = tr("重复接收测试者信息失败");
        refusePerson(tr("仪器拒绝了人员信息(重复接收),主控测试已结束,请重新开始主控测试。"));
        break;
    case NetReplyKind::PersonError:
        status = tr("人员信息有误");
        refusePerson(tr("人员信息有误:仪器拒绝了人员信息,主控测试已结束。请检查人员编号、性别、出生日期和身高,保存后重新开始主控测试。"));
        break;
    default:
        break;
    }
}

// The impedances end a record outside a batch: it is handed over, and a
// PC-controlled test is cancelled on the instrument.
void TcpProtocol::answerImpedance(const NetReply &reply)
{
    LinkState &state = m_host.state();
    QString &status = state.statusText;
    const bool stored = receiveImpedance(reply);
    if (stored) {
        // The test is over with its result: nothing the instrument said of
        // it before, read late, moves the next one.
        forgetPcAttempt();
        state.testing = false;
        state.weighing = false;
    }
    if (m_pcTest != PcTest::None && m_pcTest != PcTest::Cancelling) {
        // The record of the test under way came without its result: the
        // test cannot be stored.
        status = tr("已测试完,发出-取消主控命令");
        cancelToEndPcTest(QString());
    } else if (m_host.pcControl()) {
        status = tr("已测试完,发出-取消主控命令");
        m_host.reportPcControl(false);
        m_command = QLatin1String(netCancel);
    } else {
        status = tr("已测试完成");
        m_command = kStatus;
    }
    if (stored)
        m_host.window().displayData();
}

// "STATUS#n" outside a batch; -1 for a status that cannot be read.
void TcpProtocol::answerStatus(int code)
{
    // Any other state than a result waiting: a result given up before is
    // not the one the instrument may offer next.
    if (code >= 0 && code != 4 && code != 6)
        m_host.state().takeRecordState(false);
    watchPcControl(code);
    switch (code) {
    case 10:
    case 1:
    case 2:
    case 3:
    case 8:
    case 9:
        answerTestStatus(code);
        break;
    default:
        answerIdleStatus(code);
        break;
    }
}

// A PC-controlled test the link holds (the instrument took PC control, or
// the connection was lost while it was asked for) needs an instrument under
// PC control, which reports its standby as "STATUS#10". Standby without PC
// control ("STATUS#0") says the instrument let it go (with a lost
// connection, or by itself): when it goes on saying so as long as the link
// waits for an answer (the reply wait and its resends), the test is over and
// the operator is told why. One such state (a late one) changes nothing.
void TcpProtocol::watchPcControl(int code)
{
    if (code < 0)
        return;
    if (code != 0) {
        m_ticksOutOfPcControl = -1;
        return;
    }
    const bool held = m_host.window().pcTestMode() && (pcTestHeld() || m_lostInAttempt);
    if (held && m_ticksOutOfPcControl < 0) {
        qDebug() << "主控测试中仪器报告非主控待机";
        m_ticksOutOfPcControl = 0;
    }
}

void TcpProtocol::countTicksOutOfPcControl()
{
    if (m_ticksOutOfPcControl < 0)
        return;
    if (!m_host.window().pcTestMode()) {
        m_ticksOutOfPcControl = -1; // the test ended otherwise
        return;
    }
    const LinkSettings &settings = m_host.settings();
    const int limit =
        ReplyWatch::ticksFor(settings.replyTimeoutMs, tickIntervalMs()) * (std::max(0, settings.maxResends) + 1);
    if (++m_ticksOutOfPcControl >= limit)
        endPcTestOutOfControl();
}

// The instrument is not under PC control any more: the test cannot go on.
// Nothing is sent (there is no PC control to cancel); PC control ends on this
// side, and the panel is released.
void TcpProtocol::endPcTestOutOfControl()
{
    qDebug() << "仪器已不在主控模式, 主控测试结束; 连接曾中断:" << m_lostInAttempt;
    const QString why = m_lostInAttempt ? tr("与仪器的连接已断开,主控测试已结束,本次测试结果未保存。")
                                        : tr("仪器已退出主控模式,主控测试已结束,本次测试结果未保存。");
    endPcTest(why, false);
}

// The states of a test under way: PC control, weighing, measuring, failing.
void TcpProtocol::answerTestStatus(int code)
{
    LinkState &state = m_host.state();
    QString &status = state.statusText;
    // The test under way before the weight is in: asked for, or under PC
    // control with its person sent.
    const bool beforeWeight =
        m_pcTest == PcTest::Control || m_pcTest == PcTest::Person || m_pcTest == PcTest::WeightIn;
    const bool measuring = beforeWeight || m_pcTest == PcTest::Measuring;
    switch (code) {
    case 10:
        // Standby under PC control.
        m_command = kStatus;
        switch (m_pcTest) {
        case PcTest::Control:
            // PC control shows (its acknowledgement lost, or the connection
            // made anew): the person goes out.
            sendPerson();
            qDebug() << "Send person info-----------in net mode";
            break;
        case PcTest::Person:
            // The person went out in this attempt already: the instrument
            // waits for the person to step on.
            status = tr("成功接收测试者信息");
            break;
        case PcTest::Model:
        case PcTest::Cancelling:
            // PC control waits for the model; the cancel for its answer.
            break;
        case PcTest::WeightIn:
        case PcTest::Measuring:
        case PcTest::None:
            // Tested (or given up on the instrument) and idle under PC
            // control: PC control is let go. A test under way has lost its
            // result.
            status = tr("已测试完,主控下空闲");
            if (m_host.deviceType() == kModelK3)
                break;
            if (m_pcTest == PcTest::None)
                m_command = QLatin1String(netCancel);
            else
                cancelToEndPcTest(QString());
            break;
        }
        break;
    case 1:
        status = tr("体成分仪正在测量体重");
        state.weighing = true;
        if (m_pcTest == PcTest::Control)
            setPcTest(PcTest::Person); // the person was taken before the connection was made anew
        m_command = kStatus;
        break;
    case 2:
        state.pcCtrlTicks = 0;
        qDebug() << "体重测量完毕";
        status = tr("体重测量完毕");
        state.weighing = false;
        // The weight of the test under way is in: it is started.
        if (beforeWeight)
            setPcTest(PcTest::WeightIn);
        m_command = beforeWeight ? QLatin1String(netStartTest) : kStatus;
        break;
    case 3:
        state.pcCtrlTicks = 0;
        status = tr("正在测量体成分");
        state.testing = true;
        state.weighing = false;
        if (beforeWeight)
            setPcTest(PcTest::Measuring);
        m_command = kStatus;
        break;
    case 8:
        status = tr("体重测量失败");
        state.weighing = false;
        if (measuring)
            cancelToEndPcTest(status);
        else
            m_command = m_host.pcControl() ? QLatin1String(netCancel) : kStatus;
        break;
    case 9:
        status = tr("体成分测量失败");
        if (measuring)
            cancelToEndPcTest(status);
        else
            m_command = QLatin1String(netCancel);
        break;
    default:
        break;
    }
}

// The other states: standing by, new data, querying, and any other.
void TcpProtocol::answerIdleStatus(int code)
{
    LinkState &state = m_host.state();
    QString &status = state.statusText;
    switch (code) {
    case 4:
        status = tr("测试完毕,有新数据尚未读取");
        state.takeRecordState(true);
        m_command = resultOrModelRequest();
        break;
    case 5:
        status = tr("正在查询数据");
        m_command = kStatus;
        break;
    case 6:
        status = tr("数据查询完毕,有数据可传输");
        state.takeRecordState(true);
        m_command = resultOrModelRequest();
        break;
    case 7:
        m_command = kStatus;
        break;
    case 0:
        qDebug() << "STATUS#0-------------------";
        status = tr("体成分仪正常待机,型号:") + m_host.deviceType();
        if (m_host.deviceType().isEmpty() && state.modelGivenUp)
            status = tr("体成分仪正常待机,型号未能读取");
        state.testing = false;
        qDebug() << m_host.deviceType();
        // Back after a drop the model is known already: the standby
        // answer alone shows the link as sound again.
        if (!m_host.deviceType().isEmpty())
            m_host.window().showLinkValid(true);
        m_command = m_host.deviceType().isEmpty() ? modelRequest() : kStatus;
        break;
    default:
        status = tr("其他情况");
        m_command = kStatus;
        break;
    }
}

// ---------------------------------------------------------------- received texts

void TcpProtocol::addRecordTexts(ReceivedRecord &record) const
{
    record.wholeDataNet = m_wholeDataNet;
    record.impDataNet = m_impDataNet;
    if (!m_wholeDataNet.isEmpty())
        record.batchRequest = m_recordInBatch;
}

void TcpProtocol::forgetRecord()
{
    m_wholeDataNet.clear();
    m_impDataNet.clear();
    m_dropRecord = false;
}

bool TcpProtocol::batchRecordOnItsWay() const
{
    if (!connected())
        return false;
    const ReplyWatch &watch = m_host.watch();
    const QByteArray word = watch.awaiting() ? watch.replyWord() : QByteArray();
    if (word == "MYDATA#")
        return m_resultAskedInBatch;
    return (word == "MYDZKD#" || !m_wholeDataNet.isEmpty()) && m_recordInBatch;
}

void TcpProtocol::dropBatchRecordOnItsWay()
{
    if (!batchRecordOnItsWay())
        return;
    qDebug() << "批量记录不再接收: what comes of the record on its way is dropped";
    m_dropRecord = true;
    m_wholeDataNet.clear();
    m_impDataNet.clear();
    // Its impedances are not asked for, if that was the next command.
    if (m_command.startsWith(QLatin1String(netGetImpedance)))
        m_command = kStatus;
}

// A part of the batch record that is dropped came: the record is over, it
// is not stored, and its rest is not asked for.
bool TcpProtocol::droppedRecordPart(const NetReply &reply)
{
    if (!m_dropRecord || (reply.kind != NetReplyKind::Result && reply.kind != NetReplyKind::Impedance))
        return false;
    qDebug() << "批量记录已放弃, 不保存:" << (reply.kind == NetReplyKind::Result ? "MYDATA" : "MYDZKD");
    m_dropRecord = false;
    m_wholeDataNet.clear();
    m_impDataNet.clear();
    m_recordInBatch = false;
    m_resultAskedInBatch = false;
    m_command = kStatus;
    return true;
}

void TcpProtocol::forgetExchange()
{
    // The record will not come (a stop owed goes out now).
    forgetRecord();
}

void TcpProtocol::clearReceived()
{
    m_gatherer.clear();
    m_replies.clear();
    m_sameRead.clear();
    m_reply.clear();
    m_lastReply.clear();
    forgetRecord();
}

} // namespace qxlink
