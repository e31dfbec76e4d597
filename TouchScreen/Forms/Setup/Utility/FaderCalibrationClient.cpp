#include "TouchScreen/Forms/Setup/Utility/FaderCalibrationClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <string>

cFaderCalibrationClient::cFaderCalibrationClient(const char* name)
    : cNetObject(name, kNumberOfParameters, false, false)
{
}

cFaderCalibrationClient::~cFaderCalibrationClient()
{
    Unregister();
}

void cFaderCalibrationClient::CreateAssignments()
{
    const std::string manager = SurfaceObjectPath(kManagerName);
    CreateAssignmentsUtility(manager.c_str(), kCalibrated, GetName(), kCalibrated, false, 0, 0);
    for (UWORD method : {kEnter, kCancel, kExit, kCalibrate})
        CreateAssignmentsUtility(GetName(), method, manager.c_str(), method, false, 0, 0);
}

void cFaderCalibrationClient::Send(UWORD method, const UBYTE* point)
{
    const cMessagesPollLocker lock;
    PrepareOwnParameterMessage(method, point != nullptr ? 1 : 0);
    if (point != nullptr)
        mMessage.SetDataBufferUBYTE(*point, 0);
    InformOtherObjects(mMessage);
}

void cFaderCalibrationClient::EnterFaderCalibration()
{
    Send(kEnter, nullptr);
}

void cFaderCalibrationClient::CancelFaderCalibration()
{
    Send(kCancel, nullptr);
}

void cFaderCalibrationClient::ExitFaderCalibration()
{
    Send(kExit, nullptr);
}

void cFaderCalibrationClient::Calibrate(UBYTE point)
{
    Send(kCalibrate, &point);
}

void cFaderCalibrationClient::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kCalibrated) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s: a calibrated report without its point", GetName());
        return;
    }
    Q_EMIT Calibrated(int(message.GetDataBufferUBYTE(0)));
}

#include "moc_FaderCalibrationClient.cpp"
