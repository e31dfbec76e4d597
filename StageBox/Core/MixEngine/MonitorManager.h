#pragma once

#include "KVNet/Core/NetObject.h"
#include "StageBox/Core/MixEngine/MonitorSourcePoint.h"

class cFXMixerDriver;
class cFXSendMixerDriver;
class cInputMixer;
class cMixMixer;
class cMonitorManagerDriver;

// The rack's "Monitor Manager": the listen point of PAFL buses 0 and 1 (the system's PAFL 1 and
// 2), a tap inside a channel's processing, inside a dynamics unit band or inside an effect that
// the bus carries instead of its normal listen feed. Parameter 0x1000 + bus: byte 0 the point,
// then channel type, channel a and channel b for a channel point, units a and b for a dynamics
// band, the effects unit for an effect tap, nothing for none.
//
// A new point mutes the bus's normal feed in every mixer at once (point none unmutes it); the
// listen point itself is written on the fourth tick after, once the feeds are silent. Choices are
// not stored: after a restart both buses carry their normal feed.
class cMonitorManager : public cNetObject
{
public:
    static constexpr UBYTE kNumberOfListenPointBuses = 2;
    static constexpr UWORD kListenPointBaseMethod = 0x1000;
    static constexpr UBYTE kNumberOfInputChannels = 128;
    static constexpr UBYTE kNumberOfMixChannels = 64;
    static constexpr UBYTE kNumberOfDynamicsUnits = 64;
    static constexpr UBYTE kNumberOfFXUnits = 16;
    // Ticks from a new point to its write: counting down from this, then one more.
    static constexpr UBYTE kListenPointCountdown = 3;

    // The listen choice of one bus.
    struct sListenPoint
    {
        eAudioChannelType mChannelType;
        UBYTE mChannelA;
        UBYTE mChannelB;
        UBYTE mEffectUnit;
        eMonitorSourcePoint mPoint;
    };

    // Applies the initial choice (no listen point) to both buses at once. Any pointer may be null.
    cMonitorManager(cMonitorManagerDriver* driver, cInputMixer* inputMixer, cFXMixerDriver* fxReturnMixerDriver,
                    cMixMixer* mixMixer, cFXSendMixerDriver* fxSendMixerDriver);
    ~cMonitorManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // Writes the listen points that are due.
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // A new choice for the bus in message form. A payload that is short for its point, or names
    // a point, channel type, channel, unit or effects unit that does not exist, is refused with a
    // trace (false) and nothing changes.
    bool NewMonitorSourceMessage(const cKVNetMessage& message, UBYTE paflBus);
    // The effects unit's tap on the bus goes away (the effect changed): when it is the bus's
    // choice, the bus goes back to its normal feed and the links are told.
    void ClearFXMonitorListen(UBYTE effectUnit, eMonitorSourcePoint point, UBYTE paflBus);

    // The bus's current choice; a bus beyond the last reads as no listen point.
    sListenPoint GetListenPoint(UBYTE paflBus) const;
    // Whether the bus's choice still waits for its write.
    bool IsListenPointPending(UBYTE paflBus) const;

private:
    enum eListenPointState : UBYTE { LPS_IDLE = 0, LPS_COUNTING = 1, LPS_DUE = 2 };

    bool IsBusValid(UBYTE paflBus) const;
    sListenPoint ReadListenPoint(const cKVNetMessage& message, UBYTE paflBus) const;
    void MutePAFLBuss(bool mute, UBYTE paflBus);
    void WriteListenPoint(UBYTE paflBus);

    cMonitorManagerDriver* mDriver;
    cInputMixer* mInputMixer;
    cFXMixerDriver* mFXReturnMixerDriver;
    cMixMixer* mMixMixer;
    cFXSendMixerDriver* mFXSendMixerDriver;
    sListenPoint mListenPoints[kNumberOfListenPointBuses];
    eListenPointState mStates[kNumberOfListenPointBuses];
    UBYTE mCountdowns[kNumberOfListenPointBuses];
};
