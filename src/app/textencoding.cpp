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
        if (first) {
            first = false;
            out.encoding = fromByteOrderMark(piece.left(int(got)));
            if (!out.encoding.isValid())
                out.encoding = unmarkedUtf16(piece.left(int(got)));
            if (out.encoding.isValid())
                break; // the mark, or the zero bytes, say it
        }
        check.feed(piece.constData(), got);
        if (!check.valid())
            break;
    }
    if (!out.encoding.isValid() && check.whole())
        out.encoding = {"UTF-8", 0};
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
    QByteArray bytes; // without its line end ("\n" or "\r\n")
    bool beyondAscii = false;
    bool nul = false;
};

// Hands `each` every line of `in` from its start, read a piece at a time,
// the last one too when the file does not end in a line end, until `each`
// returns false. A read error is written to `error`; `in` is left at its
// start.
bool forEachLine(QIODevice &in, QString *error, const std::function<bool(const RawLine &)> &each)
{
    if (!seekStart(in, error))
        return false;
    QByteArray piece;
    RawLine line;
    bool more = true;
    auto endLine = [&]() {
        if (line.bytes.endsWith('\r'))
            line.bytes.chop(1);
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
        for (qint64 i = 0; i < got && more; ++i) {
            const uchar c = uchar(p[i]);
            if (c >= 0x80) {
                line.beyondAscii = true;
            } else if (c == 0) {
                line.nul = true;
            } else if (c == '\n') {
                line.bytes.append(p + begin, int(i - begin));
                endLine();
                begin = i + 1;
            }
        }
        if (more)
            line.bytes.append(p + begin, int(got - begin));
    }
    if (more && !line.bytes.isEmpty())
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
        if (line.beyondAscii && !line.nul) {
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

QByteArray likelyChoice(QIODevice &in, const QString &language)
{
    const QVector<QByteArray> lines = linesBeyondAscii(in, 64 * 1024);
    const QByteArray preferred = preferredChoice(language);
    if (lines.isEmpty())
        return preferred;
    int notUtf8 = 0;
    for (const QByteArray &line : lines)
        notUtf8 += !isUtf8(line.constData(), line.size());
    // A UTF-8 file with a few stray bytes: its other lines read as written.
    if (notUtf8 * 2 < lines.size())
        return "UTF-8";

    const QList<Choice> offered = choices();
    auto unread = [&](QTextCodec *codec) {
        int n = 0;
        for (const QByteArray &line : lines)
            n += !decodeCleanly(codec, line.constData(), line.size());
        return n;
    };
    QVector<int> unreadIn(offered.size(), -1); // for each choice after UTF-8
    auto unreadOf = [&](int i) {
        if (unreadIn.at(i) < 0)
            unreadIn[i] = unread(codecFor(offered.at(i).name));
        return unreadIn.at(i);
    };
    // The detector's finding when most lines read in it: a file of one
    // encoding with a few lines of another reads best in the first (those
    // lines refused), not in a code page that reads them all as something.
    if (QTextCodec *found = detected(lines)) {
        for (int i = 1; i < offered.size(); ++i) {
            if (codecFor(offered.at(i).name) == found && unreadOf(i) * 2 < lines.size())
                return offered.at(i).name;
        }
    }
    for (int i = 1; i < offered.size(); ++i) {
        if (!isSingleByte(offered.at(i).name) && unreadOf(i) == 0)
            return offered.at(i).name;
    }
    int best = -1;
    for (int i = 1; i < offered.size(); ++i) {
        if (offered.at(i).name == preferred && unreadOf(i) == 0)
            return preferred;
        if (best < 0 || unreadOf(i) < unreadOf(best))
            best = i;
    }
    return best > 0 ? offered.at(best).name : preferred;
}

Preview preview(QIODevice &in, const QByteArray &name, int shown)
{
    Preview out;
    const bool utf8 = name == "UTF-8";
    QTextCodec *codec = utf8 ? nullptr : codecFor(name);
    if (!utf8 && !codec)
        return out;
    int number = 0;
    forEachLine(in, &out.error, [&](const RawLine &line) {
        ++number;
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
        if (out.lines.size() < shown)
            out.lines << Preview::Line{number, text.value_or(QString()), bool(text)};
        return true;
    });
    return out;
}

} // namespace textencoding
