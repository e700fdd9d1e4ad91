#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;
class QSaveFile;

// Files the program writes, each checked to its last byte. Qt's QSaveFile
// holds written bytes in a buffer and its commit() can succeed after the
// buffer failed to reach the disk; a file written here is flushed and
// checked before it takes the place of the old one, and a failure cancels
// it (the old file, if any, stays) with the reason in the operator's words.
namespace filewrite {

// Why a write to the file `path` failed, in the operator's words and the
// UI language: a full disk is named as such, with the folder whose disk it
// is; no right to write and a read-only disk too; anything else in the
// system's own words; a write cut short without a word from the system as
// a file not written whole. `needed`: the bytes that were to be written, if known
// (a disk with less room than that is full whatever the system said).
QString failureText(const QFileDevice &file, const QString &path, qint64 needed = 0);

// Why a picture was not written into `file`: the file's failure as above
// when writing failed, else the picture writer's own words
// (`writerError`: it could not make the picture).
QString pictureFailureText(const QFileDevice &file, const QString &path, const QString &writerError);

// Why the file `path` is not to be written over, in the operator's
// words; empty when nothing is there or a regular file (or a link to one).
// A folder, a device, a pipe or a socket is refused, never replaced.
QString notAFile(const QString &path);

// Opens `file` for writing when its target may be written (notAFile()).
// Otherwise, or when it cannot be opened, `*reason` says why.
bool open(QSaveFile &file, QString *reason);

// Puts the whole file `temporary` in the place of `target` in one step
// (the old file, if any, goes only then). On a failure `temporary` is
// removed and `*reason` says why.
bool replace(const QString &temporary, const QString &target, QString *reason = nullptr);

// Whether a write to a file in `folder` failed for want of room: the
// system says so (`said`: the device's error text), or the folder's disk
// has less room than `needed` bytes (or none at all).
bool diskFull(const QString &said, const QString &folder, qint64 needed = 0);

// Finishes `file` (opened for writing, everything written): flushes it and
// puts it in place only when every byte reached the disk. Otherwise the
// write is cancelled and `*reason` says why (failureText()); `*full`
// whether the disk was full.
bool commit(QSaveFile &file, QString *reason = nullptr, bool *full = nullptr);

// `bytes` written whole to `path`, replacing what was there only once
// they are all on the disk.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *reason = nullptr, bool *full = nullptr);

// A file another writer made at `path` (a PDF printer, which keeps its
// write errors to itself, writing at a temporary name) checked whole: it
// is there and its last bytes are `endMark`. A file cut short is removed,
// and `*reason` says why.
bool checkWritten(const QString &path, const QByteArray &endMark, QString *reason = nullptr);

} // namespace filewrite
