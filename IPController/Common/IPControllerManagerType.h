#pragma once

#include "KVNet/Core/KVTypes.h"

// The kinds of IP controller a manager slot serves.
enum eIPControllerManagerType
{
    IP_CONTROLLER_REMTA = 0,
    IP_CONTROLLER_REMVO = 1,
    IP_CONTROLLER_REMKO = 2,
    IP_CONTROLLER_GPIO_UNIT = 3,
};

// The unit type a unit reports about itself; the simulators report their own.
enum eIPControllerType : UBYTE
{
    IP_CONTROLLER_TYPE_NONE = 0,
    IP_CONTROLLER_TYPE_SIMULATED_REMTA = 1,
    IP_CONTROLLER_TYPE_SIMULATED_REMVO = 2,
    IP_CONTROLLER_TYPE_REMTA = 3,
    IP_CONTROLLER_TYPE_REMVO = 4,
    IP_CONTROLLER_TYPE_SIMULATED_REMKO = 5,
    IP_CONTROLLER_TYPE_REMKO = 6,
    IP_CONTROLLER_TYPE_SIMULATED_REMGO = 7,
    IP_CONTROLLER_TYPE_REMGO = 8,
};

// How far a slot is with its unit; published as one byte.
enum eIPConnectionState
{
    IP_NOT_CONNECTED = 0,
    IP_CONNECTING = 1,
    IP_UPDATING_FIRMWARE = 2,
    IP_CONNECTED = 3,
};
