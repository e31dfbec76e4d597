#pragma once

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/SeekObject.h"
#include "KVNet/QT/UnitFinder.h"

#include <QList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One embedded recall on its way: finds the target unit's scene or patch manager, waits out
// the delay and sends the recall once; it never waits for an answer.
class cEmbeddedPatchRecallWorker : public cSeekObject
{
public:
    enum eBoxType : UBYTE {
        BOX_LOCAL = 0,
        BOX_PELLIX = 1,
        BOX_TORNEL_STAGEBOX = 2,
        BOX_PNX = 3,
        BOX_QRV = 4,
    };

    cEmbeddedPatchRecallWorker(const char* name, const std::string& address, UBYTE boxType, UWORD number, UBYTE role,
                               UWORD delay);
    ~cEmbeddedPatchRecallWorker() override;

    void ActionTick() override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    bool IsDone() const { return mDone; }
    int GetRemainingDelayTicks() const { return mDelayTicks; }

private:
    void SendRecall();

    UBYTE mBoxType;
    UWORD mNumber;
    UBYTE mRole;
    int mDelayTicks;
    UWORD mTargetConnectionId = 0xFFFF;
    UWORD mTargetHandle = 0xFFFF;
    bool mDone = false;
};

// "Embedded Scene Recall": holds the embedded recall being stored, answers the scene manager's
// store request with it, and on recall starts one worker per embedded record. Safes never stop
// an embedded recall.
class cEmbeddedPatchRecall : public cNetObject
{
public:
    static constexpr UWORD kSetSettings = 0x100;
    static constexpr UWORD kBusyParameter = 0x1000;
    static constexpr int kMaxUnitNameLength = 16;

    // The units found on the network, as the application's unit finder lists them.
    using tUnitSource = std::function<QList<sUnit>()>;

    cEmbeddedPatchRecall();
    ~cEmbeddedPatchRecall() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The rack root: the role of the recall about to run, and this rack's own unit name.
    void SetRoleID(UBYTE role) { mRole = role; }
    void SetOwnUnitName(const char* name);
    // The unit name asked afresh at each recall, for a rack whose name can change while it runs.
    void SetOwnUnitNameSource(std::function<std::string()> source) { mOwnUnitName = std::move(source); }
    void SetUnitSource(tUnitSource source) { mUnitSource = std::move(source); }

    size_t GetNumberOfWorkers() const;
    const cEmbeddedPatchRecallWorker* GetWorker(size_t index) const;

private:
    void StartRecall(const cKVNetMessage& message);
    void InformBusy(bool busy);
    bool AnyWorkerActive() const;

    UWORD mNumber = 0;
    UWORD mDelay = 0;
    std::string mUnitName;
    std::function<std::string()> mOwnUnitName;
    UBYTE mRole = 0;
    tUnitSource mUnitSource;
    std::vector<std::unique_ptr<cEmbeddedPatchRecallWorker>> mWorkers;
};
