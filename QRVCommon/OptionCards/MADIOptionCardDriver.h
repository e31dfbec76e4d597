#pragma once

#include "QRVCommon/OptionCards/MADICommon.h"
#include "QRVCommon/OptionCards/OptionCardDriverBase.h"

#include <memory>
#include <mutex>

class cMADIOptionCardStatus;

// The card's codes, kept at the width the stored settings give them: the sync source is bits 0-1
// and the aux BNC mode bits 3-4 of the configuration byte.
using eMADISyncSource = ULONG;
using eMADIAuxBNCMode = ULONG;

// The driver of a MADI card of the previous generation behind a port B adapter: the card's
// sync source, redundancy, aux BNC mode, routing and both links' receive configurations, and the
// status of both links.
class cMADIOptionCardDriver : public cOptionCardDriverBase
{
public:
    static constexpr const char* kStatusNameFormat = "MADI Set-up Option Card, %02d";
    static constexpr eMADIAuxBNCMode kDefaultAuxBNCMode = 3;

    cMADIOptionCardDriver(cUSBManager& manager, UBYTE usbAddress);
    ~cMADIOptionCardDriver() override;

    bool USBSetup() override;
    void USBReturn() override;
    void SetupCard() override { USBStart(); }
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex) override;
    cNetObject* GetNetObject() override;
    void SetRecallFilter(bool safe) override;

    void SetSyncSource(eMADISyncSource source);
    void SetEnableRedundant(bool enable);
    void SetAuxBNCMode(eMADIAuxBNCMode mode);
    void SetInputRoutingByte(UBYTE routing);
    // Link 0 is the first link, any other the second.
    void SetMADIRxConfig(const sMADIRxConfig& config, UBYTE link);
    // Asking for the first link's status also asks the card for a fresh one.
    sMADIStatus GetMADIStatus(UBYTE link);

    UBYTE GetConfigByte() const;
    UBYTE GetInputRoutingByte() const;
    bool IsTransferPending() const;
    // The receive configurations as the last transfer encoded them.
    UBYTE GetEncodedRxConfig(UBYTE link) const;

private:
    void UpdateConfigByte();

    mutable std::recursive_mutex mMutex;
    eMADISyncSource mSyncSource = 0;
    bool mRedundant = true;
    eMADIAuxBNCMode mAuxBNCMode = kDefaultAuxBNCMode;
    UBYTE mConfigByte = 0x1C;
    UBYTE mInputRouting = 0;
    sMADIStatus mStatus[2];
    sMADIRxConfig mRxConfig[2];
    UBYTE mEncodedRxConfig[2] = {};
    bool mTransferPending = true;
    std::unique_ptr<cMADIOptionCardStatus> mStatusObject;
};
