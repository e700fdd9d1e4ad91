#include "station.h"

#include "failurereason.h"

#include "ages.h"
#include "clock.h"
#include "databasehealth.h"
#include "global.h"
#include "globalcontext.h"
#include "netprotocol.h"
#include "personrecord.h"
#include "readingclock.h"
#include "remotedatabase.h"
#include "reportrender.h"
#include "resultfields.h"
#include "resultstore.h"
#include "resulttable.h"
#include "serialframes.h"
#include "serialprotocol.h"
#include "settingstables.h"

#include <QDebug>
#include <QFileInfo>
#include <QHostAddress>
#include <QSerialPort>
#include <QSettings>
#include <QTcpSocket>

namespace measurement {

namespace {

bool serialMode() { return global::commMode == QLatin1String("serial"); }

void sendSerialText(qxlink::LinkSession &link, const char *hexText)
{
    link.sendSerial(qxlink::hexStringtoByteArray(QLatin1String(hexText)));
}

} // namespace

int readExitWait(const QString &iniPath, int fallback)
{
    bool ok = false;
    const int ms = QSettings(iniPath, QSettings::IniFormat).value(QStringLiteral("exit/sendWaitMs")).toInt(&ok);
    return ok && ms >= 0 && ms <= 120000 ? ms : fallback;
}

// The session's partner: what the session hands up (records, polling,
// lost records, what to show) is the station's to act on and announce; what
// it asks (the PC-test mode, the person text) the station answers from its
// own state.
class Station::SessionPartner : public qxlink::LinkWindow
{
public:
    explicit SessionPartner(Station &station)
        : s(station)
    {
    }

    void showLinkState(const QString &text) override { emit s.linkStateShown(text); }
    void showLinkValid(bool valid) override { emit s.linkValidShown(valid); }
    void startPolling() override { s.startPolling(); }
    void stopPolling() override { s.stopPolling(); }
    void warn(const QString &title, const QString &text, const QString &buttonText) override
    {
        emit s.warned(title, text, buttonText);
    }
    bool pcTestMode() const override { return s.pcTestRunning(); }
    void unlockPersonInfo() override
    {
        s.m_pcPerson.reset();
        emit s.pcTestEnded(false);
    }
    void stopPCctrl() override { s.stopPcControl(); }
    QString netPersonText() override { return s.m_pcPerson ? s.preparePerson(*s.m_pcPerson) : QString(); }
    void saveTestData(const QString &testID, const qxlink::ReceivedRecord &record) override
    {
        // The received result is in focus from now (stored, it may move on).
        s.moveFocus(testID);
        s.receive(testID, record);
        // The PC-controlled test is over once its result is in.
        s.m_pcPerson.reset();
        emit s.pcTestEnded(true);
    }
    void displayData() override { emit s.resultInFocus(s.m_focus); }
    // A step of a batch transfer (or a result shown): the counts are the
    // flow's, the one count of what was stored.
    void tidChanged() override
    {
        emit s.resultInFocus(s.m_focus);
        const BatchCounts counts = s.batchCounts();
        s.announceProgress(qMax(counts.handled, counts.stored), counts.stored, counts.notStored);
    }
    void recordNotHandedOver() override
    {
        qDebug() << "a record arrived incomplete and is not stored";
        s.m_flow->recordLost();
    }
    void batchInterrupted(const QString &reason) override
    {
        const BatchCounts counts = s.batchCounts();
        qDebug() << "batch transfer interrupted:" << reason << "stored" << counts.stored;
        s.m_batchUnderWay = false;
        s.batchOver();
        emit s.batchInterrupted(reason, counts.handled, counts.stored, counts.notStored);
    }

private:
    Station &s;
};

Station::Station(MeasurementFlow *flow, QObject *parent)
    : QObject(parent)
    , m_flow(flow ? flow : new MeasurementFlow({}, this))
    , m_partner(new SessionPartner(*this))
    , m_link(new qxlink::LinkSession(*m_partner))
    , m_uploads(new upload::ResultUploads(this))
    , m_remote(new remotedb::RemoteDatabase(QStringLiteral("conn2"), this))
    , m_pollTimer(new readingclock::ReadingTimer(this))
{
    m_link->setSerialPort(&global::serialPort());
    m_link->setSocket(&global::tcpClient());
    // The tick counts the link's reply waits: its beats come in time the
    // program could read, so a reply that came while the program held its
    // sockets is read before a beat counts it as missing.
    m_pollTimer->setSingleShot(false);
    connect(m_pollTimer, &readingclock::ReadingTimer::timeout, this, [this] { m_link->checkBCAState(); });
    // The state of the TCP connection as it changes, in the status line and
    // in the link's flag.
    connect(&global::tcpClient(), &QAbstractSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        m_link->showNetState();
        emit netStateChanged(state);
    });
    connect(&global::serialPort(), &QIODevice::readyRead, this, [this] {
        if (m_lentToHand)
            emit handSerialRead(global::serialPort().readAll());
    });
    connect(&global::tcpClient(), &QIODevice::readyRead, this, [this] {
        if (m_lentToHand)
            readByHand();
    });
    qRegisterMetaType<DestinationOutcomes>();
    qRegisterMetaType<DestinationOutcomes::Batch>();
    connect(m_flow, &MeasurementFlow::pictureNotSaved, this,
            [this](const QString &testID, const QString &reason) { m_pictureProblems.insert(testID, reason); });
    connect(m_flow, &MeasurementFlow::resultStored, this, &Station::onResultStored);
    connect(m_flow, &MeasurementFlow::recordEvaluated, this, &Station::recordEvaluated);
    connect(m_flow, &MeasurementFlow::resultStoredWithNote, this, &Station::resultStoredWithNote);
    connect(m_flow, &MeasurementFlow::duplicateReceived, this, [this](const QString &testID) {
        // The person's test is done with: its result is the one stored before.
        if (!testID.isEmpty())
            m_link->clearPersonText();
        emit duplicateReceived(testID, m_pictureProblems.take(testID));
    });
    connect(m_flow, &MeasurementFlow::resultRefused, this, &Station::resultRefused);
    // Every answer of every destination, whichever result and send it is about.
    using State = DestinationOutcomes::State;
    connect(m_uploads, &upload::ResultUploads::transferFinished, this,
            [this](upload::Transfer kind, const QString &testID, bool ok, const QString &reason, quint64 send,
                   bool known) {
                deliveryAnswered(testID, send,
                                 kind == upload::Transfer::Json      ? DestinationOutcomes::ResultServer
                                 : kind == upload::Transfer::Picture ? DestinationOutcomes::PictureServer
                                                                     : DestinationOutcomes::Ftp,
                                 ok ? State::Written : known ? State::Failed : State::Unanswered, reason);
            });
    connect(m_remote, &remotedb::RemoteDatabase::writeFinished, this,
            [this](const QString &testID, remotedb::RemoteDatabase::WriteOutcome outcome, const QString &reason,
                   quint64 send) {
                using Outcome = remotedb::RemoteDatabase::WriteOutcome;
                deliveryAnswered(testID, send, DestinationOutcomes::RemoteDatabase,
                                 outcome == Outcome::Failed       ? State::Failed
                                 : outcome == Outcome::Unanswered ? State::Unanswered
                                 : outcome == Outcome::Skipped    ? State::NotSent
                                                                  : State::Written,
                                 reason);
                emit remoteWriteFinished(testID, outcome, reason);
            });
    connect(m_remote, &remotedb::RemoteDatabase::connectionChanged, this, &Station::remoteConnectionChanged);
    connect(m_remote, &remotedb::RemoteDatabase::connectFinished, this, &Station::remoteConnectFinished);
    connect(m_remote, &remotedb::RemoteDatabase::personLookedUp, this, &Station::remotePersonLookedUp);
    // Only a running transfer shows its progress: a record that comes after
    // the transfer was ended (broken off, the database damaged) does not
    // count as received.
    connect(m_flow, &MeasurementFlow::batchProgress, this, [this](int handled, int stored, int notStored) {
        if (m_link->batchRunning())
            announceProgress(handled, stored, notStored);
    });
    // A damaged database file is told of once; from then on nothing is
    // written to it, so a batch transfer cannot store its records any more.
    connect(&storage::DatabaseHealth::instance(), &storage::DatabaseHealth::damaged, this,
            &Station::onDatabaseDamaged);
}

Station::~Station()
{
    m_pollTimer->stop();
    // What did not go out is named; the results stay stored, to be sent
    // again by hand.
    const QStringList unsent = stillSending();
    if (!unsent.isEmpty())
        qWarning().noquote() << "not sent when the program ended:" << unsent.join(QStringLiteral("; "));
    // Its thread ends first: a request under way is waited for as long as a
    // connection attempt may take; a write the remote database holds up
    // longer is left behind.
    m_remote->stopWithin(m_remoteLoginTimeoutSeconds * 1000 + 2000);
    delete m_remote;
    m_remote = nullptr;
}

void Station::stopRemoteDatabase(int ms)
{
    m_remote->stopWithin(ms);
}

void Station::readSettings(const QString &iniPath)
{
    qxlink::readLinkSettings(m_link->settings(), iniPath);
    m_remoteLoginTimeoutSeconds = remotedb::readLoginTimeout(iniPath);
    m_exitWaitMs = readExitWait(iniPath);
    m_uploads->uploader().setTimeoutMs(upload::readUploadTimeout(iniPath));
}

upload::UploadSettings Station::uploadSettings()
{
    upload::UploadSettings s;
    s.serverAddress = global::ServerAddress;
    s.reportAddress = global::ReportAddress;
    s.backupFolder = global::backupAddress;
    s.ftpMode = global::FTPmode;
    s.ftp = {global::FTPserverIP, global::FTPport, global::FTPuser, global::FTPpwd, global::FTPpath};
    return s;
}

remotedb::ConnectionSettings Station::remoteSettings() const
{
    remotedb::ConnectionSettings settings;
    settings.mode = global::DBmode;
    settings.type = global::DBtype;
    settings.server = global::DBserver;
    settings.database = global::DBname;
    settings.account = global::DBaccount;
    settings.password = global::DBpassword;
    settings.language = global::language;
    settings.loginTimeoutSeconds = m_remoteLoginTimeoutSeconds;
    return settings;
}

void Station::connectRemoteDatabase()
{
    qDebug() << "connectRemoteDB";
    m_remote->connectDatabase(remoteSettings());
}

bool Station::remoteWanted(bool automatic)
{
    // Read at each result: the settings dialog changes them at once. No
    // server set: the remote database is not set up.
    const bool mode = automatic ? global::DBmode == 0 : (global::DBmode == 0 || global::DBmode == 1);
    return mode && !global::DBserver.isEmpty();
}

void Station::writeBack(const QString &testID, const QSqlRecord &row, const QString &pictureName, bool byHand,
                        quint64 send)
{
    // What goes to the remote table is the row as stored, with the
    // connection settings of now.
    m_remote->writeResult({testID, row, pictureName, byHand, send}, remoteSettings());
}

bool Station::uploadAgain(const QString &testID, QString *error)
{
    const std::optional<QSqlRecord> row = storage::ResultTable().load(testID, error);
    if (!row)
        return false;
    emit resultGoesOut(testID, false);
    // Its picture, missing or cut (the program stopped between the row and
    // the picture), is made again for the sends that need it.
    const quint64 send = startDeliveries(testID, false, m_flow->remakePicture(testID, pictureSettings()));
    m_uploads->uploadFocused(testID, uploadSettings(), send);
    if (!remoteWanted(false)) {
        qDebug() << "设置不连接远程数据库,不上传";
        return true;
    }
    writeBack(testID, *row, QFileInfo(storage::resultText(*row, storage::ResultColumn::backupAddress)).fileName(),
              true, send);
    return true;
}

PictureSettings Station::pictureSettings()
{
    PictureSettings picture;
    picture.folder = global::backupAddress;
    // The sheet as the settings draw it, with the age of today (no answer
    // about an old report holds for a new result); the flow draws the stored
    // result.
    picture.report = report::settingsRequest();
    return picture;
}

QString Station::remakeNewestPicture()
{
    QString error;
    const std::optional<QString> newest = storage::ResultTable().newestStoredTestID(&error);
    if (!newest) {
        if (error.isEmpty())
            return QString(); // no result stored
        qWarning() << "the newest result could not be read, its picture not checked:" << error;
        return tr("最新的测试结果无法读取,它的报告图片没有检查:%1").arg(storage::failureReason(error));
    }
    const QString problem = m_flow->remakePicture(*newest, pictureSettings());
    if (!problem.isEmpty())
        qWarning().noquote() << "report picture not made again:" << problem;
    return problem;
}

void Station::receive(const QString &testID, const qxlink::ReceivedRecord &record)
{
    ReceivedMeasurement m;
    m.testID = testID;
    m.record = record;
    if (m_siteId.isEmpty()) {
        // A site read that could not run gives no identifier: the result
        // is refused rather than stored under an empty site.
        QString error;
        const QSqlRecord unit = settingstables::readRow(QStringLiteral("Unit"), 0, &error);
        if (error.isEmpty())
            m_siteId = unit.value(QStringLiteral("UUID")).toString();
        else
            m.siteReadFailure = error;
    }
    m.context = evaluation::contextFromGlobals(testID, m_siteId, m_link->deviceType(), m_link->pcControl(),
                                               m_link->batchRunning());
    if (m.context.pcControl && m_pcPerson)
        m.lockedPerson = m_pcPerson->locked;
    m.picture = pictureSettings();
    m_flow->receive(m);
}

void Station::onResultStored(const QString &testID, const storage::ResultValues &row, const QString &picturePath)
{
    // The result in focus is the one stored (its TestID may have moved on
    // to a free second), not the receive time the link gave it.
    moveFocus(testID);
    m_link->clearPersonText();
    emit resultStored(testID, row, picturePath);
    emit resultGoesOut(testID, true);
    const quint64 send = startDeliveries(testID, true, m_pictureProblems.take(testID));
    // Every stored result goes to the remote database when the mode says so,
    // and to the result server, the picture server and the FTP server as the
    // settings say: what is sent is read back from the stored row.
    if (remoteWanted(true)) {
        QString error;
        const std::optional<QSqlRecord> stored = storage::ResultTable().load(testID, &error);
        if (stored)
            writeBack(testID, *stored, QFileInfo(picturePath).fileName(), false, send);
        else
            deliveryAnswered(testID, send, DestinationOutcomes::RemoteDatabase, DestinationOutcomes::State::Failed,
                             tr("结果%1无法读取,没有写入远程数据库:%2").arg(testID, storage::failureReason(error)));
    }
    m_uploads->uploadStored(testID, picturePath, uploadSettings(), send);
}

void Station::moveFocus(const QString &testID)
{
    m_focus = testID;
    emit focusMoved(testID);
}

quint64 Station::startDeliveries(const QString &testID, bool automatic, const QString &pictureProblem)
{
    const upload::UploadSettings settings = uploadSettings();
    const upload::ResultUploads::Planned uploads = upload::ResultUploads::planned(settings, automatic);
    std::array<QString, DestinationOutcomes::DestinationCount> notSent;
    // No picture is saved without a backup folder: nothing is missing, and
    // a server that is set is told so, not "not set".
    const QString noFolder = tr("没有设置备份文件夹,不保存报告图片");
    if (uploads.pictureWithoutFolder)
        notSent[DestinationOutcomes::PictureServer] = noFolder;
    if (uploads.ftpWithoutFolder)
        notSent[DestinationOutcomes::Ftp] = noFolder;
    const quint64 send = m_deliveries.start(testID, {remoteWanted(automatic), uploads.json, uploads.picture, uploads.ftp},
                                            notSent, pictureProblem);
    emit destinationsChanged(m_deliveries.shown());
    return send;
}

void Station::deliveryAnswered(const QString &testID, quint64 send, DestinationOutcomes::Destination destination,
                               DestinationOutcomes::State state, const QString &reason)
{
    const bool changed = state == DestinationOutcomes::State::NotSent
                             ? m_deliveries.notSent(testID, send, destination, reason)
                             : m_deliveries.report(testID, send, destination, state, reason);
    if (!changed)
        return;
    emit destinationsChanged(m_deliveries.shown());
    if (m_deliveries.takeBatchFinished())
        emit batchDeliveriesFinished(m_deliveries.batch());
}

void Station::batchOver()
{
    if (!m_deliveries.batchOpen())
        return;
    m_deliveries.endBatch();
    emit destinationsChanged(m_deliveries.shown());
    if (m_deliveries.takeBatchFinished())
        emit batchDeliveriesFinished(m_deliveries.batch());
}

void Station::startPolling(int intervalMs)
{
    // Started once: a timer already running at the link's tick goes on.
    if (intervalMs > 0)
        m_pollTimer->start(intervalMs);
    else if (!m_pollTimer->isActive())
        m_pollTimer->start(m_link->tickIntervalMs());
    emit pollingChanged(true);
}

void Station::stopPolling()
{
    m_pollTimer->stop();
    emit pollingChanged(false);
}

bool Station::isPolling() const { return m_pollTimer->isActive(); }

int Station::pollIntervalMs() const { return m_pollTimer->interval(); }

QString Station::preparePerson(const PcTestPerson &person)
{
    if (serialMode()) {
        m_personFrame = qxlink::personToHex(person.uid, QByteArray("*"), person.male ? 0 : 1, person.birthYear,
                                            person.age, int(person.heightCm));
        m_link->setPersonFrame(m_personFrame);
        qDebug() << "person frame ready:" << m_personFrame.size() << "characters"; // it carries the person number
        return QStringLiteral("0");
    }
    const QString text = qxlink::netPersonText(person.uid, person.male, person.age, person.heightCm, person.clothes);
    m_link->setPersonText(text);
    return text;
}

bool Station::startPcControl(const PcTestPerson &person)
{
    // The age of the test: the birth date the register holds for the person
    // now (a save just before counts), on the day the test starts; the same
    // for both links, for the instrument and for the evaluation.
    const evaluation::PersonLookupAnswer found = evaluation::findRegisteredPerson(person.uid);
    if (found.unread()) {
        // A register that could not be read says nothing of the age: the
        // test does not start with a guessed one.
        qDebug() << "PC-controlled test not started: the register could not be read";
        emit warned(tr("主控测试状态"), tr("人员信息无法从数据库读出,主控测试没有开始:%1").arg(found.unreadReason),
                    QString());
        emit pcTestEnded(false);
        return false;
    }
    const std::optional<evaluation::RegisteredPerson> &stored = found.person;
    const int age = stored ? evaluation::registeredAge(*stored, Clock::instance().today()) : ages::UnknownAge;
    qDebug() << "age of the PC-controlled test:" << age;
    m_pcPerson = person;
    m_pcPerson->age = age;
    m_pcPerson->locked.age = age;
    if (serialMode()) {
        qDebug() << "start PC control in COM mode";
        preparePerson(*m_pcPerson);
        if (!m_link->pcControl()) {
            sendSerialText(*m_link, global::cmd02);
            qDebug() << "发送主控命令>>>>";
        } else {
            const QString clothes = qxlink::makeFrame0E(person.clothes);
            qDebug() << "发送人员信息>>>>";
            qDebug() << "发送衣服重量" << clothes;
            if (m_link->deviceType() != QLatin1String("BCA-K3"))
                m_link->sendSerial(qxlink::hexStringtoByteArray(clothes));
            qDebug() << "person frame ready:" << m_personFrame.size() << "characters";
            m_link->sendSerial(qxlink::hexStringtoByteArray(m_personFrame));
            qDebug() << "sending personal info-------------------------------------------";
        }
        return true;
    }
    qDebug() << "start PC control in net mode,PCCtrlState=" << qxlink::onOff(m_link->pcControl());
    m_link->requestPcControl();
    m_link->SendNetinfo();
    qDebug() << "start PC control in net mode";
    preparePerson(*m_pcPerson);
    return true;
}

void Station::stopPcControl()
{
    m_link->cancelPcControl();
    m_pcPerson.reset();
    emit pcTestEnded(false);
}

void Station::prepareBatch()
{
    m_flow->resetCounts();
    qDebug() << "仪器正在查询全部数据: ";
    m_link->prepareBatch();
}

void Station::requestBatchRecords()
{
    stopPolling();
    if (serialMode())
        sendSerialText(*m_link, global::cmd05);
}

void Station::beginBatch(const QString &netCommand)
{
    m_batchUnderWay = true;
    m_deliveries.beginBatch();
    m_link->startBatch();
    m_flow->resetCounts();
    if (global::commMode != QLatin1String("net")) {
        startPolling();
        sendSerialText(*m_link, global::cmd0D);
        return;
    }
    // The request goes out as the link's next command.
    const QAbstractSocket *socket = m_link->socket();
    if (socket && socket->state() == QAbstractSocket::ConnectedState && !netCommand.isEmpty())
        m_link->beginNetBatch(netCommand);
    startPolling();
}

void Station::endBatch()
{
    m_batchUnderWay = false;
    batchOver();
    m_link->endBatch();
    stopPolling();
}

void Station::closeBatch()
{
    if (m_link->batchRunning())
        endBatch();
    resumePolling();
}

void Station::resumePolling()
{
    // The link as the operator left it, not the connection of this moment:
    // a TCP link the instrument closed comes back only by the poll's tick,
    // and what waits for it (the stop of a batch) with it.
    if (global::commautoMode == QLatin1String("auto") && m_link->linkHeld())
        startPolling();
    else
        qDebug() << "不开始轮询";
}

void Station::abandonBatch()
{
    m_link->stopNetBatch();
}

Station::BatchCounts Station::batchCounts() const
{
    return {m_flow->handledCount(), m_flow->storedCount(), m_flow->notStoredCount(), m_flow->picturesNotSavedCount()};
}

QStringList Station::notStoredReasons() const { return m_flow->notStoredReasons(); }

QStringList Station::picturesNotSavedReasons() const { return m_flow->picturesNotSavedReasons(); }

// The one place that says when a batch transfer is over: over TCP when the
// count the instrument announced is handled, on the serial line when the
// link says the instrument has sent its last record.
void Station::announceProgress(int handled, int stored, int notStored)
{
    emit batchProgress(handled, stored, notStored);
    if (!m_batchUnderWay
        || !qxlink::batchTransferDone(global::commMode, handled, global::batchTotal, m_link->batchRunning()))
        return;
    qDebug() << "batch transfer received to its end: handled" << handled << "stored" << stored;
    emit batchFinished(handled, stored, notStored);
    endBatch();
}

void Station::onDatabaseDamaged(const QString &detail)
{
    const bool stopping = m_link->batchRunning();
    if (stopping) {
        qDebug() << "the database is damaged: the batch transfer ends";
        endBatch();
    }
    emit databaseDamaged(detail, stopping);
}

// ---------------------------------------------------------------- the link

qxlink::LinkSettings &Station::linkSettings() { return m_link->settings(); }

void Station::connectInstrument() { m_link->connectBCA(); }
void Station::disconnectInstrument() { m_link->disconnectBCA(); }
void Station::disconnectQuietly() { m_link->disconnectBCA2(); }
void Station::pollOnce() { m_link->checkBCAState(); }
void Station::forgetReceived() { m_link->clearReceived(); }
void Station::weighingEnded() { m_link->weighingEnded(); }
bool Station::linkOpen() const { return m_link->linkOpen(); }
bool Station::pcControl() const { return m_link->pcControl(); }
bool Station::batchRunning() const { return m_link->batchRunning(); }
QString Station::instrumentModel() const { return m_link->deviceType(); }

bool Station::instrumentReachable() const
{
    if (serialMode())
        return m_link->linkOpen();
    const QAbstractSocket *socket = m_link->socket();
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

void Station::lookUpRemotePerson(const QString &text) { m_remote->lookupPerson(text, remoteSettings()); }

// ---------------------------------------------------------------- the link by hand

void Station::lendLinkToHand()
{
    stopPolling();
    m_lentToHand = true;
    // A port open already is an open link.
    if (global::serialPort().isOpen())
        m_link->reportLinkOpen(true);
}

void Station::takeLinkBack()
{
    if (!m_lentToHand)
        return;
    m_lentToHand = false;
    qDebug() << "the link is back from the hand";
    // The hand read the link: whatever the session had kept from before
    // belongs to an exchange that is over.
    m_link->clearReceived();
    resumePolling();
}

Station::HandOpen Station::openLinkByHand()
{
    if (global::commMode == QLatin1String("serial")) {
        QSerialPort &port = global::serialPort();
        if (port.isOpen()) {
            m_link->reportLinkOpen(true);
            return HandOpen::AlreadyOpen;
        }
        if (global::portName.isEmpty())
            return HandOpen::NoPortChosen;
        qxlink::setUpInstrumentPort(port, global::portName, m_link->settings().serialReadBufferBytes);
        if (!port.open(QIODevice::ReadWrite)) {
            qDebug() << "串口打开出错" << global::portName << port.errorString();
            m_link->reportLinkOpen(false);
            return HandOpen::OpenFailed;
        }
        m_link->reportLinkOpen(true);
        return HandOpen::Opened;
    }
    if (global::commMode == QLatin1String("net")) {
        QTcpSocket &socket = global::tcpClient();
        if (global::deviceIP == m_link->settings().moduleAddress)
            qDebug() << "联网模块模式";
        if (socket.state() == QAbstractSocket::UnconnectedState) {
            qDebug() << "由于TCP已断开,重新连接";
            socket.connectToHost(QHostAddress(global::deviceIP), instrumentPort(), QIODevice::ReadWrite);
        }
        qDebug() << "tcp client state is:" << socket.state();
        // The link counts as open once the connection stands (its state
        // change tells the link); it is the operator's from now on.
        m_link->reportLinkOpen(socket.state() == QAbstractSocket::ConnectedState);
        m_link->reportNetLinkHeld(true);
        return HandOpen::Connecting;
    }
    return HandOpen::NoLinkMode;
}

Station::HandClosed Station::closeLinkByHand()
{
    HandClosed closed;
    QSerialPort &port = global::serialPort();
    closed.serialWasOpen = port.isOpen();
    if (closed.serialWasOpen) {
        port.clear();
        qDebug() << "关闭串口连接！！！！！";
        port.close();
    }
    QTcpSocket &socket = global::tcpClient();
    closed.netBefore = socket.state();
    if (closed.netBefore == QAbstractSocket::ConnectedState) {
        socket.disconnectFromHost();
        qDebug() << "断开TCP连接！！！！！";
    }
    m_link->reportLinkOpen(false);
    m_link->reportNetLinkHeld(false);
    return closed;
}

bool Station::writeSerialByHand(const QByteArray &bytes)
{
    QSerialPort &port = global::serialPort();
    if (!port.isOpen()) {
        qDebug() << "serial port not open; nothing written";
        return false;
    }
    port.write(bytes);
    return true;
}

bool Station::writeNetByHand(const QString &command)
{
    QTcpSocket &socket = global::tcpClient();
    if (socket.state() != QAbstractSocket::ConnectedState) {
        qDebug() << "error,not connected";
        return false;
    }
    const qint64 written = socket.write(qxlink::netBlock(command));
    qDebug() << "writeNumber=" << written;
    return true;
}

bool Station::serialPortOpen() const { return global::serialPort().isOpen(); }

QAbstractSocket::SocketState Station::netState() const { return global::tcpClient().state(); }

quint16 Station::instrumentPort() const
{
    const qxlink::LinkSettings &settings = m_link->settings();
    return qxlink::instrumentPortFor(global::deviceIP, settings.lanPort, settings.modulePort, settings.moduleAddress);
}

void Station::readByHand()
{
    QTcpSocket &socket = global::tcpClient();
    if (socket.bytesAvailable() <= 0)
        qDebug() << "没有收到网口信息";
    qDebug() << "Incomming data=" << socket.bytesAvailable();
    const QByteArray bytes = socket.readAll();
    const qxlink::ProbeNetReading reading =
        qxlink::ProbeReplies::interpretNet(bytes, m_link->deviceType(), m_link->batchRunning());
    // What the reply tells of the instrument holds for the link as well.
    if (reading.pcControl)
        m_link->reportPcControl(*reading.pcControl);
    if (reading.deviceType)
        m_link->reportDeviceType(*reading.deviceType);
    if (reading.batchTotal)
        global::batchTotal = *reading.batchTotal;
    qDebug() << "PCCtrlState =" << qxlink::onOff(m_link->pcControl());
    emit handNetRead(reading);
}

} // namespace measurement
