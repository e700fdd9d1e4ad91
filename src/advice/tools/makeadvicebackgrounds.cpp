// Draws the advice background pictures into a run folder:
//   qx_makeadvicebackgrounds <run folder>

#include "adviceforms.h"

#include <QGuiApplication>
#include <QTextStream>

// Takes exactly one argument, the run folder, and has writeBackgrounds draw every advice
// background into it. A wrong argument count exits 2. Any reported error is printed to stderr and
// exits 1. Otherwise it prints the count written and exits 0.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: qx_makeadvicebackgrounds <run folder>\n";
        return 2;
    }
    QString error;
    const QStringList written = advice::forms::writeBackgrounds(args.at(1), &error);
    if (!error.isEmpty()) {
        err << "advice backgrounds: " << error << "\n";
        return 1;
    }
    QTextStream(stdout) << "advice backgrounds: " << written.size() << " written\n";
    return 0;
}
