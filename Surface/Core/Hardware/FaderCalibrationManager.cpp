#include "Surface/Core/Hardware/FaderCalibrationManager.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "Surface/Core/Hardware/MotorFaderUSBDriver.h"

cFaderCalibrationManager::cFaderCalibrationManager(std::function<std::vector<cMotorFaderUSBDriver*>()> drivers)
    : cNetObject(kObjectName, 5, false, false)
    , mDrivers(std::move(drivers))
{
}

cFaderCalibrationManager::~cFaderCalibrationManager()
{
    Unregister();
}

void cFaderCalibrationManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < kEnter || method > kCalibrate) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (method == kCalibrate && !CheckParameterPayloadLength(*this, message, 1))
        return;
    const std::vector<cMotorFaderUSBDriver*> drivers = mDrivers ? mDrivers() : std::vector<cMotorFaderUSBDriver*>();
    for (cMotorFaderUSBDriver* driver : drivers) {
        if (method == kEnter)
            driver->EnterFaderCalibration();
        else if (method == kCancel)
            driver->CancelFaderCalibration();
        else if (method == kExit)
            driver->ExitFaderCalibration();
        else
            driver->Calibrate(eFaderCalibrationPoint(message.GetDataBufferUBYTE(0)));
    }
    if (method == kCalibrate) {
        PrepareOwnParameterMessage(kCalibrated, 1);
        mMessage.SetDataBufferUBYTE(message.GetDataBufferUBYTE(0), 0);
        InformOtherObjects(mMessage);
    }
}
