#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"

#include <array>
#include <string>
#include <vector>

class cChannelMapperBase;
class cPortBPlusManager;
class cPreAmpOptionManager;
class cQSnakeStatusManager;
struct sParameterLinkingCommand;

// What a channel selector asks about the hardware that feeds the channels: the expander link's
// status, the status of the device behind each I/O port slot and the cards in those slots. Any
// of them may be null; a null one answers as an empty slot.
struct sChannelSelectorHardware
{
    const cQSnakeStatusManager* mQSnakeStatus = nullptr;
    std::array<const cQSnakeStatusManager*, 3> mPortBStatus = {};
    const cPortBPlusManager* mPortBCards = nullptr;
    // The rack's preamp option manager, held for the selector's life and not owned; it tells the
    // selectors of an option change through their manager.
    cPreAmpOptionManager* mPreAmpOptions = nullptr;
};

// The rack object through which one control surface edits the processing of the channel
// selected on it. Its first 147 parameters show and edit the selected channel; behind them one
// parameter per channel for every value it mirrors is linked to that channel's processing
// object and keeps a cache, so a change of selection answers from the caches at once; the last
// parameter clears the PAFL selections of the surface's PAFL bus.
class cChannelSelector : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 21124;
    static constexpr UWORD kFirstPerChannelParameter = 0x1093;
    static constexpr UWORD kPAFLClearOutput = 0x6283;
    static constexpr UWORD kNumberOfSelectedChannelParameters = kFirstPerChannelParameter - PARAMETER_BASE;
    static constexpr UWORD kNumberOfPerChannelParameters = kPAFLClearOutput - kFirstPerChannelParameter;

    static constexpr UWORD kGainMethod = 0x1008;
    static constexpr UWORD kGraphDataMethod = 0x108C;
    static constexpr UWORD kGraphRedrawMethod = 0x108D;
    static constexpr UWORD kSelectMethod = 0x108E;
    static constexpr UWORD kUnlockMethod = 0x108F;
    static constexpr UWORD kPAFLNumberMethod = 0x1091;
    static constexpr UWORD kPAFLClearMethod = 0x1092;
    static constexpr UWORD kGraphDataBase = 0x5F83;
    static constexpr UWORD kGraphRedrawBase = 0x5FC3;
    static constexpr UWORD kDCAPAFLClearBase = 0x1194;
    static constexpr UBYTE kNumberOfPAFLBuses = 10;
    static constexpr UBYTE kNumberOfGEQBands = 28;
    static constexpr UWORD kGraphRecordLength = 21;

    // The kinds of channel a selection names.
    enum eChannelKind : UBYTE { KIND_INPUT = 0, KIND_FX_RETURN = 1, KIND_MIX = 2, KIND_NOTHING = 4 };

    // The wire form of a cached value.
    enum eWidth : UBYTE {
        WIDTH_UBYTE,
        WIDTH_UWORD,
        WIDTH_KEY,    // strip type and number, two UBYTEs
        WIDTH_RANGE,  // two UWORDs from the object; the surface gets them and a 0 byte
        WIDTH_GRAPH,  // a 21-byte band graph record
        WIDTH_REDRAW, // no value: a redraw request
    };

    // Which processing object a block of per-channel parameters is linked to, and how.
    struct sBlock
    {
        UWORD mSelected;  // the selected-channel parameter that shows it
        UBYTE mKind;      // eChannelKind
        UWORD mBase;      // the per-channel parameter of channel 0
        UBYTE mStride;    // per-channel parameters between two channels
        eWidth mWidth;
        const char* mObject; // printf form of the object name; null for the preamp blocks
        UWORD mObjectParameter;
        bool mFromObjectOnly;
        bool mSynchronised;
        ULONG mInitial;
    };

    cChannelSelector(const char* name, const char* hostPrefix, const sMixerConfigurationSettings& mixerConfiguration,
                     const sIPStereoConfigurationData& inputStereoConfiguration, const cChannelMapperBase& channelMapper,
                     const sChannelSelectorHardware& hardware);
    ~cChannelSelector() override;

    void NewMixerConfigurationPart1(const sMixerConfigurationSettings& newConfiguration);
    void NewMixerConfigurationPart2();
    void NewInputStereoConfiguration(const sIPStereoConfigurationData& newConfiguration);
    // remove 0 makes the links, any other value removes them.
    void LinkInputMicPre(UBYTE input, UBYTE remove);
    void LinkExternalInput(UBYTE mix, UBYTE remove);
    void QSnakeDeviceStatusChanging(UBYTE location, UBYTE device);
    void QSnakeDeviceStatusChanged(UBYTE location, UBYTE device);

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetSelectedIndex() const { return mSelectedIndex; }
    eChannelKind GetSelectedKind() const { return mSelectedKind; }
    bool IsSelectionStereo() const { return mSelectedStereo; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool IsPreampRefreshPending() const { return mPreampRefreshPending; }
    // The cached value of a per-channel parameter; 0 outside the range.
    ULONG GetCache(UWORD perChannelParameter) const;
    std::array<SLONG, 5> GetGraphRecord(UBYTE mix, UBYTE band) const;

    // The block map, shared by every selector.
    static const std::vector<sBlock>& Blocks();
    static UWORD NumberOfChannels(UBYTE kind);

private:
    void CreateStageBoxAssignments();
    void CreateInputAssignments(UBYTE remove);
    void CreateFXReturnAssignments();
    void CreateMixAssignments();
    void CreateAssignmentsForMixType(UBYTE mix);
    bool IsMixLinked(UBYTE mix) const;
    // Links every block of the kind whose object is that form, for one channel.
    void LinkObjectBlocks(UBYTE kind, const char* objectForm, UBYTE channel, const std::string& objectName,
                          UBYTE remove);
    void Link(const std::string& source, UWORD sourceParameter, const std::string& destination,
              UWORD destinationParameter, bool bidirect, bool synchronised, UBYTE remove,
              void (*notFound)(sParameterLinkingCommand*) = nullptr);
    std::string Prefixed(const char* form, int number) const;
    std::string MixTrimName(UBYTE mix) const;
    void CreateStageBoxPreAmpAssignments(UBYTE kind, UBYTE index, bool stereo, bool rightSide, UBYTE remove);
    void LinkAnalogueMicPre(UBYTE remove, const std::string& name, bool stereo, bool rightSide, UBYTE kind, UBYTE slot);
    void LinkDigitalAttenuator(UBYTE remove, const std::string& micPre, UBYTE kind, UBYTE slot);
    void LinkIOPortDigitalInput(UBYTE portSlot, UWORD number, UBYTE remove, UWORD digitalInputParameter);
    void CreateQSnakeAssignments(UBYTE location, UBYTE remove);
    bool IsInputStereo(UBYTE input) const;
    sAudioSource SourceOf(UBYTE kind, UBYTE index) const;

    // From the surface.
    void SurfaceControlChanged(cKVNetMessage& message);
    void VexaChannelSelectSwitchPressed(cKVNetMessage& message);
    // A preamp control of the selected channel, acting on the input source that feeds it: fansOut
    // stores the value for every channel that source feeds, pairs also for its partner number.
    void VexaPreampControl(cKVNetMessage& message, bool fansOut, bool pairs);
    void UnlockChannelSelectSwitch();
    // Stores a value from the surface for the selected channel and sends it to that channel's
    // object: one operation per kind of value, each through the block map, which gives the
    // cache entry, the per-channel parameter and the width.
    void SurfaceValueChanged(UWORD method, const sBlock& block, ULONG value);
    void VexaControlChanged(const sBlock& block, ULONG value);
    void VexaPEQControlChanged(const sBlock& block, ULONG value);
    void VexaPEQLFHFControlChanged(const sBlock& block, ULONG value);
    void VexaHPFTypeControlChanged(const sBlock& block, ULONG value);
    void VexaGEQControlChanged(const sBlock& block, ULONG value);
    void VexaChannelKeyChanged(const sBlock& block, ULONG value);
    void UpdatePreampMembersByAudioSource(const sAudioSource& source, UWORD inputBase, UWORD mixBase, ULONG value,
                                          bool pair);
    void PAFLNumberChanged(const cKVNetMessage& message);
    void SurfacePAFLClear(const cKVNetMessage& message);
    void PAFLClearLink(UBYTE remove);

    // From a processing object.
    void StageBoxControlChanged(cKVNetMessage& message);
    // Stores a processing object's value of one channel and shows it on the surface when that
    // channel is the selected one: one operation per kind of value, as from the surface.
    void StageBoxValueChanged(const sBlock& block, UWORD perChannel, bool selected, ULONG value);
    void StageBoxControlChanged(const sBlock& block, UWORD perChannel, bool selected, ULONG value);
    void StageBoxPEQLFHFControlChanged(const sBlock& block, UWORD perChannel, bool selected, ULONG value);
    void StageBoxHPFTypeControlChanged(const sBlock& block, UWORD perChannel, bool selected, ULONG value);
    void StageBoxChannelKeyChanged(const sBlock& block, UWORD perChannel, bool selected, ULONG value);
    void StageBoxGEQGraphDataReceived(const cKVNetMessage& message, UBYTE mix);
    void StageBoxGEQGraphRedrawReceived(UBYTE mix);

    // To the surface.
    void UpdateVexaControlSurfaceControls(UBYTE index, UBYTE kind);
    void InformVexaControlSurfacePreAmpControls(UBYTE index, UBYTE kind);
    void InformVexaControlSurfacePEQControls(UBYTE index, UBYTE kind);
    void InformVexaControlSurfaceGEQControls(UBYTE mix);
    void InformControls(UWORD first, UWORD last, UBYTE index, UBYTE kind);
    // Informs the selected-channel parameter with the cache of channel index of its block.
    void InformControl(UWORD selected, UBYTE index, UBYTE kind);
    void InformValue(UWORD selected, eWidth width, ULONG value);
    // A side-chain key: strip type and number.
    void InformChannelKey(UWORD selected, ULONG key);
    void InformVexaControlSurfaceGEQGraphBand(UBYTE mix, UBYTE band);
    void InformEmpty(UWORD method);
    // Writes a cached value into mMessage in the width the surface takes; its length.
    UWORD WriteValue(eWidth width, ULONG value);
    void BuildVexaControlSurfaceGEQGraphDataMessage(UBYTE mix, UBYTE band);

    const sBlock* SelectedBlock(UWORD selected, UBYTE kind) const;
    static UWORD PerChannelParameter(const sBlock& block, UBYTE channel)
    {
        return UWORD(block.mBase + block.mStride * channel);
    }
    ULONG& CacheOf(UWORD perChannelParameter);

    std::string mHostPrefix;
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputStereoConfiguration;
    const cChannelMapperBase& mChannelMapper;
    sChannelSelectorHardware mHardware;

    UBYTE mSelectedIndex = 0;
    eChannelKind mSelectedKind = KIND_NOTHING;
    bool mSelectedStereo = false;
    UBYTE mLastSelect[3] = {};
    UBYTE mPAFLNumber = 0;
    bool mPreampRefreshPending = false;

    std::vector<ULONG> mCaches;
    std::vector<std::array<SLONG, 5>> mGraphRecords;
};
