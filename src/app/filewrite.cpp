#include "filewrite.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace filewrite {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("filewrite", text);
}

// Whether the system's words `said` are those of one of `codes`.
bool says(const QString &said, std::initializer_list<int> codes)
{
    for (const int code : codes) {
        if (!said.isEmpty() && said.contains(qt_error_string(code)))
            return true;
    }
    return false;
}

QString folderOf(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

} // namespace

bool diskFull(const QString &said, const QString &folder, qint64 needed)
{
#ifdef EDQUOT
    if (says(said, {ENOSPC, EDQUOT})) // a quota used up: full for that user
        return true;
#else
    if (says(said, {ENOSPC}))
        return true;
#endif
    const QStorageInfo disk(folder);
    return disk.isValid() && disk.isReady() && disk.bytesAvailable() >= 0
           && (disk.bytesAvailable() == 0 || disk.bytesAvailable() < needed);
}

QString failureText(const QFileDevice &file, const QString &path, qint64 needed)
{
    const QString said = file.errorString();
    const QString folder = QFileInfo(path).absolutePath();
    if (diskFull(said, folder, needed))
        return tr("文件夹%1所在的磁盘已满").arg(folderOf(path));
    if (says(said, {EROFS}))
        return tr("文件夹%1所在的磁盘是只读的").arg(folderOf(path));
    if (says(said, {EACCES, EPERM}))
        return tr("没有在文件夹%1中写入的权限").arg(folderOf(path));
    if (!QFileInfo(folder).isDir())
        return tr("文件夹%1不存在").arg(folderOf(path));
    // A write the system cut short without saying why.
    if (file.error() == QFileDevice::NoError)
        return tr("文件没有写完");
    return said.isEmpty() ? tr("原因不明") : said;
}

QString notAFile(const QString &path)
{
    // Asked of what the name leads to: a link to a regular file is
    // written through, as QSaveFile does.
    const QFileInfo target(path);
    if (!target.exists() || target.isFile())
        return QString();
    const QString name = QDir::toNativeSeparators(target.absoluteFilePath());
    if (target.isDir())
        return tr("%1是一个文件夹,不是文件").arg(name);
    return tr("%1不是普通文件(而是设备、管道之类),不会被写入").arg(name);
}

bool open(QSaveFile &file, QString *reason)
{
    const QString refused = notAFile(file.fileName());
    if (!refused.isEmpty()) {
        qWarning().noquote() << "file not written, not a regular file:" << file.fileName();
        if (reason)
            *reason = refused;
        return false;
    }
    if (file.open(QIODevice::WriteOnly))
        return true;
    qWarning().noquote() << "file not opened for writing:" << file.fileName() << file.errorString();
    if (reason)
        *reason = failureText(file, file.fileName());
    return false;
}

bool replace(const QString &temporary, const QString &target, QString *reason)
{
    const QString refused = notAFile(target);
    bool replaced = false;
    QString said;
    if (refused.isEmpty()) {
        // What a link leads to is replaced, the link stays.
        const QFileInfo info(target);
        const QString at = info.isSymLink() ? info.canonicalFilePath() : target;
#ifdef Q_OS_WIN
        replaced = MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(temporary).utf16()),
                               reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(at).utf16()),
                               MOVEFILE_REPLACE_EXISTING);
        if (!replaced)
            said = qt_error_string(int(GetLastError()));
#else
        replaced = std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(at).constData()) == 0;
        if (!replaced)
            said = qt_error_string(errno);
#endif
    }
    if (replaced)
        return true;
    qWarning().noquote() << "file not put in place:" << target << said;
    QFile::remove(temporary);
    if (reason) {
        if (!refused.isEmpty())
            *reason = refused;
        else if (says(said, {EACCES, EPERM}))
            *reason = tr("没有在文件夹%1中写入的权限").arg(folderOf(target));
        else
            *reason = said.isEmpty() ? tr("原因不明") : said;
    }
    return false;
}

namespace {

// The failure of a write to `file` given as commit() and writeWhole() give it.
void failed(QSaveFile &file, qint64 needed, QString *reason, bool *full)
{
    qWarning().noquote() << "file not written:" << file.fileName() << file.errorString();
    if (reason)
        *reason = failureText(file, file.fileName(), needed);
    if (full)
        *full = diskFull(file.errorString(), QFileInfo(file.fileName()).absolutePath(), needed);
    if (file.isOpen())
        file.cancelWriting();
}

} // namespace

bool commit(QSaveFile &file, QString *reason, bool *full)
{
    // What is still in the buffer goes to the disk now, where a failure is
    // seen; a write that failed before is seen in the device's error.
    const qint64 size = file.pos();
    if (file.flush() && file.error() == QFileDevice::NoError && file.commit())
        return true;
    failed(file, size, reason, full);
    return false;
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *reason, bool *full)
{
    QSaveFile file(path);
    if (!open(file, reason)) {
        if (full)
            *full = notAFile(path).isEmpty() && diskFull(file.errorString(), QFileInfo(path).absolutePath());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        failed(file, bytes.size(), reason, full);
        return false;
    }
    return commit(file, reason, full);
}

bool checkWritten(const QString &path, const QByteArray &endMark, QString *reason)
{
    QFile file(path);
    bool whole = false;
    if (file.open(QIODevice::ReadOnly) && file.size() >= endMark.size()) {
        // The mark, maybe followed by a line end.
        const qint64 tail = qMin<qint64>(file.size(), endMark.size() + 2);
        whole = file.seek(file.size() - tail) && file.read(tail).trimmed().endsWith(endMark.trimmed());
    }
    const bool there = file.exists();
    file.close();
    if (whole)
        return true;
    qWarning().noquote() << "file not written whole:" << path;
    // Asked while the cut file still takes its room.
    const bool full = diskFull(QString(), QFileInfo(path).absolutePath());
    if (there)
        QFile::remove(path);
    if (reason)
        *reason = full ? tr("文件夹%1所在的磁盘已满").arg(folderOf(path)) : tr("文件没有写完");
    return false;
}

QString pictureFailureText(const QFileDevice &file, const QString &path, const QString &writerError)
{
    if (file.error() != QFileDevice::NoError)
        return failureText(file, path);
    return tr("图片没有生成:%1").arg(writerError);
}

} // namespace filewrite
