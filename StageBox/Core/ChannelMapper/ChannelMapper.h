#pragma once

#include "KVNet/Core/NetObject.h"

class cChannelMapperListener;

// The rack's "Channel Mapper" as far as the mix engine goes. For each of the 16 effects units it
// knows whether the unit is fed by its own FX send and whether its output returns through its own
// FX return; a new unit patch is a patch change, after which every unit's feeds are reported to
// the listener. Until a patch says otherwise every unit has its short send and short return.
// Parameter 0x10E5 is the talkback active state (one byte, 0/1), which the monitor mixer follows.
class cChannelMapper : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Channel Mapper";
    static constexpr UBYTE kNumberOfFXUnits = 16;
    static constexpr UWORD kTalkbackActiveMethod = 0x10E5;
    static constexpr UWORD kNumberOfParameters = kTalkbackActiveMethod - PARAMETER_BASE + 1;

    // The listener may be null: then nothing is reported.
    explicit cChannelMapper(cChannelMapperListener* listener);
    ~cChannelMapper() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // A unit beyond the last is refused with a trace and nothing is reported.
    void SetFXUnitPatch(UBYTE fxUnit, bool fedByOwnSend, bool returnsThroughOwnReturn);
    bool HasShortSend(UBYTE fxUnit) const;
    bool HasShortReturn(UBYTE fxUnit) const;

    // Talkback switched on or off: stored and sent to the links.
    void SetTalkbackActive(bool active);
    bool IsTalkbackActive() const { return mTalkbackActive; }

private:
    bool IsFXUnitValid(UBYTE fxUnit) const;
    void ReportFXUnitFeeds();

    cChannelMapperListener* mListener;
    bool mShortSend[kNumberOfFXUnits];
    bool mShortReturn[kNumberOfFXUnits];
    bool mTalkbackActive = false;
};
