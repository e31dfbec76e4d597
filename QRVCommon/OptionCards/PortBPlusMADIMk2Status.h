#pragma once

#include "QRVCommon/OptionCards/MADICommon.h"
#include "QRVCommon/OptionCards/OptionCardStoreObject.h"

class cNonVolatileStorageManager;
class cPortBPlusMADIMk2Driver;

// A MADI Mk2 card's configuration in storage and scenes, and the 56-byte configuration message
// of the card form. It keeps the configuration in force on the card: a routing the driver
// refuses is neither stored nor passed on.
class cPortBPlusMADIMk2Status : public cOptionCardStoreObject
{
public:
    static constexpr UWORD kNumberOfParameters = 3;
    static constexpr UWORD kStartSentinel = 22136;
    static constexpr UWORD kEndSentinel = 34661;
    static constexpr UWORD kLinkStatusMethod = 0x1000;
    static constexpr UWORD kSyncSourceMethod = 0x1001;
    static constexpr UWORD kConfigurationMethod = 0x1002;
    static constexpr UWORD kConfigurationLength = 56;

    cPortBPlusMADIMk2Status(const char* name, cNonVolatileStorageManager& storage, cPortBPlusMADIMk2Driver& driver);
    ~cPortBPlusMADIMk2Status() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetSyncSourceLink() const { return mStore->mSyncSourceLink; }
    UBYTE GetInputRouting(int block) const { return mStore->mInputRouting[block & 3]; }
    UBYTE GetOutputRouting(int link) const { return mStore->mOutputRouting[link & 7]; }
    bool GetRedundancy(int pair) const { return mStore->mRedundancy[pair & 3] != 0; }

protected:
    void ApplyRecord(const cKVNetMessage& record) override;
    void WriteRecord() override;
    UWORD RecordLength() const override { return 58; }
    bool ParameterMessage(cKVNetMessage& message) override;

private:
    struct sStore
    {
        UWORD mStartSentinel;
        UBYTE mSyncSourceLink;
        UBYTE mRedundancy[4];
        sMADIRxConfig mRxConfig[8];
        UBYTE mInputRouting[4];
        UBYTE mOutputRouting[8];
    };

    // Hands the driver the configuration of the message from offset on (redundancy, input and
    // output routing, receive configurations), then keeps what the driver holds.
    void ApplyConfiguration(const cKVNetMessage& message, int offset);
    void PackConfiguration(cKVNetMessage& message, int offset) const;
    void KeepDriversConfiguration();
    void InformConfiguration();

    cPortBPlusMADIMk2Driver& mDriver;
    sStore* mStore = nullptr;
    UWORD* mEndSentinel = nullptr;
};
