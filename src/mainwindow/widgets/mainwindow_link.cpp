// The main window's side of the instrument link: connecting, polling, the
// PC-controlled test and batch collection as the operator asks for them. The
// link itself (its state, the tick and the reply handlers), the storing of
// every complete result and where it goes from there belong to the
// measurement station; the window calls the station's operations and shows
// what the station announces.
#include "mainwindow.h"
#include "personinfocus.h"
#include "resultinfocus.h"

#include "databasehealth.h"
#include "failurereason.h"
#include "resulttable.h"

#include "batchdlg.h"
#include "clock.h"
#include "global.h"
#include "pcteststart.h"
#include "sexwords.h"
#include "personrules.h"
#include "privacy.h"
#include "notifier.h"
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

QWidget *MainWindow::boxParent()
{
    // A dialog the operator works in is modal: a box over the window behind
    // it would bring that window up and hide the dialog.
    if (QWidget *dialog = QApplication::activeModalWidget())
        return dialog;
    return this;
}

// ---------------------------------------------------------------- PC-controlled test

void MainWindow::startPCctrl()
{
    qDebug() << "startPCctrl function";
    const QString person = global::personInFocus().uid();
    qDebug() << "person in focus:" << maskIdNumber(person);
    if (person.isEmpty()) {
        Notifier::instance().warning(this, tr("主控测试状态"), tr("请先选择接受测试的人员"));
        return;
    }
    if (newFlag == 1) {
        Notifier::instance().warning(this, tr("主控测试:"),
                                     tr("当前在新增人员状态,无法开始主控,请先保存人员信息或关闭添加模式"));
        return;
    }
    // The panel shows the person in focus (a refresh or a search never
    // leaves another person there).
    if (uidEdit->text() != person) {
        Notifier::instance().warning(this, tr("主控测试状态"), tr("请先选择接受测试的人员"));
        return;
    }
    // Every check comes before the window changes mode: a refused start
    // leaves the window as it was.
    const double h = mainwindowrules::heightCm(m_heightEntry).value_or(0.0);
    qDebug() << "heightinput=" << h;

    const QString title = tr("主控测试状态");
    if (!m_station->linkOpen()) {
        Notifier::instance().warning(this, title, tr("请检查仪器连接"));
        return;
    }
    pcteststart::PcTestPanel panel;
    panel.uid = uidEdit->text();
    panel.name = nameEdit->text();
    panel.sexText = sexCombo->currentText();
    // The height as the operator left it, in the units it was typed in
    // (the register's in cm): never a conversion the panel shows of it.
    panel.heightText = m_heightEntry.height;
    panel.inchText = m_heightEntry.inches;
    panel.measure = m_heightEntry.registered ? QStringLiteral("SI") : m_heightEntry.measure;
    panel.birthYear = birthYearSpin->value();
    pcteststart::PcTestRecord record;
    const evaluation::PersonLookupAnswer found = evaluation::findRegisteredPerson(person);
    if (found.unread()) {
        // Not read is not "not registered": nothing is compared, nothing starts.
        Notifier::instance().warning(this, title,
                                     tr("人员信息无法从数据库读出,主控测试没有开始:%1").arg(found.unreadReason));
        return;
    }
    if (const std::optional<evaluation::RegisteredPerson> &row = found.person) {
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
    if (!m_station->instrumentReachable()) {
        qDebug() << "start PC control in net mode,PCCtrlState=" << qxlink::onOff(m_station->pcControl());
        Notifier::Message message;
        message.kind = Notifier::Kind::Warning;
        message.title = tr("警告");
        message.text = tr("网络连接异常!");
        message.buttons = QMessageBox::Cancel;
        Notifier::instance().show(this, message);
        return;
    }

    // The panel agrees with the register: the register's person is
    // measured (feet and inches show its height only to the whole inch).
    newFlag = 2;
    lockPersonInfo(record.heightCm);
    currentResult.Name = record.name;
    currentResult.BirthYear = record.birthYear.toInt();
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
    // The panel is released when the station says the test has ended.
    m_station->stopPcControl();
}

void MainWindow::connectBCA() { m_station->connectInstrument(); }
void MainWindow::disconnectBCA() { m_station->disconnectInstrument(); }
void MainWindow::disconnectBCA2() { m_station->disconnectQuietly(); }
void MainWindow::checkBCAState() { m_station->pollOnce(); }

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
    if (!m_station->isPolling())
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
    // Its age is the station's: from the birth date the register holds when
    // the test starts.
    measurement::PcTestPerson person;
    person.uid = global::personInFocus().uid();
    person.male = sexwords::isMale(sexCombo->currentText());
    person.birthYear = currentResult.BirthYear;
    person.heightCm = currentResult.Height;
    person.clothes = clothesEdit->text();
    person.locked.uid = currentResult.UID;
    person.locked.name = currentResult.Name;
    person.locked.sex = currentResult.Sex;
    person.locked.birthYear = currentResult.BirthYear;
    person.locked.height = currentResult.Height;
    return person;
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
    using measurement::Station;
    connect(m_station, &Station::linkStateShown, bcaStateEdit, &QLineEdit::setText);
    connect(m_station, &Station::linkValidShown, this,
            [this](bool valid) { stateIconLabel->setPixmap(valid ? validPixmap : errorPixmap); });
    connect(m_station, &Station::warned, this, [this](const QString &title, const QString &text, const QString &buttonText) {
        if (buttonText.isEmpty()) {
            Notifier::instance().warning(boxParent(), title, text);
            return;
        }
        Notifier::Message message;
        message.kind = Notifier::Kind::Warning;
        message.title = title;
        message.text = text;
        message.buttonTexts = QStringList{buttonText};
        Notifier::instance().show(boxParent(), message);
    });
    // The test in the panel is over (its result stored, or stopped).
    connect(m_station, &Station::pcTestEnded, this, [this] { releasePanelAfterTest(); });
    // The result in focus is shown (tidChanged: displayData).
    connect(m_station, &Station::resultInFocus, this, [this] { emit tidChanged(m_station->batchCounts().stored); });
    connect(m_station, &Station::recordEvaluated, this, &MainWindow::testDataHandedOver);
    // The station has counted the stored result; it goes out after the
    // window has shown it.
    connect(m_station, &Station::resultStored, this, &MainWindow::showStoredResult);
    connect(m_station, &Station::resultStoredWithNote, this, &MainWindow::showStoredResultNote);
    connect(m_station, &Station::duplicateReceived, this, &MainWindow::showStoredBefore);
    connect(m_station, &Station::resultRefused, this, &MainWindow::showRefusedResult);
    connect(m_station, &Station::batchInterrupted, this, [this](const QString &reason, int, int stored, int) {
        Notifier::instance().warning(
            boxParent(), MainWindow::tr("批量传输"),
            MainWindow::tr("%1,批量传输已停止。已保存 %2 条记录,正在接收的记录未保存。"
                           "请在仪器恢复连接后重新开始批量采集,已保存的记录不会重复保存。")
                .arg(reason)
                .arg(stored));
    });
    // A damaged database file is announced once; from then on nothing is
    // written to it. A batch transfer the station ended for it is told in
    // the same message.
    connect(m_station, &Station::databaseDamaged, this, [this](const QString &detail, bool batchStopped) {
        QString text = storage::DatabaseHealth::operatorText(detail);
        if (batchStopped)
            text += QLatin1Char('\n') + tr("批量传输已停止。");
        Notifier::instance().warning(boxParent(), tr("数据库已损坏"), text);
    });
}

void MainWindow::showStoredResult(const QString &testID, const storage::ResultValues &v,
                                  const QString &picturePath)
{
    takeShownResult(testID, v, picturePath);
    emit tidChanged(m_station->batchCounts().stored);
    emit testDataStored(testID, true);
}

void MainWindow::showStoredBefore(const QString &testID, const QString &pictureProblem)
{
    qDebug() << "the measurement was stored before, under TestID" << testID;
    // The window shows the stored result, never a TestID without a row.
    QString error;
    const std::optional<storage::ResultValues> stored =
        testID.isEmpty() ? std::nullopt : storage::ResultTable().loadValues(testID, &error);
    if (stored) {
        takeShownResult(testID, *stored, stored->backupAddress);
    } else if (!error.isEmpty()) {
        // What the window shows is not that result: said where a result
        // that could not be read is said.
        qDebug() << "the earlier result could not be read:" << error;
        showResultReadProblem(tr("结果%1无法读取:%2。上面显示的不是这个结果,请稍后再选它。")
                                  .arg(testID, storage::failureReason(error)));
    }
    emit testDataStored(testID, false);
    // A batch counts it (and a picture not made again) in its dialog,
    // without a box for each record.
    if (m_station->batchRunning() || testID.isEmpty() || (!stored && error.isEmpty()))
        return;
    QString text = stored ? tr("该测量结果之前已保存(测试编号 %1),不再重复保存;现在显示的是已保存的结果。").arg(testID)
                          : tr("该测量结果之前已保存(测试编号 %1),不再重复保存;已保存的结果现在无法读取:%2")
                                .arg(testID, storage::failureReason(error));
    if (!pictureProblem.isEmpty())
        text += QLatin1Char('\n') + pictureProblem;
    // A picture missing and made again that could not be saved is a warning.
    if (!pictureProblem.isEmpty())
        Notifier::instance().warning(boxParent(), tr("测试结果"), text);
    else
        Notifier::instance().information(boxParent(), tr("测试结果"), text);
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
    global::resultInFocus().setTestID(testID);
}

void MainWindow::showStoredResultNote(const QString &testID, const QString &text)
{
    qDebug() << "stored result" << testID << "note:" << text;
    // A batch goes on to its end without a box for each record.
    if (!m_station->batchRunning())
        Notifier::instance().warning(boxParent(), tr("测试结果"), text);
}

void MainWindow::showRefusedResult(const QString &testID, const QString &operatorText)
{
    emit testDataStored(testID, false);
    // A batch goes on to its end; its dialog counts what was not stored. A
    // damaged database has been told of once, with what to do.
    if (!m_station->batchRunning() && !operatorText.isEmpty()
        && !storage::DatabaseHealth::instance().isDamaged())
        Notifier::instance().warning(boxParent(), tr("测试结果"), operatorText);
}

// ---------------------------------------------------------------- batch collection

void MainWindow::BeginBatch()
{
    qDebug() << "BeginBatch function";
    m_station->prepareBatch();
    if (global::commMode == QLatin1String("serial")) {
        if (m_station->instrumentModel() != QLatin1String("BCA-M4"))
            Notifier::instance().warning(this, tr("批量传输"), tr("仪器请进入查询界面，输入编号范围查询"));
        timerStop();
        if (!m_station->linkOpen()) {
            Notifier::instance().warning(this, tr("批量传输"), tr("请检查仪器连接"));
            return;
        }
        batchCollect();
        return;
    }
    if (m_station->instrumentReachable()) {
        Notifier::instance().warning(this, tr("批量传输"), tr("仪器请返回首页，软件上按采集时间传输或选择全部数据"));
        batchCollect();
        return;
    }
    bcaStateEdit->setText(tr("仪器未连接"));
    Notifier::instance().warning(this, tr("批量传输"), tr("请检查仪器连接"));
    m_station->abandonBatch();
}

void MainWindow::batchCollect()
{
    qDebug() << "batch collect function";
    m_station->requestBatchRecords();
    batchdlg dialog(*m_station);
    connect(&dialog, &batchdlg::signBeginBatch, this, &MainWindow::BeginBatch2);
    connect(&dialog, &batchdlg::signRefreshBatch, this, &MainWindow::timerChange);
    openDialog(&dialog);
    m_station->closeBatch();
}

void MainWindow::BeginBatch2()
{
    qDebug() << "开始批量查询 BeginBatch2 function";
    // The dialog begins the transfer with the station; the status line says so.
    if (global::commMode == QLatin1String("net"))
        bcaStateEdit->setText(m_station->instrumentReachable() ? tr("仪器正在查询全部数据") : tr("仪器未连接"));
}

void MainWindow::EndBatch()
{
    qDebug() << "EndBatch function";
    m_station->endBatch();
}
