#pragma once

// The kinds of IP controller a manager serves.
enum eIPControllerManagerType
{
    IP_CONTROLLER_REMTA = 0,
    IP_CONTROLLER_REMVO = 1,
    IP_CONTROLLER_REMKO = 2,
    IP_CONTROLLER_GPIO_UNIT = 3,
};
