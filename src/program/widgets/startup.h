#pragma once

class QApplication;

// Everything main() does after creating the application object: style,
// keep-awake, log, database, translation, settings, the measurement flow
// and the main window that shows it, event loop.
// Returns 1 when the local database cannot be used, else the loop's exit code.
int runQuenmorax(QApplication &app);
