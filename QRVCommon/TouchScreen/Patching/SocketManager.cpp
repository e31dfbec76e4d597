#include "QRVCommon/TouchScreen/Patching/SocketManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"

namespace {

using eLocation = cSocket::eSocketLocation;

// The I/O port output lists by option-card port, for the record send marks.
constexpr eLocation kIOPortLocations[] = {cSocket::LOC_KORVO_IO_PORT_A, cSocket::LOC_KORVO_IO_PORT_B,
                                          cSocket::LOC_KORVO_IO_PORT_C, cSocket::LOC_SURFACE_IO_PORT_A,
                                          cSocket::LOC_SURFACE_IO_PORT_B};

// The input groups that source list boxes offer, in the order their entry lists are built.
constexpr eLocation kEntryGroups[] = {
    cSocket::LOC_KORVO_LOCAL,       cSocket::LOC_SURFACE_LOCAL,    cSocket::LOC_SURFACE_Q_SNAKE,
    cSocket::LOC_SURFACE_IO_PORT_A, cSocket::LOC_SURFACE_IO_PORT_B, cSocket::LOC_KORVO_Q_SNAKE_12,
    cSocket::LOC_KORVO_Q_SNAKE_34,  cSocket::LOC_KORVO_IO_PORT_A,  cSocket::LOC_KORVO_IO_PORT_B,
    cSocket::LOC_KORVO_IO_PORT_C,   cSocket::LOC_SURFACE_USB,      cSocket::LOC_KORVO_VLX_MAIN};

// Which connector count of the connected units a block's existence follows.
enum eConnectorCount {
    EVERY_SOCKET,
    SURFACE_ANALOGUE_INPUTS,
    SURFACE_DIGITAL_INPUTS,
    SURFACE_ANALOGUE_OUTPUTS,
    SURFACE_DIGITAL_OUTPUTS,
    RACK_INPUTS,
    RACK_OUTPUTS,
};

// One block of sockets: count sockets from the first point number and socket index on.
struct sSocketBlock
{
    eLocation mLocation;
    bool mInput;
    ULONG mPointType;
    int mCount;
    int mFirstNumber;
    int mFirstIndex;
    cSocket::eSocketType mConnector;
    eConnectorCount mExisting;
};

using Loc = cSocket;
constexpr bool kIn = true;
constexpr bool kOut = false;

// In creation order. The surface's sockets are numbered by their Velox channel; the headphone
// outputs (channels 14 and 15) have a location but no sockets.
constexpr sSocketBlock kSocketBlocks[] = {
    {Loc::LOC_SURFACE_LOCAL, kIn, SOURCE_VELOX_INPUT, 8, 0, 0, Loc::SOCKET_XLR, SURFACE_ANALOGUE_INPUTS},
    {Loc::LOC_SURFACE_LOCAL, kIn, SOURCE_VELOX_INPUT, 4, 8, 8, Loc::SOCKET_AES, SURFACE_DIGITAL_INPUTS},
    {Loc::LOC_SURFACE_Q_SNAKE, kIn, SOURCE_VELOX_INPUT, 32, 12, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_SURFACE_IO_PORT_A, kIn, SOURCE_VELOX_INPUT, 128, 44, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_SURFACE_IO_PORT_B, kIn, SOURCE_VELOX_INPUT, 128, 172, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_SURFACE_USB, kIn, SOURCE_VELOX_INPUT, 2, 300, 0, Loc::SOCKET_USB, EVERY_SOCKET},
    {Loc::LOC_KORVO_LOCAL, kIn, SOURCE_KORVO_INPUT, 64, 0, 0, Loc::SOCKET_XLR, RACK_INPUTS},
    {Loc::LOC_KORVO_Q_SNAKE_12, kIn, SOURCE_LINX_12_INPUT, 32, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_KORVO_Q_SNAKE_34, kIn, SOURCE_LINX_34_INPUT, 32, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_KORVO_IO_PORT_A, kIn, SOURCE_IO_PORT_1_INPUT, 128, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_KORVO_IO_PORT_B, kIn, SOURCE_IO_PORT_2_INPUT, 128, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_KORVO_IO_PORT_C, kIn, SOURCE_IO_PORT_3_INPUT, 128, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_KORVO_VLX_MAIN, kIn, SOURCE_VELOX_INPUT, 306, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_VIRTUAL_SOUND_CHECK, kIn, SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 128, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_SURFACE_LOCAL, kOut, VELOX_OUTPUT_TARGET, 8, 0, 0, Loc::SOCKET_XLR, SURFACE_ANALOGUE_OUTPUTS},
    {Loc::LOC_SURFACE_LOCAL, kOut, VELOX_OUTPUT_TARGET, 6, 8, 8, Loc::SOCKET_AES, SURFACE_DIGITAL_OUTPUTS},
    {Loc::LOC_SURFACE_Q_SNAKE, kOut, VELOX_OUTPUT_TARGET, 32, 16, 0, Loc::SOCKET_AES, EVERY_SOCKET},
    {Loc::LOC_SURFACE_IO_PORT_A, kOut, VELOX_OUTPUT_TARGET, 128, 48, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_SURFACE_IO_PORT_B, kOut, VELOX_OUTPUT_TARGET, 128, 176, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_SURFACE_USB, kOut, VELOX_OUTPUT_TARGET, 2, 304, 0, Loc::SOCKET_USB, EVERY_SOCKET},
    {Loc::LOC_KORVO_LOCAL, kOut, KORVO_OUTPUT_TARGET, 32, 0, 0, Loc::SOCKET_XLR, RACK_OUTPUTS},
    {Loc::LOC_KORVO_Q_SNAKE_12, kOut, LINX_12_OUTPUT_TARGET, 32, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_KORVO_Q_SNAKE_34, kOut, LINX_34_OUTPUT_TARGET, 32, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_KORVO_AUVO, kOut, AUVO_OUTPUT_TARGET, 40, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_KORVO_IO_PORT_A, kOut, IO_PORT_1_OUTPUT_TARGET, 128, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_KORVO_IO_PORT_B, kOut, IO_PORT_2_OUTPUT_TARGET, 128, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_KORVO_IO_PORT_C, kOut, IO_PORT_3_OUTPUT_TARGET, 128, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
    {Loc::LOC_KORVO_VLX_MAIN, kOut, VELOX_OUTPUT_TARGET, 306, 0, 0, Loc::SOCKET_XLR, EVERY_SOCKET},
};

// The connector count a block follows, or -1 when every socket of it exists.
int ExistingCount(eConnectorCount count, const cSocketContext& context)
{
    const cSocketContext::sSurfaceConnectors surface = context.GetSurfaceConnectors();
    switch (count) {
    case SURFACE_ANALOGUE_INPUTS: return surface.mAnalogueInputs;
    case SURFACE_DIGITAL_INPUTS: return surface.mDigitalInputs;
    case SURFACE_ANALOGUE_OUTPUTS: return surface.mAnalogueOutputs;
    case SURFACE_DIGITAL_OUTPUTS: return surface.mDigitalOutputs;
    case RACK_INPUTS: return context.GetRackInputSocketCount();
    case RACK_OUTPUTS: return context.GetRackOutputSocketCount();
    default: return -1;
    }
}

} // namespace

cSocketManager::cSocketManager()
{
    const cSocketContext& context = *cSocketContext::Installed();
    mAllSockets.reserve(2400);
    for (const sSocketBlock& block : kSocketBlocks) {
        tSocketList& list = (block.mInput ? mInputs : mOutputs)[size_t(block.mLocation)];
        const int existing = ExistingCount(block.mExisting, context);
        for (int i = 0; i < block.mCount; ++i) {
            const int number = block.mFirstNumber + i;
            const int index = block.mFirstIndex + i;
            auto* socket = block.mInput
                               ? new cSocket(eAudioSourceType(block.mPointType), number, block.mLocation, index, block.mConnector)
                               : new cSocket(eAudioTargetType(block.mPointType), number, block.mLocation, index, block.mConnector);
            list.append(socket);
            mAllSockets.push_back(socket);
            // Compared as the unsigned bytes the discovery objects hold.
            if (existing >= 0)
                socket->setExists(UBYTE(i) < UBYTE(existing));
        }
    }

    mDefaultEntries.mValues = {0};
    mDefaultEntries.mTexts = {QStringLiteral("Invalid")};
    mDefaultEntries.Seal();
    BuildEntryLists();
}

void cSocketManager::sEntryList::Seal()
{
    mRecord = {mValues.data(), mTexts.data(), UWORD(mValues.size())};
}

void cSocketManager::BuildEntryLists()
{
    for (eLocation location : kEntryGroups) {
        const tSocketList& sockets = mInputs[size_t(location)];
        sEntryGroup& group = mEntryGroups[size_t(location)];
        for (int j = 0; j < sockets.size(); ++j) {
            group.mMono.mValues.push_back(UWORD(j));
            group.mMono.mTexts.push_back(QString::number(sockets[j]->GetSocketIndex() + 1));
        }
        for (int j = 0; j + 1 < sockets.size(); j += 2) {
            group.mStereo.mValues.push_back(UWORD(j));
            group.mStereo.mTexts.push_back(QStringLiteral("%1/%2")
                                               .arg(sockets[j]->GetSocketIndex() + 1)
                                               .arg(sockets[j + 1]->GetSocketIndex() + 1));
        }
        group.mMono.Seal();
        group.mStereo.Seal();
    }
}

const sRepresentedData& cSocketManager::Entries(cSocket::eSocketLocation location, bool stereo) const
{
    const sEntryGroup& group = mEntryGroups[size_t(location)];
    return stereo ? group.mStereo.mRecord : group.mMono.mRecord;
}

const sRepresentedData& cSocketManager::GetDefaultRepresentedData(bool) const
{
    return mDefaultEntries.mRecord;
}

const sRepresentedData& cSocketManager::GetKorvoInputSocketsRepresentedData(bool stereo) const
{
    return Entries(cSocket::LOC_KORVO_LOCAL, stereo);
}

const sRepresentedData& cSocketManager::GetSurfaceInputSocketsRepresentedData(bool stereo) const
{
    return Entries(cSocket::LOC_SURFACE_LOCAL, stereo);
}

const sRepresentedData& cSocketManager::GetSurfaceQSnakeInputSocketsRepresentedData(bool stereo) const
{
    return Entries(cSocket::LOC_SURFACE_Q_SNAKE, stereo);
}

const sRepresentedData& cSocketManager::GetSurfaceIOPortAInputSocketsRepresentedData(bool stereo) const
{
    return Entries(cSocket::LOC_SURFACE_IO_PORT_A, stereo);
}

const sRepresentedData& cSocketManager::GetSurfaceIOPortBInputSocketsRepresentedData(bool stereo) const
{
    return Entries(cSocket::LOC_SURFACE_IO_PORT_B, stereo);
}

const sRepresentedData& cSocketManager::GetKorvoQSnake12InputSocketsRepresentedData(bool stereo) const
{
    return Entries(cSocket::LOC_KORVO_Q_SNAKE_12, stereo);
}

const sRepresentedData& cSocketManager::GetKorvoQSnake34InputSocketsRepresentedData(bool stereo) const
{
    return Entries(cSocket::LOC_KORVO_Q_SNAKE_34, stereo);
}

const sRepresentedData& cSocketManager::GetKorvoIOPortAInputSocketsRepresentedData(bool stereo) const
{
    return Entries(cSocket::LOC_KORVO_IO_PORT_A, stereo);
}

const sRepresentedData& cSocketManager::GetKorvoIOPortBInputSocketsRepresentedData(bool stereo) const
{
    return Entries(cSocket::LOC_KORVO_IO_PORT_B, stereo);
}

const sRepresentedData& cSocketManager::GetKorvoIOPortCInputSocketsRepresentedData(bool stereo) const
{
    return Entries(cSocket::LOC_KORVO_IO_PORT_C, stereo);
}

const sRepresentedData& cSocketManager::GetSurfaceUSBInputSocketsRepresentedData(bool stereo) const
{
    return Entries(cSocket::LOC_SURFACE_USB, stereo);
}

const sRepresentedData& cSocketManager::GetKorvoMainVLXInputSocketsRepresentedData(bool stereo) const
{
    return Entries(cSocket::LOC_KORVO_VLX_MAIN, stereo);
}

cSocketManager::~cSocketManager()
{
    for (cSocket* socket : mAllSockets)
        delete socket;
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
