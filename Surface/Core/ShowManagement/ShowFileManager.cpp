#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/ShowManagement/ShowFilePlacing.h"

#include "Common/Qt/RecursivelyRemoveDirectory.h"
#include "Common/Qt/SyncFS.h"
#include "Common/Qt/TextFields.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Shows/DiskUtilities.h"
#include "QRVCommon/Shows/DriveFolders.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/InputConfigurationArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MixConfigurationArchiverRestorer.h"

#include <QFile>
#include <QFileSystemWatcher>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kLastShowRecalledManager = "Last Show Recalled Manager";
constexpr const char* kActivationManager = "Show Recall Activation Manager";
// The last show's name in 0x1004: the result byte, 16 bytes and a NUL.
constexpr UWORD kLastShowMessageLength = 18;

// The path lies directly in the folder: a name from a message cannot lead out of it.
bool LiesInFolder(const QString& path, const QString& folder)
{
    return QFileInfo(path).absolutePath() == QDir(folder).absolutePath();
}

// The last show's name after the result byte: its UTF-8 bytes, cut where a character begins
// (a reader decodes UTF-8 and must never see half a character), and a NUL.
void PutShowName(cKVNetMessage& message, const QString& showName)
{
    const QByteArray name = TextFields::Utf8Field(showName, sShowKey::kMaximumNameBytes);
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(name.constData()), name.size(), 1);
    message.SetDataBufferUBYTE(0, 1 + name.size());
}

} // namespace

cShowFileManager::cShowFileManager(const sShowFileLocations& locations, const sShowFileManagerServices& services)
    : QObject(nullptr)
    , cNetObject(kObjectName, kNumberOfParameters, true, false)
    , mLocations(locations)
    , mServices(services)
{
    if (!mServices.mFreeDiskSpace)
        mServices.mFreeDiskSpace = DetermineFreeDiskSpace;
    if (!mLocations.mInternalShowDirectory.isEmpty() && !QDir().mkpath(mLocations.mInternalShowDirectory))
        DebugErrTrace(TRACE_HERE, "Could not create directory %s", qPrintable(mLocations.mInternalShowDirectory));
    RemoveTempDirectory();
    // A recall's tree set aside for removal when the program last ended.
    if (!mLocations.mTempShowDirectory.isEmpty())
        RecursivelyRemoveDirectory(QDir(mLocations.mTempShowDirectory).absolutePath() + QStringLiteral(".removed"),
                                   eEmptyParents::KEEP);
    // What a killed program was packing beside the shows.
    for (const QString& folder : {mLocations.mInternalShowDirectory, mLocations.mUserShowDirectory})
        if (!folder.isEmpty())
            RemoveAbandonedStagingFiles(folder);

    CreateArchiverRestorers();
    InitalizeShowFileLists();
    connect(this, &cShowFileManager::StartShowCompression, this, &cShowFileManager::CompressNewShow,
            Qt::QueuedConnection);
    WatchUserShows();
}

cShowFileManager::~cShowFileManager()
{
    mUserShowsWatch.reset();
    FinishFileWork();
    Unregister();
    mMixConfiguration.reset();
    mInputConfiguration.reset();
    mMembers.mMainSet.clear();
    mMembers.mRemainingSet.clear();
}

void cShowFileManager::FinishFileWork()
{
    StopUnpacking();
    JoinCompression();
    JoinTreeRemoval();
}

// Lists

QString cShowFileManager::PresentUSBDrive() const
{
    if (mServices.mUSBHotPlug == nullptr || !mServices.mUSBHotPlug->IsUSBPresent())
        return QString();
    const QString drive = mServices.mUSBHotPlug->GetUSBDriveDirectory();
    return !drive.isEmpty() && QFileInfo(drive).isDir() ? drive : QString();
}

QString cShowFileManager::ShowDirectory(eShowLocation location) const
{
    switch (location) {
    case SHOW_LOCATION_FACTORY:
        return mLocations.mFactoryShowDirectory;
    case SHOW_LOCATION_USER:
        return mLocations.mUserShowDirectory;
    case SHOW_LOCATION_INTERNAL:
        return mLocations.mInternalShowDirectory;
    case SHOW_LOCATION_USB:
        if (mServices.mUSBHotPlug == nullptr || mServices.mUSBHotPlug->GetUSBDriveDirectory().isEmpty())
            return QString();
        return mServices.mUSBHotPlug->GetUSBDriveDirectory() + mLocations.mUSBShowDirectory;
    default:
        return QString();
    }
}

std::vector<std::unique_ptr<cShow>>* cShowFileManager::ListOf(eShowLocation location)
{
    return const_cast<std::vector<std::unique_ptr<cShow>>*>(GetShowsList(location));
}

const std::vector<std::unique_ptr<cShow>>* cShowFileManager::GetShowsList(eShowLocation location) const
{
    switch (location) {
    case SHOW_LOCATION_FACTORY:
        return &mFactoryShows;
    case SHOW_LOCATION_USER:
        return &mUserShows;
    case SHOW_LOCATION_USB:
        return &mUSBShows;
    case SHOW_LOCATION_INTERNAL:
        return &mInternalShows;
    default:
        return nullptr;
    }
}

cShow* cShowFileManager::GetShow(const sShowKey& key) const
{
    if (const auto* list = GetShowsList(key.mLocation)) {
        for (const auto& show : *list) {
            if (show->GetShowKey() == key)
                return show.get();
        }
    }
    DebugErrTrace(TRACE_HERE, "Show not found for Key: %s", qPrintable(key.Description()));
    return nullptr;
}

bool cShowFileManager::CheckShowIsUnique(const sShowKey& key) const
{
    if (const auto* list = GetShowsList(key.mLocation)) {
        for (const auto& show : *list) {
            if (show->GetShowKey() == key)
                return false;
        }
    }
    return true;
}

void cShowFileManager::RemoveShowsByLocation(eShowLocation location)
{
    if (auto* list = ListOf(location))
        list->clear();
}

void cShowFileManager::BuildFileListForLocation(const QDir& directory, eShowLocation location)
{
    if (auto* list = ListOf(location))
        ListShowFiles(directory, location, *list);
}

void cShowFileManager::ListShowFiles(const QDir& directory, eShowLocation location,
                                     std::vector<std::unique_ptr<cShow>>& list)
{
    if (directory.path().isEmpty() || !directory.exists())
        return;
    const QString filter = QStringLiteral("*") + QLatin1String(cShow::kFileSuffix);
    // The filter applies to folders too, so only a folder named like a show is walked. Links are
    // never followed, so a link cannot bring a show from elsewhere or walk in a loop.
    const QFileInfoList entries = directory.entryInfoList({filter}, QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        if (entry.isDir())
            ListShowFiles(QDir(entry.absoluteFilePath()), location, list);
        else if (entry.isFile())
            list.push_back(std::make_unique<cShow>(entry, location));
    }
}

void cShowFileManager::CreateArchiverRestorers()
{
    mMixConfiguration = std::make_unique<cMixConfigurationArchiverRestorer>(*mServices.mRackDiscovery);
    mInputConfiguration = std::make_unique<cInputConfigurationArchiverRestorer>(*mServices.mRackDiscovery);
    if (mServices.mCreateMembers) {
        mMembers = mServices.mCreateMembers(*this);
    } else {
        auto gainTracking = std::make_unique<cGainTrackingArchiverRestorer>(*mServices.mRackDiscovery);
        mGainTracking = gainTracking.get();
        mMembers = CreateShowMembers(*this, std::move(gainTracking));
    }
    ULONG steps = mMixConfiguration->GetProgressSteps() + mInputConfiguration->GetProgressSteps();
    for (const auto& member : mMembers.mMainSet)
        steps += member->GetProgressSteps();
    for (const auto& member : mMembers.mRemainingSet)
        steps += member->GetProgressSteps();
    mTotalProgressSteps = UWORD(steps);
}

void cShowFileManager::InitalizeShowFileLists()
{
    BuildFileListForLocation(QDir(mLocations.mFactoryShowDirectory), SHOW_LOCATION_FACTORY);
    BuildFileListForLocation(QDir(mLocations.mUserShowDirectory), SHOW_LOCATION_USER);
    BuildFileListForLocation(QDir(mLocations.mInternalShowDirectory), SHOW_LOCATION_INTERNAL);
    CreateAssignments();
}

void cShowFileManager::CreateAssignments()
{
    if (gSystemBuilder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: the show file manager stays unlinked");
        // No rack will name its last show: a sync is answered with what is known here.
        mRackLastShowKnown = true;
        return;
    }
    const std::string rack = mServices.mRackDiscovery->GetUnitPrefix();
    const std::string lastShow = rack + kLastShowRecalledManager;
    const std::string activation = rack + kActivationManager;
    // The drive, the last shows and the grant are the watch's and the rack's: a peer's grant
    // would start a recall that no rack asked for.
    for (UWORD parameter : {P_USB_CHANGED, P_LAST_SHOW_RECALLED, P_RACK_LAST_SHOW_RECALLED, P_ACTIVATION_GRANTED})
        FollowLinkedSources(parameter);
    CreateAssignmentsUtility(cUSBHotPlugFileManager::kObjectName, cUSBHotPlugFileManager::kPresentParameter,
                             kObjectName, P_USB_CHANGED, false, 0, 1);
    CreateAssignmentsUtility(lastShow.c_str(), 0x1000, kObjectName, P_LAST_SHOW_RECALLED, true, 0, 0);
    CreateAssignmentsUtility(lastShow.c_str(), 0x1001, kObjectName, P_RACK_LAST_SHOW_RECALLED, false, 0, 1);
    CreateAssignmentsUtility(activation.c_str(), 0x1001, kObjectName, P_ACTIVATION_GRANTED, false, 0, 0);
    CreateAssignmentsUtility(kObjectName, P_ACTIVATION, activation.c_str(), 0x1000, false, 0, 0);
    CreateAssignmentsUtility(kObjectName, P_RECALL_COMPLETED, activation.c_str(), 0x1003, false, 0, 0);
}

bool cShowFileManager::HasEnoughFreeDiskSpaceForShowArchive() const
{
    return mServices.mFreeDiskSpace(mLocations.mDataDirectory) >= kMinimumFreeBytes;
}

// Messages

void cShowFileManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    switch (message.mMethod) {
    case CMD_SYNC:
        Sync(message);
        return;
    case CMD_ARCHIVE:
        Reply(message, REPLY_ARCHIVE, ArchiveShow(message));
        return;
    case CMD_RECALL:
        RecallShow(message);
        return;
    case CMD_DELETE:
        Reply(message, REPLY_DELETE, DeleteShow(message));
        return;
    case CMD_RENAME:
        Reply(message, REPLY_RENAME, ReNameShow(message));
        return;
    case CMD_COPY:
        Reply(message, REPLY_COPY, CopyShow(message));
        return;
    case CMD_FREE_SPACE:
        Reply(message, REPLY_FREE_SPACE, HasEnoughFreeDiskSpaceForShowArchive() ? 1 : 0);
        return;
    case CMD_ARCHIVE_COMPLETE:
        // Only the compression worker sends it, locally and to this object itself.
        if (message.mConnectionId == LOCAL_CONNECTION_ID && message.mSource == GetHandle() &&
            message.IsInPayload(0, 1))
            ActionArchiveComplete(message.GetDataBufferUBYTE(0));
        return;
    case CMD_USER_SHOWS_CHANGED:
        if (message.mConnectionId == LOCAL_CONNECTION_ID && message.mSource == GetHandle())
            RelistUserShows();
        return;
    case CMD_RECALL_UNPACKED:
        // Only the unpacking worker sends it, locally and to this object itself.
        if (message.mConnectionId == LOCAL_CONNECTION_ID && message.mSource == GetHandle() &&
            message.IsInPayload(0, 2))
            ActionRecallUnpacked(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
        return;
    case P_LAST_SHOW_RECALLED:
        TakeLastShowRecalled(message, 1, true);
        return;
    case P_RACK_LAST_SHOW_RECALLED:
        TakeLastShowRecalled(message, 0, false);
        RackLastShowRecalledKnown();
        return;
    case P_USB_CHANGED:
        USBHotplugChanged();
        return;
    case P_ACTIVATION:
        ActivationAnswered(message);
        return;
    case P_ACTIVATION_GRANTED:
        ActivationGranted();
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cShowFileManager::ActionTick()
{
    if (mArchiving)
        ArchiveComplete();
    if (mRestoreProgressReporting)
        CheckRecallWaits();
    if (mRestoring)
        RestoreComplete();
    if (mArchiveProgressReporting)
        InformByte(P_ARCHIVE_PROGRESS, UBYTE(((mArchiveProgress * 3) >> 2) + (mCompressionProgress.load() >> 2)));
    if (mRestoreProgressReporting)
        InformByte(P_RESTORE_PROGRESS, mRestoreProgress);
    if (mRequestAgain) {
        mRequestAgain = false;
        RequestPendingShowRecall();
    }
    // With no store, recall or request under way it rests; starting one wakes it.
    if (!mArchiving && !mRestoreProgressReporting && !mRestoring && !mArchiveProgressReporting && !mRequestAgain)
        RestFromTicks();
}

void cShowFileManager::SendToItself(UWORD command, std::initializer_list<UBYTE> payload)
{
    cMessagesPollLocker locker;
    cKVNetMessage message(UWORD(payload.size()));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = command;
    int offset = 0;
    for (UBYTE byte : payload)
        message.SetDataBufferUBYTE(byte, offset++);
    SyscallSendMessage(message);
}

void cShowFileManager::Reply(const cKVNetMessage& request, UWORD method, UBYTE result)
{
    AddressMessageTo(request.mConnectionId, request.mSource, method);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(result, 0);
    SyscallSendMessage(mMessage);
}

void cShowFileManager::InformKey(UWORD method, const sShowKey& key)
{
    PrepareOwnParameterMessage(method, sShowKey::kMessageLength);
    key.PutShowKeyInMessage(mMessage, method);
    InformOtherObjects(mMessage);
}

void cShowFileManager::InformByte(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cShowFileManager::InformLastShowRecalled(UBYTE result)
{
    InformShowRecalled(result, mLastShowRecalled);
}

void cShowFileManager::SendShowCompleteMessage(const QString& showName)
{
    InformShowRecalled(RECALL_COMPLETE, showName);
    PrepareOwnParameterMessage(P_RECALL_COMPLETED, 0);
    InformOtherObjects(mMessage);
}

void cShowFileManager::InformShowRecalled(UBYTE result, const QString& showName)
{
    PrepareOwnParameterMessage(P_LAST_SHOW_RECALLED, kLastShowMessageLength);
    mMessage.SetDataBufferUBYTE(result, 0);
    PutShowName(mMessage, showName);
    InformOtherObjects(mMessage);
}

void cShowFileManager::TakeLastShowRecalled(const cKVNetMessage& message, int offset, bool inform)
{
    if (!message.IsInPayload(offset, 1))
        return;
    const QByteArray bytes(reinterpret_cast<const char*>(message.GetDataBufferPointer() + offset),
                           message.GetLength() - offset);
    const int end = bytes.indexOf('\0');
    mLastShowRecalled = QString::fromUtf8(end >= 0 ? bytes.left(end) : bytes);
    if (inform)
        InformOtherObjects(message);
}

void cShowFileManager::Sync(const cKVNetMessage& request)
{
    for (eShowLocation location : {SHOW_LOCATION_FACTORY, SHOW_LOCATION_USER, SHOW_LOCATION_USB, SHOW_LOCATION_INTERNAL}) {
        for (const auto& show : *GetShowsList(location)) {
            AddressMessageTo(request.mConnectionId, request.mSource, P_SHOW_ADDED);
            show->GetShowKey().PutShowKeyInMessage(mMessage, P_SHOW_ADDED);
            SyscallSendMessage(mMessage);
        }
    }
    // The touch screen finds this manager and syncs before the rack has answered the link that
    // brings its stored name, at every start of the editor: answered at once, it would be told no
    // show was recalled, and Home would say so until the next recall.
    if (!mRackLastShowKnown) {
        const std::pair<UWORD, UWORD> requester(request.mConnectionId, request.mSource);
        if (std::find(mSyncsAwaitingLastShow.begin(), mSyncsAwaitingLastShow.end(), requester) ==
            mSyncsAwaitingLastShow.end())
            mSyncsAwaitingLastShow.push_back(requester);
        return;
    }
    SendLastShowRecalledTo(request.mConnectionId, request.mSource);
}

void cShowFileManager::SendLastShowRecalledTo(UWORD connectionId, UWORD handle)
{
    AddressMessageTo(connectionId, handle, P_LAST_SHOW_RECALLED);
    mMessage.SetLength(kLastShowMessageLength);
    mMessage.SetDataBufferUBYTE(RECALL_COMPLETE, 0);
    PutShowName(mMessage, mLastShowRecalled);
    SyscallSendMessage(mMessage);
}

void cShowFileManager::RackLastShowRecalledKnown()
{
    mRackLastShowKnown = true;
    const std::vector<std::pair<UWORD, UWORD>> waiting = std::move(mSyncsAwaitingLastShow);
    mSyncsAwaitingLastShow.clear();
    // A recall under way ends with its own name to the linked objects; a last show told now
    // would read as that recall's end.
    if (IsRecalling())
        return;
    for (const std::pair<UWORD, UWORD>& requester : waiting)
        SendLastShowRecalledTo(requester.first, requester.second);
}

UBYTE cShowFileManager::DeleteShow(const cKVNetMessage& request)
{
    sShowKey key;
    cShow* show = key.GetShowKeyFromMessage(request) ? GetShow(key) : nullptr;
    if (show == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cannot delete show, no show with this name exists.");
        DebugErrTrace(TRACE_HERE, "Show details: %s", qPrintable(key.Description()));
        return DELETE_NO_SUCH_SHOW;
    }
    const QString path = show->GetFileInfo().absoluteFilePath();
    if (!QFile::exists(path) || !QFile::remove(path)) {
        DebugErrTrace(TRACE_HERE, "Error Removing Show File: %s", qPrintable(key.Description()));
        return DELETE_FAILED;
    }
    auto* list = ListOf(key.mLocation);
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->get() == show) {
            list->erase(it);
            break;
        }
    }
    SyncFolder(QFileInfo(path).absolutePath());
    InformKey(P_SHOW_REMOVED, key);
    return DELETE_DONE;
}

UBYTE cShowFileManager::ReNameShow(const cKVNetMessage& request)
{
    sShowKey key;
    cShow* show = key.GetShowKeyFromMessage(request) ? GetShow(key) : nullptr;
    if (show == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cannot rename show, no show with this name exists.");
        DebugErrTrace(TRACE_HERE, "Show details: %s", qPrintable(key.Description()));
        return RENAME_NO_SUCH_SHOW;
    }
    const QString newName = sShowKey::GetNewNameFromMessage(request);
    // The new name comes from a peer and becomes a file name: one with a separator, a leading dot
    // or hidden characters would move the show out of its folder or hide it from every list.
    if (!sShowKey::IsFileSafeName(newName)) {
        DebugErrTrace(TRACE_HERE, "Cannot rename show %s to \"%s\"", qPrintable(key.Description()),
                      qPrintable(newName));
        return RENAME_FAILED;
    }
    const sShowKey target(newName, key.mLocation, key.mSize, key.mDate);
    if (!CheckShowIsUnique(target) || IsBeingStored(target)) {
        DebugErrTrace(TRACE_HERE, "Cannot rename show, a show with this name already exists.");
        DebugErrTrace(TRACE_HERE, "Show details: %s", qPrintable(target.Description()));
        return RENAME_NAME_EXISTS;
    }
    const sShowKey oldKey = show->GetShowKey();
    if (!show->ReNameShowFile(newName))
        return RENAME_FAILED;
    InformKey(P_SHOW_REMOVED, oldKey);
    InformKey(P_SHOW_ADDED, show->GetShowKey());
    return RENAME_DONE;
}

UBYTE cShowFileManager::CopyShow(const cKVNetMessage& request)
{
    // Every refusal is answered, and the one who asked tells the person why: the details go to
    // the event log, as no fault of the program.
    sShowKey key;
    cShow* show = key.GetShowKeyFromMessage(request) ? GetShow(key) : nullptr;
    if (show == nullptr) {
        DebugDiagnosticTrace(TRACE_HERE, "Cannot copy show, no show with this name exists.");
        DebugDiagnosticTrace(TRACE_HERE, "Show details: %s", qPrintable(key.Description()));
        return COPY_NO_SUCH_SHOW;
    }
    const eShowLocation targetLocation = key.mLocation == SHOW_LOCATION_USB ? SHOW_LOCATION_USER : SHOW_LOCATION_USB;
    const sShowKey target(key.mName, targetLocation, key.mSize, key.mDate);
    if (!CheckShowIsUnique(target) || IsBeingStored(target)) {
        DebugDiagnosticTrace(TRACE_HERE, "Cannot copy show, a show with this name already exists.");
        DebugDiagnosticTrace(TRACE_HERE, "Show details: %s", qPrintable(target.Description()));
        return COPY_NAME_EXISTS;
    }
    const QString drive = targetLocation == SHOW_LOCATION_USB ? PresentUSBDrive() : QString();
    if (targetLocation == SHOW_LOCATION_USB && drive.isEmpty()) {
        DebugDiagnosticTrace(TRACE_HERE, "Cannot copy show %s: no USB drive is present", qPrintable(key.Description()));
        return COPY_FAILED;
    }
    const QString folder = ShowDirectory(targetLocation);
    const QString targetPath = folder + show->GetFileInfo().fileName();
    QString failure;
    if (!folder.isEmpty() && !MakeFolderBelow(drive, folder, &failure)) {
        DebugDiagnosticTrace(TRACE_HERE, "Cannot copy show %s: %s", qPrintable(key.Description()), qPrintable(failure));
        return COPY_FAILED;
    }
    if (folder.isEmpty() || !LiesInFolder(targetPath, folder) ||
        !QFile::copy(show->GetFileInfo().absoluteFilePath(), targetPath)) {
        DebugDiagnosticTrace(TRACE_HERE, "Could not copy show %s to %s", qPrintable(key.Description()),
                      qPrintable(targetPath));
        return COPY_FAILED;
    }
    ListOf(targetLocation)->push_back(std::make_unique<cShow>(QFileInfo(targetPath), targetLocation));
    SyncFolder(folder);
    InformKey(P_SHOW_ADDED, ListOf(targetLocation)->back()->GetShowKey());
    return COPY_DONE;
}

void cShowFileManager::USBHotplugChanged()
{
    RemoveShowsByLocation(SHOW_LOCATION_USB);
    if (!PresentUSBDrive().isEmpty())
        BuildFileListForLocation(QDir(ShowDirectory(SHOW_LOCATION_USB)), SHOW_LOCATION_USB);
    ReSyncUSB();
}

void cShowFileManager::ReSyncUSB()
{
    InformByte(P_LIST_REPLACED, SHOW_LOCATION_USB);
    for (const auto& show : mUSBShows)
        InformKey(P_SHOW_ADDED, show->GetShowKey());
}

QString cShowFileManager::TempShowTree() const
{
    return mLocations.mTempShowDirectory + QLatin1String(kShowDirectory);
}

#include "moc_ShowFileManager.cpp"
