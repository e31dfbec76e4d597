#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/StageBoxScene.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"

#include <QString>

// What the embedded recall links need of the popup that owns them. Called on the syscall thread:
// the getters read single values, the two hand-overs copy their data and go on queued.
class cEmbeddedPatchRecallOwner
{
public:
    virtual ~cEmbeddedPatchRecallOwner() = default;

    virtual void GotNewPatch(const cStageBoxScene& scene) = 0;
    virtual void SetAddPatchName(const QString& name) = 0;
    virtual void EnableAddButton(bool enable) = 0;
    // The scene whose embedded recalls are shown, 0-based; 500 or more for none.
    virtual int GetEditedScene() const = 0;
    // The scene on the chosen unit, 0-based.
    virtual UWORD GetAddSceneNumber() const = 0;
    // The chosen unit, "Local Unit" for this rack.
    virtual QString GetUnitName() const = 0;
    virtual double GetDelayTime() const = 0;
};

// The scene link: reads the edited scene from the rack's "StageBox Scene Manager" whenever it
// changes or is cleared, and stores or removes its embedded recalls through the rack's
// "Embedded Scene Recall". A partner not found leaves it silent.
class cEmbeddedPatchRecallInt : public cSeekObject
{
public:
    static constexpr UWORD kSetEntry = 0x100;
    static constexpr UWORD kAddObjectToScene = 0x100;
    static constexpr UWORD kSceneHeader = 0x104;
    static constexpr UWORD kGetScene = 0x105;
    static constexpr UWORD kRemoveEntry = 0x10B;
    static constexpr UWORD kNoScene = 0xFFFF;

    // Under the messages-poll lock.
    cEmbeddedPatchRecallInt(const char* name, cEmbeddedPatchRecallOwner* owner);
    ~cEmbeddedPatchRecallInt() override;

    // The popup's choice added to the edited scene: set entry, then add object to scene. Without
    // the recall object nothing is sent and Add is given back.
    void StoreEmbeddedRecall();
    void DeleteEmbeddedPatchRecall(int index);
    // The next tick fetches the edited scene again.
    void ClearCurrentPatch();
    void GetScene(UWORD scene);

    void ActionTick() override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    bool IsRecallObjectFound() const { return mRecallObjectFound; }
    bool IsSceneManagerFound() const { return mSceneManagerFound; }
    bool IsWaitingForAddObjectToPatch() const { return mWaitingForAddObjectToPatch; }

private:
    void FindEmbeddedPatchRecall();
    void FindPatchManager();
    void HandOverScene();

    cEmbeddedPatchRecallOwner* mOwner;
    UWORD mRecallConnectionId = 0xFFFF;
    UWORD mRecallHandle = 0xFFFF;
    UWORD mSceneManagerConnectionId = 0xFFFF;
    UWORD mSceneManagerHandle = 0xFFFF;
    bool mRecallObjectFound = false;
    bool mSceneManagerFound = false;
    bool mWaitingForScene = false;
    bool mWaitingForAddObjectToPatch = false;
    // Set and read on the syscall thread and, under the messages-poll lock, on the GUI thread.
    UWORD mLastSceneRequested = kNoScene;
    cSceneDownloadReceiver mReceiver;
    cStageBoxScene mScene;
};
