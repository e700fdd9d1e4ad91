#include "batchdlg.h"

#include "clock.h"
#include "global.h"
#include "lockwait.h"
#include "netprotocol.h"
#include "plainbuddy.h"
#include "station.h"
#include "windowfit.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>

namespace {

QSpinBox *dateBox(int minimum, int maximum, int value)
{
    auto *box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setSingleStep(1);
    box->setValue(value);
    return box;
}

// A word-wrapped label keeps all its lines in sight: its row is given the
// height of its text wrapped as wide as the dialog leaves it inside the
// margins of its layouts, and the dialog grows for it.
void keepLinesInSight(QLabel *label, int dialogWidth)
{
    // In the font the dialog's style sheet gives it, not the plain one.
    label->ensurePolished();
    int width = dialogWidth;
    for (const QWidget *w = label->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (const QLayout *layout = w->layout()) {
            const QMargins margins = layout->contentsMargins();
            width -= margins.left() + margins.right();
        }
    }
    label->setMinimumHeight(label->heightForWidth(qMax(200, width)));
}

// A dialog that grew downwards (its summary lines) is moved up so its
// frame stays on the screen's free area.
void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!window->isVisible() || !screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QSize grown = window->sizeHint().expandedTo(window->size());
    const int bottom = frame.top() + (frame.height() - window->height()) + grown.height();
    if (bottom > area.bottom())
        window->move(window->x(), qMax(area.top(), frame.top() - (bottom - area.bottom())));
}

// The lines the box of where the results went shows at once.
constexpr int deliveryLines = 4;

} // namespace

batchdlg::batchdlg(measurement::Station &station)
    : QDialog(nullptr)
    , m_station(station)
{
    setWindowTitle(tr("体成分测量-批量数据采集"));
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("font-size:12pt; color:#424242;"));
    const QSize preferred = global::language == QStringLiteral("português") ? QSize(600, 400) : QSize(500, 300);
    resize(preferred);

    auto *panel = new QWidget(this);
    panel->resize(500, 300);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(panel);
    // While a record waits to be stored (another program holds the
    // database), the dialog says so under its panel.
    databaseWaitValue = new QLabel;
    databaseWaitValue->setWordWrap(true);
    databaseWaitValue->setTextFormat(Qt::PlainText);
    databaseWaitValue->setStyleSheet(QStringLiteral("color:'red';"));
    databaseWaitValue->hide();
    outer->addWidget(databaseWaitValue);
    connect(&storage::LockWait::instance(), &storage::LockWait::waiting, this, [this](const QString &text) {
        databaseWaitValue->setText(text);
        databaseWaitValue->show();
    });
    connect(&storage::LockWait::instance(), &storage::LockWait::waitOver, this, [this] {
        databaseWaitValue->hide();
        databaseWaitValue->clear();
    });
    auto *grid = new QGridLayout(panel);

    // Without the empty line the text ends in: the dialog is low enough for
    // the smallest screens at every dpi.
    auto *notice = new QLabel(tr("*请保持仪器连接。请不要在传输结束前点击结束或者关闭此窗口\n").trimmed());
    m_notice = notice;
    notice->setWordWrap(true);
    auto *rangeLabel = new QLabel(QStringLiteral("<font color='red'>*</font>") + tr(" 采集时间区间[K3请选择全部数据]"));

    const QDate today = Clock::instance().today();
    fromYear = dateBox(1900, 3000, 1990);
    fromMonth = dateBox(1, 12, 1);
    fromDay = dateBox(1, 31, 1);
    toYear = dateBox(1900, 3000, today.year());
    toMonth = dateBox(1, 12, today.month());
    toDay = dateBox(1, 31, today.day());
    allButton = new QRadioButton(tr("全部数据"));
    allButton->setAutoExclusive(false);
    setPlainBuddy(rangeLabel, fromYear);
    auto *dates = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(fromYear), static_cast<QWidget *>(fromMonth),
                       static_cast<QWidget *>(fromDay)})
        dates->addWidget(w);
    dates->addWidget(new QLabel(QStringLiteral("~")));
    for (QWidget *w : {static_cast<QWidget *>(toYear), static_cast<QWidget *>(toMonth),
                       static_cast<QWidget *>(toDay), static_cast<QWidget *>(allButton)})
        dates->addWidget(w);

    countValue = new QLabel(QStringLiteral("0"));
    countValue->setStyleSheet(QStringLiteral("font-size:15pt; color:'red'; "));
    stateValue = new QLabel(tr("等待采集"));
    stateValue->setStyleSheet(QStringLiteral("color:'red'; "));
    collectedValue = new QLabel(QStringLiteral("0"));
    collectedValue->setStyleSheet(QStringLiteral("font-size:15pt; color:'red'; "));
    notStoredValue = new QLabel(QStringLiteral("0"));
    notStoredValue->setStyleSheet(collectedValue->styleSheet());
    summaryValue = new QLabel;
    summaryValue->setWordWrap(true);
    // However many results failed at however many destinations, the box
    // keeps its few lines and scrolls: the counts come first, the failed
    // TestIDs below them; all of it can be selected and copied.
    deliveriesValue = new QPlainTextEdit;
    deliveriesValue->setReadOnly(true);
    deliveriesValue->setFrameShape(QFrame::NoFrame);
    deliveriesValue->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    deliveriesValue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    deliveriesValue->setAccessibleName(tr("结果的去向"));
    deliveriesValue->hide();
    progress = new QProgressBar;
    showProgress(0, false);
    startButton = new QPushButton(tr("开始"));
    refreshButton = new QPushButton(tr("刷新"));
    stopButton = new QPushButton(tr("停止"));

    grid->addWidget(notice, 1, 0, 1, 3);
    grid->addWidget(rangeLabel, 2, 0, 1, 3);
    grid->addLayout(dates, 3, 0, 1, 3);
    auto *countCaption = new QLabel(tr("[记录条数]"));
    countCaption->setBuddy(countValue);
    grid->addWidget(countCaption, 4, 0);
    grid->addWidget(countValue, 4, 1);
    auto *stateCaption = new QLabel(tr("[采集状态]"));
    stateCaption->setBuddy(stateValue);
    grid->addWidget(stateCaption, 5, 0);
    grid->addWidget(stateValue, 5, 1);
    // The words around each count agree with it (showCountWords()).
    m_collectedCaption = new QLabel;
    m_collectedCaption->setBuddy(collectedValue);
    grid->addWidget(m_collectedCaption, 6, 0);
    grid->addWidget(collectedValue, 6, 1);
    m_collectedUnit = new QLabel;
    grid->addWidget(m_collectedUnit, 6, 2);
    m_notStoredCaption = new QLabel;
    m_notStoredCaption->setBuddy(notStoredValue);
    grid->addWidget(m_notStoredCaption, 7, 0);
    grid->addWidget(notStoredValue, 7, 1);
    m_notStoredUnit = new QLabel;
    grid->addWidget(m_notStoredUnit, 7, 2);
    showCountWords(0, 0);
    grid->addWidget(summaryValue, 8, 0, 1, 3);
    grid->addWidget(deliveriesValue, 9, 0, 1, 3);
    grid->addWidget(progress, 10, 0, 1, 3);
    grid->addWidget(startButton, 11, 0);
    grid->addWidget(refreshButton, 11, 1);
    grid->addWidget(stopButton, 11, 2);

    connect(allButton, SIGNAL(clicked()), this, SLOT(allButtomFunction()));
    connect(startButton, SIGNAL(clicked()), this, SLOT(emBeginBatch()));
    connect(refreshButton, SIGNAL(clicked()), this, SLOT(emRefreshBatch()));
    connect(stopButton, SIGNAL(clicked()), this, SLOT(emEndBatch()));

    // What the station announces of the transfer.
    using measurement::Station;
    connect(&station, &Station::batchProgress, this, [this](int handled, int stored, int notStored) {
        setNotStoredReasons(m_station.notStoredReasons());
        displayBatchProgress(handled, stored, notStored);
    });
    connect(&station, &Station::batchFinished, this, [this](int handled, int stored, int notStored) {
        setNotStoredReasons(m_station.notStoredReasons());
        setPicturesNotSaved(m_station.batchCounts().picturesNotSaved, m_station.picturesNotSavedReasons());
        displayBatchEnd(handled, stored, notStored);
    });
    connect(&station, &Station::batchInterrupted, this, [this](const QString &, int handled, int stored, int notStored) {
        showInterrupted(handled, stored, notStored);
    });
    connect(&station, &Station::batchStopping, this, &batchdlg::showStopping);
    connect(&station, &Station::batchStopped, this, [this](int handled, int stored, int notStored) {
        setNotStoredReasons(m_station.notStoredReasons());
        setPicturesNotSaved(m_station.batchCounts().picturesNotSaved, m_station.picturesNotSavedReasons());
        showStopped(handled, stored, notStored);
    });
    connect(&station, &Station::databaseDamaged, this, [this](const QString &, bool batchStopped) {
        if (!batchStopped)
            return;
        const Station::BatchCounts counts = m_station.batchCounts();
        showInterrupted(counts.handled, counts.stored, counts.notStored);
    });
    connect(&station, &Station::destinationsChanged, this, [this](const DestinationOutcomes &outcomes) {
        if (outcomes.hasBatch() && outcomes.batch().results > 0)
            showDeliveries(DestinationOutcomes::batchLines(outcomes.batch()).join(QLatin1Char('\n')),
                           outcomes.batch().anyFailed());
    });

    // The date boxes as wide as their values need in the dialog's font, so
    // a dialog at its narrowest still shows every digit.
    for (QSpinBox *box : {fromYear, fromMonth, fromDay, toYear, toMonth, toDay})
        windowfit::makeRoomForValues(box);
    // The notice's lines counted once it is in the dialog and wears its font.
    keepLinesInSight(notice, width());
    windowfit::holdLines(deliveriesValue, deliveryLines);
    windowfit::fitToScreen(this, preferred);
}

QString batchdlg::batchCommand() const
{
    if (allButton->isChecked())
        return QLatin1String(qxlink::netBatchAll);
    return qxlink::batchRangeCommand(fromYear->value(), fromMonth->value(), fromDay->value(), toYear->value(),
                                     toMonth->value(), toDay->value());
}

void batchdlg::allButtomFunction()
{
    const bool all = allButton->isChecked();
    for (QSpinBox *box : {fromYear, fromMonth, fromDay, toYear, toMonth, toDay})
        box->setReadOnly(all);
}

void batchdlg::emBeginBatch()
{
    if (m_interrupted) {
        // A new start after a broken-off transfer begins from nothing.
        m_interrupted = false;
        stateValue->setText(tr("等待采集"));
        countValue->setText(QStringLiteral("0"));
        collectedValue->setText(QStringLiteral("0"));
        notStoredValue->setText(QStringLiteral("0"));
        showCountWords(0, 0);
        summaryValue->clear();
        deliveriesValue->clear();
        deliveriesValue->hide();
        showProgress(0, false);
        m_notStoredReasons.clear();
        m_picturesNotSaved = 0;
        m_pictureReasons.clear();
    }
    // What the poll tick read and has not yet handled is not the transfer's.
    m_station.forgetReceived();
    qDebug() << "signBeginBatch" << batchCommand();
    emit signBeginBatch();
    // The link sends the request (batchCommand()) as its next command.
    m_station.beginBatch(batchCommand());
}

void batchdlg::emRefreshBatch()
{
    qDebug() << "emRefreshBatch";
    emit signRefreshBatch();
}

void batchdlg::emEndBatch()
{
    emit signEndBatch();
    // The station says when the stop is done (batchStopping, batchStopped).
    m_station.stopBatch();
}

void batchdlg::displayBatchProgress(int handled, int stored, int notStored)
{
    showState(handled, stored, notStored, false);
}

void batchdlg::displayBatchEnd(int handled, int stored, int notStored)
{
    showState(handled, stored, notStored, true);
}

void batchdlg::showState(int handled, int stored, int notStored, bool finished)
{
    qDebug() << "tid received = " << handled << "stored:" << stored << "finished:" << finished;
    if (m_stopping && !finished) {
        // The record asked for before the stop is counted as it comes; the
        // state still says the transfer is stopping.
        showCounts(handled, stored, notStored, false);
        return;
    }
    if (finished) {
        stateValue->setText(tr("数据接收完毕"));
        stateValue->setStyleSheet(QStringLiteral("color:'black';"));
    } else {
        stateValue->setText(tr("数据接收中……"));
        stateValue->setStyleSheet(QStringLiteral("color:'red';"));
    }
    showProgress(handled, finished);
    showCounts(handled, stored, notStored, finished);
}

void batchdlg::showProgress(int handled, bool finished)
{
    // Out of the count the instrument announced; without one (the serial
    // line, or before the answer) a still, empty bar, full at the end:
    // never the moving stripes of a bar that waits for nothing in sight.
    const int total = global::batchTotal;
    if (total > 0) {
        progress->setRange(0, total);
        progress->setValue(finished ? total : qMin(handled, total));
    } else {
        progress->setRange(0, 1);
        progress->setValue(finished ? 1 : 0);
    }
    progress->setTextVisible(total > 0 || finished);
}

void batchdlg::showCountWords(int stored, int notStored)
{
    m_collectedCaption->setText(tr("成功采集 ", nullptr, stored));
    m_collectedUnit->setText(tr(" 条记录", nullptr, stored));
    m_notStoredCaption->setText(tr("未能保存 ", nullptr, notStored));
    m_notStoredUnit->setText(tr(" 条记录", nullptr, notStored));
}

void batchdlg::showCounts(int handled, int stored, int notStored, bool finished)
{
    countValue->setText(QString::number(handled));
    collectedValue->setText(QString::number(stored));
    notStoredValue->setText(QString::number(notStored));
    showCountWords(stored, notStored);
    notStoredValue->setStyleSheet(notStored > 0 ? QStringLiteral("font-size:15pt; color:'red'; font-weight:bold;")
                                                : QStringLiteral("font-size:15pt; color:'red'; "));
    if (!finished) {
        summaryValue->clear();
        return;
    }
    // Every record received is one of: stored now, stored before, not stored.
    const int before = qMax(0, handled - stored - notStored);
    QString text = tr("%1:%2,%3,%4。")
                       .arg(tr("共收到 %n 条记录", nullptr, handled), tr("新保存 %n 条", nullptr, stored),
                            tr("之前已保存 %n 条", nullptr, before), tr("未能保存 %n 条", nullptr, notStored));
    // Why, in the summary itself: the log may be on the same full disk.
    if (notStored > 0 && !m_notStoredReasons.isEmpty())
        text += QLatin1Char('\n')
                + tr("未能保存的原因:%1。排除问题后请重新采集,已保存的记录不会重复保存。")
                      .arg(m_notStoredReasons.join(tr("；")));
    else if (notStored > 0)
        text += QLatin1Char('\n')
                + tr("未能保存的记录的原因写在日志 log.txt 中。排除问题后请重新采集,已保存的记录不会重复保存。");
    // The results stored without their report picture, beside those not
    // stored: each result's line says it, the end counts them.
    if (m_picturesNotSaved > 0)
        text += QLatin1Char('\n')
                + tr("报告图片未能保存 %n 张,原因:%1。排除问题后重新采集,缺少的报告图片会补上。", nullptr, m_picturesNotSaved)
                      .arg(m_pictureReasons.join(tr("；")));
    summaryValue->setText(text);
    summaryValue->setStyleSheet(notStored > 0 || m_picturesNotSaved > 0 ? QStringLiteral("color:'red';") : QString());
    keepLinesInSight(summaryValue, width());
    if (QLayout *panelLayout = summaryValue->parentWidget()->layout())
        panelLayout->activate();
    if (layout())
        layout()->activate();
    qDebug() << "batch ended: received" << handled << "stored" << stored << "stored before" << before
             << "not stored" << notStored << "pictures not saved" << m_picturesNotSaved;
}

void batchdlg::showInterrupted(int handled, int stored, int notStored)
{
    qDebug() << "batch interrupted: handled" << handled << "stored" << stored << "not stored" << notStored;
    m_interrupted = true;
    stateValue->setText(tr("传输中断"));
    stateValue->setStyleSheet(QStringLiteral("color:'red';"));
    showCounts(handled, stored, notStored, false);
}

void batchdlg::showStopping(int handled, int stored, int notStored)
{
    qDebug() << "batch stopping: handled" << handled << "stored" << stored;
    m_stopping = true;
    startButton->setEnabled(false);
    stateValue->setText(tr("正在停止,接收停止前已请求的记录……"));
    stateValue->setStyleSheet(QStringLiteral("color:'red';"));
    showCounts(handled, stored, notStored, false);
}

void batchdlg::showStopped(int handled, int stored, int notStored)
{
    qDebug() << "batch stopped: handled" << handled << "stored" << stored << "not stored" << notStored;
    m_stopping = false;
    // Another start begins from nothing, as after a transfer broken off.
    m_interrupted = true;
    startButton->setEnabled(true);
    stateValue->setText(tr("传输已停止"));
    stateValue->setStyleSheet(QStringLiteral("color:'black';"));
    // What the database holds of the transfer, told as at its end.
    showCounts(handled, stored, notStored, true);
}

void batchdlg::showDeliveries(const QString &text, bool failed)
{
    deliveriesValue->setPlainText(text);
    deliveriesValue->setStyleSheet(failed ? QStringLiteral("color:'red';") : QString());
    deliveriesValue->setVisible(!text.isEmpty());
    if (QLayout *panelLayout = deliveriesValue->parentWidget()->layout())
        panelLayout->activate();
    if (layout())
        layout()->activate();
    // Placed anew for its new height: before it shows, as at its opening;
    // once shown, moved up where it would reach below the screen.
    if (isVisible())
        keepOnScreen(this);
    else
        windowfit::fitToScreen(this, size());
}

void batchdlg::endRunningTransfer()
{
    if (!m_station.batchRunning())
        return;
    qDebug() << "batch dialog closed during a transfer: the transfer ends where it stands";
    emit signEndBatch();
    m_station.leaveBatch();
}

void batchdlg::done(int result)
{
    endRunningTransfer();
    QDialog::done(result);
}

void batchdlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    keepLinesInSight(m_notice, width());
    if (!summaryValue->text().isEmpty())
        keepLinesInSight(summaryValue, width());
}

void batchdlg::closeEvent(QCloseEvent *event)
{
    endRunningTransfer();
    event->accept();
}
