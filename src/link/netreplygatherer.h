#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace qxlink {

// Gathers the replies of the instrument from the TCP byte stream until each
// is whole, so that a reply split over several reads is handled once, whole,
// and two replies in one read are handled one after the other.
//
// A reply comes in one of two forms, told apart by its first byte:
// - a block, as the commands are sent (00 00, a 32-bit big-endian length,
//   the text): whole when the length's bytes have arrived. A header is taken
//   for one only when its length is 1 to maxBlockBytes and its text starts
//   with a reply word, so NUL padding in front of a bare reply is not
//   mistaken for a header (the bytes of a header that is not taken fall
//   away as padding). A record block whose length disagrees with its text
//   (the text does not end at a field's '#', or holds a NUL of the next
//   header) is dropped whole: it is asked for again.
// - a bare text: whole by its own fields:
//     "STATUS#n"            after one digit, or two when the first is 1
//                           (states run from 0 to 10; "STATUS#1" waits for
//                           its next byte);
//     "PCCTRL#", "INFORM#", "CANCEL#", "BATCHD#" + "OK"/"NO"
//                           when those two letters are there;
//     "BATCHD#" + count     at the first byte after the digits;
//     "MYDATA#"             when resultFields fields have come ('#' ends each);
//     "MYDZKD#"             when impedanceFields fields have come;
//     "YP#" + model         when the model has six characters ("BCA-K5") or
//                           ends at '#';
//   and every bare text ends at a NUL byte or a line end (CR, LF), and where
//   the next reply word begins ("STATUS#", "PCCTRL#", "INFORM#", "CANCEL#",
//   "YP#", "MYDATA#", "MYDZKD#", "BATCHD#").
// Padding between replies (control bytes, blanks, bytes outside ASCII, stray
// '#') is dropped; NUL bytes at the end wait, as they may begin a header.
// A text that does not begin with a reply word is noise and is dropped up
// to the next reply word or line end, unless it holds "ER" (the instrument's
// one reply without a word: the person record was wrong).
//
// What is whole does not depend on how the bytes were split into reads: the
// same bytes fed whole or byte by byte give the same replies. A bare reply
// that cannot tell its own end ("STATUS#1" might still become "STATUS#10",
// "BATCHD#12" might go on, a short model or an unknown text) waits for the
// next byte; flush() takes it as whole when the caller knows no more is
// coming: call it only after a silence longer than the instrument ever
// pauses inside a reply (a whole poll tick without new bytes), or a reply
// sent a byte at a time could be cut short. A record ("MYDATA#",
// "MYDZKD#") shorter than a whole one is taken by flush() when it ends at a
// field's '#'; one cut inside a field never is, so a record cut off by a
// lost connection is not handled with a half value. When the instrument
// closes the connection, takeAtClose() takes what it wrote before it closed.
// Call clear() when the connection is made again.
class NetReplyGatherer
{
public:
    struct Limits
    {
        int resultFields = 80;     // fields of a whole "MYDATA#" reply
        int impedanceFields = 63;  // fields of a whole "MYDZKD#" reply
        int maxBlockBytes = 16384; // longest block text taken for one
        int maxBareBytes = 65536;  // a bare text is cut after this many bytes
                                   // (a record this long is dropped)
    };

    NetReplyGatherer();
    explicit NetReplyGatherer(const Limits &limits);

    // Appends the bytes of one read.
    void feed(const QByteArray &bytes);

    // The next whole reply (its text, without a block header), or nothing.
    std::optional<QByteArray> takeReply();

    // Every whole reply now available, in order.
    QList<QByteArray> takeAll();

    // Takes a pending bare reply as whole (a record only when it ends at a
    // field's end); call when no more bytes are coming. Returns it, or
    // nothing.
    std::optional<QByteArray> flush();

    // The instrument closed the connection: no more bytes come. Every whole
    // reply, and a bare reply that waited only for its end ("STATUS#1", a
    // count, a short model) is whole now. A record without all its fields,
    // or a block without all its bytes, was cut off by the close and is
    // dropped (it is asked for again), even where it ends at a field's end.
    // Nothing is kept afterwards.
    QList<QByteArray> takeAtClose();

    // Bytes kept for replies not yet whole.
    const QByteArray &pending() const { return m_buffer; }

    // Forgets every kept byte.
    void clear() { m_buffer.clear(); }

private:
    struct Step
    {
        enum Action { Wait, Drop, Take } action;
        int length; // bytes dropped, or of the reply taken
        int offset; // bytes of block header in front of the reply taken
    };
    // How a bare reply that cannot tell its own end is taken: not at all,
    // after a quiet gap (a record, too, at a field's end), or at the close
    // (never a record).
    enum class Ending { None, Quiet, Close };
    // What to do with the front of the buffer.
    Step next(Ending ending) const;
    std::optional<QByteArray> take(Ending ending);

    QByteArray m_buffer;
    Limits m_limits;
};

} // namespace qxlink
