#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "Surface/Core/ProcessingSurfaceVisibilityManager.h"

#include <memory>
#include <vector>

class cChannelMapperDiscovery;
class cPortBPlusManager;
class cPreAmpOptionDiscovery;
class cProcessingSurfaceVisibilityActuator;
class cRotaryUSBDriver;
class cStageBoxDiscoveryObjectBase;
class cSwitchLEDUSBDriver;

// "Control Surface Channel Selector Lite": the surface's mirror of the rack's channel selector of
// this surface. It carries the selected channel's processing block, linked both ways with the
// rack's, and gives each parameter's last value to whatever links to it later; it links the
// surface's own preamps, which the rack has no objects for, to the rack selector's per-channel
// preamp parameters; and it has the processing panel follow the selected channel. Runs on the
// syscall thread.
class cChannelSelectorLite : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Control Surface Channel Selector Lite";
    static constexpr UWORD kNumberOfParameters = 147;
    enum eParameter : UWORD {
        P_LOW_BAND_TYPE = 0x1045,
        P_HIGH_BAND_TYPE = 0x1046,
        P_GEQ_BAND = 0x106E, // + band 0 to 27
        P_CHANNEL_SELECT = 0x108E,
    };

    // The drivers, mirrors, status managers and the option card manager may be null.
    cChannelSelectorLite(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, cRotaryUSBDriver* rotaryDriver,
                         const cChannelMapperDiscovery* channelMapper, const cPreAmpOptionDiscovery* preAmpOptions,
                         const cQSnakeStatusManager* surfaceStatus, const cQSnakeStatusManager* const portBStatus[2],
                         const cPortBPlusManager* portBPlusManager);
    ~cChannelSelectorLite() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void CreateChannelSelectorAssignments();

    // --- The processing panel -----------------------------------------------------------------
    void UpdateVexaControlSurfaceControls();
    void NewUserPermissions() { UpdateVexaControlSurfaceControls(); }
    void UpdateInputPreAmp() { UpdateVexaControlSurfaceControls(); }
    void UpdateInputPreAmp(UBYTE input);
    void NewInputPreAmpOption(UBYTE input) { UpdateInputPreAmp(input); }
    void UpdateMixPreAmp(UBYTE mix);

    // --- The surface's own preamps ------------------------------------------------------------
    void LinkInputPreAmp(UBYTE input, eVeloxConnection connection, UBYTE remove);
    void LinkMixPreAmp(UBYTE mix, eVeloxConnection connection, UBYTE remove);
    void LinkSurfacePreAmps(eVeloxConnection connection, UBYTE remove);
    void CreateStageBoxPreAmpAssignments(eAudioChannelType type, UBYTE channel, bool stereo, bool rightSide,
                                         UBYTE remove, eVeloxConnection connection);

    // --- Configuration and expanders ----------------------------------------------------------
    void NewInputStereoConfiguration();
    void NewMixerConfiguration();
    void CreateInputAssignments(UBYTE remove);
    void CreateExternalInAssignments(UBYTE remove);
    void QSnakeDeviceStatusChanging(eQSnakeLocation location);
    void QSnakeDeviceStatusChanged(eQSnakeLocation location);
    void CreateQSnakeAssignments(eQSnakeLocation location, UBYTE remove);

    eAudioChannelType GetSelectedAudioChannelType() const { return mSelectedAudioChannelType; }
    eChannelStripType GetSelectedStripType() const { return mSelectedStripType; }
    UBYTE GetSelectedChannel() const { return mSelectedChannel; }
    cProcessingSurfaceVisibilityActuator* GetVisibilityActuator() const { return mVisibilityActuator.get(); }

private:
    static const cStageBoxDiscoveryObjectBase* RackDiscovery();
    struct sPreAmpParameters
    {
        UWORD mGain;
        UWORD mPhantom;
        UWORD mPad;
        UWORD mSRCBypass;
    };
    void VexaChannelSelectSwitchPressed(const cKVNetMessage& message);
    void LinkSurfacePreAmp(eAudioChannelType type, UBYTE channel, UWORD surfaceSource, const sAudioSource& source,
                           bool stereo, bool rightSide, UBYTE remove);
    void LinkAnalogueMicPre(UBYTE remove, const char* name, bool stereo, bool rightSide,
                            const sPreAmpParameters& parameters);
    void LinkDigitalAttenuator(UBYTE remove, const char* name, eAudioChannelType type, UBYTE channel);
    void LinkIOPortDigitalInput(UBYTE slot, UBYTE pair, UBYTE remove, UWORD parameterBase, UBYTE channel);
    void LinkDigitalInput(UBYTE remove, const char* name, UWORD destinationParameter, UWORD sourceParameter);
    // One pass over every input or every mix of the configuration held.
    void LinkInputs(UBYTE remove);
    void LinkMixes(UBYTE remove);
    bool IsSelectedInput(UBYTE input) const;

    const cChannelMapperDiscovery* mChannelMapperDiscovery;
    const cQSnakeStatusManager* mSurfaceQSnakeStatusManager;
    const cQSnakeStatusManager* mPortBQSnakeStatusManagers[2] = {};
    const cPortBPlusManager* mPortBPlusManager;
    std::unique_ptr<cProcessingSurfaceVisibilityActuator> mVisibilityActuator;
    std::unique_ptr<cProcessingSurfaceVisibilityManager> mVisibilityManager;
    sInputConfigurationSettings mInputStereoConfiguration;
    sMixerConfigurationSettings mMixerConfiguration = {};
    char mChannelSelectorPath[128] = {};
    eChannelStripType mSelectedStripType = CST_NONE;
    eAudioChannelType mSelectedAudioChannelType = ACT_NO_CHANNEL;
    UBYTE mSelectedChannel = 0;
    UBYTE mLFEQType = 0;
    UBYTE mHFEQType = 0;
    // The last payload of each parameter; empty until one arrived.
    std::vector<std::vector<UBYTE>> mParameterCache;
};
