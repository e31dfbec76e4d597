#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QHostAddress>
#include <QTcpServer>

#include <array>
#include <atomic>
#include <vector>

class cSocketMIDISendReceiver;
struct sMIDIConnectionObjects;

// Accepts the MIDI-over-TCP clients: at most four at a time, each in a slot of its own. Lives
// on the server thread.
//
// When every slot is taken, a newcomer takes the slot of the client that has sent nothing for
// longest, if that is longer than the idle limit; otherwise it is refused. So clients that went
// silent, or away without a word, never lock the controller out.
class cTCPMidiServer : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr quint16 kPort = 51325;
    static constexpr UBYTE kNumberOfSlots = 4;

    // Listens on the address given by the owner. While stopping is set the server takes no new
    // connection and frees no slot, as both need the messages-poll lock, which the one stopping
    // the server may hold; a connection that arrived just before is refused as soon as stopping
    // is set, even while it waits for that lock.
    cTCPMidiServer(QObject* parent, const QHostAddress& address, quint16 port, qint64 idleLimitMs,
                   const std::atomic<bool>* stopping = nullptr);
    ~cTCPMidiServer() override;

    cSocketMIDISendReceiver* GetReceiver(UBYTE slot) const;
    // Ends every connection and hands over their MIDI net objects, without taking a lock.
    std::vector<sMIDIConnectionObjects> ReleaseConnections();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    bool IsStopping() const { return mStopping != nullptr && mStopping->load(); }
    // Takes the messages-poll lock unless the server is stopping, however long it is held by
    // others; false, without the lock, once stopping is set.
    bool LockMessagesPollUnlessStopping() const;
    // Gives the connection a slot; false when it is refused.
    bool Serve(qintptr socketDescriptor);
    void FreeFinishedSlots();
    // The slot of the client silent for longest past the idle limit, now free; -1 for none.
    int TakeSlotOfIdleClient();
    static void Refuse(qintptr socketDescriptor);

    qint64 mIdleLimitMs;
    const std::atomic<bool>* mStopping;
    std::array<cSocketMIDISendReceiver*, kNumberOfSlots> mSlots = {};
};
