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
// When every slot is taken a newcomer is closed at once. A client that went away without a word
// is found by its connection's keep-alive probes, so its slot is freed for the next one.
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
    cTCPMidiServer(QObject* parent, const QHostAddress& address, quint16 port,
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
    static void Refuse(qintptr socketDescriptor);

    const std::atomic<bool>* mStopping;
    std::array<cSocketMIDISendReceiver*, kNumberOfSlots> mSlots = {};
};
