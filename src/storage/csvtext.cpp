#include "csvtext.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextCodec>

#include <cstring>

namespace csvtext {

bool isCaption(const Record &record, const QStringList &captions)
{
    if (record.problem != Record::Problem::None)
        return false;
    QStringList names;
    for (const QString &field : record.fields)
        names << field.trimmed();
    while (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    if (names.isEmpty())
        return false;
    for (const QString &caption : captions) {
        const QStringList known = splitLine(caption);
        if (names.size() > known.size())
            continue;
        bool same = true;
        for (int i = 0; i < names.size() && same; ++i)
            same = names.at(i).compare(known.at(i).trimmed(), Qt::CaseInsensitive) == 0;
        if (same)
            return true;
    }
    return false;
}

QString problemText(const Record &record)
{
    switch (record.problem) {
    case Record::Problem::None:
        break;
    case Record::Problem::Undecodable:
        return QCoreApplication::translate("csvtext", "无法按文件的编码读取");
    case Record::Problem::OpenQuote:
        return QCoreApplication::translate("csvtext", "引号没有结束");
    case Record::Problem::TooLong:
        return QCoreApplication::translate("csvtext", "这一行太长");
    case Record::Problem::Nul:
        return QCoreApplication::translate("csvtext", "第%1个字段含有空字符(NUL)").arg(record.problemField);
    case Record::Problem::Cut:
        return QCoreApplication::translate("csvtext", "文件在此行中断");
    }
    return {};
}

QString lastValue(const Record &record)
{
    const QStringList &f = record.fields;
    if (f.size() > 1 && f.last().isNull())
        return f.at(f.size() - 2);
    return f.value(f.size() - 1);
}

QString unendedQuestion(const Record &record)
{
    // The line as written, shortened in the middle when it is long (a
    // result line holds 162 fields); its last value whole.
    constexpr int shown = 120;
    QStringList written;
    for (const QString &value : record.fields)
        written << field(value);
    QString text = written.join(QLatin1Char(','));
    if (text.size() > shown)
        text = text.left(shown / 2) + QStringLiteral(" … ") + text.right(shown / 2);
    // Where a long value was cut shows at its end.
    QString last = lastValue(record);
    if (last.size() > 2 * shown)
        last = QStringLiteral("… ") + last.right(2 * shown);
    return QCoreApplication::translate("csvtext",
                                       "文件的最后一行（第%1行）没有行尾：文件可能在写入或复制时被截断，"
                                       "这一行的最后一个值可能不完整。\n第%1行: %2\n最后一个值: “%3”\n"
                                       "导入这一行，还是跳过它？")
        .arg(record.line)
        .arg(text, last);
}

QString unendedSkippedText()
{
    return QCoreApplication::translate("csvtext", "文件在此行结束而没有行尾，这一行可能不完整，未导入");
}

QString fieldCountText(int count)
{
    return QCoreApplication::translate("csvtext", "这一行有%n个字段，不合文件的格式", nullptr, count);
}

QStringList lines(const QString &text)
{
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList out = normal.split(QLatin1Char('\n'));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

namespace {

bool isBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Reads the field that begins at `i` up to the "," (or, with `breaksEnd`,
// the line break) that ends it, which is left in place. A field in double
// quotes may hold "," , doubled quotes and line breaks; `breaks` counts the
// line breaks inside the quotes ("\r\n" once). The field is copied a run of
// characters at a time, never grown a character at a time.
QString readField(const QChar *s, int n, int &i, bool breaksEnd, int &breaks)
{
    auto ends = [&](int at) {
        return s[at] == QLatin1Char(',') || (breaksEnd && isBreak(s[at]));
    };
    if (i >= n || s[i] != QLatin1Char('"')) {
        int j = i;
        while (j < n && !ends(j))
            ++j;
        // Nothing between the separators: no value (a null text).
        QString out = j > i ? QString(s + i, j - i) : QString();
        i = j;
        return out;
    }
    QString out = QStringLiteral(""); // quoted: a text, if an empty one
    ++i;
    for (;;) {
        int j = i;
        while (j < n && s[j] != QLatin1Char('"')) {
            if (s[j] == QLatin1Char('\n') || (s[j] == QLatin1Char('\r') && (j + 1 >= n || s[j + 1] != QLatin1Char('\n'))))
                ++breaks;
            ++j;
        }
        out.append(s + i, j - i);
        if (j >= n) { // no closing quote: the rest of the text
            i = n;
            return out;
        }
        if (j + 1 < n && s[j + 1] == QLatin1Char('"')) {
            out.append(QLatin1Char('"'));
            i = j + 2;
            continue;
        }
        i = j + 1;
        break;
    }
    // What follows the closing quote belongs to the field as it stands.
    int j = i;
    while (j < n && !ends(j))
        ++j;
    out.append(s + i, j - i);
    i = j;
    return out;
}

} // namespace

QVector<Record> records(const QString &text)
{
    QVector<Record> out;
    const QChar *s = text.constData();
    const int n = text.size();
    int line = 1;
    int i = 0;
    while (i < n) {
        Record record;
        record.line = line;
        for (;;) {
            record.fields << readField(s, n, i, true, line);
            if (i >= n) {
                record.ended = false;
                break;
            }
            if (s[i] == QLatin1Char(',')) {
                ++i;
                continue;
            }
            // A line break ends the record: "\r\n" counts once.
            i += s[i] == QLatin1Char('\r') && i + 1 < n && s[i + 1] == QLatin1Char('\n') ? 2 : 1;
            ++line;
            break;
        }
        out << record;
    }
    return out;
}

QStringList splitLine(const QString &line)
{
    QStringList fields;
    const QChar *s = line.constData();
    const int n = line.size();
    int i = 0;
    int breaks = 0;
    for (;;) {
        fields << readField(s, n, i, false, breaks);
        if (i >= n)
            break;
        ++i; // the ","
    }
    return fields;
}

QString field(const QString &value)
{
    if (value.isEmpty())
        return value.isNull() ? QString() : QStringLiteral("\"\"");
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

// A file is read in pieces of this size.
constexpr int kPiece = 256 * 1024;

} // namespace

Reader::Reader(QIODevice &in, const textencoding::Encoding &encoding)
    : m_in(in)
    , m_encoding(encoding)
{
    if (!m_encoding.isWide() && m_encoding.name != "UTF-8") {
        m_codec = textencoding::codecFor(m_encoding.name);
        if (!m_codec)
            m_error = QStringLiteral("unknown encoding %1").arg(QString::fromLatin1(m_encoding.name));
    }
    rewind();
}

Reader::~Reader()
{
    delete m_wide;
}

bool Reader::rewind()
{
    delete m_wide;
    m_wide = m_encoding.isWide() ? new textencoding::WideToUtf8(m_encoding.name) : nullptr;
    m_buffer.clear();
    m_pos = 0;
    m_atEnd = false;
    m_line = 1;
    m_records = m_firstFields = m_fewestFields = 0;
    if (!m_in.seek(m_encoding.bomSize)) {
        m_error = m_in.errorString();
        return false;
    }
    return true;
}

bool Reader::fill()
{
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    QByteArray piece(kPiece, Qt::Uninitialized);
    const qint64 got = m_in.read(piece.data(), kPiece);
    if (got < 0) {
        m_error = m_in.errorString();
        return false;
    }
    if (got == 0) {
        m_atEnd = true;
        if (m_wide)
            m_wide->finish(&m_buffer);
        return true;
    }
    if (m_wide)
        m_wide->feed(piece.constData(), got, &m_buffer);
    else
        m_buffer.append(piece.constData(), int(got));
    return true;
}

// Finds the next record as records() does, on the bytes: in UTF-8 and in
// every encoding offered for a file (textencoding::choices()) the bytes of
// ",", the double quote and the line breaks stand for nothing else.
bool Reader::nextSpan(bool keep, Record *record, QByteArray *bytes)
{
    if (!m_error.isEmpty())
        return false;
    while (m_pos >= m_buffer.size()) {
        if (m_atEnd || !fill())
            return false;
        if (m_atEnd && m_pos >= m_buffer.size())
            return false;
    }
    record->line = m_line;
    record->problem = Record::Problem::None;
    record->problemField = 0;
    record->fields.clear();
    record->ended = true;
    bool quoted = false, fieldStart = true, tooLong = false;
    int commas = 0; // outside quotes
    int i = m_pos;
    int end = -1, breakSize = 0;
    // More bytes are wanted to go on at `i`: false at the end of the file.
    auto more = [&]() {
        if (m_atEnd)
            return false;
        if (tooLong)
            m_pos = i; // what was looked at is not kept
        const int shift = m_pos;
        if (!fill())
            return false;
        i -= shift;
        return true;
    };
    for (;;) {
        if (i >= m_buffer.size()) {
            if (!more()) {
                if (!m_error.isEmpty())
                    return false;
                break; // the record ends with the file
            }
            continue;
        }
        const char c = m_buffer.at(i);
        const bool last = i + 1 >= m_buffer.size();
        if (quoted) {
            if (c == '"' || c == '\r') {
                if (last && !m_atEnd) { // what follows decides
                    if (!more() && !m_error.isEmpty())
                        return false;
                    continue;
                }
                const char next = last ? '\0' : m_buffer.at(i + 1);
                if (c == '"') {
                    if (next == '"')
                        ++i;
                    else
                        quoted = false;
                } else if (next != '\n') {
                    ++m_line; // a lone "\r" inside the quotes
                }
            } else if (c == '\n') {
                ++m_line;
            }
            ++i;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && last && !m_atEnd) {
                if (!more() && !m_error.isEmpty())
                    return false;
                continue;
            }
            end = i;
            breakSize = c == '\r' && !last && m_buffer.at(i + 1) == '\n' ? 2 : 1;
            break;
        } else {
            if (c == ',')
                fieldStart = true, ++commas;
            else if (c == '"' && fieldStart)
                quoted = true, fieldStart = false;
            else
                fieldStart = false;
            ++i;
        }
        if (!tooLong && i - m_pos > maxRecordBytes)
            tooLong = true;
    }
    if (end < 0)
        end = i;
    record->lastLine = m_line;
    record->ended = breakSize > 0;
    if (breakSize > 0)
        ++m_line;
    const int fields = commas + 1;
    if (tooLong)
        record->problem = Record::Problem::TooLong;
    else if (quoted)
        record->problem = Record::Problem::OpenQuote;
    else if (breakSize == 0 && m_records > 0 && fields < (m_records > 1 ? m_fewestFields : m_firstFields))
        record->problem = Record::Problem::Cut; // the file ends inside it
    // The field counts the last record is held against; an empty line
    // says nothing of them.
    if (!tooLong && end > m_pos) {
        if (m_records == 0)
            m_firstFields = fields;
        else if (m_fewestFields == 0 || fields < m_fewestFields)
            m_fewestFields = fields;
    }
    ++m_records;
    // Counting keeps the last record when it has no line end (unended()).
    if ((keep || breakSize == 0) && bytes && !tooLong)
        *bytes = m_buffer.mid(m_pos, end - m_pos);
    m_pos = end + breakSize;
    return true;
}

namespace {

// The field (the first is 1) byte `at` of a record's bytes is in: the ","
// outside quotes before it, as nextSpan() reads them.
int fieldOf(const QByteArray &bytes, int at)
{
    int field = 1;
    bool quoted = false, fieldStart = true;
    for (int i = 0; i < at; ++i) {
        const char c = bytes.at(i);
        if (quoted) {
            if (c == '"') {
                if (i + 1 < at && bytes.at(i + 1) == '"')
                    ++i;
                else
                    quoted = false;
            }
        } else if (c == ',') {
            ++field;
            fieldStart = true;
        } else {
            quoted = c == '"' && fieldStart;
            fieldStart = false;
        }
    }
    return field;
}

} // namespace

bool Reader::next(Record *record)
{
    QByteArray bytes;
    if (!nextSpan(true, record, &bytes))
        return false;
    decode(bytes, record);
    return true;
}

void Reader::decode(const QByteArray &bytes, Record *record) const
{
    if (record->problem != Record::Problem::None)
        return;
    // NUL is no character of any text the program takes (and a Qt string
    // made of bytes would end at it): the record is refused, naming the field.
    if (const char *nul = static_cast<const char *>(memchr(bytes.constData(), 0, size_t(bytes.size())))) {
        record->problem = Record::Problem::Nul;
        record->problemField = fieldOf(bytes, int(nul - bytes.constData()));
        return;
    }
    QString text;
    if (m_codec) {
        const std::optional<QString> clean = textencoding::decodeCleanly(m_codec, bytes.constData(), bytes.size());
        if (!clean) {
            record->problem = Record::Problem::Undecodable;
            return;
        }
        text = *clean;
    } else {
        if (!textencoding::isUtf8(bytes.constData(), bytes.size())) {
            record->problem = Record::Problem::Undecodable;
            return;
        }
        text = QString::fromUtf8(bytes.constData(), bytes.size());
    }
    record->fields = splitLine(text);
}

std::optional<int> Reader::countRecords()
{
    if (!rewind())
        return std::nullopt;
    int count = 0;
    Record record;
    QByteArray bytes;
    m_unended.reset();
    while (nextSpan(false, &record, &bytes)) {
        ++count;
        if (!record.ended) { // the last record: the file ends inside it
            decode(bytes, &record);
            m_unended = record;
        }
    }
    if (!m_error.isEmpty() || !rewind())
        return std::nullopt;
    return count;
}

} // namespace csvtext
