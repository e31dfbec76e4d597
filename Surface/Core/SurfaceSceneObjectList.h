#pragma once

#include "KVNet/Core/KVTypes.h"

#include <string>
#include <vector>

class cSurfaceSceneHost;
class cSurfaceSceneSafesOrRecallFilter;

// One object of a surface scene and how a scene update treats it.
struct sSurfaceSceneObject
{
    std::string mName;
    bool mAbsolute = false;
    bool mRelative = false;
};

// Which surface objects a surface scene holds, in the order they are stored and recalled, and
// which of them a manual scene update of a given scope touches. Objects a surface model lacks
// are listed all the same: the scene manager does not find them and skips them.
class cSurfaceSceneObjectList
{
public:
    static constexpr int kNumberOfSystemObjectRows = 24;
    static constexpr int kSystemObjectNameSize = 66;

    struct sSystemObjectRow
    {
        UWORD mCount;
        char mNameFormat[kSystemObjectNameSize];
    };
    static const sSystemObjectRow mSystemObjects[kNumberOfSystemObjectRows];

    // The cards' scene objects (their flags taken from the caller), then every system object.
    static std::vector<sSurfaceSceneObject> AllObjects(const cSurfaceSceneHost& host, bool cardAbsolute,
                                                       bool cardRelative);
    // The objects a manual update with this scope updates, in update order.
    static std::vector<sSurfaceSceneObject> ManualScopeObjects(const cSurfaceSceneSafesOrRecallFilter& scope,
                                                               const cSurfaceSceneHost& host);
};
