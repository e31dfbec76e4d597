#include "QRVCommon/Shows/LibraryKey.h"

#include "KVNet/Core/DebugTrace.h"

bool sLibraryKey::IsValid() const
{
    return !(mName == QLatin1String(kInvalidName) && mLocation == LIBRARY_LOCATION_INVALID &&
             mType == LIBRARY_INVALID_TYPE);
}

QString sLibraryKey::LocationDescription(eLibraryLocation location)
{
    switch (location) {
    case LIBRARY_LOCATION_FACTORY:
        return QStringLiteral("Factory");
    case LIBRARY_LOCATION_USER:
        return QStringLiteral("User");
    case LIBRARY_LOCATION_USB:
        return QStringLiteral("USB");
    default:
        return QStringLiteral("Invalid");
    }
}

QString sLibraryKey::Description() const
{
    return QStringLiteral("%1: Lib:\"%2\" -- T:\"%3\"").arg(LocationDescription(mLocation), mName, GetTypeAlias(false));
}

QString sLibraryKey::GetTypeAlias(eLibraryType type, bool shortForm)
{
    switch (type) {
    case LIBRARY_INVALID_TYPE:
        return QStringLiteral("Invalid");
    case LIBRARY_TYPE_GATE:
        return QStringLiteral("Gate");
    case LIBRARY_TYPE_COMP:
        return QStringLiteral("Comp");
    case LIBRARY_TYPE_PEQ:
        return QStringLiteral("PEQ");
    case LIBRARY_TYPE_GEQ:
        return QStringLiteral("GEQ");
    case LIBRARY_TYPE_FX:
        return QStringLiteral("FX");
    case LIBRARY_TYPE_FX_PEQ:
        return QStringLiteral("FX PEQ");
    case LIBRARY_TYPE_INPUT:
        return QStringLiteral("Input");
    case LIBRARY_TYPE_MIX:
        return QStringLiteral("Mix");
    case LIBRARY_TYPE_PREAMP_MODEL:
        return shortForm ? QStringLiteral("PreModel") : QStringLiteral("Preamp Model");
    case LIBRARY_TYPE_BALLISTICS:
        return QStringLiteral("Ballistics");
    case LIBRARY_TYPE_TESSA:
        return QStringLiteral("Tessa");
    }
    DebugErrTrace(TRACE_HERE, "Unhandled LibraryType: %d", static_cast<int>(type));
    return QStringLiteral("Invalid");
}

bool sLibraryKey::CaseInsensitiveLibraryCompare(const sLibraryKey& first, const sLibraryKey& second)
{
    return first.mName.toLower() < second.mName.toLower();
}

QList<eLibraryObject> sLibraryKey::GetLibraryObjects(eLibraryType type)
{
    switch (type) {
    case LIBRARY_INVALID_TYPE:
        return {};
    case LIBRARY_TYPE_GATE:
        return {LIBRARY_OBJECT_GATE, LIBRARY_OBJECT_GATE_SIDECHAIN};
    case LIBRARY_TYPE_COMP:
        return {LIBRARY_OBJECT_COMPRESSOR};
    case LIBRARY_TYPE_PEQ:
        return {LIBRARY_OBJECT_CHANNEL_PEQ};
    case LIBRARY_TYPE_GEQ:
        return {LIBRARY_OBJECT_GEQ};
    case LIBRARY_TYPE_FX:
        return {LIBRARY_OBJECT_FX_UNIT};
    case LIBRARY_TYPE_FX_PEQ:
        return {LIBRARY_OBJECT_FX_UNIT_PEQ};
    case LIBRARY_TYPE_INPUT:
        return {LIBRARY_OBJECT_TRIM,         LIBRARY_OBJECT_HPF,          LIBRARY_OBJECT_LPF,
                LIBRARY_OBJECT_GATE,         LIBRARY_OBJECT_GATE_SIDECHAIN, LIBRARY_OBJECT_CHANNEL_PEQ,
                LIBRARY_OBJECT_COMPRESSOR,   LIBRARY_OBJECT_DELAY,        LIBRARY_OBJECT_PREAMP,
                LIBRARY_OBJECT_STEREO_IMAGE, LIBRARY_OBJECT_PREAMP_MODEL};
    case LIBRARY_TYPE_MIX:
        // The graphic EQ comes before the delay and the preamp in every mix library.
        return {LIBRARY_OBJECT_TRIM,  LIBRARY_OBJECT_CHANNEL_PEQ, LIBRARY_OBJECT_COMPRESSOR,
                LIBRARY_OBJECT_GEQ,   LIBRARY_OBJECT_DELAY,       LIBRARY_OBJECT_PREAMP};
    case LIBRARY_TYPE_PREAMP_MODEL:
        return {LIBRARY_OBJECT_PREAMP_MODEL};
    case LIBRARY_TYPE_BALLISTICS:
        return {LIBRARY_OBJECT_METERING_BALLISTICS};
    case LIBRARY_TYPE_TESSA:
        return {LIBRARY_OBJECT_TESSA};
    }
    DebugErrTrace(TRACE_HERE, "Unhandled LibraryType: %d", static_cast<int>(type));
    return {};
}

QString sLibraryKey::GetLibraryObjectDescription(eLibraryObject object)
{
    switch (object) {
    case LIBRARY_OBJECT_TRIM:
        return QStringLiteral("Library Object Trim");
    case LIBRARY_OBJECT_HPF:
        return QStringLiteral("Library Object HPF");
    case LIBRARY_OBJECT_LPF:
        return QStringLiteral("Library Object LPF");
    case LIBRARY_OBJECT_GATE:
        return QStringLiteral("Library Object Gate");
    case LIBRARY_OBJECT_GATE_SIDECHAIN:
        return QStringLiteral("Library Object Gate Sidechain");
    case LIBRARY_OBJECT_CHANNEL_PEQ:
        return QStringLiteral("Library Object Channel PEQ");
    case LIBRARY_OBJECT_COMPRESSOR:
        return QStringLiteral("Library Object Compressor");
    case LIBRARY_OBJECT_DELAY:
        return QStringLiteral("Library Object Delay");
    case LIBRARY_OBJECT_PREAMP:
        return QStringLiteral("Library Object Preamp");
    case LIBRARY_OBJECT_GEQ:
        return QStringLiteral("Library Object GEQ");
    case LIBRARY_OBJECT_FX_UNIT:
        return QStringLiteral("Library Object FX Unit");
    case LIBRARY_OBJECT_FX_UNIT_PEQ:
        return QStringLiteral("Library Object FX Unit PEQ");
    case LIBRARY_OBJECT_STEREO_IMAGE:
        return QStringLiteral("Library Object Stereo Image");
    case LIBRARY_OBJECT_PREAMP_MODEL:
        return QStringLiteral("Library Object Preamp Model");
    case LIBRARY_OBJECT_METERING_BALLISTICS:
        return QStringLiteral("Library Object Metering Ballistics");
    case LIBRARY_OBJECT_TESSA:
        return QStringLiteral("Library Object Tessa");
    }
    DebugErrTrace(TRACE_HERE, "Unhandled LibraryObject: %d", static_cast<int>(object));
    return QStringLiteral("InvalidObject");
}

int sLibraryKey::GetLibraryObjectIndex(eLibraryType type, eLibraryObject object)
{
    const int index = GetLibraryObjects(type).indexOf(object);
    if (index >= 0)
        return index;
    DebugErrTrace(TRACE_HERE, "eLibraryObject %d not found for eLibraryType %d", static_cast<int>(object),
                  static_cast<int>(type));
    return kNoSlot;
}
