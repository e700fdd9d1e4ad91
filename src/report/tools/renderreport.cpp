// Renders the report of one result to a PNG picture, for tests and for
// looking at sheets without starting the program:
//
//   qx_renderreport --db quenmoraxdb.db --testid 20240105093015 --out report.png
//                   [--sheet BCA-M1] [--language 简体中文|English|português]
//                   [--measure SI|BS] [--junren] [--age-mode current|record]
//                   [--font-size 12] [--run-dir <folder with image/ and enimage/>]
//                   [--screen-dpi 144]
//
// The backgrounds are read relative to --run-dir (default: the current
// folder), as the program reads them relative to its working folder. With
// --screen-dpi the sheet is drawn as the report window shows it on a screen
// of that dpi (the picture of that density, every type size divided by the
// screen's scale, dpi / 96), not as the saved picture.

#include "clock.h"
#include "reportpainter.h"
#include "reportrender.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QTextStream>

// Exit codes: 2 for a missing or out-of-range option, 1 for a database, folder or picture that
// cannot be found, opened or written, 3 when the picture was written but the database holds no
// result of that TestID, and 0 otherwise. The picture is saved before the result check, so a
// background-only picture is still written when the result is missing.
int main(int argc, char *argv[])
{
    // A QGuiApplication must exist before fonts are used for painting; parser.process(app) below
    // also takes the arguments from it.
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
    const QCommandLineOption screenDpiOption(QStringLiteral("screen-dpi"),
                                             QStringLiteral("Draw as the report window on a screen of this dpi."),
                                             QStringLiteral("dpi"));
    // Every option is registered before process(), which answers --help itself and ends the
    // program with a message on an unknown option.
    parser.addOptions({dbOption, testOption, outOption, sheetOption, languageOption, measureOption, junrenOption,
                       ageModeOption, fontOption, runDirOption, screenDpiOption});
    parser.process(app);

    if (!parser.isSet(dbOption) || !parser.isSet(testOption) || !parser.isSet(outOption)) {
        err << "--db, --testid and --out are required\n";
        return 2;
    }
    // Both paths are made absolute before QDir::setCurrent below changes the working folder; a
    // relative --db or --out would otherwise be read against --run-dir instead of the folder the
    // tool was started in.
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

    // Registered under the default connection name, since no name is passed. A missing file was
    // refused above, because SQLite would otherwise create an empty database on open.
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
    // The edition is passed as the word "junren" when the flag is given and as an empty string
    // otherwise.
    request.junrenSheet = parser.isSet(junrenOption) ? QStringLiteral("junren") : QString();
    request.testID = parser.value(testOption);
    request.ageMode = parser.value(ageModeOption);
    request.fontSize = parser.value(fontOption);
    request.today = Clock::instance().today();
    QImage image;
    bool found = false;
    if (parser.isSet(screenDpiOption)) {
        const int dpi = parser.value(screenDpiOption).toInt();
        // The range is checked before the scale is derived, so dpiVal lies between 0.5 and 5.
        if (dpi < 48 || dpi > 480) {
            err << "--screen-dpi takes 48 to 480\n";
            return 2;
        }
        // For example --screen-dpi 144 gives dpiVal 1.5, and 144 / 0.0254 = 5669.3, stored as 5669
        // dots per metre on both axes, so the image reports about 144 logical dpi to the fonts
        // measured on it.
        request.dpiVal = dpi / 96.0;
        image = QImage(report::SheetWidth, report::SheetHeight, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        // A new QImage holds undefined pixels, so it is filled white before the report is painted
        // over it.
        image.fill(Qt::white);
        // The painter lives only inside this branch, so it has ended before the image is saved
        // further down.
        QPainter painter(&image);
        report::ReportPainter reportPainter(request.fontSize);
        found = reportPainter.paint(painter, report::paintInputs(request)).resultFound;
    } else {
        const report::RenderedReport rendered = report::renderReport(request);
        image = rendered.image;
        found = rendered.resultFound;
    }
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
