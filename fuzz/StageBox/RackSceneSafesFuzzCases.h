#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

class cEmbeddedPatchRecall;
class cKVNetTestSystem;
class cNonVolatileStorageManager;
class cRecordingNetObject;
class cRKIdentification;
class cRoleManager;
class cSceneSafeManager;
class cTemporaryStorageFile;

// The rack's global scene safes, its role manager (with the five role safe managers) and its
// embedded scene recall object, on a storage file in a temporary folder, in a running messaging
// system; a recording "remote" object sends every message.
class cRackSceneSafesFuzzCases
{
public:
    explicit cRackSceneSafesFuzzCases(cKVNetTestSystem& system);
    ~cRackSceneSafesFuzzCases();

    cKVNetTestSystem& System() { return mSystem; }
    cSceneSafeManager& Safes() { return *mSafes; }
    cRoleManager& Roles() { return *mRoles; }
    cRecordingNetObject& Remote() { return *mRemote; }
    void ForgetReceived();

private:
    cKVNetTestSystem& mSystem;
    std::unique_ptr<cRKIdentification> mOwnIdentity;
    std::unique_ptr<cTemporaryStorageFile> mFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRecordingNetObject> mRemote;
    std::unique_ptr<cSceneSafeManager> mSafes;
    std::unique_ptr<cRoleManager> mRoles;
    std::unique_ptr<cEmbeddedPatchRecall> mEmbedded;
};

struct sRackSceneSafesFuzzOutcome
{
    ULONG mMessagesPosted = 0;
    // Every message was delivered: no handler kept posting without end.
    bool mQueueDrained = true;
    // Role 0 still reaches every scene, whatever it was sent.
    bool mRole0Unrestricted = true;
};

// Feeds one input of untrusted bytes as the messages a remote unit sends. Each record is a byte
// whose value modulo 4 picks the target (0 the scene safe manager, 1 a role's safe manager chosen
// by the next byte, 2 the role manager, 3 the embedded scene recall; a role safe manager record
// has that extra byte), a method and a payload length (16 bits each, high byte first) and the
// payload, cut short where the input ends. Each record is delivered, with one action tick, before
// the next.
sRackSceneSafesFuzzOutcome RunRackSceneSafesFuzzInput(cRackSceneSafesFuzzCases& cases, const UBYTE* data, size_t size);
