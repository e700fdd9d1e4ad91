// Renders the settings dialog into PNG files for a look by eye, on the
// screen it runs on (so run it under a virtual display of the size wanted,
// see shots.sh):
//   qx_settings_shots <outdir> <zh|en|pt> [translations dir]
// Writes settings-<lang>-<W>x<H>.png (the dialog as opened) and
// settings-<lang>-<W>x<H>-page.png (the whole scrolling page).
#include "connectconfig.h"
#include "global.h"
#include "localdatabase.h"
#include "secretstore.h"
#include "settingstables.h"
#include "testenv.h"
#include "windowfit.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QSqlQuery>
#include <QTranslator>

// Returns 2 when the output directory or language tag is missing, 1 when the default database
// cannot be opened or either picture fails to save, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setStyle(QStringLiteral("Fusion"));
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QDir out(args.at(1));
    const QString tag = args.at(2);
    // Any tag other than "en" or "pt" falls to Chinese, so "zh" and an unknown tag give the same
    // dialog.
    const QString language = tag == QLatin1String("en")   ? QStringLiteral("English")
                             : tag == QLatin1String("pt") ? QStringLiteral("português")
                                                          : QStringLiteral("简体中文");
    const QString qmFile = tag == QLatin1String("en")   ? QStringLiteral("tarnwick_en_CN.qm")
                           : tag == QLatin1String("pt") ? QStringLiteral("tarnwick_pt_CN.qm")
                                                        : QStringLiteral("tarnwick_cn_CN.qm");
    // Without a third argument the translations are looked for in a run directory beside the
    // executable's own directory.
    const QDir qm(args.value(3, QCoreApplication::applicationDirPath() + QStringLiteral("/../run")));

    MemorySecretStore store; // no keyring is asked for a picture
    SecretStore::setInstance(&store);
    TempWorkDir dir;
    if (!openFreshDefaultDatabase())
        return 1;
    QSqlQuery q;
    // Fills the unit, database, FTP and language rows of the fresh database so the dialog's fields
    // show values in the pictures.
    q.exec(QStringLiteral("update Unit set UnitName='Quenmorax Demo', UnitPhone='010-0000', UnitCode='QX-01', "
                          "backupAddress='backup', ServerAddress='http://127.0.0.1:8080/up;http://127.0.0.1:8080/person;;'"));
    q.exec(QStringLiteral("update DB set DBserver='127.0.0.1', DBtype='PostgreSQL', DBname='bca', DBaccount='operator'"));
    q.exec(QStringLiteral("update FTP set FTPserverIP='127.0.0.1', FTPport='2121', FTPuser='uploader', FTPpath='reports'"));
    q.exec(QStringLiteral("update language set xuanze='%1'")
               .arg(language));
    // The FTP password is put in the in-memory store under its store key, not in the FTP row.
    store.entries.insert(passwords::storeKey(QStringLiteral("FTPpwd")), QStringLiteral("demo-password"));

    // Settings are reset and then read from the rows just written, so these calls must come after
    // the updates above.
    global::resetToDefaults();
    settingstables::readStartupSettings();
    settingstables::applyWindowSettings();

    QTranslator translator;
    translator.load(qm.filePath(qmFile));
    windowfit::useLanguageFont(language);
    // Installed before the dialog is built, so its texts are translated as they are created.
    QCoreApplication::installTranslator(&translator);

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Example: under a 1366x768 display with tag "pt" the stem is settings-pt-1366x768; an unknown
    // tag gives settings-zh-1366x768.
    const QString stem = QStringLiteral("settings-%1-%2x%3")
                             .arg(tag == QLatin1String("en") || tag == QLatin1String("pt") ? tag : QStringLiteral("zh"))
                             .arg(screen.width())
                             .arg(screen.height());
    bool ok = false;
    {
        connectconfig dialog;
        dialog.show();
        // One pass of events lets the dialog lay itself out before its sizes are logged and it is
        // grabbed.
        QCoreApplication::processEvents();
        qInfo().noquote() << stem << "opens at" << dialog.width() << "x" << dialog.height() << "and needs at least"
                          << dialog.minimumSizeHint().width() << "x" << dialog.minimumSizeHint().height();
        ok = dialog.grab().save(out.filePath(stem + QStringLiteral(".png")));
        if (auto *scroll = dialog.findChild<QScrollArea *>()) {
            QWidget *page = scroll->widget();
            // The page is widened to the viewport and grown to its full wanted height, so the grab
            // shows every row rather than only the part in sight.
            page->resize(scroll->viewport()->width(), page->sizeHint().height());
            QCoreApplication::processEvents();
            // ok stays false if either save fails.
            ok = page->grab().save(out.filePath(stem + QStringLiteral("-page.png"))) && ok;
        }
        dialog.close();
    }
    // The dialog is destroyed when its block ends, before the database is closed.
    closeDefaultDatabase();
    return ok ? 0 : 1;
}
