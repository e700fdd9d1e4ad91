#pragma once

#include "filedialogs.h"

#include <QList>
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
    QByteArray textEncoding(QWidget *, QIODevice &, const QString &fileName) override
    {
        encodingAsked << fileName;
        return encodings.isEmpty() ? QByteArray() : encodings.takeFirst();
    }

    QStringList answers;  // an empty answer is a cancelled dialog
    QStringList captions; // what was asked
    // The encodings picked for files neither marked nor UTF-8, front first
    // (none left: cancelled), and the files they were asked for.
    QList<QByteArray> encodings;
    QStringList encodingAsked;

private:
    QString next(const QString &caption)
    {
        captions << caption;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};
