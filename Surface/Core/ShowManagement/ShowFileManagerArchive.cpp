#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include "Common/Qt/RecursivelyRemoveDirectory.h"
#include "Common/Qt/SyncFS.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/Shows/DriveFolders.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "Surface/Core/ShowManagement/ShowFilePlacing.h"
#include "Surface/Core/ShowManagement/InputConfigurationArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MixConfigurationArchiverRestorer.h"

#include <QFile>
#include <QTextStream>

// Storing a show: every member writes into the temporary tree, then the tree is packed into the
// location's folder under a hidden name and moved to its place once whole: over the old file of
// a show stored again under its name, and for a new show only where no file has come meanwhile.

UBYTE cShowFileManager::ArchiveShow(const cKVNetMessage& request)
{
    // A refused store is answered, and the one who asked tells the person why (the window does,
    // for every store): the details go to the event log, as no fault of the program.
    sShowKey key;
    if (!key.GetShowKeyFromMessage(request))
        return ARCHIVE_LOCATION_REFUSED;
    if (IsBusy()) {
        DebugDiagnosticTrace(TRACE_HERE, "Cannot store show %s while a show is stored or recalled", qPrintable(key.mName));
        return ARCHIVE_BUSY;
    }
    if (!key.HasFileSafeName()) {
        DebugDiagnosticTrace(TRACE_HERE, "Cannot store show, \"%s\" is not a show name", qPrintable(key.mName));
        return ARCHIVE_LOCATION_REFUSED;
    }
    if (key.mLocation == SHOW_LOCATION_USB && PresentUSBDrive().isEmpty()) {
        DebugDiagnosticTrace(TRACE_HERE, "Cannot store show \"%s\": no USB drive is present", qPrintable(key.mName));
        return ARCHIVE_LOCATION_REFUSED;
    }
    switch (key.mLocation) {
    case SHOW_LOCATION_USER:
    case SHOW_LOCATION_USB:
        if (!CheckShowIsUnique(key)) {
            DebugDiagnosticTrace(TRACE_HERE, "Cannot store show, a show with this name already exists.");
            DebugDiagnosticTrace(TRACE_HERE, "Show details: %s", qPrintable(key.Description()));
            return ARCHIVE_NAME_EXISTS;
        }
        if (ShowDirectory(key.mLocation).isEmpty()) {
            DebugDiagnosticTrace(TRACE_HERE, "Cannot store show, no folder for %s", qPrintable(key.Description()));
            return ARCHIVE_LOCATION_REFUSED;
        }
        return ArchiveShow(key);
    case SHOW_LOCATION_INTERNAL:
        return ArchiveShow(key);
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled show location: %d", int(key.mLocation));
        return ARCHIVE_LOCATION_REFUSED;
    }
}

UBYTE cShowFileManager::ArchiveShow(const sShowKey& key)
{
    mArchiveKey = key;
    // Only a listed show (the internal one, stored again) has a file its store may replace.
    mArchiveReplaces = !CheckShowIsUnique(key);
    JoinTreeRemoval();
    RemoveTempDirectory();
    const QDir tree(TempShowTree());
    QDir().mkpath(tree.absolutePath());
    QFile version(tree.absoluteFilePath(kVersionFile));
    if (!version.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        DebugDiagnosticTrace(TRACE_HERE, "Could not open file %s", qPrintable(version.fileName()));
        return ARCHIVE_VERSION_FILE_FAILED;
    }
    {
        QTextStream stream(&version);
        stream << kCurrentShowVersion << '\n';
    }
    version.close();

    mArchiving = true;
    mArchiveProgressReporting = true;
    WakeForTicks();
    mArchiveProgress = 0;
    mCompressionProgress = 0;
    mArchiveStallTicks = 0;
    mLastArchiveActivity = 0;
    mMixConfiguration->Archive(tree);
    mInputConfiguration->Archive(tree);
    for (const auto& member : mMembers.mMainSet)
        member->Archive(tree);
    for (const auto& member : mMembers.mRemainingSet)
        member->Archive(tree);
    ArchiveComplete();
    return ARCHIVE_STARTED;
}

void cShowFileManager::ArchiveComplete()
{
    std::vector<cArchiverRestorerBase*> all = {mMixConfiguration.get(), mInputConfiguration.get()};
    for (const auto& member : mMembers.mMainSet)
        all.push_back(member.get());
    for (const auto& member : mMembers.mRemainingSet)
        all.push_back(member.get());
    const cArchiverRestorerBase* waiting = nullptr;
    ULONG sum = 0;
    ULONG activity = 0;
    for (const cArchiverRestorerBase* member : all) {
        if (waiting == nullptr && !member->GetArchiveComplete())
            waiting = member;
        sum += member->GetArchiveProgress();
        activity += member->GetArchiveActivity();
    }
    mArchiveProgress = mTotalProgressSteps != 0 ? UBYTE(sum * 255 / mTotalProgressSteps) : 0;
    if (waiting != nullptr) {
        mArchiveStallTicks = activity != mLastArchiveActivity ? 0 : mArchiveStallTicks + 1;
        mLastArchiveActivity = activity;
        // A member that never completes would hold the store, and the show's name, for ever.
        if (mArchiveStallTicks > kStallTicks)
            FailArchive(waiting->GetMemberName());
        return;
    }
    mArchiving = false;
    // A show missing a member's files must not be reported stored.
    for (const cArchiverRestorerBase* member : all) {
        if (member->GetArchiveFailed()) {
            FailArchive(member->GetMemberName());
            return;
        }
    }
    mCompressing = true;
    Q_EMIT StartShowCompression();
}

void cShowFileManager::FailArchive(const char* member)
{
    // Told as every failed store is: the event log keeps which member held it up.
    DebugDiagnosticTrace(TRACE_HERE, "Show \"%s\" not stored: %s did not complete", qPrintable(mArchiveKey.mName),
                         member);
    mArchiving = false;
    mCompressing = false;
    mArchiveProgressReporting = false;
    RemoveTempDirectory();
    InformByte(P_ARCHIVE_COMPLETE, ARCHIVE_STORE_FAILED);
}

void cShowFileManager::CompressNewShow()
{
    const QString folder = ShowDirectory(mArchiveKey.mLocation == SHOW_LOCATION_INTERNAL || mArchiveKey.mLocation == SHOW_LOCATION_USB
                                             ? mArchiveKey.mLocation
                                             : SHOW_LOCATION_USER);
    JoinCompression();
    const QString output = folder + mArchiveKey.mName + QLatin1String(cShow::kFileSuffix);
    // The drive must still be the one told present when the show is packed; its folder is never
    // made.
    const cUSBHotPlugFileManager::sDriveIdentity drive =
        mArchiveKey.mLocation == SHOW_LOCATION_USB && mServices.mUSBHotPlug != nullptr
            ? mServices.mUSBHotPlug->PresentDrive()
            : cUSBHotPlugFileManager::sDriveIdentity();
    const bool replace = mArchiveReplaces;
    // Packed off the GUI thread, which only starts the work here. A full show is a thousand
    // files, and a USB drive is flushed after them: packed on the GUI thread, the window would
    // stand still for all of it, and the storing popup's bar, whose last quarter is this packing,
    // would not move until it jumped to the end.
    mCompression = std::thread([this, folder, output, drive, replace] { Compress(folder, output, drive, replace); });
}

void cShowFileManager::Compress(QString folder, QString outputFile, cUSBHotPlugFileManager::sDriveIdentity drive,
                                bool replace)
{
    const QString inputDirectory = TempShowTree();
    const QString driveFolder = drive.mDrive;
    bool stored = false;
    // A store that fails here is told as every failed store is; the event log keeps why.
    QString failure;
    if (folder.isEmpty()) {
        DebugDiagnosticTrace(TRACE_HERE, "Cannot store show %s: its location has no folder", qPrintable(outputFile));
    } else if (!driveFolder.isEmpty() && !cUSBHotPlugFileManager::IsStillPresent(drive)) {
        DebugDiagnosticTrace(TRACE_HERE, "Cannot store show %s: the USB drive %s has gone", qPrintable(outputFile),
                             qPrintable(driveFolder));
    } else if (!MakeFolderBelow(driveFolder, folder, &failure)) {
        DebugDiagnosticTrace(TRACE_HERE, "Cannot store show %s: %s", qPrintable(outputFile), qPrintable(failure));
    } else {
        // The tree's entries are named from its own folder ("Show/..."); the file is the show's
        // name and ".tar.gz" exactly, whatever dots the name holds.
        qint64 totalBytes = 0;
        const QStringList inputs = cArchiveManager::GetRecursiveFilePathList(inputDirectory, totalBytes);
        const QStringList names =
            cArchiveManager::GetArchiveFilePathList(inputs, QFileInfo(QDir(inputDirectory).absolutePath()).absolutePath());
        // A drive's show folder is met only here; what a killed program packed there goes first.
        RemoveAbandonedStagingFiles(folder);
        const QString packed = StagingFileName(folder);
        stored = cArchiveManager::Archive(inputs, totalBytes, names, packed, COMPRESSION_GZIP, this) &&
                 PlaceShowFile(packed, outputFile, replace);
        if (!stored)
            QFile::remove(packed);
    }
    // The archive is synced as it is renamed into place; its folder holds the rename.
    if (stored && !driveFolder.isEmpty())
        SyncFolder(folder);
    RemoveTempDirectory();
    SendToItself(CMD_ARCHIVE_COMPLETE, {UBYTE(stored ? ARCHIVE_STORED : ARCHIVE_STORE_FAILED)});
}

void cShowFileManager::JoinCompression()
{
    if (mCompression.joinable())
        mCompression.join();
}

void cShowFileManager::ProgressUpdate(qint64 bytesDone, qint64 bytesTotal)
{
    if (bytesTotal > 0)
        mCompressionProgress = UBYTE(bytesDone * 255 / bytesTotal);
}

void cShowFileManager::Finished()
{
    mCompressionProgress = 255;
    mArchiveProgressReporting = false;
}

void cShowFileManager::ActionArchiveComplete(UBYTE result)
{
    if (!mCompressing)
        return;
    JoinCompression();
    mCompressing = false;
    mArchiveProgressReporting = false;
    const eShowLocation location = mArchiveKey.mLocation;
    const QString path = ShowDirectory(location) + mArchiveKey.mName + QLatin1String(cShow::kFileSuffix);
    if (result == ARCHIVE_STORED && location == SHOW_LOCATION_USB && PresentUSBDrive().isEmpty()) {
        // Packed onto the drive, which has gone since: its list is empty until one is back.
        DebugErrTrace(TRACE_HERE, "Show \"%s\" stored, but the USB drive has gone", qPrintable(mArchiveKey.mName));
    } else if (result == ARCHIVE_STORED) {
        auto* list = ListOf(location);
        auto show = std::make_unique<cShow>(QFileInfo(path), location);
        bool replaced = false;
        // A show stored again under its name (the internal one) keeps its one place in the list.
        for (auto& listed : *list) {
            if (listed->GetShowKey() == show->GetShowKey()) {
                listed = std::move(show);
                InformKey(P_SHOW_ADDED, listed->GetShowKey());
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            list->push_back(std::move(show));
            InformKey(P_SHOW_ADDED, list->back()->GetShowKey());
        }
        // A show a person stored holds the settings the system has now, as a recalled one does:
        // it is the last show, which Home names and the rack keeps over a restart (Home said
        // nothing until the next recall). Told with a result of its own, which ends no recall
        // for those waiting on one. The internal show the editor stores for itself is not.
        if (location == SHOW_LOCATION_USER || location == SHOW_LOCATION_USB) {
            mLastShowRecalled = mArchiveKey.mName;
            InformLastShowRecalled(LAST_SHOW_STORED);
        }
    } else {
        // A failed store leaves no file: a listed show without one could be neither recalled nor
        // deleted.
        DebugDiagnosticTrace(TRACE_HERE, "Show \"%s\" could not be compressed", qPrintable(mArchiveKey.mName));
    }
    InformByte(P_ARCHIVE_COMPLETE, result == ARCHIVE_STORED ? ARCHIVE_STORED : ARCHIVE_STORE_FAILED);
}

void cShowFileManager::RemoveTempDirectoryOffThePath()
{
    // A recalled show's tree is a thousand files and takes a tenth of a second to remove: it is
    // renamed out of the way at once and removed on a worker, which the next store, or the next
    // recall's unpacking worker, waits for.
    JoinTreeRemoval();
    if (mLocations.mTempShowDirectory.isEmpty())
        return;
    const QString tree = QDir(mLocations.mTempShowDirectory).absolutePath();
    const QString removed = tree + QStringLiteral(".removed");
    // The tree set aside lies beside the live one, which is made again in the same folder while
    // the set-aside one goes: that folder stays.
    RecursivelyRemoveDirectory(removed, eEmptyParents::KEEP);
    if (!QFileInfo::exists(tree))
        return;
    if (!QDir().rename(tree, removed)) {
        RemoveTempDirectory();
        return;
    }
    mTreeRemoval = std::thread([removed] { RecursivelyRemoveDirectory(removed, eEmptyParents::KEEP); });
}

void cShowFileManager::JoinTreeRemoval()
{
    if (mTreeRemoval.joinable())
        mTreeRemoval.join();
}

void cShowFileManager::RemoveTempDirectory()
{
    // The whole folder: an extracted show may hold entries beside its "Show".
    if (!mLocations.mTempShowDirectory.isEmpty())
        RecursivelyRemoveDirectory(mLocations.mTempShowDirectory);
}
