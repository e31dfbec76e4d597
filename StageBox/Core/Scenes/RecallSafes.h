#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

// The safes in force at a recall: the scene's own filter fitted to the present mixer
// configuration, with the global safes and, for roles 1 to 4, the recalling role's safes added.
// Role 0 is the unrestricted role and adds nothing.
cStageBoxSceneSafesOrRecallFilter CombineRecallSafes(const cStageBoxSceneSafesOrRecallFilter& sceneFilter,
                                                     const sMixerConfigurationSettings& configuration,
                                                     const cStageBoxSceneSafesOrRecallFilter& globalSafes,
                                                     const cStageBoxSceneSafesOrRecallFilter* roleSafes, UBYTE role);
