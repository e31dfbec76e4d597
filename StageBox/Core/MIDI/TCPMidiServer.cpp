#include "StageBox/Core/MIDI/TCPMidiServer.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/MIDI/SocketMIDISendReceiver.h"

#include <QTcpSocket>

cTCPMidiServer::cTCPMidiServer(QObject* parent, quint16 port)
    : QTcpServer(parent)
{
    // A port already in use leaves the rack without MIDI over TCP, nothing more.
    if (!listen(QHostAddress::AnyIPv4, port))
        DebugErrTrace(TRACE_HERE, "MIDI over TCP cannot listen on port %u: %s", unsigned(port),
                      qPrintable(errorString()));
}

cTCPMidiServer::~cTCPMidiServer()
{
    for (cSocketMIDISendReceiver*& receiver : mSlots) {
        delete receiver;
        receiver = nullptr;
    }
}

cSocketMIDISendReceiver* cTCPMidiServer::GetReceiver(UBYTE slot) const
{
    return slot < kNumberOfSlots ? mSlots[slot] : nullptr;
}

void cTCPMidiServer::incomingConnection(qintptr socketDescriptor)
{
    for (cSocketMIDISendReceiver*& receiver : mSlots) {
        if (receiver != nullptr && receiver->GetFinished()) {
            delete receiver;
            receiver = nullptr;
        }
    }
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        if (mSlots[slot] == nullptr) {
            mSlots[slot] = new cSocketMIDISendReceiver(socketDescriptor, slot);
            return;
        }
    }
    // Every slot is taken: close the newcomer rather than leave it connected and unserved.
    DebugErrTrace(TRACE_HERE, "A fifth MIDI over TCP client is refused");
    QTcpSocket refused;
    if (refused.setSocketDescriptor(socketDescriptor))
        refused.abort();
}
