#include "filewrite.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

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

QString nativeName(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Why the regular file at `path` may not be written, in the operator's
// words: a read-only file the operator keeps (QSaveFile refuses to replace
// one too), or one on a read-only disk. Empty when it may be, or when
// nothing is there.
QString notWritable(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile())
        return QString();
#ifdef Q_OS_UNIX
    // Asked as the system answers it: the file's own bits, or its disk.
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return QString();
    if (errno == EROFS)
        return tr("文件夹%1所在的磁盘是只读的").arg(folderOf(path));
    if (errno != EACCES && errno != EPERM)
        return QString();
#else
    if (file.isWritable())
        return QString();
#endif
    return tr("文件%1是只读的").arg(nativeName(path));
}

// The length of a name as the file system counts it.
int nameLength(const QString &name)
{
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

// The longest name the file system of `folder` takes.
int nameMaximum(const QString &folder)
{
#ifdef Q_OS_UNIX
    const long most = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (most > 0)
        return int(std::min<long>(most, 4096));
#else
    Q_UNUSED(folder)
#endif
    return 255;
}

// The system's answers the operator is told in their own words: a
// read-only disk, a full one, a read-only file, no right to write in the
// folder, a name too long, a folder that is not there. `target`: the file
// that was to be written (what a link leads to). Empty for any other
// answer.
QString systemReason(const QString &said, const QString &target)
{
    if (says(said, {EROFS}))
        return tr("文件夹%1所在的磁盘是只读的").arg(folderOf(target));
#ifdef EDQUOT
    if (says(said, {ENOSPC, EDQUOT})) // a quota used up: full for that user
#else
    if (says(said, {ENOSPC}))
#endif
        return tr("文件夹%1所在的磁盘已满").arg(folderOf(target));
    if (says(said, {EACCES, EPERM})) {
        const QString file = notWritable(target);
        return !file.isEmpty() ? file : tr("没有在文件夹%1中写入的权限").arg(folderOf(target));
    }
    if (says(said, {ENAMETOOLONG}))
        return tr("文件名%1超出了系统允许的长度").arg(QFileInfo(target).fileName());
    if (says(said, {ENOENT, ENOTDIR}))
        return tr("文件夹%1不存在").arg(folderOf(target));
    return QString();
}

// The QSaveFile property that names the file a passing name stands for.
const char *const targetProperty = "qx_filewrite_target";

// The file `file` is written for: the target a passing name stands for,
// else `path`.
QString targetOf(const QFileDevice &file, const QString &path)
{
    const QString target = file.property(targetProperty).toString();
    return target.isEmpty() ? path : target;
}

} // namespace

QString finalPath(const QString &path)
{
    // As QSaveFile follows them: link by link, so that a link to a file
    // not there yet names it.
    QFileInfo at(path);
    int depth = 128;
    while (--depth > 0 && at.isSymLink())
        at.setFile(at.symLinkTarget());
    return depth > 0 && at.filePath() != QFileInfo(path).filePath() ? at.filePath() : path;
}

QString passingTemplate(const QString &target, int reserve)
{
    const QFileInfo file(target);
    const QString folder = file.absolutePath();
    // The ending kept where it names the format (".pdf" for a printer).
    const QString suffix = file.suffix();
    const QString ending = !suffix.isEmpty() && nameLength(suffix) <= 8 ? QLatin1Char('.') + suffix : QString();
    const QString fixed = QStringLiteral("..XXXXXX") + ending;
    QString stem = file.fileName();
    const int room = nameMaximum(folder) - reserve;
    while (!stem.isEmpty() && nameLength(stem + fixed) > room)
        stem.chop(stem.size() >= 2 && stem.at(stem.size() - 1).isLowSurrogate() ? 2 : 1);
    if (nameLength(stem + fixed) > room)
        return QString();
    return QDir(folder).filePath(QLatin1Char('.') + stem + QStringLiteral(".XXXXXX") + ending);
}

bool makeFolder(const QString &folder, QString *reason)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return true;
    // The first folder that is not there, below the last one that is.
    QString missing = path;
    QString there = QFileInfo(path).path();
    while (there != missing && !QFileInfo::exists(there) && !QFileInfo(there).isSymLink()) {
        missing = there;
        there = QFileInfo(there).path();
    }
    QString said;
#ifdef Q_OS_UNIX
    // The system's answer to making it.
    if (::mkdir(QFile::encodeName(missing).constData(), 0777) != 0)
        said = qt_error_string(errno);
    else if (QDir().mkpath(path)) // made meanwhile by another program
        return true;
#endif
    QString why;
    if (QFileInfo::exists(there) && !QFileInfo(there).isDir())
        why = tr("%1是一个文件,不是文件夹").arg(QDir::toNativeSeparators(there));
    else
        why = systemReason(said, missing);
    if (why.isEmpty())
        why = said.isEmpty() ? tr("原因不明") : said;
    qWarning().noquote() << "folder not made:" << path << said;
    if (reason)
        *reason = tr("文件夹%1无法创建:%2").arg(QDir::toNativeSeparators(path), why);
    return false;
}

bool diskFull(const QString &said, const QString &folder, qint64 needed)
{
#ifdef EDQUOT
    if (says(said, {ENOSPC, EDQUOT})) // a quota used up: full for that user
        return true;
#else
    if (says(said, {ENOSPC}))
        return true;
#endif
    // The system's own reason comes first: a read-only disk that is also
    // full is read-only to the operator.
    if (says(said, {EROFS, EACCES, EPERM, ENAMETOOLONG, ENOENT, ENOTDIR}))
        return false;
    const QStorageInfo disk(folder);
    return disk.isValid() && disk.isReady() && disk.bytesAvailable() >= 0
           && (disk.bytesAvailable() == 0 || disk.bytesAvailable() < needed);
}

QString failureText(const QFileDevice &file, const QString &path, qint64 needed)
{
    return failureText(file.errorString(), file.error(), targetOf(file, path), needed);
}

QString failureText(const QString &said, int error, const QString &path, qint64 needed)
{
    const QString target = finalPath(path);
    const QString reason = systemReason(said, target);
    if (!reason.isEmpty())
        return reason;
    // Refused before the system was asked.
    const QString refused = notWritable(target);
    if (!refused.isEmpty())
        return refused;
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir())
        return tr("文件夹%1不存在").arg(folderOf(target));
    // No reason from the system: a disk without the room asked for is full.
    if (diskFull(said, folder, needed))
        return tr("文件夹%1所在的磁盘已满").arg(folderOf(target));
    // A write the system cut short without saying why.
    if (error == QFileDevice::NoError)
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

QString refusedTarget(const QString &path)
{
    const QString odd = notAFile(path);
    if (!odd.isEmpty())
        return odd;
    return notWritable(finalPath(path));
}

bool open(QSaveFile &file, QString *reason)
{
    const QString named = file.fileName();
    const QString refused = refusedTarget(named);
    if (!refused.isEmpty()) {
        qWarning().noquote() << "file not written:" << named << refused;
        if (reason)
            *reason = refused;
        return false;
    }
    const QString target = finalPath(named);
    // QSaveFile writes a passing name of the target's name and seven
    // characters more: a longer name than that is written under a shorter
    // one beside it, which commit() renames.
    const QFileInfo info(target);
    if (nameLength(info.fileName()) + 7 > nameMaximum(info.absolutePath())) {
        const QString pattern = passingTemplate(target, 7);
        QString passing;
        for (int i = 0; i < 100 && !pattern.isEmpty(); ++i) {
            QString name = pattern;
            const int at = name.lastIndexOf(QStringLiteral("XXXXXX"));
            for (int c = 0; c < 6; ++c)
                name[at + c] = QLatin1Char("abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::global()->bounded(36)]);
            if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) {
                passing = name;
                break;
            }
        }
        if (!passing.isEmpty()) {
            file.setFileName(passing);
            file.setProperty(targetProperty, target);
        }
    }
    if (file.open(QIODevice::WriteOnly))
        return true;
    qWarning().noquote() << "file not opened for writing:" << named << file.errorString();
    if (reason)
        *reason = failureText(file, named);
    return false;
}

bool replace(const QString &temporary, const QString &target, QString *reason)
{
    const QString refused = notAFile(target);
    bool replaced = false;
    QString said;
    if (refused.isEmpty()) {
        // What a link leads to is replaced (made, when it is not there
        // yet), the link stays.
        const QString at = finalPath(target);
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
        const QString why = systemReason(said, finalPath(target));
        if (!refused.isEmpty())
            *reason = refused;
        else if (!why.isEmpty())
            *reason = why;
        else
            *reason = said.isEmpty() ? tr("原因不明") : said;
    }
    return false;
}

namespace {

// The failure of a write to `file` given as commit() and writeWhole() give it.
void failed(QSaveFile &file, qint64 needed, QString *reason, bool *full)
{
    const QString target = targetOf(file, file.fileName());
    qWarning().noquote() << "file not written:" << target << file.errorString();
    if (reason)
        *reason = failureText(file, target, needed);
    if (full)
        *full = diskFull(file.errorString(), QFileInfo(finalPath(target)).absolutePath(), needed);
    if (file.isOpen())
        file.cancelWriting();
}

} // namespace

bool commit(QSaveFile &file, QString *reason, bool *full)
{
    // What is still in the buffer goes to the disk now, where a failure is
    // seen; a write that failed before is seen in the device's error.
    const qint64 size = file.pos();
    if (file.flush() && file.error() == QFileDevice::NoError && file.commit()) {
        const QString target = file.property(targetProperty).toString();
        if (target.isEmpty())
            return true;
        // Written under a passing name: now put in the target's place,
        // readable as the old file was.
        if (QFileInfo(target).isFile())
            QFile::setPermissions(file.fileName(), QFileInfo(target).permissions());
        if (full)
            *full = false;
        return replace(file.fileName(), target, reason);
    }
    failed(file, size, reason, full);
    return false;
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *reason, bool *full)
{
    QSaveFile file(path);
    if (!open(file, reason)) {
        if (full)
            *full = refusedTarget(path).isEmpty() && diskFull(file.errorString(), QFileInfo(path).absolutePath());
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
