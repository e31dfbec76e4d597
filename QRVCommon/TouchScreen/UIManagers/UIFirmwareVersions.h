#pragma once

#include "QRVCommon/Surface/Discovery/UnitType.h"

#include <QString>

#include <array>

class cDiscoveryObjectBase;

// The version texts of everything the user may be asked about, collected once when made: this
// program, the surface and its boards, the help, the factory shows and libraries, the operating
// system, the bootloader, and the rack and its board. The units are the live ones while the editor
// is connected to them, else those of this process.
class cUIFirmwareVersions
{
public:
    enum eVersionText {
        PROGRAM_VERSION = 0,
        SURFACE_MODEL,
        SURFACE_FIRMWARE,
        SURFACE_PROCESSING_BOARD,
        SURFACE_DIGITAL_AUDIO_BOARD,
        SURFACE_MOTOR_FADER_LEFT,
        SURFACE_MOTOR_FADER_MIDDLE,
        SURFACE_MOTOR_FADER_RIGHT,
        HELP_VERSION,
        FACTORY_SHOWS,
        FACTORY_LIBRARIES,
        OPERATING_SYSTEM,
        BOOTLOADER,
        RACK_MODEL,
        RACK_FIRMWARE,
        RACK_DSP_BOARD,
        NUMBER_OF_VERSION_TEXTS
    };

    cUIFirmwareVersions();
    virtual ~cUIFirmwareVersions() = default;

    const QString& GetText(eVersionText text) const { return mTexts[text]; }
    // Sixteen lines, each its label, its text and "\r\n".
    QString GetAllVersionInfo() const;

    // Empty, with a trace, for a type the table does not name.
    static QString SurfaceModelText(eUnitType type);
    static QString RackModelText(eUnitType type);
    // The unit's version string, or "V" and its version numbers.
    static QString FirmwareText(const cDiscoveryObjectBase& unit);
    // The first line of a version file, its white space simplified; empty without the file.
    static QString FirstLineOf(const QString& path);

protected:
    void GetVersions();

private:
    std::array<QString, NUMBER_OF_VERSION_TEXTS> mTexts;
};
