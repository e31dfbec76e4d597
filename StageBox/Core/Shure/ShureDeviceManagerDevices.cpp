#include "StageBox/Core/Shure/ShureDeviceManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceManager.h"
#include "StageBox/Core/ExternalDevices/Acn/ReceiverTransport.h"

#include <algorithm>

namespace {

using namespace ReceiverProperty;
// Holds the protocol layer's lock for a scope.
class cProtocolLock
{
public:
    explicit cProtocolLock(cReceiverTransport& transport)
        : mTransport(transport)
    {
        mTransport.LockProtocol();
    }
    ~cProtocolLock() { mTransport.UnlockProtocol(); }
    cProtocolLock(const cProtocolLock&) = delete;
    cProtocolLock& operator=(const cProtocolLock&) = delete;

private:
    cReceiverTransport& mTransport;
};

constexpr ULONG kChannelPropertyBase = 0x2000000;
constexpr ULONG kAddressSpaceMask = 0xFF000000;
constexpr SBYTE kAxtMinimumGain = -30;
constexpr SBYTE kAxtMaximumGain = 0;
constexpr SBYTE kMinimumGain = -18;
constexpr SBYTE kMaximumGain = 42;

} // namespace

void cShureDeviceManager::DiscoverCallback(void* manager, DiscoverCbEvent_t event, component_s* component)
{
    if (manager == nullptr || component == nullptr)
        return;
    auto* self = static_cast<cShureDeviceManager*>(manager);
    if (event == DISCOVER_COMPONENT_FOUND)
        self->ComponentDiscovered(component->mCid, component->mDcid);
    else if (event == DISCOVER_COMPONENT_LAPSED)
        self->ComponentLapsed(component->mCid);
}

void cShureDeviceManager::SdtCallback(void* manager, sdt_event_type event, component_s* local, component_s* foreign,
                                      sdt_session_s* session)
{
    if (manager == nullptr || local == nullptr || foreign == nullptr || session == nullptr)
        return;
    static_cast<cShureDeviceManager*>(manager)->SessionEvent(foreign->mCid, int(event));
}

void cShureDeviceManager::DmpCallback(void* manager, dmp_command_type command, component_s* local,
                                      component_s* foreign, sdt_session_s* session, ULONG address,
                                      const UBYTE* value, UWORD size)
{
    if (manager == nullptr || local == nullptr || foreign == nullptr || session == nullptr)
        return;
    static_cast<cShureDeviceManager*>(manager)->DmpProperty(foreign->mCid, command, address, value, size);
}

std::string cShureDeviceManager::NodeNameFromCID(const CCid& cid)
{
    return ::NodeNameFromCID(cid);
}

UWORD cShureDeviceManager::GetDataSize(void*, ULONG address, const UBYTE*, const UBYTE*)
{
    switch (address) {
    case kModelName:
    case kDeviceName:
    case kNetworkSettings: return kAcnVariableSize;
    case 0x1000004: return 8;
    case kLocateOn:
    case kLocateOff:
    case kChannelCount:
    case kQuadversityMode: return 1;
    default: break;
    }
    if ((address & kAddressSpaceMask) != kChannelPropertyBase)
        return 0;
    const ULONG channel = (address >> 16) & 0xFF;
    if (channel >= ULONG(kExternalDeviceChannels))
        return 0;
    switch (address - channel * kChannelStride) {
    case kChannelName:
    case 0x2000802: return kAcnVariableSize;
    case kAudioSettings:
    case kGain:
    case kMute:
    case 0x2000120:
    case 0x200080E:
    case kAntennaMask:
    case kBatteryBars:
    case kBatteryType:
    case kPowerSource: return 1;
    case kRFLevelA:
    case kRFLevelB:
    case kRFLevelC:
    case kRFLevelD:
    case kBatteryMins: return 2;
    case kRMSAudioLevel:
    case kPeakAudioLevel:
    case kFrequency: return 4;
    default: return 0;
    }
}

bool cShureDeviceManager::FindRecord(const CCid& cid, DeviceRecord_t& copy) const
{
    cProtocolLock lock(mTransport);
    const auto it = mDeviceMap.find(cid);
    if (it == mDeviceMap.end())
        return false;
    copy = it->second;
    return true;
}

std::size_t cShureDeviceManager::NumberOfDevices() const
{
    cProtocolLock lock(mTransport);
    return mDeviceMap.size();
}

sdt_session_s* cShureDeviceManager::Session() const
{
    cProtocolLock lock(mTransport);
    return mSession;
}

void cShureDeviceManager::UseLocalComponent(component_s* local)
{
    cProtocolLock lock(mTransport);
    mLocalComponent = local;
    mSession = nullptr;
}

cShureDeviceManager::DeviceMap::iterator cShureDeviceManager::FindByNodeName(const std::string& nodeName)
{
    return std::find_if(mDeviceMap.begin(), mDeviceMap.end(),
                        [&nodeName](const auto& entry) { return NodeNameFromCID(entry.first) == nodeName; });
}

// ---- Discovery and sessions

void cShureDeviceManager::ComponentDiscovered(const CCid& cid, const CCid& dcid)
{
    cProtocolLock lock(mTransport);
    const auto model = mDcidInfoList.find(dcid);
    if (model == mDcidInfoList.end()) {
        char text[CCid::kTextSize];
        cidToText(dcid, text);
        DebugTrace(TRACE_HERE, "Component %s of the unsupported class %s ignored", NodeNameFromCID(cid).c_str(), text);
        return;
    }
    const DeviceReqInfo_t& info = model->second;
    JoinSession(cid);
    DeviceRecord_t record;
    record.mReqInfo = info;
    record.mData.Initialise(cid.Bytes(), dcid.Bytes(), info.mCategory);
    mDeviceMap.emplace(cid, record);
    if (mExternalDeviceManager != nullptr)
        mExternalDeviceManager->DeviceDiscovered(NodeNameFromCID(cid).c_str(), info.mCategory, false, true);
}

void cShureDeviceManager::ComponentLapsed(const CCid& cid)
{
    cProtocolLock lock(mTransport);
    const auto it = mDeviceMap.find(cid);
    if (it != mDeviceMap.end() && mExternalDeviceManager != nullptr)
        mExternalDeviceManager->DeviceConnectionUpdated(NodeNameFromCID(cid).c_str(), it->second.mConnected, DevCategoryNone);
}

void cShureDeviceManager::SessionEvent(const CCid& cid, int event)
{
    cProtocolLock lock(mTransport);
    const auto it = mDeviceMap.find(cid);
    if (it == mDeviceMap.end())
        return;
    DeviceRecord_t& record = it->second;
    const std::string name = NodeNameFromCID(cid);
    switch (event) {
    case SessionConnected:
        record.mJoinPending = false;
        record.mConnected = true;
        if (mExternalDeviceManager != nullptr) {
            mExternalDeviceManager->DeviceConnectionUpdated(name.c_str(), true, record.mData.mCategory);
            mExternalDeviceManager->DeviceFullStatusUpdate(name.c_str(), true, record.mData);
        }
        StartHandshake(cid, record);
        return;
    case SessionRefused:
    case SessionExpired:
        record.mJoinPending = false;
        record.mConnected = false;
        if (mExternalDeviceManager != nullptr)
            mExternalDeviceManager->DeviceConnectionUpdated(name.c_str(), false, DevCategoryNone);
        return;
    case SessionLost:
        record.mJoinPending = false;
        record.mConnected = false;
        record.mData.ResetTransientData();
        if (mExternalDeviceManager != nullptr) {
            mExternalDeviceManager->DeviceConnectionUpdated(name.c_str(), false, DevCategoryNone);
            mExternalDeviceManager->DeviceFullStatusUpdate(name.c_str(), false, record.mData);
        }
        return;
    default: return;
    }
}

void cShureDeviceManager::ReconnectDevices()
{
    cProtocolLock lock(mTransport);
    for (auto it = mDeviceMap.begin(); it != mDeviceMap.end();) {
        DeviceRecord_t& record = it->second;
        if (record.mConnected) {
            CheckStageTime(it->first, record);
        } else if (!record.mJoinPending) {
            if (!mTransport.IsComponentPresent(it->first)) {
                it = mDeviceMap.erase(it);
                continue;
            }
            if (mSession != nullptr && JoinSession(it->first))
                record.mJoinPending = true;
        }
        ++it;
    }
}

bool cShureDeviceManager::JoinSession(const CCid& cid)
{
    if (mSession != nullptr)
        return mTransport.AddToSession(mSession, cid);
    mSession = mTransport.CreateSession(mLocalComponent, cid);
    return mSession != nullptr;
}

// ---- The property handshake

void cShureDeviceManager::StartHandshake(const CCid& cid, DeviceRecord_t& record)
{
    // A device that joins again starts from full lists, so that its values are read anew.
    const auto model = mDcidInfoList.find(CCid(record.mData.mDcid));
    if (model != mDcidInfoList.end())
        record.mReqInfo = model->second;
    record.mSubscribeDone = false;
    record.mGetDone = false;
    record.mLateSubscribeDone = false;
    record.mStagePasses = 0;
    SendSubscriptions(cid, record.mReqInfo.mSubscribeProperties);
}

void cShureDeviceManager::SendSubscriptions(const CCid& cid, const std::set<ULONG>& addresses)
{
    for (ULONG address : addresses)
        mTransport.QueueSubscribe(mLocalComponent, mSession, cid, address);
    mTransport.Flush(mLocalComponent, mSession, cid);
}

void cShureDeviceManager::CloseSubscribeStage(const CCid& cid, DeviceRecord_t& record)
{
    record.mSubscribeDone = true;
    record.mStagePasses = 0;
    if (record.mReqInfo.mGetProperties.empty()) {
        CloseGetStage(cid, record);
        return;
    }
    for (ULONG address : record.mReqInfo.mGetProperties)
        mTransport.QueueGet(mLocalComponent, mSession, cid, address);
    mTransport.Flush(mLocalComponent, mSession, cid);
}

void cShureDeviceManager::CloseGetStage(const CCid& cid, DeviceRecord_t& record)
{
    record.mGetDone = true;
    record.mStagePasses = 0;
    if (record.mReqInfo.mLateSubscribeProperties.empty())
        record.mLateSubscribeDone = true;
    else
        SendSubscriptions(cid, record.mReqInfo.mLateSubscribeProperties);
}

void cShureDeviceManager::GetPropertyResponseHandler(const CCid& cid, DeviceRecord_t& record, ULONG address, bool reply,
                                 const UBYTE* value, UWORD size)
{
    if (record.mGetDone)
        return;
    if (record.mReqInfo.mGetProperties.erase(address) > 0 && reply)
        OnDeviceDataUpdated(cid, record, address, value, size);
    if (record.mReqInfo.mGetProperties.empty())
        CloseGetStage(cid, record);
}

void cShureDeviceManager::SubscribeResponseHandler(UBYTE, ULONG address, const CCid& cid, DeviceRecord_t& record)
{
    if (!record.mSubscribeDone) {
        record.mReqInfo.mSubscribeProperties.erase(address);
        if (record.mReqInfo.mSubscribeProperties.empty())
            CloseSubscribeStage(cid, record);
    }
    if (!record.mLateSubscribeDone) {
        record.mReqInfo.mLateSubscribeProperties.erase(address);
        if (record.mReqInfo.mLateSubscribeProperties.empty())
            record.mLateSubscribeDone = true;
    }
}

void cShureDeviceManager::CheckStageTime(const CCid& cid, DeviceRecord_t& record)
{
    // A transmitter is asked nothing, so nothing of it can be overdue.
    const DeviceReqInfo_t& asked = record.mReqInfo;
    if (record.mLateSubscribeDone ||
        (asked.mSubscribeProperties.empty() && asked.mGetProperties.empty() && asked.mLateSubscribeProperties.empty()))
        return;
    // A device that leaves requests unanswered would otherwise hold its handshake, and every
    // later stage of it, for ever: after the passes allowed the stage closes without them.
    if (++record.mStagePasses <= kStageTimeLimitPasses)
        return;
    const std::string name = NodeNameFromCID(cid);
    if (!record.mSubscribeDone) {
        DebugErrTrace(TRACE_HERE, "Receiver %s: %d subscriptions unanswered, going on without them", name.c_str(),
                      int(record.mReqInfo.mSubscribeProperties.size()));
        record.mReqInfo.mSubscribeProperties.clear();
        CloseSubscribeStage(cid, record);
    } else if (!record.mGetDone) {
        DebugErrTrace(TRACE_HERE, "Receiver %s: %d reads unanswered, going on without them", name.c_str(),
                      int(record.mReqInfo.mGetProperties.size()));
        record.mReqInfo.mGetProperties.clear();
        CloseGetStage(cid, record);
    } else {
        DebugErrTrace(TRACE_HERE, "Receiver %s: %d late subscriptions unanswered, going on without them",
                      name.c_str(), int(record.mReqInfo.mLateSubscribeProperties.size()));
        record.mReqInfo.mLateSubscribeProperties.clear();
        record.mLateSubscribeDone = true;
    }
}

void cShureDeviceManager::DmpProperty(const CCid& cid, UBYTE command, ULONG address, const UBYTE* value, UWORD size)
{
    cProtocolLock lock(mTransport);
    const auto it = mDeviceMap.find(cid);
    if (it == mDeviceMap.end())
        return;
    DeviceRecord_t& record = it->second;
    switch (command) {
    case DmpGetPropertyReply:
    case DmpGetPropertyFail: GetPropertyResponseHandler(cid, record, address, command == DmpGetPropertyReply, value, size); return;
    case DmpEvent:
        if (record.mLateSubscribeDone)
            OnDeviceDataUpdated(cid, record, address, value, size);
        return;
    case DmpSubscribeAccept:
    case DmpSubscribeReject: SubscribeResponseHandler(command, address, cid, record); return;
    default: return;
    }
}

// ---- Requests

bool cShureDeviceManager::ConnectedDeviceFor(const char* function, const std::string& nodeName,
                                          DeviceMap::iterator& found)
{
    found = FindByNodeName(nodeName);
    if (found == mDeviceMap.end())
        return false;
    if (!found->second.mConnected) {
        DebugNotifTrace(__FILE__, __LINE__, function, "External device not connected: '%s'", nodeName.c_str());
        return false;
    }
    return true;
}

bool cShureDeviceManager::ChannelRequestTarget(const char* function, const std::string& nodeName, UBYTE channel,
                                            DeviceMap::iterator& found)
{
    if (FindByNodeName(nodeName) == mDeviceMap.end())
        return false;
    // A bad channel is the caller's fault and is told before whether the device is there.
    if (channel >= kExternalDeviceChannels) {
        DebugErrTrace(__FILE__, __LINE__, function, "Invalid device channel index");
        return false;
    }
    return ConnectedDeviceFor(function, nodeName, found);
}

void cShureDeviceManager::SetGain(const std::string& nodeName, UBYTE channel, SBYTE gain)
{
    cProtocolLock lock(mTransport);
    DeviceMap::iterator found;
    if (!ChannelRequestTarget("void cShureDeviceManager::SetGain(string, UBYTE, int8_t)", nodeName, channel, found))
        return;
    const sDeviceDataModel& model = found->second.mData;
    const bool axt = model.mCategory == DevCategoryAXT;
    const SBYTE limited = std::min(std::max(gain, axt ? kAxtMinimumGain : kMinimumGain),
                                   axt ? kAxtMaximumGain : kMaximumGain);
    if (limited == model.mGain[channel])
        return;
    mTransport.SetProperty(mLocalComponent, mSession, found->first, kGain + channel * kChannelStride, UBYTE(limited));
}

void cShureDeviceManager::SetMute(const std::string& nodeName, UBYTE channel, UBYTE mute)
{
    cProtocolLock lock(mTransport);
    DeviceMap::iterator found;
    if (ChannelRequestTarget("void cShureDeviceManager::SetMute(string, UBYTE, uint8_t)", nodeName, channel, found))
        mTransport.SetProperty(mLocalComponent, mSession, found->first, kMute + channel * kChannelStride, mute);
}

void cShureDeviceManager::SetLocate(const std::string& nodeName, bool locate)
{
    cProtocolLock lock(mTransport);
    DeviceMap::iterator found;
    if (ConnectedDeviceFor("void cShureDeviceManager::SetLocate(string, bool)", nodeName, found))
        mTransport.SetProperty(mLocalComponent, mSession, found->first, locate ? kLocateOn : kLocateOff, 1);
}

void cShureDeviceManager::RequestingFullStatusUpdate(const std::string& nodeName)
{
    cProtocolLock lock(mTransport);
    const auto found = FindByNodeName(nodeName);
    if (found != mDeviceMap.end() && mExternalDeviceManager != nullptr)
        mExternalDeviceManager->DeviceFullStatusUpdate(nodeName.c_str(), found->second.mConnected, found->second.mData);
}

void cShureDeviceManager::DeviceSetAudioSourceRequested(QString nodeName, UBYTE channel, sAudioSource source)
{
    cProtocolLock lock(mTransport);
    if (mExternalDeviceManager != nullptr)
        mExternalDeviceManager->DeviceAudioSourceSet(nodeName, source, channel);
}

void cShureDeviceManager::DeviceSetAllAudioSourceRequested(QString nodeName, UBYTE category, UBYTE channelCount,
                                                        UBYTE quadversityMode, sAudioSource source0,
                                                        sAudioSource source1, sAudioSource source2,
                                                        sAudioSource source3)
{
    cProtocolLock lock(mTransport);
    if (mExternalDeviceManager != nullptr)
        mExternalDeviceManager->DeviceAllAudioSourceSet(nodeName, category, channelCount, quadversityMode, source0, source1,
                                           source2, source3);
}

void cShureDeviceManager::ClearAllUnconnectedAndMutedDevices()
{
    cProtocolLock lock(mTransport);
    if (mExternalDeviceManager != nullptr)
        mExternalDeviceManager->ClearingAllUnconnectedAndMutedDevices();
}

void cShureDeviceManager::UnassignAllUnconnectedChannels()
{
    cProtocolLock lock(mTransport);
    if (mExternalDeviceManager != nullptr)
        mExternalDeviceManager->UnassigningAllUnconnectedChannels();
}

void cShureDeviceManager::UnassignAllChannels()
{
    cProtocolLock lock(mTransport);
    if (mExternalDeviceManager != nullptr)
        mExternalDeviceManager->UnassigningAllChannels();
}
