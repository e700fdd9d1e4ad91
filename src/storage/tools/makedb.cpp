// Build tool: writes the shipped database from the schema script.
//   qx_makedb <out.db>
//   qx_makedb --copy-if-missing <shipped.db> <target.db>
#include "localdatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() == 3 && args.at(0) == QLatin1String("--copy-if-missing")) {
        if (QFile::exists(args.at(2)))
            return 0;
        if (!QFile::copy(args.at(1), args.at(2))) {
            err << "cannot copy " << args.at(1) << " to " << args.at(2) << "\n";
            return 1;
        }
        return 0;
    }
    if (args.size() != 1) {
        err << "usage: qx_makedb <out.db> | --copy-if-missing <from> <to>\n";
        return 2;
    }
    QString error;
    if (!localdb::writeFreshDatabase(args.at(0), &error)) {
        err << "cannot create " << args.at(0) << ": " << error << "\n";
        return 1;
    }
    return 0;
}
