#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/FXProgramDefine.h"

#include <memory>

struct sPelmoParameterType;

// The control positions of a control with discrete states: one position per state, and the
// state a position stands for. The number of states is fixed at construction, 1 to 255.
class cStateMapable
{
public:
    // States spread evenly over 0 .. 1; a count outside 1 .. 255 is traced and held to it.
    explicit cStateMapable(UWORD numberOfStates);
    virtual ~cStateMapable();

    cStateMapable(const cStateMapable&) = delete;
    cStateMapable& operator=(const cStateMapable&) = delete;

    UWORD GetNumberOfStates() const { return mNumberOfStates; }
    // Copies one position per state from the caller's table; a null table is traced and ignored.
    void SetStateMap(const float* positions);
    float GetStatePosition(UBYTE state) const;

    // The highest state whose position does not exceed the given one: below the first position
    // state 0, above the last the last state. The table is taken to rise.
    UBYTE GetCurrentIndex(float position) const;

    // State k stands for the k-th whole step above the parameter's minimum. A parameter of
    // another format is traced and the table built all the same.
    void SetStateMapForLinearOffsetParam(const sIFXDSPParameterType& parameter);
    void SetStateMapForLinearOffsetParam(const sPelmoParameterType& parameter);
    // The linear-offset format's whole steps are (value - 32768) / 16.
    void SetStateMapForLinearOffsetParam(eIFXDSPParamFormat format, UWORD minimum, UWORD maximum, UWORD parameterType);

protected:
    UWORD mNumberOfStates;
    std::unique_ptr<float[]> mStatePositions;
};
