// The main window's side of the instrument link: connecting, polling, the
// PC-controlled test and batch collection as the operator asks for them. The
// link itself (its state, the tick and the reply handlers), the storing of
// every complete result and where it goes from there belong to the
// measurement station; the window is the station's window (LinkView), shows
// what the session and the flow announce and asks the station for the rest.
#include "mainwindow.h"

#include "databasehealth.h"
#include "resulttable.h"

#include "batchdlg.h"
#include "clock.h"
#include "global.h"
#include "linksession.h"
#include "pcteststart.h"
#include "sexwords.h"
#include "personrules.h"
#include "privacy.h"
#include "notifier.h"
#include "measurementflow.h"
#include "personrecord.h"
#include "station.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpSocket>

// The window as the link session sees it through the station: what it
// shows and what the person panel answers. The station has done its own
// part (stored the record, counted the lost one) before the window hears.
class MainWindow::LinkView : public qxlink::LinkWindow
{
public:
    explicit LinkView(MainWindow *window)
        : m_w(window)
    {
    }

    void showLinkState(const QString &text) override { m_w->bcaStateEdit->setText(text); }
    void showLinkValid(bool valid) override
    {
        m_w->stateIconLabel->setPixmap(valid ? m_w->validPixmap : m_w->errorPixmap);
    }
    // The station polls; the window's buttons follow its timer.
    void startPolling() override {}
    void stopPolling() override {}
    void warn(const QString &title, const QString &text, const QString &buttonText) override
    {
        if (buttonText.isEmpty()) {
            Notifier::instance().warning(m_w->boxParent(), title, text);
            return;
        }
        Notifier::Message message;
        message.kind = Notifier::Kind::Warning;
        message.title = title;
        message.text = text;
        message.buttonTexts = QStringList{buttonText};
        Notifier::instance().show(m_w->boxParent(), message);
    }
    bool pcTestMode() const override { return m_w->newFlag == 2; }
    void unlockPersonInfo() override { m_w->unlockPersonInfo(); }
    void stopPCctrl() override { m_w->stopPCctrl(); }
    QString netPersonText() override { return m_w->getPersonInfo(); }
    // The station has stored the result; the test in the panel is over.
    void saveTestData(const QString &, const qxlink::ReceivedRecord &) override { m_w->releasePanelAfterTest(); }
    void displayData() override { m_w->displayData(); }
    void tidChanged(int batchIndex) override { emit m_w->tidChanged(batchIndex); }

    void batchInterrupted(const QString &reason) override
    {
        const int stored = global::batchIndex;
        const measurement::MeasurementFlow &flow = m_w->measurementFlow();
        if (m_w->m_batchDialog)
            m_w->m_batchDialog->showInterrupted(flow.handledCount(), stored, flow.notStoredCount());
        Notifier::instance().warning(
            m_w->boxParent(), MainWindow::tr("批量传输"),
            MainWindow::tr("%1,批量传输已停止。已保存 %2 条记录,正在接收的记录未保存。"
                           "请在仪器恢复连接后重新开始批量采集,已保存的记录不会重复保存。")
                .arg(reason)
                .arg(stored));
    }

private:
    MainWindow *m_w;
};

qxlink::LinkSession &MainWindow::linkSession() { return m_station->link(); }

QWidget *MainWindow::boxParent()
{
    // A dialog the operator works in is modal: a box over the window behind
    // it would bring that window up and hide the dialog.
    if (QWidget *dialog = QApplication::activeModalWidget())
        return dialog;
    return this;
}

measurement::MeasurementFlow &MainWindow::measurementFlow() { return m_station->flow(); }

// ---------------------------------------------------------------- PC-controlled test

void MainWindow::startPCctrl()
{
    qDebug() << "startPCctrl function";
    qDebug() << "global::currentPerson=" << maskIdNumber(global::currentPerson);
    if (global::currentPerson.isEmpty()) {
        Notifier::instance().warning(this, tr("主控测试状态"), tr("请先选择接受测试的人员"));
        return;
    }
    if (newFlag == 1) {
        Notifier::instance().warning(this, tr("主控测试:"),
                                     tr("当前在新增人员状态,无法开始主控,请先保存人员信息或关闭添加模式"));
        return;
    }
    // Every check comes before the window changes mode: a refused start
    // leaves the window as it was.
    const double h = personrules::heightInputCm(heightEdit->text(), inchEdit->text(), global::measure);
    qDebug() << "heightinput=" << h;

    const QString title = tr("主控测试状态");
    if (!linkSession().linkOpen()) {
        Notifier::instance().warning(this, title, tr("请检查仪器连接"));
        return;
    }
    pcteststart::PcTestPanel panel;
    panel.uid = uidEdit->text();
    panel.name = nameEdit->text();
    panel.sexText = sexCombo->currentText();
    panel.heightText = heightEdit->text();
    panel.inchText = inchEdit->text();
    panel.measure = global::measure;
    panel.birthYear = birthYearSpin->value();
    pcteststart::PcTestRecord record;
    if (const std::optional<evaluation::RegisteredPerson> row = evaluation::findRegisteredPerson(global::currentPerson)) {
        record.name = row->name;
        record.sex = row->sex;
        record.birthYear = QString::number(row->birthYear);
        record.heightCm = row->height;
    }
    using R = pcteststart::PcStartRefusal;
    const R refusal = pcteststart::pcStartRefusal(panel, record);
    if (refusal != R::None) {
        qDebug() << "PC-controlled test refused:" << int(refusal) << "panel height" << h << "table height"
                 << record.heightCm << "table birth year" << record.birthYear;
        QString text;
        switch (refusal) {
        case R::IncompleteEntry: text = tr("检查个人信息输入是否完整"); break;
        case R::NoHeight: text = tr("没有身高信息,无法测试"); break;
        case R::NoSex: text = tr("请选择性别"); break;
        case R::NoBirthYear: text = tr("该人员没有出生年份,请输入出生年份并保存人员后再开始主控"); break;
        case R::HeightOutOfRange: text = tr("身高不在正常范围内!"); break;
        case R::NameDiffers: text = tr("该ID号人员的姓名信息,与数据库信息不符,请查证并保存人员后再开始主控"); break;
        case R::SexDiffers: text = tr("该ID号人员的性别信息,与数据库信息不符,请查证并保存人员后再开始主控"); break;
        case R::BirthYearDiffers:
            text = tr("该ID号人员的生日信息,与数据库信息不符,请查证并保存人员后再开始主控");
            break;
        case R::HeightDiffers: text = tr("该ID号人员的身高信息,与数据库信息不符,请查证并保存人员后再开始主控"); break;
        case R::None: break;
        }
        Notifier::instance().warning(this, title, text);
        return;
    }
    // What the instrument could not be sent is refused here, naming the
    // field, rather than stalling or being refused by the instrument.
    switch (qxlink::personRecordProblem(panel.uid, panel.birthYear, Clock::instance().today().year())) {
    case qxlink::PersonRecordProblem::Number:
        Notifier::instance().warning(this, title,
                                     tr("该人员编号无法发送给仪器(为空、含有“#”或过长),请修改人员编号并保存后再开始主控"));
        return;
    case qxlink::PersonRecordProblem::BirthYear:
        Notifier::instance().warning(this, title, tr("出生年份晚于今年,请修改出生日期并保存后再开始主控"));
        return;
    case qxlink::PersonRecordProblem::None:
        break;
    }
    const bool serial = global::commMode == QLatin1String("serial");
    if (!serial && global::tcpClient().state() != QAbstractSocket::ConnectedState) {
        qDebug() << "start PC control in net mode,PCCtrlState=" << qxlink::onOff(linkSession().pcControl());
        Notifier::Message message;
        message.kind = Notifier::Kind::Warning;
        message.title = tr("警告");
        message.text = tr("网络连接异常!");
        message.buttons = QMessageBox::Cancel;
        Notifier::instance().show(this, message);
        return;
    }

    newFlag = 2;
    lockPersonInfo(h);
    m_station->startPcControl(panelPerson());
}

void MainWindow::stopPCctrl()
{
    qDebug() << "stopPCctrl function";
    if (newFlag == 1) {
        Notifier::instance().warning(this, tr("主控测试:"),
                                     tr("当前在新增人员状态,无法停止主控,请先保存人员信息或关闭添加模式"));
        return;
    }
    m_station->stopPcControl();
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
    m_station->startPolling();
    qDebug() << "已经开始轮询";
}

void MainWindow::timerStop()
{
    qDebug() << "timerStop function";
    m_station->stopPolling();
}

void MainWindow::timerChange()
{
    qDebug() << "timerStart function";
    if (global::timerState == QLatin1String("0"))
        m_station->startPolling(500);
    else
        timerStop();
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

measurement::PcTestPerson MainWindow::panelPerson() const
{
    measurement::PcTestPerson person;
    person.uid = global::currentPerson;
    person.male = sexwords::isMale(sexCombo->currentText());
    person.birthYear = currentResult.BirthYear;
    person.heightCm = currentResult.Height;
    person.age = global::personAge;
    person.clothes = clothesEdit->text();
    person.locked.uid = currentResult.UID;
    person.locked.name = currentResult.Name;
    person.locked.sex = currentResult.Sex;
    person.locked.birthYear = currentResult.BirthYear;
    person.locked.height = currentResult.Height;
    person.locked.age = global::personAge;
    return person;
}

QString MainWindow::getPersonInfo()
{
    qDebug() << "get personInfo";
    return m_station->preparePerson(panelPerson());
}

void MainWindow::releasePanelAfterTest()
{
    // The panel is released after a PC-controlled test; the operator's
    // add-person form stays as it is when a test started on the instrument
    // ends.
    if (newFlag != 1) {
        newFlag = 0;
        unlockPersonInfo();
    }
}

void MainWindow::connectFlow()
{
    m_linkView.reset(new LinkView(this));
    m_station->attachWindow(m_linkView.get());
    measurement::MeasurementFlow &flow = m_station->flow();
    connect(&flow, &measurement::MeasurementFlow::recordEvaluated, this, &MainWindow::testDataHandedOver);
    // The station has counted the stored result; it goes out after the
    // window has shown it.
    connect(m_station, &measurement::Station::resultStored, this, &MainWindow::showStoredResult);
    connect(&flow, &measurement::MeasurementFlow::resultStoredWithNote, this, &MainWindow::showStoredResultNote);
    connect(&flow, &measurement::MeasurementFlow::duplicateReceived, this, &MainWindow::showStoredBefore);
    connect(&flow, &measurement::MeasurementFlow::resultRefused, this, &MainWindow::showRefusedResult);
    // A damaged database file is announced once; from then on nothing is
    // written to it. A batch transfer cannot store its records any more: it
    // ends here, told in the same message.
    connect(&storage::DatabaseHealth::instance(), &storage::DatabaseHealth::damaged, this, [this](const QString &detail) {
        QString text = storage::DatabaseHealth::operatorText(detail);
        if (linkSession().batchRunning()) {
            qDebug() << "the database is damaged: the batch transfer ends";
            const measurement::MeasurementFlow &flow = m_station->flow();
            if (m_batchDialog)
                m_batchDialog->showInterrupted(flow.handledCount(), flow.storedCount(), flow.notStoredCount());
            EndBatch();
            text += QLatin1Char('\n') + tr("批量传输已停止。");
        }
        Notifier::instance().warning(boxParent(), tr("数据库已损坏"), text);
    });
    // The open batch dialog shows the transfer's progress as the station
    // announces it: the station passes on the flow's counts only while the
    // transfer runs, and the link's own notice of its end always.
    connect(m_station, &measurement::Station::batchProgress, this, [this](int handled, int stored, int notStored) {
        if (m_batchDialog) {
            m_batchDialog->setNotStoredReasons(m_station->flow().notStoredReasons());
            emit batchProgress(handled, stored, notStored);
        }
    });
}

void MainWindow::showStoredResult(const QString &testID, const storage::ResultValues &v,
                                  const QString &picturePath)
{
    takeShownResult(testID, v, picturePath);
    emit tidChanged(global::batchIndex);
    qDebug() << "Now, tid=" << global::batchIndex;
    emit testDataStored(testID, true);
}

void MainWindow::showStoredBefore(const QString &testID)
{
    qDebug() << "the measurement was stored before, under TestID" << testID;
    // The window shows the stored result, never a TestID without a row.
    QString error;
    const std::optional<storage::ResultValues> stored =
        testID.isEmpty() ? std::nullopt : storage::ResultTable().loadValues(testID, &error);
    if (stored) {
        takeShownResult(testID, *stored, stored->backupAddress);
        linkSession().clearPersonText(); // the person's test is done with
    } else
        qDebug() << "the earlier result could not be read:" << error;
    emit testDataStored(testID, false);
    // A batch counts it in its dialog, without a box for each record.
    if (stored && !linkSession().batchRunning())
        Notifier::instance().information(
            boxParent(), tr("测试结果"), tr("该测量结果之前已保存(测试编号 %1),不再重复保存;现在显示的是已保存的结果。").arg(testID));
}

void MainWindow::takeShownResult(const QString &testID, const storage::ResultValues &v, const QString &picturePath)
{
    currentResult.UID = v.UID;
    currentResult.Name = v.Name;
    currentResult.Sex = v.Sex;
    currentResult.BirthYear = v.BirthYear;
    currentResult.Height = v.Height;
    currentResult.Weight = v.Weight;
    currentResult.PBF = v.PBF;
    currentResult.BMR = v.BMR;
    currentResult.Muscle = v.Muscle;
    currentResult.BMI = v.BMI;
    currentResult.BodyType = v.BodyType;
    reportPicName = QFileInfo(v.backupAddress).fileName();
    reportPathName = picturePath;
    global::currentTestID = testID;
}

void MainWindow::showStoredResultNote(const QString &testID, const QString &text)
{
    qDebug() << "stored result" << testID << "note:" << text;
    // A batch goes on to its end without a box for each record.
    if (!linkSession().batchRunning())
        Notifier::instance().warning(boxParent(), tr("测试结果"), text);
}

void MainWindow::showRefusedResult(const QString &testID, const QString &operatorText)
{
    emit testDataStored(testID, false);
    // A batch goes on to its end; its dialog counts what was not stored. A
    // damaged database has been told of once, with what to do.
    if (!linkSession().batchRunning() && !operatorText.isEmpty()
        && !storage::DatabaseHealth::instance().isDamaged())
        Notifier::instance().warning(boxParent(), tr("测试结果"), operatorText);
}

// ---------------------------------------------------------------- batch collection

void MainWindow::BeginBatch()
{
    qDebug() << "BeginBatch function";
    m_station->prepareBatch();
    if (global::commMode == QLatin1String("serial")) {
        if (global::deviceType != QLatin1String("BCA-M4"))
            Notifier::instance().warning(this, tr("批量传输"), tr("仪器请进入查询界面，输入编号范围查询"));
        timerStop();
        if (!linkSession().linkOpen()) {
            Notifier::instance().warning(this, tr("批量传输"), tr("请检查仪器连接"));
            return;
        }
        batchCollect();
        return;
    }
    if (global::tcpClient().state() == QAbstractSocket::ConnectedState) {
        Notifier::instance().warning(this, tr("批量传输"), tr("仪器请返回首页，软件上按采集时间传输或选择全部数据"));
        batchCollect();
        return;
    }
    bcaStateEdit->setText(tr("仪器未连接"));
    Notifier::instance().warning(this, tr("批量传输"), tr("请检查仪器连接"));
    linkSession().stopNetBatch();
}

void MainWindow::batchCollect()
{
    qDebug() << "batch collect function";
    m_station->requestBatchRecords();
    batchdlg dialog(linkSession());
    m_batchDialog = &dialog;
    connect(&dialog, SIGNAL(signBeginBatch()), this, SLOT(BeginBatch2()));
    connect(&dialog, SIGNAL(signEndBatch()), this, SLOT(EndBatch()));
    connect(&dialog, SIGNAL(signRefreshBatch()), this, SLOT(timerChange()));
    connect(&dialog, SIGNAL(signclear()), this, SLOT(clear()));
    // A record that was handed over but not stored counts as handled and
    // not as stored, so a transfer reaches its end either way.
    connect(this, SIGNAL(batchProgress(int,int,int)), &dialog, SLOT(displayBatchProgress(int,int,int)));
    openDialog(&dialog);
    m_batchDialog = nullptr;
    if (global::commautoMode == QLatin1String("auto") && linkSession().linkOpen())
        timerStart();
}

void MainWindow::BeginBatch2()
{
    qDebug() << "开始批量查询 BeginBatch2 function";
    if (global::commMode == QLatin1String("net")) {
        const QAbstractSocket *socket = linkSession().socket();
        const bool connected = socket && socket->state() == QAbstractSocket::ConnectedState;
        bcaStateEdit->setText(connected ? tr("仪器正在查询全部数据") : tr("仪器未连接"));
    }
    // The dialog's request goes out as the link's next command.
    m_station->beginBatch(m_batchDialog ? m_batchDialog->batchCommand() : QString());
}

void MainWindow::EndBatch()
{
    qDebug() << "EndBatch function";
    m_station->endBatch();
}
