#include "StageBox/Core/ChannelMapper/ChannelMapperStereoRules.h"

#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

cChannelMapperStereoRules::cChannelMapperStereoRules(cChannelMapper& mapper)
    : mMapper(mapper)
{
}

cChannelMapperStereoRules::~cChannelMapperStereoRules() = default;

bool cChannelMapperStereoRules::AreStereoAlignmentRulesBroken(const sAudioSource* table, UWORD leftIndex) const
{
    (void)table;
    (void)leftIndex;
    return false;
}

void cChannelMapperStereoRules::ValidateInputsForStereoRules(UBYTE firstInput, bool& inputPatchReset,
                                                             bool& virtualPatchReset, bool& insertAReset,
                                                             bool& insertBReset, bool& fxInputsChanged,
                                                             bool& dynamicsChanged)
{
    (void)firstInput;
    (void)inputPatchReset;
    (void)virtualPatchReset;
    (void)insertAReset;
    (void)insertBReset;
    (void)fxInputsChanged;
    (void)dynamicsChanged;
}

void cChannelMapperStereoRules::ValidateMainsForStereoRules(UBYTE mainIndex, UBYTE mixNumber, bool& mainExternalReset,
                                                            bool& mainInsertReset, bool& fxInputsChanged,
                                                            bool& dynamicsChanged)
{
    (void)mainIndex;
    (void)mixNumber;
    (void)mainExternalReset;
    (void)mainInsertReset;
    (void)fxInputsChanged;
    (void)dynamicsChanged;
}

bool cChannelMapperStereoRules::RemoveInsertAndRevertToNonDualFX(sAudioSource* table, UWORD tableSize,
                                                                 eAudioSourceType sendKind, UBYTE leftIndex)
{
    (void)table;
    (void)tableSize;
    (void)sendKind;
    (void)leftIndex;
    return false;
}

bool cChannelMapperStereoRules::RemoveInsertAndRevertToNonDynamics(sAudioSource* table, eAudioSourceType sendKind,
                                                                   UBYTE leftIndex)
{
    (void)table;
    (void)sendKind;
    (void)leftIndex;
    return false;
}

void cChannelMapperStereoRules::TakeActionAfterInputStereoValidation(bool inputPatchReset, bool virtualPatchReset,
                                                                     bool insertAReset, bool insertBReset,
                                                                     bool fxInputsChanged, bool dynamicsChanged)
{
    (void)inputPatchReset;
    (void)virtualPatchReset;
    (void)insertAReset;
    (void)insertBReset;
    (void)fxInputsChanged;
    (void)dynamicsChanged;
}

void cChannelMapperStereoRules::TakeActionAfterMainsStereoValidation(bool mainExternalReset, bool mainInsertReset,
                                                                     bool fxInputsChanged, bool dynamicsChanged)
{
    (void)mainExternalReset;
    (void)mainInsertReset;
    (void)fxInputsChanged;
    (void)dynamicsChanged;
}

void cChannelMapperStereoRules::InformObjectsOfVirtualSoundCheckPatch()
{
}

void cChannelMapperStereoRules::NewMixerConfiguration()
{
}

void cChannelMapperStereoRules::NewInputStereoConfiguration()
{
}

void cChannelMapperStereoRules::CheckForLongReturnsAndOutputsSourcedFromFX()
{
    (void)mMapper;
}
