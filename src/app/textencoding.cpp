#include "textencoding.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextCodec>

#include <uchardet/uchardet.h>

#include <functional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace textencoding {

namespace {

// Files are read in pieces of this size: memory does not grow with them.
constexpr qint64 kPiece = 256 * 1024;
// The most of one line the encoding question keeps: the import refuses a
// longer one whatever its encoding (csvtext::Reader::maxRecordBytes).
constexpr qint64 kLongestLine = 1 << 20;

QString tr(const char *text)
{
    return QCoreApplication::translate("textencoding", text);
}

// The system's own 8-bit (or multi-byte) encoding, or empty on a system
// that writes UTF-8.
QByteArray systemEightBit()
{
#ifdef Q_OS_WIN
    const UINT page = GetACP();
    if (page == 65001)
        return {};
    QTextCodec *codec = codecFor(QByteArray("windows-") + QByteArray::number(uint(page)));
    if (!codec)
        codec = codecFor(QByteArray("CP") + QByteArray::number(uint(page)));
    return codec ? codec->name() : QByteArray();
#else
    QTextCodec *local = QTextCodec::codecForLocale();
    if (!local || local->mibEnum() == 106 /* UTF-8 */)
        return {};
    // ASCII alone ("C" locale) is no encoding to offer for a file that is
    // not plain ASCII.
    if (local->mibEnum() == 3)
        return {};
    return local->name();
#endif
}

bool seekStart(QIODevice &in, QString *error)
{
    if (!in.seek(0)) {
        *error = in.errorString();
        return false;
    }
    return true;
}

} // namespace

bool Encoding::isWide() const
{
    return name.startsWith("UTF-16") || name.startsWith("UTF-32");
}

Encoding fromByteOrderMark(const QByteArray &head)
{
    // UTF-32 first: its little-endian mark begins with UTF-16's.
    if (head.startsWith(QByteArray("\xFF\xFE\x00\x00", 4)))
        return {"UTF-32LE", 4};
    if (head.startsWith(QByteArray("\x00\x00\xFE\xFF", 4)))
        return {"UTF-32BE", 4};
    if (head.startsWith("\xEF\xBB\xBF"))
        return {"UTF-8", 3};
    if (head.startsWith("\xFF\xFE"))
        return {"UTF-16LE", 2};
    if (head.startsWith("\xFE\xFF"))
        return {"UTF-16BE", 2};
    return {};
}

void Utf8Check::feed(const char *data, qint64 size)
{
    const auto *p = reinterpret_cast<const uchar *>(data);
    const uchar *end = p + size;
    while (m_valid && p < end) {
        if (m_pending > 0) {
            const uchar c = *p++;
            if (c < m_lowest || c > m_highest) {
                m_valid = false;
                break;
            }
            m_lowest = 0x80;
            m_highest = 0xBF;
            --m_pending;
            continue;
        }
        // Plain ASCII, eight bytes at a time.
        while (end - p >= 8) {
            quint64 word;
            memcpy(&word, p, 8);
            if (word & Q_UINT64_C(0x8080808080808080))
                break;
            p += 8;
        }
        if (p >= end)
            break;
        const uchar c = *p++;
        if (c < 0x80)
            continue;
        if (c >= 0xC2 && c <= 0xDF) {
            m_pending = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            m_pending = 2;
            if (c == 0xE0)
                m_lowest = 0xA0; // no overlong form
            else if (c == 0xED)
                m_highest = 0x9F; // no surrogate
        } else if (c >= 0xF0 && c <= 0xF4) {
            m_pending = 3;
            if (c == 0xF0)
                m_lowest = 0x90;
            else if (c == 0xF4)
                m_highest = 0x8F; // nothing beyond U+10FFFF
        } else {
            m_valid = false;
        }
    }
}

bool isUtf8(const char *data, qint64 size)
{
    Utf8Check check;
    check.feed(data, size);
    return check.whole();
}

Encoding unmarkedUtf16(const QByteArray &head)
{
    const int units = head.size() / 2;
    if (units < 2)
        return {};
    const char *p = head.constData();
    int zeroFirst = 0, zeroSecond = 0;
    for (int i = 0; i < units; ++i) {
        zeroFirst += p[2 * i] == 0;
        zeroSecond += p[2 * i + 1] == 0;
    }
    // Little-endian writes the high byte second.
    if (zeroSecond * 4 >= units && zeroFirst * 8 <= zeroSecond)
        return {"UTF-16LE", 0};
    if (zeroFirst * 4 >= units && zeroSecond * 8 <= zeroFirst)
        return {"UTF-16BE", 0};
    return {};
}

Inspection inspect(QIODevice &in)
{
    Inspection out;
    if (!seekStart(in, &out.error))
        return out;
    Utf8Check check;
    QByteArray piece;
    bool first = true;
    for (;;) {
        piece.resize(int(kPiece));
        const qint64 got = in.read(piece.data(), kPiece);
        if (got < 0) {
            out.error = in.errorString();
            return out;
        }
        if (got == 0)
            break;
        out.bytes += got;
        qint64 from = 0;
        if (first) {
            first = false;
            out.encoding = fromByteOrderMark(piece.left(int(got)));
            if (!out.encoding.isValid())
                out.encoding = unmarkedUtf16(piece.left(int(got)));
            if (out.encoding.isValid() && out.encoding.name != "UTF-8")
                break; // the mark, or the zero bytes, say it
            // A UTF-8 mark is believed when the text after it is UTF-8.
            from = out.encoding.bomSize;
        }
        check.feed(piece.constData() + from, got - from);
        if (!check.valid())
            break;
    }
    if (out.encoding.name == "UTF-8" && out.encoding.bomSize > 0 && !check.whole()) {
        // A UTF-8 mark before text of another encoding (a GB18030 body):
        // the operator picks the encoding; the mark is not read as text.
        out.markSize = out.encoding.bomSize;
        out.encoding = {};
    } else if (!out.encoding.isValid() && check.whole()) {
        out.encoding = {"UTF-8", 0};
    }
    seekStart(in, &out.error);
    return out;
}

WideToUtf8::WideToUtf8(const QByteArray &encodingName)
    : m_width(encodingName.startsWith("UTF-32") ? 4 : 2)
    , m_little(encodingName.endsWith("LE"))
{
}

void WideToUtf8::unit(quint32 value, QByteArray *out)
{
    auto put = [out](quint32 point) {
        if (point < 0x80) {
            out->append(char(point));
        } else if (point < 0x800) {
            out->append(char(0xC0 | (point >> 6)));
            out->append(char(0x80 | (point & 0x3F)));
        } else if (point < 0x10000) {
            out->append(char(0xE0 | (point >> 12)));
            out->append(char(0x80 | ((point >> 6) & 0x3F)));
            out->append(char(0x80 | (point & 0x3F)));
        } else {
            out->append(char(0xF0 | (point >> 18)));
            out->append(char(0x80 | ((point >> 12) & 0x3F)));
            out->append(char(0x80 | ((point >> 6) & 0x3F)));
            out->append(char(0x80 | (point & 0x3F)));
        }
    };
    if (m_highSurrogate) {
        const quint32 high = m_highSurrogate;
        m_highSurrogate = 0;
        if (value >= 0xDC00 && value <= 0xDFFF) {
            put(0x10000 + ((high - 0xD800) << 10) + (value - 0xDC00));
            return;
        }
        out->append('\xFF'); // a high surrogate without its pair
    }
    if (m_width == 2 && value >= 0xD800 && value <= 0xDBFF) {
        m_highSurrogate = value;
        return;
    }
    if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        out->append('\xFF');
        return;
    }
    put(value);
}

void WideToUtf8::feed(const char *data, qint64 size, QByteArray *out)
{
    const auto *p = reinterpret_cast<const uchar *>(data);
    qint64 i = 0;
    // A unit begun at the end of the last piece.
    while (!m_cut.isEmpty() && i < size) {
        m_cut.append(char(p[i++]));
        if (m_cut.size() == m_width) {
            const QByteArray whole = m_cut;
            m_cut.clear();
            feed(whole.constData(), whole.size(), out);
        }
    }
    out->reserve(out->size() + int(size - i));
    for (; i + m_width <= size; i += m_width) {
        quint32 value = 0;
        for (int b = 0; b < m_width; ++b) {
            const int at = m_little ? m_width - 1 - b : b;
            value = (value << 8) | p[i + at];
        }
        unit(value, out);
    }
    if (i < size)
        m_cut = QByteArray(data + i, int(size - i));
}

void WideToUtf8::finish(QByteArray *out)
{
    if (m_highSurrogate || !m_cut.isEmpty())
        out->append('\xFF');
    m_highSurrogate = 0;
    m_cut.clear();
}

QTextCodec *codecFor(const QByteArray &name)
{
    return name.isEmpty() ? nullptr : QTextCodec::codecForName(name);
}

std::optional<QString> decodeCleanly(QTextCodec *codec, const char *bytes, int size)
{
    if (!codec)
        return std::nullopt;
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text = codec->toUnicode(bytes, size, &state);
    if (state.invalidChars != 0 || state.remainingChars != 0)
        return std::nullopt;
    const QChar *c = text.constData();
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = c[i].unicode();
        if (u == 0 || u == 0xFFFD || (u >= 0x80 && u <= 0x9F) || (u >= 0xE000 && u <= 0xF8FF))
            return std::nullopt;
        // Private use beyond the first plane (planes 15 and 16).
        if (c[i].isHighSurrogate() && u >= 0xDB80)
            return std::nullopt;
    }
    // Every byte stood for what it encodes back to: nothing was dropped
    // or guessed.
    QTextCodec::ConverterState back(QTextCodec::IgnoreHeader);
    const QByteArray again = codec->fromUnicode(text.constData(), text.size(), &back);
    if (back.invalidChars != 0 || again.size() != size || memcmp(again.constData(), bytes, size_t(size)) != 0)
        return std::nullopt;
    return text;
}

QList<Choice> choices()
{
    struct Known
    {
        const char *name;
        const char *label;
    };
    static const Known known[] = {
        {"GB18030", QT_TRANSLATE_NOOP("textencoding", "简体中文 (GB18030)")},
        {"Big5", QT_TRANSLATE_NOOP("textencoding", "繁体中文 (Big5)")},
        {"windows-1252", QT_TRANSLATE_NOOP("textencoding", "西欧文字 (Windows-1252)")},
        {"windows-1250", QT_TRANSLATE_NOOP("textencoding", "中欧文字 (Windows-1250)")},
        {"windows-1251", QT_TRANSLATE_NOOP("textencoding", "西里尔文字 (Windows-1251)")},
        {"Shift_JIS", QT_TRANSLATE_NOOP("textencoding", "日文 (Shift_JIS)")},
        {"EUC-KR", QT_TRANSLATE_NOOP("textencoding", "韩文 (EUC-KR)")},
    };
    QList<Choice> out{{QByteArray("UTF-8"), tr("Unicode (UTF-8)")}};
    QList<QTextCodec *> taken{QTextCodec::codecForMib(106)};
    const QByteArray system = systemEightBit();
    if (QTextCodec *codec = codecFor(system)) {
        out << Choice{codec->name(), tr("系统编码 (%1)").arg(QString::fromLatin1(codec->name()))};
        taken << codec;
    }
    for (const Known &k : known) {
        QTextCodec *codec = codecFor(k.name);
        if (!codec || taken.contains(codec))
            continue;
        out << Choice{QByteArray(k.name), tr(k.label)};
        taken << codec;
    }
    return out;
}

QByteArray preferredChoice(const QString &language)
{
    const QList<Choice> offered = choices();
    const QByteArray system = systemEightBit();
    if (!system.isEmpty() && offered.size() > 1)
        return offered.at(1).name;
    return language == QLatin1String("English") || language == QStringLiteral("português") ? QByteArray("windows-1252")
                                                                                              : QByteArray("GB18030");
}

bool isSingleByte(const QByteArray &name)
{
    QTextCodec *codec = name == "UTF-8" ? nullptr : codecFor(name);
    if (!codec)
        return false;
    // A multi-byte encoding reads most bytes beyond ASCII only together
    // with the byte after them (Shift_JIS its 63 half-width kana alone).
    int alone = 0;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char byte = char(b);
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QString text = codec->toUnicode(&byte, 1, &state);
        alone += text.size() == 1 && text.at(0).unicode() != 0xFFFD && state.remainingChars == 0;
    }
    return alone >= 96;
}

namespace {

// One line of a file as `forEachLine` hands it over.
struct RawLine
{
    QByteArray bytes; // without its line end; at most kLongestLine bytes of it
    bool beyondAscii = false;
    bool nul = false;
    bool tooLong = false; // longer than kLongestLine: the rest was not kept
};

// Hands `each` every line of `in` from its start, read a piece at a time,
// the last one too when the file does not end in a line end, until `each`
// returns false. Lines end at "\r\n", "\n" or "\r", as the import reads
// them. Of a line longer than kLongestLine only its beginning is kept, so
// memory stays bounded whatever the file (a file without line ends holds
// one line). A read error is written to `error`; `in` is left at its start.
bool forEachLine(QIODevice &in, QString *error, const std::function<bool(const RawLine &)> &each)
{
    if (!seekStart(in, error))
        return false;
    QByteArray piece;
    RawLine line;
    bool more = true;
    bool afterCr = false; // the last piece ended in "\r": a "\n" next belongs to it
    bool first = true;
    auto keep = [&](const char *from, qint64 size) {
        const qint64 room = kLongestLine - line.bytes.size();
        if (size > room) {
            line.tooLong = true;
            size = qMax<qint64>(0, room);
        }
        line.bytes.append(from, int(size));
    };
    auto endLine = [&]() {
        more = each(line);
        line = RawLine();
    };
    while (more) {
        piece.resize(int(kPiece));
        const qint64 got = in.read(piece.data(), kPiece);
        if (got < 0)
            *error = in.errorString();
        if (got <= 0)
            break;
        const char *p = piece.constData();
        qint64 begin = 0;
        if (afterCr && p[0] == '\n')
            begin = 1;
        // A UTF-8 mark is no part of the first line's text, whatever the
        // encoding the file is read in.
        if (first && got >= 3 && memcmp(p, "\xEF\xBB\xBF", 3) == 0)
            begin = 3;
        first = false;
        afterCr = false;
        for (qint64 i = begin; i < got && more; ++i) {
            const uchar c = uchar(p[i]);
            if (c >= 0x80) {
                line.beyondAscii = true;
            } else if (c == 0) {
                line.nul = true;
            } else if (c == '\n' || c == '\r') {
                keep(p + begin, i - begin);
                endLine();
                if (c == '\r' && i + 1 < got && p[i + 1] == '\n')
                    ++i;
                else if (c == '\r' && i + 1 == got)
                    afterCr = true;
                begin = i + 1;
            }
        }
        if (more && begin < got)
            keep(p + begin, got - begin);
    }
    if (more && (!line.bytes.isEmpty() || line.tooLong))
        endLine();
    return seekStart(in, error);
}

// The first lines of `in` that hold bytes beyond ASCII (and no NUL, which
// no encoding offered reads), without their line ends, up to `most` bytes
// of them; `in` is left at its start.
QVector<QByteArray> linesBeyondAscii(QIODevice &in, int most)
{
    QVector<QByteArray> out;
    QString error;
    int taken = 0;
    forEachLine(in, &error, [&](const RawLine &line) {
        // A line the import refuses as too long says nothing of the encoding.
        if (line.beyondAscii && !line.nul && !line.tooLong) {
            out << line.bytes;
            taken += line.bytes.size();
        }
        return taken < most;
    });
    return out;
}

// What uchardet finds `lines` written in, as the codec of that name, or
// nullptr. Its ISO code pages stand for the Windows code pages a PC
// writes, which hold the same letters where the ISO pages do.
QTextCodec *detected(const QVector<QByteArray> &lines)
{
    uchardet_t detector = uchardet_new();
    if (!detector)
        return nullptr;
    for (const QByteArray &line : lines) {
        uchardet_handle_data(detector, line.constData(), size_t(line.size()));
        uchardet_handle_data(detector, "\n", 1);
    }
    uchardet_data_end(detector);
    const QByteArray found = QByteArray(uchardet_get_charset(detector)).toUpper();
    uchardet_delete(detector);
    static const struct
    {
        const char *found;
        const char *choice;
    } alike[] = {
        {"ISO-8859-1", "windows-1252"},  {"ISO-8859-3", "windows-1252"},  {"ISO-8859-9", "windows-1252"},
        {"ISO-8859-15", "windows-1252"}, {"WINDOWS-1252", "windows-1252"}, {"ISO-8859-2", "windows-1250"},
        {"WINDOWS-1250", "windows-1250"}, {"ISO-8859-5", "windows-1251"},  {"WINDOWS-1251", "windows-1251"},
        {"KOI8-R", "windows-1251"},       {"IBM866", "windows-1251"},      {"GB18030", "GB18030"},
        {"GB2312", "GB18030"},            {"GBK", "GB18030"},              {"BIG5", "Big5"},
        {"EUC-TW", "Big5"},               {"SHIFT_JIS", "Shift_JIS"},      {"EUC-KR", "EUC-KR"},
        {"UHC", "EUC-KR"},
    };
    for (const auto &a : alike) {
        if (found == a.found)
            return codecFor(a.choice);
    }
    return nullptr;
}

} // namespace

namespace {

// How rare a character of an ideographic or syllabic script is in the
// multi-byte encoding `codec` reads it from, by where its bytes stand: 0
// for the common set (the first level of GB2312, Big5 and JIS kanji, kana
// in Shift_JIS, the Hangul of KS X 1001), 1 for the second level (and the
// hanja of KS X 1001), 2 for the rest (extensions, user-defined areas,
// kana outside Shift_JIS). Names and words are written in the common set;
// bytes of another encoding land anywhere.
int rarity(QTextCodec *codec, const QString &character, bool kana)
{
    const QByteArray name = codec->name();
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray b = codec->fromUnicode(character.constData(), character.size(), &state);
    if (b.size() != 2)
        return 2;
    const int code = (uchar(b.at(0)) << 8) | uchar(b.at(1));
    const uchar trail = uchar(b.at(1));
    if (name == "GB18030") {
        if (kana)
            return 2;
        if (code >= 0xB0A1 && code <= 0xD7F9 && trail >= 0xA1)
            return 0;
        return code >= 0xD8A1 && code <= 0xF7FE && trail >= 0xA1 ? 1 : 2;
    }
    if (name == "Big5" || name == "Big5-HKSCS") {
        if (kana)
            return 2;
        if (code >= 0xA440 && code <= 0xC67E)
            return 0;
        return code >= 0xC940 && code <= 0xF9D5 ? 1 : 2;
    }
    if (name == "Shift_JIS") {
        if (kana || (code >= 0x889F && code <= 0x9872))
            return 0;
        return code >= 0x989F && code <= 0xEAA4 ? 1 : 2;
    }
    if (name == "EUC-KR" || name == "windows-949") { // Qt's EUC-KR is Windows' superset of it
        if (kana)
            return 2;
        if (code >= 0xB0A1 && code <= 0xC8FE && trail >= 0xA1)
            return 0;
        return code >= 0xCAA1 && code <= 0xFDFE && trail >= 0xA1 ? 1 : 2;
    }
    return 0;
}

// How little `text` (lines of a file as read in `codec`, nullptr for
// UTF-8) looks like what people write: 0 for plain names and words, more
// for each thing no writer puts there. Bytes of one encoding read in
// another give away themselves so: a Latin letter read as an ideograph
// ("João" read as GB18030 is "Jo鉶"), signs amid letters ("张伟" read as
// Windows-1252 is "ÕÅÎ°"), rare ideographs, half-width kana, words of
// accented letters alone ("Иван" read as Windows-1252 is "Èâàí").
int oddness(const QString &text, QTextCodec *codec)
{
    int odd = 0;
    // What the word being read holds.
    bool ascii = false, latin = false, cyrillic = false, cjk = false;
    bool asciiLower = false; // a small ASCII letter is in the word
    int accentedOnly = 0; // accented Latin letters, while no ASCII letter is in the word
    bool lower = false;   // the last letter was lower case
    auto endWord = [&]() {
        const int scripts = int(ascii || latin) + int(cyrillic) + int(cjk);
        // Ideographs beside capitals alone are how Chinese writes its
        // abbreviations ("BMI上限", "多余水分OH"); a small letter or an
        // accented one beside them is a Latin word read in another
        // encoding ("Jo鉶").
        const bool abbreviation = scripts == 2 && cjk && !latin && !cyrillic && !asciiLower;
        if (scripts > 1 && !abbreviation)
            odd += 4; // letters of two scripts run together
        if (!ascii && accentedOnly >= 2)
            odd += 1;
        ascii = latin = cyrillic = cjk = lower = asciiLower = false;
        accentedOnly = 0;
    };
    const QVector<uint> points = text.toUcs4();
    for (const uint u : points) {
        if (u < 0x80) {
            const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
            if (!letter) {
                endWord();
                continue;
            }
            ascii = true;
            lower = u >= 'a';
            asciiLower = asciiLower || lower;
            continue;
        }
        const QString character = QString::fromUcs4(&u, 1);
        const QChar::Script script = QChar::script(u);
        const bool kana = (u >= 0x3040 && u <= 0x30FF);
        const bool halfKana = u >= 0xFF61 && u <= 0xFF9F;
        if (QChar::isLetter(u) && script == QChar::Script_Latin && !halfKana && u < 0xFF00) {
            latin = true;
            if (!ascii)
                ++accentedOnly;
            if (QChar::isUpper(u) && lower)
                odd += 2; // "JoÃo": a capital after a small letter
            lower = QChar::isLower(u);
        } else if (QChar::isLetter(u) && script == QChar::Script_Cyrillic) {
            cyrillic = true;
            if (QChar::isUpper(u) && lower)
                odd += 2;
            lower = QChar::isLower(u);
        } else if (halfKana) {
            cjk = true;
            odd += 1;
        } else if (script == QChar::Script_Han || kana || script == QChar::Script_Hangul) {
            cjk = true;
            if (codec)
                odd += rarity(codec, character, kana);
        } else if ((u >= 0x3000 && u <= 0x303F) || (u >= 0xFF01 && u <= 0xFF60)) {
            endWord(); // the punctuation of CJK text
        } else {
            // A sign (°, ¤, ±, ¼), a letter of a script no choice is made
            // for (Armenian, Hebrew, Greek): not in a name or a word.
            odd += 3;
            endWord();
        }
    }
    endWord();
    return odd;
}

} // namespace

QByteArray likelyChoice(QIODevice &in, const QString &language)
{
    const QVector<QByteArray> lines = linesBeyondAscii(in, 64 * 1024);
    const QByteArray preferred = preferredChoice(language);
    if (lines.isEmpty())
        return preferred; // plain ASCII reads the same in every choice
    const QList<Choice> offered = choices();

    // What each choice reads: the text of the lines that decode in it, and
    // how many do not.
    struct Reading
    {
        QByteArray name;
        QString text;
        int unread = 0;
        int odd = 0;
    };
    QVector<Reading> readings;
    int beyondAscii = 0;
    for (const QByteArray &line : lines) {
        for (const char c : line)
            beyondAscii += uchar(c) >= 0x80;
    }
    for (const Choice &choice : offered) {
        Reading r;
        r.name = choice.name;
        QTextCodec *codec = choice.name == "UTF-8" ? nullptr : codecFor(choice.name);
        if (choice.name != "UTF-8" && !codec)
            continue;
        for (const QByteArray &line : lines) {
            const std::optional<QString> text =
                codec ? decodeCleanly(codec, line.constData(), line.size())
                      : (isUtf8(line.constData(), line.size())
                             ? std::optional<QString>(QString::fromUtf8(line.constData(), line.size()))
                             : std::nullopt);
            if (text)
                r.text += *text + QLatin1Char('\n');
            else
                ++r.unread;
        }
        r.odd = oddness(r.text, codec);
        readings << r;
    }
    if (readings.isEmpty())
        return preferred;

    // A UTF-8 file with a few stray bytes: no more bad lines than good
    // ones, and the good ones read as text. Its bad lines are refused.
    // Otherwise UTF-8 is weighed with the others below.
    const Reading &utf8 = readings.first();
    const int good = lines.size() - utf8.unread;
    if (good > 0 && utf8.unread <= good && utf8.odd <= good)
        return "UTF-8";

    // The others by what they read: a line that does not decode weighs
    // more than anything odd in a line that does. A file of one encoding
    // with a few lines of another reads best in the first (those lines
    // refused), not in a code page that reads them all as something.
    constexpr int unreadWeight = 10;
    auto cost = [&](const Reading &r) { return r.unread * unreadWeight + r.odd; };
    int best = -1;
    for (int i = 0; i < readings.size(); ++i) {
        if (readings.at(i).unread * 2 >= lines.size())
            continue; // reads less than half of the lines
        if (best < 0 || cost(readings.at(i)) < cost(readings.at(best)))
            best = i;
    }
    if (best < 0)
        return {}; // no choice reads most lines: the operator picks
    // The choices as good as the best, or nearly: those that read the very
    // same text are one answer (Windows-1252 and -1250 read "José Müller"
    // alike).
    constexpr int margin = 2;
    QVector<int> close;
    for (int i = 0; i < readings.size(); ++i) {
        const Reading &r = readings.at(i);
        if (r.unread * 2 >= lines.size() || cost(r) >= cost(readings.at(best)) + margin)
            continue;
        bool same = false;
        for (int j : qAsConst(close))
            same = same || (readings.at(j).unread == r.unread && readings.at(j).text == r.text);
        if (!same)
            close << i;
    }
    // Among choices that read alike, the program's own preference.
    auto named = [&](int i) {
        for (int j = 0; j < readings.size(); ++j) {
            if (readings.at(j).name == preferred && readings.at(j).unread == readings.at(i).unread
                && readings.at(j).text == readings.at(i).text)
                return preferred;
        }
        return readings.at(i).name;
    };
    if (close.size() == 1)
        return named(close.first());
    // Not sure by what they read: the charset detector decides among
    // those, where it can judge. On a few letters it guesses (a Korean
    // name reads as Chinese as well, "Szűcs" in Windows-1250 reads as
    // "Szûcs" in Windows-1252): then the text must be longer. Else the
    // operator picks.
    constexpr int enoughForTheDetector = 16;
    if (beyondAscii >= enoughForTheDetector) {
        if (QTextCodec *found = detected(lines)) {
            for (int i : qAsConst(close)) {
                if (codecFor(readings.at(i).name) == found)
                    return named(i);
            }
        }
    }
    return {};
}

Preview preview(QIODevice &in, const QByteArray &name, int shown)
{
    Preview out;
    const bool utf8 = name == "UTF-8";
    QTextCodec *codec = utf8 ? nullptr : codecFor(name);
    if (!utf8 && !codec)
        return out;
    int number = 0;
    // Lines that read are shown up to `shown`; lines that do not, up to as
    // many again wherever they stand, so the preview names them.
    int shownClean = 0, shownRefused = 0;
    auto show = [&](const Preview::Line &l) {
        int &count = l.clean ? shownClean : shownRefused;
        if (count < shown) {
            ++count;
            out.lines << l;
        }
    };
    forEachLine(in, &out.error, [&](const RawLine &line) {
        ++number;
        if (line.tooLong || line.nul) { // refused by the import in any encoding
            ++out.unreadable;
            if (line.beyondAscii) {
                ++out.beyondAscii;
                out.tooLong += line.tooLong;
            }
            show(Preview::Line{number, QString(), false, line.tooLong, !line.tooLong});
            return true;
        }
        if (!line.beyondAscii)
            return true;
        const QByteArray &bytes = line.bytes;
        ++out.beyondAscii;
        const std::optional<QString> text =
            utf8 ? (isUtf8(bytes.constData(), bytes.size())
                        ? std::optional<QString>(QString::fromUtf8(bytes.constData(), bytes.size()))
                        : std::nullopt)
                 : decodeCleanly(codec, bytes.constData(), bytes.size());
        if (!text)
            ++out.undecodable;
        show(Preview::Line{number, text.value_or(QString()), bool(text)});
        return true;
    });
    return out;
}

} // namespace textencoding
