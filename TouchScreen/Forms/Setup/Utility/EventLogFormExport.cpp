// The event log form's copy to the USB drive: the collected logs of every unit, the local
// surface's when the aggregator had no surface to ask, and the system report, packed into one
// archive on the drive by a worker, and only while the drive the copy began with is there.
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"
#include "QRVCommon/TouchScreen/UIManagers/LiveUnitLookup.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProgressBar.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogExport.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogPacking.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

cEventLogForm::tHardwareStateText& HardwareStateText()
{
    static cEventLogForm::tHardwareStateText text;
    return text;
}

} // namespace

void cEventLogForm::ShowPackingProgress()
{
    cProgressBar* bar = mPopups[POPUP_COPYING] != nullptr ? mPopups[POPUP_COPYING]->GetProgressBar() : nullptr;
    if (mPacking == nullptr || bar == nullptr)
        return;
    const cEventLogPacking::sProgress progress = mPacking->Progress();
    bar->ProgressUpdate(progress.mBytesDone, progress.mBytesTotal);
    if (progress.mFinished)
        bar->Finished();
}

void cEventLogForm::SetHardwareStateText(tHardwareStateText text)
{
    HardwareStateText() = std::move(text);
}

void cEventLogForm::CopyLogsToUSBPressed()
{
    // The last copy's archive is still being written, maybe by a form gone since: the export
    // folder is that copy's until it ends.
    if (mPacking != nullptr || cEventLogPacking::AnyUnderWay())
        return;
    if (cPopupMessage* copying = mPopups[POPUP_COPYING])
        copying->UpdateProgress(0);
    ShowPopup(POPUP_COPYING);
    mCopyUnderWay = true;
    // The logs go to the drive the copy was asked for, or nowhere.
    mCopyDrive = mUSBManager != nullptr ? mUSBManager->PresentDrive() : cUSBHotPlugFileManager::sDriveIdentity();
    // The aggregator may start nothing (a copy already running, an export folder it cannot
    // empty); the wait for its answer is bounded.
    mCopyTimer.start();
    mAggregator->SafeCopyLogFiles();
}

void cEventLogForm::AbandonCopy()
{
    mCopyTimer.stop();
    mCopyUnderWay = false;
    if (mPopups[POPUP_COPYING] != nullptr && mPopups[POPUP_COPYING]->IsDisplaying())
        mPopups[POPUP_COPYING]->Close();
    QDir(cFileLocations::EventExportParentDirectory()).removeRecursively();
    ShowPopup(POPUP_WRITE_FAILED);
}

void cEventLogForm::CopyTimedOut()
{
    if (!mCopyUnderWay)
        return;
    DebugErrTrace(TRACE_HERE, "The event logs were not collected within %d ms", mCopyTimer.interval());
    AbandonCopy();
}

void cEventLogForm::LogsFinishedCopyingToUSB(bool ReceivedRemoteLogs)
{
    if (!mCopyUnderWay)
        return;
    const cUSBHotPlugFileManager::sDriveIdentity drive = mCopyDrive;
    if (drive.mIdentity.isEmpty() || mUSBManager == nullptr || !mUSBManager->IsUSBPresent()) {
        DebugErrTrace(TRACE_HERE, "No USB drive to copy the event logs to");
        AbandonCopy();
        return;
    }
    mCopyTimer.stop();
    mCopyUnderWay = false;
    const QString exportFolder = cFileLocations::EventExportParentDirectory();
    QDir().mkpath(exportFolder);
    DumpSystemInfo();

    if (!IsHealthySurfaceFound(false)) {
        QString error;
        if (!EventLogExport::CopyFolderRecursively(cFileLocations::SurfaceEventLogDirectory(),
                                                   exportFolder + QDir::separator() + QStringLiteral("Surface"), error))
            DebugErrTrace(TRACE_HERE, "%s", qPrintable(error));
    }

    // Packed off the GUI thread: a drive that stops answering mid-write would otherwise hang the
    // whole editor for as long. The
    // copying popup covers the form until the worker hands the end back. The worker tells this
    // form only by queued calls, and not at all once the form has let it go; the queue drops a
    // call still waiting when the form goes.
    const QString archive = EventLogExport::ArchivePath(drive.mDrive, QDateTime::currentDateTime());
    mPackingReceivedRemoteLogs = ReceivedRemoteLogs;
    mPacking = cEventLogPacking::Start(
        [packer = mPacker, exportFolder, archive, drive](cArchiveProgressListener* listener) {
            return packer(exportFolder, archive, drive, listener);
        },
        exportFolder,
        [this] { QMetaObject::invokeMethod(this, &cEventLogForm::ShowPackingProgress, Qt::QueuedConnection); },
        [this] { QMetaObject::invokeMethod(this, &cEventLogForm::PackingEnded, Qt::QueuedConnection); });
}

void cEventLogForm::PackingEnded()
{
    if (mPacking == nullptr)
        return;
    const EventLogExport::ePackResult result = mPacking->Result();
    mPacking.reset();
    LogsPacked(int(result), mPackingReceivedRemoteLogs);
}

// The worker has emptied the export folder already.
void cEventLogForm::LogsPacked(int result, bool receivedRemoteLogs)
{
    if (mPopups[POPUP_COPYING] != nullptr && mPopups[POPUP_COPYING]->IsDisplaying())
        mPopups[POPUP_COPYING]->Close();
    switch (EventLogExport::ePackResult(result)) {
    case EventLogExport::PACKED:
        if (!receivedRemoteLogs)
            ShowPopup(POPUP_KORVO_LOGS_MISSING);
        break;
    case EventLogExport::PACK_NO_SPACE:
        ShowPopup(POPUP_NO_SPACE);
        break;
    case EventLogExport::PACK_FAILED:
        ShowPopup(POPUP_WRITE_FAILED);
        break;
    }
}

void cEventLogForm::DumpSystemInfo()
{
    QFile file(cFileLocations::EventExportParentDirectory() + QDir::separator() + QStringLiteral("SystemInfo"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    EventLogExport::sSystemInfo info;
    sLiveUnits live;
    cLiveUnitLookup::Find(live);
    info.mLiveKorvo = live.mRack != nullptr;
    info.mLiveSurface = live.mSurface != nullptr;
    info.mVersions = cUIFirmwareVersions().GetAllVersionInfo();
    if (live.mSurface != nullptr)
        info.mSurfaceState = QString::fromLocal8Bit(live.mSurface->GetReportedSurfaceApplicationStateDescription());
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* korvo =
        live.mRack != nullptr ? live.mRack : (discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr);
    if (korvo != nullptr) {
        info.mHasKorvo = true;
        info.mKorvoIsLive = korvo == live.mRack;
        const int status = int(korvo->GetBootStatus());
        info.mKorvoHardwareState = HardwareStateText() ? HardwareStateText()(status)
                                                       : QStringLiteral("Boot status %1").arg(status);
        info.mMixer = korvo->GetMixerConfiguration();
        info.mInputs = korvo->GetInputConfiguration();
    }
    QTextStream stream(&file);
    EventLogExport::WriteSystemInfo(stream, info);
}
