#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/Archive/ArchiveProgressListener.h"
#include "QRVCommon/Shows/ShowKey.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "Surface/Core/ShowManagement/SurfaceShowFiles.h"
#include "Surface/Core/ShowManagement/Show.h"

#include <QDir>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

class QFileSystemWatcher;
class cGainTrackingArchiverRestorer;
class cInputConfigurationArchiverRestorer;
class cMixConfigurationArchiverRestorer;
class cSceneManagerIntermediate;
class cShowFileManager;
class cStageBoxDiscoveryObjectBase;

// Where shows live. Every folder ends with a separator.
struct sShowFileLocations
{
    QString mFactoryShowDirectory;
    QString mUserShowDirectory;
    QString mInternalShowDirectory;
    // Relative: appended to the USB drive's folder.
    QString mUSBShowDirectory = QStringLiteral("Kelvane-Orvex/Shows/");
    // A show is assembled in, and extracted into, this folder's "Show".
    QString mTempShowDirectory;
    // Whose volume must have room for a new show.
    QString mDataDirectory;
};

// The members of a show: the main set in archive and restore order, and the set restored only
// once the main set and the current settings are done (the metering member).
struct sShowMembers
{
    std::vector<std::unique_ptr<cArchiverRestorerBase>> mMainSet;
    std::vector<std::unique_ptr<cArchiverRestorerBase>> mRemainingSet;
};

// What the show file manager works with besides its files.
struct sShowFileManagerServices
{
    // The surface's copy of the rack's state: its prefix, mixer and input configuration, and the
    // way to send the rack a configuration. Required.
    cStageBoxDiscoveryObjectBase* mRackDiscovery = nullptr;
    // The scene front end; may be null (traced when a recall needs it).
    cSceneManagerIntermediate* mSceneFrontEnd = nullptr;
    // The USB drive watch; null: no drive.
    const cUSBHotPlugFileManager* mUSBHotPlug = nullptr;
    // Drops the surface's current role (a show older than version 9 knows no roles).
    std::function<void()> mForceNoRole;
    // The bytes free on the volume of a path; unset: the volume's own figure.
    std::function<qint64(const QString&)> mFreeDiskSpace;
    // The surface's settings files and their owners, for the members that carry them.
    sSurfaceShowFiles mSurfaceFiles;
    // Builds the members; unset: the show's own set (CreateShowMembers).
    std::function<sShowMembers(cShowFileManager&)> mCreateMembers;
};

// "Show File Manager", the surface's keeper of show files. It lists the shows of the factory,
// user, USB and internal folders, answers its clients' show commands with one result byte,
// keeps every client's list in step through its parameters, and stores and recalls whole shows
// through its members: storing writes every member's files into a temporary tree and packs it
// off the GUI thread; recalling unpacks a show, has the rack grant the recall, sends the rack the
// show's mixer and input configuration, waits for both to be reported back, restores every
// member, recalls the current settings, restores the metering member last and reports the end
// once the rack has reported the current settings recalled.
//
// Commands, parameters and ticks run on the syscall thread; the compression and a recall's
// unpacking run on worker threads and hand their ends back as commands 264 and 270, so that no
// show file, however it inflates, holds the messages-poll lock. A recall's one answer (265) waits
// for its unpacking and checks and carries their outcome. Every wait is bounded: a member, the
// rack's grant, a configuration report or the rack's current-settings report that does not come
// ends the store or recall with result 1.
class cShowFileManager : public QObject, public cNetObject, public cArchiveProgressListener
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Show File Manager";
    static constexpr UWORD kNumberOfParameters = 12;
    static constexpr UBYTE kCurrentShowVersion = 10;
    static constexpr const char* kShowDirectory = "Show";
    static constexpr const char* kVersionFile = "Version.dat";
    // A member, the rack's grant or a configuration report may keep a store or recall waiting
    // this many ticks of 20 ms without progress before it is given up.
    static constexpr int kStallTicks = 1500;
    // At least this many bytes must be free for a new show (100 MiB).
    static constexpr qint64 kMinimumFreeBytes = 104857600;

    enum eCommand : UWORD {
        CMD_SYNC = 0x100,
        CMD_ARCHIVE = 0x101,
        CMD_RECALL = 0x102,
        CMD_DELETE = 0x103,
        CMD_RENAME = 0x104,
        CMD_COPY = 0x105,
        CMD_FREE_SPACE = 0x106,
        REPLY_ARCHIVE = 0x107,
        CMD_ARCHIVE_COMPLETE = 0x108,
        REPLY_RECALL = 0x109,
        REPLY_DELETE = 0x10A,
        REPLY_RENAME = 0x10B,
        REPLY_COPY = 0x10C,
        REPLY_FREE_SPACE = 0x10D,
        // Sent by the unpacking worker to this object itself: the result byte and the version.
        CMD_RECALL_UNPACKED = 0x10E,
        // Sent by this object to itself when the user shows' folder changed on disk.
        CMD_USER_SHOWS_CHANGED = 0x10F,
    };
    enum eParameter : UWORD {
        P_LIST_REPLACED = 0x1000,
        P_SHOW_ADDED = 0x1001,
        P_SHOW_REMOVED = 0x1002,
        P_ARCHIVE_COMPLETE = 0x1003,
        P_LAST_SHOW_RECALLED = 0x1004,
        P_RACK_LAST_SHOW_RECALLED = 0x1005,
        P_USB_CHANGED = 0x1006,
        P_ARCHIVE_PROGRESS = 0x1007,
        P_RESTORE_PROGRESS = 0x1008,
        P_ACTIVATION = 0x1009,
        P_ACTIVATION_GRANTED = 0x100A,
        P_RECALL_COMPLETED = 0x100B,
    };
    enum eShowArchiveRequestResult : UBYTE {
        ARCHIVE_STARTED = 0,
        ARCHIVE_NAME_EXISTS = 1,
        ARCHIVE_VERSION_FILE_FAILED = 2,
        ARCHIVE_LOCATION_REFUSED = 3,
        // A store or recall is running.
        ARCHIVE_BUSY = 4,
    };
    enum eShowArchiveCompleteResult : UBYTE { ARCHIVE_STORED = 0, ARCHIVE_STORE_FAILED = 1 };
    enum eShowRecallRequestResult : UBYTE {
        RECALL_STARTED = 0,
        RECALL_EXTRACTION_FAILED = 1,
        RECALL_VERSION_FILE_FAILED = 2,
        RECALL_VERSION_INVALID = 3,
        RECALL_NO_SUCH_SHOW = 4,
        RECALL_LEGACY_VERSION = 5,
        RECALL_BUSY = 6,
    };
    // LAST_SHOW_STORED ends no recall: a show a person stored has become the last show.
    enum eShowRecallCompleteResult : UBYTE { RECALL_COMPLETE = 0, RECALL_FAILED = 1, LAST_SHOW_STORED = 2 };
    enum eShowDeleteResult : UBYTE { DELETE_DONE = 0, DELETE_FAILED = 1, DELETE_NO_SUCH_SHOW = 2 };
    enum eShowReNameResult : UBYTE {
        RENAME_DONE = 0,
        RENAME_NAME_EXISTS = 1,
        RENAME_FAILED = 2,
        RENAME_NO_SUCH_SHOW = 3,
    };
    enum eShowCopyResult : UBYTE { COPY_DONE = 0, COPY_NAME_EXISTS = 1, COPY_FAILED = 2, COPY_NO_SUCH_SHOW = 3 };

    cShowFileManager(const sShowFileLocations& locations, const sShowFileManagerServices& services);
    ~cShowFileManager() override;
    // What the manager's end waits for, for a program that ends without deleting it (once the
    // syscall thread has stopped): the show file being packed is finished and placed, the removal
    // of a temporary tree ends, and an unpacking is stopped.
    void FinishFileWork();

    static UBYTE CurrentShowVersion() { return kCurrentShowVersion; }
    static bool IsValidShowVersion(UBYTE version) { return version >= 2 && version <= 10; }
    static bool IsCurrentShowVersion(UBYTE version) { return version == kCurrentShowVersion; }

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // Null for a location that has no list.
    const std::vector<std::unique_ptr<cShow>>* GetShowsList(eShowLocation location) const;
    // Traced when there is none.
    cShow* GetShow(const sShowKey& key) const;
    bool CheckShowIsUnique(const sShowKey& key) const;
    bool HasEnoughFreeDiskSpaceForShowArchive() const;
    // The folder of a location's shows; empty for one without (or no USB drive location set).
    QString ShowDirectory(eShowLocation location) const;
    // The USB drive's own folder while the drive is there (its watch tells it present and the
    // folder exists); empty otherwise. Nothing is stored or copied to a drive that is not there.
    QString PresentUSBDrive() const;
    const QString& GetLastShowRecalled() const { return mLastShowRecalled; }

    // The rack reported its mixer or input configuration (the surface root's fan-out ends here).
    void NewMixerConfiguration(bool showRecall);
    void NewInputConfiguration();
    // Tells the linked objects that a show operation outside this manager has completed (the
    // editor's connection to a live system): the show's name as the last one recalled, then the
    // recall's end. The manager's own last recalled show stays.
    void SendShowCompleteMessage(const QString& showName);

    void ProgressUpdate(qint64 bytesDone, qint64 bytesTotal) override;
    void Finished() override;

    // For the members the manager builds and for tests.
    const sShowFileLocations& Locations() const { return mLocations; }
    const sShowFileManagerServices& Services() const { return mServices; }
    // Whether the recall under way restores the surface's part alone.
    bool IsPartialRecall() const { return mPartialRecall; }
    const std::vector<std::unique_ptr<cArchiverRestorerBase>>& MainSet() const { return mMembers.mMainSet; }
    UWORD GetTotalProgressSteps() const { return mTotalProgressSteps; }
    const cGainTrackingArchiverRestorer* GetGainTrackingMember() const { return mGainTracking; }
    bool IsArchiving() const { return mArchiving || mCompressing; }
    // The members are still writing (before the compression).
    bool IsStoringMembers() const { return mArchiving; }
    bool IsRecalling() const { return mRestoreProgressReporting; }
    // A recall's show is being unpacked off the message path.
    bool IsUnpacking() const { return mUnpacking.load(); }
    UBYTE GetRestoreProgress() const { return mRestoreProgress; }
    // The temporary tree's top folder ("Show").
    QString TempShowTree() const;

Q_SIGNALS:
    void StartShowCompression();

public Q_SLOTS:
    void CompressNewShow();

private:
    // Lists and simple commands (ShowFileManager.cpp).
    std::vector<std::unique_ptr<cShow>>* ListOf(eShowLocation location);
    void BuildFileListForLocation(const QDir& directory, eShowLocation location);
    static void ListShowFiles(const QDir& directory, eShowLocation location, std::vector<std::unique_ptr<cShow>>& list);

    // The user shows' folder on disk (ShowFileManagerFolderWatch.cpp): a show file put there or
    // taken away by other means is listed or unlisted when the folder changes.
    void WatchUserShows();
    // GUI thread: the folder changed; the lists are the syscall thread's, which is told.
    void UserShowsFolderChanged();
    void RelistUserShows();
    void RemoveShowsByLocation(eShowLocation location);
    // The two configuration members and the gain tracking member, then the main set (the gain
    // tracking member in its place) and the remaining set; then the sum of their progress steps.
    void CreateArchiverRestorers();
    void InitalizeShowFileLists();
    void CreateAssignments();
    void Sync(const cKVNetMessage& request);
    UBYTE DeleteShow(const cKVNetMessage& request);
    UBYTE ReNameShow(const cKVNetMessage& request);
    UBYTE CopyShow(const cKVNetMessage& request);
    void USBHotplugChanged();
    void ReSyncUSB();
    void Reply(const cKVNetMessage& request, UWORD method, UBYTE result);
    // A command to this object itself from another thread (the compression, the folder watch),
    // handled on the syscall thread, where the lists and flags live.
    void SendToItself(UWORD command, std::initializer_list<UBYTE> payload);
    void InformKey(UWORD method, const sShowKey& key);
    void InformByte(UWORD method, UBYTE value);
    void InformLastShowRecalled(UBYTE result);
    void InformShowRecalled(UBYTE result, const QString& showName);
    void TakeLastShowRecalled(const cKVNetMessage& message, int offset, bool inform);
    void SendLastShowRecalledTo(UWORD connectionId, UWORD handle);
    // The rack has named the show it keeps as recalled last: the syncs that came before are
    // answered with it.
    void RackLastShowRecalledKnown();
    bool IsBusy() const { return mArchiving || mCompressing || mRestoreProgressReporting; }

    // Storing (ShowFileManagerArchive.cpp).
    UBYTE ArchiveShow(const cKVNetMessage& request);
    UBYTE ArchiveShow(const sShowKey& key);
    void ArchiveComplete();
    void FailArchive(const char* member);
    void ActionArchiveComplete(UBYTE result);
    void JoinCompression();
    // On the compression worker: packs the temporary tree into the file and removes the tree.
    // A drive folder given must still be there: only the folders below it are made.
    // Replace: the show was listed under its name at the start of the store, and its file may be
    // replaced; a new show's file is placed only where none is.
    void Compress(QString folder, QString outputFile, cUSBHotPlugFileManager::sDriveIdentity drive, bool replace);
    // The name of the show being stored is taken until its store has ended: no rename or copy
    // may bring a file there.
    bool IsBeingStored(const sShowKey& key) const { return (mArchiving || mCompressing) && mArchiveKey == key; }

    // Recalling (ShowFileManagerRecall.cpp).
    // Answers a request refused at once; one that starts is answered once its show is unpacked
    // and checked (ActionRecallUnpacked).
    void RecallShow(const cKVNetMessage& request);
    void StartUnpacking(const cShow& show, bool legacy, bool partial);
    UBYTE StopRecallRequest(UBYTE result, bool removeTree);
    // On the unpacking worker: extracts the show within a show's bounds and reads its version,
    // then hands both back as command 270. A refused show leaves no tree.
    void Unpack(QString showFile);
    // Checks the unpacked show, goes on with the recall when it may, and sends the asker the one
    // answer.
    void ActionRecallUnpacked(UBYTE result, UBYTE version);
    UBYTE ContinueRecall(UBYTE result, UBYTE version);
    void StopUnpacking();
    void ActivationAnswered(const cKVNetMessage& message);
    void ActivationGranted();
    void RequestPendingShowRecall();
    void CallRestorers(UBYTE version);
    void CallRemainingRestorers();
    void ConfigurationArrived();
    bool TakesPart(const cArchiverRestorerBase& member) const;
    void RestoreComplete();
    // Whether the rack has reported the current settings recalled (false while it is waited
    // for, or once the wait was given up and the recall ended); a failed report sets failed.
    bool RackRecallEnded(bool& failed);
    void EndRecall(UBYTE result);
    void CheckRecallWaits();
    void RemoveTempDirectory();
    void RemoveTempDirectoryOffThePath();
    void JoinTreeRemoval();

    sShowFileLocations mLocations;
    sShowFileManagerServices mServices;

    std::unique_ptr<cMixConfigurationArchiverRestorer> mMixConfiguration;
    std::unique_ptr<cInputConfigurationArchiverRestorer> mInputConfiguration;
    // The gain tracking member, owned by the main set; null under another member set.
    cGainTrackingArchiverRestorer* mGainTracking = nullptr;
    sShowMembers mMembers;
    UWORD mTotalProgressSteps = 0;

    std::vector<std::unique_ptr<cShow>> mFactoryShows;
    std::vector<std::unique_ptr<cShow>> mUserShows;
    std::vector<std::unique_ptr<cShow>> mUSBShows;
    std::vector<std::unique_ptr<cShow>> mInternalShows;
    QString mLastShowRecalled;
    // Lives on the thread that made the manager (the GUI thread).
    std::unique_ptr<QFileSystemWatcher> mUserShowsWatch;
    // Until the rack's answer to the link made at the start, the last show is not known yet, and
    // the syncs asked meanwhile (connection id, handle) wait for it.
    bool mRackLastShowKnown = false;
    std::vector<std::pair<UWORD, UWORD>> mSyncsAwaitingLastShow;

    // Storing.
    sShowKey mArchiveKey;
    bool mArchiveReplaces = false;
    bool mArchiving = false;
    bool mCompressing = false;
    // Switched off by the compression when it has finished, read on the syscall thread.
    std::atomic<bool> mArchiveProgressReporting{false};
    UBYTE mArchiveProgress = 0;
    std::atomic<UBYTE> mCompressionProgress{0};
    int mArchiveStallTicks = 0;
    ULONG mLastArchiveActivity = 0;
    std::thread mCompression;

    // Recalling.
    bool mRestoreProgressReporting = false;
    UBYTE mRestoreProgress = 0;
    bool mPartialRecall = false;
    bool mForceNoRole = false;
    UBYTE mPendingVersion = 0;
    bool mRecallPending = false;
    bool mRequestAgain = false;
    bool mActivationAccepted = false;
    bool mAwaitingConfigurations = false;
    bool mMixerConfigurationArrived = false;
    bool mInputConfigurationArrived = false;
    bool mRestoring = false;
    bool mRemainingPassStarted = false;
    bool mAwaitingRackRecall = false;
    int mRackRecallWaitTicks = 0;
    UBYTE mRestoreVersion = 0;
    int mRecallWaitTicks = 0;
    ULONG mLastRestoreSum = 0;
    // The recall being unpacked: who asked (answered once it is unpacked and checked), the show,
    // and what was asked.
    UWORD mRecallRequester = INVALID_HANDLE;
    UWORD mRecallRequesterConnection = LOCAL_CONNECTION_ID;
    QString mRecallShowName;
    bool mRecallLegacy = false;
    std::atomic<bool> mUnpacking{false};
    std::atomic<bool> mStopUnpack{false};
    std::thread mUnpack;
    // Removes the tree of the last recall, renamed aside.
    std::thread mTreeRemoval;
};

// The show's own members in their places, every one not yet carrying its area held by a default
// member, so that the order and the progress steps are the show's.
// The gain tracking member, made beside the configuration members, takes its place in the set;
// without one, the set makes its own.
sShowMembers CreateShowMembers(cShowFileManager& manager, std::unique_ptr<cGainTrackingArchiverRestorer> gainTracking);
sShowMembers CreateShowMembers(cShowFileManager& manager);
