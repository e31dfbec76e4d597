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

void cStereoImageIntermediate::NewWidth(const cKVNetMessage& message)
{
    mWidth = message.GetDataBufferUWORD(0);
    SendWidth(kLeftWidthMethod);
    SendWidth(kRightWidthMethod);
}

void cStereoImageIntermediate::NewMode(const cKVNetMessage& message)
{
    mMode = message.GetDataBufferUBYTE(0);
    SendMode(kLeftModeMethod);
    SendMode(kRightModeMethod);
}

void cStereoImageIntermediate::NewLeftWidth(const cKVNetMessage& message)
{
    mWidth = message.GetDataBufferUWORD(0);
    SendWidth(kWidthMethod);
    SendWidth(kRightWidthMethod);
}

void cStereoImageIntermediate::NewLeftMode(const cKVNetMessage& message)
{
    mMode = message.GetDataBufferUBYTE(0);
    SendMode(kModeMethod);
    SendMode(kRightModeMethod);
}

// The right unit follows the pair: a value of its own is put back.
void cStereoImageIntermediate::NewRightWidth(const cKVNetMessage& message)
{
    if (message.GetDataBufferUWORD(0) != mWidth)
        SendWidth(kRightWidthMethod);
}

void cStereoImageIntermediate::NewRightMode(const cKVNetMessage& message)
{
    if (message.GetDataBufferUBYTE(0) != mMode)
        SendMode(kRightModeMethod);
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
        NewWidth(message);
        break;
    case kModeMethod:
        NewMode(message);
        break;
    case kLeftWidthMethod:
        NewLeftWidth(message);
        break;
    case kLeftModeMethod:
        NewLeftMode(message);
        break;
    case kRightWidthMethod:
        NewRightWidth(message);
        break;
    default:
        NewRightMode(message);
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
