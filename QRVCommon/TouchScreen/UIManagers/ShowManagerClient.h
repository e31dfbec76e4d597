#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/Shows/ShowKey.h"
#include "QRVCommon/TouchScreen/SceneClients/ServiceAddress.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

// The touch screen's view of the surface's "Show File Manager": a copy of the show lists of each
// location, the user's requests (store the current settings as a new show, recall, delete,
// rename, copy) queued and sent on the next tick in the order they were made, and the manager's
// results and progress as signals. It also keeps whether partial show recall is offered, in a
// small text file of its own.
//
// Requests made before the manager is found stay queued until it is; a lookup that fails is
// started again on the next tick, so a surface that makes its manager after the client still
// gets its requests. Nothing is ever sent to 0xFFFF. The result signals carry the
// manager's result bytes as it sends them (cShowFileManager's result values).
//
// Requests, queries and the flag run on the GUI thread; messages, the lookup's answer and the
// tick on the syscall thread, which emits every signal.
class cShowManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Show Manager Client";
    static constexpr const char* kFileManagerName = "Show File Manager";
    static constexpr int kNumberOfParameters = 12;

    enum eTransmitTask : int {
        SMC_TASK_DELETE = 0,
        SMC_TASK_ADD = 1,
        SMC_TASK_RENAME = 2,
        SMC_TASK_COPY = 3,
        SMC_TASK_RECALL = 4,
        SMC_TASK_NONE = 5,
    };

    // One queued request.
    struct sTransmitTask
    {
        sTransmitTask() = default;
        sTransmitTask(eTransmitTask task, const sShowKey& key, bool legacy, bool partial)
            : mTask(task), mKey(key), mLegacy(legacy), mPartial(partial)
        {
        }
        // A rename.
        sTransmitTask(const sShowKey& key, const QString& newName)
            : mTask(SMC_TASK_RENAME), mKey(key), mNewName(newName)
        {
        }

        eTransmitTask mTask = SMC_TASK_NONE;
        sShowKey mKey;
        QString mNewName;
        bool mLegacy = false;
        bool mPartial = false;
    };

    // Links the manager of the surface with that host name and starts looking it up; the flag
    // file's path is the program's unless given. A missing flag file is created "disabled".
    explicit cShowManagerClient(const QString& surfaceHostName, QObject* parent = nullptr,
                                const QString& partialRecallFilePath = QString());
    ~cShowManagerClient() override;

    // Each queues one request for the next tick.
    void CreateShow(sShowKey key);
    void RecallShow(sShowKey key, bool legacy, bool partial);
    void DeleteShow(sShowKey key);
    void RenameShow(sShowKey key, QString newName);
    void CopyShow(sShowKey key);

    // Each sends one request at once, from the calling thread; nothing, traced, before the
    // manager is found.
    void SendDiskSpaceQuery();
    void SendDeleteTask(const sShowKey& key);
    void SendAddTask(const sShowKey& key);
    void SendRenameTask(const sShowKey& key, const QString& newName);
    void SendCopyTask(const sShowKey& key);
    void SendRecallTask(const sShowKey& key, bool legacy, bool partial);

    // Appends a copy of the location's shows, sorted by name without regard to case.
    void GetShows(QList<sShowKey>& shows, eShowLocation location) const;
    // The location's list itself, without the lock: for the syscall thread only. Null for a
    // location without a list.
    const QList<sShowKey>* GetShowsList(eShowLocation location) const;
    // The name of the show last recalled; read on the syscall thread or after ShowRecalled.
    QString GetLastShowRecalled() const;
    // The show last sent to be stored, and to be copied (an empty key before the first), so that
    // what reports their results can name the show and where it was to go.
    sShowKey GetShowLastSentToStore() const;
    sShowKey GetShowLastSentToCopy() const;

    bool IsPartialRecallOn() const { return mPartialRecallOn; }
    // Stores the flag and rewrites its file at once.
    void UpdatePartialRecallEnabled(bool enabled);

    bool IsFileManagerFound() const { return mFileManager.IsFound(); }

    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;

Q_SIGNALS:
    void ShowsChanged(eShowLocation ShowLocation);
    void ShowArchived(UBYTE Result);
    void ShowRecalled(QString ShowName);
    void ShowRecallComplete(UBYTE Result);
    void ShowArchiveResultRecieved(UBYTE Result);
    void ShowRecallResultRecieved(UBYTE Result);
    void ShowDeleteResultRecieved(UBYTE Result);
    void ShowRenameResultRecieved(UBYTE Result);
    void ShowCopyResultRecieved(UBYTE Result);
    void QueryShowSpaceResponseReceived(bool EnoughSpace);
    void ArchiveProgressUpdated(UBYTE Progress);
    void RestoreProgressUpdated(UBYTE Progress);

private:
    void CreateAssignments();
    void Queue(const sTransmitTask& task);
    // Writes the task's request into the message; false for a task that sends nothing.
    static bool BuildRequest(const sTransmitTask& task, cKVNetMessage& message);
    // Under the task mutex.
    void NoteSent(const sTransmitTask& task);
    // Addresses and sends the request to the manager; false, traced, before it is found.
    bool SendToFileManager(cKVNetMessage& message);
    void SendNow(const sTransmitTask& task);
    void EmitResult(const cKVNetMessage& message);
    void AddShow(const cKVNetMessage& message);
    void RemoveShow(const cKVNetMessage& message);
    void ClearLocation(const cKVNetMessage& message);
    void ReceiveRecallComplete(const cKVNetMessage& message);
    QList<sShowKey>* ListOf(eShowLocation location);

    QList<sShowKey> mFactoryShows;
    QList<sShowKey> mUserShows;
    QList<sShowKey> mUSBShows;
    QList<sShowKey> mInternalShows;
    mutable std::recursive_mutex mShowListMutex;
    // Found on the syscall thread, read by the immediate requests on the GUI thread.
    std::atomic<UWORD> mFileManagerHandle{INVALID_HANDLE};
    std::atomic<UWORD> mFileManagerConnectionId{INVALID_CONNECTION_ID};
    cServiceAddress mFileManager;
    QString mLastShowRecalled;
    mutable std::recursive_mutex mTaskMutex;
    std::atomic<bool> mTasksPending{false};
    QList<sTransmitTask> mTransmitTasks;
    sShowKey mShowLastSentToStore;
    sShowKey mShowLastSentToCopy;
    QString mPartialRecallFilePath;
    bool mPartialRecallOn = false;

    // The flag file: false, then read it, or write "disabled" when there is none.
    void InitialisePartialRecall();
    void ReadPartialRecall();
    void WritePartialRecall();
};
