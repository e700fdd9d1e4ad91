#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include <optional>

class QIODevice;
class QTextCodec;

// The encoding of a text file the program reads (a result, person or food
// file), and reading it cleanly. A byte-order mark names the encoding; a
// file that is valid UTF-8 is UTF-8; any other file is read in the
// encoding the operator picks, and a line that does not decode cleanly in
// it is refused, never stored with replacement characters.
namespace textencoding {

// How a file's text is written.
struct Encoding
{
    // "UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE", or the codec
    // name of an 8-bit or multi-byte encoding ("GB18030", "windows-1252").
    QByteArray name;
    int bomSize = 0; // bytes of the byte-order mark the file begins with
    bool isValid() const { return !name.isEmpty(); }
    // UTF-16 or UTF-32: read through wideToUtf8().
    bool isWide() const;
};

// The encoding a byte-order mark at the start of `head` names, or none.
Encoding fromByteOrderMark(const QByteArray &head);

// Checks UTF-8 a piece at a time: no stray or missing continuation byte,
// no overlong form, no surrogate, nothing beyond U+10FFFF. A sequence cut
// at the end of one piece goes on in the next.
class Utf8Check
{
public:
    void feed(const char *data, qint64 size);
    // Whether everything fed so far is UTF-8 and no sequence is left open.
    bool whole() const { return m_valid && m_pending == 0; }
    bool valid() const { return m_valid; }

private:
    bool m_valid = true;
    int m_pending = 0;     // continuation bytes still due
    uchar m_lowest = 0x80; // bounds of the next continuation byte
    uchar m_highest = 0xBF;
};
bool isUtf8(const char *data, qint64 size);

// UTF-16 without a byte-order mark, told by its zero bytes: text of the
// Latin, digit and punctuation range (as every line of a comma-separated
// file has) writes a zero in the high byte of each such character, so at
// least a quarter of `head`'s units have a zero on one side and almost none
// on the other. "UTF-16LE" or "UTF-16BE" (bomSize 0), or none.
Encoding unmarkedUtf16(const QByteArray &head);

// What a look through a whole file found.
struct Inspection
{
    Encoding encoding; // none: the file is neither marked nor UTF-8, the operator picks
    // With no encoding: the bytes of a UTF-8 mark the text after it belies
    // (a GB18030 body), to be skipped in the encoding the operator picks.
    int markSize = 0;
    qint64 bytes = 0;
    QString error;     // the device could not be read
};
// Reads `in` from its start to its end (a piece at a time) and goes back
// to its start: a byte-order mark (a UTF-8 one when the text after it is
// UTF-8), else UTF-16 that unmarkedUtf16() sees in the first piece, else
// UTF-8 when every byte is.
Inspection inspect(QIODevice &in);

// Writes UTF-16 or UTF-32 text (without its byte-order mark) as UTF-8, a
// piece at a time. A unit that stands for no character (a lone surrogate,
// a value beyond U+10FFFF, a cut unit at the end) becomes the byte 0xFF,
// which is never UTF-8, so the line holding it is refused.
class WideToUtf8
{
public:
    explicit WideToUtf8(const QByteArray &encodingName);
    void feed(const char *data, qint64 size, QByteArray *out);
    void finish(QByteArray *out);

private:
    void unit(quint32 value, QByteArray *out);
    int m_width = 2;
    bool m_little = true;
    QByteArray m_cut;        // bytes of a unit cut at the end of a piece
    quint32 m_highSurrogate = 0;
};

// The codec of an 8-bit or multi-byte encoding name, or nullptr.
QTextCodec *codecFor(const QByteArray &name);

// `bytes` (one line or record) in the 8-bit or multi-byte `codec`, when it
// decodes cleanly: every byte is part of a character that encodes back to
// the same bytes, and none is a replacement character, an unassigned
// private-use character, a C1 control character or NUL. None otherwise.
std::optional<QString> decodeCleanly(QTextCodec *codec, const char *bytes, int size);

// An encoding the operator may pick for a file that is neither marked nor
// UTF-8.
struct Choice
{
    QByteArray name;
    QString label; // in the UI language
};
// UTF-8 (for a UTF-8 file with a few stray bytes: its other lines read as
// written), the system's 8-bit encoding (where the system has one; not on
// a UTF-8 system), then GB18030, Big5, the Windows code pages of Western,
// Central European and Cyrillic text, Shift_JIS and EUC-KR.
QList<Choice> choices();
// The choice offered first for a file without a guess of its own: the
// system's 8-bit encoding, else GB18030 in the Chinese program and
// Windows-1252 in the others.
QByteArray preferredChoice(const QString &language);

// Whether the 8-bit or multi-byte encoding `name` gives a character for
// every byte alone (a code page such as Windows-1252): any bytes then read
// as some text, so reading cleanly says nothing about the choice.
bool isSingleByte(const QByteArray &name);

// The choice (of choices()) a file that is neither marked nor UTF-8 is
// most likely written in, judged by its lines that hold bytes beyond ASCII
// (the first of them, up to a sample's worth), or none when that is not
// sure (the operator then picks, with nothing chosen for him):
// - UTF-8 when at least as many of them are UTF-8 as not, and those read
//   as text (a few stray bytes: the others are refused);
// - else each choice by what it reads: a line that does not decode weighs
//   most, then what no writer puts in a name or a word (a Latin letter
//   read as an ideograph, signs amid letters, rare ideographs, half-width
//   kana). The one that reads best when no other comes near; choices that
//   read the very same text count as one (preferredChoice() among them);
// - else, among those that come near, what a charset detector (uchardet)
//   finds, where it can judge (among multi-byte encodings only on a longer
//   text: on a name or two it guesses).
// A file with nothing beyond ASCII reads alike in all: preferredChoice().
// `in` is read from its start and left there.
QByteArray likelyChoice(QIODevice &in, const QString &language);

// How a file reads in one encoding: the first lines that hold more than
// plain ASCII, as they read (or not), and how many lines do not decode.
struct Preview
{
    struct Line
    {
        int number = 0;    // in the file, the first is 1
        QString text;      // empty when it does not decode
        bool clean = true;
        bool tooLong = false; // longer than the import takes (not decoded)
        bool nul = false;     // holds a NUL character, which the import refuses
    };
    QVector<Line> lines;
    int beyondAscii = 0;   // lines of the whole file with bytes beyond ASCII
    int undecodable = 0;   // of them, those that do not decode
    int tooLong = 0;       // of them, those longer than the import takes
    // Lines of the whole file the import refuses in any encoding: longer
    // than it takes, or holding a NUL. The shown lines include them.
    int unreadable = 0;
    QString error;
};
// `in` read from its start in UTF-8 or the 8-bit or multi-byte encoding
// `name`, up to `shown` lines with bytes beyond ASCII that read and up to
// `shown` lines that do not, wherever they stand; back at its start
// afterwards. Lines end at "\r\n", "\n" or "\r"; memory stays bounded
// whatever the length of a line.
Preview preview(QIODevice &in, const QByteArray &name, int shown = 8);

} // namespace textencoding
