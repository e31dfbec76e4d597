#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QTcpServer>

#include <array>

class cSocketMIDISendReceiver;

// Accepts the MIDI-over-TCP clients: at most four at a time, each in a slot of its own. Lives
// on the server thread.
class cTCPMidiServer : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr quint16 kPort = 51325;
    static constexpr UBYTE kNumberOfSlots = 4;

    // Listens on every IPv4 address (the protocol's choice: any client of the network may play).
    explicit cTCPMidiServer(QObject* parent = nullptr, quint16 port = kPort);
    ~cTCPMidiServer() override;

    cSocketMIDISendReceiver* GetReceiver(UBYTE slot) const;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    std::array<cSocketMIDISendReceiver*, kNumberOfSlots> mSlots = {};
};
