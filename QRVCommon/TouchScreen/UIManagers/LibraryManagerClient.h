#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/Shows/LibraryData.h"
#include "QRVCommon/Shows/LibraryKey.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

// The touch screen's one view of the processing libraries. It keeps a copy of every library of
// the factory, user and USB locations of the surface's "Library File Manager", so that the
// library forms list, read and recall without asking the surface; it applies every change the
// file manager announces and sends the user's changes (delete, rename, copy, and the libraries
// it stores) back to it.
//
// Storing a library reads the current-store record of each processing object that plays one of
// the type's library objects into the library's slots; recalling writes one slot back into an
// object. These transfers run one at a time, in the order they were asked for, through a small
// state machine: look the object up, ask for its record (a store) or write the slot (a recall),
// then start the next. A step that gets no answer within kCommandTimeoutTicks is abandoned with
// a trace, so a silent object never holds up the commands behind it.
//
// Threads: the operations below are called on the GUI thread and only change the cache and the
// queues under the client's mutex; every message leaves from the syscall thread (the tick, the
// lookup answers and the store replies), where lookups are started too.
// LibraryChangedSignal is emitted on the thread that made the change, with the mutex held.
//
// A change whose file the manager could not write is taken back there: the manager puts this
// cache back as it was through the usual messages, then says so, and LibraryNotStored follows
// (on the syscall thread), for the person to be told.
class cLibraryManagerClient : public QObject, private cSeekObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Library Manager Client";
    static constexpr const char* kFileManagerName = "Library File Manager";
    static constexpr UWORD kNumberOfParameters = 10;
    // 18 bytes hold a name on the wire; beyond it a user location is full.
    static constexpr int kMaximumUserLibraries = 250;
    // How long one step of a store or recall may wait for its answer: 5 s of 20 ms ticks.
    static constexpr int kCommandTimeoutTicks = 250;

    enum eLibraryCopyResult { LMC_COPY_OK = 0, LMC_COPY_NOT_UNIQUE = 1, LMC_COPY_NOT_FOUND = 2 };
    enum eTransmitTask : int { LMC_TASK_DELETE = 0, LMC_TASK_ADD = 1, LMC_TASK_UPDATE = 2, LMC_TASK_NONE = 3 };
    enum eState : int {
        LMC_SEEK_STORE_TARGET = 0,
        LMC_GET_STORE = 1,
        LMC_SEEK_RECALL_TARGET = 2,
        LMC_SET_STORE = 3,
        LMC_IDLE = 4,
    };
    enum eEvent : int { LMC_EVENT_OK = 0, LMC_EVENT_FAIL = 1 };
    enum eAction : int {
        LMC_NO_ACTION = 0,
        LMC_TARGET_NOT_FOUND = 1,
        LMC_SEND_GET_STATUS = 2,
        LMC_STORE_STATUS = 3,
        LMC_GET_STATUS_FAILED = 4,
        LMC_SEND_SET_STATUS = 5,
        LMC_SET_STATUS_FAILED = 6,
    };
    // The store and recall machine: by state, then by event (found or replied OK, not found or
    // refused), the next state and the action to run.
    struct sTransition
    {
        eState mNextState;
        eAction mAction;
    };
    static const sTransition FSM[LMC_IDLE + 1][LMC_EVENT_FAIL + 1];

    struct sTransmitTask
    {
        eTransmitTask mTask = LMC_TASK_NONE;
        // For an update, the old key.
        sLibraryKey mKey;
        sLibraryKey mNewKey;
    };

    // One transfer between a library slot and a processing object; its kind is its type.
    struct sLibraryCommand
    {
        sLibraryCommand(const sLibraryKey& key, eLibraryObject object, const QString& path)
            : mKey(key), mLibraryObject(object), mObjectName(path)
        {
        }
        virtual ~sLibraryCommand() = default;
        int GetLibraryDataIndex() const { return mKey.GetLibraryObjectIndex(mLibraryObject); }

        sLibraryKey mKey;
        eLibraryObject mLibraryObject;
        QString mObjectName;
    };
    // Reads the object's record into the slot.
    struct sLibraryStoreCommand : sLibraryCommand
    {
        using sLibraryCommand::sLibraryCommand;
    };
    // Writes the slot into the object.
    struct sLibraryRecallCommand : sLibraryCommand
    {
        using sLibraryCommand::sLibraryCommand;
    };

    using tLibraries = std::vector<std::unique_ptr<cLibraryData>>;

    // Links the file manager of the surface with that host name ("" for the local one), then
    // looks it up. Construct under the messages-poll lock.
    explicit cLibraryManagerClient(const QString& surfaceHostName, QObject* parent = nullptr);
    ~cLibraryManagerClient() override;

    cLibraryManagerClient(const cLibraryManagerClient&) = delete;
    cLibraryManagerClient& operator=(const cLibraryManagerClient&) = delete;

    // Appends (the list is not cleared) the keys of the location's libraries in cache order.
    void GetLibraries(QList<sLibraryKey>& keys, eLibraryLocation location) const;
    void GetLibraries(QList<sLibraryKey>& keys, eLibraryLocation location, eLibraryType type) const;
    // Empty, traced, for a library that is not cached.
    QList<QList<UBYTE>> GetCopyOfLibraryDataList(const sLibraryKey& key) const;
    // Stays owned by the client; null when not cached.
    cLibraryData* GetLibraryData(const sLibraryKey& key) const;
    // Null for any other location. Not locked: read it where nothing changes the cache meanwhile.
    const tLibraries* GetLibrariesList(eLibraryLocation location) const;
    // Whether the user location has room for another library.
    bool GetLocalLibraryMemoryFree() const;
    bool CheckLibraryIsUnique(const sLibraryKey& key) const;
    // Takes the library when its key is unique at its location; otherwise false, caller keeps it.
    bool AddLibrary(std::unique_ptr<cLibraryData>& library);

    void DeleteLibrary(const sLibraryKey& key);
    eLibraryCopyResult CopyLibrary(const sLibraryKey& key, eLibraryLocation location);
    eLibraryCopyResult ReNameLibrary(const sLibraryKey& key, const QString& newName);
    void RemoveLibrariesByLocation(eLibraryLocation location);

    void SendDeleteLibraryMessage(const sLibraryKey& key);
    void SendAddLibraryMessage(const sLibraryKey& key);
    void SendUpdateLibraryMessage(const sLibraryKey& oldKey, const sLibraryKey& newKey);

    // Store and recall. The path list holds one path per library object of the key's type, in
    // the type's order; an empty path leaves that object out.
    void CreateLibrary(const sLibraryKey& key, const QList<QString>& objectPaths);
    void UpdateLibrary(const sLibraryKey& key, const QList<QString>& objectPaths);
    void RecallObjectFromLibrary(const sLibraryKey& key, eLibraryObject object, const QString& objectPath);

    eState GetState() const;
    int GetNumberOfQueuedCommands() const;

Q_SIGNALS:
    void LibraryChangedSignal(eLibraryLocation LibraryLocation);
    // The library of that name and type (an eLibraryType) was not stored: its file could not be
    // written.
    void LibraryNotStored(const QString& name, int type);

private:
    using tLock = std::lock_guard<std::recursive_mutex>;

    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    void CreateAssignments();
    // "Library not found. ..." and "Library not unique. ...", naming the key.
    static void TraceNotFound(const sLibraryKey& key);
    static void TraceNotUnique(const sLibraryKey& key);
    tLibraries* ListOf(int location);
    const tLibraries* ListOf(int location) const;
    cLibraryData* Find(const sLibraryKey& key) const;
    // Takes the library out of its list; null when not cached.
    std::unique_ptr<cLibraryData> Take(const sLibraryKey& key);
    void QueueTask(eTransmitTask task, const sLibraryKey& key, const sLibraryKey& newKey = sLibraryKey());

    // What the file manager sends.
    void AddLibrary(const cKVNetMessage& message);
    void DeleteLibrary(const cKVNetMessage& message);
    void UpdateLibrary(const cKVNetMessage& message);

    // The transmit queue, on the tick.
    void SendTasks();
    void SendDeleteTask(const sTransmitTask& task);
    void SendAddTask(const sTransmitTask& task);
    void SendUpdateTask(const sTransmitTask& task);
    void InformFileManager();

    // The store and recall machine.
    void AddObjects(const sLibraryKey& key, const QList<QString>& objectPaths);
    void AppendCommand(std::unique_ptr<sLibraryCommand> command);
    void StartHeadCommand();
    void StartLookup();
    void ProcessEvent(eEvent event, const cKVNetMessage* message);
    void SendGetStatus();
    void StoreStatus(const cKVNetMessage& reply);
    void GetStatusFailed();
    void SendSetStatus();
    void SetStatusFailed();
    void ProcessNextCommand();
    void TickCommand();
    void HandleReply(cKVNetMessage& message);

    QString mFileManagerPath;
    tLibraries mFactoryLibraries;
    tLibraries mUserLibraries;
    tLibraries mUSBLibraries;
    std::deque<std::unique_ptr<sLibraryCommand>> mCommandQueue;
    // The file manager's lookup is still to succeed; retried on every tick until it does.
    bool mInitialRequestsPending = true;
    bool mFileManagerSeekStarted = false;
    // A lookup found no file manager: the system builder gave up the links too, so they are
    // asked for again once it is found.
    bool mFileManagerWasMissing = false;
    UWORD mTargetHandle = INVALID_HANDLE;
    UWORD mTargetConnectionId = INVALID_CONNECTION_ID;
    eState mState = LMC_IDLE;
    bool mWaitingForStoreReply = false;
    // The head command's lookup is to be started on the next tick (the seek object is busy or
    // the command was queued on the GUI thread).
    bool mLookupToStart = false;
    // Ticks the head command has waited for its current answer.
    int mCommandTicks = 0;
    mutable std::recursive_mutex mMutex;
    std::atomic<bool> mTransmitPending{false};
    std::atomic<bool> mCommandsPending{false};
    std::deque<sTransmitTask> mTransmitTasks;
};

