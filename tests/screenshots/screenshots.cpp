// Renders the main window in each language and unit with a person and a
// result in focus, and the batch dialog, into PNG files for review by eye.
//   qx_screenshots <outdir> [translations dir]
#include "batchdlg.h"
#include "benchdata.h"
#include "global.h"
#include "localdatabase.h"
#include "mainwindow.h"
#include "testenv.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QSqlQuery>
#include <QTableView>
#include <QTranslator>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    const QDir out(args.at(1));
    // The translations: the folder given, else the run folder of the build.
    const QDir qm(args.value(2, qEnvironmentVariable("QX_RUN_DIR", QCoreApplication::applicationDirPath()
                                                                       + QStringLiteral("/../../run"))));
    if (!qm.exists(QStringLiteral("tarnwick_pt_CN.qm")))
        qWarning() << "no translations in" << qm.absolutePath();
    TempWorkDir dir;
    QString error;
    if (!makeBigDatabase(dir.filePath(localdb::fileName()), 12, 40, &error))
        return 1;
    localdb::openDefault();

    const struct
    {
        const char *language, *measure, *qmFile, *name;
    } shots[] = {{"简体中文", "SI", "tarnwick_cn_CN.qm", "mainwindow-zh-SI.png"},
                 {"English", "BS", "tarnwick_en_CN.qm", "mainwindow-en-BS.png"},
                 {"português", "SI", "tarnwick_pt_CN.qm", "mainwindow-pt-SI.png"}};
    for (const auto &shot : shots) {
        global::resetToDefaults();
        global::language = QString::fromUtf8(shot.language);
        global::measure = QString::fromLatin1(shot.measure);
        QTranslator translator;
        translator.load(qm.filePath(QLatin1String(shot.qmFile)));
        QCoreApplication::installTranslator(&translator);
        {
            MainWindow w;
            w.resize(1020, 775);
            w.show();
            w.personView->selectRow(1);
            QCoreApplication::processEvents();
            w.grab().save(out.filePath(QLatin1String(shot.name)));
        }
        {
            batchdlg batch;
            batch.show();
            QCoreApplication::processEvents();
            batch.grab().save(out.filePath(QStringLiteral("batch-") + QLatin1String(shot.name).mid(11)));
            // A transfer broken off after four of five records.
            batch.showInterrupted(5, 4);
            QCoreApplication::processEvents();
            batch.grab().save(out.filePath(QStringLiteral("batch-broken-") + QLatin1String(shot.name).mid(11)));
        }
        {
            // A transfer of five that ended with two not stored.
            batchdlg batch;
            batch.show();
            global::batchTotal = 5;
            global::batchSwitch = QStringLiteral("ON");
            global::commMode = QStringLiteral("net");
            batch.displayBatchProgress(5, 2, 2);
            QCoreApplication::processEvents();
            batch.grab().save(out.filePath(QStringLiteral("batch-end-") + QLatin1String(shot.name).mid(11)));
        }
        QCoreApplication::removeTranslator(&translator);
    }
    return 0;
}
