#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

class cQuickNameManagerClient;
class cSceneImportManagerClient;

// The touch screen's scene import and quick name clients, as the surface's managers drive them
// by message. Needs the messaging run time (the registry) for its whole life.
class cSceneClientMessagesFuzzUnit
{
public:
    cSceneClientMessagesFuzzUnit();
    ~cSceneClientMessagesFuzzUnit();

    cSceneClientMessagesFuzzUnit(const cSceneClientMessagesFuzzUnit&) = delete;
    cSceneClientMessagesFuzzUnit& operator=(const cSceneClientMessagesFuzzUnit&) = delete;

    cSceneImportManagerClient& ImportClient() { return *mImportClient; }
    cQuickNameManagerClient& QuickNameClient() { return *mQuickNameClient; }

private:
    std::unique_ptr<cSceneImportManagerClient> mImportClient;
    std::unique_ptr<cQuickNameManagerClient> mQuickNameClient;
};

// Input: messages of five bytes and a payload: the client (even the scene import client, odd the
// quick name client), the method as a big-endian word (0x1000 + word modulo 0x220 below 0xF000,
// else the library method of its low byte), the payload's length as a big-endian word (cut to
// what is left). False when a client ends in a state no message may give it.
bool RunSceneClientMessagesFuzzInput(cSceneClientMessagesFuzzUnit& unit, const UBYTE* data, size_t size);
