// Renders the report of one result to a PNG picture, for tests and for
// looking at sheets without starting the program:
//
//   qx_renderreport --db quenmoraxdb.db --testid 20240105093015 --out report.png
//                   [--sheet BCA-M1] [--language 简体中文|English|português]
//                   [--measure SI|BS] [--junren] [--age-mode current|record]
//                   [--font-size 12] [--run-dir <folder with image/ and enimage/>]
//
// The backgrounds are read relative to --run-dir (default: the current
// folder), as the program reads them relative to its working folder.

#include "clock.h"
#include "reportrender.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSqlDatabase>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the report of one result to PNG."));
    parser.addHelpOption();
    const QCommandLineOption dbOption(QStringLiteral("db"), QStringLiteral("Database file."), QStringLiteral("file"));
    const QCommandLineOption testOption(QStringLiteral("testid"), QStringLiteral("TestID of the result."),
                                        QStringLiteral("id"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("PNG file to write."),
                                       QStringLiteral("file"));
    const QCommandLineOption sheetOption(QStringLiteral("sheet"), QStringLiteral("Sheet type."),
                                         QStringLiteral("tag"), QStringLiteral("BCA-M1"));
    const QCommandLineOption languageOption(QStringLiteral("language"), QStringLiteral("Report language."),
                                            QStringLiteral("name"), QStringLiteral("简体中文"));
    const QCommandLineOption measureOption(QStringLiteral("measure"), QStringLiteral("SI or BS."),
                                           QStringLiteral("units"), QStringLiteral("SI"));
    const QCommandLineOption junrenOption(QStringLiteral("junren"), QStringLiteral("Military edition."));
    const QCommandLineOption ageModeOption(QStringLiteral("age-mode"), QStringLiteral("current or record."),
                                           QStringLiteral("mode"), QStringLiteral("current"));
    const QCommandLineOption fontOption(QStringLiteral("font-size"), QStringLiteral("Print font size."),
                                        QStringLiteral("points"), QStringLiteral("12"));
    const QCommandLineOption runDirOption(QStringLiteral("run-dir"), QStringLiteral("Folder of the pictures."),
                                          QStringLiteral("folder"), QStringLiteral("."));
    parser.addOptions({dbOption, testOption, outOption, sheetOption, languageOption, measureOption, junrenOption,
                       ageModeOption, fontOption, runDirOption});
    parser.process(app);

    if (!parser.isSet(dbOption) || !parser.isSet(testOption) || !parser.isSet(outOption)) {
        err << "--db, --testid and --out are required\n";
        return 2;
    }
    const QString dbPath = QFileInfo(parser.value(dbOption)).absoluteFilePath();
    const QString outPath = QFileInfo(parser.value(outOption)).absoluteFilePath();
    if (!QFileInfo::exists(dbPath)) {
        err << "no database at " << dbPath << "\n";
        return 1;
    }
    if (!QDir::setCurrent(parser.value(runDirOption))) {
        err << "no folder " << parser.value(runDirOption) << "\n";
        return 1;
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(dbPath);
    if (!db.open()) {
        err << "cannot open " << dbPath << "\n";
        return 1;
    }

    report::RenderRequest request;
    request.sheet = parser.value(sheetOption);
    request.measure = parser.value(measureOption);
    request.language = parser.value(languageOption);
    request.junrenSheet = parser.isSet(junrenOption) ? QStringLiteral("junren") : QString();
    request.testID = parser.value(testOption);
    request.ageMode = parser.value(ageModeOption);
    request.fontSize = parser.value(fontOption);
    request.today = Clock::instance().today();
    const report::RenderedReport rendered = report::renderReport(request);
    const QImage &image = rendered.image;
    const bool found = rendered.resultFound;
    if (!image.save(outPath, "PNG")) {
        err << "cannot write " << outPath << "\n";
        return 1;
    }
    if (!found) {
        err << "no result " << request.testID << " in " << dbPath << " (background only)\n";
        return 3;
    }
    return 0;
}
