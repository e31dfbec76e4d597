#include "StageBox/Core/Processing/StereoImageIntermediate.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/StereoImage.h"

#include <cstdio>

cStereoImageIntermediate::cStereoImageIntermediate(const char* name, UBYTE leftChannel)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mLeftChannel(leftChannel)
{
    CreateAssignments();
}

cStereoImageIntermediate::~cStereoImageIntermediate()
{
    Unregister();
}

void cStereoImageIntermediate::CreateAssignments()
{
    char left[64];
    char right[64];
    std::snprintf(left, sizeof(left), "Stereo Image Input Channel %02d", int(mLeftChannel));
    std::snprintf(right, sizeof(right), "Stereo Image Input Channel %02d", int(mLeftChannel) + 1);
    CreateAssignmentsUtility(left, cStereoImage::kWidthMethod, GetName(), kLeftWidthMethod, true, 0, 1);
    CreateAssignmentsUtility(left, cStereoImage::kModeMethod, GetName(), kLeftModeMethod, true, 0, 1);
    CreateAssignmentsUtility(right, cStereoImage::kWidthMethod, GetName(), kRightWidthMethod, true, 0, 1);
    CreateAssignmentsUtility(right, cStereoImage::kModeMethod, GetName(), kRightModeMethod, true, 0, 1);
}

void cStereoImageIntermediate::SendWidth(UWORD method)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(mWidth, 0);
    InformOtherObjects(mMessage);
}

void cStereoImageIntermediate::SendMode(UWORD method)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(mMode, 0);
    InformOtherObjects(mMessage);
}

void cStereoImageIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    const bool width = message.mMethod == kWidthMethod || message.mMethod == kLeftWidthMethod ||
                       message.mMethod == kRightWidthMethod;
    const bool mode = message.mMethod == kModeMethod || message.mMethod == kLeftModeMethod ||
                      message.mMethod == kRightModeMethod;
    if (!width && !mode) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, width ? 2 : 1))
        return;
    switch (message.mMethod) {
    case kWidthMethod:
        mWidth = message.GetDataBufferUWORD(0);
        SendWidth(kLeftWidthMethod);
        SendWidth(kRightWidthMethod);
        break;
    case kModeMethod:
        mMode = message.GetDataBufferUBYTE(0);
        SendMode(kLeftModeMethod);
        SendMode(kRightModeMethod);
        break;
    case kLeftWidthMethod:
        mWidth = message.GetDataBufferUWORD(0);
        SendWidth(kWidthMethod);
        SendWidth(kRightWidthMethod);
        break;
    case kLeftModeMethod:
        mMode = message.GetDataBufferUBYTE(0);
        SendMode(kModeMethod);
        SendMode(kRightModeMethod);
        break;
    case kRightWidthMethod:
        if (message.GetDataBufferUWORD(0) != mWidth)
            SendWidth(kRightWidthMethod);
        break;
    default:
        if (message.GetDataBufferUBYTE(0) != mMode)
            SendMode(kRightModeMethod);
        break;
    }
    InformOtherObjects(message);
}

void cStereoImageIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kWidthMethod:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mWidth, 0);
        break;
    case kModeMethod:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mMode, 0);
        break;
    case kLeftWidthMethod:
    case kLeftModeMethod:
    case kRightWidthMethod:
    case kRightModeMethod:
        DebugErrTrace(TRACE_HERE, "No one should sync to this parameter");
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
