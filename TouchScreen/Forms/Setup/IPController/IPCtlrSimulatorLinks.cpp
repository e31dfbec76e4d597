#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorLinks.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrFormTexts.h"

#include "IPController/Sim/SimCommon/IPCtlrSimObjectName.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstdio>
#include <iterator>

namespace {

const sIPCtlrSimulatorLinkTable kTables[] = {
    // Remta
    {19, 0x100B, 19, 0x101E, 6, 0x1115, 0x111B, 12, 0x1139, 0x1121, 6},
    // Remvo
    {23, 0x100B, 23, 0x1022, 0, 0, 0, 8, 0x115D, 0x114D, 8},
    // Remko
    {0, 0, 0, 0, 1, 0x100B, 0x100C, 2, 0x1011, 0x100D, 1},
    // Remgo, the GPIO unit
    {8, 0x1005, 8, 0x100D, 0, 0, 0, 0, 0, 0, 0},
};
static_assert(std::size(kTables) == IP_CONTROLLER_GPIO_UNIT + 1, "one table per model, read by model number");

const char* const kManagerNames[2][4] = {
    {"Surface Remta Manager %02d", "Surface Remvo Manager %02d", "Surface Remko Manager %02d",
     "Surface IP GPIO Manager %02d"},
    {"StageBox Remta Manager %02d", "StageBox Remvo Manager %02d", "StageBox Remko Manager %02d",
     "StageBox IP GPIO Manager %02d"},
};

// The LCD screen manager's parameters, each linked to the same parameter of the simulated screen.
const UWORD kSyncedScreenParameters[] = {0x1000, 0x1001, 0x1002, 0x1004, 0x1005, 0x1006, 0x1007,
                                         0x1009, 0x100B, 0x100C};
const UWORD kUnsyncedScreenParameters[] = {0x1003, 0x100A, 0x1008};

constexpr UWORD kSimulatedValue = 0x1000;
constexpr UWORD kSimulatedControllerValue = 0x1002;

using IPCtlrForms::IsModel;

} // namespace

const sIPCtlrSimulatorLinkTable* sIPCtlrSimulatorLinkTable::Of(int kind)
{
    if (!IsModel(kind)) {
        DebugErrTrace(TRACE_HERE, "Unknown Manager type");
        return nullptr;
    }
    return &kTables[kind];
}

bool IPCtlrSoftControlManagerPath(char* buffer, size_t size, const sIPCtlrSimulatedUnit& unit)
{
    if (size == 0)
        return false;
    buffer[0] = '\0';
    if (!IsModel(unit.mKind)) {
        DebugErrTrace(TRACE_HERE, "Unknown Manager type");
        return false;
    }
    char name[48];
    std::snprintf(name, sizeof(name), kManagerNames[unit.mRackSide ? 1 : 0][unit.mKind], int(unit.mSlot) + 1);
    std::snprintf(buffer, size, "%s%s", unit.mHostPrefix, name);
    return true;
}

bool IPCtlrLCDScreenManagerPath(char* buffer, size_t size, const sIPCtlrSimulatedUnit& unit, int screen)
{
    if (size == 0)
        return false;
    buffer[0] = '\0';
    const sIPCtlrSimulatorLinkTable* table = sIPCtlrSimulatorLinkTable::Of(unit.mKind);
    if (table == nullptr || table->mLCDScreens == 0)
        return false;
    // A manager names its screens with its side, its model and its slot: "Stagebox Remta - 3".
    static const char* const kModels[3] = {"Remta -", "Remvo -", "Remko -"};
    if (unit.mKind < 0 || unit.mKind > 2)
        return false;
    std::snprintf(buffer, size, "%s%s %s %d LCD Screen Manager %02d", unit.mHostPrefix,
                  unit.mRackSide ? "Stagebox" : "Surface", kModels[unit.mKind], int(unit.mSlot) + 1, screen);
    return true;
}

void AppendIPCtlrLCDScreenLinks(std::vector<sParameterLinkingCommand>& commands, const sIPCtlrSimulatedUnit& unit,
                                UBYTE remove)
{
    const sIPCtlrSimulatorLinkTable* table = sIPCtlrSimulatorLinkTable::Of(unit.mKind);
    if (table == nullptr)
        return;
    char manager[sParameterLinkingCommand::kPathSize];
    for (int screen = 1; screen <= table->mLCDScreens; ++screen) {
        IPCtlrLCDScreenManagerPath(manager, sizeof(manager), unit, screen);
        const sScreenObjectName simulated = SimObjectName(unit.mControlData, unit.mNamePrefix, kSimLCDScreenName, screen);
        for (UWORD parameter : kSyncedScreenParameters)
            commands.push_back(CreateLinkingCommand(manager, parameter, simulated.mName, parameter, false, remove, 1));
        for (UWORD parameter : kUnsyncedScreenParameters)
            commands.push_back(CreateLinkingCommand(manager, parameter, simulated.mName, parameter, false, remove, 0));
    }
}

void AppendIPCtlrSoftControlLinks(std::vector<sParameterLinkingCommand>& commands, const sIPCtlrSimulatedUnit& unit,
                                  UBYTE remove)
{
    const sIPCtlrSimulatorLinkTable* table = sIPCtlrSimulatorLinkTable::Of(unit.mKind);
    if (table == nullptr)
        return;
    char manager[sParameterLinkingCommand::kPathSize];
    IPCtlrSoftControlManagerPath(manager, sizeof(manager), unit);
    auto simulated = [&](const char* format, int index) {
        return SimObjectName(unit.mControlData, unit.mNamePrefix, format, index + 1);
    };
    auto link = [&](const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
                    bool bidirect) {
        commands.push_back(
            CreateLinkingCommand(source, sourceParameter, destination, destinationParameter, bidirect, remove, 1));
    };
    for (UWORD i = 0; i < table->mSoftSwitches; ++i)
        link(simulated(kSimSoftSwitchName, i).mName, kSimulatedValue, manager, UWORD(table->mFirstSoftSwitch + i),
             false);
    for (UWORD i = 0; i < table->mSoftLEDs; ++i)
        link(manager, UWORD(table->mFirstSoftLED + i), simulated(kSimSoftLEDName, i).mName, kSimulatedValue, false);
    for (UWORD i = 0; i < table->mMultiCCSwitches; ++i) {
        link(manager, UWORD(table->mFirstMultiCCSwitch + i), simulated(kSimMultiCCSwitchName, i).mName,
             kSimulatedValue, true);
        link(manager, UWORD(table->mFirstLatchingSwitch + i), simulated(kSimLatchingSwitchName, i).mName,
             kSimulatedValue, false);
    }
    for (UWORD i = 0; i < table->mControllers; ++i) {
        const sScreenObjectName controller = simulated(kSimContinuousControllerName, i);
        link(manager, UWORD(table->mFirstControllerValue + i), controller.mName, kSimulatedControllerValue, false);
        link(manager, UWORD(table->mFirstControllerControl + i), controller.mName, kSimulatedValue, true);
    }
}
