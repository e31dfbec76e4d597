#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/SwitchObject.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/USBManager.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"

#include <QMutexLocker>

#include <atomic>

// "Surface PLL Locked": the lock state last read from the board, locked until read.
class cSurfacePLLStatusDriver : public cSwitchBaseDriver
{
public:
    cSurfacePLLStatusDriver()
        : cSwitchBaseDriver("Surface PLL Locked")
    {
    }
    UBYTE ReadSwitch() override { return mState.load(); }
    void WriteSwitch(UBYTE) override {}
    // Only a read of the board changes the state, and says so: the switch rests between reads
    // that change it.
    bool ReportsNewStates() const override { return true; }
    void SetState(UBYTE state)
    {
        if (mState.exchange(state) != state)
            NewStateToRead();
    }

private:
    // Read on the syscall thread, written by the USB exchange.
    std::atomic<UBYTE> mState{1};
};

cSurfaceClockSync::cSurfaceClockSync(const char* name, const char* rackPrefix, const char* rackObject,
                                     std::function<void(UBYTE)> apply)
    : cNetObject(name, 1, false, false)
    , mRackPath(std::string(rackPrefix != nullptr ? rackPrefix : "") + rackObject)
    , mApply(std::move(apply))
{
    CreateAssignments();
}

cSurfaceClockSync::~cSurfaceClockSync()
{
    Unregister();
}

void QueueSurfaceSyncLink(const char* sourcePath, const char* destinationPath)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr)
        return;
    sParameterLinkingCommand command;
    command.mSourceParam = PARAMETER_BASE;
    command.mDestParam = PARAMETER_BASE;
    command.mSync = 1;
    command.SetSourcePath(sourcePath);
    command.SetDestinationPath(destinationPath);
    builder->AddLinkCommandToList(command, false);
}

void cSurfaceClockSync::CreateAssignments()
{
    // The setting is the rack's: a peer's would set this surface's clock.
    FollowLinkedSources(PARAMETER_BASE);
    QueueSurfaceSyncLink(mRackPath.c_str(), GetName());
}

void cSurfaceClockSync::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod != PARAMETER_BASE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (CheckParameterPayloadLength(*this, message, 1))
        mApply(message.GetDataBufferUBYTE(0));
}

cSurfaceClockSourceSync::cSurfaceClockSourceSync(cSurfaceClockSourceSelectorDriver& driver, const char* rackPrefix)
    : cSurfaceClockSync(cSurfaceClockSourceSelectorDriver::kSyncName, rackPrefix,
                        cSurfaceClockSourceSelectorDriver::kRackObject,
                        [&driver](UBYTE source) { driver.SetClkConfigByte(source); })
{
}

cSurfaceWordClockOutSync::cSurfaceWordClockOutSync(cSurfaceWordClockOutSelectorDriver& driver,
                                                   const char* rackPrefix)
    : cSurfaceClockSync(cSurfaceWordClockOutSelectorDriver::kSyncName, rackPrefix,
                        cSurfaceWordClockOutSelectorDriver::kRackObject,
                        [&driver](UBYTE wordClock) { driver.SetWordClkOutConfigByte(wordClock); })
{
}

cSurfaceClockSourceSelectorDriver::cSurfaceClockSourceSelectorDriver(cUSBManager& usbManager, const char* rackPrefix)
    : cUSBDriverBase(usbManager)
    , mPLLStatusDriver(std::make_unique<cSurfacePLLStatusDriver>())
{
    AddDriver(kOrderKey, kKickPeriod);
    mSync = std::make_unique<cSurfaceClockSourceSync>(*this, rackPrefix);
}

cSurfaceClockSourceSelectorDriver::~cSurfaceClockSourceSelectorDriver()
{
    mSync.reset();
    mPLLStatusDriver.reset();
    RemoveDriver();
}

void cSurfaceClockSourceSelectorDriver::SetClkConfigByte(UBYTE clockSource)
{
    QMutexLocker lock(&mMutex);
    mClockSource = clockSource;
    SetFSyncSel();
}

void cSurfaceClockSourceSelectorDriver::NewVeloxId(UBYTE farEnd)
{
    QMutexLocker lock(&mMutex);
    mFarEnd = farEnd;
    SetFSyncSel();
}

// Only the surface's own sources over the rack's main link port sync the frame from the link.
void cSurfaceClockSourceSelectorDriver::SetFSyncSel()
{
    QMutexLocker lock(&mMutex);
    static const UBYTE kSurfaceSources[5] = {1, 2, 5, 3, 4};
    if (mClockSource > 13) {
        DebugErrTrace(TRACE_HERE, "Unhandled eSurfaceSyncSource");
        mFrameSyncSelect = 0;
    } else if (mClockSource >= 9 && mFarEnd == 1) {
        mFrameSyncSelect = kSurfaceSources[mClockSource - 9];
    } else {
        mFrameSyncSelect = 0;
    }
    mFrameSyncPending = true;
}

UBYTE cSurfaceClockSourceSelectorDriver::GetFrameSyncSelect() const
{
    QMutexLocker lock(&mMutex);
    return mFrameSyncSelect;
}

bool cSurfaceClockSourceSelectorDriver::IsFrameSyncPending() const
{
    QMutexLocker lock(&mMutex);
    return mFrameSyncPending;
}

void cSurfaceClockSourceSelectorDriver::WritePLLQuery()
{
    static const UBYTE kQuery[3] = {0x00, 0x03, 0x0E};
    if (!GetUSBManager().WriteFrame(kQuery, 3))
        DebugErrTrace(TRACE_HERE, "Error Tx File");
}

bool cSurfaceClockSourceSelectorDriver::GetPLLLocked()
{
    bool locked = false;
    {
        QMutexLocker lock(&mMutex);
        locked = mPLLStatus == kPLLLocked;
    }
    GetUSBManager().USBSetPortPin(kPLLLockedPin, locked);
    return locked;
}

void cSurfaceClockSourceSelectorDriver::GetPLLLockedMessage()
{
    WritePLLQuery();
}

bool cSurfaceClockSourceSelectorDriver::USBSetup()
{
    {
        QMutexLocker lock(&mMutex);
        if (mFrameSyncPending) {
            mFrameSyncPending = false;
            SetFsyncSelection();
            return true;
        }
    }
    if (!IsKicked())
        return false;
    SetKick(false);
    mPLLReadPending = true;
    WritePLLQuery();
    return true;
}

void cSurfaceClockSourceSelectorDriver::USBReturn()
{
    if (!mPLLReadPending)
        return;
    mPLLReadPending = false;
    UBYTE status = 0;
    if (GetUSBManager().ReadAnswer(&status, 1)) {
        QMutexLocker lock(&mMutex);
        mPLLStatus = status;
        // The lock shown follows the status read: left at its first value, a surface whose clock
        // has lost its lock would go on showing it locked.
        mPLLStatusDriver->SetState(status == kPLLLocked ? 1 : 0);
    }
}

cSurfaceWordClockOutSelectorDriver::cSurfaceWordClockOutSelectorDriver(cUSBManager& usbManager,
                                                                       const char* rackPrefix)
    : cUSBDriverBase(usbManager)
{
    AddDriver(cSurfaceClockSourceSelectorDriver::kOrderKey, cSurfaceClockSourceSelectorDriver::kKickPeriod);
    mSync = std::make_unique<cSurfaceWordClockOutSync>(*this, rackPrefix);
}

cSurfaceWordClockOutSelectorDriver::~cSurfaceWordClockOutSelectorDriver()
{
    mSync.reset();
    RemoveDriver();
}

void cSurfaceWordClockOutSelectorDriver::SetWordClkOutConfigByte(UBYTE wordClock)
{
    switch (wordClock) {
    case 1:
        mSelectByte = 2;
        break;
    case 2:
        mSelectByte = 1;
        break;
    case 3:
        mSelectByte = 0;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled eWordClockOut %d", int(wordClock));
        mSelectByte = 0;
        break;
    }
    mPending = true;
}

bool cSurfaceWordClockOutSelectorDriver::USBSetup()
{
    if (!mPending)
        return false;
    mPending = false;
    return true;
}
