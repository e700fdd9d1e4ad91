#include "netreplygatherer.h"

#include <QDebug>

#include <algorithm>
#include <cctype>

#include <QtEndian>

#include <cstring>

namespace qxlink {

namespace {

enum class Word { None, Status, PcCtrl, Inform, Cancel, Batch, Model, Result, Impedance };

const struct
{
    const char *text;
    int size;
    Word word;
} words[] = {
    {"STATUS#", 7, Word::Status},
    {"PCCTRL#", 7, Word::PcCtrl},
    {"INFORM#", 7, Word::Inform},
    {"CANCEL#", 7, Word::Cancel},
    {"BATCHD#", 7, Word::Batch},
    {"YP#", 3, Word::Model},
    {"MYDATA#", 7, Word::Result},
    {"MYDZKD#", 7, Word::Impedance},
};

// The longest reply word.
constexpr int wordBytes = 7;

// The reply word that starts at `at`, with its size in *size.
Word wordAt(const QByteArray &b, int at, int *size = nullptr)
{
    if (at < 0 || at >= b.size())
        return Word::None;
    // Most bytes cannot begin a word; look no further for them.
    switch (b.at(at)) {
    case 'S': case 'P': case 'I': case 'C': case 'B': case 'Y': case 'M':
        break;
    default:
        return Word::None;
    }
    const char *p = b.constData() + at;
    const int rest = b.size() - at;
    for (const auto &w : words) {
        if (w.size > rest || *p != *w.text)
            continue;
        int i = 1;
        while (i < w.size && p[i] == w.text[i])
            ++i;
        if (i == w.size) {
            if (size)
                *size = w.size;
            return w.word;
        }
    }
    return Word::None;
}

// True when the bytes from `at` to the end are the start of a reply word
// (so more bytes could still make it one).
bool wordPrefixAt(const QByteArray &b, int at)
{
    const int rest = b.size() - at;
    for (const auto &w : words) {
        if (rest < w.size && std::memcmp(b.constData() + at, w.text, size_t(rest)) == 0)
            return true;
    }
    return false;
}

bool isTerminator(char c)
{
    return c == '\0' || c == '\r' || c == '\n';
}

// What cannot begin a reply: control bytes, blanks, bytes outside ASCII
// and a stray '#'.
bool isPadding(char c)
{
    return quint8(c) <= 0x20 || quint8(c) >= 0x7F || c == '#';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The end of a bare text whose own fields give no end: the first
// terminator or next reply word at or after `from`; -1 when neither has
// come yet.
int plainEnd(const QByteArray &b, int from)
{
    for (int i = from; i < b.size(); ++i) {
        if (isTerminator(b.at(i)) || wordAt(b, i) != Word::None)
            return i;
    }
    return -1;
}

bool isRecordWord(Word w)
{
    return w == Word::Result || w == Word::Impedance;
}

// A text without a reply word in front is noise on the line, except the
// one reply the instrument sends without a word: "ER" (the person record
// was wrong).
bool isBareReply(const QByteArray &b, int length)
{
    return QByteArray::fromRawData(b.constData(), length).contains("ER");
}

// A record ends at a field's end: its last byte is '#'.
bool endsAtField(const QByteArray &b, int from, int length)
{
    return length > 0 && b.at(from + length - 1) == '#';
}

} // namespace

NetReplyGatherer::NetReplyGatherer() = default;

NetReplyGatherer::NetReplyGatherer(const Limits &limits)
    : m_limits(limits)
{
    // Room for every reply word and its short answers.
    m_limits.resultFields = qMax(1, m_limits.resultFields);
    m_limits.impedanceFields = qMax(1, m_limits.impedanceFields);
    m_limits.maxBlockBytes = qMax(16, m_limits.maxBlockBytes);
    m_limits.maxBareBytes = qMax(64, m_limits.maxBareBytes);
}

void NetReplyGatherer::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
}

NetReplyGatherer::Step NetReplyGatherer::next(Ending ending) const
{
    const QByteArray &b = m_buffer;
    const int n = b.size();
    if (n == 0)
        return {Step::Wait, 0, 0};

    const char first = b.at(0);
    if (first == '\0') {
        // A block header (00 00, the length, a text that starts with a reply
        // word), or padding in front of a reply.
        if (n < 2)
            return {Step::Wait, 0, 0};
        if (b.at(1) != '\0')
            return {Step::Drop, 1, 0};
        if (n < 6)
            return {Step::Wait, 0, 0};
        const quint32 length = qFromBigEndian<quint32>(b.constData() + 2);
        if (length == 0 || length > quint32(m_limits.maxBlockBytes))
            return {Step::Drop, 1, 0};
        if (wordAt(b, 6) == Word::None) {
            if (n - 6 < wordBytes && wordPrefixAt(b, 6))
                return {Step::Wait, 0, 0};
            return {Step::Drop, 1, 0};
        }
        if (quint32(n - 6) < length)
            return {Step::Wait, 0, 0};
        // A record whose length disagrees with its text (cut inside a field,
        // or running into the next block) is not taken; it is asked for again.
        if (isRecordWord(wordAt(b, 6))) {
            const QByteArray text = QByteArray::fromRawData(b.constData() + 6, int(length));
            if (!endsAtField(b, 6, int(length)) || text.contains('\0'))
                return {Step::Drop, 6 + int(length), 0};
        }
        return {Step::Take, int(length), 6};
    }
    if (isPadding(first))
        return {Step::Drop, 1, 0};

    int wordSize = 0;
    const Word word = wordAt(b, 0, &wordSize);
    int end = -1;
    bool record = false;
    switch (word) {
    case Word::Status: {
        // States run from 0 to 10: a number has one digit, or two when it
        // starts with 1.
        if (n == wordSize)
            break;
        if (!isDigit(b.at(wordSize)) || b.at(wordSize) != '1')
            end = isDigit(b.at(wordSize)) ? wordSize + 1 : wordSize;
        else if (n > wordSize + 1)
            end = isDigit(b.at(wordSize + 1)) ? wordSize + 2 : wordSize + 1;
        break;
    }
    case Word::PcCtrl:
    case Word::Inform:
    case Word::Cancel:
    case Word::Batch: {
        const QByteArray answer = b.mid(wordSize, 2);
        int digits = wordSize;
        while (word == Word::Batch && digits < n && isDigit(b.at(digits)))
            ++digits;
        if (answer == "OK" || answer == "NO") {
            end = wordSize + 2;
        } else if (answer == "O" || answer == "N") {
            // the answer may still be coming
        } else if (digits > wordSize) {
            // A batch count ends with its last digit; what follows is
            // another reply or noise.
            if (digits < n)
                end = digits;
        } else {
            end = plainEnd(b, wordSize);
        }
        break;
    }
    case Word::Model: {
        // Up to six characters ("BCA-K5"); ends early at '#', a terminator
        // or the next reply word.
        for (int i = wordSize; i <= n; ++i) {
            if (i - wordSize == 6) {
                end = i;
                break;
            }
            if (i == n)
                break; // more may come
            if (b.at(i) == '#' || isTerminator(b.at(i)) || wordAt(b, i) != Word::None) {
                end = i;
                break;
            }
            if (wordPrefixAt(b, i))
                break; // a word may be starting here
        }
        break;
    }
    case Word::Result:
    case Word::Impedance: {
        record = true;
        const int fields = word == Word::Result ? m_limits.resultFields : m_limits.impedanceFields;
        int seen = 0;
        for (int i = wordSize; i < n; ++i) {
            const char c = b.at(i);
            if (isTerminator(c) || wordAt(b, i) != Word::None) {
                end = i;
                break;
            }
            if (c == '#' && ++seen >= fields) {
                end = i + 1;
                break;
            }
        }
        break;
    }
    case Word::None:
        if (wordPrefixAt(b, 0))
            break; // may still become a reply word
        end = plainEnd(b, 1);
        break;
    }

    // Noise before a reply word is dropped up to the word.
    auto takeOrDrop = [&](int length) {
        if (word == Word::None && !isBareReply(b, length))
            return Step{Step::Drop, length, 0};
        return Step{Step::Take, length, 0};
    };
    // Only the first maxBareBytes decide, however many bytes have come.
    const int cap = m_limits.maxBareBytes;
    if (end >= 0 && end <= cap)
        return takeOrDrop(end);
    // Past the cap by a word's length, so a word that starts before the cap
    // is whole and has been seen.
    if (n >= cap + wordBytes)
        return record ? Step{Step::Drop, cap, 0} : takeOrDrop(cap);
    // After a quiet gap what has come is whole: a record too, when it ends
    // at a field's end (a shorter record than a whole one); a record cut
    // inside a field is not taken. At the close a record that has not all
    // its fields is never taken: the close may have cut it at any byte.
    if ((ending == Ending::Quiet && (!record || endsAtField(b, 0, n))) || (ending == Ending::Close && !record))
        return takeOrDrop(n);
    return {Step::Wait, 0, 0};
}

std::optional<QByteArray> NetReplyGatherer::take(Ending ending)
{
    // Every round either returns or removes at least one byte.
    while (!m_buffer.isEmpty()) {
        const Step step = next(ending);
        switch (step.action) {
        case Step::Wait:
            return std::nullopt;
        case Step::Drop: {
            // Padding falls away unnoticed; anything readable that was no
            // reply gets a line of its own in the log.
            const QByteArray dropped = m_buffer.left(step.length);
            const bool readable = std::any_of(dropped.begin(), dropped.end(),
                                              [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
            if (readable)
                qDebug().noquote() << "TCP noise dropped before a reply:" << dropped.size() << "bytes"
                                   << QString::fromLatin1(dropped.toHex(' '));
            m_buffer.remove(0, step.length);
            break;
        }
        case Step::Take: {
            QByteArray reply = m_buffer.mid(step.offset, step.length);
            m_buffer.remove(0, step.offset + step.length);
            return reply;
        }
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> NetReplyGatherer::takeReply()
{
    return take(Ending::None);
}

QList<QByteArray> NetReplyGatherer::takeAll()
{
    QList<QByteArray> replies;
    while (auto reply = take(Ending::None))
        replies.append(*reply);
    return replies;
}

std::optional<QByteArray> NetReplyGatherer::flush()
{
    if (auto reply = take(Ending::None))
        return reply;
    return take(Ending::Quiet);
}

QList<QByteArray> NetReplyGatherer::takeAtClose()
{
    QList<QByteArray> replies = takeAll();
    while (auto reply = take(Ending::Close))
        replies.append(*reply);
    if (!m_buffer.isEmpty()) {
        qDebug().noquote() << "TCP reply cut off by the close, dropped:" << m_buffer.size() << "bytes";
        m_buffer.clear();
    }
    return replies;
}

} // namespace qxlink
