#include "StageBox/Core/Scenes/RecallSafes.h"

cStageBoxSceneSafesOrRecallFilter CombineRecallSafes(const cStageBoxSceneSafesOrRecallFilter& sceneFilter,
                                                     const sMixerConfigurationSettings& configuration,
                                                     const cStageBoxSceneSafesOrRecallFilter& globalSafes,
                                                     const cStageBoxSceneSafesOrRecallFilter* roleSafes, UBYTE role)
{
    cStageBoxSceneSafesOrRecallFilter combined = sceneFilter;
    // A scene stored under another configuration numbers its per-bus flags differently.
    combined.FitFilterToMixerConfig(configuration);
    combined.Or(globalSafes);
    if (role != 0 && roleSafes != nullptr)
        combined.Or(*roleSafes);
    return combined;
}
