#pragma once

#include "textencoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QIODevice;
class QTextCodec;

// Plain comma-separated text as the program exchanges it with spreadsheets
// and other installations.
namespace csvtext {

// The lines of a text, for "\r\n", "\n" or "\r" endings; a final empty line
// is dropped.
QStringList lines(const QString &text);

// One record of a comma-separated text and the line it begins on (the
// first line is 1).
struct Record
{
    int line = 0;
    QStringList fields;
    // What kept a record of a file from being read (Reader); its fields
    // are then empty.
    enum class Problem {
        None,
        Undecodable, // not text in the file's encoding
        OpenQuote,   // a quote that no quote closes before the end of the file
        TooLong,     // more than Reader::maxRecordBytes
        Nul,         // a NUL character (in field problemField)
        Cut,         // the file ends inside it (Reader)
    };
    Problem problem = Problem::None;
    int problemField = 0; // the field (the first is 1) a Nul is in
    int lastLine = 0; // the line it ends on (Reader)
    // Whether a line end follows it. The last record of a file may have
    // none: then nothing shows whether the file was cut inside its last
    // value (a birth day of 15 cut to 1 has the fields of a whole line),
    // and an import asks before it takes it (TakeUnended).
    bool ended = true;
};

// The value a record ends with: its last field, or the one before a last
// field that holds nothing (a line ending in ",").
QString lastValue(const Record &record);

// Asked by an import for the last record of a file when it has no line end
// and would be taken: true takes it, false skips it (listed with
// unendedSkippedText()). Without one, such a record is skipped.
using TakeUnended = std::function<bool(const Record &record)>;
// What the operator is asked about such a record: its line, its text and
// its last value (UI language).
QString unendedQuestion(const Record &record);
// Why such a record was not imported (UI language).
QString unendedSkippedText();

// Why a record with `problem` is not read, as the operator is told (UI
// language); empty for Problem::None.
QString problemText(const Record &record);

// Whether a file's first record is its caption line: one that was read
// whole and whose fields are, in order, the leading field names of one of
// `captions` (the program's captions of that file in each of its
// languages and earlier forms, each a line of names): blanks at the ends
// of a name, letter case and "," after the last name aside. Any other
// first line is a record like the others: read, and when it is not
// taken, counted and listed with its line and reason (a first line too
// long, with a NUL or not text in the encoding is no caption either).
bool isCaption(const Record &record, const QStringList &captions);

// Whether a record of `fields` has a field count that `fits`: as it
// stands, or without a last field that holds nothing (a line ending in
// ",", as the program and many spreadsheets write it).
template <typename Fits>
bool fieldCountFits(const QStringList &fields, Fits fits)
{
    const int n = fields.size();
    return fits(n) || (n > 1 && fields.last().isNull() && fits(n - 1));
}
// Why a record of `count` fields is not read when its count fits no layout
// of the file (UI language).
QString fieldCountText(int count);

// The records of a text, read as RFC 4180 has them: fields end at ",",
// records at "\r\n", "\n" or "\r"; a field in double quotes may hold ",",
// doubled quotes and line breaks (kept as they stand). Other fields are
// taken as they stand. An empty line is a record of one empty field; a
// final empty line is dropped. A field with nothing in it is a null text
// (no value, NULL), a field of two quotes ("") an empty text: field()
// writes them so, and a value comes back as it was.
QVector<Record> records(const QString &text);

// Splits one line at ",", keeping empty fields. A field in double quotes may
// hold "," and doubled quotes; other fields are taken as they stand.
QStringList splitLine(const QString &line);

// A field as written: unchanged, or in double quotes when it holds ",", a
// double quote or a line break (so it reads back whole); nothing for a null
// text (no value) and "" for an empty one.
QString field(const QString &value);

// The byte-order mark the program's own files begin with: UTF-8 read back
// the same by every spreadsheet and by the program.
inline QByteArray utf8Mark() { return QByteArrayLiteral("\xEF\xBB\xBF"); }

// The records of a file read from a device a piece at a time, as records()
// reads a text, in the file's encoding (textencoding.h): memory does not
// grow with the file. A record that does not decode cleanly, holds a NUL,
// holds a quote left open at the end of the file or is longer than
// maxRecordBytes is handed out with its Problem and its lines, so the
// caller can refuse it and say where it was; the records after it are read
// as usual. So is the last record when the file ends inside it: it has no
// line end and fewer fields than every record before it but the first
// (than the first, when it is the second), as a file cut short while it
// was written or copied leaves it.
class Reader
{
public:
    Reader(QIODevice &in, const textencoding::Encoding &encoding);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // Reads the next record; false at the end of the file or when the
    // device fails (error() then says why).
    bool next(Record *record);
    QString error() const { return m_error; }

    // How many records the file holds: read through to its end without
    // decoding, then back at its start. Before the first next().
    std::optional<int> countRecords();
    // After countRecords(): the last record as next() will hand it out,
    // when the file does not end in a line end (Record::ended); none
    // otherwise. So an import can ask about it before it starts writing.
    std::optional<Record> unended() const { return m_unended; }
    // After countRecords(): whether that last record is taken. It may have
    // been cut inside its last value, which leaves its field count whole:
    // the operator decides (`takeUnended`), asked before the import writes
    // anything (nothing waits on him), where the record would be taken
    // otherwise (`reads`). True when the file ends in a line end.
    bool takesUnended(const std::function<bool(const Record &record)> &reads,
                      const TakeUnended &takeUnended) const
    {
        return !m_unended || !reads(*m_unended) || (takeUnended && takeUnended(*m_unended));
    }

    static constexpr int maxRecordBytes = 1 << 20;

private:
    bool rewind();
    bool fill();
    bool nextSpan(bool keep, Record *record, QByteArray *bytes);
    void decode(const QByteArray &bytes, Record *record) const;

    QIODevice &m_in;
    textencoding::Encoding m_encoding;
    QTextCodec *m_codec = nullptr; // an 8-bit or multi-byte encoding
    textencoding::WideToUtf8 *m_wide = nullptr;
    QByteArray m_buffer; // bytes read (UTF-8 for a wide encoding), from m_pos on not yet handed out
    int m_pos = 0;
    bool m_atEnd = false;
    int m_line = 1;
    int m_records = 0;      // handed out since the start
    int m_firstFields = 0;  // fields of the first record
    int m_fewestFields = 0; // fewest fields of the records after the first
    std::optional<Record> m_unended;
    QString m_error;
};

} // namespace csvtext
