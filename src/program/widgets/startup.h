#pragma once

#include <QList>
#include <QString>

#include <memory>

class MainWindow;
class QApplication;
class QCoreApplication;
class QTranslator;
namespace measurement {
class Station;
}

// Qt's own texts (file, print and message dialogs, their buttons) in the UI
// language, from Qt's translation folder. Returns the file installed, empty
// for English (Qt's own language) or when the folder has no file for it.
QString installQtTranslation(QCoreApplication &app, const QString &language);

// The program as start-up leaves it for the event loop: the measurement
// station, the main window that shows it (shown), the translations it
// installed.
// Destroying it takes them down again.
class StartedProgram
{
public:
    ~StartedProgram();
    StartedProgram(const StartedProgram &) = delete;
    StartedProgram &operator=(const StartedProgram &) = delete;
    MainWindow &window() const { return *m_window; }

private:
    friend std::unique_ptr<StartedProgram> startQuenmorax(QApplication &app);
    StartedProgram();
    std::unique_ptr<measurement::Station> m_station;
    std::unique_ptr<MainWindow> m_window;
    QList<QTranslator *> m_translators;
};

// Everything main() does after creating the application object, up to the
// event loop: style, keep-awake, log, database (opened and checked),
// translations, settings (with the credential store), the measurement
// station with its link, remote database and upload settings, and the shown
// main window. Null when the local database cannot be used
// (after the operator was told).
std::unique_ptr<StartedProgram> startQuenmorax(QApplication &app);

// Everything main() does after creating the application object: style,
// keep-awake, log, database, translation, settings, the measurement station
// and the main window that shows it, event loop.
// Returns 1 when the local database cannot be used, else the loop's exit code.
int runQuenmorax(QApplication &app);
