#include "station.h"

#include "global.h"
#include "globalcontext.h"
#include "personrecord.h"
#include "remotedatabase.h"
#include "reportrender.h"
#include "resulttable.h"
#include "serialframes.h"

#include <QDebug>
#include <QFileInfo>
#include <QSerialPort>
#include <QTcpSocket>
#include <QTimer>

namespace measurement {

namespace {

bool serialMode() { return global::commMode == QLatin1String("serial"); }

void sendSerialText(qxlink::LinkSession &link, const char *hexText)
{
    link.sendSerial(qxlink::hexStringtoByteArray(QLatin1String(hexText)));
}

} // namespace

// The session's partner: the station's own part of what the session hands
// up (records, polling, lost records), then what the window shows.
class Station::SessionPartner : public qxlink::LinkWindow
{
public:
    explicit SessionPartner(Station &station)
        : s(station)
    {
    }

    void showLinkState(const QString &text) override
    {
        emit s.linkStateShown(text);
        if (s.m_window)
            s.m_window->showLinkState(text);
    }
    void showLinkValid(bool valid) override
    {
        if (s.m_window)
            s.m_window->showLinkValid(valid);
    }
    void startPolling() override { s.startPolling(); }
    void stopPolling() override { s.stopPolling(); }
    void warn(const QString &title, const QString &text, const QString &buttonText) override
    {
        emit s.warned(title, text);
        if (s.m_window)
            s.m_window->warn(title, text, buttonText);
    }
    bool pcTestMode() const override { return s.m_window ? s.m_window->pcTestMode() : s.pcTestRunning(); }
    void unlockPersonInfo() override
    {
        s.m_pcPerson.reset();
        if (s.m_window)
            s.m_window->unlockPersonInfo();
    }
    void stopPCctrl() override
    {
        if (s.m_window)
            s.m_window->stopPCctrl();
        else
            s.stopPcControl();
    }
    QString netPersonText() override
    {
        if (s.m_window)
            return s.m_window->netPersonText();
        return s.m_pcPerson ? s.preparePerson(*s.m_pcPerson) : QString();
    }
    void saveTestData(const QString &testID, const qxlink::ReceivedRecord &record) override
    {
        s.receive(testID, record);
        // The PC-controlled test is over once its result is in.
        s.m_pcPerson.reset();
        if (s.m_window)
            s.m_window->saveTestData(testID, record);
    }
    void displayData() override
    {
        if (s.m_window)
            s.m_window->displayData();
    }
    void tidChanged(int batchIndex) override
    {
        if (s.m_window)
            s.m_window->tidChanged(batchIndex);
        emit s.batchProgress(qMax(s.m_flow->handledCount(), batchIndex), batchIndex, s.m_flow->notStoredCount());
    }
    void recordNotHandedOver() override
    {
        qDebug() << "a record arrived incomplete and is not stored";
        s.m_flow->recordLost();
        if (s.m_window)
            s.m_window->recordNotHandedOver();
    }
    void batchInterrupted(const QString &reason) override
    {
        qDebug() << "batch transfer interrupted:" << reason << "stored" << global::batchIndex;
        s.batchOver();
        emit s.batchInterrupted(reason, global::batchIndex);
        if (s.m_window)
            s.m_window->batchInterrupted(reason);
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
    , m_pollTimer(new QTimer(this))
{
    m_link->setSerialPort(&global::serialPort());
    m_link->setSocket(&global::tcpClient());
    connect(m_pollTimer, &QTimer::timeout, this, [this] { m_link->checkBCAState(); });
    qRegisterMetaType<DestinationOutcomes>();
    qRegisterMetaType<DestinationOutcomes::Batch>();
    connect(m_flow, &MeasurementFlow::pictureNotSaved, this,
            [this](const QString &testID, const QString &reason) { m_pictureProblems.insert(testID, reason); });
    connect(m_flow, &MeasurementFlow::resultStored, this, &Station::onResultStored);
    // Every answer of every destination, whichever result it is about.
    connect(m_uploads, &upload::ResultUploads::transferFinished, this,
            [this](upload::Transfer kind, const QString &testID, bool ok, const QString &reason) {
                deliveryAnswered(testID,
                                 kind == upload::Transfer::Json      ? DestinationOutcomes::ResultServer
                                 : kind == upload::Transfer::Picture ? DestinationOutcomes::PictureServer
                                                                     : DestinationOutcomes::Ftp,
                                 ok, reason);
            });
    connect(m_remote, &remotedb::RemoteDatabase::writeFinished, this,
            [this](const QString &testID, remotedb::RemoteDatabase::WriteOutcome outcome, const QString &reason) {
                using Outcome = remotedb::RemoteDatabase::WriteOutcome;
                deliveryAnswered(testID, DestinationOutcomes::RemoteDatabase, outcome != Outcome::Failed, reason,
                                 outcome == Outcome::Skipped);
            });
    // Only a running transfer shows its progress: a record that comes after
    // the transfer was ended (broken off, the database damaged) does not
    // count as received.
    connect(m_flow, &MeasurementFlow::batchProgress, this, [this](int handled, int stored, int notStored) {
        if (m_link->batchRunning())
            emit batchProgress(handled, stored, notStored);
    });
}

Station::~Station()
{
    m_pollTimer->stop();
    // Its thread ends first (a request under way is waited for).
    delete m_remote;
    m_remote = nullptr;
}

void Station::readSettings(const QString &iniPath)
{
    qxlink::readLinkSettings(m_link->settings(), iniPath);
    m_remoteLoginTimeoutSeconds = remotedb::readLoginTimeout(iniPath);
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

void Station::connectRemoteDatabase()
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
    m_remote->connectDatabase(settings);
}

bool Station::uploadAgain(const QString &testID, QString *error)
{
    const std::optional<storage::ResultValues> row = storage::ResultTable().loadValues(testID, error);
    if (!row)
        return false;
    emit resultGoesOut(testID, false);
    startDeliveries(testID, false, QString());
    m_uploads->uploadFocused(testID, uploadSettings());
    if (global::DBmode != 0 && global::DBmode != 1) {
        qDebug() << "设置不连接远程数据库,不上传";
        return true;
    }
    m_remote->writeResult({testID, *row, QFileInfo(row->backupAddress).fileName(), true});
    return true;
}

void Station::receive(const QString &testID, const qxlink::ReceivedRecord &record)
{
    ReceivedMeasurement m;
    m.testID = testID;
    m.record = record;
    m.context = evaluation::contextFromGlobals(testID, m_siteId, m_link->pcControl(), m_link->batchRunning());
    if (m.context.pcControl && m_pcPerson)
        m.lockedPerson = m_pcPerson->locked;
    m.picture.folder = global::backupAddress;
    // The sheet as the settings draw it; the flow draws the stored result.
    m.picture.report = report::requestFromGlobals();
    m_flow->receive(m);
}

void Station::onResultStored(const QString &testID, const storage::ResultValues &row, const QString &picturePath)
{
    ++global::batchIndex;
    // The result in focus is the one stored (its TestID may have moved on
    // to a free second), not the receive time the link gave it.
    global::currentTestID = testID;
    m_link->clearPersonText();
    emit resultStored(testID, row, picturePath);
    emit resultGoesOut(testID, true);
    startDeliveries(testID, true, m_pictureProblems.take(testID));
    // Every stored result goes to the remote database when the mode says so
    // (read at each result: the settings dialog changes it at once).
    if (global::DBmode == 0)
        m_remote->writeResult({testID, row, QFileInfo(picturePath).fileName()});
    // And to the result server, the picture server and the FTP server as the
    // settings say: what is sent is read back from the stored row.
    m_uploads->uploadStored(testID, picturePath, uploadSettings());
}

void Station::startDeliveries(const QString &testID, bool automatic, const QString &pictureProblem)
{
    const upload::UploadSettings settings = uploadSettings();
    const upload::ResultUploads::Planned uploads = upload::ResultUploads::planned(settings, automatic);
    const bool remote = automatic ? global::DBmode == 0 : (global::DBmode == 0 || global::DBmode == 1);
    std::array<QString, DestinationOutcomes::DestinationCount> notSet;
    if (uploads.noBackupFolder) {
        // No picture is saved without a backup folder: nothing is missing.
        notSet[DestinationOutcomes::PictureServer] = tr("没有设置备份文件夹,不保存报告图片");
        notSet[DestinationOutcomes::Ftp] = notSet[DestinationOutcomes::PictureServer];
    }
    m_deliveries.start(testID, {remote, uploads.json, uploads.picture, uploads.ftp}, notSet, pictureProblem);
    emit destinationsChanged(m_deliveries.shown());
}

void Station::deliveryAnswered(const QString &testID, DestinationOutcomes::Destination destination, bool ok,
                               const QString &reason, bool notSent)
{
    const bool changed = notSent ? m_deliveries.notSent(testID, destination, reason)
                                 : m_deliveries.report(testID, destination, ok, reason);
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
    // Started once, whatever timerState says (it may be left over from an
    // earlier station).
    if (intervalMs > 0) {
        m_pollTimer->start(intervalMs);
    } else if (global::timerState != QLatin1String("1") || !m_pollTimer->isActive()) {
        m_pollTimer->start(m_link->tickIntervalMs());
    }
    global::timerState = QStringLiteral("1");
}

void Station::stopPolling()
{
    m_pollTimer->stop();
    global::timerState = QStringLiteral("0");
}

bool Station::isPolling() const { return m_pollTimer->isActive(); }

int Station::pollIntervalMs() const { return m_pollTimer->interval(); }

QString Station::preparePerson(const PcTestPerson &person)
{
    if (serialMode()) {
        global::personInfoHex = qxlink::personToHex(person.uid, QByteArray("*"), person.male ? 0 : 1,
                                                    person.birthYear, int(person.heightCm));
        qDebug() << "person frame ready:" << global::personInfoHex.size() << "characters"; // it carries the person number
        return QStringLiteral("0");
    }
    const QString text = qxlink::netPersonText(person.uid, person.male, person.age, person.heightCm, person.clothes);
    m_link->setPersonText(text);
    return text;
}

void Station::startPcControl(const PcTestPerson &person)
{
    m_pcPerson = person;
    if (serialMode()) {
        qDebug() << "start PC control in COM mode";
        preparePerson(person);
        if (!m_link->pcControl()) {
            sendSerialText(*m_link, global::cmd02);
            qDebug() << "发送主控命令>>>>";
        } else {
            const QString clothes = qxlink::makeFrame0E(person.clothes);
            qDebug() << "发送人员信息>>>>";
            qDebug() << "发送衣服重量" << clothes;
            if (global::deviceType != QLatin1String("BCA-K3"))
                m_link->sendSerial(qxlink::hexStringtoByteArray(clothes));
            qDebug() << "person frame ready:" << global::personInfoHex.size() << "characters";
            m_link->sendSerial(qxlink::hexStringtoByteArray(global::personInfoHex));
            qDebug() << "sending personal info-------------------------------------------";
        }
        return;
    }
    qDebug() << "start PC control in net mode,PCCtrlState=" << qxlink::onOff(m_link->pcControl());
    global::OperateInfo = QStringLiteral("PCCTRL");
    m_link->SendNetinfo();
    qDebug() << "start PC control in net mode";
    preparePerson(person);
}

void Station::stopPcControl()
{
    m_link->cancelPcControl();
    m_pcPerson.reset();
}

void Station::prepareBatch()
{
    global::batchIndex = 0;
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
    m_deliveries.beginBatch();
    m_link->startBatch();
    global::batchIndex = 0;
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
    batchOver();
    m_link->endBatch();
    global::batchIndex = 0;
    stopPolling();
}

} // namespace measurement
