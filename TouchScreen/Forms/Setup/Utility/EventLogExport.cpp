#include "TouchScreen/Forms/Setup/Utility/EventLogExport.h"

#include "Common/Qt/SyncFS.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/Shows/DriveFolders.h"
#include "QRVEditor/FileLocations.h"
#include "Surface/Core/ShowManagement/ShowFilePlacing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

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
    const QDir input(exportFolder);
    if (!input.exists()) {
        DebugErrTrace(TRACE_HERE, "Input directory %s does not exist", qPrintable(input.absolutePath()));
        return PACK_FAILED;
    }
    qint64 totalBytes = 0;
    const QStringList inputs = cArchiveManager::GetRecursiveFilePathList(input.absolutePath(), totalBytes);
    const QStringList names =
        cArchiveManager::GetArchiveFilePathList(inputs, QFileInfo(input.absolutePath()).absolutePath());
    // Packed under a hidden name and moved to the archive's name once whole, as a show is
    // stored: a program ended or killed during the packing leaves no cut archive under the name
    // a person opens, and what a killed one left goes at the next copy to that folder.
    const QString place = folder + QLatin1Char('/');
    RemoveAbandonedStagingFiles(place);
    const QString packed = StagingFileName(place);
    const QString target = cArchiveManager::OutputFileName(archive, COMPRESSION_GZIP);
    bool placed = false;
    if (cArchiveManager::Archive(inputs, totalBytes, names, packed, COMPRESSION_GZIP, listener)) {
        placed = std::rename(QFile::encodeName(packed).constData(), QFile::encodeName(target).constData()) == 0;
        if (!placed)
            DebugErrTrace(TRACE_HERE, "Unable to rename file %s to %s: %s", qPrintable(packed), qPrintable(target),
                          std::strerror(errno));
    }
    if (placed && SyncFolder(folder))
        return PACKED;
    const QStorageInfo volume(drive.mDrive);
    const bool noSpace = volume.isValid() && volume.bytesAvailable() == 0;
    QFile::remove(packed);
    if (placed && !QFile::remove(target))
        DebugErrTrace(TRACE_HERE, "Error removing bad archive file");
    return noSpace ? PACK_NO_SPACE : PACK_FAILED;
}

} // namespace EventLogExport
