#include "IPController/Sim/SimCommon/QtSignalSlotIPCtlrBrightnessDriver.h"

cQtSignalSlotIPCtlrBrightnessDriver::cQtSignalSlotIPCtlrBrightnessDriver(const char* name, QObject* parent)
    : QObject(parent)
    , cIPCtlrBrightnessDriverBase(name)
{
}

cQtSignalSlotIPCtlrBrightnessDriver::~cQtSignalSlotIPCtlrBrightnessDriver() = default;

void cQtSignalSlotIPCtlrBrightnessDriver::SetBrightnessValue(UWORD, UWORD, UWORD) {}

#include "moc_QtSignalSlotIPCtlrBrightnessDriver.cpp"
