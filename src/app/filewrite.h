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
// UI language. The system's answer comes first: a read-only disk, a full
// disk, a read-only file, no right to write in the folder, a name too
// long, a missing folder, each named with its file or folder (a file
// written through a link: the one the link leads to); anything else in the
// system's own words. Only where the system gave no reason is the disk's
// room asked (`needed`: the bytes that were to be written, if known; a
// disk with less room than that is full), and a write cut short without a
// word from the system is a file not written whole.
QString failureText(const QFileDevice &file, const QString &path, qint64 needed = 0);
// The same from what a file device said (`said`, `error`) before, told
// now in the UI language in force.
QString failureText(const QString &said, int error, const QString &path, qint64 needed = 0);

// Why a picture was not written into `file`: the file's failure as above
// when writing failed, else the picture writer's own words
// (`writerError`: it could not make the picture).
QString pictureFailureText(const QFileDevice &file, const QString &path, const QString &writerError);

// Why the file `path` is not to be written over, in the operator's
// words; empty when nothing is there or a regular file (or a link to one).
// A folder, a device, a pipe or a socket is refused, never replaced.
QString notAFile(const QString &path);

// Why the file `path` is not to be written over at all: notAFile(), a
// read-only file the operator keeps, or a file on a read-only disk (a
// link: what it leads to). Empty when it may be written.
QString refusedTarget(const QString &path);

// What a file written at `path` is written to: the file its links lead
// to, also one that is not there yet (as QSaveFile writes through a link);
// `path` itself when it is no link.
QString finalPath(const QString &path);

// A hidden name beside `target` for a file on its way there, ending in
// "XXXXXX" (for QTemporaryFile) and the target's own ending: the target's
// name is cut so that the whole name, with `reserve` more bytes, fits in
// what the file system allows for a name. Empty when nothing fits.
QString passingTemplate(const QString &target, int reserve = 0);

// Makes the folder `folder` and the folders it lies in. False when it
// cannot be made, and `*reason` says why in the operator's words (the
// system's answer for the first folder that could not be made).
bool makeFolder(const QString &folder, QString *reason = nullptr);

// Opens `file` for writing when its target may be written (notAFile(), and
// a read-only file is not replaced). Otherwise, or when it cannot be
// opened, `*reason` says why. A target whose name leaves no room for
// QSaveFile's own passing name is written under a shorter one beside it
// and renamed by commit().
bool open(QSaveFile &file, QString *reason);

// Puts the whole file `temporary` in the place of `target` in one step
// (the old file, if any, goes only then). On a failure `temporary` is
// removed and `*reason` says why.
bool replace(const QString &temporary, const QString &target, QString *reason = nullptr);

// Whether a write to a file in `folder` failed for want of room: the
// system says so (`said`: the device's error text), or it gave no other
// reason and the folder's disk has less room than `needed` bytes (or none
// at all).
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
