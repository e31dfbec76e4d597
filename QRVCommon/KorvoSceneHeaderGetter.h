#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/SceneHeader.h"

#include <deque>
#include <memory>

// "Scene Header Getter": a copy, on the surface side, of the headers of all 500 scenes of the
// rack's scene manager, so that surface-side code can show rack scene names without asking the
// rack each time. Once the rack's scene manager is found it fetches every header, one request
// at a time, then follows the rack's header changes, again one request at a time.
class cKorvoSceneHeaderGetter : public cSeekObject
{
public:
    static constexpr UWORD kSceneHeaderChangedParameter = 0x1000;

    // unitPrefix is the rack's unit prefix; the rack's scene manager is found under it.
    cKorvoSceneHeaderGetter(const char* name, const char* unitPrefix);
    ~cKorvoSceneHeaderGetter() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    // The kept header of scene 0 to 499 (empty until fetched); null for any other number.
    const cSceneHeader* GetSceneHeader(UWORD scene) const;
    // Asks the rack's scene manager for the header of the scene.
    void RequestSceneHeader(UWORD scene);

    bool IsSeeking() const { return mSeeking; }
    // True once every header has been fetched once.
    bool IsSweepComplete() const;
    const char* GetRemoteName() const { return mRemoteName; }

private:
    void StoreSceneHeader(const cKVNetMessage& answer);
    void SceneHeaderChanged(const cKVNetMessage& message);
    void FollowHeaderChanges();

    std::unique_ptr<cSceneHeader[]> mHeaders;
    char mRemoteName[128] = {};
    UWORD mRemoteConnectionId = 0xFFFF;
    UWORD mRemoteHandle = 0xFFFF;
    bool mSeeking = true;
    UWORD mNextScene = 0;
    std::deque<UWORD> mChangedScenes;
};
