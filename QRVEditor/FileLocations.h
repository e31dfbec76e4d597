#pragma once

#include <QString>

// The file names other parts combine with the directories below.
constexpr const char* kLibraryFileName = "Library.dat";
constexpr const char* kHelpVersionFileName = "Version.txt";
constexpr const char* kCustomMeterFileNamePattern = "Custom%1.dat";
constexpr const char* kCueListFileName = "Cuelist.dat";
constexpr const char* kLastLoadedCueListFileName = "LastLoadedCuelist.dat";
constexpr const char* kChannelQuickNameFileName = "ChannelQuickName.dat";
constexpr const char* kPreferencesFileName = "Preferences.dat";
constexpr const char* kSceneUpdateFiltersFileName = "SceneUpdateFilters.dat";
constexpr const char* kUserProfileFileNamePattern = "User %1";
constexpr const char* kUserProfileFileExtension = "prof";
constexpr const char* kExternalScreenAppTypeFileName = "ExternalScreenAppType.dat";
constexpr const char* kExternalScreenVGAOffsetFileName = "ExternalScreenVGAOffset.dat";

// Which program asks for a type-dependent file: the console's dual-screen and unified surface
// software, or the editor, which always runs as type 2.
enum eAppType : int {
    APP_TYPE_DUAL_SCREEN_SURFACE = 0,
    APP_TYPE_UNIFIED_SURFACE = 1,
    APP_TYPE_EDITOR = 2,
};

// Where the program keeps its files. Every directory ends with a separator. Paths are worked out
// from the home folder (or the folder a test chose) on first use and kept; nothing is created
// here but the temporary folder: whoever writes into a directory creates it first, with its
// parents. Everything under the
// version folder ("QRVV1.71") belongs to this version of the program; only the user shows and
// library, and the factory content beside the program, are shared across versions. The USB paths
// are relative ("Kelvane-Orvex/..."): their callers put the drive's folder in front.
class cFileLocations
{
public:
    // Paths asked for from now on lie in that folder, laid out as in the home folder; an empty
    // folder goes back to the home folder. For tests, which keep every file in a folder of their
    // own; paths handed out before stay what they were.
    static void SetRootDirectory(const QString& folder);

    // Roots and working directories.
    static QString BootedDirectory();
    static QString DataDirectory();
    static QString PersistentDataDirectory();
    // The parent of the program's own folder, then "Resources" (needs the Qt application).
    static QString FactoryDataDirectory();
    static QString USBSaveDirectory();
    // A folder of this process's own in the system's temporary folder, made on first use (only
    // its owner may enter it) and removed when the process ends; it holds the trees a show is
    // assembled in and unpacked into. In the data folder's "Tmp", a data folder that cannot be
    // written would store and recall no show, and the refusal would blame the show's archive;
    // the unforeseeable name and owner-only rights keep anyone else from having put a file or a
    // link where a show is unpacked. The data folder's "Tmp" when the system's temporary folder
    // takes none.
    static QString TempDirectory();
    // Removes that folder now, for a process that ends without running its static destructors
    // (the program's quick end); it is not made again.
    static void RemoveTempDirectory();
    static QString TempShowDirectory();
    static QString TempSceneImportDirectory();
    static QString SceneImportShowDirectory();
    static QString SceneImportScenesDirectory();
    static QString EventExportBaseDirectory();
    static QString SouthConfigDirectory();
    static QString USBDriveDirectory();
    static QString USBHotplugFilePath();
    static QString SquishDirectory();
    static QString SquishObjectMapFilePath();
    static QString SquishObjectListFilePath();

    // Scenes, shows and libraries.
    static QString ScenesDirectory();
    static QString SurfaceScenesDirectory();
    static QString StageBoxScenesDirectory();
    // Nothing in the program calls these two: the surface side, below this library, finds the
    // files in the same folder through cSceneFolders, rooted at DataDirectory().
    static QString LastLoadedCuelistFilePath();
    static QString SceneUpdateFiltersFilePath();
    static QString InternalShowDirectory();
    static QString UserShowDirectory();
    static QString FactoryShowDirectory();
    static QString USBShowDirectory();
    static QString StageBoxLastRecalledShowFilePath();
    static QString PartialRecallFilePath();
    static QString FactoryLibraryFilePath();
    static QString UserLibraryFilePath();
    static QString USBLibraryFilePath();
    static QString FactoryShowsVersionFile();
    static QString FactoryLibrariesVersionFile();

    // The rack's, the surface's and the touch screen's own files. The two type-dependent paths
    // trace an unknown type and fall back to the type-less file name.
    static QString SurfaceHostNameFilePath(int appType);
    static QString FirmwareHistoryFilePath(int appType);
    static QString UnitNameFilePath();
    static QString StageBoxHostNameFilePath();
    static QString StageBoxOfflineModeFilePath();
    static QString NetworkInterfacesFilePath();
    static QString UserProfilesDirectory();
    static QString SurfaceSRAMFilePath();
    static QString AudioCoreSRAMFilePath();
    static QString CustomMetersDirectory();
    static QString QuickNameDirectory();
    static QString PreferencesDirectory();
    static QString PreferencesFilePath();
    static QString FirmwareLanguageFilePath();
    static QString FirmwareUpdateRequestFilePath();
    static QString ExternalAppTypePath();
    static QString VGAViewportPositionPath();
    static QString PlaybackModeFilePath();
    static QString IPControllerStageBoxUpperKeyFunctionFilePath();
    static QString IPControllerStageBoxLowerKeyFunctionFilePath();
    static QString IPControllerSurfaceUpperKeyFunctionFilePath();
    static QString IPControllerSurfaceLowerKeyFunctionFilePath();
    static QString IPControllerDefaultCCShiftFunctionFilePath();

    // Event logs. EventExportParentDirectory has no trailing separator; the export folders below
    // it do. EventLogFileName is a bare file name.
    static QString EventLogDirectory();
    static QString EventLogFileName();
    static QString SurfaceEventLogDirectory();
    static QString EventExportParentDirectory();
    static QString EventExportDirectory();
    static QString StageBoxEventExportDirectory();
    static QString EventLogsTarTempFilePath();
    static QString USBEventLogArchive();
    static QString ClearHistoryTimeStamp();

    // Help and firmware files that ship with the program.
    static QString HelpDirectory();
    static QString EditorHelpManual();
    static QString HelpEnableEditFileUSBPath();
    static QString DeviceFirmwareDirectory();
    static QString RemtaFirmwarePath();
    static QString RemvoFirmwarePath();
    static QString RemkoFirmwarePath();
    static QString RemgoFirmwarePath();
    static QString RemtaFirmwareVersionPath();
    static QString RemvoFirmwareVersionPath();
    static QString RemkoFirmwareVersionPath();
    static QString RemgoFirmwareVersionPath();
};
