#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"

#include <string>
#include <vector>

class cStageBoxSceneSafesOrRecallFilter;
class cStageBoxSceneHost;

// One rack object of a scene and its two update flags.
struct sStageBoxSceneObject
{
    std::string mName;
    bool mAbsolute = false;
    bool mRelative = false;
};

// The rack objects that make up the rack half of a scene, in stored order, and the objects an
// update scope selects. Names are the objects' own.
class cStageBoxSceneObjectList
{
public:
    // Every object of a full store: the mix buses of the configuration, the port B cards' net
    // objects, then the fixed system objects. Mix bus and card entries carry no update flags.
    static std::vector<sStageBoxSceneObject> AllObjects(const sMixerConfigurationSettings& configuration,
                                                        const cStageBoxSceneHost* host);

    // The objects a manual-scope update of one scene selects by the update filters.
    static std::vector<sStageBoxSceneObject> ManualScopeObjects(const cStageBoxSceneSafesOrRecallFilter& scope,
                                                                const sMixerConfigurationSettings& configuration,
                                                                const sIPStereoConfigurationData& stereo,
                                                                const cStageBoxSceneHost* host);

    // The processing objects of one side of a bus ("Mix Delay, ..." to "Insert, ...") and its
    // send source select, for kind ("Mono Group", ...), number from 1 and side ("Left",
    // "Right" or empty).
    static std::vector<std::string> BusProcessingNames(const char* kind, int number, const char* side);
    static std::string SendSourceSelectName(const char* kind, int number, const char* side);
};
