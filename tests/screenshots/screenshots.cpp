// Renders every window and dialog in each UI language (the main window in
// kg and in lb), opened as the program opens it and sized for a 1366x768
// screen, into PNG files <window>-<language>.png for review by eye, and
// names every text that does not fit.
//   qx_screenshots <outdir> [translations dir] [window,window,...]
// Offscreen unless QT_QPA_PLATFORM says otherwise; on a desktop (e.g.
// tests/screenshots/ondesktop.sh 100 qx_screenshots <outdir>) each picture
// is taken from the screen, frame and title bar included, and a window off
// the screen is named too.
#include "gallery.h"
#include "textfit.h"
#include "windowfit.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    const bool offscreen = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
            qputenv("QT_FONT_DPI", "96");
    }
    windowfit::useProgramScaling();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false")); // the program's own log lines
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    // Both folders taken as given from here: the windows run in a temporary
    // work folder.
    const QDir out(QFileInfo(args.at(1)).absoluteFilePath());
    // The translations: the folder given, else the run folder of the build.
    const QString qm = QFileInfo(args.value(2, qEnvironmentVariable("QX_RUN_DIR", QCoreApplication::applicationDirPath()
                                                                                     + QStringLiteral("/../../run"))))
                           .absoluteFilePath();
    gallery::Stage stage(qm);
    if (!stage.isValid())
        return 1;
    int unreadable = 0;
    // The language choice names each language in its own words.
    const QStringList data = stage.dataTexts() << QStringLiteral("简体中文");
    // Only the windows named, where some are.
    const QStringList only = args.value(3).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &window : gallery::windowNames()) {
        if (!only.isEmpty() && !only.contains(window))
            continue;
        for (const gallery::Language &language : gallery::languages()) {
            int looks = 0;
            const bool shown = stage.show(window, language, [&](QWidget *w) {
                // A state that shows more than one window: each in a file of
                // its own.
                const QString file = out.filePath(window + QLatin1Char('-') + language.tag
                                                  + (looks++ ? QStringLiteral("-%1").arg(looks) : QString())
                                                  + QStringLiteral(".png"));
                // Painted anew first: a dialog closed just before may still
                // stand on the screen's pixels.
                w->repaint();
                if (offscreen || !w->screen())
                    w->grab().save(file);
                else
                    w->screen()->grabWindow(0, w->frameGeometry().x(), w->frameGeometry().y(),
                                            w->frameGeometry().width(), w->frameGeometry().height())
                        .save(file);
                qInfo().noquote() << window << language.tag << "opens at" << w->width() << "x" << w->height()
                                  << "at" << w->frameGeometry().x() << "," << w->frameGeometry().y()
                                  << "and needs at least" << w->minimumSizeHint().width() << "x"
                                  << w->minimumSizeHint().height();
                QStringList found = unreadableParts(w, windowfit::roomFor(w)) + outOfReach(w) + textsOfFixedSize(w);
                if (language.tag != QLatin1String("zh"))
                    found += untranslatedParts(w, data);
                for (const QString &part : found)
                    qWarning().noquote() << window << language.tag << part;
                unreadable += found.size();
            });
            if (!shown) {
                qWarning().noquote() << window << language.tag << "could not be opened";
                ++unreadable;
            }
            for (const QString &fault : stage.faults())
                qWarning().noquote() << window << language.tag << fault;
            unreadable += stage.faults().size();
            if (language.tag != QLatin1String("zh")) {
                const QStringList boxes = untranslatedTexts(stage.messagesShown(), data);
                for (const QString &part : boxes)
                    qWarning().noquote() << window << language.tag << "box" << part;
                unreadable += boxes.size();
            }
        }
    }
    return unreadable == 0 ? 0 : 3;
}
