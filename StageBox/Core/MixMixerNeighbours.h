#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/StageBox/FollowPanSettingsBase.h"
#include "StageBox/Core/ChannelGang.h"

class cMixMixer;

// What the mix mixer needs of the rack objects around it, each reached through a pointer that
// may be null (the call is then skipped): the control group object "DCA Levels and Mutes", the
// follow-pan settings and the channel ganging object. The objects themselves implement these.

// The control group object, which arbitrates listening on the PAFL buses between the mixers and
// tells the monitors which outputs follow a listen on bus 0.
class cMixMixerControlGroups
{
public:
    virtual ~cMixMixerControlGroups() = default;

    // The mix mixer registers itself when it is built and withdraws (null) when it goes.
    virtual void SetMixMixer(cMixMixer* mixMixer) = 0;
    virtual void ControlMonitorChannels(bool wedge, bool iem) = 0;
    // Asked just before a listen turns on; it may end, stash or keep the other listens of the bus.
    virtual void CancelPAFLs(bool inputSide, UBYTE paflBus) = 0;
    // A listen on a mix output other than a group turned on: stashed listens stay put aside.
    virtual void CancelPAFLOverride(UBYTE paflBus) = 0;
    virtual void SetPAFLActiveLEDS(UBYTE paflBus) = 0;
    // Re-evaluates every configured PAFL bus.
    virtual void SetPAFLActiveLEDS() = 0;
};

// A mixer that applies the follow-pan settings whenever they change.
class cMixMixerFollowPanListener
{
public:
    virtual ~cMixMixerFollowPanListener() = default;
    virtual void SyncFollowPans(UWORD frames) = 0;
};

// The follow-pan settings: for each stereo aux, stereo FX send and stereo matrix, whether a
// group's send pan follows the group's own pan.
class cMixMixerFollowPans
{
public:
    virtual ~cMixMixerFollowPans() = default;

    virtual void RegisterListener(cMixMixerFollowPanListener* listener) = 0;
    // Called by a listener that goes away before the settings do.
    virtual void UnregisterListener(cMixMixerFollowPanListener* listener) = 0;
    // Set while the editor mirrors a live system: follow pans and fades stand still.
    virtual bool SuppressEditorLocalDependencies() const = 0;
    virtual UWORD GetNumberOfFollowPanSettings() const = 0;
    // Settings in list order; an index beyond the list gives an empty setting.
    virtual sFollowPanSetting GetFollowPanSetting(UWORD index) const = 0;
};

// The channel ganging object: which mixes are ganged, and with which attributes.
class cMixMixerGangs
{
public:
    virtual ~cMixMixerGangs() = default;

    // The mix mixer registers itself when it is built and withdraws (null) when it goes.
    virtual void SetMixMixer(cMixMixer* mixMixer) = 0;
    virtual bool IsMixInGang(UBYTE mix) = 0;
    virtual UBYTE GetMixGangNumber(UBYTE mix) = 0;
    // Null for a gang number beyond the last.
    virtual const sChannelGang* GetGang(UBYTE gang) = 0;
};
