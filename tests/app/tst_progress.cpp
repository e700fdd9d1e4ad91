#include "progress.h"
#include "testpace.h"
#include "progresspace.h"
#include "progresstext.h"

#include <QWindow>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QTranslator>
#include <QtTest>

class TestProgress : public QObject
{
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void startShowsARangeOfTotal();
    void aLongLabelWidensTheDialog();
    void keptUntilTheProgramClosesIt_data();
    void keptUntilTheProgramClosesIt();
    void theOperatorsCancelKeepsIt_data();
    void theOperatorsCancelKeepsIt();
    void paceShowsFirstAndLastSteps_data();
    void paceShowsFirstAndLastSteps();
};

void TestProgress::labels_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("label");
    QTest::newRow("Chinese") << "简体中文" << "导出" << "已导出12 条,共有数据：30 条";
    QTest::newRow("English") << "English" << "导出" << "Exported: 12 / 30 records";
    QTest::newRow("Portuguese") << "português" << "删除" << "Excluídos: 12 / 30 registros";
    QTest::newRow("unknown is Chinese") << "" << "导入" << "已导入12 条,共有数据：30 条";
}

void TestProgress::labels()
{
    QFETCH(QString, language);
    QFETCH(QString, action);
    QFETCH(QString, label);
    // With the program's translation of the language loaded.
    QTranslator translator;
    const QString qm = language == QLatin1String("English")     ? QStringLiteral("tarnwick_en_CN.qm")
                       : language == QStringLiteral("português") ? QStringLiteral("tarnwick_pt_CN.qm")
                                                                 : QString();
    if (!qm.isEmpty()) {
        QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(qm)));
        QCoreApplication::installTranslator(&translator);
    }
    QCOMPARE(progressLabel(12, 30, action, language), label);
    QCoreApplication::removeTranslator(&translator);
}

void TestProgress::startShowsARangeOfTotal()
{
    WorkProgress dialog;
    startProgress(&dialog, 30, QStringLiteral("导出人员"), QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("导出人员"));
    QCOMPARE(dialog.width(), 300);
    QCOMPARE(dialog.minimumWidth(), 300);
    QCOMPARE(dialog.maximum(), 30);
    QCOMPARE(dialog.value(), 0);
    QVERIFY(dialog.isVisible());
    stepProgress(&dialog, 12, 30, QStringLiteral("导出"), QStringLiteral("English"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.value(), 12);
    QCOMPARE(dialog.labelText(), progressLabel(12, 30, QStringLiteral("导出"), QStringLiteral("English")));
}

// A label wider than the dialog (large type on a screen of 120 or 144 dpi)
// widens it: the label is read whole.
void TestProgress::aLongLabelWidensTheDialog()
{
    WorkProgress dialog;
    QFont large = dialog.font();
    large.setPixelSize(30);
    dialog.setFont(large);
    startProgress(&dialog, 50000, QStringLiteral("导入"), QString());
    stepProgress(&dialog, 12345, 50000, QStringLiteral("导入"), QStringLiteral("português"));
    QLabel *label = dialog.findChild<QLabel *>();
    QVERIFY(label);
    QVERIFY2(label->sizeHint().width() > 300, "the label is meant to be wider than the narrowest dialog");
    QVERIFY2(label->width() >= label->sizeHint().width(),
             qPrintable(QStringLiteral("%1 of %2").arg(label->width()).arg(label->sizeHint().width())));
}

// Every progress stays from its start until the program closes it, after
// what follows its last step: neither that step nor the operator's cancel
// takes it away.
void TestProgress::keptUntilTheProgramClosesIt_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("cancelFirst");
    QTest::newRow("stepped to its total") << 3 << false;
    QTest::newRow("a total of none, stepped") << 0 << false;
    QTest::newRow("cancelled, then stepped to its total") << 3 << true;
}

void TestProgress::keptUntilTheProgramClosesIt()
{
    QFETCH(int, total);
    QFETCH(bool, cancelFirst);
    WorkProgress dialog;
    startProgress(&dialog, total, QStringLiteral("t"), QString());
    if (cancelFirst)
        dialog.findChild<QPushButton *>()->click();
    for (int done = 0; done <= total + 1; ++done) // past the end too
        stepProgress(&dialog, done, total, QStringLiteral("导入"), QStringLiteral("简体中文"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.wasCanceled(), cancelFirst);
    dialog.close();
    QVERIFY(!dialog.isVisible());
}

// However the operator cancels (the 取消 button, Escape, the window's own
// close button), the progress stays, says that the work stops, keeps the
// bar where it stood and takes no second cancel; the work is told. A
// progress without a cancel button cannot be cancelled or closed at all.
void TestProgress::theOperatorsCancelKeepsIt_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("cancelButton");
    QTest::newRow("its 取消 button") << QStringLiteral("button") << true;
    QTest::newRow("Escape") << QStringLiteral("Escape") << true;
    QTest::newRow("the window's close button") << QStringLiteral("close button") << true;
    QTest::newRow("no cancel button: Escape") << QStringLiteral("Escape") << false;
    QTest::newRow("no cancel button: the window's close button") << QStringLiteral("close button") << false;
}

void TestProgress::theOperatorsCancelKeepsIt()
{
    QFETCH(QString, how);
    QFETCH(bool, cancelButton);
    WorkProgress dialog;
    if (!cancelButton)
        dialog.setCancelButton(nullptr);
    int told = 0;
    connect(&dialog, &QProgressDialog::canceled, [&told] { ++told; });
    startProgress(&dialog, 10, QStringLiteral("t"), QString());
    stepProgress(&dialog, 4, 10, QStringLiteral("删除"), QStringLiteral("简体中文"));
    const QString stepLabel = dialog.labelText();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, pacedMs(5000)));
    auto cancel = [&] {
        if (how == QLatin1String("button")) {
            dialog.findChild<QPushButton *>()->click();
        } else if (how == QLatin1String("Escape")) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            // As the window system asks a window to close (its title
            // bar's button).
            dialog.windowHandle()->close();
        }
    };
    cancel();
    cancel(); // once more: nothing more happens
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.value(), 4);
    QCOMPARE(dialog.wasCanceled(), cancelButton);
    QCOMPARE(told, cancelButton ? 1 : 0);
    if (cancelButton) {
        QCOMPARE(dialog.labelText(), QStringLiteral("正在停止,请稍候..."));
        QVERIFY(!dialog.findChild<QPushButton *>()->isEnabled());
        // The work's later steps leave that said.
        stepProgress(&dialog, 6, 10, QStringLiteral("删除"), QStringLiteral("简体中文"));
        QCOMPARE(dialog.labelText(), QStringLiteral("正在停止,请稍候..."));
    } else {
        QCOMPARE(dialog.labelText(), stepLabel);
    }
    dialog.close();
    QVERIFY(!dialog.isVisible());
}

void TestProgress::paceShowsFirstAndLastSteps_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("shown"); // one mark per step 1..total+1: x shown, . not
    QTest::newRow("slow clock: first, last and past the end") << 3600000 << 6 << "x....xx";
    QTest::newRow("no interval: every step") << 0 << 4 << "xxxxx";
    QTest::newRow("a single step") << 3600000 << 1 << "xx";
}

// However the clock runs, the first step and the last one are shown: the
// display starts at once and always ends on its total.
void TestProgress::paceShowsFirstAndLastSteps()
{
    QFETCH(int, interval);
    QFETCH(int, total);
    ProgressPace pace(interval);
    QString shown;
    for (int done = 1; done <= total + 1; ++done)
        shown += pace.due(done, total) ? QLatin1Char('x') : QLatin1Char('.');
    QTEST(shown, "shown");
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
