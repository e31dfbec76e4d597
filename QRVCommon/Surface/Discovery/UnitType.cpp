#include "QRVCommon/Surface/Discovery/UnitType.h"

#include <cstring>

namespace {

struct sUnitTypeTexts
{
    const char* mIdentity;
    const char* mDisplay;
};

constexpr ULONG kNumberOfUnitTypes = 16;

constexpr sUnitTypeTexts kUnitTypeTexts[kNumberOfUnitTypes] = {
    {"", "Unknown"},
    {"QRVRakoAStagebox", "RakoA"},
    {"QRVRakoBStagebox", "RakoB"},
    {"QRVRakoCStagebox", "RakoC"},
    {"QRVTeloAStagebox", "TeloA"},
    {"QRVTeloBStagebox", "TeloB"},
    {"QRVTeloCStagebox", "TeloC"},
    {"QRVRakoZStagebox", "RakoZ"},
    {"QRVUnknownStagebox", "Unknown Korvo"},
    {"QRV120Surface", "VaroA"},
    {"QRV168Surface", "VaroB"},
    {"QRV216Surface", "VaroC"},
    {"NimoASurface", "NimoA"},
    {"NimoBSurface", "NimoB"},
    {"NimoCSurface", "NimoC"},
    {"QRVUnknownSurface", "Unknown Surface"},
};

// What the first racks answered before their model was named.
constexpr const char* kOldRackText = "QRVStagebox";

bool BeginsWith(const char* text, size_t length, const char* prefix)
{
    const size_t prefixLength = std::strlen(prefix);
    return prefixLength != 0 && prefixLength <= length && std::strncmp(text, prefix, prefixLength) == 0;
}

} // namespace

bool IsRackUnitType(eUnitType type)
{
    return type >= UNIT_TYPE_RAKO_A && type <= UNIT_TYPE_UNKNOWN_RACK;
}

bool IsSurfaceUnitType(eUnitType type)
{
    return type >= UNIT_TYPE_VARO_A && type <= UNIT_TYPE_UNKNOWN_SURFACE;
}

bool IsNimoUnitType(eUnitType type)
{
    return type >= UNIT_TYPE_NIMO_A && type <= UNIT_TYPE_NIMO_C;
}

const char* GetUnitTypeIdentityText(eUnitType type)
{
    return type < kNumberOfUnitTypes ? kUnitTypeTexts[type].mIdentity : "";
}

eUnitType GetUnitTypeFromIdentityText(const char* text, size_t length)
{
    if (text == nullptr)
        return UNIT_TYPE_NONE;
    for (ULONG type = 1; type < kNumberOfUnitTypes; ++type) {
        if (BeginsWith(text, length, kUnitTypeTexts[type].mIdentity))
            return eUnitType(type);
    }
    return BeginsWith(text, length, kOldRackText) ? UNIT_TYPE_RAKO_C : UNIT_TYPE_NONE;
}

QString UnitTypeStrings::GetUnitTypeString(eUnitType type)
{
    return QString::fromLatin1(type < kNumberOfUnitTypes ? kUnitTypeTexts[type].mDisplay : "Unknown");
}
