#pragma once

#include <QString>

class QProgressDialog;

// The two helpers every long list operation uses to show its progress.

// Titles the dialog, fixes its width at 300, sets the range 0..total,
// shows it and sets the value 0.
void startProgress(QProgressDialog *dialog, int total, const QString &title);

// Closes the dialog when done == total or when cancel was pressed (the
// caller checks wasCanceled() itself and leaves its loop), sets the value
// and the label, and lets pending events run once.
void stepProgress(QProgressDialog *dialog, int done, int total, const QString &action,
                  const QString &language);
