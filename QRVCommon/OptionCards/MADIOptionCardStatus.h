#pragma once

#include "QRVCommon/OptionCards/MADICommon.h"
#include "QRVCommon/OptionCards/OptionCardStoreObject.h"

class cMADIOptionCardDriver;
class cNonVolatileStorageManager;

// The MADI card's settings in storage and scenes: sync source, redundancy, aux BNC mode, input
// routing and both links' receive configurations.
class cMADIOptionCardStatus : public cOptionCardStoreObject
{
public:
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr UWORD kStartSentinel = 25939;
    static constexpr UWORD kEndSentinel = 33685;
    static constexpr UWORD kLinkStatusMethod = 0x1000;
    static constexpr UWORD kSyncSourceMethod = 0x1001;
    static constexpr UWORD kRedundancyMethod = 0x1002;
    static constexpr UWORD kAuxBNCModeMethod = 0x1003;
    static constexpr UWORD kRecallMarkMethod = 0x1004;
    static constexpr UWORD kInputRoutingMethod = 0x1005;
    static constexpr UWORD kRxConfigMethod = 0x1006;
    static constexpr UWORD kRxConfigLength = 10;

    cMADIOptionCardStatus(const char* name, cNonVolatileStorageManager& storage, cMADIOptionCardDriver& driver);
    ~cMADIOptionCardStatus() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    ULONG GetSyncSource() const { return mStore->mSyncSource; }
    bool GetRedundancy() const { return mStore->mRedundancy; }
    ULONG GetAuxBNCMode() const { return mStore->mAuxBNCMode; }
    UBYTE GetInputRouting() const { return mStore->mInputRouting; }
    const sMADIRxConfig& GetRxConfig(int link) const { return mStore->mRxConfig[link == 0 ? 0 : 1]; }

protected:
    void ApplyRecord(const cKVNetMessage& record) override;
    void WriteRecord() override;
    UBYTE RecordVersion() const override { return 2; }
    UWORD RecordLength() const override { return 15; }
    bool AcceptsVersion(UBYTE version) const override { return version == 1 || version == 2; }
    UWORD RecordLengthOf(UBYTE version) const override { return version == 1 ? 6 : 15; }
    bool ParameterMessage(cKVNetMessage& message) override;

private:
    struct sStore
    {
        UWORD mStartSentinel;
        ULONG mSyncSource;
        bool mRedundancy;
        ULONG mAuxBNCMode;
        UBYTE mInputRouting;
        sMADIRxConfig mRxConfig[2];
    };

    // An aux BNC mode of 2 is kept as 3.
    static ULONG StoredAuxBNCMode(ULONG mode) { return mode == 2 ? 3 : mode; }
    void ReadRxConfigs(const cKVNetMessage& message, int offset);
    void WriteRxConfigs(cKVNetMessage& message, int offset) const;
    void InformByte(UWORD method, UBYTE value);

    cMADIOptionCardDriver& mDriver;
    sStore* mStore = nullptr;
    UWORD* mEndSentinel = nullptr;
};
