#include "sendoncebody.h"

#include <QDebug>

#include <cstring>

namespace upload {

SendOnceBody::SendOnceBody(const QByteArray &data, QObject *parent)
    : QIODevice(parent)
    , m_data(data)
    , m_started(data.isEmpty()) // nothing tells when an empty body went out
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool SendOnceBody::seek(qint64 pos)
{
    // Back to a place already read is sending it again.
    if (m_started && pos < this->pos()) {
        qDebug() << "the body was to be sent again from byte" << pos << "after" << this->pos()
                 << "bytes had gone to the connection: refused";
        return false;
    }
    return QIODevice::seek(pos);
}

bool SendOnceBody::reset()
{
    return seek(0);
}

qint64 SendOnceBody::readData(char *data, qint64 maxSize)
{
    const qint64 at = pos();
    const qint64 n = qBound<qint64>(0, m_data.size() - at, maxSize);
    if (n <= 0)
        return 0;
    std::memcpy(data, m_data.constData() + at, size_t(n));
    m_started = true;
    return n;
}

qint64 SendOnceBody::writeData(const char *, qint64)
{
    return -1;
}

} // namespace upload
