#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "Surface/Core/Strips/StripTypes.h"
#include "Surface/Core/SurfaceChannelsInterface.h"

#include <memory>
#include <vector>

class cChannelMapperDiscovery;
class cChannelStripControl;
class cNonVolatileStorageManager;
class cQSnakeStatusManager;
class cStageBoxDiscoveryObjectBase;
class cStripAuxChannel;
class cStripDCAChannel;
class cStripFXReturnChannel;
class cStripGroupChannel;
class cStripInputChannel;
class cStripMainChannel;
class cStripMatrixChannel;
class cStripMIDIController;
class cStripMonitorChannel;
class cBankSwitcherManager;
class cSurfaceSceneSafesOrRecallFilter;

// The surface's registry of strip objects: one for every channel, bus, DCA and monitor of the
// rack's present mixer and input configuration, and the unused strip that stands for an empty
// position. It creates them when the rack is known and again on every configuration change,
// answers which strip stands for a channel and hands surface-wide changes to every strip.
// Runs on the syscall thread.
class cSurfaceChannels : public cSurfaceChannelsInterface
{
public:
    static constexpr UBYTE kNumberOfInputs = 128;
    static constexpr UBYTE kNumberOfFXReturns = 16;
    static constexpr UBYTE kNumberOfMIDIStrips = 32;

    // The expander status managers may be null (the surface has none yet).
    cSurfaceChannels(cBankSwitcherManager* manager, const cStageBoxDiscoveryObjectBase* rackDiscovery,
                     cNonVolatileStorageManager* storage, UBYTE paflNumber, const cQSnakeStatusManager* surfaceStatus,
                     const cQSnakeStatusManager* rackStatus, const cQSnakeStatusManager* const surfacePortStatus[2],
                     const cQSnakeStatusManager* const rackPortStatus[3]);
    ~cSurfaceChannels() override;

    cSurfaceChannels(const cSurfaceChannels&) = delete;
    cSurfaceChannels& operator=(const cSurfaceChannels&) = delete;

    // The surface's channel-mapper mirror the strips read their patches from; set before the
    // strips are created (the surface root hands it over, as the mirror's class lies above this
    // library).
    void SetChannelMapper(const cChannelMapperDiscovery* channelMapper) { mChannelMapperDiscovery = channelMapper; }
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
    // The FX send of effect n: the mono FX sends first, then the stereo ones; null beyond them.
    cChannelStripControl* GetFXSendChannelForFXReturn(UBYTE fxNumber) const;
    cStripMIDIController* GetMIDIStrip(UBYTE number) const;
    std::vector<cChannelStripControl*> GetAllChannelStrips() const override { return mAllStrips; }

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
    // The MIDI strips' scene safes.
    void SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter);
    void PAFLNumberChanged(UBYTE paflNumber);
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    void NewOutputPatch();
    // The input strips' socket texts follow the input patch.
    void NewIPChannelPatch();
    // Around a change of a mix's external input patch (remove 1, then 0) or of an expander's
    // status (255, then 0): the mix strip of that mix number relinks its gain rotary.
    void LinkExternalInput(UBYTE mixNumber, UBYTE remove);

    // The input strips' preamp links follow the patch, the virtual soundcheck and the far end of
    // the surface's link.
    virtual void LinkInputPreAmp(UBYTE channel, eVeloxConnection farEnd, UBYTE remove);
    virtual void UpdateInputPreAmps();
    virtual void UpdateInputPreAmp(UBYTE channel);
    virtual void LinkSurfacePreAmps(eVeloxConnection farEnd, UBYTE remove);
    // An expander of the surface's or the rack's locations is changing (remove 255) or has
    // changed (0): every channel it feeds relinks its preamp.
    void QSnakeDeviceStatusChanging(eQSnakeLocation location) { CreateQSnakeAssignments(location, 255); }
    void QSnakeDeviceStatusChanged(eQSnakeLocation location) { CreateQSnakeAssignments(location, 0); }

private:
    void CreateChannels();
    // Every channel strip in its fixed order: inputs, FX returns, DCAs, the mix buses, the monitors.
    void RePopulateAllChannelStripsVector();
    void DeleteChannels();
    cChannelStripControl* AddStrip(const char* name, eChannelStripType type, UBYTE number, bool mixBus);
    std::unique_ptr<cChannelStripControl> MakeStrip(const char* name, const sStripConfig& config);
    // The input strip that shows the channel (the left one of a stereo pair), or null.
    cStripInputChannel* InputStrip(UBYTE channel) const;
    void CreateQSnakeAssignments(eQSnakeLocation location, UBYTE remove);
    template <class Call>
    void ForEachMIDIStrip(Call call);
    eVeloxConnection FarEnd() const;

    cBankSwitcherManager* mBankSwitcherManager;
    const cStageBoxDiscoveryObjectBase* mStageBoxDiscovery;
    const cChannelMapperDiscovery* mChannelMapperDiscovery = nullptr;
    const cQSnakeStatusManager* mSurfaceStatus;
    const cQSnakeStatusManager* mRackStatus;
    const cQSnakeStatusManager* mSurfacePortStatus[2] = {};
    const cQSnakeStatusManager* mRackPortStatus[3] = {};
    UBYTE mPAFLNumber;
    bool mRecreationPending = false;
    eChannelStripType mSelectedMixType = CST_NONE;
    UBYTE mSelectedMixNumber = 0;
    UBYTE mSelectedMixIndex = 0;
    std::unique_ptr<cChannelStripControl> mUnusedStrip;
    // The configuration's strips by type and number, owned: the all-strips list holds each once.
    // A stereo input pair has its strip at the even channel only.
    cStripInputChannel* mInputStrips[kNumberOfInputs] = {};
    cStripFXReturnChannel* mFXReturnStrips[kNumberOfFXReturns] = {};
    cStripAuxChannel* mMonoFXSendStrips[16] = {};
    cStripAuxChannel* mStereoFXSendStrips[16] = {};
    cStripDCAChannel* mDCAStrips[NUMBER_OF_DCAS] = {};
    cStripGroupChannel* mMonoGroupStrips[64] = {};
    cStripGroupChannel* mStereoGroupStrips[32] = {};
    cStripAuxChannel* mMonoAuxStrips[64] = {};
    cStripAuxChannel* mStereoAuxStrips[32] = {};
    cStripMainChannel* mMainStrips[6] = {};
    cStripMatrixChannel* mMonoMatrixStrips[64] = {};
    cStripMatrixChannel* mStereoMatrixStrips[32] = {};
    // Owned, created once and kept across every configuration change.
    cStripMIDIController* mMIDIStrips[kNumberOfMIDIStrips] = {};
    cStripMonitorChannel* mMonoWedgeStrip = nullptr;
    cStripMonitorChannel* mStereoIEMStrip = nullptr;
    std::vector<cChannelStripControl*> mAllStrips;
    std::vector<cChannelStripControl*> mMixStrips;
};
