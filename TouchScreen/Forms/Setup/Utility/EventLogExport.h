#pragma once

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"

#include <QDateTime>
#include <QString>

class QTextStream;
class cArchiveProgressListener;

// What the event log export writes beside the logs, and where.
namespace EventLogExport {

// What the system information report describes.
struct sSystemInfo
{
    bool mLiveKorvo = false;
    bool mLiveSurface = false;
    // The firmware version report as it comes.
    QString mVersions;
    // The live surface's state; written only with a live surface.
    QString mSurfaceState;
    // A Korvo to describe: the live one when connected, else the local one.
    bool mHasKorvo = false;
    // The described Korvo is the live one, whose hardware state is then written.
    bool mKorvoIsLive = false;
    QString mKorvoHardwareState;
    sMixerConfigurationSettings mMixer = {};
    sInputConfigurationSettings mInputs;
};

// The report's lines, each ended by "\r\n".
void WriteSystemInfo(QTextStream& stream, const sSystemInfo& info);
QString MainMixModeName(int mode);

// The archive's path on the drive (its folder ends with a separator) for a copy made at that time.
QString ArchivePath(const QString& driveDirectory, const QDateTime& time);

// How packing the logs onto the drive ended.
enum ePackResult { PACKED, PACK_FAILED, PACK_NO_SPACE };
// Packs the export folder into the archive on the drive, on any thread: only if that drive is
// still the one told present just before packing, making only the folders below it, packed
// under a hidden name beside the archive, moved to its name once whole and synced with its
// folder. A failed pack leaves no archive; it is short of space when the drive's volume has no
// byte free.
ePackResult PackToDrive(const QString& exportFolder, const QString& archive,
                        const cUSBHotPlugFileManager::sDriveIdentity& drive, cArchiveProgressListener* listener);

// Copies the folder tree below source into destination without overwriting anything. Links are
// not followed, so nothing outside the source is copied. On failure false, with the reason in
// error.
bool CopyFolderRecursively(const QString& source, const QString& destination, QString& error);

} // namespace EventLogExport
