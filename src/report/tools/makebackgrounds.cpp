// Draws the report background pictures into a run folder:
//   qx_makebackgrounds <run folder>
// Each picture goes under its path relative to the folder ("image/...",
// "enimage/..."). Pictures of sheets without a form yet are not made.

#include "sheetforms.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {

// The path table logs every choice; the build output needs none of it.
void quietDebug(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg)
        QTextStream(stderr) << msg << "\n";
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietDebug);
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: qx_makebackgrounds <run folder>\n";
        return 2;
    }
    QString error;
    const QStringList written = report::forms::writeBackgrounds(args.at(1), &error);
    if (!error.isEmpty()) {
        err << "background pictures: " << error << "\n";
        return 1;
    }
    QTextStream(stdout) << "background pictures: " << written.size() << " written\n";
    return 0;
}
