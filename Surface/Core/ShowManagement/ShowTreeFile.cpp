#include "Surface/Core/ShowManagement/ShowTreeFile.h"

#include "KVNet/Core/DebugTrace.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

bool IsRegularFileInTree(const QString& path, const QDir& tree)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return false;
    const QString root = tree.canonicalPath();
    const QString file = info.canonicalFilePath();
    return !root.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

QString ShowTreeFilePath(const QDir& tree, const QString& folder, const QString& file)
{
    return tree.absolutePath() + QLatin1Char('/') + folder + QLatin1Char('/') + file;
}

QString FolderWithSeparator(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

eShowVersionFileRead ReadShowVersionFile(const QString& path, const QDir& tree, UBYTE& version)
{
    // One short line; a longer file is not a show's.
    constexpr qint64 kMostBytes = 64;
    version = 0;
    QFile file(path);
    if (!file.exists())
        return SHOW_VERSION_FILE_MISSING;
    if (!IsRegularFileInTree(path, tree) || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return SHOW_VERSION_FILE_UNREADABLE;
    bool isNumber = false;
    const int number = QTextStream(file.read(kMostBytes)).readLine().trimmed().toInt(&isNumber, 10);
    // A number outside a byte is no version at all: its low eight bits could pass for one (266
    // for 10), and a show of an unknown version would be recalled as a current one.
    if (isNumber && number >= 0 && number <= 0xFF)
        version = UBYTE(number);
    return SHOW_VERSION_FILE_READ;
}

QString CompressedSceneFileName(const QString& sceneFile)
{
    QString compressed = sceneFile;
    if (compressed.endsWith(QLatin1String(".dat")))
        compressed.chop(4);
    return compressed + QStringLiteral(".tar.gz");
}

sArchiveExtractLimits SceneArchiveLimits(const QString& sceneFile)
{
    sArchiveExtractLimits limits;
    limits.mMaximumEntryBytes = kLargestSceneFileBytes;
    limits.mMaximumTotalBytes = kLargestSceneFileBytes;
    limits.mMaximumEntries = 1;
    limits.mExpectedNames = QStringList{QFileInfo(sceneFile).fileName()};
    return limits;
}

sArchiveExtractLimits ShowArchiveLimits()
{
    // The folders the show's members write, the two configuration members' included.
    static const char* const kMemberFolders[] = {
        "Libraries",         "CustomMetering",       "QuickName",         "Preferences",
        "SignalGenerator",   "Talkback",             "PEQAttributes",     "AudioClockSource",
        "WordClockOut",      "MeteringSourcesGlobal", "SurfaceAESSampleRate", "MIDI",
        "WordClockBNCController", "RoleManager",     "GainTracking",      "FollowPanSettings",
        "SceneSafes",        "BankSwitcher",         "SouthConfig",       "EastPage",
        "PAFLSettings",      "PreAmpOption",         "Scenes",            "ProcessingOrdering",
        "IPController",      "ExternalScreen",       "VirtualSoundCheck", "ExternalDeviceManager",
        "AMMPAFLSOURCE",     "MeteringRepeater",     "MixConfig",         "InputConfig",
    };
    sArchiveExtractLimits limits = sArchiveExtractLimits::ForShow();
    limits.mExpectedNames = QStringList{QStringLiteral("Show/Version.dat")};
    for (const char* folder : kMemberFolders)
        limits.mExpectedNames.append(QStringLiteral("Show/") + QLatin1String(folder) + QLatin1Char('/'));
    return limits;
}

bool SetExtractedScenePermissions(const QString& sceneFile)
{
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::ExeOther;
    if (QFile::setPermissions(sceneFile, permissions))
        return true;
    DebugErrTrace(TRACE_HERE, "Could not set permissions for file %s", qPrintable(sceneFile));
    return false;
}
