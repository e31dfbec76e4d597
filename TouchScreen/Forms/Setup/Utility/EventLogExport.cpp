#include "TouchScreen/Forms/Setup/Utility/EventLogExport.h"

#include "Common/Qt/SyncFS.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/Shows/DriveFolders.h"
#include "QRVEditor/FileLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTextStream>

namespace EventLogExport {

QString MainMixModeName(int mode)
{
    static const char* const kNames[] = {"None", "LR", "LR+Msum", "LR+M", "L C R", "5.1 Surround"};
    if (mode < 0 || mode >= int(sizeof(kNames) / sizeof(kNames[0])))
        return QStringLiteral("Unknown or Invalid");
    return QString::fromLatin1(kNames[mode]);
}

void WriteSystemInfo(QTextStream& stream, const sSystemInfo& info)
{
    const QLatin1String end("\r\n");
    stream << "System Info" << end << "===========" << end;
    const char* connection = info.mLiveKorvo && info.mLiveSurface ? "Korvo and Surface"
                             : info.mLiveKorvo                    ? "Korvo only"
                             : info.mLiveSurface                  ? "Surface only!"
                                                                  : "Not connected";
    stream << "Vantor connection: " << connection << end;
    stream << info.mVersions << end;
    if (info.mLiveSurface)
        stream << "Surface State: " << info.mSurfaceState << end << end;
    if (!info.mHasKorvo) {
        stream << "Could not get Input or Mixer configuration" << end;
        return;
    }
    if (info.mKorvoIsLive)
        stream << "Korvo Hardware State:" << end << info.mKorvoHardwareState << end;
    const sMixerConfigurationSettings& mixer = info.mMixer;
    stream << end << "Mixer Configuration" << end << "===================" << end;
    const struct
    {
        const char* mLabel;
        int mValue;
    } counts[] = {
        {"Number of PAFLs: ", mixer.mNumberOfPAFLs},
        {"Number of Mono Groups: ", mixer.mNumberOfMonoGroups},
        {"Number of Stereo Groups: ", mixer.mNumberOfStereoGroups},
        {"Number of Mono FX Sends: ", mixer.mNumberOfMonoFXSends},
        {"Number of Stereo FX Sends: ", mixer.mNumberOfStereoFXSends},
        {"Number of Mono Auxes: ", mixer.mNumberOfMonoAuxes},
        {"Number of Stereo Auxes: ", mixer.mNumberOfStereoAuxes},
    };
    for (const auto& count : counts)
        stream << count.mLabel << QString::number(count.mValue) << end;
    stream << "Main Mix Mode: " << MainMixModeName(int(mixer.mMainMixMode)) << end;
    stream << "Main LR channels are " << (mixer.mMainLRStereo ? "Stereo" : "Mono") << end;
    stream << "Number of Mono Matrix: " << QString::number(mixer.mNumberOfMonoMatrices) << end;
    stream << "Number of Stereo Matrix: " << QString::number(mixer.mNumberOfStereoMatrices) << end;
    stream << end << "Input Stereo Configuration" << end << "==========================" << end;
    for (int pair = 0; pair < NUMBER_OF_INPUT_PAIRS; ++pair) {
        const int first = 2 * pair + 1;
        stream << "Inputs " << QString::number(first) << "/" << QString::number(first + 1)
               << (info.mInputs.mIsStereo[pair] != 0 ? " are stereo" : " are mono") << end;
    }
}

QString ArchivePath(const QString& driveDirectory, const QDateTime& time)
{
    return driveDirectory +
           cFileLocations::USBEventLogArchive().arg(time.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
}

bool CopyFolderRecursively(const QString& source, const QString& destination, QString& error)
{
    const QDir from(source);
    const QDir::Filters common = QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QString& folder : from.entryList(QDir::Dirs | common, QDir::Name)) {
        if (!CopyFolderRecursively(from.filePath(folder), destination + QDir::separator() + folder, error))
            return false;
    }
    if (!QDir(destination).exists() && !QDir().mkpath(destination)) {
        error = QStringLiteral("Failed to create directory '%1'").arg(destination);
        return false;
    }
    for (const QString& name : from.entryList(QDir::Files | common, QDir::Name)) {
        const QString sourcePath = from.filePath(name);
        const QString destinationPath = destination + QDir::separator() + name;
        QFile file(sourcePath);
        if (!file.copy(destinationPath)) {
            error = QStringLiteral("Failed to copy file '%1' to '%2' %3").arg(sourcePath, destinationPath,
                                                                             file.errorString());
            return false;
        }
    }
    return true;
}

ePackResult PackToDrive(const QString& exportFolder, const QString& archive,
                        const cUSBHotPlugFileManager::sDriveIdentity& drive, cArchiveProgressListener* listener)
{
    const QString folder = QFileInfo(archive).absolutePath();
    if (!cUSBHotPlugFileManager::IsStillPresent(drive)) {
        DebugErrTrace(TRACE_HERE, "The event logs were not copied: the USB drive %s has gone", qPrintable(drive.mDrive));
        return PACK_FAILED;
    }
    if (!MakeFolderBelow(drive.mDrive, folder))
        return PACK_FAILED;
    if (cArchiveManager::ArchiveDirectory(exportFolder, archive, COMPRESSION_GZIP, listener,
                                          cArchiveManager::OUTPUT_FOLDER_MADE) &&
        SyncFolder(folder))
        return PACKED;
    const QStorageInfo volume(drive.mDrive);
    const bool noSpace = volume.isValid() && volume.bytesAvailable() == 0;
    if (QFile::exists(archive) && !QFile::remove(archive))
        DebugErrTrace(TRACE_HERE, "Error removing bad archive file");
    return noSpace ? PACK_NO_SPACE : PACK_FAILED;
}

} // namespace EventLogExport
