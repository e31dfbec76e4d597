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
    sLocations()
    {
        const QString maker = Folder(Folder(Folder(Folder(QDir::homePath() + QDir::separator(), "Library"),
                                                   "Application Support"),
                                            "Kelvane"),
                                     "Kelvane");
        mDataDirectory = Folder(Folder(Folder(maker, kVersionFolderName), "QRVData"), "Vantor");
        mSquishDirectory = Folder(mDataDirectory, "Squish");
        mUserProfilesDirectory = Folder(mDataDirectory, "UserProfiles");
    }

    QString mDataDirectory;
    QString mSquishDirectory;
    QString mUserProfilesDirectory;
};

const sLocations& Locations()
{
    static const sLocations locations;
    return locations;
}

} // namespace

QString cFileLocations::DataDirectory()
{
    return Locations().mDataDirectory;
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
