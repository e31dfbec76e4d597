#pragma once

#include "KVNet/Core/NetObject.h"

#include <vector>

// One channel of an I/O driver (a preamp, a digital input or output) as the editor carries it:
// it keeps the last value of each parameter, passes changes on to its links and answers a newly
// linked object with the value it holds. No hardware is written.
//
// Scenes store and recall it through the store protocol, with the record of the object it
// stands for, so scenes move between it and the hardware objects unchanged:
// - a preamp (more than one parameter): version 1, gain (SWORD, 1/256 dB, big-endian), pad,
//   phantom power; the gain is parameter 1 (and its untracked copy, parameter 2), phantom power
//   parameter 3, pad parameter 4;
// - a digital input or output (one parameter): version 1, the value of parameter 0 as a byte.
class cIOChannelNetObject : public cNetObject
{
public:
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr int kPreampRecordLength = 5;
    static constexpr int kValueRecordLength = 2;
    static constexpr UWORD kGainParameter = 1;
    static constexpr UWORD kGainNoTrackingParameter = 2;
    static constexpr UWORD kPhantomPowerParameter = 3;
    static constexpr UWORD kPadParameter = 4;
    static constexpr SWORD kDefaultGain = 6912;
    static constexpr SWORD kLowestGain = 1280;
    static constexpr SWORD kHighestGain = 15360;

    cIOChannelNetObject(const char* name, UWORD numberOfParameters);
    ~cIOChannelNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The value of parameter n as it last travelled; 0 before any change.
    UWORD GetValue(UWORD parameter) const { return parameter < mValues.size() ? mValues[parameter] : 0; }

    // While set, a recall's set-if-not-safed leaves the channel alone.
    void SetRecallFilter(bool safe) { mRecallFilter = safe; }
    bool GetRecallFilter() const { return mRecallFilter; }

    bool IsPreamp() const { return mValues.size() > kPadParameter; }
    int GetRecordLength() const { return IsPreamp() ? kPreampRecordLength : kValueRecordLength; }

private:
    void SetParameter(UWORD parameter, UWORD value, UBYTE length);
    // Applies the record at offset; false, traced, when it is short or of another version.
    bool SetStatus(const cKVNetMessage& message, int offset);
    void WriteStatus(SWORD gain);
    void ResetStatus();
    void UpdateRelativeStatus(const cKVNetMessage& message);
    SWORD GetGain() const;

    std::vector<UWORD> mValues;
    // Every value travels as a word until a message shows it is a byte.
    std::vector<UBYTE> mLengths;
    bool mRecallFilter = false;
    bool mTrackChanges = false;
    bool mChangedSinceTracking = false;
};
