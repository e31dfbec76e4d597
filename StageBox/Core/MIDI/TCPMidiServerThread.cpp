#include "StageBox/Core/MIDI/TCPMidiServerThread.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/ThreadSanitizer.h"
#include "StageBox/Core/MIDI/SocketMIDISendReceiver.h"
#include "StageBox/Core/MIDI/TCPMidiServer.h"

#include <iterator>

cTCPMidiServerThread::cTCPMidiServerThread(QObject* parent, quint16 port, const QHostAddress& address)
    : QThread(parent)
    , mPort(port)
    , mAddress(address)
{
    // The system's name for the thread (at most 15 characters), shown by debuggers, `top -H` and
    // the sanitizers' reports.
    setObjectName(QString::fromLatin1(kThreadName));
}

cTCPMidiServerThread::~cTCPMidiServerThread()
{
    Stop();
}

void cTCPMidiServerThread::Stop()
{
    if (isRunning()) {
        mStopping = true;
        quit();
        wait();
        ThreadJoined(this);
        mStopping = false;
    }
    DeleteReleasedConnections();
}

void cTCPMidiServerThread::DeleteReleasedConnections()
{
    std::vector<sMIDIConnectionObjects> released;
    {
        std::lock_guard<std::mutex> lock(mReleasedMutex);
        released.swap(mReleased);
    }
    if (released.empty())
        return;
    const cMessagesPollLocker lock;
    released.clear();
}

void cTCPMidiServerThread::run()
{
    setPriority(QThread::NormalPriority);
    {
        cTCPMidiServer server(nullptr, mAddress, mPort, &mStopping);
        mListening = server.isListening();
        exec();
        mListening = false;
        std::vector<sMIDIConnectionObjects> released = server.ReleaseConnections();
        std::lock_guard<std::mutex> lock(mReleasedMutex);
        mReleased.insert(mReleased.end(), std::make_move_iterator(released.begin()),
                         std::make_move_iterator(released.end()));
    }
    ThreadFinishing(this);
}

#include "moc_TCPMidiServerThread.cpp"
