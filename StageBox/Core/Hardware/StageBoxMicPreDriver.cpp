#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

#include <cstdio>

namespace {

class cMicPreNetObject : public cNetObject
{
public:
    explicit cMicPreNetObject(const char* name)
        : cNetObject(name, cStageBoxMicPreDriver::kNumberOfParameters, false, false)
    {
    }
    ~cMicPreNetObject() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (!IsOwnParameter(message.mMethod)) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        if (message.GetLength() >= 1)
            mValues[message.mMethod - PARAMETER_BASE] = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
    }

    // A newly linked object gets the preamp's present setting.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (!IsOwnParameter(sourceMethod))
            return;
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(0, mValues[sourceMethod - PARAMETER_BASE]);
        SyscallSendMessage(mMessage);
    }

private:
    std::array<UBYTE, cStageBoxMicPreDriver::kNumberOfParameters> mValues{};
};

} // namespace

cStageBoxMicPreDriver::cStageBoxMicPreDriver(cUSBManager&, cNonVolatileStorageManager&, cChannelMapper*)
{
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        char name[64];
        std::snprintf(name, sizeof(name), kNameFormat, input + 1);
        mInputs[input] = std::make_unique<cMicPreNetObject>(name);
    }
}

cStageBoxMicPreDriver::~cStageBoxMicPreDriver() = default;

void cStageBoxMicPreDriver::SetRecallFilter(UBYTE input, bool safe)
{
    if (input >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Mic pre input %d out of range", input);
        return;
    }
    mRecallFilters[input] = safe;
}

bool cStageBoxMicPreDriver::GetRecallFilter(UBYTE input) const
{
    return input < kNumberOfInputs && mRecallFilters[input];
}

cNetObject* cStageBoxMicPreDriver::GetInput(UBYTE input) const
{
    return input < kNumberOfInputs ? mInputs[input].get() : nullptr;
}
