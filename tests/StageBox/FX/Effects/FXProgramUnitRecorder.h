#pragma once

#include "FXEffectUnitRecorder.h"

#include <string>

// A recorded unit that answers sub-types as its program's table lists them and records the order
// of the band changes ("0T0G0F" is band 0's type, gain and frequency).
class cFXProgramUnitRecorder : public cFXEffectUnitRecorder
{
public:
    explicit cFXProgramUnitRecorder(ULONG programType, UBYTE unitIndex = 0)
        : cFXEffectUnitRecorder(programType, unitIndex)
    {
    }

    eIFXDSPParamSubType GetParameterSubType(eIFXDSPParamType type) const override
    {
        return TableSubType(GetProgType(), type);
    }

    // The sub-type of the program's first slot of that type, 92 when it lists none.
    static eIFXDSPParamSubType TableSubType(ULONG programType, eIFXDSPParamType type)
    {
        for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot)
        {
            const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(programType, slot);
            if (parameter.mParamType == type)
            {
                return parameter.mSubType;
            }
        }
        return 92;
    }

    void SetPEQGain(UBYTE band, UWORD value) override
    {
        Note(band, 'G');
        cFXEffectUnitRecorder::SetPEQGain(band, value);
    }
    void SetPEQFreq(UBYTE band, UWORD value) override
    {
        Note(band, 'F');
        cFXEffectUnitRecorder::SetPEQFreq(band, value);
    }
    void SetPEQQ(UBYTE band, UWORD value) override
    {
        Note(band, 'Q');
        cFXEffectUnitRecorder::SetPEQQ(band, value);
    }
    void SetPEQType(UBYTE band, ULONG type) override
    {
        Note(band, 'T');
        cFXEffectUnitRecorder::SetPEQType(band, type);
    }

    std::string mBandChanges;

private:
    void Note(UBYTE band, char field)
    {
        mBandChanges += char('0' + band);
        mBandChanges += field;
    }
};
