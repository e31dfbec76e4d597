#include "QRVCommon/OptionCards/PortBPlusMADIMk2Driver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/OptionCards/FPGARouterUSBDriver.h"
#include "QRVCommon/OptionCards/PortBPlusMADIMk2Status.h"

#include <cstdio>

namespace {

struct sLinkRouterPorts
{
    UBYTE mInput;
    UBYTE mOutput;
    UBYTE mSecondOutput;
};

const sLinkRouterPorts mLinkToRouterPortMapping[cPortBPlusMADIMk2Driver::kLinks] = {
    {0, 0, 1}, {0, 0, 2}, {3, 3, 4}, {3, 3, 5}, {6, 6, 7}, {6, 6, 8}, {9, 9, 10}, {9, 9, 11}};
constexpr int kMADIMk2Channels = 32;

} // namespace

cPortBPlusMADIMk2Driver::cPortBPlusMADIMk2Driver(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress,
                                                 UBYTE portIndex, const char* statusName)
    : cOptionCardDriverBase(manager, cardAddress)
    , mSlotControlAddress(slotControlAddress)
    , mPortIndex(portIndex)
    , mStatusName(statusName)
    , mChannelMap(kMapEntries)
    , mRouter(std::make_unique<cFPGARouterUSBDriver>(manager, kMapEntries, cardAddress, 0, 7168, true, 0))
{
    for (int pair = 0; pair < kPairs; ++pair)
        UpdateConfigByte(pair);
    AddDriver(kCardDriverOrder, 0);
}

cPortBPlusMADIMk2Driver::~cPortBPlusMADIMk2Driver()
{
    mStatusObject.reset();
    mRouter.reset();
    RemoveDriver();
}

void cPortBPlusMADIMk2Driver::UpdateConfigByte(int pair)
{
    UBYTE high = 0;
    if (pair == 0)
        high = mSyncSourceLink;
    else if (pair == 1)
        high = UBYTE((mPairUsed[0] ? 1 : 0) | (mPairUsed[1] ? 2 : 0));
    else if (pair == 2)
        high = UBYTE((mPairUsed[2] ? 1 : 0) | (mPairUsed[3] ? 2 : 0));
    mConfigBytes[pair] = UBYTE((mRedundant[pair] ? 0x04 : 0) | (high & 0x07) << 5);
}

bool cPortBPlusMADIMk2Driver::SetSyncSourceLinkNumber(UBYTE link)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (link >= kLinks) {
        DebugErrTrace(TRACE_HERE, "Invalid MADI Sync Source Link Number");
        return false;
    }
    mSyncSourceLink = link;
    UpdateConfigByte(0);
    mConfigurationPending = true;
    return true;
}

bool cPortBPlusMADIMk2Driver::SetEnableRedundant(UBYTE pair, bool enable)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (pair >= kPairs) {
        DebugErrTrace(TRACE_HERE, "Invalid LinkPair");
        return false;
    }
    mRedundant[pair] = enable;
    UpdateConfigByte(pair);
    mConfigurationPending = true;
    return true;
}

bool cPortBPlusMADIMk2Driver::SetInputRouting(const UBYTE (&sources)[kInputBlocks], bool apply)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    for (int block = 0; block < kInputBlocks; ++block) {
        const UBYTE source = sources[block];
        if (source >= kLinks) {
            DebugErrTrace(TRACE_HERE, "Input block %d, source %d out of range.", block, int(source));
            return false;
        }
        if (source % 2 == 1 && mRedundant[source / 2]) {
            DebugErrTrace(TRACE_HERE, "Input block %d, cannot route from second link of pair %d that is in redundant mode.",
                          block, int(source / 2));
            return false;
        }
    }
    bool used[kPairs] = {};
    for (int block = 0; block < kInputBlocks; ++block) {
        mInputRouting[block] = sources[block];
        used[sources[block] / 2] = true;
    }
    bool usageChanged = false;
    for (int pair = 0; pair < kPairs; ++pair) {
        usageChanged = usageChanged || used[pair] != mPairUsed[pair];
        mPairUsed[pair] = used[pair];
    }
    if (usageChanged) {
        UpdateConfigByte(1);
        UpdateConfigByte(2);
        mConfigurationPending = true;
    }
    if (apply)
        SetupChannelMap();
    return true;
}

bool cPortBPlusMADIMk2Driver::SetOutputRouting(const UBYTE (&blocks)[kLinks], bool apply)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    for (int link = 0; link < kLinks; ++link) {
        if (blocks[link] >= kInputBlocks) {
            DebugErrTrace(TRACE_HERE, "Link %d, output channel %d out of range.", link, int(blocks[link]));
            return false;
        }
    }
    for (int pair = 0; pair < kPairs; ++pair) {
        if (mRedundant[pair] && blocks[2 * pair] != blocks[2 * pair + 1]) {
            DebugErrTrace(TRACE_HERE,
                          "Link %d, outputs in a pair must have the same output routing when in redundant mode.",
                          2 * pair + 1);
            return false;
        }
    }
    for (int link = 0; link < kLinks; ++link)
        mOutputRouting[link] = blocks[link];
    if (apply)
        SetupChannelMap();
    return true;
}

bool cPortBPlusMADIMk2Driver::SetMADIRxConfig(UBYTE link, const sMADIRxConfig& config)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (link >= kLinks) {
        DebugErrTrace(TRACE_HERE, "Invalid Link");
        return false;
    }
    sMADIRxConfig& stored = mRxConfig[link];
    bool same = stored.mValue == config.mValue;
    for (int flag = 0; flag < 4; ++flag)
        same = same && stored.mFlags[flag] == config.mFlags[flag];
    if (same)
        return true;
    if (stored.mValue != config.mValue)
        mChannelMapRebuildPending = true;
    stored = config;
    mConfigurationPending = true;
    return true;
}

sMADIStatus cPortBPlusMADIMk2Driver::GetMADIStatus(UBYTE link)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (link >= kLinks) {
        DebugErrTrace(TRACE_HERE, "Invalid Link, returning status for Link 0");
        link = 0;
    }
    if (link == 0)
        mConfigurationPending = true;
    return mStatus[link];
}

void cPortBPlusMADIMk2Driver::SetEntry(int index, UBYTE sourcePort, UWORD sourceChannel, UBYTE destinationPort,
                                       UWORD destinationChannel)
{
    sMapEntry& entry = mChannelMap[size_t(index)];
    if (entry.mSourcePort != sourcePort || entry.mSourceChannel != sourceChannel)
        entry.mChanged = true;
    entry.mSourcePort = sourcePort;
    entry.mSourceChannel = sourceChannel;
    entry.mDestinationPort = destinationPort;
    entry.mDestinationChannel = destinationChannel;
    entry.mReserved = 0;
    entry.mInUse = true;
}

void cPortBPlusMADIMk2Driver::SetupChannelMap()
{
    for (UBYTE& marker : mHighRateMarker)
        marker = 0;
    for (int block = 0; block < kInputBlocks; ++block) {
        const UBYTE link = mInputRouting[block];
        const UBYTE rate = mRxConfig[link].mValue;
        if (link % 2 == 1 && rate != 0)
            mHighRateMarker[link / 2] = 0xF0;
        const int offset = (rate != 0 && link % 2 == 1) || (rate == 0 && block % 2 == 1) ? kMADIMk2Channels : 0;
        for (int channel = 0; channel < kMADIMk2Channels; ++channel)
            SetEntry(kMADIMk2Channels * block + channel, mLinkToRouterPortMapping[link].mInput,
                     UWORD(offset + channel), kUnitPort, UWORD(kMADIMk2Channels * block + channel));
    }
    for (int link = 0; link < kLinks; ++link) {
        const int block = mOutputRouting[link];
        const int half = link % 2 == 1 ? kMADIMk2Channels : 0;
        for (int channel = 0; channel < kMADIMk2Channels; ++channel) {
            SetEntry(128 + kMADIMk2Channels * link + channel, kUnitPort, UWORD(kMADIMk2Channels * block + half + channel),
                     mLinkToRouterPortMapping[link].mOutput, UWORD(half + channel));
            SetEntry(384 + kMADIMk2Channels * link + channel, kUnitPort, UWORD(kMADIMk2Channels * block + channel),
                     mLinkToRouterPortMapping[link].mSecondOutput, UWORD(channel));
        }
    }
    mChannelMapPending = true;
}

bool cPortBPlusMADIMk2Driver::USBSetup()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mRouterReady)
        return false;
    if (mChannelMapPending) {
        mChannelMapPending = false;
        for (int index = 0; index < kMapEntries; ++index) {
            sMapEntry& entry = mChannelMap[size_t(index)];
            if (!entry.mChanged)
                continue;
            mRouter->WriteChannelMap(UWORD(index), ULONG(entry.mSourcePort) << 24 | ULONG(entry.mSourceChannel) << 13 |
                                                       (entry.mReserved == 0 ? 0x1000u : 0u));
            entry.mChanged = false;
        }
        return false;
    }
    if (mConfigurationPending) {
        mConfigurationPending = false;
        for (int link = 0; link < kLinks; ++link)
            mEncodedRxConfig[link] = MADICommon::MADIRxConfigToUBYTE(mRxConfig[link]);
        return true;
    }
    if (mChannelMapRebuildPending) {
        SetupChannelMap();
        mChannelMapRebuildPending = false;
    }
    return false;
}

// The card's status words are the hardware's to fetch; until then every link reads clear.
void cPortBPlusMADIMk2Driver::USBReturn()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    for (auto& status : mStatus)
        status = MADICommon::ULONGToMADIStatus(0);
}

void cPortBPlusMADIMk2Driver::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE)
{
    if (!mStatusObject)
        mStatusObject = std::make_unique<cPortBPlusMADIMk2Status>(mStatusName.c_str(), storage, *this);
}

cNetObject* cPortBPlusMADIMk2Driver::GetNetObject()
{
    return mStatusObject.get();
}

void cPortBPlusMADIMk2Driver::SetRecallFilter(bool safe)
{
    if (mStatusObject)
        mStatusObject->SetRecallFilter(safe);
}

UBYTE cPortBPlusMADIMk2Driver::GetSyncSourceLinkNumber() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mSyncSourceLink;
}

bool cPortBPlusMADIMk2Driver::GetEnableRedundant(UBYTE pair) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return pair < kPairs && mRedundant[pair];
}

std::array<UBYTE, cPortBPlusMADIMk2Driver::kInputBlocks> cPortBPlusMADIMk2Driver::GetInputRouting() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return {mInputRouting[0], mInputRouting[1], mInputRouting[2], mInputRouting[3]};
}

std::array<UBYTE, cPortBPlusMADIMk2Driver::kLinks> cPortBPlusMADIMk2Driver::GetOutputRouting() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    std::array<UBYTE, kLinks> routing;
    for (int link = 0; link < kLinks; ++link)
        routing[size_t(link)] = mOutputRouting[link];
    return routing;
}

sMADIRxConfig cPortBPlusMADIMk2Driver::GetMADIRxConfig(UBYTE link) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return link < kLinks ? mRxConfig[link] : sMADIRxConfig();
}

UBYTE cPortBPlusMADIMk2Driver::GetConfigByte(UBYTE pair) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return pair < kPairs ? mConfigBytes[pair] : UBYTE(0);
}

cPortBPlusMADIMk2Driver::sMapEntry cPortBPlusMADIMk2Driver::GetMapEntry(int index) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return index >= 0 && index < kMapEntries ? mChannelMap[size_t(index)] : sMapEntry();
}

bool cPortBPlusMADIMk2Driver::IsConfigurationPending() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mConfigurationPending;
}

bool cPortBPlusMADIMk2Driver::IsChannelMapPending() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mChannelMapPending;
}

UBYTE cPortBPlusMADIMk2Driver::GetHighRateMarker(UBYTE pair) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return pair < kPairs ? mHighRateMarker[pair] : UBYTE(0);
}

UBYTE cPortBPlusMADIMk2Driver::GetEncodedRxConfig(UBYTE link) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return link < kLinks ? mEncodedRxConfig[link] : UBYTE(0);
}
