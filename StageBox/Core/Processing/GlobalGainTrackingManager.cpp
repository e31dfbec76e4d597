#include "StageBox/Core/Processing/GlobalGainTrackingManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <cstdio>

namespace {

constexpr UWORD kGainTrackingFollowPreampMethod = PARAMETER_BASE + 3;

bool IsPairStereo(UBYTE input)
{
    const int pair = input / 2;
    return gRKIdentification != nullptr && pair < int(NUMBER_OF_INPUT_PAIRS) &&
           gRKIdentification->GetInputStereoConfiguration().mIsStereo[pair] != 0;
}

} // namespace

cGlobalGainTrackingManager::cGlobalGainTrackingManager()
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
{
    CreateAssignments();
}

cGlobalGainTrackingManager::~cGlobalGainTrackingManager()
{
    Unregister();
}

void cGlobalGainTrackingManager::CreateAssignments()
{
    char name[64];
    for (int channel = 1; channel <= kLastInput + 1; ++channel) {
        std::snprintf(name, sizeof(name), "Digital Attenuator Input Channel %02d", channel);
        CreateAssignmentsUtility(GetName(), UWORD(PARAMETER_BASE + channel), name, kGainTrackingFollowPreampMethod,
                                 false, 0, 0);
    }
}

void cGlobalGainTrackingManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kCommandMethod) {
        SetGainTrackingState(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cGlobalGainTrackingManager::SetGainTrackingState(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 4))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    const UBYTE first = message.GetDataBufferUBYTE(1);
    const UBYTE last = message.GetDataBufferUBYTE(2);
    const UBYTE state = message.GetDataBufferUBYTE(3);
    if (first > last) {
        DebugErrTrace(TRACE_HERE, "Invalid range!: %d - %d,  for: ", int(first), int(last));
        return;
    }
    if (type != kInputStripType) {
        DebugErrTrace(TRACE_HERE, "SetGainTrackingState ChannelStripType: %d, NYI!", int(type));
        return;
    }
    const int start = (first % 2 == 1 && IsPairStereo(first)) ? first - 1 : first;
    const int end = (last % 2 == 0 && IsPairStereo(last)) ? last + 1 : last;
    if (start > kLastInput) {
        DebugErrTrace(TRACE_HERE, "Invalid start!: %d - %d,  for: ", start, end);
        return;
    }
    if (end > kLastInput) {
        DebugErrTrace(TRACE_HERE, "Invalid end!: %d - %d,  for: ", start, end);
        return;
    }
    SendGainTrackingState(UWORD(1 + start), UWORD(1 + end), state);
}

void cGlobalGainTrackingManager::SendGainTrackingState(UWORD firstParameter, UWORD lastParameter, UBYTE state)
{
    for (UWORD parameter = firstParameter; parameter <= lastParameter && parameter < kNumberOfParameters; ++parameter) {
        PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + parameter), 1);
        mMessage.SetDataBufferUBYTE(state, 0);
        InformOtherObjects(mMessage);
    }
}
