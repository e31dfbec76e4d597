#include "StageBox/Core/MIDI/TCPMidiServer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/MIDI/SocketMIDISendReceiver.h"

#include <QTcpSocket>

#include <chrono>
#include <thread>

cTCPMidiServer::cTCPMidiServer(QObject* parent, const QHostAddress& address, quint16 port,
                               const std::atomic<bool>* stopping)
    : QTcpServer(parent)
    , mStopping(stopping)
{
    // Qt would take a null address (a setting that did not parse) for every address.
    if (address.isNull()) {
        DebugErrTrace(TRACE_HERE, "MIDI over TCP has no valid address to listen on");
        return;
    }
    // A port already in use leaves the rack without MIDI over TCP, nothing more.
    if (!listen(address, port))
        DebugErrTrace(TRACE_HERE, "MIDI over TCP cannot listen on %s port %u: %s", qPrintable(address.toString()),
                      unsigned(port), qPrintable(errorString()));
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

std::vector<sMIDIConnectionObjects> cTCPMidiServer::ReleaseConnections()
{
    std::vector<sMIDIConnectionObjects> released;
    for (cSocketMIDISendReceiver*& receiver : mSlots) {
        if (receiver == nullptr)
            continue;
        released.push_back(receiver->Release());
        delete receiver;
        receiver = nullptr;
    }
    return released;
}

// Slots are taken and freed under the messages-poll lock, which the receivers take again to
// create and delete their net objects (it is recursive): so the lock, which the one stopping the
// server may hold, is waited for here only, where stopping is looked at.
void cTCPMidiServer::incomingConnection(qintptr socketDescriptor)
{
    if (!LockMessagesPollUnlessStopping()) {
        Refuse(socketDescriptor);
        return;
    }
    const bool served = Serve(socketDescriptor);
    SyscallMessagesPollUnLock();
    if (!served)
        Refuse(socketDescriptor);
}

bool cTCPMidiServer::LockMessagesPollUnlessStopping() const
{
    // The delivery thread takes the lock for each message it delivers, so a try finds it free
    // within a few tries even while a burst is delivered.
    constexpr auto kRetryAfter = std::chrono::microseconds(200);
    while (!SyscallMessagesPollTryLock()) {
        if (IsStopping())
            return false;
        std::this_thread::sleep_for(kRetryAfter);
    }
    if (!IsStopping())
        return true;
    SyscallMessagesPollUnLock();
    return false;
}

bool cTCPMidiServer::Serve(qintptr socketDescriptor)
{
    FreeFinishedSlots();
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        if (mSlots[slot] == nullptr) {
            mSlots[slot] = new cSocketMIDISendReceiver(socketDescriptor, slot);
            return true;
        }
    }
    DebugErrTrace(TRACE_HERE, "A fifth MIDI over TCP client is refused");
    return false;
}

void cTCPMidiServer::FreeFinishedSlots()
{
    for (cSocketMIDISendReceiver*& receiver : mSlots) {
        if (receiver != nullptr && receiver->GetFinished()) {
            delete receiver;
            receiver = nullptr;
        }
    }
}

// Closed at once rather than left connected and unserved.
void cTCPMidiServer::Refuse(qintptr socketDescriptor)
{
    QTcpSocket refused;
    if (refused.setSocketDescriptor(socketDescriptor))
        refused.abort();
}

#include "moc_TCPMidiServer.cpp"
