#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <cstddef>
#include <vector>

// Where a remote controller model's simulated controls meet its slot's manager: the number of
// each kind of control and the manager's first parameter for it (entry i uses first + i).
struct sIPCtlrSimulatorLinkTable
{
    UWORD mSoftSwitches;
    UWORD mFirstSoftSwitch;
    UWORD mSoftLEDs;
    UWORD mFirstSoftLED;
    UWORD mMultiCCSwitches;
    UWORD mFirstMultiCCSwitch;
    UWORD mFirstLatchingSwitch;
    UWORD mControllers;
    UWORD mFirstControllerValue;
    UWORD mFirstControllerControl;
    UWORD mLCDScreens;

    // Null, traced "Unknown Manager type", for a kind that is no model.
    static const sIPCtlrSimulatorLinkTable* Of(eIPControllerManagerType kind);
};

// The simulated unit of one side and one model, joined to the managers of one slot.
struct sIPCtlrSimulatedUnit
{
    bool mRackSide = true;
    // The side's host path: its host name and "/", or empty when local.
    const char* mHostPrefix = "";
    eIPControllerManagerType mKind = IP_CONTROLLER_REMTA;
    // From 0.
    UBYTE mSlot = 0;
    // The simulator widget's prefix, "SB Sim Remta " and the like, under the screen's prefix.
    const char* mNamePrefix = "";
    cControlData mControlData;
};

// The path of the slot's manager, "StageBox Remta Manager 03" and the like after the host path;
// false, traced, and an empty path for a kind that is no model.
bool IPCtlrSoftControlManagerPath(char* buffer, size_t size, const sIPCtlrSimulatedUnit& unit);
// The path of the slot's LCD screen manager of a screen (from 1): the manager's path and " LCD Screen
// Manager 01" and the like, as the manager names its screens; false for a kind without screens.
bool IPCtlrLCDScreenManagerPath(char* buffer, size_t size, const sIPCtlrSimulatedUnit& unit, int screen);

// The link commands that make (remove 0) or take away (remove 1) the unit's simulation, appended
// in the order the system builder is to work them: the LCD screens' links, or the soft controls'.
// A command's mBidirect says whether it links both ways.
void AppendIPCtlrLCDScreenLinks(std::vector<sParameterLinkingCommand>& commands, const sIPCtlrSimulatedUnit& unit,
                                UBYTE remove);
void AppendIPCtlrSoftControlLinks(std::vector<sParameterLinkingCommand>& commands, const sIPCtlrSimulatedUnit& unit,
                                  UBYTE remove);
