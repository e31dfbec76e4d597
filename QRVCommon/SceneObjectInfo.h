#pragma once

#include "KVNet/Core/KVTypes.h"

// What the scene manager asks of one object in its action queue.
enum eSceneObjectAction : ULONG {
    ADD_OBJECT_TO_SCENE_ACTION = 0, // get the object's current store into the scene
    MANUAL_UPDATE_ACTION = 1,       // update the object's record in one scene
    AUTO_UPDATE_START_ACTION = 2,   // the object starts tracking its changes; no answer awaited
    AUTO_UPDATE_ACTION = 3,         // update the object's record in one scene
    AUTO_UPDATE_STOP_ACTION = 4,    // the object stops tracking its changes; no answer awaited
};

// One item of the scene manager's action queue.
struct sSceneObjectInfo
{
    static constexpr int kObjectNameSize = 64;

    UWORD mRequesterHandle = 0xFFFF;
    UWORD mRequesterConnectionId = 0xFFFF;
    UWORD mSceneNumber = 0xFFFF;
    char mObjectName[kObjectNameSize] = {};
    // The object takes the scene's record with an absolute update.
    bool mAbsolute = false;
    // The object takes a relative update.
    bool mRelative = false;
    eSceneObjectAction mAction = ADD_OBJECT_TO_SCENE_ACTION;

    // Cut to 63 characters.
    void SetObjectName(const char* name);
};
