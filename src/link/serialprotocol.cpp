#include "serialprotocol.h"

#include "clock.h"
#include "global.h"
#include "resultrecords.h"
#include "serialframes.h"

#include <QDebug>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace qxlink {

namespace {

const QString kModelK3 = QStringLiteral("BCA-K3");

// A request for a part of a record (05 to 09) or for the next record (0D).
bool isRecordRequest(const QByteArray &bytes)
{
    if (bytes.size() < 3 || quint8(bytes.at(0)) != 0xAA || quint8(bytes.at(1)) != 0xBB)
        return false;
    const quint8 code = quint8(bytes.at(2));
    return (code >= 0x05 && code <= 0x09) || code == 0x0D;
}

// A state reply (81) that says neither that the instrument holds no further
// data nor anything else a request for a record part is answered with.
bool isPlainState(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Standby:
    case FrameKind::Testing:
    case FrameKind::WeightDone:
    case FrameKind::WeightError:
    case FrameKind::NewData:
    case FrameKind::MeasureError:
    case FrameKind::Querying:
    case FrameKind::QueryDone:
    case FrameKind::QueryError:
        return true;
    default:
        return false;
    }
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

void setUpInstrumentPort(QSerialPort &port, const QString &portName, int readBufferBytes)
{
    port.setPortName(portName);
    port.setBaudRate(QSerialPort::Baud9600, QSerialPort::AllDirections);
    port.setParity(QSerialPort::NoParity);
    port.setDataBits(QSerialPort::Data8);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    port.setReadBufferSize(readBufferBytes);
}

SerialProtocol::SerialProtocol(LinkHost &host)
    : LinkProtocol(host)
    , m_cutter(host.settings().maxFrameBytes)
{
}

int SerialProtocol::tickIntervalMs() const
{
    return m_host.settings().serialTickMs;
}

bool SerialProtocol::connected() const
{
    return m_port && m_port->isOpen();
}

// ---------------------------------------------------------------- writing

void SerialProtocol::write(const QByteArray &bytes)
{
    // A write to a closed port goes nowhere, as on the original line.
    if (!m_port || !m_port->isOpen() || bytes.isEmpty())
        return;
    m_port->write(bytes);
    m_host.state().lastCommand = bytes;
    const bool pcControlRequest = bytes == hexStringtoByteArray(QLatin1String(global::cmd02));
    if (m_pcControlAwaited && !pcControlRequest && bytes != hexStringtoByteArray(QLatin1String(global::cmd0C))) {
        // A poll in answer to a frame that came in between: PC control
        // stays the command awaited (a cancel gives up the request).
        return;
    }
    m_pcControlAwaited = pcControlRequest;
    m_host.watch().await(bytes);
    m_recordRequest = isRecordRequest(bytes) ? bytes : QByteArray();
    // Nothing of a record dropped is asked for any more.
    if (m_recordRequest.isEmpty())
        m_dropRecord = false;
}

void SerialProtocol::writeCommand(const char *frameText)
{
    write(hexStringtoByteArray(QLatin1String(frameText)));
}

void SerialProtocol::writeAgain(const QByteArray &bytes)
{
    if (m_port && m_port->isOpen())
        m_port->write(bytes);
}

void SerialProtocol::awaitStateQuery()
{
    m_host.watch().await(hexStringtoByteArray(QLatin1String(global::cmd01)));
}

void SerialProtocol::sendCancel()
{
    writeCommand(global::cmd0C);
}

void SerialProtocol::cancelPcControl()
{
    writeCommand(global::cmd0C);
}

// ---------------------------------------------------------------- the port

void SerialProtocol::connectLink()
{
    if (!m_port) {
        qDebug() << "no serial port object";
        return;
    }
    LinkWindow &window = m_host.window();
    // A port the operator chose is opened, exactly that one, every time;
    // without one the ports the system lists are tried one after another.
    const bool hunting = global::portName.isEmpty();
    if (hunting) {
        qDebug() << "portList=" << m_portList;
        if (m_portList.isEmpty()) {
            const LinkSettings &settings = m_host.settings();
            m_portList = settings.listSerialPorts ? settings.listSerialPorts() : systemSerialPorts();
            if (m_portList.isEmpty()) {
                window.warn(tr("错误"), tr("没有找到串口"), tr("确定"));
                window.stopPolling();
                return;
            }
        }
        global::portName = m_portList.takeLast();
        m_port->close();
        qDebug() << m_portList << "global::portName=" << global::portName;
    }
    // A port already open is opened afresh under the name now in force.
    if (m_port->isOpen())
        close();
    if (auto *port = qobject_cast<QSerialPort *>(m_port))
        setUpInstrumentPort(*port, global::portName, m_host.settings().serialReadBufferBytes);
    m_openPortName = global::portName;
    if (hunting)
        global::portName.clear(); // set again from the open port once the instrument answers
    if (!m_port->open(QIODevice::ReadWrite)) {
        qDebug() << "串口打开出错!" << m_openPortName << m_port->errorString();
        window.showLinkState(tr("串口打开出错!"));
        return;
    }
    window.showLinkState(tr("串口已打开"));
    qDebug() << "串口已打开" << m_openPortName;
    m_stateHeard = false; // the instrument on the line names itself anew
    // What an earlier exchange left behind, on both links, is not taken
    // for an answer.
    m_host.clearReceived();
    writeCommand(global::cmd01);
    if (global::commautoMode == QLatin1String("auto")) {
        window.startPolling();
    } else {
        window.stopPolling();
        qDebug() << "不轮询";
    }
}

void SerialProtocol::close()
{
    if (!m_port)
        return;
    if (m_port->isOpen()) {
        // What was written (a cancel) goes out before the buffers are
        // discarded; the wait is bounded.
        if (m_port->bytesToWrite() > 0)
            m_port->waitForBytesWritten(m_host.settings().writeFlushMs);
        // Only what came in is discarded: flushing the output would drop a
        // cancel the line has not passed on yet (a pseudo-terminal keeps it
        // in the output queue until the other side reads it).
        if (auto *port = qobject_cast<QSerialPort *>(m_port))
            port->clear(QSerialPort::Input);
        m_cutter.clear();
        qDebug() << "关闭串口连接!!!!!";
        m_port->close();
    } else {
        qDebug() << "串口未打开";
    }
}

// ---------------------------------------------------------------- the tick

namespace {

// Bytes of the line as they go to the log: a person frame (AA BB 85 ...)
// carries the person number, so bytes that hold one are only counted.
QString wireText(const QByteArray &bytes)
{
    if (bytes.contains(QByteArray("\xAA\xBB\x85", 3)))
        return QStringLiteral("(%1 bytes holding a person frame, not shown)").arg(bytes.size());
    return QString::fromLatin1(toHexText(bytes));
}

} // namespace

void SerialProtocol::tick(const QDateTime &)
{
    qDebug() << "外来串口信号处理--------------------------------------";
    m_frameCut.clear();
    const QByteArray bytes = (m_port && m_port->isOpen()) ? m_port->readAll() : QByteArray();
    qDebug() << "收到的信号：" << wireText(bytes);
    // Every read goes into the container, also one that repeats its end:
    // bytes that come one at a time (00, 00) all belong to the frame.
    if (bytes.isEmpty())
        qDebug() << "空信号";
    else
        m_cutter.feed(bytes);
    qDebug() << "容器内信号：" << wireText(m_cutter.pending());

    QByteArray skipped;
    const std::optional<QByteArray> frame = m_cutter.takeFrame(&skipped);
    if (!skipped.isEmpty())
        qDebug() << "丢弃非帧数据:" << wireText(skipped);
    if (!frame) {
        m_host.watchReply(true);
        return;
    }
    m_frameCut = toHexText(*frame);
    qDebug() << "串口信号(切分后):" << wireText(*frame);
    qDebug() << "容器信号残余：" << wireText(m_cutter.pending());
    handleFrame(*frame);
    if (m_host.state().ticksSinceReply != 0) // not a frame the handler could take
        m_host.watchReply(true);
}

// ---------------------------------------------------------------- frames

void SerialProtocol::handleFrame(const QByteArray &frameBytes)
{
    qDebug() << "deposeBCASerialstate";
    qDebug() << "BCA state=" << m_host.state().statusText << " PCCTRLstate=" << onOff(m_host.pcControl());

    const std::optional<SerialFrame> parsed = SerialFrame::parse(frameBytes);
    if (!parsed) {
        qDebug() << "不是完整的帧,不处理:" << wireText(frameBytes);
        return;
    }
    const SerialFrame &frame = *parsed;
    if (!frame.checksumMatches()) {
        // A corrupted frame must never drive the state or be stored.
        qDebug() << "校验和错误,丢弃:" << wireText(frameBytes);
        return;
    }
    const FrameKind kind = classify(frame);
    if (!takeAsAnswer(frameBytes, kind))
        return;
    answerFrame(frame, kind, frameBytes);
    finishAnswer();
}

// Whether a sound frame answers the command written last: a late state
// reply and a data frame said twice do not. A frame taken counts as the
// instrument's answer.
bool SerialProtocol::takeAsAnswer(const QByteArray &frameBytes, FrameKind kind)
{
    if (!m_recordRequest.isEmpty() && isPlainState(kind)) {
        // The answer to a state query that went out before the request for
        // a record came late: it does not answer that request, which stays
        // awaited (asked again when its answer does not come, and the
        // operator told when it never does). Acting on the state here would
        // put a state query in its place and leave the record behind.
        qDebug() << "迟到的状态应答,不处理,仍等待数据请求的应答:" << wireText(frameBytes) << "awaited"
                 << wireText(m_recordRequest);
        return false;
    }
    const bool dataFrame = kind == FrameKind::PersonData || kind == FrameKind::WholeBody || kind == FrameKind::Segment
                           || kind == FrameKind::ChannelImpedance || kind == FrameKind::SegmentImpedance;
    if (dataFrame && frameBytes == m_lastDataFrame) {
        // The same record part once more: the answer to a request that went
        // out twice (a state reply and the answer to "next record" both ask
        // for the next record). It was handled already.
        qDebug() << "重复数据帧,不处理:" << wireText(frameBytes);
        return false;
    }
    m_lastDataFrame = dataFrame ? frameBytes : QByteArray();
    if (m_pcControlAwaited && kind != FrameKind::PcControlAck) {
        // The answer to a command written before PC control was asked for,
        // or a state reply: acted on, while the request stays awaited and
        // its wait goes on counting (the instrument that never grants it
        // is given up, however busy the line is meanwhile).
        qDebug() << "主控命令仍待应答, 处理其间的帧:" << wireText(frameBytes);
        return true;
    }
    m_pcControlAwaited = false;
    m_host.state().ticksSinceReply = 0;
    // On the serial line every valid frame answers the command written last.
    if (m_host.watch().replyArrived())
        qDebug() << "仪器恢复应答";
    return true;
}

// Acts on a frame taken as the answer and writes the next command.
void SerialProtocol::answerFrame(const SerialFrame &frame, FrameKind kind, const QByteArray &frameBytes)
{
    // Any sound state reply of a known model shows that the instrument is
    // there, whatever screen it shows (its query results, a test under
    // way); standby does so for every model.
    const bool state = isPlainState(kind) || kind == FrameKind::NoNewData;
    if (state) {
        // Every state reply names the instrument on the line now: its model
        // is the one in force, also on a link open already (the port opened
        // again, another instrument on the line), before its result is
        // asked for.
        m_stateHeard = true;
        const QString model = frame.model();
        if (!model.isEmpty() && model != m_host.deviceType()) {
            qDebug() << "仪器型号:" << model << "原型号:" << m_host.deviceType();
            m_host.reportDeviceType(model);
        }
        if (kind != FrameKind::NewData)
            m_host.state().takeRecordState(false);
    }
    if (state && kind != FrameKind::Standby && !frame.model().isEmpty() && !m_host.linkOpen()) {
        qDebug() << "仪器已应答,型号:" << frame.model();
        noteInstrumentThere(frame);
    }
    switch (kind) {
    case FrameKind::Standby:
        answerStandby(frame);
        break;
    case FrameKind::CancelAck:
    case FrameKind::PcControlAck:
    case FrameKind::PersonInfoAck:
    case FrameKind::StartTestAck:
        answerPcControlStep(kind);
        break;
    case FrameKind::NextRecordReply:
        answerNextRecordReply();
        break;
    case FrameKind::WeightDone:
    case FrameKind::WeightError:
    case FrameKind::Testing:
    case FrameKind::NewData:
    case FrameKind::MeasureError:
        answerMeasurement(kind);
        break;
    case FrameKind::Querying:
    case FrameKind::NoNewData:
    case FrameKind::QueryDone:
    case FrameKind::QueryError:
        answerQuery(kind);
        break;
    case FrameKind::PersonData:
    case FrameKind::WholeBody:
    case FrameKind::Segment:
    case FrameKind::ChannelImpedance:
    case FrameKind::SegmentImpedance:
        if (m_dropRecord) {
            // The record on its way is not taken: it stays on the
            // instrument (not ended with "next record"), and the state is
            // asked for in place of its next part.
            qDebug() << "批量记录已放弃, 不保存, 不再请求其余部分";
            m_dropRecord = false;
            forgetRecord();
            writeCommand(global::cmd01);
        } else if (kind == FrameKind::SegmentImpedance) {
            takeLastRecordPart(frame);
        } else {
            takeRecordPart(frame, kind);
        }
        break;
    case FrameKind::SoftwareVersion:
    case FrameKind::HardwareVersion:
    case FrameKind::Unknown:
        qDebug() << "收到未知信号!!!!!!!!!";
        m_host.state().statusText = QString::fromLatin1(toHexText(frameBytes));
        writeCommand(global::cmd01);
        break;
    }
}

// The common end of every answer: the person frame follows while it is
// pending, and the status line shows the state.
void SerialProtocol::finishAnswer()
{
    LinkState &state = m_host.state();
    if (state.personPending) {
        write(hexStringtoByteArray(m_personFrame));
        qDebug() << "sending personal info-------------------------------------------";
    }
    m_host.window().showLinkState(state.statusText);
}

// The instrument stands by: the link is sound, and the port that answered is
// the one in force.
void SerialProtocol::answerStandby(const SerialFrame &frame)
{
    qDebug() << "正常待机状态";
    const QString model = frame.model();
    if (!model.isEmpty())
        m_host.reportDeviceType(model);
    m_host.state().statusText = tr("体成分仪正常待机,型号:") + m_host.deviceType();
    noteInstrumentThere(frame);
    writeCommand(global::cmd01);
}

// The instrument answered on the open port: the link is sound, the model
// is the one it gives, and the port that answered is the one in force.
void SerialProtocol::noteInstrumentThere(const SerialFrame &frame)
{
    const QString model = frame.model();
    if (!model.isEmpty())
        m_host.reportDeviceType(model);
    m_host.reportLinkOpen(true);
    m_host.window().showLinkValid(true);
    if (auto *port = qobject_cast<QSerialPort *>(m_port))
        global::portName = port->portName();
    else
        global::portName = m_openPortName;
}

// The acknowledgements of a PC-controlled test's steps: the cancel, PC
// control, the person, the start of the test.
void SerialProtocol::answerPcControlStep(FrameKind kind)
{
    LinkState &state = m_host.state();
    QString &status = state.statusText;
    switch (kind) {
    case FrameKind::CancelAck:
        qDebug() << "主控已取消";
        status = tr("主控已取消");
        m_host.reportPcControl(false);
        state.personPending = false;
        state.testing = false;
        writeCommand(global::cmd01);
        break;
    case FrameKind::PcControlAck:
        status = tr("体成分仪已进入主控状态");
        m_host.reportPcControl(true);
        state.personPending = true; // the common end sends the person frame
        break;
    case FrameKind::PersonInfoAck:
        qDebug() << "收到个人信息";
        status = tr("仪器收到个人信息");
        state.personPending = false;
        writeCommand(global::cmd01);
        break;
    case FrameKind::StartTestAck:
        qDebug() << "开始测试";
        status = tr("开始测试");
        writeCommand(global::cmd01);
        break;
    default:
        break;
    }
}

// The answer to "next record": in a batch the next record is asked for;
// outside one the record just stored was the last.
void SerialProtocol::answerNextRecordReply()
{
    QString &status = m_host.state().statusText;
    qDebug() << "准备接收下一条数据";
    status = tr("准备接收下一条数据");
    const bool batch = m_host.batchRunning();
    // What came before this answer belongs to requests it supersedes
    // and is dropped; but when the instrument has already said that it
    // holds no further data, that ends the batch.
    if (batch && dropPendingFrames()) {
        noFurtherData();
        return;
    }
    m_cutter.clear();
    if (batch) {
        // The next record begins: parts that came before belong to the
        // one left behind.
        forgetRecord();
        writeCommand(global::cmd05);
        m_host.window().tidChanged();
        return;
    }
    status = tr("数据接收完毕");
    if (m_host.pcControl() && m_host.deviceType() != kModelK3) {
        writeCommand(global::cmd0C);
        qDebug() << "sending cancel PCCTRL-------------------------------------------";
        status = tr("测完取消主控(除K3外");
    } else {
        writeCommand(global::cmd01);
    }
}

// The state replies of a measurement: weighing, testing, a new result, a
// failure.
void SerialProtocol::answerMeasurement(FrameKind kind)
{
    LinkState &state = m_host.state();
    QString &status = state.statusText;
    switch (kind) {
    case FrameKind::WeightDone:
        qDebug() << "体重已得到";
        status = tr("体重已得到");
        state.weighing = false;
        if (!m_host.pcControl()) {
            status = tr("非主控模式,体重已得到");
            state.testing = false;
        } else {
            state.pcCtrlTicks = 0;
            writeCommand(global::cmd04);
            qDebug() << "sending Start Test";
            state.testing = true;
        }
        state.pcCtrlTicks = 0;
        writeCommand(global::cmd01);
        break;
    case FrameKind::WeightError:
        qDebug() << "体重测量出错";
        status = tr("体重测量出错");
        writeCommand(global::cmd01);
        break;
    case FrameKind::Testing:
        state.pcCtrlTicks = 0;
        qDebug() << "正在测试中";
        status = tr("正在测试中");
        state.testing = true;
        writeCommand(global::cmd01);
        break;
    case FrameKind::NewData:
        qDebug() << "测试完毕,有新数据";
        status = tr("测试完毕,有新数据");
        state.personPending = false;
        if (state.takeRecordState(true)) {
            writeCommand(global::cmd05);
        } else {
            // Reading this result was given up: it waits on the instrument.
            qDebug() << "测试结果读取已放弃, 不再请求, 仍查询状态";
            writeCommand(global::cmd01);
        }
        break;
    case FrameKind::MeasureError:
        qDebug() << "测量出错";
        status = tr("测量出错");
        state.personPending = false;
        writeCommand(global::cmd01);
        break;
    default:
        break;
    }
}

// The state replies of a query of the stored records.
void SerialProtocol::answerQuery(FrameKind kind)
{
    QString &status = m_host.state().statusText;
    switch (kind) {
    case FrameKind::Querying:
        qDebug() << "正在查询数据";
        status = tr("正在查询数据");
        writeCommand(global::cmd01);
        break;
    case FrameKind::NoNewData:
        noFurtherData();
        break;
    case FrameKind::QueryDone:
        qDebug() << "体成分仪数据查询完成";
        if (m_host.batchRunning()) {
            writeCommand(global::cmd05);
            qDebug() << "接收批量数据------------------------!";
        } else {
            status = tr("体成分仪数据查询完成");
            writeCommand(global::cmd01);
        }
        break;
    case FrameKind::QueryError:
        status = tr("体成分仪查询出错");
        writeCommand(global::cmd01);
        break;
    default:
        break;
    }
}

// The data frames 85 to 88 of a record: each is kept and the next part asked
// for.
void SerialProtocol::takeRecordPart(const SerialFrame &frame, FrameKind kind)
{
    QString &status = m_host.state().statusText;
    switch (kind) {
    case FrameKind::PersonData:
        if (!m_stateHeard) {
            // The line was opened again and the instrument on it has not
            // named itself yet (the answer to a request written before):
            // the record is stored with its model, so the state is asked
            // for first, and the record again after it.
            qDebug() << "仪器尚未告知型号, 先查询状态, 记录稍后再取";
            writeCommand(global::cmd01);
            break;
        }
        // A person frame begins a record: parts of an earlier one never mix in.
        m_recordParts = 1 << (personDataFrame - personDataFrame);
        m_saveSwitch = 0;
        global::personData = decodeFrameText(frame);
        qDebug() << "personData: " << global::personData;
        qDebug() << "收到个人信息数据";
        status = tr("收到个人信息数据");
        writeCommand(global::cmd06);
        break;
    case FrameKind::WholeBody:
        m_saveSwitch = 1;
        m_recordParts |= 1 << (wholeBodyFrame - personDataFrame);
        m_wholeData = decodeFrameText(frame);
        qDebug() << "wholeData: " << m_wholeData;
        qDebug() << "收到全身成分数据";
        status = tr("收到全身成分数据");
        writeCommand(global::cmd07);
        break;
    case FrameKind::Segment:
        m_recordParts |= 1 << (segmentFrame - personDataFrame);
        m_segData = decodeFrameText(frame);
        if (m_segData.isEmpty())
            m_segData = QByteArray(segmentPlaceholder);
        qDebug() << "segData: " << m_segData;
        qDebug() << "收到节段数据";
        status = tr("收到节段数据");
        writeCommand(global::cmd08);
        break;
    case FrameKind::ChannelImpedance:
        m_recordParts |= 1 << (channelImpedanceFrame - personDataFrame);
        m_impCHData = decodeFrameText(frame);
        qDebug() << "通道阻抗数据::::::::::" << m_impCHData;
        qDebug() << "收到通道阻抗数据";
        status = tr("收到通道阻抗数据");
        writeCommand(global::cmd09);
        break;
    default:
        break;
    }
}

// The last data frame of a record (89): the record is handed over and the
// next one asked for.
void SerialProtocol::takeLastRecordPart(const SerialFrame &frame)
{
    if (m_host.batchRunning() && !(m_recordParts & (1 << (personDataFrame - personDataFrame)))) {
        // No record of this batch is under way: a late answer to a
        // request sent twice, belonging to the record the instrument
        // has moved on to. Asking for the next record here would skip
        // that record; the request already out collects it.
        qDebug() << "批量接收中收到不属于当前记录的节段阻抗数据,忽略";
        return;
    }
    m_impData = decodeFrameText(frame);
    if (m_impData.isEmpty())
        m_impData = QByteArray(segmentPlaceholder);
    qDebug() << "收到节段阻抗数据 ";
    m_host.state().statusText = tr("收到节段阻抗数据 ");
    qDebug() << "saveSwitch=" << m_saveSwitch;
    if (!recordWhole()) {
        // "Next record" ends the record on the instrument: a record not read
        // whole (the rest of one given up, come late) is never ended by the
        // link. It stays there and is read whole when the instrument offers
        // it again (at once, unless reading it was given up; then after
        // "连接仪器"). In a batch the same record is asked for again from its
        // start.
        qDebug() << "记录未收全, 不结束仪器上的记录: parts=" << m_recordParts;
        forgetRecord();
        writeCommand(m_host.batchRunning() ? global::cmd05 : global::cmd01);
        return;
    }
    storeRecord();
    writeCommand(global::cmd0D);
}

// The instrument holds no further data: a batch ends here.
void SerialProtocol::noFurtherData()
{
    LinkState &state = m_host.state();
    qDebug() << "查询完成,没有新数据";
    state.statusText = tr("查询完成,没有新数据");
    state.personPending = false;
    m_host.reportBatchOver();
    m_host.window().tidChanged();
    writeCommand(global::cmd01);
}

// Drops the frames kept and not yet handled; true when one of them was the
// state reply "query finished, no new data".
bool SerialProtocol::dropPendingFrames()
{
    FrameCutter pending(m_host.settings().maxFrameBytes);
    pending.feed(m_cutter.pending());
    m_cutter.clear();
    bool endOfData = false;
    while (const std::optional<QByteArray> bytes = pending.takeFrame()) {
        const std::optional<SerialFrame> frame = SerialFrame::parse(*bytes);
        qDebug() << "丢弃帧:" << wireText(*bytes);
        if (frame && frame->checksumMatches() && classify(*frame) == FrameKind::NoNewData)
            endOfData = true;
    }
    return endOfData;
}

// ---------------------------------------------------------------- the record

// The parts before the last (85 to 88) of the record being read all came.
bool SerialProtocol::recordWhole() const
{
    constexpr int allParts = (1 << 4) - 1; // 85, 86, 87 and 88
    return (m_recordParts & allParts) == allParts;
}

void SerialProtocol::storeRecord()
{
    if (m_saveSwitch != 1 || global::personData.isEmpty() || !recordWhole()) {
        qDebug() << "记录不完整,不保存: saveSwitch=" << m_saveSwitch << "parts=" << m_recordParts;
        m_saveSwitch = 0;
        m_recordParts = 0;
        return;
    }
    LinkState &state = m_host.state();
    LinkWindow &window = m_host.window();
    state.receiveTime = Clock::instance().now();
    state.testID = state.receiveTime.toString(QStringLiteral("yyyyMMddhhmmss"));
    qDebug() << "testID=" << state.testID;
    window.saveTestData(state.testID, m_host.receivedRecord());
    state.takeRecordState(false); // the waiting result is in (late, too)
    if (m_host.pcControl() && m_host.deviceType() != kModelK3) {
        window.stopPCctrl();
        state.statusText = tr("测完取消主控");
    } else if (!m_host.batchRunning()) {
        writeCommand(global::cmd01);
    }
    // In a batch the request for the next record follows alone: a state
    // query beside it would be answered too and ask for the next record a
    // second time.
    m_saveSwitch = 0;
    m_recordParts = 0;
    window.displayData();
}

void SerialProtocol::addRecordTexts(ReceivedRecord &record) const
{
    record.personData = global::personData;
    record.wholeData = m_wholeData;
    record.segData = m_segData;
    record.impCHData = m_impCHData;
    record.impData = m_impData;
}

void SerialProtocol::forgetRecord()
{
    m_saveSwitch = 0;
    m_recordParts = 0;
}

bool SerialProtocol::batchRecordOnItsWay() const
{
    if (!connected())
        return false;
    const bool partAsked = !m_recordRequest.isEmpty() && quint8(m_recordRequest.at(2)) != 0x0D;
    return partAsked || m_recordParts != 0;
}

void SerialProtocol::dropBatchRecordOnItsWay()
{
    if (!batchRecordOnItsWay())
        return;
    qDebug() << "批量记录不再接收: what comes of the record on its way is dropped";
    m_dropRecord = true;
    forgetRecord();
}

void SerialProtocol::forgetExchange()
{
    forgetRecord();
    m_dropRecord = false;
    m_lastDataFrame.clear();
    m_recordRequest.clear();
    m_pcControlAwaited = false;
}

void SerialProtocol::clearReceived()
{
    m_lastDataFrame.clear();
    m_recordRequest.clear();
    m_pcControlAwaited = false;
    m_dropRecord = false;
    m_cutter.clear();
    forgetRecord();
}

} // namespace qxlink
