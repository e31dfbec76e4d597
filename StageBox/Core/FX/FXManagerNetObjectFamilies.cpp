#include "StageBox/Core/FX/FXManagerNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/FX/FXManagerDriver.h"

// Which handler takes up a program's parameters and which constants a DSP configuration
// writes. The handlers and the driver's family operations live in the FXManagerDriver family
// files.

bool cFXManagerNetObject::IsProgramWithoutParameters(ULONG program)
{
    switch (program) {
    case IFX_PROG_EMPTY_RACK:
    case IFX_PROG_BYPASS:
    case IFX_PROG_FX_V3_RACK:
    case IFX_PROG_SDRAM_TEST:
    case IFX_PROG_SDRAM_TEST_V2:
    case IFX_PROG_SDRAM_TEST_V3:
    case IFX_PROG_SDRAM_TEST_V4:
        return true;
    default:
        return false;
    }
}

bool cFXManagerNetObject::HasFamilyHandler(ULONG program)
{
    switch (program) {
    case IFX_PROG_CLASSIC:
    case IFX_PROG_HALL:
    case IFX_PROG_EMT:
    case IFX_PROG_ROOM:
    case IFX_PROG_TWO_TAP_DELAY:
    case IFX_PROG_TWO_TAP_DELAY_SUB_TS:
    case IFX_PROG_FLANGER:
    case IFX_PROG_CHORUS:
    case IFX_PROG_DOUBLER:
    case IFX_PROG_TREMOLO:
    case IFX_PROG_SYMPHONIC_CHORUS:
    case IFX_PROG_PHASER:
    case IFX_PROG_SUB_HARMONIC_SYNTH:
    case IFX_PROG_GATED_VERB:
    case IFX_PROG_GATED_RES:
    case IFX_PROG_SPKR_MATRIX:
    case IFX_PROG_STEREO_DELAY:
    case IFX_PROG_DEESSER:
    case IFX_PROG_VOCAL_SHIFT:
    case IFX_PROG_PITCH_DOUBLER:
    case IFX_PROG_ROTATOR:
    case IFX_PROG_DYNAMIC_EQ_4:
    case IFX_PROG_MULTIBC_FOUR:
    case IFX_PROG_MULTIBC_THREE:
    case IFX_PROG_TRANSIENT:
    case IFX_PROG_BUCKET_BRIGADE:
    case IFX_PROG_BEAT_DELAY:
    case IFX_PROG_ECHO:
    case IFX_PROG_TAPE_DELAY:
    case IFX_PROG_DIMENSION_CHORUS:
        return true;
    default:
        return false;
    }
}

void cFXManagerNetObject::ProcessFamilyParameters(ULONG program, sIFXCCParameter parameter)
{
    switch (program) {
    case IFX_PROG_CLASSIC:
    case IFX_PROG_HALL:
    case IFX_PROG_EMT:
    case IFX_PROG_ROOM:
        ProcessRevParameters(parameter);
        return;
    case IFX_PROG_TWO_TAP_DELAY:
        ProcessStdDelayParameters(parameter);
        return;
    case IFX_PROG_TWO_TAP_DELAY_SUB_TS:
        ProcessStdDelaySubTsParameters(parameter);
        return;
    case IFX_PROG_FLANGER:
    case IFX_PROG_CHORUS:
    case IFX_PROG_DOUBLER:
    case IFX_PROG_TREMOLO:
    case IFX_PROG_SYMPHONIC_CHORUS:
    case IFX_PROG_PHASER:
        ProcessStdModParameters(parameter);
        return;
    case IFX_PROG_SUB_HARMONIC_SYNTH:
        ProcessSubHarmonicSynthParameters(parameter);
        return;
    case IFX_PROG_GATED_VERB:
    case IFX_PROG_GATED_RES:
        ProcessGatedVerbParameters(parameter);
        return;
    case IFX_PROG_SPKR_MATRIX:
        ProcessSpkrMatrixParameters(parameter);
        return;
    case IFX_PROG_STEREO_DELAY:
        ProcessStereoDelayParameters(parameter);
        return;
    case IFX_PROG_DEESSER:
        ProcessDeesserParameters(parameter);
        return;
    case IFX_PROG_VOCAL_SHIFT:
    case IFX_PROG_PITCH_DOUBLER:
        ProcessPitchShiftParameters(parameter);
        return;
    case IFX_PROG_ROTATOR:
        ProcessRotarySpeakerParameters(parameter);
        return;
    case IFX_PROG_DYNAMIC_EQ_4:
        ProcessDynamicEQ4Parameters(parameter);
        return;
    case IFX_PROG_MULTIBC_FOUR:
        ProcessMultiBCompFourParameters(parameter);
        return;
    case IFX_PROG_MULTIBC_THREE:
        ProcessMultiBCompThreeParameters(parameter);
        return;
    case IFX_PROG_TRANSIENT:
        ProcessTransientDesignerParameters(parameter);
        return;
    case IFX_PROG_BUCKET_BRIGADE:
        ProcessBBDelayParameters(parameter);
        return;
    case IFX_PROG_BEAT_DELAY:
        ProcessStereoBeatDelayParameters(parameter);
        return;
    case IFX_PROG_ECHO:
        ProcessEchoParameters(parameter);
        return;
    case IFX_PROG_TAPE_DELAY:
        ProcessTapeDelayParameters(parameter);
        return;
    case IFX_PROG_DIMENSION_CHORUS:
        ProcessDimensionParameters(parameter);
        return;
    default:
        DebugErrTrace(TRACE_HERE, "FX %d, mActiveProgramTypeIndex %d not handled", int(mFXNum), int(program));
        return;
    }
}

void cFXManagerNetObject::WriteFamilyConstants(ULONG config)
{
    switch (config) {
    case 0:
        mDriver->NullConstIni();
        return;
    case 1:
        mDriver->BypassConstIni();
        return;
    case 2:
        mDriver->RevConstIni();
        return;
    case 3:
        mDriver->StdDelayConstIni();
        return;
    case 4:
        mDriver->StdModConstIni();
        return;
    case 5:
        mDriver->StdDelaySubTsConstIni();
        return;
    case 6:
        mDriver->StdTremConstIni();
        return;
    case 7:
        mDriver->SubHarmonicSynthConstIni();
        return;
    case 8:
        mDriver->GatedVerbConstIni();
        return;
    case 9:
        mDriver->GatedResonatorConstIni();
        return;
    case 10:
        mDriver->PhaserModConstIni();
        return;
    case 11:
        mDriver->SpkrMatrixConstIni();
        return;
    case 12:
    case 13:
        mDriver->PitchShiftConstIni();
        return;
    case 14:
        mDriver->SDRAMTestConstIni();
        return;
    case 15:
        mDriver->SDRAMTestV2ConstIni();
        return;
    case 16:
        mDriver->SDRAMTestV3ConstIni();
        return;
    case 17:
        mDriver->SDRAMTestV4ConstIni();
        return;
    case 18:
        mDriver->StereoDelayConstIni();
        return;
    case 19:
        mDriver->DeesserConstIni();
        return;
    case 20:
        mDriver->RotarySpeakerConstIni();
        return;
    case 21:
        mDriver->TransientDesignerConstIni();
        return;
    case 22:
        mDriver->DynEQ4ConstIni();
        return;
    case 23:
    case 24:
        mDriver->MultiBCompConstIni();
        return;
    case 28:
        mDriver->TapeDelayConstIni();
        return;
    case 29:
        mDriver->BBDelayConstIni();
        return;
    case 30:
        mDriver->StereoBeatDelayConstIni();
        return;
    case 31:
        mDriver->EchoConstIni();
        return;
    case 32:
        mDriver->DimensionConstIni();
        return;
    default:
        DebugErrTrace(TRACE_HERE, "mFXNum %d Code = %d out of range)", int(mFXNum), int(config));
        return;
    }
}

cFXUnitAccess& cFXManagerNetObject::FamilyUnit() const
{
    return mDriver->Unit();
}
