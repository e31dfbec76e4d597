#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Shows/ShowKey.h"

#include <QObject>

#include <functional>
#include <memory>

class cShowManagerClient;

// The show "Vantor Reconf" that carries the editor's settings across the restart of a
// reconfiguration, stored, recalled and deleted through the touch screen's show client of the
// pass that runs.
//
// Each operation reports once, from the event loop, whether the surface's show file manager
// carried it out: a missing client, a request the manager refuses and a failed result are
// failures. A result counts only after the manager has taken this request, so the state the
// manager sends a newly found client, or another client's archive, is not taken for this
// operation's end. Starting an operation, Cancel and the destructor silence the one still
// waiting; how long to wait is the caller's limit.
class cReconfigurationShow
{
public:
    static constexpr const char* kShowName = "Vantor Reconf";
    using tDone = std::function<void(bool ok)>;

    cReconfigurationShow();
    ~cReconfigurationShow();

    cReconfigurationShow(const cReconfigurationShow&) = delete;
    cReconfigurationShow& operator=(const cReconfigurationShow&) = delete;

    // In the internal show location, size 0, no date: the same key for all three operations.
    static sShowKey Key();

    void Store(cShowManagerClient* client, tDone done);
    void Recall(cShowManagerClient* client, tDone done);
    void Delete(cShowManagerClient* client, tDone done);
    void Cancel();
    bool IsWaiting() const { return mWaiting != nullptr; }

private:
    struct sOperation
    {
        // The receiver of the operation's connections (deleting it disconnects them); null when
        // the operation has already failed.
        QObject* mReceiver = nullptr;
        std::function<void(bool ok)> mFinish;
    };
    sOperation Begin(cShowManagerClient* client, const char* operation, tDone done);
    // The operation ends with the second signal's result once the first has said the manager
    // took the request, or fails at once when the first says it did not.
    using tResultSignal = void (cShowManagerClient::*)(UBYTE);
    static void AwaitTakenThenEnd(cShowManagerClient& client, const sOperation& operation, const char* what,
                                  tResultSignal taken, UBYTE started, tResultSignal ended, UBYTE succeeded);
    void Finish(unsigned operation, bool ok);

    std::shared_ptr<int> mAlive;
    std::unique_ptr<QObject> mWaiting;
    tDone mDone;
    // Counts the operations, so that an answer queued for an earlier one is dropped.
    unsigned mOperation = 0;
};
