#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"

class cChannelMapper;

// The stereo rules of the channel mapper: a stereo input pair or a stereo pair of mains takes
// its patches as pairs, and a pair that breaks the rule is unpatched with everything that hung
// on it. Also the mapper's answers to a new mixer configuration and a new input stereo
// configuration, and the check that takes the short return from an effects unit whose output
// is patched back into the system.
class cChannelMapperStereoRules
{
public:
    explicit cChannelMapperStereoRules(cChannelMapper& mapper);
    ~cChannelMapperStereoRules();

    cChannelMapperStereoRules(const cChannelMapperStereoRules&) = delete;
    cChannelMapperStereoRules& operator=(const cChannelMapperStereoRules&) = delete;

    // True when the pair whose left entry is at leftIndex breaks the rule.
    bool AreStereoAlignmentRulesBroken(const sAudioSource* table, UWORD leftIndex) const;
    void ValidateInputsForStereoRules(UBYTE firstInput, bool& inputPatchReset, bool& virtualPatchReset,
                                      bool& insertAReset, bool& insertBReset, bool& fxInputsChanged,
                                      bool& dynamicsChanged);
    void ValidateMainsForStereoRules(UBYTE mainIndex, UBYTE mixNumber, bool& mainExternalReset, bool& mainInsertReset,
                                     bool& fxInputsChanged, bool& dynamicsChanged);
    bool RemoveInsertAndRevertToNonDualFX(sAudioSource* table, UWORD tableSize, eAudioSourceType sendKind,
                                          UBYTE leftIndex);
    bool RemoveInsertAndRevertToNonDynamics(sAudioSource* table, eAudioSourceType sendKind, UBYTE leftIndex);
    void TakeActionAfterInputStereoValidation(bool inputPatchReset, bool virtualPatchReset, bool insertAReset,
                                              bool insertBReset, bool fxInputsChanged, bool dynamicsChanged);
    void TakeActionAfterMainsStereoValidation(bool mainExternalReset, bool mainInsertReset, bool fxInputsChanged,
                                              bool dynamicsChanged);
    void InformObjectsOfVirtualSoundCheckPatch();
    // Route the main mix channels' external inputs and insert returns again, leaving a main
    // whose external input a talkback or signal generator changeover holds.
    void RouteMainExternalInputs();
    void RouteMainInsertReturns();

    void NewMixerConfiguration();
    void NewInputStereoConfiguration();
    // Clears the short return of every effects unit whose output feeds an input channel, an FX
    // unit input or a bus external input.
    void CheckForLongReturnsAndOutputsSourcedFromFX();

private:
    // Unpatches one entry, marking it changed for a scene update; true when it was patched.
    bool Unpatch(sAudioSource* table, bool* dirty, UWORD index);
    // The change marks of a table the rules may rewrite; null for another table.
    bool* DirtyOf(const sAudioSource* table) const;
    bool RepairInsertPair(sAudioSource* table, UWORD tableSize, eAudioSourceType sendKind, UBYTE leftIndex,
                          bool& fxInputsChanged, bool& dynamicsChanged);

    cChannelMapper& mMapper;
};
