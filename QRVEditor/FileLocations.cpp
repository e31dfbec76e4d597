#include "QRVEditor/FileLocations.h"

#include "QRVEditor/ProcessTemporaryFolder.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const char* const kVersionFolderName = "QRVV1.71";
const char* const kEventLogFileSuffix = "EventLog.log";

QString Folder(const QString& base, const QString& name)
{
    return base + name + QDir::separator();
}

// The stored bases, built once per root.
struct sLocations
{
    explicit sLocations(const QString& root)
    {
        mMakerDirectory = Folder(Folder(Folder(root + QDir::separator(), "Library"), "Application Support"), "Kelvane");
        const QString maker = Folder(mMakerDirectory, "Kelvane");
        const QString version = Folder(maker, kVersionFolderName);
        mDataDirectory = Folder(Folder(version, "QRVData"), "Vantor");
        mSharedDataDirectory = Folder(Folder(Folder(maker, "QRV"), "QRVData"), "Vantor");
        mPersistentDataDirectory = Folder(Folder(version, "QRVPersistentData"), "Vantor");
        mSurfacePersistentDataDirectory = Folder(Folder(version, "QRVPersistentData"), "Surface");
    }

    QString mMakerDirectory;
    QString mDataDirectory;
    QString mSharedDataDirectory;
    QString mPersistentDataDirectory;
    QString mSurfacePersistentDataDirectory;
};

QString& RootDirectory()
{
    static QString root;
    return root;
}

const sLocations& Locations()
{
    static sLocations locations(RootDirectory().isEmpty() ? QDir::homePath() : RootDirectory());
    static QString laidOutIn = RootDirectory();
    if (laidOutIn != RootDirectory()) {
        laidOutIn = RootDirectory();
        locations = sLocations(laidOutIn.isEmpty() ? QDir::homePath() : laidOutIn);
    }
    return locations;
}

QString Data(const char* name)
{
    return Locations().mDataDirectory + name;
}

QString Persistent(const char* name)
{
    return Locations().mPersistentDataDirectory + name;
}

// Made on first use, removed at the process's end or when asked.
cProcessTemporaryFolder& ProcessTemporaryFolder()
{
    static cProcessTemporaryFolder folder;
    return folder;
}

} // namespace

void cFileLocations::SetRootDirectory(const QString& folder)
{
    RootDirectory() = folder;
}

QString cFileLocations::BootedDirectory() { return Locations().mMakerDirectory; }
QString cFileLocations::DataDirectory() { return Locations().mDataDirectory; }
QString cFileLocations::PersistentDataDirectory() { return Locations().mPersistentDataDirectory; }

QString cFileLocations::FactoryDataDirectory()
{
    QDir programFolder(QCoreApplication::applicationDirPath());
    programFolder.cdUp();
    return Folder(programFolder.absolutePath() + QDir::separator(), "Resources");
}

QString cFileLocations::USBSaveDirectory() { return QStringLiteral("Kelvane-Orvex") + QDir::separator(); }
QString cFileLocations::TempDirectory()
{
    const QString path = ProcessTemporaryFolder().Path();
    // Without a system temporary folder the trees stay in the program's own data folder.
    return path.isEmpty() ? Folder(DataDirectory(), "Tmp") : path + QDir::separator();
}
void cFileLocations::RemoveTempDirectory()
{
    ProcessTemporaryFolder().Remove();
}
QString cFileLocations::TempShowDirectory() { return Folder(TempDirectory(), "TempShow"); }
QString cFileLocations::TempSceneImportDirectory() { return Folder(TempDirectory(), "SceneImport"); }
QString cFileLocations::SceneImportShowDirectory() { return Folder(TempSceneImportDirectory(), "Show"); }
QString cFileLocations::SceneImportScenesDirectory() { return Folder(SceneImportShowDirectory(), "Scenes"); }
QString cFileLocations::EventExportBaseDirectory() { return DataDirectory(); }
QString cFileLocations::SouthConfigDirectory() { return DataDirectory(); }
QString cFileLocations::USBDriveDirectory() { return Folder(DataDirectory(), "USB"); }
QString cFileLocations::USBHotplugFilePath() { return Data("usbpresent"); }
QString cFileLocations::SquishDirectory() { return Folder(DataDirectory(), "Squish"); }
QString cFileLocations::SquishObjectMapFilePath() { return SquishDirectory() + "objects.map"; }
QString cFileLocations::SquishObjectListFilePath() { return SquishDirectory() + "objects.js"; }

QString cFileLocations::ScenesDirectory() { return Folder(DataDirectory(), "Scenes"); }
QString cFileLocations::SurfaceScenesDirectory() { return Folder(ScenesDirectory(), "Surface"); }
QString cFileLocations::StageBoxScenesDirectory() { return Folder(ScenesDirectory(), "StageBox"); }
QString cFileLocations::LastLoadedCuelistFilePath() { return ScenesDirectory() + kLastLoadedCueListFileName; }
QString cFileLocations::SceneUpdateFiltersFilePath() { return ScenesDirectory() + kSceneUpdateFiltersFileName; }
QString cFileLocations::InternalShowDirectory() { return Folder(Folder(DataDirectory(), "Shows"), "Internal"); }
QString cFileLocations::UserShowDirectory() { return Folder(Folder(Locations().mSharedDataDirectory, "Shows"), "User"); }
QString cFileLocations::FactoryShowDirectory() { return Folder(FactoryDataDirectory(), "Factory Shows"); }
QString cFileLocations::USBShowDirectory() { return Folder(USBSaveDirectory(), "Shows"); }
QString cFileLocations::StageBoxLastRecalledShowFilePath() { return Data("StageBoxLastShowRecalled.dat"); }
QString cFileLocations::PartialRecallFilePath() { return Data("PartialRecallEnabled.dat"); }

QString cFileLocations::FactoryLibraryFilePath()
{
    return Folder(FactoryDataDirectory(), "Factory Libraries") + kLibraryFileName;
}

QString cFileLocations::UserLibraryFilePath()
{
    return Folder(Folder(Locations().mSharedDataDirectory, "Libraries"), "User") + kLibraryFileName;
}

QString cFileLocations::USBLibraryFilePath() { return Folder(USBSaveDirectory(), "Libraries") + kLibraryFileName; }
QString cFileLocations::FactoryShowsVersionFile() { return FactoryShowDirectory() + kHelpVersionFileName; }

QString cFileLocations::FactoryLibrariesVersionFile()
{
    return Folder(FactoryDataDirectory(), "Factory Libraries") + kHelpVersionFileName;
}

QString cFileLocations::SurfaceHostNameFilePath(int appType)
{
    switch (appType) {
    case APP_TYPE_DUAL_SCREEN_SURFACE:
        return Persistent("DualScreenSurfaceHostName.dat");
    case APP_TYPE_UNIFIED_SURFACE:
        return Persistent("UnifiedSurfaceHostName.dat");
    case APP_TYPE_EDITOR:
        return Persistent("VantorSurfaceHostName.dat");
    default:
        DebugErrTrace(TRACE_HERE, "SurfaceHostNameFilePath called with unknown eTouchScreenAppType: %d", appType);
        return Persistent("SurfaceHostName.dat");
    }
}

QString cFileLocations::FirmwareHistoryFilePath(int appType)
{
    switch (appType) {
    case APP_TYPE_DUAL_SCREEN_SURFACE:
        return Persistent("DualScreenFirmwareHistory.dat");
    case APP_TYPE_UNIFIED_SURFACE:
        return Persistent("UnifiedFirmwareHistory.dat");
    case APP_TYPE_EDITOR:
        return Persistent("VantorFirmwareHistory.dat");
    default:
        DebugErrTrace(TRACE_HERE, "FirmwareHistoryFilePath called with unknown eTouchScreenAppType: %d", appType);
        return Persistent("FirmwareHistory.dat");
    }
}

QString cFileLocations::UnitNameFilePath() { return Persistent("VantorUnitName.dat"); }
QString cFileLocations::StageBoxHostNameFilePath() { return Persistent("VantorStageBoxHostName.dat"); }
QString cFileLocations::StageBoxOfflineModeFilePath() { return Persistent("VantorStageBoxOfflineMode.dat"); }
QString cFileLocations::NetworkInterfacesFilePath() { return Data("interfaces"); }
QString cFileLocations::UserProfilesDirectory() { return Folder(PersistentDataDirectory(), "UserProfiles"); }
QString cFileLocations::SurfaceSRAMFilePath() { return Folder(DataDirectory(), "SRAM") + "Surface SRAM"; }
QString cFileLocations::AudioCoreSRAMFilePath() { return Folder(DataDirectory(), "SRAM") + "Audio Core SRAM"; }
QString cFileLocations::CustomMetersDirectory() { return Folder(DataDirectory(), "CustomMetering"); }
QString cFileLocations::QuickNameDirectory() { return Folder(DataDirectory(), "QuickName"); }
QString cFileLocations::PreferencesDirectory() { return Folder(DataDirectory(), "Preferences"); }
QString cFileLocations::PreferencesFilePath() { return PreferencesDirectory() + kPreferencesFileName; }
QString cFileLocations::FirmwareLanguageFilePath() { return Data("FirmwareLanguage.dat"); }
QString cFileLocations::FirmwareUpdateRequestFilePath() { return Data("update_requested"); }
QString cFileLocations::ExternalAppTypePath() { return Data("ExternalAppSetting.dat"); }
QString cFileLocations::VGAViewportPositionPath() { return Data("VGAPosition"); }
QString cFileLocations::PlaybackModeFilePath() { return Data("USBAudioPlaybackMode.dat"); }

QString cFileLocations::IPControllerStageBoxUpperKeyFunctionFilePath()
{
    return Data("IPControllerStageBoxUpperKeyFunction.dat");
}

QString cFileLocations::IPControllerStageBoxLowerKeyFunctionFilePath()
{
    return Data("IPControllerStageBoxLowerKeyFunction.dat");
}

QString cFileLocations::IPControllerSurfaceUpperKeyFunctionFilePath()
{
    return Data("IPControllerSurfaceUpperKeyFunction.dat");
}

QString cFileLocations::IPControllerSurfaceLowerKeyFunctionFilePath()
{
    return Data("IPControllerSurfaceLowerKeyFunction.dat");
}

QString cFileLocations::IPControllerDefaultCCShiftFunctionFilePath()
{
    return Data("IPControllerDefaultCCShiftFunction.dat");
}

QString cFileLocations::EventLogDirectory() { return Folder(PersistentDataDirectory(), "EventLogs"); }
QString cFileLocations::EventLogFileName() { return QStringLiteral("Vantor") + kEventLogFileSuffix; }

QString cFileLocations::SurfaceEventLogDirectory()
{
    return Folder(Locations().mSurfacePersistentDataDirectory, "EventLogs");
}

QString cFileLocations::EventExportParentDirectory() { return Data("ExportedEventLogs"); }

QString cFileLocations::EventExportDirectory()
{
    return Folder(EventExportParentDirectory() + QDir::separator(), "Vantor");
}

QString cFileLocations::StageBoxEventExportDirectory()
{
    return Folder(EventExportParentDirectory() + QDir::separator(), "StageBox");
}

QString cFileLocations::EventLogsTarTempFilePath() { return Data("EventLogs.tar.gz"); }
QString cFileLocations::USBEventLogArchive() { return Folder(USBSaveDirectory(), "EventLogs") + "All Logs %1.tar.gz"; }
QString cFileLocations::ClearHistoryTimeStamp() { return Data("ClearHistoryTimeStamp.dat"); }

QString cFileLocations::HelpDirectory() { return Folder(FactoryDataDirectory(), "Help"); }
QString cFileLocations::EditorHelpManual() { return HelpDirectory() + "OrvexVantorHelp.pdf"; }
QString cFileLocations::HelpEnableEditFileUSBPath() { return USBSaveDirectory() + "EnableHelpEdit.dat"; }
QString cFileLocations::DeviceFirmwareDirectory() { return Folder(FactoryDataDirectory(), "Device Firmware"); }
QString cFileLocations::RemtaFirmwarePath() { return DeviceFirmwareDirectory() + "RemtaFirmware.bin"; }
QString cFileLocations::RemvoFirmwarePath() { return DeviceFirmwareDirectory() + "RemvoFirmware.bin"; }
QString cFileLocations::RemkoFirmwarePath() { return DeviceFirmwareDirectory() + "RemkoFirmware.bin"; }
QString cFileLocations::RemgoFirmwarePath() { return DeviceFirmwareDirectory() + "RemgoFirmware.bin"; }
QString cFileLocations::RemtaFirmwareVersionPath() { return DeviceFirmwareDirectory() + "RemtaFirmwareVersion.txt"; }
QString cFileLocations::RemvoFirmwareVersionPath() { return DeviceFirmwareDirectory() + "RemvoFirmwareVersion.txt"; }
QString cFileLocations::RemkoFirmwareVersionPath() { return DeviceFirmwareDirectory() + "RemkoFirmwareVersion.txt"; }
QString cFileLocations::RemgoFirmwareVersionPath() { return DeviceFirmwareDirectory() + "RemgoFirmwareVersion.txt"; }
