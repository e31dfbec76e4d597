#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"

#include "KVNet/Core/QueuedDelivery.h"
#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QCoreApplication>

namespace {

// A handle no object has: answers and forwarded tables go nowhere.
constexpr UWORD kSenderHandle = 0xFFF0;
constexpr ULONG kMessagesPerInput = 20000;

using tFeed = bool (*)(cUIModelFuzzUnit&, cFuzzByteReader&);

// New areas add their feed here, in their own file.
const tFeed kFeeds[] = {FeedPatchTables,        FeedNameColour,      FeedBankSwitcher,
                         FeedSelectionListeners, FeedSourceSelectors, FeedSocketProxies,
                         FeedShellClients,       FeedUserProfiles,    FeedExternalDevices,
                         FeedScreenKeys,         FeedSoftControls,    FeedFXUnits,
                         FeedFXListenSwitches,   FeedProcessingMenus, FeedSideChainSelect,
                         FeedGlobalPreAmp,       FeedFXDynamicsGraphMeters, FeedDynamicsUnits,
                         FeedGangSettings,       FeedMADICards};

} // namespace

cUIModelFuzzUnit::sParts::sParts()
{
    mHardware.SetUnitType(UNIT_TYPE_VARO_A);
    mBankSwitcherClient = std::make_unique<cUIBankSwitcherManager>(&mHardware);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    holder->SetSocketManager(mSockets.get());
    holder->SetUIOptionCardManager(mOptionCards.get());
    mSocketProxies = std::make_unique<cSocketProxyManager>(mSockets.get(), VELOX_CONNECTION_NONE, nullptr);
    holder->SetSocketProxyManager(mSocketProxies.get());
    mFXRack = std::make_unique<cFXRack>(&mPointManager);
    mDynamicsRack = std::make_unique<cDynamicsRack>(&mPointManager);
}

cUIModelFuzzUnit::sParts::~sParts()
{
    {
        cMessagesPollLocker lock;
        mGang.reset();
        mMADIStatus.reset();
    }
    mDynamicsRack.reset();
    mFXRack.reset();
    mScreenState.reset();
    mScreenKeys.reset();
    mScreenKeysContext.DestroyControlData();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    holder->SetSocketProxyManager(nullptr);
    holder->SetUIOptionCardManager(nullptr);
    holder->SetSocketManager(nullptr);
    mSocketProxies.reset();
    mOptionCards.reset();
    mSockets.reset();
}

cUIModelFuzzUnit::cUIModelFuzzUnit()
    : mParts(std::make_unique<sParts>())
{
}

cUIModelFuzzUnit::~cUIModelFuzzUnit() = default;

void DeliverUIModelMessage(cNetObject& target, UWORD method, const UBYTE* payload, size_t length)
{
    cKVNetMessage message{UWORD(length)};
    if (length > 0)
        message.SetDataBufferBytes(payload, int(length), 0);
    message.mConnectionId = 0;
    message.mDestination = target.GetHandle();
    message.mSource = kSenderHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
    DeliverQueuedUntilSettled(kMessagesPerInput);
    QCoreApplication::processEvents();
}

bool RunUIModelFuzzInput(cUIModelFuzzUnit& unit, const UBYTE* data, size_t size)
{
    if (size == 0)
        return true;
    cFuzzByteReader input(data + 1, size - 1);
    return kFeeds[data[0] % (sizeof(kFeeds) / sizeof(kFeeds[0]))](unit, input);
}
