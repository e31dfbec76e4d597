#pragma once

#include "KVNet/Core/NetObject.h"

#include <QString>

// "External Screen Settings": what the surface's VGA output shows, either one half of the touch
// screens or an application view of its own, kept in two text files of the data folder (which
// shows carry too) and published to the setup form and the external screen.
class cExternalScreenNetObject : public cNetObject
{
public:
    static constexpr const char* kObjectName = "External Screen Settings";
    static constexpr UWORD kSettingsParameter = 0x1000;
    static constexpr UWORD kRedetectMethod = 0x100;
    static constexpr const char* kMonitorConnectedFlagPath = "/tmp/vga_connected";
    static constexpr const char* kRedetectCommand = "/home/qrv/bin/vga-hotplug-worker.sh force";
    enum eViewPortOffset : UBYTE { MIRROR_LEFT_HALF = 0, MIRROR_RIGHT_HALF = 1, OTHER_VIEW = 2 };
    static constexpr UBYTE kLastAppType = 8;
    static constexpr long long kPixelsPerOffset = 1024;

    struct sFiles
    {
        QString mViewportOffsetPath;
        QString mAppTypePath;
        QString mMonitorConnectedFlagPath = kMonitorConnectedFlagPath;
    };

    explicit cExternalScreenNetObject(const sFiles& files);
    ~cExternalScreenNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Writes both files and keeps the values; false, with nothing kept or told, when a value is
    // unknown or a file cannot be written.
    bool SetVGAViewportOffsetAndAppType(UBYTE offset, UBYTE appType);
    // Reads both files again (a show brought them back) and tells the links of a change.
    void ReloadVGAViewportOffsetAndAppType();
    void PackMessage(cKVNetMessage& message) const;
    // Asks the system to look for the monitor again when one is connected; true when it asked.
    bool UpdateViewport();

    UBYTE GetViewportOffset() const { return mOffset; }
    UBYTE GetAppType() const { return mAppType; }

private:
    UBYTE ReadViewportOffset() const;
    UBYTE ReadAppType() const;
    bool WriteVGAViewportOffsetToFile(UBYTE offset) const;
    bool WriteExternalAppTypeToFile(UBYTE appType) const;

    sFiles mFiles;
    UBYTE mOffset = MIRROR_LEFT_HALF;
    UBYTE mAppType = 0;
};
