#include "QRVCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/LiveUnitLookup.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVEditor/FileLocations.h"

#include <QFile>
#include <QSysInfo>
#include <QTextStream>

namespace {

const char* const kLabels[cUIFirmwareVersions::NUMBER_OF_VERSION_TEXTS] = {
    "Vantor Firmware: ",
    "Surface: ",
    "Surface Firmware: ",
    "Surface Processing Board: ",
    "Surface Digital Audio Board: ",
    "Surface Motor Fader Left: ",
    "Surface Motor Fader Mid: ",
    "Surface Motor Fader Right: ",
    "Help: ",
    "Factory Shows: ",
    "Factory Libraries: ",
    "Operating System: ",
    "Bootloader: ",
    "Korvo: ",
    "Korvo Firmware: ",
    "Korvo DSP Board: ",
};

} // namespace

cUIFirmwareVersions::cUIFirmwareVersions()
{
    GetVersions();
}

QString cUIFirmwareVersions::SurfaceModelText(eUnitType type)
{
    switch (type) {
    case UNIT_TYPE_NONE:
        return QStringLiteral("Type Unknown");
    case UNIT_TYPE_RAKO_A:
    case UNIT_TYPE_RAKO_B:
    case UNIT_TYPE_RAKO_C:
        return QStringLiteral("Type Korvo!?");
    case UNIT_TYPE_VARO_A:
        return QStringLiteral("Orvex VaroA");
    case UNIT_TYPE_VARO_B:
        return QStringLiteral("Orvex VaroB");
    case UNIT_TYPE_VARO_C:
        return QStringLiteral("Orvex VaroC");
    case UNIT_TYPE_NIMO_A:
        return QStringLiteral("Orvex NimoA");
    case UNIT_TYPE_NIMO_B:
        return QStringLiteral("Orvex NimoB");
    case UNIT_TYPE_NIMO_C:
        return QStringLiteral("Orvex NimoC");
    case UNIT_TYPE_UNKNOWN_SURFACE:
        return QStringLiteral("Surface Type Unknown");
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled eUnitType: %d", int(type));
        return QString();
    }
}

QString cUIFirmwareVersions::RackModelText(eUnitType type)
{
    switch (type) {
    case UNIT_TYPE_NONE:
        return QStringLiteral("Type Unknown");
    case UNIT_TYPE_RAKO_A:
        return QStringLiteral("Orvex RakoA");
    case UNIT_TYPE_RAKO_B:
        return QStringLiteral("Orvex RakoB");
    case UNIT_TYPE_RAKO_C:
        return QStringLiteral("Orvex RakoC");
    case UNIT_TYPE_TELO_A:
        return QStringLiteral("Orvex TeloA");
    case UNIT_TYPE_TELO_B:
        return QStringLiteral("Orvex TeloB");
    case UNIT_TYPE_TELO_C:
        return QStringLiteral("Orvex TeloC");
    case UNIT_TYPE_RAKO_Z:
        return QStringLiteral("Orvex RakoZ");
    case UNIT_TYPE_UNKNOWN_RACK:
        return QStringLiteral("Korvo Type Unknown !?");
    case UNIT_TYPE_VARO_A:
        return QStringLiteral("Surface Orvex VaroA !?");
    case UNIT_TYPE_VARO_B:
        return QStringLiteral("Surface Orvex VaroB !?");
    case UNIT_TYPE_VARO_C:
        return QStringLiteral("Surface Orvex VaroC !?");
    case UNIT_TYPE_UNKNOWN_SURFACE:
        return QStringLiteral("Surface Type Unknown !?");
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled eUnitType: %d", int(type));
        return QString();
    }
}

QString cUIFirmwareVersions::FirmwareText(const cDiscoveryObjectBase& unit)
{
    if (const char* text = unit.GetVersionString())
        return QString::fromLatin1(text);
    const QString third = unit.HasVersionLetter() ? QString(QLatin1Char(unit.GetVersionLetter()))
                                                  : QString::number(unit.GetThirdVersion());
    return QStringLiteral("V%1.%2%3").arg(unit.GetMajorVersion()).arg(unit.GetMinorVersion()).arg(third);
}

QString cUIFirmwareVersions::FirstLineOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QTextStream(&file).readLine().simplified();
}

void cUIFirmwareVersions::GetVersions()
{
    mTexts[PROGRAM_VERSION] = QStringLiteral("V1.71 - Rev. 41944");
    sLiveUnits live;
    cLiveUnitLookup::Find(live);
    cSurfaceDiscovery* surfaceDiscovery = cSurfaceDiscovery::Instance();
    cDiscovery* rackDiscovery = cDiscovery::Instance();
    {
        // The discovery objects change on the syscall thread.
        cMessagesPollLocker lock;
        const cSurfaceDiscoveryObject* surface =
            live.mSurface != nullptr ? live.mSurface
                                     : (surfaceDiscovery != nullptr ? surfaceDiscovery->GetSurfaceDiscoveryObject() : nullptr);
        if (surface != nullptr) {
            mTexts[SURFACE_MODEL] = SurfaceModelText(surface->GetUnitType());
            mTexts[SURFACE_FIRMWARE] = FirmwareText(*surface);
            for (int board = 0; board < 5; ++board)
                mTexts[size_t(SURFACE_PROCESSING_BOARD + board)] = QString::fromLatin1(surface->GetBoardVersion(board));
        } else {
            mTexts[SURFACE_MODEL] = SurfaceModelText(UNIT_TYPE_NONE);
        }
        const cStageBoxDiscoveryObject* rack =
            live.mRack != nullptr ? live.mRack
                                  : (rackDiscovery != nullptr ? rackDiscovery->GetStageBoxDiscoveryObject() : nullptr);
        if (rack != nullptr) {
            mTexts[RACK_MODEL] = RackModelText(rack->GetUnitType());
            mTexts[RACK_FIRMWARE] = FirmwareText(*rack);
            mTexts[RACK_DSP_BOARD] = QString::fromLatin1(rack->GetDSPVersion());
        } else {
            mTexts[RACK_MODEL] = RackModelText(UNIT_TYPE_NONE);
        }
    }
    mTexts[HELP_VERSION] = cLiveUnitLookup::HelpVersion();
    mTexts[FACTORY_SHOWS] = FirstLineOf(cFileLocations::FactoryShowsVersionFile());
    mTexts[FACTORY_LIBRARIES] = FirstLineOf(cFileLocations::FactoryLibrariesVersionFile());
    mTexts[OPERATING_SYSTEM] = QSysInfo::prettyProductName();
    mTexts[BOOTLOADER] = QStringLiteral("Bootloader version unavailable");
}

QString cUIFirmwareVersions::GetAllVersionInfo() const
{
    QString all;
    for (int i = 0; i < NUMBER_OF_VERSION_TEXTS; ++i)
        all += QLatin1String(kLabels[i]) + mTexts[size_t(i)] + QStringLiteral("\r\n");
    return all;
}
