#pragma once

#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/CopyPasteResetTypes.h"

class cChannelMapperBase;
class cQSnakeStatusManager;
class cSurfaceHardwareDiscoveryBase;

// The process-wide table behind copy, paste and reset: for a data type and a channel, the path of
// the net object that holds the block's settings (a rack object under the rack's unit prefix, or a
// surface object without one), and the facts about a channel the requests ask for. Every answer
// is worked out from the configurations that the rack's discovery object of this process's
// discovery (read at each question) and the channel-mapper mirror hold at that moment. The names
// and facts are asked on the syscall thread.
class cCopyPasteResetHelpers
{
public:
    // Every path fits a buffer of this size, terminator included.
    static constexpr int kNameLength = 128;

    static cCopyPasteResetHelpers* Instance();
    static void DeleteInstance();

    virtual ~cCopyPasteResetHelpers() = default;

    // The mirror may be null until the rack has answered; so may each expander status manager.
    // Without the surface's hardware description its own inputs have no preamp.
    void SetHelpers(const cChannelMapperBase* channelMapper, const cSurfaceHardwareDiscoveryBase* surfaceHardware,
                    const cQSnakeStatusManager* surfaceStatus, const cQSnakeStatusManager* rackStatus,
                    const cQSnakeStatusManager* const surfacePortStatus[2],
                    const cQSnakeStatusManager* const rackPortStatus[3]);

    // True with the path in the buffer; false, traced, with the buffer emptied (an unknown data
    // type leaves it alone).
    bool GetDataNetObjectName(eCopyPasteResetDataType type, const sChannelStripKey& key, bool right, char* buffer) const;
    bool GetPreampNetObjectName(const sChannelStripKey& key, bool right, char* buffer) const;
    bool GetPreampNetObjectNameFromAudioSource(const sAudioSource& source, char* buffer) const;
    // One block each, as the dispatcher names it; a block without sides ignores the side.
    bool GetDigitalAttenuatorNetObjectName(const sChannelStripKey& key, bool right, char* buffer) const
    {
        return GetDataNetObjectName(DIGITAL_ATTENUATOR_DATA, key, right, buffer);
    }
    bool GetStereoImageNetObjectName(const sChannelStripKey& key, char* buffer) const
    {
        return GetDataNetObjectName(STEREO_IMAGE_DATA, key, false, buffer);
    }
    bool GetPreampModelNetObjectName(const sChannelStripKey& key, char* buffer) const
    {
        return GetDataNetObjectName(PREAMP_MODEL_DATA, key, false, buffer);
    }
    bool GetHPFNetObjectName(const sChannelStripKey& key, char* buffer) const
    {
        return GetDataNetObjectName(HPF_DATA, key, false, buffer);
    }
    bool GetLPFNetObjectName(const sChannelStripKey& key, char* buffer) const
    {
        return GetDataNetObjectName(LPF_DATA, key, false, buffer);
    }
    bool GetGateNetObjectName(const sChannelStripKey& key, char* buffer) const
    {
        return GetDataNetObjectName(GATE_DATA, key, false, buffer);
    }
    bool GetGateSCNetObjectName(const sChannelStripKey& key, char* buffer) const
    {
        return GetDataNetObjectName(GATE_SC_DATA, key, false, buffer);
    }
    bool GetGateSCSourceNetObjectName(const sChannelStripKey& key, char* buffer) const
    {
        return GetDataNetObjectName(GATE_SC_SOURCE_DATA, key, false, buffer);
    }
    bool GetPEQNetObjectName(const sChannelStripKey& key, bool right, char* buffer) const
    {
        return GetDataNetObjectName(PEQ_DATA, key, right, buffer);
    }
    bool GetPEQIntermediateNetObjectName(const sChannelStripKey& key, char* buffer) const
    {
        return GetDataNetObjectName(PEQ_LF_GAIN_DATA, key, false, buffer);
    }
    bool GetGEQNetObjectName(const sChannelStripKey& key, bool right, char* buffer) const
    {
        return GetDataNetObjectName(GEQ_DATA, key, right, buffer);
    }
    bool GetCompressorNetObjectName(const sChannelStripKey& key, bool right, char* buffer) const
    {
        return GetDataNetObjectName(COMPRESSOR_DATA, key, right, buffer);
    }
    bool GetCompressorSCSourceNetObjectName(const sChannelStripKey& key, bool right, char* buffer) const
    {
        return GetDataNetObjectName(COMPRESSOR_SC_SOURCE_DATA, key, right, buffer);
    }
    bool GetDelayNetObjectName(const sChannelStripKey& key, bool right, char* buffer) const
    {
        return GetDataNetObjectName(DELAY_DATA, key, right, buffer);
    }
    bool GetDirectOutNetObjectName(const sChannelStripKey& key, bool right, char* buffer) const
    {
        return GetDataNetObjectName(DIRECT_OUT_DATA, key, right, buffer);
    }
    bool GetMixAssignmentsNetObjectName(char* buffer) const
    {
        return GetDataNetObjectName(MIX_ASSIGNMENTS_DATA, sChannelStripKey(), false, buffer);
    }
    bool GetMIDIStripNetObjectName(const sChannelStripKey& key, char* buffer) const
    {
        return GetDataNetObjectName(MIDI_STRIP_DATA, key, false, buffer);
    }
    bool GetFXUnitPEQNetObjectName(const sChannelStripKey& key, bool right, char* buffer) const
    {
        return GetDataNetObjectName(FX_UNIT_PEQ_DATA, key, right, buffer);
    }
    bool GetFXUnitPEQIntermediateNetObjectName(const sChannelStripKey& key, char* buffer) const
    {
        return GetDataNetObjectName(FX_UNIT_PEQ_LF_GAIN_DATA, key, false, buffer);
    }
    bool GetDynamicsInsertANetObjectName(const sChannelStripKey& key, char* buffer) const
    {
        return GetDataNetObjectName(DYNAMICS_INSERT_A_DATA, key, false, buffer);
    }
    bool GetDynamicsInsertBNetObjectName(const sChannelStripKey& key, char* buffer) const
    {
        return GetDataNetObjectName(DYNAMICS_INSERT_B_DATA, key, false, buffer);
    }
    bool GetAutoMicMixerNetObjectName(char* buffer) const
    {
        return GetDataNetObjectName(AMM_DATA, sChannelStripKey(), false, buffer);
    }

    static const char* GetMixTypeName(eChannelStripType type);
    static const char* GetLeftRightString(bool right) { return right ? "Right" : "Left"; }

    bool ChannelExists(const sChannelStripKey& key) const;
    bool ChannelIsStereo(const sChannelStripKey& key) const;
    static bool IsMixChannel(eChannelStripType type);
    static bool ChannelCanHaveAudioSource(eChannelStripType type);
    sAudioSource GetChannelAudioSource(const sChannelStripKey& key) const;
    bool AudioSourceHasPreamp(const sAudioSource& source) const;
    bool ChannelHasPreamp(const sChannelStripKey& key) const;
    sAudioSource GetChannelInsertASource(const sChannelStripKey& key) const;
    sAudioSource GetChannelInsertBSource(const sChannelStripKey& key) const;
    bool ChannelHasDynamicsInsertATarget(const sChannelStripKey& key) const;
    bool ChannelHasDynamicsInsertBTarget(const sChannelStripKey& key) const;

private:
    cCopyPasteResetHelpers() = default;

    const char* Prefix() const;
    // "%s<block>, <T> Channel %02d <S>" for a mix; false for a strip type that is no mix.
    bool MixName(const char* block, const sChannelStripKey& key, bool right, char* buffer) const;
    // "%s<block><separator>Input Channel %02d" for an input.
    void InputName(const char* block, const sChannelStripKey& key, char* buffer) const;
    bool Fail(char* buffer, const char* format, int type) const;

    const cChannelMapperBase* mChannelMapper = nullptr;
    const cSurfaceHardwareDiscoveryBase* mSurfaceHardware = nullptr;
    const cQSnakeStatusManager* mSurfaceStatus = nullptr;
    const cQSnakeStatusManager* mRackStatus = nullptr;
    const cQSnakeStatusManager* mSurfacePortStatus[2] = {};
    const cQSnakeStatusManager* mRackPortStatus[3] = {};
};
