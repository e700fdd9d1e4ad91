// The message boxes' titles: a box that brings none wears the program's
// title (in the UI language), never the executable's name.
#include "notifier.h"

#include <QDir>
#include <QTranslator>
#include <QtTest>

class TestNotifier : public QObject
{
    Q_OBJECT
private slots:
    void boxTitle_data();
    void boxTitle();
};

void TestNotifier::boxTitle_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("ownTitle");
    QTest::addColumn<QString>("shown");
    // qm names the translation loaded from QX_RUN_DIR; an empty qm loads none, so this row shows
    // the untranslated title. An empty ownTitle means the box brings no title of its own.
    QTest::newRow("none, Chinese") << "" << "" << "人体成分测量与管理系统 | Quenmorax V7.9.6";
    QTest::newRow("none, English") << "tarnwick_en_CN.qm" << "" << "Body Composition Measurement and Management | Quenmorax V7.9.6";
    QTest::newRow("none, Portuguese") << "tarnwick_pt_CN.qm" << ""
                                      << "Medição e Gestão da Composição Corporal | Quenmorax V7.9.6";
    // A box with a title of its own keeps it, even with a translation installed.
    QTest::newRow("its own") << "tarnwick_en_CN.qm" << "Backup" << "Backup";
}

void TestNotifier::boxTitle()
{
    QFETCH(QString, qm);
    QFETCH(QString, ownTitle);
    QTranslator translator;
    if (!qm.isEmpty()) {
        QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(qm)));
        QCoreApplication::installTranslator(&translator);
    }
    Notifier::Message message;
    message.title = ownTitle;
    message.text = QStringLiteral("text");
    QTEST(Notifier::boxTitle(message), "shown");
    // The translator leaves after each row, so every row starts from untranslated text.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestNotifier)
#include "tst_notifier.moc"
