#include "QRVCommon/Expanders/QSnakeNetObject.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriverBase.h"
#include "QRVCommon/Settings/EditorSettingsKeys.h"

#include <QSettings>

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kSurfaceLinkName = "Surface QSnake NetObject";
// The offline set-up describes expanders 0 and 1 on the rack's link and 2 on the surface's.
constexpr UBYTE kRackOfflineExpanders = 2;

} // namespace

cQSnakeNetObject::cQSnakeNetObject(cNonVolatileStorageManager& storage, cQSnakeDriverBase* driver, const char* name)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mDriver(driver)
    , mStored(reinterpret_cast<sBatteryBacked*>(storage.AllocateBBSRAM(sizeof(sBatteryBacked))))
{
    for (auto& flag : mDeviceChanged)
        flag = false;
    if (!storage.AreSentinelsCorrect(&mStored->mStartSentinel, kStartSentinel, &mStored->mEndSentinel, kEndSentinel,
                                     name)) {
        ResetBatteryBackedMembers();
        mStored->mStartSentinel = kStartSentinel;
        mStored->mEndSentinel = kEndSentinel;
    }
}

cQSnakeNetObject::~cQSnakeNetObject()
{
    Unregister();
}

void cQSnakeNetObject::ResetBatteryBackedMembers()
{
    std::fill(std::begin(mStored->mStereoLinks), std::end(mStored->mStereoLinks), UBYTE(0));
}

void cQSnakeNetObject::QSnakeDeviceStatusChanged(UBYTE position)
{
    if (position < kNumberOfDevices) {
        mDeviceChanged[position] = true;
        WakeForTicksFromAnyThread();
    }
}

bool cQSnakeNetObject::GetStereoLink(UBYTE pair) const
{
    if (pair >= kNumberOfPairs) {
        DebugErrTrace(TRACE_HERE, "ChannelPair = %d out-of-range", int(pair));
        return false;
    }
    return mStored->mStereoLinks[pair] != 0;
}

void cQSnakeNetObject::SetStereoLink(UBYTE pair, bool linked)
{
    if (pair >= kNumberOfPairs) {
        DebugErrTrace(TRACE_HERE, "ChannelPair = %d out-of-range", int(pair));
        return;
    }
    mStored->mStereoLinks[pair] = linked ? 1 : 0;
    mChangedSinceTracking = true;
}

sDiscoveredQSnakeDevice cQSnakeNetObject::LoadDeviceDetailsFromSettings(UBYTE position) const
{
    sDiscoveredQSnakeDevice device;
    // Port B links publish no offline expanders, nor a link without its device manager.
    const cQSnakeDeviceManager* manager = mDriver != nullptr ? mDriver->GetDeviceManager() : nullptr;
    if (manager == nullptr || manager->IsPortB())
        return device;
    const bool surface = std::strcmp(GetName(), kSurfaceLinkName) == 0;
    // The rack's link carries expanders 0 and 1 only; the surface's position 0 is expander 2.
    // Other positions would read keys the offline set-up never writes, or the surface's: the
    // rack's position 2 would show the surface's expander a second time, on the rack's link, and
    // the rack would route and recall inputs of a unit it does not have.
    if (surface ? position != 0 : position >= kRackOfflineExpanders)
        return device;
    const int number = surface ? position + 2 : position;
    QSettings settings;
    if (settings.value(QString(kLinxaConnectedKeyPattern).arg(number), false).toBool()) {
        device.mState = 2;
        device.mModelCode = 1;
        device.mLocked = 1;
        device.mPSU1Good = 1;
        device.mLinkA = 1;
    }
    for (int slot = 0; slot < 4; ++slot) {
        const uint type = settings.value(QString(kLinxaCardIdKeyPattern).arg(number).arg(slot), 0u).toUInt();
        // Card types above the table's last have no card behind them.
        device.mCardTypes[slot] = type <= 10 ? UBYTE(type) : UBYTE(0);
    }
    return device;
}

void cQSnakeNetObject::BuildDeviceStatusMessage(UBYTE position, cKVNetMessage& message)
{
    const sDiscoveredQSnakeDevice device = LoadDeviceDetailsFromSettings(position);
    if (device.mUpdateState == 3 && mDriver != nullptr)
        mDriver->UpdateCompleteStateSent(position);
    message.SetLength(kDeviceStatusLength);
    message.SetDataBufferUBYTE(position, 0);
    message.SetDataBufferULONG(ULONG(device.mMacAddress >> 32), 1);
    message.SetDataBufferULONG(ULONG(device.mMacAddress), 5);
    message.SetDataBufferUBYTE(device.mState == 2 ? 1 : 0, 9);
    message.SetDataBufferUBYTE(device.mModelCode, 10);
    message.SetDataBufferUBYTE(device.mDeviceID, 11);
    message.SetDataBufferUBYTE(device.mPort, 12);
    message.SetDataBufferUBYTE(device.mPosition, 13);
    message.SetDataBufferUBYTE(UBYTE(device.mUpdateState), 14);
    const UBYTE flags[7] = {device.mLocked, device.mPSU1Good, device.mPSU2Good, device.mLinkA,
                            device.mLinkB,  device.mSpare1,   device.mSpare2};
    for (int n = 0; n < 7; ++n)
        message.SetDataBufferUBYTE(flags[n] != 0 ? 1 : 0, 15 + n);
    for (int slot = 0; slot < 4; ++slot)
        message.SetDataBufferUBYTE(device.mCardTypes[slot], 22 + slot);
    message.SetDataBufferUBYTE(device.mThruMode != 0 ? 1 : 0, 26);
}

void cQSnakeNetObject::BuildLocalStatusMessage(cKVNetMessage& message) const
{
    message.SetLength(kNumberOfLocalPorts);
    for (UBYTE port = 0; port < kNumberOfLocalPorts; ++port)
        message.SetDataBufferUBYTE(mDriver != nullptr && mDriver->IsLinkUp(port) ? 1 : 0, port);
}

void cQSnakeNetObject::ActionTick()
{
    for (UBYTE position = 0; position < kNumberOfDevices; ++position) {
        if (!mDeviceChanged[position].exchange(false))
            continue;
        PrepareOwnParameterMessage(UWORD(kDeviceStatusBase + position), kDeviceStatusLength);
        BuildDeviceStatusMessage(position, mMessage);
        InformOtherObjects(mMessage);
    }
    if (mLocalStatusChanged.exchange(false)) {
        PrepareOwnParameterMessage(kLocalStatusMethod, kNumberOfLocalPorts);
        BuildLocalStatusMessage(mMessage);
        InformOtherObjects(mMessage);
    }
    // Rests until a status changes again; a change stored after the checks above wakes it anew.
    RestFromTicks();
}

void cQSnakeNetObject::InformStereoLink(UBYTE pair)
{
    PrepareOwnParameterMessage(UWORD(kStereoLinkBase + pair), 1);
    mMessage.SetDataBufferUBYTE(mStored->mStereoLinks[pair], 0);
    InformOtherObjects(mMessage);
}

void cQSnakeNetObject::SetStatus(const cKVNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != kRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers");
        return;
    }
    if (message.GetLength() < 1 + kNumberOfPairs) {
        DebugErrTrace(TRACE_HERE, "Record of \"%s\" refused: %d bytes", GetName(), int(message.GetLength()));
        return;
    }
    for (UBYTE pair = 0; pair < kNumberOfPairs; ++pair) {
        const UBYTE linked = message.GetDataBufferUBYTE(1 + pair) != 0 ? 1 : 0;
        if (linked != mStored->mStereoLinks[pair]) {
            mStored->mStereoLinks[pair] = linked;
            InformStereoLink(pair);
        }
    }
    mChangedSinceTracking = true;
}

void cQSnakeNetObject::ReplyStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(1 + kNumberOfPairs);
    mMessage.SetDataBufferUBYTE(kRecordVersion, 0);
    for (UBYTE pair = 0; pair < kNumberOfPairs; ++pair)
        mMessage.SetDataBufferUBYTE(mStored->mStereoLinks[pair], 1 + pair);
    ReplyOK(request);
}

void cQSnakeNetObject::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        ResetBatteryBackedMembers();
        mChangedSinceTracking = true;
        for (UBYTE pair = 0; pair < kNumberOfPairs; ++pair)
            InformStereoLink(pair);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTrackingChanges && !mChangedSinceTracking)
            ReplyFail(message);
        else
            ReplyStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "Tracking switch of \"%s\" without payload", GetName());
            return;
        }
        mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
        mChangedSinceTracking = false;
        return;
    default:
        break;
    }
    if (method >= kStereoLinkBase && method < kStereoLinkBase + kNumberOfPairs) {
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "Stereo link of \"%s\" without payload", GetName());
            return;
        }
        mStored->mStereoLinks[method - kStereoLinkBase] = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
        mChangedSinceTracking = true;
        InformOtherObjects(message);
        return;
    }
    if (method >= kDeviceStatusBase && method < kDeviceStatusBase + kNumberOfDevices) {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cQSnakeNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == kLocalStatusMethod) {
        if (mDriver == nullptr)
            return;
        BuildLocalStatusMessage(mMessage);
    } else if (sourceMethod >= kStereoLinkBase && sourceMethod < kStereoLinkBase + kNumberOfPairs) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mStored->mStereoLinks[sourceMethod - kStereoLinkBase], 0);
    } else if (sourceMethod >= kDeviceStatusBase && sourceMethod < kDeviceStatusBase + kNumberOfDevices) {
        BuildDeviceStatusMessage(UBYTE(sourceMethod - kDeviceStatusBase), mMessage);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
