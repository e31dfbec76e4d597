#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/InputSceneSafeRecallFilter.h"
#include "QRVCommon/StageBox/MixSceneSafeRecallFilter.h"
#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"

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
