#include "QRVCommon/TouchScreen/Patching/SocketManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"

namespace {

using eLocation = cSocket::eSocketLocation;

// The I/O port output lists by option-card port, for the record send marks.
constexpr eLocation kIOPortLocations[] = {cSocket::LOC_KORVO_IO_PORT_A, cSocket::LOC_KORVO_IO_PORT_B,
                                          cSocket::LOC_KORVO_IO_PORT_C, cSocket::LOC_SURFACE_IO_PORT_A,
                                          cSocket::LOC_SURFACE_IO_PORT_B};

} // namespace

cSocketManager::cSocketManager()
{
    const cSocketContext* context = cSocketContext::Installed();
    const cSocketContext::sSurfaceConnectors surface = context->GetSurfaceConnectors();
    const UBYTE rackInputs = context->GetRackInputSocketCount();
    const UBYTE rackOutputs = context->GetRackOutputSocketCount();
    mAllSockets.reserve(2400);

    using S = cSocket;
    AddBlock(mInputs[S::LOC_SURFACE_LOCAL], SOURCE_VLX_INPUT, S::LOC_SURFACE_LOCAL, 8, 0, 0, S::SOCKET_XLR,
             surface.mAnalogueInputs);
    AddBlock(mInputs[S::LOC_SURFACE_LOCAL], SOURCE_VLX_INPUT, S::LOC_SURFACE_LOCAL, 4, 8, 8, S::SOCKET_AES,
             surface.mDigitalInputs);
    AddBlock(mInputs[S::LOC_SURFACE_Q_SNAKE], SOURCE_VLX_INPUT, S::LOC_SURFACE_Q_SNAKE, 32, 12, 0, S::SOCKET_XLR);
    AddBlock(mInputs[S::LOC_SURFACE_IO_PORT_A], SOURCE_VLX_INPUT, S::LOC_SURFACE_IO_PORT_A, 128, 44, 0, S::SOCKET_XLR);
    AddBlock(mInputs[S::LOC_SURFACE_IO_PORT_B], SOURCE_VLX_INPUT, S::LOC_SURFACE_IO_PORT_B, 128, 172, 0, S::SOCKET_XLR);
    AddBlock(mInputs[S::LOC_SURFACE_USB], SOURCE_VLX_INPUT, S::LOC_SURFACE_USB, 2, 300, 0, S::SOCKET_USB);
    AddBlock(mInputs[S::LOC_KORVO_LOCAL], SOURCE_LOCAL_INPUT, S::LOC_KORVO_LOCAL, 64, 0, 0, S::SOCKET_XLR, rackInputs);
    AddBlock(mInputs[S::LOC_KORVO_Q_SNAKE_12], SOURCE_QSNAKE_1_INPUT, S::LOC_KORVO_Q_SNAKE_12, 32, 0, 0, S::SOCKET_XLR);
    AddBlock(mInputs[S::LOC_KORVO_Q_SNAKE_34], SOURCE_QSNAKE_2_INPUT, S::LOC_KORVO_Q_SNAKE_34, 32, 0, 0, S::SOCKET_XLR);
    AddBlock(mInputs[S::LOC_KORVO_IO_PORT_A], SOURCE_IO_PORT_1_INPUT, S::LOC_KORVO_IO_PORT_A, 128, 0, 0, S::SOCKET_XLR);
    AddBlock(mInputs[S::LOC_KORVO_IO_PORT_B], SOURCE_IO_PORT_2_INPUT, S::LOC_KORVO_IO_PORT_B, 128, 0, 0, S::SOCKET_XLR);
    AddBlock(mInputs[S::LOC_KORVO_IO_PORT_C], SOURCE_IO_PORT_3_INPUT, S::LOC_KORVO_IO_PORT_C, 128, 0, 0, S::SOCKET_XLR);
    AddBlock(mInputs[S::LOC_KORVO_VLX_MAIN], SOURCE_VLX_INPUT, S::LOC_KORVO_VLX_MAIN, 306, 0, 0, S::SOCKET_XLR);
    AddBlock(mInputs[S::LOC_VIRTUAL_SOUND_CHECK], SOURCE_VIRTUAL_SOUNDCHECK_INPUT, S::LOC_VIRTUAL_SOUND_CHECK, 128, 0, 0,
             S::SOCKET_XLR);

    AddBlock(mOutputs[S::LOC_SURFACE_LOCAL], VLX_OUTPUT_TARGET, S::LOC_SURFACE_LOCAL, 8, 0, 0, S::SOCKET_XLR,
             surface.mAnalogueOutputs);
    AddBlock(mOutputs[S::LOC_SURFACE_LOCAL], VLX_OUTPUT_TARGET, S::LOC_SURFACE_LOCAL, 6, 8, 8, S::SOCKET_AES,
             surface.mDigitalOutputs);
    AddBlock(mOutputs[S::LOC_SURFACE_Q_SNAKE], VLX_OUTPUT_TARGET, S::LOC_SURFACE_Q_SNAKE, 32, 16, 0, S::SOCKET_AES);
    AddBlock(mOutputs[S::LOC_SURFACE_IO_PORT_A], VLX_OUTPUT_TARGET, S::LOC_SURFACE_IO_PORT_A, 128, 48, 0, S::SOCKET_XLR);
    AddBlock(mOutputs[S::LOC_SURFACE_IO_PORT_B], VLX_OUTPUT_TARGET, S::LOC_SURFACE_IO_PORT_B, 128, 176, 0, S::SOCKET_XLR);
    AddBlock(mOutputs[S::LOC_SURFACE_USB], VLX_OUTPUT_TARGET, S::LOC_SURFACE_USB, 2, 304, 0, S::SOCKET_USB);
    // The headphone outputs, channels 14 and 15 of the Velox link, so that every lookup agrees
    // with the location's two outputs.
    AddBlock(mOutputs[S::LOC_SURFACE_HEADPHONES], VLX_OUTPUT_TARGET, S::LOC_SURFACE_HEADPHONES, 2, 14, 0, S::SOCKET_XLR);
    AddBlock(mOutputs[S::LOC_KORVO_LOCAL], LOCAL_OUTPUT_TARGET, S::LOC_KORVO_LOCAL, 32, 0, 0, S::SOCKET_XLR, rackOutputs);
    AddBlock(mOutputs[S::LOC_KORVO_Q_SNAKE_12], QSNAKE_1_OUTPUT_TARGET, S::LOC_KORVO_Q_SNAKE_12, 32, 0, 0, S::SOCKET_XLR);
    AddBlock(mOutputs[S::LOC_KORVO_Q_SNAKE_34], QSNAKE_2_OUTPUT_TARGET, S::LOC_KORVO_Q_SNAKE_34, 32, 0, 0, S::SOCKET_XLR);
    AddBlock(mOutputs[S::LOC_KORVO_AUVO], AUVO_OUTPUT_TARGET, S::LOC_KORVO_AUVO, 40, 0, 0, S::SOCKET_XLR);
    AddBlock(mOutputs[S::LOC_KORVO_IO_PORT_A], IO_PORT_1_OUTPUT_TARGET, S::LOC_KORVO_IO_PORT_A, 128, 0, 0, S::SOCKET_XLR);
    AddBlock(mOutputs[S::LOC_KORVO_IO_PORT_B], IO_PORT_2_OUTPUT_TARGET, S::LOC_KORVO_IO_PORT_B, 128, 0, 0, S::SOCKET_XLR);
    AddBlock(mOutputs[S::LOC_KORVO_IO_PORT_C], IO_PORT_3_OUTPUT_TARGET, S::LOC_KORVO_IO_PORT_C, 128, 0, 0, S::SOCKET_XLR);
    AddBlock(mOutputs[S::LOC_KORVO_VLX_MAIN], VLX_OUTPUT_TARGET, S::LOC_KORVO_VLX_MAIN, 306, 0, 0, S::SOCKET_XLR);
}

cSocketManager::~cSocketManager()
{
    for (cSocket* socket : mAllSockets)
        delete socket;
}

template <typename tType>
void cSocketManager::AddBlock(tSocketList& list, tType type, cSocket::eSocketLocation location, int count,
                              int firstNumber, int firstIndex, cSocket::eSocketType connector, int existing)
{
    for (int i = 0; i < count; ++i) {
        auto* socket = new cSocket(type, firstNumber + i, location, firstIndex + i, connector);
        list.append(socket);
        mAllSockets.push_back(socket);
        if (existing >= 0)
            socket->setExists(UBYTE(i) < UBYTE(existing));
    }
}

QList<cSocket*> cSocketManager::GetInputSockets(cSocket::eSocketLocation location) const
{
    return cSocket::IsKnownLocation(location) ? mInputs[size_t(location)] : QList<cSocket*>();
}

QList<cSocket*> cSocketManager::GetOutputSockets(cSocket::eSocketLocation location) const
{
    return cSocket::IsKnownLocation(location) ? mOutputs[size_t(location)] : QList<cSocket*>();
}

QList<cSocket*> cSocketManager::GetSockets(cSocket::eSocketLocation location, cSocket::eDirection direction) const
{
    if (direction == cSocket::Output)
        return GetOutputSockets(location);
    if (direction == cSocket::Input)
        return GetInputSockets(location);
    DebugErrTrace(TRACE_HERE, "Invalid direction");
    return QList<cSocket*>();
}

cSocket* cSocketManager::GetInputSocket(const cSocket::sSocketKey& key) const
{
    if (!cSocket::IsKnownLocation(key.mLocation) || key.mNumber < 0 || key.mNumber >= mInputs[size_t(key.mLocation)].size()) {
        DebugErrTrace(TRACE_HERE, "No input socket %d at location %d", key.mNumber, int(key.mLocation));
        return nullptr;
    }
    return mInputs[size_t(key.mLocation)][key.mNumber];
}

cSocket* cSocketManager::GetOutputSocket(const cSocket::sSocketKey& key) const
{
    if (!cSocket::IsKnownLocation(key.mLocation) || key.mNumber < 0 || key.mNumber >= mOutputs[size_t(key.mLocation)].size()) {
        DebugErrTrace(TRACE_HERE, "No output socket %d at location %d", key.mNumber, int(key.mLocation));
        return nullptr;
    }
    return mOutputs[size_t(key.mLocation)][key.mNumber];
}

cSocket* cSocketManager::GetSocket(const cSocket::sSocketKey& key) const
{
    return key.mDirection != cSocket::Input ? GetOutputSocket(key) : GetInputSocket(key);
}

QList<cSocket*> cSocketManager::GetIOPortInputSockets(UBYTE port) const
{
    return port < std::size(kIOPortLocations) ? mInputs[size_t(kIOPortLocations[port])] : QList<cSocket*>();
}

QList<cSocket*> cSocketManager::GetIOPortOutputSockets(UBYTE port) const
{
    return port < std::size(kIOPortLocations) ? mOutputs[size_t(kIOPortLocations[port])] : QList<cSocket*>();
}

void cSocketManager::SizeSockets(const tSocketList& sockets, int count, int first, bool aes, bool input)
{
    for (cSocket* socket : sockets) {
        const int index = socket->GetSocketIndex();
        socket->setExists(index >= first && index < first + count);
        if (count == 0 || socket->Exists()) {
            socket->setSocketOutOfRange(false);
            if (aes)
                socket->SetSocketType(cSocket::SOCKET_AES);
        } else {
            socket->setSocketOutOfRange(true);
        }
        if (input && socket->CouldHaveDigitalIn())
            socket->CreateDigitalInputName();
        if (!input && socket->CouldHaveDigitalOut())
            socket->CreateDigitalOutputName();
    }
}

void cSocketManager::SetIOPortSizeAndAES(int port, int inputCount, int outputCount, int first, bool aes)
{
    const cSocket::eSocketLocation location = cSocket::IOPortToLocation(port);
    if (!cSocket::IsKnownLocation(location))
        return;
    SizeSockets(mInputs[size_t(location)], inputCount, first, aes, true);
    SizeSockets(mOutputs[size_t(location)], outputCount, first, aes, false);
}

void cSocketManager::SetVirtualRecordSends(UBYTE port, UBYTE first, UBYTE end, bool on)
{
    for (UBYTE listPort = 0; listPort < std::size(kIOPortLocations); ++listPort) {
        const tSocketList& sockets = mOutputs[size_t(kIOPortLocations[listPort])];
        for (int j = 0; j < sockets.size() && j < kIOPortSockets; ++j)
            sockets[j]->setVirtualRecordSendActive(on && listPort == port && first <= j && j < end);
    }
}
