#pragma once

#include "KVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The rack's "Main PAFL Gains": the gains with which each main channel is fed to each PAFL bus,
// left and right, in the UWORD gain form (0 is off). Kept in non-volatile storage and in scenes,
// and sent to the mix mixer through links.
class cMainPAFLGains : public cNetObject
{
public:
    static constexpr UBYTE kNumberOfMainChannels = 6;
    static constexpr UBYTE kNumberOfPAFLBuses = 10;
    static constexpr UWORD kLeftGain = 0x1000;  // + 10 * main channel + PAFL bus
    static constexpr UWORD kRightGain = 0x103C; // + 10 * main channel + PAFL bus
    static constexpr UWORD kNumberOfParameters = 2 * kNumberOfMainChannels * kNumberOfPAFLBuses;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 1 + 4 * kNumberOfMainChannels * kNumberOfPAFLBuses;
    static constexpr UWORD kStartSentinel = 0xCBCB;
    static constexpr UWORD kEndSentinel = 0xBEBE;

    explicit cMainPAFLGains(cNonVolatileStorageManager& storage);
    ~cMainPAFLGains() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Each stores the value of a parameter message for its method; false when refused.
    bool SetMainPAFLLeftGain(const cKVNetMessage& message);
    bool SetMainPAFLRightGain(const cKVNetMessage& message);
    // The stored UWORD of main channel into PAFL bus; 0 (off) for numbers beyond the last.
    UWORD GetLeftGain(UBYTE mainChannel, UBYTE paflBus) const;
    UWORD GetRightGain(UBYTE mainChannel, UBYTE paflBus) const;

private:
    // In storage the table is twelve 20-byte rows: left of main 0, right of main 0, left of
    // main 1, ..., each row the ten PAFL buses.
    struct sGainTable
    {
        UWORD mRows[2 * kNumberOfMainChannels][kNumberOfPAFLBuses];
    };
    static_assert(sizeof(sGainTable) == 240, "the gains take twelve 20-byte rows of non-volatile storage");

    UWORD& Gain(bool right, UBYTE mainChannel, UBYTE paflBus) const;
    bool StoreGain(const cKVNetMessage& message, bool right);
    void SetStatus(const cKVNetMessage& message);
    void GetStatus(const cKVNetMessage& request);
    void InformObjectsOfNewSettings();
    void Inform(UWORD method, UWORD value);

    UWORD* mStartSentinel;
    sGainTable* mGains;
    UWORD* mEndSentinel;
    sGainTable mUnstoredGains;
};
