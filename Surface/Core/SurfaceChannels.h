#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "Surface/Core/Strips/StripTypes.h"
#include "Surface/Core/SurfaceChannelsInterface.h"

#include <memory>
#include <vector>

class cChannelStripControl;
class cNonVolatileStorageManager;
class cQSnakeStatusManager;
class cStageBoxDiscoveryObjectBase;
class cStripDCAChannel;
class cStripManagerInterface;
class cSurfaceSceneSafesOrRecallFilter;

// The surface's registry of strip objects: one for every channel, bus, DCA and monitor of the
// rack's present mixer and input configuration, and the unused strip that stands for an empty
// position. It creates them when the rack is known and again on every configuration change,
// answers which strip stands for a channel and hands surface-wide changes to every strip.
// The DCAs have their own strip type; every other channel is shown by a strip of the base type
// under its name until its own type exists, the inputs' with their level and mute linked to the
// rack's "Input Mixer". Runs on the syscall thread.
class cSurfaceChannels : public cSurfaceChannelsInterface
{
public:
    static constexpr UBYTE kNumberOfFXReturns = 16;
    static constexpr const char* kUnusedStripName = "Surface Strip, Unused Channel";

    // The expander status managers may be null (the surface has none yet).
    cSurfaceChannels(cStripManagerInterface* manager, const cStageBoxDiscoveryObjectBase* rackDiscovery,
                     cNonVolatileStorageManager* storage, UBYTE paflNumber, const cQSnakeStatusManager* surfaceStatus,
                     const cQSnakeStatusManager* rackStatus, const cQSnakeStatusManager* const surfacePortStatus[2],
                     const cQSnakeStatusManager* const rackPortStatus[3]);
    ~cSurfaceChannels() override;

    cSurfaceChannels(const cSurfaceChannels&) = delete;
    cSurfaceChannels& operator=(const cSurfaceChannels&) = delete;

    // The rack has answered: the strips of its configuration are created.
    void InitialEnquiryComplete();
    void NewInputConfiguration();
    // During a show recall the strips wait for the input configuration that follows.
    void NewMixerConfiguration(bool showRecalling);
    void ShowRecalling() { mRecreationPending = true; }
    bool IsRecreationPending() const { return mRecreationPending; }

    // Null for a number beyond the configuration; an unknown type is traced.
    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) const;
    cChannelStripControl* GetChannel(const sChannelStripKey& key) const;
    cChannelStripControl* GetUnusedStrip() const { return mUnusedStrip.get(); }
    std::vector<cChannelStripControl*> GetAllStripControls() const override { return mAllStrips; }

    // --- Fan-outs to the strips ---------------------------------------------------------------
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index);
    void RotaryFunctionChange();
    void ViewChanged();
    void NewRotaryMode(eCustomRotaryId rotary);
    void NoSendsOnFadersChanged();
    void SceneSafeAssignChanged();
    void TalkbackAssignChanged();
    void FreezeAssignOff();
    void ChannelColoursChanged();
    void SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter) {}
    void PAFLNumberChanged(UBYTE paflNumber);
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    void NewOutputPatch();
    void NewIPChannelPatch() {}
    void LinkExternalInput(UBYTE mixNumber, UBYTE remove) {}

    // The input strips' preamp links follow the patch; the strips of the base type have none.
    virtual void LinkInputPreAmp(UBYTE channel, eVeloxConnection farEnd, UBYTE remove) {}
    virtual void UpdateInputPreAmps() {}
    virtual void UpdateInputPreAmp(UBYTE channel) {}
    virtual void LinkSurfacePreAmps(eVeloxConnection farEnd, UBYTE remove) {}

private:
    void CreateChannels();
    void DeleteChannels();
    cChannelStripControl* AddStrip(const char* name, eChannelStripType type, UBYTE number, bool mixBus);

    cStripManagerInterface* mBankSwitcherManager;
    const cStageBoxDiscoveryObjectBase* mStageBoxDiscovery;
    UBYTE mPAFLNumber;
    bool mRecreationPending = false;
    eChannelStripType mSelectedMixType = CST_NONE;
    UBYTE mSelectedMixNumber = 0;
    UBYTE mSelectedMixIndex = 0;
    std::unique_ptr<cChannelStripControl> mUnusedStrip;
    // Every strip but the unused one, owned; the lists below point into it.
    std::vector<std::unique_ptr<cChannelStripControl>> mStrips;
    std::vector<cChannelStripControl*> mAllStrips;
    std::vector<cChannelStripControl*> mMixStrips;
    // By type and number.
    std::vector<cChannelStripControl*> mByType[NUMBER_OF_CHANNEL_STRIP_TYPES];
};
