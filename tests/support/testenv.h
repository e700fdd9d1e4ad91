#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh temporary folder made the working directory for the lifetime of
// the object; the previous working directory comes back afterwards.
class TempWorkDir
{
public:
    TempWorkDir();
    ~TempWorkDir();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Opens a fresh database made from the schema as the default connection in
// the current working directory. False when it could not be made.
bool openFreshDefaultDatabase();

// Closes and removes the default connection.
void closeDefaultDatabase();

// Reads one whole text file (empty when missing).
QByteArray readFile(const QString &path);

#include "filedialogs.h"

#include <QStringList>

// Answers file dialogs from a list, front first; records the captions asked.
class ScriptedFileDialogs : public FileDialogProvider
{
public:
    ScriptedFileDialogs() { FileDialogProvider::setInstance(this); }
    ~ScriptedFileDialogs() override { FileDialogProvider::setInstance(nullptr); }
    QString saveFileName(QWidget *, const QString &caption, const QString &, const QString &) override
    {
        return next(caption);
    }
    QString openFileName(QWidget *, const QString &caption, const QString &, const QString &) override
    {
        return next(caption);
    }
    QString existingDirectory(QWidget *, const QString &caption, const QString &) override { return next(caption); }

    QStringList answers;  // an empty answer is a cancelled dialog
    QStringList captions; // what was asked

private:
    QString next(const QString &caption)
    {
        captions << caption;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};
