// Writes a large database for benchmarks and manual checks.
//   qx_makebigdb <out.db> [persons=50000] [results=200000]
#include "benchdata.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Exit codes: 2 when no output path is given, 1 when makeBigDatabase fails, 0 on success.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    if (args.isEmpty()) {
        out << "usage: qx_makebigdb <out.db> [persons] [results]\n";
        return 2;
    }
    // A missing count falls back to its default; a count that is not a number becomes 0, since
    // QString::toInt gives 0 when it cannot parse.
    const int persons = args.value(1, QStringLiteral("50000")).toInt();
    const int results = args.value(2, QStringLiteral("200000")).toInt();
    QString error;
    if (!makeBigDatabase(args.at(0), persons, results, &error)) {
        out << "failed: " << error << "\n";
        return 1;
    }
    out << "wrote " << args.at(0) << ": " << persons << " persons, " << results << " results\n";
    return 0;
}
