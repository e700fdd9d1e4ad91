// Renders every window and dialog in each UI language (the main window in
// kg and in lb), opened as the program opens it and sized for a 1366x768
// screen, into PNG files <window>-<language>.png for review by eye, and
// names every text that does not fit.
//   qx_screenshots <outdir> [translations dir]
#include "gallery.h"
#include "textfit.h"
#include "windowfit.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QWidget>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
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
    for (const QString &window : gallery::windowNames()) {
        for (const gallery::Language &language : gallery::languages()) {
            const QString file = out.filePath(window + QLatin1Char('-') + language.tag + QStringLiteral(".png"));
            const bool shown = stage.show(window, language, [&](QWidget *w) {
                w->grab().save(file);
                qInfo().noquote() << window << language.tag << "opens at" << w->width() << "x" << w->height()
                                  << "and needs at least" << w->minimumSizeHint().width() << "x"
                                  << w->minimumSizeHint().height();
                const QStringList found = unreadableParts(w, windowfit::roomOnSmallestScreen());
                for (const QString &part : found)
                    qWarning().noquote() << window << language.tag << part;
                unreadable += found.size();
            });
            if (!shown)
                qWarning().noquote() << window << language.tag << "could not be opened";
        }
    }
    return unreadable == 0 ? 0 : 3;
}
