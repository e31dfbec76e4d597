#pragma once

#include "QRVCommon/OptionCards/OptionCardStoreObject.h"
#include "QRVCommon/OptionCards/VelaOptionCardDriver.h"

class cNonVolatileStorageManager;

// The Vela card's settings in storage and scenes (default receive port, redundancy, input
// routing), its MAC address, and the card status it publishes every 25 ticks.
class cVelaOptionCardStatus : public cOptionCardStoreObject
{
public:
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr UWORD kStartSentinel = 61140;
    static constexpr UWORD kEndSentinel = 18666;
    static constexpr UWORD kDefaultRXPortMethod = 0x1000;
    static constexpr UWORD kCardStatusMethod = 0x1001;
    static constexpr UWORD kMACMethod = 0x1002;
    static constexpr UWORD kRedundancyMethod = 0x1003;
    static constexpr UWORD kInputRoutingMethod = 0x1004;
    static constexpr int kStatusPeriodTicks = 25;
    static constexpr UWORD kCardStatusLength = 15;

    cVelaOptionCardStatus(const char* name, cNonVolatileStorageManager& storage, cVelaOptionCardDriver& driver);
    ~cVelaOptionCardStatus() override;

    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Tells the links of the MAC address the driver was given.
    void DistributeNewMAC(const sVelaMAC& mac);

    bool GetDefaultRXPort() const { return mStore->mDefaultRXPort; }
    bool GetRedundancy() const { return mStore->mRedundancy; }
    ULONG GetInputRoutingMode() const { return mStore->mInputRoutingMode; }

protected:
    void ApplyRecord(const cKVNetMessage& record) override;
    void WriteRecord() override;
    UWORD RecordLength() const override { return 4; }
    bool ParameterMessage(cKVNetMessage& message) override;

private:
    struct sStore
    {
        UWORD mStartSentinel;
        bool mDefaultRXPort;
        bool mRedundancy;
        ULONG mInputRoutingMode;
    };

    // Stores a routing mode of 0 or 1 and passes its routing byte to the driver; any other
    // mode is refused with a trace and leaves the stored one.
    bool StoreInputRoutingMode(ULONG mode);
    void InformByte(UWORD method, UBYTE value);
    void InformCardStatus();

    cVelaOptionCardDriver& mDriver;
    sStore* mStore = nullptr;
    UWORD* mEndSentinel = nullptr;
    int mTickCounter = 0;
};
