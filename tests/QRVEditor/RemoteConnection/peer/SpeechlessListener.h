#pragma once

#include <QObject>
#include <QTcpServer>
#include <QTimer>

#include <vector>

class QTcpSocket;

// Something at a unit's address that is no unit: it accepts connections on the KVNet port and
// never says a word of KVNet, either nothing at all or, babbling, text that starts no frame,
// again and again, to every connection it holds.
class cSpeechlessListener : public QObject
{
    Q_OBJECT

public:
    explicit cSpeechlessListener(bool babbling);

    bool IsListening() const { return mServer.isListening(); }

private:
    void Accept();
    void Babble();

    QTcpServer mServer;
    QTimer mBabbleTimer;
    std::vector<QTcpSocket*> mSockets;
};
