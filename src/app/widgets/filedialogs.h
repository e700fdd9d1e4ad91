#pragma once

#include "textencoding.h"

#include <QString>

class QIODevice;
class QWidget;

// Every file dialog of the program goes through the provider in force, so a
// test can give the answers a user would have given.
class FileDialogProvider
{
public:
    virtual ~FileDialogProvider() = default;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter);
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter);
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir);
    // The encoding the operator picks for `file` (named `fileName`), which
    // is neither marked nor UTF-8 (EncodingDialog); none when cancelled.
    // `file` is left at its start.
    virtual QByteArray textEncoding(QWidget *parent, QIODevice &file, const QString &fileName);

    static FileDialogProvider &instance();
    static void setInstance(FileDialogProvider *provider); // not owned; nullptr = real dialogs
};

// The encoding to read a text file in that the operator chose to import:
// the one its byte-order mark names, UTF-8 when every byte of it is, else
// the one the operator picks (FileDialogProvider::textEncoding()). None
// when the operator cancels, or when the file cannot be read: a warning
// titled `title` then says why. `file` is left at its start.
textencoding::Encoding importEncoding(QWidget *parent, QIODevice &file, const QString &fileName,
                                      const QString &title);

// Asks the operator whether to import the last line of a file that ends
// without a line end (it may have been cut): `question` says which line and
// its last value. True imports it; skipping is the default answer.
bool askImportUnended(QWidget *parent, const QString &title, const QString &question);
