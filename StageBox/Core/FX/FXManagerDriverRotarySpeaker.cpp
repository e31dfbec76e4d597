#include "StageBox/Core/FX/FXManagerDriverRotarySpeaker.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/BiquadFunctions.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"

#include <cmath>

namespace FXRotarySpeaker
{
namespace
{
enum : ULONG
{
    kRotaryTypeSpeed = 98,
    kRotaryTypeMainsFreq = 99,
    kRotaryTypeMainsDepth = 100,
    kRotaryTypeBalance = 101,
    kRotaryTypeBackPanel = 102,
    kRotaryTypeWidth = 103,
    kRotaryTypeDeflectors = 104,
    kRotaryTypeMicrophones = 105,
    kRotaryTypeMicSeparation = 106,
    kRotaryTypeMotorStop = 107,
    kRotaryTypeDrive = 108,
    kRotaryTypeDriveBy = 109,
};

constexpr ULONG kRotaryUnity = cFXEffectWords::kUnity;

constexpr int kRotarySpeedSteps = 20;
const double kRotaryRotorSpeedsHz[kRotarySpeedSteps] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0,
                                            1.2, 1.4, 1.6, 1.8, 2.0, 3.0, 4.0, 5.0, 6.0, 6.66};
// The rotor words start where the slowest speed puts them, so a running motor starts smoothly.
constexpr ULONG kRotaryRotorPreset = 112440;

const double kRotaryMainsHz[2] = {50.0, 60.0};

constexpr int kRotaryBalanceCentre = 20;
const ULONG kRotaryBalanceWords[kRotaryBalanceCentre] = {
    0x0147AE, 0x066666, 0x0CCCCC, 0x133333, 0x199999, 0x200000, 0x266666, 0x2CCCCC, 0x333333, 0x399999,
    0x400000, 0x466666, 0x4CCCCC, 0x533333, 0x599999, 0x600000, 0x666666, 0x6CCCCC, 0x733333, 0x799999,
};

constexpr UBYTE kRotaryBackPanelBand = 3;
constexpr UWORD kRotaryBackPanelOffGain = 0x8000;  // 0 dB
constexpr UWORD kRotaryBackPanelOnGain = 0x8600;   // +6 dB

constexpr ULONG kRotaryDeflectorsOffSetting = 19;
constexpr ULONG kRotaryDeflectorsOnSetting = 29;

constexpr UWORD kRotaryFilterSections = 119;
constexpr double kRotarySamplePeriod = 1.0 / 48000.0;
}  // namespace
}  // namespace FXRotarySpeaker

ULONG FXRotarySpeaker::DriveWord(double coefficient)
{
    const double value = coefficient * 0.125 * 8388608.0;
    // A term beyond 32 bits becomes the most negative word, never a wrapped one.
    if (!(value > -2147483649.0 && value < 2147483648.0))
    {
        return 0x80000000u;
    }
    return ULONG(SLONG(value));
}

void cFXManagerNetObject::ProcessRotarySpeakerParameters(sIFXCCParameter parameter)
{
    using namespace FXRotarySpeaker;
    switch (parameter.mParamType)
    {
    case kRotaryTypeSpeed:
    case kRotaryTypeMotorStop:
        mDriver->RotarySpeakerSpeedControl();
        break;
    case kRotaryTypeMainsFreq:
        mDriver->RotarySpeakerMainsChange();
        break;
    case kRotaryTypeMainsDepth:
        mDriver->RotarySpeakerMainsWeightChange();
        break;
    case kRotaryTypeBalance:
        mDriver->RotarySpeakerBalanceChange();
        break;
    case kRotaryTypeBackPanel:
        mDriver->RotarySpeakerBackPanelChange();
        break;
    case kRotaryTypeWidth:
        mDriver->RotarySpeakerWidthChange();
        break;
    case kRotaryTypeDeflectors:
        mDriver->RotarySpeakerDiffuserChange();
        break;
    case kRotaryTypeMicrophones:
        mDriver->RotarySpeakerMicrophonesChange();
        break;
    case kRotaryTypeMicSeparation:
        mDriver->RotarySpeakerMicrophoneSeparationChange();
        break;
    case kRotaryTypeDrive:
    case kRotaryTypeDriveBy:
        mDriver->RotarySpeakerDriveChange();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "No Rotary parameters handled: param type 0x%X", unsigned(parameter.mParamType));
        break;
    }
}

void cFXManagerDriver::RotarySpeakerSpeedControl()
{
    using namespace FXRotarySpeaker;
    const int speed = Step(kRotaryTypeSpeed, 0);
    const bool stopped = Step(kRotaryTypeMotorStop, 0) != 0;
    Clear(kRotaryTypeSpeed, 0);
    Clear(kRotaryTypeMotorStop, 0);
    if (speed < 1 || speed > kRotarySpeedSteps)
    {
        DebugErrTrace(TRACE_HERE, "Speed step %d out of range", speed);
        return;
    }
    // The rotor increment carries ten more fraction bits than an oscillator's.
    const float sine = float(std::sin(kRotaryRotorSpeedsHz[speed - 1] * 0.00013089969391666666));
    WriteYWord(FX_BLOCK_P, 1, ULONG(cFXEffectWords::Trunc(sine * (1024.0f * 8388608.0f))) - 1u);
    WriteYWord(FX_BLOCK_P, 0, stopped ? 0 : 1);
    if (!stopped)
    {
        WriteYWord(FX_BLOCK_P, 2, kRotaryRotorPreset);
        WriteYWord(FX_BLOCK_P, 5, kRotaryRotorPreset);
    }
}

void cFXManagerDriver::RotarySpeakerMainsChange()
{
    using namespace FXRotarySpeaker;
    const int step = Step(kRotaryTypeMainsFreq, 0);
    Clear(kRotaryTypeMainsFreq, 0);
    if (step < 0 || step > 1)
    {
        DebugErrTrace(TRACE_HERE, "Mains frequency step %d out of range", step);
        return;
    }
    WriteYWord(FX_BLOCK_R, 6, cFXEffectWords::SineIncrementWord(kRotaryMainsHz[step]));
}

void cFXManagerDriver::RotarySpeakerMainsWeightChange()
{
    using namespace FXRotarySpeaker;
    const int step = Step(kRotaryTypeMainsDepth, 0);
    Clear(kRotaryTypeMainsDepth, 0);
    ULONG word = 0;
    if (step == 1)
    {
        word = 0x0102DE;
    }
    else if (step == 2)
    {
        word = 0x0051EB;
    }
    WriteYWord(FX_BLOCK_R, 37, word);
}

void cFXManagerDriver::RotarySpeakerBalanceChange()
{
    using namespace FXRotarySpeaker;
    const int balance = Step(kRotaryTypeBalance, 0);
    Clear(kRotaryTypeBalance, 0);
    if (balance < 0 || balance > 2 * kRotaryBalanceCentre)
    {
        DebugErrTrace(TRACE_HERE, "Balance step %d out of range", balance);
        return;
    }
    // The side away from the balance is attenuated, the more the further it goes.
    const int mirrored = 2 * kRotaryBalanceCentre - balance;
    WriteYWord(FX_BLOCK_R, 26, balance < kRotaryBalanceCentre ? kRotaryBalanceWords[balance] : kRotaryUnity);
    WriteYWord(FX_BLOCK_R, 27, balance > kRotaryBalanceCentre ? kRotaryBalanceWords[mirrored] : kRotaryUnity);
}

void cFXManagerDriver::RotarySpeakerWidthChange()
{
    using namespace FXRotarySpeaker;
    const int step = Step(kRotaryTypeWidth, 0);
    Clear(kRotaryTypeWidth, 0);
    GAIN direct = 0;
    GAIN cross = 0;
    if (!cFXEffectWords::WidthGains(step, direct, cross))
    {
        DebugErrTrace(TRACE_HERE, "Width step %d out of range", step);
        return;
    }
    WriteYWord(FX_BLOCK_R, 28, cFXEffectWords::Coefficient(direct));
    WriteYWord(FX_BLOCK_R, 29, cFXEffectWords::Coefficient(cross));
}

void cFXManagerDriver::RotarySpeakerBackPanelChange()
{
    using namespace FXRotarySpeaker;
    const bool on = Step(kRotaryTypeBackPanel, 0) != 0;
    Clear(kRotaryTypeBackPanel, 0);
    // An open back lets the treble out behind the cabinet: the band lifts it.
    Unit().SetPEQGain(kRotaryBackPanelBand, on ? kRotaryBackPanelOnGain : kRotaryBackPanelOffGain);
    WriteYWord(FX_BLOCK_P, 17, on ? kRotaryUnity : 0);
}

void cFXManagerDriver::RotarySpeakerDiffuserChange()
{
    using namespace FXRotarySpeaker;
    const bool on = Step(kRotaryTypeDeflectors, 0) != 0;
    Clear(kRotaryTypeDeflectors, 0);
    WriteYWord(FX_BLOCK_P, 18, on ? 0 : kRotaryUnity);
    WriteYWord(FX_BLOCK_R, 17, on ? kRotaryDeflectorsOnSetting : kRotaryDeflectorsOffSetting);
}

void cFXManagerDriver::RotarySpeakerMicrophonesChange()
{
    using namespace FXRotarySpeaker;
    const int step = Step(kRotaryTypeMicrophones, 0);
    Clear(kRotaryTypeMicrophones, 0);
    if (step < 1 || step > 3)
    {
        DebugErrTrace(TRACE_HERE, "Microphones step %d out of range", step);
        return;
    }
    // Step 1 the first microphone, 3 the second, 2 both.
    WriteYWord(FX_BLOCK_P, 15, step <= 2 ? kRotaryUnity : 0);
    WriteYWord(FX_BLOCK_P, 16, step >= 2 ? kRotaryUnity : 0);
}

void cFXManagerDriver::RotarySpeakerMicrophoneSeparationChange()
{
    using namespace FXRotarySpeaker;
    const int step = Step(kRotaryTypeMicSeparation, 0);
    Clear(kRotaryTypeMicSeparation, 0);
    WriteYWord(FX_BLOCK_P, 14, UWORD(step));
}

void cFXManagerDriver::RotarySpeakerDriveChange()
{
    using namespace FXRotarySpeaker;
    const int drive = Step(kRotaryTypeDrive, 0);
    const int driveBy = Step(kRotaryTypeDriveBy, 0);
    Clear(kRotaryTypeDrive, 0);
    Clear(kRotaryTypeDriveBy, 0);
    ULONG words[7] = {0x0C0000, 0, 0, 0, 0, 0, 0};
    if (driveBy == 1)
    {
        // The polynomial of the drive curve, its terms scaled by powers of two of the drive.
        const double f = drive / 100.0;
        const double g4 = std::pow(2.0, 4.0 * f - 42.0);
        const double h2 = std::pow(2.0, 2.0 * f - 22.0);
        const double l6 = std::pow(2.0, 6.0 * f - 62.0);
        const double m2 = std::pow(2.0, 2.0 * f - 23.0);
        words[0] = DriveWord(1.0 - 3.0 * h2 + 5.0 * m2);
        words[1] = DriveWord(2.0 * g4 - 8.0 * l6);
        words[2] = DriveWord(4.0 * h2 - 20.0 * m2);
        words[3] = DriveWord(8.0 * l6);
        words[4] = DriveWord(16.0 * m2);
        words[5] = DriveWord(0.0);
        words[6] = DriveWord(-(l6 - g4));
    }
    for (UWORD n = 0; n < 7; ++n)
    {
        WriteYWord(FX_BLOCK_R, UWORD(30 + n), words[n]);
    }
}

void cFXManagerDriver::WriteRotaryFilterSection(UWORD offset, const sBiquadCoefficients& section)
{
    using namespace FXRotarySpeaker;
    const double order[5] = {section.mMinusA2, section.mMinusA1, section.mB2, section.mB1, section.mB0};
    for (UWORD n = 0; n < 5; ++n)
    {
        const ULONG word = ULONG(cFXEffectWords::Trunc(order[n] * 8388608.0));
        WriteYWord(FX_BLOCK_R, UWORD(offset + n), word);
        WriteXWord(FX_BLOCK_R, UWORD(offset + n), word);
    }
}

void cFXManagerDriver::RotarySpeakerConstIni()
{
    using namespace FXRotarySpeaker;
    WriteProgramRunWord(0);
    WriteXWord(FX_BLOCK_K, 0, Unit().GetFXNum() & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    WriteXWord(FX_BLOCK_K, 2, Address(FX_BLOCK_R, kRotaryFilterSections));
    for (UBYTE word = 2; word <= 6; ++word)
    {
        WriteXWord(FX_BLOCK_K, UWORD(word + 1), RegionWord(word));
    }
    WriteXWord(FX_BLOCK_K, 8, RegionWord(3) + 0x2000);
    WriteXWord(FX_BLOCK_K, 9, RegionWord(3) + 0x2040);
    WriteXWord(FX_BLOCK_K, 10, RegionWord(7));
    WriteXWord(FX_BLOCK_K, 11, RegionWord(7) + 0x800);
    WriteXWord(FX_BLOCK_K, 12, Address(FX_BLOCK_P, 29));

    const ULONG parameters[8] = {0, 2048, 2048, 896, 2048, 2048, 128, 2048};
    for (UWORD n = 0; n < 8; ++n)
    {
        WriteYWord(FX_BLOCK_P, n, parameters[n]);
    }
    for (UWORD n = 8; n <= 18; ++n)
    {
        WriteYWord(FX_BLOCK_P, n, (n & 1) ? kRotaryUnity : 0);
    }
    const ULONG tail[10] = {256, 0, 256, 0, 448, 0, 48, 0, 0, 0};
    for (UWORD n = 0; n < 10; ++n)
    {
        WriteYWord(FX_BLOCK_P, UWORD(19 + n), tail[n]);
    }

    // The oscillators' start words, each pair in both memories.
    const auto writePair = [this](UWORD offset) {
        WriteYWord(FX_BLOCK_R, offset, 0x200000);
        WriteYWord(FX_BLOCK_R, UWORD(offset + 1), 2048);
        WriteXWord(FX_BLOCK_R, offset, 0x200000);
        WriteXWord(FX_BLOCK_R, UWORD(offset + 1), 2048);
    };
    writePair(0);
    writePair(2);
    WriteYWord(FX_BLOCK_R, 4, kRotaryUnity);
    writePair(5);

    // R+7 to R+29: the deflectors start on (R+17), the balance centred and the width full
    // (R+26 to R+29).
    const ULONG coefficients[23] = {
        0x2CCCCC, 0x266666,     kRotaryUnity, 0, 0,        0,            0,            0,
        kRotaryUnity, 0,        29,           29, 0,       kRotaryUnity, 0,            0,
        kRotaryUnity, 0,        0x5A8240,     kRotaryUnity, kRotaryUnity, kRotaryUnity, 0,
    };
    for (UWORD n = 0; n < 23; ++n)
    {
        WriteYWord(FX_BLOCK_R, UWORD(7 + n), coefficients[n]);
    }
    WriteYWord(FX_BLOCK_R, 37, 0);

    const double bands[3] = {1500.0, 2000.0, 3000.0};
    for (UWORD n = 0; n < 3; ++n)
    {
        WriteRotaryFilterSection(UWORD(kRotaryFilterSections + 5 * n),
                                 cBiquadFunctions::AllpassBPF(9.0, bands[n], 2.0, kRotarySamplePeriod));
    }
    WriteRotaryFilterSection(kRotaryFilterSections + 15,
                             cBiquadFunctions::AllpassHPF(3500.0, 2.0, kRotarySamplePeriod));
    WriteRotaryFilterSection(kRotaryFilterSections + 20,
                             cBiquadFunctions::HFShelf(-15.0, 5500.0, 8.0, kRotarySamplePeriod));
}
