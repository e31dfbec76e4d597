#pragma once

#include "KVNet/Core/KVTypes.h"

// Every scene is addressed by one of these numbers, in messages, in the scene managers and in
// the scene files alike.
constexpr UWORD kNumberOfUserScenes = 500;          // 0 to 499, shown to users as 1 to 500
constexpr UWORD kSceneLoopbackTest = 501;           // written by the scene manager's loopback test
constexpr UWORD kScenePreview = 0xFFFA;             // the state captured when preview starts
constexpr UWORD kSceneUpdateBase = 0xFFFB;          // what a relative scene update is computed against
constexpr UWORD kSceneClipboard = 0xFFFC;           // scene copy and paste
constexpr UWORD kSceneUndo = 0xFFFD;                // the state captured just before a recall
constexpr UWORD kSceneCurrentSettings = 0xFFFE;     // every object's present state
constexpr UWORD kSceneNone = 0xFFFF;

inline bool IsUserScene(UWORD scene)
{
    return scene < kNumberOfUserScenes;
}
