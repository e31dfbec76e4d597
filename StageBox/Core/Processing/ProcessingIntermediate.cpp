#include "StageBox/Core/Processing/ProcessingIntermediate.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

cProcessingIntermediate::cProcessingIntermediate(const char* name, std::initializer_list<UBYTE> widths)
    : cNetObject(name, UWORD(widths.size()), false, false)
    , mWidths(widths)
    , mCopies(widths.size(), 0)
{
}

cProcessingIntermediate::~cProcessingIntermediate()
{
    Unregister();
}

std::vector<UWORD> cProcessingIntermediate::LinkedParameters() const
{
    std::vector<UWORD> parameters;
    for (UWORD p = 0; p < mWidths.size(); ++p) {
        if (mWidths[p] != 0)
            parameters.push_back(p);
    }
    return parameters;
}

void cProcessingIntermediate::CreateAssignments(const char* firstUnit, const char* secondUnit, bool secondSynchronised,
                                                const std::vector<UWORD>& secondOrder)
{
    CreateAssignments(firstUnit, secondUnit, secondSynchronised, LinkedParameters(), secondOrder);
}

void cProcessingIntermediate::CreateAssignments(const char* firstUnit, const char* secondUnit, bool secondSynchronised,
                                                const std::vector<UWORD>& firstOrder,
                                                const std::vector<UWORD>& secondOrder)
{
    for (UWORD p : firstOrder)
        CreateAssignmentsUtility(firstUnit, UWORD(PARAMETER_BASE + p), GetName(), UWORD(PARAMETER_BASE + p), true, 0, 1);
    if (secondUnit == nullptr || secondUnit[0] == '\0')
        return;
    for (UWORD p : secondOrder)
        CreateAssignmentsUtility(GetName(), UWORD(PARAMETER_BASE + p), secondUnit, UWORD(PARAMETER_BASE + p), false, 0,
                                 secondSynchronised ? 1 : 0);
}

bool cProcessingIntermediate::StoreCopy(const cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod))
        return false;
    return StoreCopy(UWORD(message.mMethod - PARAMETER_BASE), message);
}

bool cProcessingIntermediate::StoreCopy(UWORD parameter, const cKVNetMessage& message)
{
    if (parameter >= mWidths.size() || mWidths[parameter] == 0)
        return false;
    if (!CheckParameterPayloadLength(*this, message, mWidths[parameter]))
        return false;
    mCopies[parameter] = mWidths[parameter] == 1 ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0);
    return true;
}

void cProcessingIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    if (IsOwnParameter(message.mMethod) && mWidths[message.mMethod - PARAMETER_BASE] != 0) {
        if (StoreCopy(message))
            InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cProcessingIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod) || mWidths[sourceMethod - PARAMETER_BASE] == 0) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UWORD parameter = UWORD(sourceMethod - PARAMETER_BASE);
    mMessage.SetLength(mWidths[parameter]);
    if (mWidths[parameter] == 1)
        mMessage.SetDataBufferUBYTE(UBYTE(mCopies[parameter]), 0);
    else
        mMessage.SetDataBufferUWORD(mCopies[parameter], 0);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
