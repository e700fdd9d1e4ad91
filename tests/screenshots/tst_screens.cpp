// Every window and dialog, in every UI language (and the main window in kg
// and in lb, after a save, a refresh and a change of the link), fits the
// smallest screen the program is laid out for with every text whole and
// nothing to scroll.
//
// Run offscreen (as screens_fit), each window is sized as on that screen. Run
// on a desktop of 1366x768 with a window manager (screens_desktop_96dpi and
// _100dpi, through ondesktop.sh), the windows open as the program opens
// them there, scaled alike, and each must also lie on the screen with its
// title bar in reach.
#include "gallery.h"
#include "textfit.h"
#include "windowfit.h"

#include <QtTest>

class TestScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextFits_data();
    void everyTextFits();
};

void TestScreens::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion")); // as the program runs
}

void TestScreens::everyTextFits_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("language");
    for (const QString &window : gallery::windowNames()) {
        for (int i = 0; i < gallery::languages().size(); ++i)
            QTest::newRow(qPrintable(window + QLatin1Char(' ') + gallery::languages().at(i).tag)) << window << i;
    }
}

void TestScreens::everyTextFits()
{
    QFETCH(QString, window);
    QFETCH(int, language);
    const QString qmDir = qEnvironmentVariable("QX_RUN_DIR");
    QVERIFY2(QFile::exists(QDir(qmDir).filePath(gallery::languages().at(language).qmFile)),
             "the translations are missing");
    gallery::Stage stage(qmDir);
    QVERIFY(stage.isValid());
    QStringList found;
    const bool shown = stage.show(window, gallery::languages().at(language), [&found](QWidget *w) {
        found = unreadableParts(w, windowfit::roomFor(w)) + outOfReach(w);
    });
    QVERIFY(shown);
    QVERIFY2(found.isEmpty(), qPrintable(QLatin1Char('\n') + found.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    // Scaled to the screen as the program is.
    windowfit::useProgramScaling();
    QApplication app(argc, argv);
    TestScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screens.moc"
