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
        const UWORD parameter = UWORD(message.mMethod - PARAMETER_BASE);
        if (message.GetLength() == 1 || message.GetLength() == 2) {
            mLengths[parameter] = UBYTE(message.GetLength());
            mValues[parameter] = message.GetLength() == 1 ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0);
        }
        InformOtherObjects(message);
    }

    // A newly linked object gets the preamp's present setting.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (!IsOwnParameter(sourceMethod))
            return;
        AddressMessageTo(connectionId, handle, destinationMethod);
        const UWORD parameter = UWORD(sourceMethod - PARAMETER_BASE);
        mMessage.SetLength(mLengths[parameter]);
        if (mLengths[parameter] == 1)
            mMessage.SetDataBufferUBYTE(UBYTE(mValues[parameter]), 0);
        else
            mMessage.SetDataBufferUWORD(mValues[parameter], 0);
        SyscallSendMessage(mMessage);
    }

private:
    // Every setting travels as a word until a message shows it is a byte.
    std::array<UWORD, cStageBoxMicPreDriver::kNumberOfParameters> mValues{};
    std::array<UBYTE, cStageBoxMicPreDriver::kNumberOfParameters> mLengths = {2, 2, 2, 2, 2, 2, 2, 2};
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
