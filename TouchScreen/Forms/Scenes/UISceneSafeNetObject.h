#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <QObject>
#include <QPointer>

#include <memory>

// Makes (remove clear) or removes the links of a scene safe net object to one rack scene safe
// manager (its seven areas, 0x1001 to 0x1007, on the object's 0x1000 to 0x1006) and, when
// surfaceManagerPath is not null, to one surface scene safe manager (0x1148 on 0x1007): both
// ways, synchronised, so that each manager first sends what it holds. The caller need not hold
// the messages-poll lock. A path that does not fit a link's path field is refused with a trace
// before any link is asked for (a shortened path would name another object): false.
bool LinkSceneSafeManagers(cNetObject* object, bool remove, const char* rackManagerPath,
                           const char* surfaceManagerPath);

// The touch screen's mirror of one set of scene safes, the global safes (GlobalSafes) or the
// safes of one role (RoleFilters): the rack's part of the set as its seven areas and the
// surface's as one record, and the one value of every cell of the shared safes grid that the
// policy names. What the managers send is written into the grid; Apply reads the grid back into
// the records and sends all eight areas to both managers.
//
// Threads: the syscall thread delivers the managers' messages and only reads them into the
// received records (it holds the messages-poll lock while it does); the grid, the current
// records and everything the form calls belong to the GUI thread, which writes what was received
// into the grid on its event loop, and takes the messages-poll lock for every look at the
// records. So any number of messages between two turns of the GUI thread's loop cost one
// rewrite of the grid.
template <typename tValue>
class cUISceneSafeNetObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 8;
    // The rack's areas in their order, then the surface's record.
    static constexpr UWORD kInputParameter = 0x1000;
    static constexpr UWORD kOtherParameter = 0x1006;
    static constexpr UWORD kSurfaceParameter = 0x1007;

    // Made on the GUI thread. The grid is the safes model manager's, shared with every safes
    // editor; the object writes only its own value into it, starting with every existing cell
    // Off (the cleared records). It makes no link.
    cUISceneSafeNetObject(const char* name, cUISceneSafeManager* grid);
    ~cUISceneSafeNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // The GUI thread's operations; each takes the messages-poll lock.
    // Whether an existing cell's value differs from the current records; stops at the first
    // area that differs.
    bool IsDirty();
    // Apply: the grid into the current records, then all eight areas to the linked managers,
    // changed or not.
    void SendFiltersFromCells();
    // A new mixer configuration: both rack records renumbered for the rack's, and the grid
    // rewritten from the current records (edits not applied are lost).
    void FitFiltersToMixerConfig();
    // Cancel: the current rack record renumbered for the rack's configuration and the grid
    // rewritten from the current records.
    void CancelEdits();

    // Whether the first Other area has arrived: until then the rack's areas only collect.
    bool IsStageBoxFilterComplete() const { return mStageBoxFilterComplete; }
    // Copies, taken under the messages-poll lock.
    cStageBoxSceneSafesOrRecallFilter CurrentStageBoxFilter() const;
    cSurfaceSceneSafesOrRecallFilter CurrentSurfaceFilter() const;

private:
    bool ReadStageBoxArea(const cKVNetMessage& message);
    bool ReadSurfaceFilter(const cKVNetMessage& message);
    // After a rack area arrived: once complete, the grid follows on the GUI thread.
    void StageBoxFilterReceived();
    void RequestGridRewrite();
    // On the GUI thread: what was received and differs from the current records becomes current
    // and is written into the grid.
    void TakeReceivedFilters();
    const sMixerConfigurationSettings& RackMixerConfiguration() const;

    cStageBoxSceneSafesOrRecallFilter mCurrentStageBoxFilter;
    cStageBoxSceneSafesOrRecallFilter mReceivedStageBoxFilter;
    cSurfaceSceneSafesOrRecallFilter mCurrentSurfaceFilter;
    cSurfaceSceneSafesOrRecallFilter mReceivedSurfaceFilter;
    // Not owned: the grid may go first, at the holder's teardown.
    QPointer<cUISceneSafeManager> mSceneSafeManager;
    bool mStageBoxFilterComplete = false;
    // Whether a rewrite is queued to the GUI thread; under the messages-poll lock.
    bool mRewriteQueued = false;
    // The GUI thread's end of the queued rewrites: gone with the object, and with it any rewrite
    // still queued.
    std::unique_ptr<QObject> mGUIContext;
};

struct GlobalSafes;
struct RoleFilters;
extern template class cUISceneSafeNetObject<GlobalSafes>;
extern template class cUISceneSafeNetObject<RoleFilters>;
