#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/MixEngine/MixerSection.h"

class cKVNetMessage;
class cMixer;
struct sInputAttributes;
struct sInputSceneSafeRecallFilterBase;

// The channel mixers' scene record: writing it from a set of input records, applying it with
// the scene safes, crossfades and a changed mixer configuration, and the absolute and relative
// scene updates worked out on copies. It belongs to one cMixer and works on that mixer's layout,
// records, change marks and reports; the mixer's own scene operations hand their work to it.
//
// A record is a version byte, the mixer configuration it was made with, then one block per
// input. A block holds the groups, mono sends (FX sends first, then auxes), stereo sends, mono
// matrices and stereo matrices in the counts of the record's own configuration, and the main
// part. A record is applied across configurations entry by entry within each section.
class cMixerStatusRecord
{
public:
    static constexpr UBYTE kVersion = 2;
    // Bytes of an input block's main part: switches, fader, image, LFE, wedge, IEM, 32 DCAs.
    static constexpr int kMainBlockLength = 47;

    explicit cMixerStatusRecord(cMixer& mixer);
    cMixerStatusRecord(const cMixerStatusRecord&) = delete;
    cMixerStatusRecord& operator=(const cMixerStatusRecord&) = delete;

    // The record length for a configuration; 0 for one whose counts cannot exist.
    static int GetLength(const sMixerConfigurationSettings& mixerConfiguration, UBYTE numberOfInputs);

    // Writes the record of the attribute array as the payload of message (length set to fit);
    // false, with a trace, when the mixer's configuration has no record or it does not fit.
    bool Pack(const sInputAttributes* attributes, cKVNetMessage& message) const;
    // Applies the record at offset; returns the offset past it, or 0 when it is refused (unknown
    // version, impossible configuration, or shorter than its header says), changing nothing.
    int Apply(sInputAttributes* attributes, const cKVNetMessage& message, bool updateMode, bool ignoreFilter, int offset);
    // The store protocol's scene updates: the updated record, or M_REPLY_FAIL, to the sender.
    void UpdateAbsolute(const cKVNetMessage& message);
    void UpdateRelative(const cKVNetMessage& message);
    void PerformRelativeSceneUpdate(const sInputAttributes* reference, const sInputAttributes* stored,
                                    sInputAttributes* current) const;
    static GAIN AddRelativeGain(GAIN reference, GAIN stored, GAIN current);

private:
    // How many entries of each section of the mixer's layout a record carries.
    struct sCounts
    {
        int mCount[MS_NUMBER_OF_SECTIONS] = {};
        int InputBlockLength() const;
    };

    static bool CountsFromConfiguration(const sMixerConfigurationSettings& mixerConfiguration, sCounts& counts);
    bool ReadHeader(const cKVNetMessage& message, int offset, sCounts& counts, int& headerLength) const;
    void ApplyInputBlock(sInputAttributes* attributes, UBYTE input, const UBYTE* block, const sCounts& counts,
                         bool updateMode, bool ignoreFilter);
    void ApplyMainBlock(sInputAttributes* attributes, UBYTE input, const UBYTE* block,
                        const sInputSceneSafeRecallFilterBase& mask, bool updateMode, bool ignoreFilter);

    cMixer& mMixer;
};
