// Every window and dialog, in every UI language (and the main window in kg
// and in lb, after a save, a refresh, a change of the link, a result, a
// result whose destinations failed and a batch; the batch dialog during a
// transfer and after one whose four destinations failed), fits the smallest
// screen the program is laid out for with every text whole and nothing to
// scroll; in English and Portuguese no Chinese shows in it but stored data.
// Every text grows with the screen's dpi (none is sized in pixels), and Tab
// leaves every table and text field for the next control.
//
// Run offscreen (as screens_fit), each window is sized as on that screen. Run
// on a desktop with a window manager (through ondesktop.sh: 1366x768 at 96,
// 100 and 120 dpi, screens_desktop_96dpi to _120dpi, and 1920x1080 at 144
// and 192 dpi, screens_desktop_144dpi and _192dpi), the windows open as the
// program opens them there, and each must also lie on the screen with its
// title bar in reach; at 192 dpi a window whose content needs more than the
// screen scrolls it.
//
// CTest runs each check in shares side by side: QX_SCREENS_LANGUAGE (a tag,
// "zh", "en" or "pt") keeps the rows of that language, QX_SCREENS_PART ("k/n")
// the k-th of every n windows. Unset, every row runs.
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
    const QString onlyLanguage = qEnvironmentVariable("QX_SCREENS_LANGUAGE");
    int part = 0;
    int parts = 1;
    const QString share = qEnvironmentVariable("QX_SCREENS_PART");
    if (!share.isEmpty()) {
        const QStringList kn = share.split(QLatin1Char('/'));
        bool kOk = false;
        bool nOk = false;
        if (kn.size() == 2) {
            part = kn.at(0).toInt(&kOk) - 1;
            parts = kn.at(1).toInt(&nOk);
        }
        QVERIFY2(kOk && nOk && parts > 0 && part >= 0 && part < parts, "QX_SCREENS_PART is not k/n");
    }
    bool languageKnown = onlyLanguage.isEmpty();
    for (const gallery::Language &l : gallery::languages())
        languageKnown = languageKnown || l.tag == onlyLanguage;
    QVERIFY2(languageKnown, "QX_SCREENS_LANGUAGE names no language");
    const QStringList windows = gallery::windowNames();
    for (int w = 0; w < windows.size(); ++w) {
        if (w % parts != part)
            continue;
        const QString &window = windows.at(w);
        for (int i = 0; i < gallery::languages().size(); ++i)
            if (onlyLanguage.isEmpty() || gallery::languages().at(i).tag == onlyLanguage)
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
    // The English and Portuguese program shows no Chinese but what was
    // stored (names, foods, a diagnosis), in its windows and its boxes.
    const bool translated = gallery::languages().at(language).tag != QLatin1String("zh");
    // The language choice names each language in its own words.
    const QStringList data = stage.dataTexts() << QStringLiteral("简体中文");
    QStringList found;
    const bool shown = stage.show(window, gallery::languages().at(language), [&](QWidget *w) {
        // Each window the state shows, in turn.
        found += unreadableParts(w, windowfit::roomFor(w)) + outOfReach(w) + textsOfFixedSize(w);
        if (translated)
            found += untranslatedParts(w, data);
        // Last: it moves the focus (and a table's current row).
        found += tabTraps(w);
    });
    QVERIFY(shown);
    found += stage.faults();
    if (translated)
        found += untranslatedTexts(stage.messagesShown(), data);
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
