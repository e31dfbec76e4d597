// The event log form's copy to the USB drive: the collected logs of every unit, the local
// surface's when the aggregator had no surface to ask, and the system report, packed into one
// archive on the drive.
#include "TouchScreen/Forms/Setup/EventLogForm.h"

#include "Common/Qt/SyncFS.h"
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

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTextStream>

namespace {

cEventLogForm::tHardwareStateText& HardwareStateText()
{
    static cEventLogForm::tHardwareStateText text;
    return text;
}

} // namespace

void cEventLogForm::SetHardwareStateText(tHardwareStateText text)
{
    HardwareStateText() = std::move(text);
}

void cEventLogForm::CopyLogsToUSBPressed()
{
    if (cPopupMessage* copying = mPopups[POPUP_COPYING])
        copying->UpdateProgress(0);
    ShowPopup(POPUP_COPYING);
    mCopyUnderWay = true;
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
    const QString drive = USBDriveDirectory();
    if (drive.isEmpty()) {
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

    const QString archive = EventLogExport::ArchivePath(drive, QDateTime::currentDateTime());
    cProgressBar* progress = mPopups[POPUP_COPYING] != nullptr ? mPopups[POPUP_COPYING]->GetProgressBar() : nullptr;
    const bool packed = cArchiveManager::ArchiveDirectory(exportFolder, archive, COMPRESSION_GZIP, progress);
    bool noSpace = false;
    if (!packed) {
        const QStorageInfo volume(drive);
        noSpace = volume.isValid() && volume.bytesAvailable() == 0;
        if (QFile::exists(archive) && !QFile::remove(archive))
            DebugErrTrace(TRACE_HERE, "Error removing bad archive file");
    }
    SyncFS();
    QDir(exportFolder).removeRecursively();
    if (mPopups[POPUP_COPYING] != nullptr && mPopups[POPUP_COPYING]->IsDisplaying())
        mPopups[POPUP_COPYING]->Close();
    if (packed) {
        if (!ReceivedRemoteLogs)
            ShowPopup(POPUP_KORVO_LOGS_MISSING);
    } else {
        ShowPopup(noSpace ? POPUP_NO_SPACE : POPUP_WRITE_FAILED);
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
