#pragma once

#include <QByteArray>
#include <QIODevice>

namespace upload {

// The body of an HTTP post, which goes out once.
//
// The network library sends a request again on its own when the
// connection closes before the answer (up to twice, after reading the body
// anew from its start): a receiver that took the data and closed without a
// word would get it two or three times, and the program would hear only of
// the last close. This body can be read from its start only until a byte of
// it has been read: once part of the data may be on its way, the library's
// attempt to send it again fails (QNetworkReply::ContentReSendError), and
// the upload tells that whether the receiver took it is not known. Before
// that (a connection that closed while the request's head went out) the
// library may still try again: none of the data has left.
class SendOnceBody : public QIODevice
{
    Q_OBJECT

public:
    explicit SendOnceBody(const QByteArray &data, QObject *parent = nullptr);

    // A byte of the body has been handed to the network library.
    bool started() const { return m_started; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    bool seek(qint64 pos) override;
    bool reset() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QByteArray m_data;
    bool m_started = false;
};

} // namespace upload
