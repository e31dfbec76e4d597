#pragma once

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/InputSceneSafeRecallFilter.h"
#include "QRVCommon/StageBox/MixSceneSafeRecallFilter.h"
#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"

class cKVNetMessage;
class QIODevice;

// A complete set of the rack's safes: the global scene safes, a role's safes, a scene's recall
// filter, the scope of a scene update and the filter in force at a recall all take this form.
// A set flag means safe (a recall leaves the item unchanged; in an update scope, the item takes
// part). Per-mix flags are numbered by the mixer configuration carried with the record, so two
// filters are only combined when they were made for the same configuration.
class cStageBoxSceneSafesOrRecallFilter
{
public:
    static constexpr UBYTE kNumberOfInputs = 128;
    static constexpr UBYTE kNumberOfMixes = kSceneSafeNumberOfMixes;
    static constexpr UBYTE kNumberOfFXUnits = 16;
    static constexpr UBYTE kNumberOfFXSends = 16;
    static constexpr UBYTE kNumberOfFXReturnLegs = 32;
    static constexpr UBYTE kNumberOfControlGroups = kSceneSafeNumberOfControlGroups;
    // Sockets 0..63 the rack's own preamps, 64..127 the expander at the rack's own port, then
    // 128 for the expander on each option-card slot.
    static constexpr UWORD kNumberOfPreamps = 512;
    static constexpr UBYTE kNumberOfGPIOUnits = 8;

    // Every flag clear and every byte of the mixer configuration zero.
    cStageBoxSceneSafesOrRecallFilter();

    // Clears every flag; the mixer configuration stays.
    void Reset();
    // Sets every flag that is set in other, area by area; this filter's mixer configuration stays.
    void Or(const cStageBoxSceneSafesOrRecallFilter& other);
    // True when any flag of any area is set; the mixer configuration is no flag.
    bool AreAnyFiltersSet() const;
    // True when any flag that means something under the current configurations is set: the
    // right input of a stereo pair, the per-bus flags of buses current lacks, the FX sends
    // beyond its count and an FX send's mix record do not count.
    bool AreAnyFiltersSet(const sMixerConfigurationSettings& current, const sInputConfigurationSettings& inputs) const;
    // Every record and the mixer configuration equal.
    bool operator==(const cStageBoxSceneSafesOrRecallFilter& other) const;
    bool operator!=(const cStageBoxSceneSafesOrRecallFilter& other) const { return !(*this == other); }

    // Whether everything a recall could change on one channel is safe, for the all-safe
    // indicators. Numbers are those of current; a bus also counts every send into it.
    bool GetInputSceneSafeAreAllFiltersSet(UBYTE input, const sMixerConfigurationSettings& current,
                                           const sInputConfigurationSettings& inputs) const;
    bool GetFXReturnSceneSafeAreAllFiltersSet(UBYTE leg, const sMixerConfigurationSettings& current) const;
    bool GetMixSceneSafeAreAllFiltersSet(UBYTE mix, const sMixerConfigurationSettings& current,
                                         const sInputConfigurationSettings& inputs) const;
    bool GetFXSendSceneSafeAreAllFiltersSet(UBYTE fxNumber, const sMixerConfigurationSettings& current,
                                            const sInputConfigurationSettings& inputs) const;
    // dca 0 to 23 the DCAs, 24 to 31 the mute groups.
    bool GetDCASceneSafeAreAllFiltersSet(UBYTE dca, const sMixerConfigurationSettings& current,
                                         const sInputConfigurationSettings& inputs) const;

    // Renumbers the per-bus safes, the mix records and the FX send records for another mixer
    // configuration: a bus that exists in both keeps its safes under its new number, a bus
    // that is gone loses them and a new one starts clear. False when the configuration is the
    // one the filter already has (nothing changes).
    bool FitFilterToMixerConfig(const sMixerConfigurationSettings& configuration);

    // The message form, one message per area, in this order when a whole filter travels. Each
    // Add sets the message's length to its area's and writes from offset 0. Each Get reads its
    // area from offset; when the area does not lie inside the payload it is refused with a
    // trace, nothing changes and the result is false.
    static UWORD GetInputMessageLength() { return 63488; }
    static UWORD GetMixMessageLength() { return 27456; }
    static UWORD GetFXMessageLength() { return 32; }
    static UWORD GetFXSendMessageLength() { return 592; }
    static UWORD GetFXReturnMessageLength() { return 15552; }
    static UWORD GetDCAMessageLength() { return 96; }
    static UWORD GetOtherMessageLength() { return 787; }
    static UWORD GetMixerConfigurationMessageLength() { return 11; }

    // The message form travels in eight areas, in this order: inputs, mixes, FX units, FX sends,
    // FX returns, DCAs, the other safes, the mixer configuration (any higher area number).
    static constexpr int kNumberOfMessageAreas = 8;
    void AddAreaToKVNetMessage(int area, cKVNetMessage& message) const;
    bool GetAreaFromKVNetMessage(int area, const cKVNetMessage& message);

    void AddInputSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    bool GetInputSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset = 0);
    void AddMixSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    bool GetMixSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset = 0);
    void AddFXSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    bool GetFXSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset = 0);
    void AddFXSendSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    bool GetFXSendSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset = 0);
    // A right leg whose control groups differ from its left leg's is traced "L/R Off" and kept
    // as sent.
    void AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    bool GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset = 0);
    void AddDCASceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    bool GetDCASceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset = 0);
    void AddOtherSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    bool GetOtherSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset = 0);
    void AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage(cKVNetMessage& message) const;
    bool GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage(const cKVNetMessage& message,
                                                                                int offset = 0);

private:
    // Whether every send into bus (numbered busMix in current) is safe: the inputs' (the right
    // input of a stereo pair left out), the left FX return legs' and the mixes'.
    bool AreAllSendsIntoBusSafe(const sChannelStripKey& bus, UBYTE busMix, const sMixerConfigurationSettings& current,
                                const sInputConfigurationSettings& inputs) const;

public:
    sInputSceneSafeRecallFilter mInput[kNumberOfInputs];
    sMixerConfigurationSettings mMixerConfiguration;
    sMixSceneSafeRecallFilter mMix[kNumberOfMixes];
    sFXSceneSafeRecallFilter mFX[kNumberOfFXUnits];
    sFXSendSceneSafeRecallFilter mFXSend[kNumberOfFXSends];
    sFXReturnSceneSafeRecallFilter mFXReturn[kNumberOfFXReturnLegs];
    sDCASceneSafeRecallFilter mDCA[kNumberOfControlGroups];
    sStageBoxOtherSceneSafeRecallFilter mOther;
    sIOSceneSafeRecallFilter mPreamp[kNumberOfPreamps];
    sIPControllersSceneSafeRecallFilter mIPControllers;
    sDynamicsProcessorsSceneSafeRecallFilter mDynamicsProcessors;
    sGPIOControllerSceneSafeRecallFilter mGPIOController[kNumberOfGPIOUnits];
};

static_assert(sizeof(cStageBoxSceneSafesOrRecallFilter) == 108014, "the rack's safes are a 108014-byte image");

// The file form (scene files, show archives): version 14, the mixer configuration's file form,
// then every area and the end marker 0x86. Every older version reads into today's records.
QIODevice& operator<<(QIODevice& device, const cStageBoxSceneSafesOrRecallFilter& filter);
// False when the bytes are no filter: an unknown version, a mixer configuration that could not
// be read, fewer bytes than the version's length, or a missing end marker. The flags stay as
// they were unless the end marker alone was wrong; whoever holds the stream must treat it as
// unreadable, since what follows cannot be found.
bool ReadStageBoxSceneSafesOrRecallFilter(QIODevice& device, cStageBoxSceneSafesOrRecallFilter& filter);
// The same read, for callers that learn of a failure from the traces alone.
QIODevice& operator>>(QIODevice& device, cStageBoxSceneSafesOrRecallFilter& filter);
