#include "QRVEditor/RemoteConnection/ReconfigurationShow.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include <QTimer>

#include <utility>

namespace {

// The answers arrive on the syscall thread; the operation ends on the main thread, in order.
constexpr Qt::ConnectionType kFromEventLoop = Qt::QueuedConnection;

} // namespace

cReconfigurationShow::cReconfigurationShow() : mAlive(std::make_shared<int>(0)) {}

cReconfigurationShow::~cReconfigurationShow()
{
    mAlive.reset();
    // Not from one of its slots: the event loop may not run again to delete it later.
    mWaiting.reset();
}

sShowKey cReconfigurationShow::Key()
{
    return sShowKey(QString::fromLatin1(kShowName), SHOW_LOCATION_INTERNAL, 0, QString());
}

cReconfigurationShow::sOperation cReconfigurationShow::Begin(cShowManagerClient* client, const char* operation,
                                                             tDone done)
{
    Cancel();
    mWaiting = std::make_unique<QObject>();
    mDone = std::move(done);
    // Answers already queued when the operation ends, or this object goes, find it gone.
    sOperation begun;
    begun.mFinish = [this, alive = std::weak_ptr<int>(mAlive), number = mOperation](bool ok) {
        if (!alive.expired())
            Finish(number, ok);
    };
    if (client == nullptr) {
        DebugErrTrace(TRACE_HERE, "No show client to %s the show \"%s\"", operation, kShowName);
        QTimer::singleShot(0, mWaiting.get(), [finish = begun.mFinish] { finish(false); });
        return begun;
    }
    begun.mReceiver = mWaiting.get();
    return begun;
}

void cReconfigurationShow::Finish(unsigned operation, bool ok)
{
    if (operation != mOperation || mWaiting == nullptr)
        return;
    tDone done = std::move(mDone);
    Cancel();
    if (done)
        done(ok);
}

void cReconfigurationShow::Cancel()
{
    ++mOperation;
    mDone = nullptr;
    // Deleted from the event loop: this may run in one of its slots.
    if (mWaiting != nullptr)
        mWaiting.release()->deleteLater();
}

void cReconfigurationShow::Store(cShowManagerClient* client, tDone done)
{
    const sOperation operation = Begin(client, "store", std::move(done));
    if (operation.mReceiver == nullptr)
        return;
    AwaitTakenThenEnd(*client, operation, "store", &cShowManagerClient::ShowArchiveResultRecieved,
                      cShowFileManager::ARCHIVE_STARTED, &cShowManagerClient::ShowArchived,
                      cShowFileManager::ARCHIVE_STORED);
    client->CreateShow(Key());
}

void cReconfigurationShow::Recall(cShowManagerClient* client, tDone done)
{
    const sOperation operation = Begin(client, "recall", std::move(done));
    if (operation.mReceiver == nullptr)
        return;
    // The last recalled show a newly found client is sent comes before this request is taken.
    AwaitTakenThenEnd(*client, operation, "recall", &cShowManagerClient::ShowRecallResultRecieved,
                      cShowFileManager::RECALL_STARTED, &cShowManagerClient::ShowRecallComplete,
                      cShowFileManager::RECALL_COMPLETE);
    client->RecallShow(Key(), false, false);
}

void cReconfigurationShow::AwaitTakenThenEnd(cShowManagerClient& client, const sOperation& operation,
                                             const char* what, tResultSignal taken, UBYTE started,
                                             tResultSignal ended, UBYTE succeeded)
{
    auto wasTaken = std::make_shared<bool>(false);
    QObject::connect(
        &client, taken, operation.mReceiver,
        [finish = operation.mFinish, wasTaken, what, started](UBYTE result) {
            if (result == started) {
                *wasTaken = true;
                return;
            }
            DebugErrTrace(TRACE_HERE, "The show file manager refused to %s \"%s\": %d", what, kShowName, int(result));
            finish(false);
        },
        kFromEventLoop);
    QObject::connect(
        &client, ended, operation.mReceiver,
        [finish = operation.mFinish, wasTaken, succeeded](UBYTE result) {
            if (*wasTaken)
                finish(result == succeeded);
        },
        kFromEventLoop);
}

void cReconfigurationShow::Delete(cShowManagerClient* client, tDone done)
{
    const sOperation operation = Begin(client, "delete", std::move(done));
    if (operation.mReceiver == nullptr)
        return;
    QObject::connect(
        client, &cShowManagerClient::ShowDeleteResultRecieved, operation.mReceiver,
        [finish = operation.mFinish](UBYTE result) {
            if (result != cShowFileManager::DELETE_DONE)
                DebugErrTrace(TRACE_HERE, "The show file manager could not delete \"%s\": %d", kShowName, int(result));
            finish(result == cShowFileManager::DELETE_DONE);
        },
        kFromEventLoop);
    client->DeleteShow(Key());
}
