#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/SceneNumbers.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class cSceneManagerIntermediateData;

// How a scene update applies: to the manual scope, to the automatic scope, or not at all.
enum eSceneUpdateMode : int
{
    SCENE_UPDATE_MODE_MANUAL = 0,
    SCENE_UPDATE_MODE_AUTOMATIC = 1,
    SCENE_UPDATE_MODE_NONE = 2,
};

// The action ticks of the cross-fade last started for a scene: remaining counts down to 0, then
// reads -1 for a while after the end, then 0 again.
struct sCrossFadeTicks
{
    int mTotal = 0;
    int mRemaining = 0;
};

// The UI's client of the scene manager: the current, next ("go") and last recalled scene numbers
// and the scenes' names; the rack's and the surface's scene header mirrors; the current role's
// range of scenes; the cross-fades it started; the scenes a scene update applies to; whether
// scene preview mode is on, and the scene-update modes of this surface (local) and of the rack
// (remote), each change reported by its signal.
//
// The mirrors, the counters, the last recalled scene and the update list change on the syscall
// thread, under the messages-poll lock: readers on another thread read them under that lock.
class cSceneManagerIntermediateClient : public QObject
{
    Q_OBJECT

public:
    static constexpr UWORD kNoScene = 0xFFFF;
    // How long a finished cross-fade keeps reading as finished: about 2 seconds of 20 ms ticks.
    static constexpr int kCrossFadeFinishedTicks = 100;

    explicit cSceneManagerIntermediateClient(QObject* parent = nullptr);

    UWORD GetCurrentSceneNumber() const { return mCurrent; }
    UWORD GetGoSceneNumber() const { return mGo; }
    UWORD GetLastSceneRecalled() const { return mLastRecalled; }
    // The rack's name of the scene when the rack's mirror is set, else the name given here;
    // empty for a scene without a name.
    QString GetSceneNameAsQString(UWORD scene) const;
    QString GetSceneName(UWORD scene) const { return GetSceneNameAsQString(scene); }

    void SetSceneIndexes(UWORD current, UWORD go);
    void SetSceneName(UWORD scene, const QString& name);
    void SetLastSceneRecalled(UWORD scene);

    // The header mirrors of the rack's and of the surface's scenes, not owned; null until set.
    void SetSceneData(const cSceneManagerIntermediateData* stageBox, const cSceneManagerIntermediateData* surface);
    const cSceneManagerIntermediateData* GetStageBoxSceneData() const { return mStageBoxData; }
    const cSceneManagerIntermediateData* GetSurfaceSceneData() const { return mSurfaceData; }

    // Role 0 is no role: every scene is allowed. Otherwise a scene is allowed when it lies in
    // the role's range, both ends included.
    void SetCurrentRole(UBYTE role, UWORD allowedStart, UWORD allowedEnd);
    bool GetSceneIsAllowed(UWORD scene) const;

    // The list in use: the cue list, or the plain scene list where an index is the scene number.
    bool GetCueListSelected() const { return mCueListSelected; }
    // Reports a change only.
    void SetCueListSelected(bool selected);
    // Entry i is the scene at cue position i, kNoScene for an empty position.
    void SetCueList(const std::array<UWORD, kNumberOfUserScenes>& cueList);
    const std::array<UWORD, kNumberOfUserScenes>& GetCueList() const { return mCueList; }
    // The scene at a list position: kNoScene past the list's end, the cue list's entry while the
    // cue list is selected, else the index itself.
    UWORD SceneIndexToNumber(UWORD index) const;

    // The names of the stored cue list files, as the scene manager reports them.
    const QStringList& GetCueFileNames() const { return mCueFileNames; }
    // An exact, case-sensitive match.
    bool CuelistExists(const QString& name) const { return mCueFileNames.contains(name); }

    // The scenes the next scene update applies to.
    void SetScenesToUpdate(const QList<UWORD>& scenes) { mScenesToUpdate = scenes; }
    const QList<UWORD>& GetScenesToUpdate() const { return mScenesToUpdate; }
    bool IsSceneToUpdate(UWORD scene) const { return mScenesToUpdate.contains(scene); }

    // Starts counting the scene's cross-fade: its time in the rack's mirror, 1/256 s, as 20 ms
    // action ticks, at least one. Scenes above 499 are ignored.
    void StartCrossFade(UWORD scene);
    // One action tick for every cross-fade counted.
    void CrossFadeTick();
    // Zero counts for a scene above 499 or one never started.
    sCrossFadeTicks GetCrossFadeTicks(UWORD scene) const;

    bool GetPreviewMode() const { return mPreviewMode; }
    eSceneUpdateMode GetLocalSceneUpdateMode() const { return mLocalMode; }
    eSceneUpdateMode GetRemoteSceneUpdateMode() const { return mRemoteMode; }
    // Either side updates its scenes automatically.
    bool IsAutoUpdateActive() const;

    // Each reports a change only.
    void SetPreviewMode(bool on);
    void SetLocalSceneUpdateMode(eSceneUpdateMode mode);
    void SetRemoteSceneUpdateMode(eSceneUpdateMode mode);

public Q_SLOTS:
    void ClearingCueFileList();
    void AddingCueFileName(const QString& FileName);
    // Removes every entry of that name.
    void DeleteingCueFileName(const QString& FileName);

Q_SIGNALS:
    // previous current, current, previous go, go.
    void SceneIndexesChanged(UWORD PreviousCurrent, UWORD Current, UWORD PreviousGo, UWORD Go);
    void SceneHeaderChanged(UWORD Scene);
    void LastRecalledSceneNumberChanged(UWORD Scene);
    void PreviewModeStatusChangedSignal(bool PreviewMode);
    void LocalSceneUpdateStatusChangedSignal();
    void RemoteSceneUpdateStatusChangedSignal();
    void AutoUpdateStatusChangedSignal(bool AutoUpdateActive);
    void SelectedSceneListChanged(bool UseCueList);
    void CueFileListChanged();

private:
    struct sCrossFadeCounter
    {
        sCrossFadeTicks mTicks;
        // Ticks left of the finished state (remaining -1).
        int mFinishedHold = 0;
    };

    void ReportAutoUpdateChange(bool wasActive);
    static std::array<UWORD, kNumberOfUserScenes> FilledCueList()
    {
        std::array<UWORD, kNumberOfUserScenes> empty;
        empty.fill(kNoScene);
        return empty;
    }

    UWORD mCurrent = 0;
    UWORD mGo = 0;
    UWORD mLastRecalled = kNoScene;
    QMap<UWORD, QString> mNames;
    const cSceneManagerIntermediateData* mStageBoxData = nullptr;
    const cSceneManagerIntermediateData* mSurfaceData = nullptr;
    UBYTE mRole = 0;
    UWORD mAllowedStart = 0;
    UWORD mAllowedEnd = kNumberOfUserScenes - 1;
    QList<UWORD> mScenesToUpdate;
    bool mCueListSelected = false;
    std::array<UWORD, kNumberOfUserScenes> mCueList = FilledCueList();
    QStringList mCueFileNames;
    std::array<sCrossFadeCounter, kNumberOfUserScenes> mCrossFades{};
    bool mPreviewMode = false;
    eSceneUpdateMode mLocalMode = SCENE_UPDATE_MODE_NONE;
    eSceneUpdateMode mRemoteMode = SCENE_UPDATE_MODE_NONE;
};
