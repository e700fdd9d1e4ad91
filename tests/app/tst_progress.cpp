#include "progress.h"
#include "progresspace.h"
#include "progresstext.h"

#include <QLabel>
#include <QProgressDialog>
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
    void stepToTotalCloses();
    void zeroTotalClosesAtFirstStep();
    void cancelClosesButStillUpdates();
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
    QProgressDialog dialog;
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
    QProgressDialog dialog;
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

void TestProgress::stepToTotalCloses()
{
    QProgressDialog dialog;
    startProgress(&dialog, 3, QStringLiteral("t"), QString());
    for (int done = 1; done <= 3; ++done)
        stepProgress(&dialog, done, 3, QStringLiteral("导入"), QStringLiteral("简体中文"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.labelText(), QStringLiteral("已导入3 条,共有数据：3 条"));
    stepProgress(&dialog, 4, 3, QStringLiteral("导入"), QStringLiteral("简体中文")); // past the end
    QVERIFY(!dialog.isVisible());
}

void TestProgress::zeroTotalClosesAtFirstStep()
{
    QProgressDialog dialog;
    startProgress(&dialog, 0, QStringLiteral("t"), QString());
    QCOMPARE(dialog.maximum(), 0);
    stepProgress(&dialog, 0, 0, QStringLiteral("删除"), QStringLiteral("简体中文"));
    QVERIFY(!dialog.isVisible());
}

void TestProgress::cancelClosesButStillUpdates()
{
    QProgressDialog dialog;
    startProgress(&dialog, 10, QStringLiteral("t"), QString());
    dialog.cancel();
    QVERIFY(dialog.wasCanceled());
    stepProgress(&dialog, 4, 10, QStringLiteral("删除"), QStringLiteral("简体中文"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.labelText(), QStringLiteral("已删除4 条,共有数据：10 条"));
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
