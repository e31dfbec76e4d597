#include "tests/QRVEditor/RemoteConnection/peer/SpeechlessListener.h"

#include "KVNet/QT/TCPConnection.h"

#include <QTcpSocket>

namespace {

constexpr int kBabblePeriodMs = 20;
// No byte of it starts a KVNet frame.
constexpr char kBabble[] = "GET / HTTP/1.1\r\nHost: desk\r\n\r\n";

} // namespace

cSpeechlessListener::cSpeechlessListener(bool babbling)
{
    connect(&mServer, &QTcpServer::newConnection, this, &cSpeechlessListener::Accept);
    mServer.listen(QHostAddress::AnyIPv4, cTCPConnection::kKVNetTCPPort);
    if (babbling) {
        connect(&mBabbleTimer, &QTimer::timeout, this, &cSpeechlessListener::Babble);
        mBabbleTimer.start(kBabblePeriodMs);
    }
}

void cSpeechlessListener::Accept()
{
    while (QTcpSocket* socket = mServer.nextPendingConnection()) {
        // What the other side sends is read and thrown away, so it is never held up.
        connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
        mSockets.push_back(socket);
    }
}

void cSpeechlessListener::Babble()
{
    for (QTcpSocket* socket : mSockets) {
        if (socket->state() == QAbstractSocket::ConnectedState)
            socket->write(kBabble, sizeof(kBabble) - 1);
    }
}

#include "moc_SpeechlessListener.cpp"
