// The main window's side of the instrument link: connecting, polling, the
// PC-controlled test and batch collection. The link itself (its state, the
// tick and the reply handlers) is the window's LinkSession; the window gives
// it the serial port and the socket, its status widgets, its person panel and
// the hand-over of every complete result.
#include "mainwindow.h"

#include "evaluator.h"
#include "global.h"
#include "globalcontext.h"
#include "linksession.h"
#include "notifier.h"
#include "personrecord.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The window as the link session sees it; owns the session.
class WindowLink : public QObject, public qxlink::LinkWindow
{
public:
    explicit WindowLink(MainWindow *window)
        : QObject(window)
        , m_w(window)
        , session(*this)
    {
        session.setSerialPort(&global::serialPort());
        session.setSocket(&global::tcpClient());
    }

    void showLinkState(const QString &text) override { m_w->bcaStateEdit->setText(text); }
    void showLinkValid(bool valid) override
    {
        m_w->stateIconLabel->setPixmap(valid ? m_w->validPixmap : m_w->errorPixmap);
    }
    void startPolling() override { m_w->timerStart(); }
    void stopPolling() override { m_w->timerStop(); }
    void warn(const QString &title, const QString &text, const QString &buttonText) override
    {
        if (buttonText.isEmpty()) {
            Notifier::instance().warning(m_w, title, text);
            return;
        }
        Notifier::Message message;
        message.kind = Notifier::Kind::Warning;
        message.title = title;
        message.text = text;
        message.buttonTexts = QStringList{buttonText};
        Notifier::instance().show(m_w, message);
    }
    bool pcTestMode() const override { return m_w->newFlag == 2; }
    void unlockPersonInfo() override { m_w->unlockPersonInfo(); }
    void stopPCctrl() override { m_w->stopPCctrl(); }
    QString netPersonText() override
    {
        m_w->getPersonInfo();
        return session.personText;
    }
    void saveTestData(const QString &testID, const qxlink::ReceivedRecord &) override { m_w->saveTestData(testID); }
    void displayData() override { m_w->displayData(); }
    void uploadData2() override
    {
        // The uploads are slots of the window's data exchange; they are
        // called when the window has them.
        const QMetaObject *meta = m_w->metaObject();
        if (meta->indexOfMethod("uploadData2()") >= 0)
            QMetaObject::invokeMethod(m_w, "uploadData2", Qt::DirectConnection);
        else
            qDebug() << "uploadData2: no upload available";
        // The report picture is posted here only when uploadData2 posted none
        // (it posts it itself when an upload address is set).
        if (global::ReportAddress.startsWith(QLatin1String("http")) && global::ServerAddress.isEmpty()
            && meta->indexOfMethod("uploadBCAReport()") >= 0)
            QMetaObject::invokeMethod(m_w, "uploadBCAReport", Qt::DirectConnection);
    }
    void tidChanged(int batchIndex) override { emit m_w->tidChanged(batchIndex); }

    MainWindow *m_w;
    qxlink::LinkSession session;
};

std::optional<evaluation::RegisteredPerson> personRow(const QString &uid)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT Name,Sex,BirthYear,BirthMonth,BirthDay,Height FROM Person WHERE UID=?"));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return std::nullopt;
    evaluation::RegisteredPerson p;
    p.uid = uid;
    p.name = query.value(0).toString();
    p.sex = query.value(1).toString();
    p.birthYear = query.value(2).toInt();
    p.birthMonth = query.value(3).toInt();
    p.birthDay = query.value(4).toInt();
    p.height = query.value(5).toString().toDouble();
    return p;
}

} // namespace

qxlink::LinkSession &MainWindow::linkSession()
{
    if (!m_link)
        m_link = &(new WindowLink(this))->session;
    return *m_link;
}

void MainWindow::BeginBatch() { notYetAvailable("BeginBatch"); }
void MainWindow::startPCctrl() { notYetAvailable("startPCctrl"); }

void MainWindow::stopPCctrl()
{
    qDebug() << "stopPCctrl function";
    if (newFlag == 1) {
        Notifier::instance().warning(this, tr("主控测试:"),
                                     tr("当前在新增人员状态,无法停止主控,请先保存人员信息或关闭添加模式"));
        return;
    }
    linkSession().cancelPcControl();
    unlockPersonInfo();
}

void MainWindow::connectBCA() { linkSession().connectBCA(); }
void MainWindow::disconnectBCA() { linkSession().disconnectBCA(); }
void MainWindow::disconnectBCA2() { linkSession().disconnectBCA2(); }
void MainWindow::checkBCAState() { linkSession().checkBCAState(); }
void MainWindow::showNetState() { linkSession().showNetState(); }

void MainWindow::timerStart()
{
    qDebug() << "timerStart function";
    // The timer is connected once, whatever timerState says (it may be left
    // over from an earlier window).
    if (global::timerState != QLatin1String("1") || !pollTimer->isActive()) {
        connect(pollTimer, &QTimer::timeout, this, &MainWindow::checkBCAState, Qt::UniqueConnection);
        pollTimer->start(linkSession().tickIntervalMs());
        global::timerState = QStringLiteral("1");
    }
    qDebug() << "已经开始轮询";
}

void MainWindow::timerStop()
{
    qDebug() << "timerStop function";
    pollTimer->stop();
    disconnect(pollTimer, &QTimer::timeout, this, &MainWindow::checkBCAState);
    global::timerState = QStringLiteral("0");
}

void MainWindow::timerChange()
{
    qDebug() << "timerStart function";
    if (global::timerState == QLatin1String("0")) {
        connect(pollTimer, &QTimer::timeout, this, &MainWindow::checkBCAState, Qt::UniqueConnection);
        pollTimer->start(500);
        global::timerState = QStringLiteral("1");
    } else {
        timerStop();
    }
}

void MainWindow::timerStopConfig()
{
    timerStop();
    queryStateButton->show();
}

void MainWindow::timerStartConfig()
{
    timerStart();
    queryStateButton->hide();
}

QString MainWindow::getPersonInfo()
{
    qDebug() << "get personInfo";
    const bool male = qxlink::isMaleWord(sexCombo->currentText());
    if (global::commMode == QLatin1String("serial")) {
        global::personInfoHex = qxlink::personToHex(global::currentPerson, QByteArray("*"), male ? 0 : 1,
                                                    currentResult.BirthYear, int(currentResult.Height));
        qDebug() << "global::personInfoHex=" << global::personInfoHex;
        return QStringLiteral("0");
    }
    qxlink::LinkSession &link = linkSession();
    link.personText = qxlink::netPersonText(global::currentPerson, male, global::personAge, currentResult.Height,
                                            clothesEdit->text());
    link.sendPersonFlag = QStringLiteral("ON");
    return link.personText;
}

void MainWindow::saveTestData(QString testID)
{
    qDebug() << "saveTestData" << testID;
    const qxlink::ReceivedRecord record = linkSession().receivedRecord();

    evaluation::EvaluationInput input;
    input.context = evaluation::contextFromGlobals(testID, unitUUID);
    input.texts.personData = QString::fromUtf8(record.personData);
    input.texts.wholeData = QString::fromUtf8(record.wholeData);
    input.texts.segData = QString::fromUtf8(record.segData);
    input.texts.impCHData = QString::fromUtf8(record.impCHData);
    input.texts.impData = QString::fromUtf8(record.impData);
    input.texts.wholeDataNet = record.wholeDataNet;
    input.texts.impDataNet = record.impDataNet;
    if (input.context.pcControl) {
        evaluation::RegisteredPerson locked;
        locked.uid = currentResult.UID;
        locked.name = currentResult.Name;
        locked.sex = currentResult.Sex;
        locked.birthYear = currentResult.BirthYear;
        locked.height = currentResult.Height;
        locked.age = global::personAge;
        input.lockedPerson = locked;
    }
    input.lookup = personRow;

    const evaluation::Evaluation result = evaluation::evaluate(input);
    if (result.ok())
        qDebug() << "result evaluated, TestID" << testID << "UID" << result.values.UID;
    else
        qDebug() << "result not evaluated:" << result.problem;

    // The row goes into table Result from here once the storage is wired in.
    emit testDataHandedOver(testID, result.ok());

    newFlag = 0;
    unlockPersonInfo();
}
