#include "StageBox/Core/MIDI/TCPMidiServerThread.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/MIDI/TCPMidiServer.h"

#include <memory>

cTCPMidiServerThread::cTCPMidiServerThread(QObject* parent, quint16 port)
    : QThread(parent)
    , mPort(port)
{
}

cTCPMidiServerThread::~cTCPMidiServerThread()
{
    Stop();
}

bool cTCPMidiServerThread::Stop()
{
    if (!isRunning())
        return true;
    quit();
    if (wait(kStopTimeoutMs))
        return true;
    // The event loop never blocks, so this is a fault; a thread left running would outlive the
    // objects it serves.
    DebugErrTrace(TRACE_HERE, "The MIDI over TCP thread did not stop within %lu ms", kStopTimeoutMs);
    terminate();
    return wait(kStopTimeoutMs);
}

void cTCPMidiServerThread::run()
{
    setPriority(QThread::NormalPriority);
    auto server = std::make_unique<cTCPMidiServer>(nullptr, mPort);
    mListening.storeRelease(server->isListening() ? 1 : 0);
    exec();
    mListening.storeRelease(0);
    server.reset();
}
