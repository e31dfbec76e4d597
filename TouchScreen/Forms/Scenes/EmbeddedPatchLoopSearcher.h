#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/StageBoxScene.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallUnits.h"

#include <QByteArray>
#include <QPair>
#include <QSet>

#include <atomic>
#include <condition_variable>
#include <mutex>

enum eEmbeddedPatchLoopSearcherStatus : UBYTE {
    LOOP_SEARCH_NO_LOOP = 0,
    LOOP_SEARCH_NOT_ALL_UNITS_REACHED = 1,
    LOOP_SEARCH_LOOP_DETECTED = 2,
    LOOP_SEARCH_ERROR = 3,
};

// What all searchers of one search share: the outcome, the scenes already walked, so that a
// cycle of recalls that does not pass through the root ends the walk instead of going round, and
// the units' kinds as they were when the search was made (on the GUI thread, which owns the
// unit finder; the walk may run on another).
struct sEmbeddedPatchLoopSearch
{
    std::atomic<UBYTE> mStatus{LOOP_SEARCH_NO_LOOP};
    QSet<QPair<QByteArray, UWORD>> mWalked;
    sEmbeddedRecallKinds mKinds = cEmbeddedRecallUnits::Kinds();

    eEmbeddedPatchLoopSearcherStatus Status() const { return eEmbeddedPatchLoopSearcherStatus(mStatus.load()); }
    void SetStatus(eEmbeddedPatchLoopSearcherStatus status) { mStatus.store(status); }
};

// Reads one scene of one unit over the network, so that a new embedded recall "when scene R of
// this rack is recalled, recall scene S of unit U" is stored only once no chain of recalls can
// lead from S back to R. Made, waited on and walked on one thread, a worker of the popup's, which
// it holds for at most kAnswerTimeoutMs per unit; the answers arrive on the syscall thread. Made
// and deleted under the messages-poll lock, waited on without it.
class cEmbeddedPatchLoopSearcher : public cSeekObject
{
public:
    static constexpr int kAnswerTimeoutMs = 5000;
    static constexpr int MINIMUM_MAJOR_VERSION_SUPPORTED = 1;
    static constexpr int MINIMUM_MINOR_VERSION_SUPPORTED = 5;
    static constexpr UWORD kGetVersion = 0x102;
    static constexpr UWORD kGetScene = 0x105;

    // Starts at once: kinds 0 and 4 seek the unit's identity; any other kind cannot be searched
    // and finishes with "not all units reached".
    cEmbeddedPatchLoopSearcher(const char* name, const QByteArray& rootUnit, UWORD rootScene, const QByteArray& unit,
                               eBoxType kind, UWORD scene, sEmbeddedPatchLoopSearch& search);
    ~cEmbeddedPatchLoopSearcher() override;

    // True once the scene is here (or the unit was refused); waits at most the time-out.
    bool WaitForGetPatch();
    bool IsFinished() const;
    // Walks the received scene's embedded recalls, depth first, until the status is not 0.
    void ProcessPatch();
    // One entry of the scene: the root again is a loop; another unit is searched in turn.
    void DetectPatchLoopOrRecurse(const QByteArray& unitName, UWORD scene);

    static eBoxType GetBoxType(const char* unitName) { return cEmbeddedRecallUnits::GetBoxType(unitName); }
    static int GetNumberOfPatchLoopSearchers() { return mNumberOfPatchLoopSearchers.load(); }
    // Whether a version text ("... V1.71 ...") is one the search can read.
    static bool IsVersionSupported(const QByteArray& versionText);
    // A shorter bound, for a test of a unit that never answers; 0 gives the default back.
    static void SetAnswerTimeoutForTest(int milliseconds);

    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    const cStageBoxScene& GetScene() const { return mScene; }

private:
    void ConnectToUnit();
    void ConnectToSceneManager();
    void SeekOnUnit(const char* object);
    void GotVersion(const cKVNetMessage& message);
    void SceneGotInfo(const cKVNetMessage& message);
    void ExtractSceneQRV();
    // Under the mutex: finished (or given up) and the waiter woken.
    void Finish(bool finished);

    QByteArray mRootUnitName;
    UWORD mRootScene;
    QByteArray mUnitToBeSearched;
    eBoxType mUnitToBeSearchedBoxType;
    UWORD mSceneToBeSearched;
    sEmbeddedPatchLoopSearch& mSearch;
    UWORD mIdentityConnectionId = 0xFFFF;
    UWORD mIdentityHandle = 0xFFFF;
    UWORD mSceneManagerConnectionId = 0xFFFF;
    UWORD mSceneManagerHandle = 0xFFFF;
    bool mWaitingForScene = false;
    bool mWaitingForVersion = false;
    cStageBoxScene mScene;
    cSceneDownloadReceiver mReceiver;
    bool mFinished = false;
    // Set when the unit can no longer answer (not found, refused): the waiter stops at once.
    bool mGivenUp = false;
    mutable std::mutex mMutex;
    std::condition_variable mCondition;
    bool mSeekingIdentity = false;
    bool mSeekingSceneManager = false;

    static std::atomic<int> mNumberOfPatchLoopSearchers;
    static std::atomic<int> sAnswerTimeoutMs;
};
