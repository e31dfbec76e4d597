#pragma once

#include "Surface/Core/Services/SurfaceStatusDrivers.h"

#include <QString>

#include <memory>

class cExternalScreenNetObject;
class cLEDBrightnessUSBDriver;
class cNonVolatileStorageManager;
class cSurfaceMIDIManager;
class cSurfaceSceneSafesOrRecallFilter;
class cSurfaceUSBAudioDriver;
class cUSBManager;

// The surface's board services, built in the order their storage blocks are laid out: link MAC
// addresses, power and link status, LED brightness, MIDI in, the USB audio player and recorder,
// and the external screen settings.
class cSurfaceServices
{
public:
    // Files of the data folder the services keep their settings in.
    struct sFiles
    {
        QString mPlaybackModePath;
        QString mViewportOffsetPath;
        QString mExternalAppTypePath;
    };

    cSurfaceServices(cUSBManager& processingUSB, cUSBManager& digitalAudioUSB, cNonVolatileStorageManager& storage,
                     const sFiles& files);
    ~cSurfaceServices();

    cSurfaceServices(const cSurfaceServices&) = delete;
    cSurfaceServices& operator=(const cSurfaceServices&) = delete;

    // The data folder's files by their names in that folder.
    static sFiles FilesIn(const QString& dataDirectory);

    // A recall's filter: the surface illumination entry keeps the LED brightness.
    void SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter);

    cSurfaceMacAddressManager& GetMacAddressManager() const { return *mMacAddresses; }
    cSurfacePSUStatusMonitor& GetPSUStatusMonitor() const { return *mPSUStatus; }
    cSurfaceHSLinkStatusDriver& GetHSLinkStatusDriver() const { return *mHSLinkStatus; }
    cLEDBrightnessUSBDriver& GetLEDBrightnessDriver() const { return *mBrightness; }
    cSurfaceMIDIManager& GetMIDIManager() const { return *mMIDI; }
    cSurfaceUSBAudioDriver& GetUSBAudioDriver() const { return *mUSBAudio; }
    cExternalScreenNetObject& GetExternalScreen() const { return *mExternalScreen; }

private:
    std::unique_ptr<cSurfaceMacAddressManager> mMacAddresses;
    std::unique_ptr<cSurfacePSUStatusMonitor> mPSUStatus;
    std::unique_ptr<cSurfaceHSLinkStatusDriver> mHSLinkStatus;
    std::unique_ptr<cLEDBrightnessUSBDriver> mBrightness;
    std::unique_ptr<cSurfaceMIDIManager> mMIDI;
    std::unique_ptr<cSurfaceUSBAudioDriver> mUSBAudio;
    std::unique_ptr<cExternalScreenNetObject> mExternalScreen;
};
