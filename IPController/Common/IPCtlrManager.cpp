#include "IPController/Common/IPCtlrManager.h"

#include "IPController/Common/IPCtlrLCDScreenManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"

#include <cstdio>

namespace {

constexpr UBYTE kStoreRecordVersion = 1;

} // namespace

cIPCtlrManager::cIPCtlrManager(const char* name, const char* unitName, const char* prefix,
                               eIPControllerManagerType type, UWORD index, cNonVolatileStorageManager& storage,
                               UWORD numberOfParameters)
    : cIPCtlrManagerBase(name, type, UBYTE(index), storage, numberOfParameters)
    , mOwnerUnitName(unitName)
    , mPrefix(prefix)
{
    for (int screen = 0; screen < NumberOfLCDScreens(type); ++screen) {
        char screenName[96];
        std::snprintf(screenName, sizeof(screenName), "%s LCD Screen Manager %02d", name, screen + 1);
        mLCDScreens.push_back(std::make_unique<cIPCtlrLCDScreenManager>(screenName, nullptr));
    }
}

cIPCtlrManager::~cIPCtlrManager()
{
    DeleteControls();
    Unregister();
}

void cIPCtlrManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != kStoreRecordVersion)
            DebugErrTrace(TRACE_HERE, "%s - status record refused", GetName());
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        // Nothing of the record can change, so a tracked update has nothing to report.
        if (mTrackingChanges) {
            ReplyFail(message);
            return;
        }
        [[fallthrough]];
    case M_ALL_GET_CURRENT_STORE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(kStoreRecordVersion, 0);
        ReplyOK(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        mTrackingChanges = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
        return;
    default:
        cIPCtlrManagerBase::EntrypointMessage(message);
        return;
    }
}

void cIPCtlrManager::ActionTick()
{
    ActionTickBase();
}

int cIPCtlrManager::NumberOfLCDScreens(eIPControllerManagerType type)
{
    switch (type) {
    case IP_CONTROLLER_REMTA:
        return 6;
    case IP_CONTROLLER_REMVO:
        return 8;
    case IP_CONTROLLER_REMKO:
        return 1;
    default:
        return 0;
    }
}

int cIPCtlrManager::NumberOfSoftContinuousControllers(eIPControllerManagerType type)
{
    switch (type) {
    case IP_CONTROLLER_REMTA:
        return 19;
    case IP_CONTROLLER_REMVO:
        return 23;
    default:
        return 0;
    }
}

cIPCtlrLCDScreenManager* cIPCtlrManager::GetLCDScreen(int screen) const
{
    return screen >= 0 && size_t(screen) < mLCDScreens.size() ? mLCDScreens[size_t(screen)].get() : nullptr;
}

void cIPCtlrManager::SetAssignmentHelpers(const cSoftControlAssignmentHelpers* helpers)
{
    for (const auto& screen : mLCDScreens)
        screen->SetAssignmentHelpers(helpers);
}

void cIPCtlrManager::SetupLayers(cNonVolatileStorageManager&)
{
    mLayersSetUp = true;
}

void cIPCtlrManager::InitSoftControls()
{
    mSoftControlsInitialised = true;
}

void cIPCtlrManager::InitSoftContinuousControllers()
{
    mSoftContinuousControllers = NumberOfSoftContinuousControllers(GetManagerType());
}

void cIPCtlrManager::DeleteControls()
{
    mLCDScreens.clear();
    mSoftContinuousControllers = 0;
    mSoftControlsInitialised = false;
}
