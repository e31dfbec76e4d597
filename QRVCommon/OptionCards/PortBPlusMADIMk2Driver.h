#pragma once

#include "QRVCommon/OptionCards/MADICommon.h"
#include "QRVCommon/OptionCards/OptionCardDriverBase.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class cFPGARouterUSBDriver;
class cPortBPlusMADIMk2Status;

// The driver of a MADI Mk2 card in a port B slot: eight MADI links in four pairs and the card's
// channel router between them and the unit. It checks every routing it is given and keeps the
// last one it accepted; the router's map is rebuilt from that and its changed entries written.
class cPortBPlusMADIMk2Driver : public cOptionCardDriverBase
{
public:
    static constexpr int kLinks = 8;
    static constexpr int kPairs = 4;
    static constexpr int kInputBlocks = 4;
    static constexpr int kMapEntries = 896;
    static constexpr UBYTE kUnitPort = 12;

    struct sMapEntry
    {
        UBYTE mSourcePort = 0;
        UWORD mSourceChannel = 0;
        UBYTE mDestinationPort = 0;
        UWORD mDestinationChannel = 0;
        UBYTE mReserved = 0;
        bool mInUse = false;
        bool mChanged = true;
    };

    cPortBPlusMADIMk2Driver(cUSBManager& manager, UBYTE slotControlAddress, UBYTE cardAddress, UBYTE portIndex,
                            const char* statusName);
    ~cPortBPlusMADIMk2Driver() override;

    bool USBSetup() override;
    void USBReturn() override;
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex) override;
    cNetObject* GetNetObject() override;
    void SetRecallFilter(bool safe) override;

    bool SetSyncSourceLinkNumber(UBYTE link);
    bool SetEnableRedundant(UBYTE pair, bool enable);
    // False, traced, and nothing changed for a routing the card cannot carry.
    bool SetInputRouting(const UBYTE (&sources)[kInputBlocks], bool apply);
    bool SetOutputRouting(const UBYTE (&blocks)[kLinks], bool apply);
    bool SetMADIRxConfig(UBYTE link, const sMADIRxConfig& config);
    sMADIStatus GetMADIStatus(UBYTE link);

    UBYTE GetSyncSourceLinkNumber() const;
    bool GetEnableRedundant(UBYTE pair) const;
    std::array<UBYTE, kInputBlocks> GetInputRouting() const;
    std::array<UBYTE, kLinks> GetOutputRouting() const;
    sMADIRxConfig GetMADIRxConfig(UBYTE link) const;
    UBYTE GetConfigByte(UBYTE pair) const;
    sMapEntry GetMapEntry(int index) const;
    bool IsConfigurationPending() const;
    bool IsChannelMapPending() const;
    const cFPGARouterUSBDriver& GetRouter() const { return *mRouter; }
    UBYTE GetSlotControlAddress() const { return mSlotControlAddress; }
    UBYTE GetPortIndex() const { return mPortIndex; }
    UBYTE GetHighRateMarker(UBYTE pair) const;
    UBYTE GetEncodedRxConfig(UBYTE link) const;

private:
    void UpdateConfigByte(int pair);
    void SetupChannelMap();
    void SetEntry(int index, UBYTE sourcePort, UWORD sourceChannel, UBYTE destinationPort, UWORD destinationChannel);

    UBYTE mSlotControlAddress;
    UBYTE mPortIndex;
    std::string mStatusName;
    mutable std::recursive_mutex mMutex;
    UBYTE mSyncSourceLink = 0;
    bool mRedundant[kPairs] = {true, true, true, true};
    UBYTE mConfigBytes[kPairs] = {};
    bool mPairUsed[kPairs] = {};
    sMADIStatus mStatus[kLinks];
    sMADIRxConfig mRxConfig[kLinks];
    UBYTE mEncodedRxConfig[kLinks] = {};
    UBYTE mHighRateMarker[kPairs] = {};
    UBYTE mInputRouting[kInputBlocks] = {0, 0, 2, 2};
    UBYTE mOutputRouting[kLinks] = {0, 0, 2, 2, 0, 0, 2, 2};
    std::vector<sMapEntry> mChannelMap;
    bool mRouterReady = true;
    bool mChannelMapPending = false;
    bool mConfigurationPending = true;
    bool mChannelMapRebuildPending = false;
    std::unique_ptr<cFPGARouterUSBDriver> mRouter;
    std::unique_ptr<cPortBPlusMADIMk2Status> mStatusObject;
};
