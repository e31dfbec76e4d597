#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/Processing/StoredValue.h"

class cKVNetMessage;

// The values of a biquad band that front ends set one at a time, in the order of their method
// numbers.
enum eFilterBandValue : UBYTE {
    FBV_GAIN = 0,
    FBV_FREQUENCY = 1,
    FBV_Q = 2,
    FBV_TYPE = 3,
    FBV_CONSTANT_Q = 4,
    FBV_BYPASS = 5,
    FBV_COUNT = 6,
};

// What a band is designed from: the settings an intermediate keeps for each band.
struct sFilterBandSettings
{
    GAIN mGain = 0;
    UWORD mFrequency = 0;
    UWORD mQ = 0;
    UBYTE mType = 0;
    UBYTE mConstantQ = 0;
    UBYTE mBypass = 0;

    // Gain, frequency and Q travel as a word, the others as a byte.
    static UWORD ValueLength(eFilterBandValue value) { return value <= FBV_Q ? 2 : 1; }
    // The value as a front end reads it (the gain as its code).
    UWORD GetValue(eFilterBandValue value) const;
    bool HasSameValue(const sFilterBandSettings& other, eFilterBandValue value) const;
    bool HasSameSettings(const sFilterBandSettings& other) const;
    // Takes a value as a front end sends it (the gain as its code).
    void SetValue(eFilterBandValue value, UWORD code);
    // The value alone as the payload of the message.
    void WriteValue(cKVNetMessage& message, eFilterBandValue value) const;
    static UWORD ReadValue(const cKVNetMessage& message, eFilterBandValue value);
};

// A band as a unit keeps it: the finished coefficient words (b0, b1, b2, -a1, -a2) with the
// settings they were designed from.
struct sFilterBand : sFilterBandSettings
{
    static constexpr UWORD kBlockLength = 29;
    // A band set: the band number, its block and one byte that is not read.
    static constexpr UWORD kBandSetLength = 31;

    ULONG mWords[5] = {};

    bool HasSameWords(const sFilterBand& other) const;

    // The block of band sets, all-band sets and status records.
    static sFilterBand Read(const cKVNetMessage& message, int offset);
    void Write(cKVNetMessage& message, int offset) const;
    // The band set an intermediate sends for one designed band.
    static void WriteBandSet(cKVNetMessage& message, UBYTE band, const sFilterBandSettings& settings,
                             const ULONG words[5]);
};

// A band in the unit's storage.
struct sStoredFilterBand
{
    tStoredValue<ULONG> mWords[5];
    tStoredValue<GAIN> mGain;
    tStoredValue<UWORD> mFrequency;
    tStoredValue<UWORD> mQ;
    tStoredValue<UBYTE> mType;
    tStoredValue<UBYTE> mConstantQ;
    tStoredValue<UBYTE> mBypass;

    sFilterBand Get() const;
    void Set(const sFilterBand& band);
    // Value by value across the bands, the words first: the storage layout of a unit's bands.
    static void PlaceAll(sStoredFilterBand* bands, int count, cNonVolatileStorageManager& storage);
};

// The order a whole band is told to front ends in: the type first, so that they know how to show
// the rest.
constexpr eFilterBandValue kFilterBandFrontEndOrder[FBV_COUNT] = {FBV_TYPE,  FBV_GAIN,       FBV_FREQUENCY,
                                                                  FBV_Q,     FBV_CONSTANT_Q, FBV_BYPASS};

// Takes a band's new settings and calls inform(value) for every value that changed, in the order
// of the values.
template <typename Inform>
void TakeFilterBandSettings(sFilterBandSettings& settings, const sFilterBandSettings& incoming, Inform inform)
{
    const sFilterBandSettings before = settings;
    settings = incoming;
    for (UBYTE v = 0; v < FBV_COUNT; ++v) {
        if (!settings.HasSameValue(before, eFilterBandValue(v)))
            inform(eFilterBandValue(v));
    }
}
