#pragma once

#include "QRVCommon/SceneManager.h"

#include <deque>
#include <memory>

// The scene copies a side keeps, made before the scene manager that refers to them.
template <typename tScene>
struct sSceneManagerScenes
{
    tScene mScene;
    tScene mUploadScene;
    tScene mUpdateBaseScene;
    tScene mPreviewScene;
};

// What a side's scene manager does the same way whatever its scene type: it owns the working,
// upload, update-base and preview scenes, moves them between memory, the store and other
// objects, and keeps the recall filters of stored scenes. The side supplies its undo scene, how
// its recall filter travels as messages and what counts as a set filter, and its last recall.
//
// Built for cStageBoxScene and cSurfaceScene.
template <typename tScene>
class cSceneManagerOf : protected sSceneManagerScenes<tScene>, public cSceneManager
{
public:
    using tFilter = decltype(tScene::mRecallFilter);

    static constexpr UWORD kOtherSideRecalledParameter = 0x101D;
    // Sent by the manager to itself between two scenes of a recall filter copy.
    static constexpr UWORD kContinueCopyRecallFilters = 0x11D;
    // Every object of a side's scene is on that side's unit and answers a store within one
    // delivery pass, so a few ticks are plenty.
    static constexpr int kDefaultObjectAnswerTicks = 5;

    // logName begins the history traces of recalls and deletes ("Korvo Scene").
    cSceneManagerOf(const char* name, cSceneStorageManagerBase& storage, UWORD cacheSize, const char* logName);
    ~cSceneManagerOf() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    const tScene& GetWorkingScene() const { return mScene; }
    // The scope of the manual update under way.
    const tFilter& GetUpdateFilters() const { return mUpdateFilters; }

protected:
    using sScenes = sSceneManagerScenes<tScene>;
    using sScenes::mPreviewScene;
    using sScenes::mScene;
    using sScenes::mUpdateBaseScene;
    using sScenes::mUploadScene;

    // The side's undo scene for the recall under way.
    virtual tScene& UndoScene() = 0;
    // Writes the index-th of the side's filter messages of filter into mMessage, length
    // included.
    virtual void WriteRecallFilterMessage(const tFilter& filter, UBYTE index) = 0;
    // Reads the index-th filter message into filter; false when it cannot be read.
    virtual bool ReadRecallFilterMessage(tFilter& filter, UBYTE index, const cKVNetMessage& message) const = 0;
    // The has-filters flag of a scene with that filter.
    virtual bool AreAnyRecallFiltersSet(const tFilter& filter) const = 0;
    // The last scene recalled in the role, as the side keeps it.
    virtual UWORD& LastSceneRecalled(UBYTE role) = 0;
    // Takes the side's hardware offline while scenes are previewed, or back online.
    virtual void SetHardwarePreviewMode(bool on) = 0;
    // Makes a stored filter fit the side before it is sent or copied.
    virtual void FitRecallFilter(tFilter& filter) const {}
    // Changes the clipboard scene before it is saved as target.
    virtual void PreparePastedScene(UWORD target, tScene& pasted) {}
    // The working scene after pasted was saved over it: by default read again from the store.
    virtual void TakePastedWorkingScene(const tScene& pasted);

    bool SavemScene(QString* failure = nullptr) override;
    void ResetmScene() override;
    void LoadmScene(UWORD scene) override;
    void CopymSceneToUndoScene() override;
    void CopymSceneToUpdateScene() override;
    void CopymSceneToPreviewScene() override;
    void SavemUploadScene(UWORD scene) override;
    void SendCurrentSettings() override;
    bool ExtractSceneRecallFilters(const cKVNetMessage& message, UBYTE index) override;
    void DownloadSceneData(UWORD scene, cSceneData& data) override;
    const cSceneData& GetSceneUpdateBaseData() const override { return mUpdateBaseScene.mData; }
    void SceneDownload(const cKVNetMessage& message) override;
    void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) override;
    void CopyScene(const cKVNetMessage& message) override;
    void PasteScene(const cKVNetMessage& message) override;
    void SceneGetRecallFilters(const cKVNetMessage& message) override;
    void CopyRecallFilters(UWORD source, const std::deque<UWORD>& targets) override;
    void SaveStoredSceneHeader(UWORD scene, const cSceneHeader& header) override;
    void SetPreviewModeStatus(const cKVNetMessage* message) override;
    void StoreUpdateSceneBase(UBYTE role) override;
    void LogRecallScene(UWORD scene) override;
    void LogSceneDelete(UWORD scene) override;

    // A scene as stored, or the working scene when it is that one.
    void LoadSceneInto(UWORD scene, tScene& target);
    // Header, filter messages and data, all with method.
    void SendWholeScene(const tScene& scene, UWORD connectionId, UWORD handle, UWORD method);
    void SendRecallFilterMessages(const tFilter& filter, UWORD connectionId, UWORD handle, UWORD method);
    // Saves stored, whose filter was just set, with its has-filters; the working scene takes
    // the filter when it is that scene.
    void SaveSceneRecallFilter(UWORD scene, tScene& stored);
    // has-filters of the scene from its filter; true when it changed.
    bool UpdateHasFilters(tScene& scene) const;
    void InformLastSceneRecalled(UWORD scene);
    void InformLastSceneRecalled(UWORD scene, UBYTE role);
    void InformCopyProgress(UWORD parameter, int progress);

    tFilter mUpdateFilters;

private:
    // A recall filter copy: the source's filter, as it was when the copy began, and the scenes
    // still to take it.
    struct sFilterCopy
    {
        UWORD mSource = 0;
        std::deque<UWORD> mTargets;
        std::unique_ptr<tFilter> mFilter;
        int mCount = 0;
        int mDone = 0;
    };

    void SendLastSceneRecalled(UWORD scene, UBYTE role, bool withRole);
    // Starts the first waiting copy: 0x1015, and the source's filter read.
    void StartFilterCopy();
    // Copies the filter into the next scene and sends itself the next step, or ends the copy and
    // goes on with the next one waiting.
    void ContinueFilterCopy();
    // Copies the filter of the copy under way into its next scene and reports the progress; true
    // while scenes are left.
    bool CopyFilterIntoNextScene();
    // Ends the copy under way (0x1017) and starts the next one waiting; true when there is one.
    bool EndFilterCopy();
    // Runs every copy asked for so far to its end at once.
    void FinishFilterCopies();

    const char* const mLogName;
    // The copy under way first, then those asked for meanwhile.
    std::deque<sFilterCopy> mFilterCopies;
    // A step of a copy is on its way to this manager: one chain of steps at a time.
    bool mFilterCopyStepPending = false;
    UWORD mCurrentSettingsConnectionId = 0xFFFF;
    UWORD mCurrentSettingsHandle = 0xFFFF;
};
