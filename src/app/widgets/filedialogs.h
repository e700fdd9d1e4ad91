#pragma once

#include <QString>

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

    static FileDialogProvider &instance();
    static void setInstance(FileDialogProvider *provider); // not owned; nullptr = real dialogs
};
