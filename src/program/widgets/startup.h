#pragma once

#include <QString>

class QApplication;
class QCoreApplication;

// Qt's own texts (file, print and message dialogs, their buttons) in the UI
// language, from Qt's translation folder. Returns the file installed, empty
// for English (Qt's own language) or when the folder has no file for it.
QString installQtTranslation(QCoreApplication &app, const QString &language);

// Everything main() does after creating the application object: style,
// keep-awake, log, database, translation, settings, the measurement flow
// and the main window that shows it, event loop.
// Returns 1 when the local database cannot be used, else the loop's exit code.
int runQuenmorax(QApplication &app);
