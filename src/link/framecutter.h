#pragma once

#include <QByteArray>

#include <optional>

namespace qxlink {

// Cuts the byte stream of the serial line into whole frames.
//
// feed() appends what a read returned; takeFrame() hands out the next whole
// frame, one per call, and keeps a partial frame until its tail arrives. The
// poll tick feeds every read and takes one frame per tick; a burst of frames
// waits here until it is taken.
//
// A frame is the bytes from a head AA BB through the first tail CC DD that
// stands at least ten bytes after it (so that the tail of a frame is never
// looked for inside its own head, code, model, reserved, LEN or SUM bytes).
// The cut never depends on LEN:
// - bytes in front of a head (junk, or a tail whose head was lost) are
//   dropped when the next frame is cut;
// - when a second head stands between a head and the tail, the first one
//   belongs to a broken frame (a record cut off in the middle) and is
//   dropped: the frame starts at the last head in front of the tail;
// - a head with no tail within maxFrameBytes is dropped as well, so a
//   broken frame never keeps the buffer growing.
// Every read is appended, also when it repeats the end of what is kept:
// bytes that arrive one at a time (00, 00, 00) are all part of the frame.
//
// What is cut does not depend on how the stream was split into reads: the
// same bytes fed whole or byte by byte give the same frames.
class FrameCutter
{
public:
    // maxFrameBytes: the longest frame looked for. A frame's LEN is one byte,
    // but the cut does not rely on it: the reach is that of the serial read
    // buffer, so a longer frame (a payload with NUL bytes between its
    // characters) is still cut whole.
    explicit FrameCutter(int maxFrameBytes = 1024);

    // Appends received bytes.
    void feed(const QByteArray &bytes);

    // The next whole frame (AA BB ... CC DD, at least 12 bytes), or nothing
    // while no whole frame is kept. The bytes dropped in front of it are
    // given in *skipped when asked for.
    std::optional<QByteArray> takeFrame(QByteArray *skipped = nullptr);

    // The bytes kept for the next frame (a partial frame or junk not yet
    // dropped).
    const QByteArray &pending() const { return m_buffer; }

    // Bytes dropped so far as not belonging to any frame.
    qint64 discardedBytes() const { return m_discarded; }

    // Forgets every kept byte (the count of dropped bytes stays).
    void clear() { m_buffer.clear(); }

private:
    void drop(int count, QByteArray *skipped);

    QByteArray m_buffer;
    qint64 m_discarded = 0;
    int m_maxFrameBytes;
};

} // namespace qxlink
