#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"

// The seven kinds of bus with an external input and an insert return, in table order.
enum eMixPatchKind : UBYTE {
    MIX_PATCH_MONO_GROUP = 0,
    MIX_PATCH_STEREO_GROUP = 1,
    MIX_PATCH_MONO_AUX = 2,
    MIX_PATCH_STEREO_AUX = 3,
    MIX_PATCH_MAIN = 4,
    MIX_PATCH_MONO_MATRIX = 5,
    MIX_PATCH_STEREO_MATRIX = 6,
};

constexpr UBYTE NUMBER_OF_MIX_PATCH_KINDS = 7;

// The sizes of the patch tables.
constexpr UWORD NUMBER_OF_PATCH_INPUT_CHANNELS = 128;
constexpr UWORD NUMBER_OF_PATCH_LOCAL_OUTPUTS = 32;
constexpr UWORD NUMBER_OF_PATCH_FX_UNIT_INPUTS = 32;
constexpr UWORD NUMBER_OF_PATCH_EXTERNAL_TALK_TO_PAFL = 10;
constexpr UWORD NUMBER_OF_PATCH_IO_PORTS = 3;
constexpr UWORD NUMBER_OF_PATCH_IO_PORT_OUTPUTS = 128;
constexpr UWORD NUMBER_OF_PATCH_VLX_OUTPUTS = 512;
constexpr UWORD NUMBER_OF_PATCH_QSNAKE_LINKS = 2;
constexpr UWORD NUMBER_OF_PATCH_QSNAKE_OUTPUTS = 32;
constexpr UWORD NUMBER_OF_PATCH_AUVO_OUTPUTS = 40;
constexpr UWORD NUMBER_OF_PATCH_DYNAMICS_UNITS = 64;
constexpr UWORD NUMBER_OF_PATCH_IMX6_OUTPUTS = 4;
constexpr UWORD NUMBER_OF_PATCH_MIX_NUMBERS = 64;

// What a bus table holds: its size, the channel strip type of its buses and whether each bus
// is a stereo pair.
struct sMixPatchKindInfo
{
    UWORD mTableSize;
    eChannelStripType mStripType;
    bool mStereo;
};

const sMixPatchKindInfo& GetMixPatchKindInfo(eMixPatchKind kind);

// The patch of the rack: one source per target, the virtual soundcheck state and a copy of the
// mixer configuration, with the questions every user of the patch asks. The tables are the
// derived class's storage; until it has placed them every table pointer is null and the
// questions give their neutral answers with a trace.
class cChannelMapperBase : public cNetObject
{
public:
    cChannelMapperBase(const char* name, UWORD numberOfParameters, bool tickScan);
    ~cChannelMapperBase() override;

    // True when the bus of a bus source (kinds 12 to 19, 21 to 27, 29) exists in the copied
    // configuration; false for the monitor kinds 30 to 33; anything else is traced and false.
    bool ValidateMixTypeAndNumber(const sAudioSource& source) const;
    // The mix number of a bus source; 255 when its bus does not exist.
    UBYTE GetNumberOfMixChannel(const sAudioSource& source) const;
    // The source patched to the external input of the bus of that mix number; muted for a
    // number beyond the configuration and for buses without an external input.
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mixNumber) const;

    bool VirtualInputActive(UBYTE input) const;
    bool VirtualOutputActive(UBYTE output) const;
    // The input patch entry of the input channel the output's feed names; muted when the feed
    // names no input channel.
    const sAudioSource& VirtualOutputSource(UBYTE output) const;

    static eAudioSourceType TranslateChannelStripTypeToAudioSourceType(eChannelStripType type);

    sAudioSource GetInputChannelSource(UBYTE input) const;
    // The insert return source of an input or a bus with inserts; another strip, or a number
    // beyond its table, traces and gives the unassigned source. Only inputs have insert B.
    sAudioSource GetChannelInsertASource(const sChannelStripKey& key) const;
    sAudioSource GetChannelInsertBSource(const sChannelStripKey& key) const;

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    // The first PAFL mix number of the copied configuration.
    int GetFirstPAFLMixNumber() const;

    // The output patches the surface's socket texts search; null while a table is not placed.
    const sAudioSource* GetLocalOutputPatch() const { return mLocalOutputs; }
    const sAudioSource* GetVLXOutputPatch() const { return mVLXOutputs; }
    const sAudioSource* GetQSnakeOutputPatch(UBYTE link) const
    {
        return link < NUMBER_OF_PATCH_QSNAKE_LINKS ? mQSnakeOutputs[link] : nullptr;
    }
    const sAudioSource* GetAuvoOutputPatch() const { return mAuvoOutputs; }

protected:
    // A table entry, or null with a trace when the table is not placed or the index is beyond
    // it.
    static const sAudioSource* Entry(const sAudioSource* table, UWORD size, UWORD index, const char* what);

    sAudioSource* mInputPatch = nullptr;
    sAudioSource* mVirtualInputPatch = nullptr;
    sAudioSource* mInsertAReturns = nullptr;
    sAudioSource* mInsertBReturns = nullptr;
    sAudioSource* mMixExternalInputs[NUMBER_OF_MIX_PATCH_KINDS] = {};
    sAudioSource* mMixInsertReturns[NUMBER_OF_MIX_PATCH_KINDS] = {};
    sAudioSource* mLocalOutputs = nullptr;
    sAudioSource* mTalkbackSource = nullptr;
    sAudioSource* mFXUnitInputs = nullptr;
    sAudioSource* mExternalTalkToPAFL = nullptr;
    sAudioSource* mVirtualSoundCheckOutputs = nullptr;
    sAudioSource* mIOPortOutputs[NUMBER_OF_PATCH_IO_PORTS] = {};
    sAudioSource* mVLXOutputs = nullptr;
    sAudioSource* mQSnakeOutputs[NUMBER_OF_PATCH_QSNAKE_LINKS] = {};
    sAudioSource* mAuvoOutputs = nullptr;
    sAudioSource* mDynamicsUnitInputs = nullptr;
    sAudioSource* miMX6Outputs = nullptr;
    UBYTE* mVirtualSoundCheckPort = nullptr;
    bool* mVirtualInputActive = nullptr;
    bool* mVirtualOutputActive = nullptr;
    UBYTE* mVirtualSoundCheckRangeStart = nullptr;
    UBYTE* mVirtualSoundCheckRangeEnd = nullptr;
    eVirtualSoundCheckMode* mVirtualSoundCheckMode = nullptr;
    sMixerConfigurationSettings mMixerConfiguration = {};
    // The mapper's current input configuration.
    sIPStereoConfigurationData mInputStereoConfiguration = {};

private:
    bool HasVirtualSoundCheckState() const;
    // The strip type and the number within it of a bus source of kinds 12 to 18 or 21 to 27;
    // CST_NONE for other kinds.
    static sChannelStripKey StripOfBusSource(const sAudioSource& source);
};
