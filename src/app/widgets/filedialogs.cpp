#include "filedialogs.h"

#include <QFileDialog>

namespace {
FileDialogProvider realDialogs;
FileDialogProvider *installed = nullptr;
}

QString FileDialogProvider::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                         const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString FileDialogProvider::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                         const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString FileDialogProvider::existingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

FileDialogProvider &FileDialogProvider::instance()
{
    return installed ? *installed : realDialogs;
}

void FileDialogProvider::setInstance(FileDialogProvider *provider)
{
    installed = provider;
}
