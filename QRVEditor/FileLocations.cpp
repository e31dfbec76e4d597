#include "QRVEditor/FileLocations.h"

#include <QDir>

namespace {

const char* const kVersionFolderName = "QRVV1.71";

QString Folder(const QString& base, const QString& name)
{
    return base + name + QDir::separator();
}

struct sLocations
{
    explicit sLocations(const QString& root)
    {
        const QString maker = Folder(Folder(Folder(Folder(root + QDir::separator(), "Library"), "Application Support"),
                                            "Kelvane"),
                                     "Kelvane");
        mDataDirectory = Folder(Folder(Folder(maker, kVersionFolderName), "QRVData"), "Vantor");
        // The scene store of each side lies in the data folder's "Scenes" (see cSceneFolders).
        const QString scenes = Folder(mDataDirectory, "Scenes");
        mStageBoxScenesDirectory = Folder(scenes, "StageBox");
        mScenesDirectory = Folder(scenes, "Surface");
        mUserProfilesDirectory = Folder(mDataDirectory, "UserProfiles");
        mSquishDirectory = Folder(mDataDirectory, "Squish");
        mPersistentDataDirectory = Folder(Folder(maker, "QRVPersistentData"), "Vantor");
    }

    QString mDataDirectory;
    QString mStageBoxScenesDirectory;
    QString mScenesDirectory;
    QString mUserProfilesDirectory;
    QString mSquishDirectory;
    QString mPersistentDataDirectory;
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

} // namespace

void cFileLocations::SetRootDirectory(const QString& folder)
{
    RootDirectory() = folder;
}

QString cFileLocations::DataDirectory()
{
    return Locations().mDataDirectory;
}

QString cFileLocations::AudioCoreSRAMFilePath()
{
    return DataDirectory() + "AudioCoreSRAM.dat";
}

QString cFileLocations::StageBoxScenesDirectory()
{
    return Locations().mStageBoxScenesDirectory;
}

QString cFileLocations::ScenesDirectory()
{
    return Locations().mScenesDirectory;
}

QString cFileLocations::UserProfilesDirectory()
{
    return Locations().mUserProfilesDirectory;
}

QString cFileLocations::StageBoxLastRecalledShowFilePath()
{
    return DataDirectory() + "StageBoxLastShowRecalled.dat";
}

QString cFileLocations::SquishDirectory()
{
    return Locations().mSquishDirectory;
}

QString cFileLocations::SquishObjectMapFilePath()
{
    return SquishDirectory() + "objects.map";
}

QString cFileLocations::SquishObjectListFilePath()
{
    return SquishDirectory() + "objects.js";
}

QString cFileLocations::PersistentDataDirectory()
{
    return Locations().mPersistentDataDirectory;
}

QString cFileLocations::EventLogDirectory()
{
    return Folder(PersistentDataDirectory(), "EventLogs");
}

QString cFileLocations::EventLogFileName()
{
    return QStringLiteral("VantorEventLog.log");
}

QString cFileLocations::EventExportDirectory()
{
    return Folder(Folder(DataDirectory(), "ExportedEventLogs"), "Vantor");
}

QString cFileLocations::EventLogsTarTempFilePath()
{
    return DataDirectory() + "EventLogs.tar.gz";
}

QString cFileLocations::TempDirectory()
{
    return Folder(DataDirectory(), "Tmp");
}

QString cFileLocations::TempShowDirectory()
{
    return Folder(TempDirectory(), "TempShow");
}
