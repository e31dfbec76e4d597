#include "QRVCommon/TouchScreen/FXUnits/StateMapable.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/DynamicsProgramDefines.h"

namespace {

constexpr UWORD kMostStates = 255;

UWORD HeldStateCount(UWORD numberOfStates)
{
    if (numberOfStates >= 1 && numberOfStates <= kMostStates)
        return numberOfStates;
    DebugErrTrace(TRACE_HERE, "A state table needs 1 to %d states, not %d", kMostStates, numberOfStates);
    return numberOfStates == 0 ? 1 : kMostStates;
}

// The whole linear-offset steps of a value, truncated toward zero.
int LinearOffsetSteps(UWORD value)
{
    return (static_cast<int>(value) - 32768) / 16;
}

} // namespace

cStateMapable::cStateMapable(UWORD numberOfStates)
    : mNumberOfStates(HeldStateCount(numberOfStates))
    , mStatePositions(new float[mNumberOfStates])
{
    mStatePositions[0] = 0.0f;
    for (UWORD k = 1; k < mNumberOfStates; ++k)
        mStatePositions[k] = static_cast<float>(k) / static_cast<float>(mNumberOfStates - 1);
}

cStateMapable::~cStateMapable() = default;

void cStateMapable::SetStateMap(const float* positions)
{
    if (positions == nullptr) {
        DebugErrTrace(TRACE_HERE, "No state positions given");
        return;
    }
    for (UWORD k = 0; k < mNumberOfStates; ++k)
        mStatePositions[k] = positions[k];
}

float cStateMapable::GetStatePosition(UBYTE state) const
{
    if (state >= mNumberOfStates) {
        DebugErrTrace(TRACE_HERE, "No state %d of %d", state, mNumberOfStates);
        return 0.0f;
    }
    return mStatePositions[state];
}

UBYTE cStateMapable::GetCurrentIndex(float position) const
{
    for (UWORD k = 0; k < mNumberOfStates; ++k) {
        if (mStatePositions[k] == position)
            return static_cast<UBYTE>(k);
        if (mStatePositions[k] > position)
            return static_cast<UBYTE>(k == 0 ? 0 : k - 1);
    }
    return static_cast<UBYTE>(mNumberOfStates - 1);
}

void cStateMapable::SetStateMapForLinearOffsetParam(const sIFXDSPParameterType& parameter)
{
    SetStateMapForLinearOffsetParam(parameter.mFormat, parameter.mMin, parameter.mMax,
                                    static_cast<UWORD>(parameter.mParamType));
}

void cStateMapable::SetStateMapForLinearOffsetParam(const sPelmoParameterType& parameter)
{
    SetStateMapForLinearOffsetParam(parameter.mFormat, parameter.mMin, parameter.mMax,
                                    static_cast<UWORD>(parameter.mParamType));
}

void cStateMapable::SetStateMapForLinearOffsetParam(eIFXDSPParamFormat format, UWORD minimum, UWORD maximum, UWORD parameterType)
{
    if (format != IFX_FORMAT_LINEAR_OFFSET)
        DebugErrTrace(TRACE_HERE, "SetStateMapForParam cannot handle eIFXDSPParamFormat: %d  for eIFXDSPParamType: %d",
                      int(format), parameterType);
    const UWORD steps = static_cast<UWORD>(LinearOffsetSteps(maximum) - LinearOffsetSteps(minimum));
    // A range without a whole step leaves every state on the minimum rather than dividing by 0.
    const double step = steps == 0 ? 0.0 : 1.0 / steps;
    mStatePositions[0] = 0.0f;
    for (UWORD k = 1; k < mNumberOfStates; ++k)
        mStatePositions[k] = static_cast<float>(k * step);
}
