#include "framecutter.h"

#include "serialframes.h"

#include <algorithm>

namespace qxlink {

namespace {

const QByteArray head("\xAA\xBB", 2);

// The first tail CC DD at index from .. last (inclusive), or -1.
int findTail(const QByteArray &buffer, int from, int last)
{
    last = std::min(last, buffer.size() - 2);
    for (int i = from; i <= last; ++i) {
        if (buffer.at(i) == char(0xCC) && buffer.at(i + 1) == char(0xDD))
            return i;
    }
    return -1;
}

// The smallest distance from a head to its tail: head, code, fixed byte,
// model, three reserved bytes, LEN and SUM stand in between.
constexpr int minTailOffset = frameOverhead - 2;

} // namespace

FrameCutter::FrameCutter(int maxFrameBytes)
    : m_maxFrameBytes(std::max(maxFrameBytes, int(frameOverhead)))
{
}

void FrameCutter::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
}

void FrameCutter::drop(int count, QByteArray *skipped)
{
    if (count <= 0)
        return;
    if (skipped)
        skipped->append(m_buffer.constData(), count);
    m_buffer.remove(0, count);
    m_discarded += count;
}

std::optional<QByteArray> FrameCutter::takeFrame(QByteArray *skipped)
{
    if (skipped)
        skipped->clear();
    // Every round either returns or drops at least one byte.
    while (!m_buffer.isEmpty()) {
        const int h = m_buffer.indexOf(head);
        if (h < 0) {
            // Keep a last AA: it may be the first half of a head.
            const bool keepLast = m_buffer.endsWith(char(0xAA));
            drop(m_buffer.size() - (keepLast ? 1 : 0), skipped);
            return std::nullopt;
        }
        drop(h, skipped);

        const int tail = findTail(m_buffer, minTailOffset, m_maxFrameBytes - 2);
        if (tail < 0) {
            if (m_buffer.size() < m_maxFrameBytes)
                return std::nullopt; // the tail may still come
            drop(head.size(), skipped); // no tail within reach: a broken frame
            continue;
        }

        // A later head that can still own this tail means the first head
        // belongs to a frame that was cut off.
        int start = 0;
        for (int i = m_buffer.indexOf(head, 1); i >= 0 && i <= tail - minTailOffset;
             i = m_buffer.indexOf(head, i + 1))
            start = i;
        drop(start, skipped);

        const int frameSize = tail - start + 2;
        QByteArray frame = m_buffer.left(frameSize);
        m_buffer.remove(0, frameSize);
        return frame;
    }
    return std::nullopt;
}

} // namespace qxlink
