#pragma once

#include "QRVCommon/OptionCards/OptionCardStoreObject.h"

class cNonVolatileStorageManager;
class cPortBPlusLinx;

// The Linx link card's settings: its dual redundancy, kept in storage and in scenes, and its
// MAC address, offered to the card form and written to the card on request.
class cPortBPlusLinxNetObject : public cOptionCardStoreObject
{
public:
    static constexpr const char* kNameFormat = "Port B Plus Linx Link Option Card, %02d";
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr UWORD kStartSentinel = 25426;
    static constexpr UWORD kEndSentinel = 25431;

    cPortBPlusLinxNetObject(const char* name, cNonVolatileStorageManager& storage, cPortBPlusLinx& driver);
    ~cPortBPlusLinxNetObject() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    bool GetRedundancy() const { return mStore->mRedundancy; }

protected:
    void ApplyRecord(const cKVNetMessage& record) override;
    void WriteRecord() override;
    UWORD RecordLength() const override { return 2; }
    bool ParameterMessage(cKVNetMessage& message) override;
    bool TracesRefusedVersion() const override { return true; }

private:
    struct sStore
    {
        UWORD mStartSentinel;
        bool mRedundancy;
    };

    cPortBPlusLinx& mDriver;
    sStore* mStore = nullptr;
    UWORD* mEndSentinel = nullptr;
};
