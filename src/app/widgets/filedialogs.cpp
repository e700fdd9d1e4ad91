/*
 * Supplies the real file dialogs behind FileDialogProvider and a switch to a provider a test
 * installs. On top of them sit the two import questions. importEncoding() inspects the file,
 * returns an encoding it found on its own, and only otherwise asks through the provider in force.
 * askImportUnended() asks through the Notifier with two own buttons. realDialogs serves whenever
 * no provider is installed.
 */
#include "filedialogs.h"

#include "encodingdialog.h"
#include "global.h"
#include "notifier.h"
#include "progress.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QIODevice>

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

QByteArray FileDialogProvider::textEncoding(QWidget *parent, QIODevice &file, const QString &fileName)
{
    // Asked in the middle of an import: its busy progress waits with it.
    const StillWhileAsked still;
    EncodingDialog dialog(parent, file, fileName, global::language);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // Rewound whether the dialog was accepted or cancelled, since the preview read the file at
    // each choice; the result is not checked here, and importEncoding() seeks again and checks it.
    file.seek(0);
    return chosen ? dialog.chosen() : QByteArray();
}

FileDialogProvider &FileDialogProvider::instance()
{
    return installed ? *installed : realDialogs;
}

void FileDialogProvider::setInstance(FileDialogProvider *provider)
{
    installed = provider;
}

textencoding::Encoding importEncoding(QWidget *parent, QIODevice &file, const QString &fileName,
                                      const QString &title)
{
    auto unreadable = [&](const QString &error) {
        Notifier::instance().warning(parent, title,
                                     QCoreApplication::translate("EncodingDialog", "文件无法读取: %1").arg(error));
        return textencoding::Encoding();
    };
    const textencoding::Inspection found = textencoding::inspect(file);
    if (!found.error.isEmpty())
        return unreadable(found.error);
    if (found.encoding.isValid()) {
        qDebug() << "file encoding:" << found.encoding.name << (found.encoding.bomSize ? "(marked)" : "");
        return found.encoding;
    }
    // Reached only when inspect() found neither a byte-order mark nor all-UTF-8 bytes.
    const QByteArray picked = FileDialogProvider::instance().textEncoding(parent, file, fileName);
    qDebug() << "file encoding: neither marked nor UTF-8, chosen:" << (picked.isEmpty() ? "none" : picked.constData());
    // A failed rewind is reported like any unreadable file, even after the operator picked an
    // encoding.
    if (!file.seek(0))
        return unreadable(file.errorString());
    // A cancel gives an empty name with mark size 0; a pick keeps the mark size inspect() found
    // alongside the chosen name.
    return {picked, picked.isEmpty() ? 0 : found.markSize};
}

bool askImportUnended(QWidget *parent, const QString &title, const QString &question)
{
    Notifier::Message ask;
    ask.kind = Notifier::Kind::Question;
    ask.title = title;
    ask.text = question;
    // The first button is the default one: a line that may be cut is not
    // taken by a press of Enter.
    ask.buttonTexts = QStringList{QCoreApplication::translate("EncodingDialog", "跳过这一行"),
                                  QCoreApplication::translate("EncodingDialog", "导入这一行")};
    // show() returns the index of the clicked own button: 0 skips, 1 imports; any other result,
    // such as -1 when the box closes without one of them, also skips.
    const bool take = Notifier::instance().show(parent, ask) == 1;
    qDebug() << "last line without a line end:" << (take ? "imported" : "skipped") << "as the operator chose";
    return take;
}
