#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

class cQuickNameManagerClient;
class cSceneImportManagerClient;
class cSceneManagerIntermediateClient;

// The touch screen's scene import, quick name and scene clients, as the surface's managers drive
// them by message and, for the scene client, as its two scene mirrors report. Needs the messaging
// run time (the registry) for its whole life.
class cSceneClientMessagesFuzzUnit
{
public:
    cSceneClientMessagesFuzzUnit();
    ~cSceneClientMessagesFuzzUnit();

    cSceneClientMessagesFuzzUnit(const cSceneClientMessagesFuzzUnit&) = delete;
    cSceneClientMessagesFuzzUnit& operator=(const cSceneClientMessagesFuzzUnit&) = delete;

    cSceneImportManagerClient& ImportClient() { return *mImportClient; }
    cQuickNameManagerClient& QuickNameClient() { return *mQuickNameClient; }
    cSceneManagerIntermediateClient& SceneClient() { return *mSceneClient; }

private:
    std::unique_ptr<cSceneImportManagerClient> mImportClient;
    std::unique_ptr<cQuickNameManagerClient> mQuickNameClient;
    std::unique_ptr<cSceneManagerIntermediateClient> mSceneClient;
};

// Input: records of five bytes and a payload: the client byte, a big-endian word, the payload's
// length as a big-endian word (cut to what is left), the payload.
// - Client byte below 0xF0: a message to the scene import client (even) or the quick name client
//   (odd); the word is the method: 0x1000 + word modulo 0x220 below 0xF000, else the library
//   method of its low byte.
// - 0xF0 to 0xF7: a message to the scene client, method 0x1000 + word modulo 0x27.
// - 0xF8 to 0xFF: a report of the scene client's mirrors, the word modulo 18 choosing it (17: that
//   many cross-fade ticks as the payload's first byte, at most 200); the payload gives the target
//   byte, then a scene word and a count byte.
// False when a client ends in a state no input may give it.
bool RunSceneClientMessagesFuzzInput(cSceneClientMessagesFuzzUnit& unit, const UBYTE* data, size_t size);
