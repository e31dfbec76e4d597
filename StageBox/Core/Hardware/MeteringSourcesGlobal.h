#pragma once

#include "KVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// "Global Metering Sources": the rack-wide meter points the surfaces' and screens' meters
// follow (input, mix and a third), kept in storage and in shows.
class cMeteringSourcesGlobal : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Global Metering Sources";
    static constexpr UWORD kNumberOfParameters = 3;
    static constexpr UWORD kStartSentinel = 42330;
    static constexpr UWORD kEndSentinel = 4780;
    static constexpr UBYTE kRecordVersion = 3;
    static constexpr ULONG kDefaultInputMeterPoint = 5;
    static constexpr ULONG kDefaultMixMeterPoint = 15;
    static constexpr ULONG kDefaultThirdMeterPoint = 2;

    explicit cMeteringSourcesGlobal(cNonVolatileStorageManager& storage);
    ~cMeteringSourcesGlobal() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Meter point 0 input, 1 mix, 2 the third.
    ULONG GetMeterPoint(int point) const { return point >= 0 && point < 3 ? mStore->mPoints[point] : 0; }

private:
    struct sStore
    {
        UWORD mStartSentinel;
        ULONG mPoints[3];
    };

    void SetStatus(const cKVNetMessage& message);
    void StorePoint(int point, ULONG value);

    sStore* mStore = nullptr;
    UWORD* mEndSentinel = nullptr;
};
