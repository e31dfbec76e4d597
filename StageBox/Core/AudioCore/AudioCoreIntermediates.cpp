#include "StageBox/Core/AudioCore/AudioCoreDM.h"

#include "StageBox/Core/AudioCore/AudioCoreSupport.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/PFLDelayDriver.h"
#include "StageBox/Core/Processing/CompressorIntermediate.h"
#include "StageBox/Core/Processing/Delay.h"
#include "StageBox/Core/Processing/DelayDriver.h"
#include "StageBox/Core/Processing/DelayIntermediate.h"
#include "StageBox/Core/Processing/DelaySettings.h"
#include "StageBox/Core/Processing/GateIntermediate.h"
#include "StageBox/Core/Processing/GraphicEqIntermediate.h"
#include "StageBox/Core/Processing/HighPassFilterIntermediate.h"
#include "StageBox/Core/Processing/InsertIntermediate.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "StageBox/Core/Processing/PreampModelIntermediate.h"
#include "StageBox/Core/Processing/SideChainSelectIntermediate.h"
#include "StageBox/Core/Processing/StereoImageIntermediate.h"
#include "StageBox/Core/Processing/VirtualSoundCheckIntermediate.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr ULONG kFXReturnPEQMailbox = 2816;
constexpr ULONG kTalkbackHPFCoefficients = 2234;
// The left and right coefficient blocks of the even and the odd FX return of a DSP.
constexpr ULONG kFXReturnPEQCoefficients[2][2] = {{2624, 2644}, {2664, 2684}};
constexpr ULONG kDSPFullScale = 0x7FFFFF;
constexpr UWORD kNumberOfDattenParameters = 4;
// The channel EQs run on the FPGA at 96 kHz with 2^28 as 1.0.
constexpr double kChannelEQFactor = 1.0;
constexpr double kChannelEQRate = 96000.0;
constexpr double kChannelEQPeriod = 1.0 / 96000.0;
constexpr ULONG kChannelEQScale = 0x10000000;

// The flags of "Delay Settings" that say whether inputs, mixes and PFL delays mute while their
// delay changes.
constexpr UWORD kInputMuteOnDelayChange = PARAMETER_BASE + 1;
constexpr UWORD kMixMuteOnDelayChange = PARAMETER_BASE + 3;
constexpr UWORD kPFLMuteOnDelayChange = PARAMETER_BASE + 5;

std::string Printed(const char* format, int number)
{
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

std::string MixUnitName(const char* unit, const char* typeName, int number, const char* side)
{
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), "%s, %s Channel %02d %s", unit, typeName, number, side);
    return name;
}

// The one-way, synchronised link that every audio core link is: the destination first takes
// the source's present value.
void Link(const std::string& source, UWORD sourceParameter, const std::string& destination,
          UWORD destinationParameter, UBYTE remove)
{
    CreateAssignmentsUtility(source.c_str(), sourceParameter, destination.c_str(), destinationParameter, false, remove,
                             1);
}

// A mono unit has no right leg.
const char* RightOrNone(const std::string& right)
{
    return right.empty() ? nullptr : right.c_str();
}

sParametricEqIntermediateSetup EqSetup(UBYTE bands, const std::string& left, const std::string& right,
                                       const char* attributes, bool lowPass)
{
    sParametricEqIntermediateSetup setup;
    setup.mNumberOfBands = bands;
    setup.mUnitName = left;
    setup.mSecondUnitName = right;
    setup.mFullRange = false;
    setup.mBellWidthTable = true;
    setup.mAttributesName = attributes != nullptr ? attributes : "";
    setup.mBypassByFlag = lowPass;
    return setup;
}

// The FX return and talkback EQs run on a DSP at 48 kHz and 96 kHz with 24-bit words.
sParametricEqIntermediateSetup DSPEqSetup(UBYTE bands, double divisor, double rate, const std::string& left,
                                          const std::string& right, const char* attributes)
{
    sParametricEqIntermediateSetup setup = EqSetup(bands, left, right, attributes, false);
    setup.mDivisor = divisor;
    setup.mRate = rate;
    setup.mPeriod = 1.0 / rate;
    setup.mScale = kDSPFullScale;
    return setup;
}

} // namespace

// Each creation helper names the intermediate from its format with index + 1 and stores it at
// array[index]; right is the unit of a pair's right leg, or null.
namespace {

template <typename tIntermediate, typename tArray, typename... tArguments>
void PlaceIntermediate(tArray& array, UBYTE index, const char* format, tArguments&&... arguments)
{
    array[index] =
        std::make_unique<tIntermediate>(Printed(format, index + 1).c_str(), std::forward<tArguments>(arguments)...);
}

} // namespace

template <typename tArray>
void cAudioCoreDM::CreatePreampModelIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                                 const char* right)
{
    PlaceIntermediate<cPreampModelIntermediate>(array, index, format, left, right);
}

template <typename tArray>
void cAudioCoreDM::CreateHPFIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                         const char* right, double factor)
{
    PlaceIntermediate<cHighPassFilterIntermediate>(array, index, format, left, right, factor);
}

template <typename tArray>
void cAudioCoreDM::CreateGateIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                          const char* right)
{
    PlaceIntermediate<cGateIntermediate>(array, index, format, left, right);
}

template <typename tArray>
void cAudioCoreDM::CreateSideChainSelectIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                                     const char* right)
{
    PlaceIntermediate<cSideChainSelectIntermediate>(array, index, format, left, right);
}

template <typename tArray>
void cAudioCoreDM::CreateCompIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                          const char* right)
{
    PlaceIntermediate<cCompressorIntermediate>(array, index, format, left, right);
}

template <typename tArray>
void cAudioCoreDM::CreateInsertIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                            const char* right)
{
    PlaceIntermediate<cInsertIntermediate>(array, index, format, left, right);
}

template <typename tArray>
void cAudioCoreDM::CreateDelayIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                           const char* right)
{
    PlaceIntermediate<cDelayIntermediate>(array, index, format, left, right);
}

template <typename tArray>
void cAudioCoreDM::CreateGEQIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                         const char* right)
{
    PlaceIntermediate<cGraphicEqIntermediate>(array, index, format, left, right);
}

template <typename tArray>
void cAudioCoreDM::CreatePEQIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                         const char* right, UBYTE bands, double factor, const char* attributes,
                                         double rate, double period, ULONG scale, bool lowPass)
{
    sParametricEqIntermediateSetup setup = EqSetup(bands, left, right != nullptr ? right : "", attributes, lowPass);
    setup.mDivisor = factor;
    setup.mRate = rate;
    setup.mPeriod = period;
    setup.mScale = scale;
    PlaceIntermediate<cParametricEqIntermediate>(array, index, format, setup);
}

void cAudioCoreDM::CreateInputIntermediates()
{
    const sIPStereoConfigurationData stereo = gRKIdentification->GetInputStereoConfiguration();
    UBYTE input = 0;
    while (input < kNumberOfInputs) {
        if (stereo.mIsStereo[input / 2] == 0) {
            CreateMonoInputIntermediates(input);
            input = UBYTE(input + 1);
            continue;
        }
        LinkInputDattens(input, 0);
        LinkProcessingOrderingSelects(input, 0);
        CreateStereoInputIntermediates(input);
        input = UBYTE(input + 2);
    }
}

void cAudioCoreDM::CreateMonoInputIntermediates(UBYTE input)
{
    const int n = input + 1;
    auto unit = [n](const char* format) { return Printed(format, n); };

    mVirtualSoundCheckIntermediates[input] = std::make_unique<cVirtualSoundCheckIntermediate>(
        Printed("Virtual Sound Check Input Channel %02d - Intermediate", n).c_str(), input, false);
    CreatePreampModelIntermediate(mPreampModelIntermediates, input, "Preamp Model Input Channel %02d - Intermediate",
                                  unit("Preamp Model Input Channel %02d").c_str(), nullptr);
    CreateHPFIntermediate(mHighPassFilterIntermediates, input, "Highpass Filter Input Channel %02d - Intermediate",
                          unit("Highpass Filter Input Channel %02d").c_str(), nullptr, 1.0);
    CreatePEQIntermediate(mLowPassFilterIntermediates, input, "Lowpass Filter Input Channel %02d - Intermediate",
                          unit("Lowpass Filter Input Channel %02d").c_str(), nullptr, 1, kChannelEQFactor, nullptr,
                          kChannelEQRate, kChannelEQPeriod, kChannelEQScale, true);
    CreatePEQIntermediate(mGateSideChainFilterIntermediates, input, "SCF Gate, Input Channel %02d - Intermediate",
                          unit("SCF Gate, Input Channel %02d").c_str(), nullptr, 2, kChannelEQFactor, nullptr,
                          kChannelEQRate, kChannelEQPeriod, kChannelEQScale, false);
    CreatePEQIntermediate(mInputPEQIntermediates, input, "Parametric EQ, Input Channel %02d - Intermediate",
                          unit("Parametric EQ, Input Channel %02d").c_str(), nullptr, 4, kChannelEQFactor,
                          "Input Type PEQ Attributes", kChannelEQRate, kChannelEQPeriod, kChannelEQScale, false);
    CreateGateIntermediate(mGateIntermediates, input, "Gate, Input Channel %02d - Intermediate",
                           unit("Gate, Input Channel %02d").c_str(), nullptr);
    CreateSideChainSelectIntermediate(mGateSideChainSourceIntermediates, input,
                                      "SC Select Gate, Input Channel %02d - Intermediate",
                                      unit("Gate side chain source, Input Channel %02d").c_str(), nullptr);
    CreateCompIntermediate(mInputCompressorIntermediates, input, "Compressor, Input Channel %02d - Intermediate",
                           unit("Compressor, Input Channel %02d").c_str(), nullptr);
    CreateSideChainSelectIntermediate(mCompressorSideChainSourceIntermediates, input,
                                      "SC Select Compressor, Input Channel %02d - Intermediate",
                                      unit("Compressor side chain source, Input Channel %02d").c_str(), nullptr);
    CreateInsertIntermediate(mInsert1Intermediates, input, "Insert 1, Input Channel %02d - Intermediate",
                             unit("Insert 1, Input Channel %02d").c_str(), nullptr);
    CreateInsertIntermediate(mInsert2Intermediates, input, "Insert 2, Input Channel %02d - Intermediate",
                             unit("Insert 2, Input Channel %02d").c_str(), nullptr);
    CreateDelayIntermediate(mInputDelayIntermediates, input, "Delay, Input Channel %02d - Intermediate",
                            unit("Delay, Input Channel %02d").c_str(), nullptr);
}

// One set of intermediates, named after the left input, fronts the units of both inputs.
void cAudioCoreDM::CreateStereoInputIntermediates(UBYTE input)
{
    const int n = input + 1;
    auto left = [n](const char* format) { return Printed(format, n); };
    auto right = [n](const char* format) { return Printed(format, n + 1); };

    mVirtualSoundCheckIntermediates[input] = std::make_unique<cVirtualSoundCheckIntermediate>(
        Printed("Virtual Sound Check Input Channel %02d - Intermediate", n).c_str(), input, true);
    mStereoImageIntermediates[input] = std::make_unique<cStereoImageIntermediate>(
        Printed("Stereo Image Input Channel %02d - Intermediate", n).c_str(), UBYTE(n));
    CreatePreampModelIntermediate(mPreampModelIntermediates, input, "Preamp Model Input Channel %02d - Intermediate",
                                  left("Preamp Model Input Channel %02d").c_str(),
                                  right("Preamp Model Input Channel %02d").c_str());
    CreateHPFIntermediate(mHighPassFilterIntermediates, input, "Highpass Filter Input Channel %02d - Intermediate",
                          left("Highpass Filter Input Channel %02d").c_str(),
                          right("Highpass Filter Input Channel %02d").c_str(), 1.0);
    CreatePEQIntermediate(mLowPassFilterIntermediates, input, "Lowpass Filter Input Channel %02d - Intermediate",
                          left("Lowpass Filter Input Channel %02d").c_str(),
                          right("Lowpass Filter Input Channel %02d").c_str(), 1, kChannelEQFactor, nullptr,
                          kChannelEQRate, kChannelEQPeriod, kChannelEQScale, true);
    CreatePEQIntermediate(mGateSideChainFilterIntermediates, input, "SCF Gate, Input Channel %02d - Intermediate",
                          left("SCF Gate, Input Channel %02d").c_str(), right("SCF Gate, Input Channel %02d").c_str(),
                          2, kChannelEQFactor, nullptr, kChannelEQRate, kChannelEQPeriod, kChannelEQScale, false);
    CreateGateIntermediate(mGateIntermediates, input, "Gate, Input Channel %02d - Intermediate",
                           left("Gate, Input Channel %02d").c_str(), right("Gate, Input Channel %02d").c_str());
    CreateSideChainSelectIntermediate(mGateSideChainSourceIntermediates, input,
                                      "SC Select Gate, Input Channel %02d - Intermediate",
                                      left("Gate side chain source, Input Channel %02d").c_str(),
                                      right("Gate side chain source, Input Channel %02d").c_str());
    CreatePEQIntermediate(mInputPEQIntermediates, input, "Parametric EQ, Input Channel %02d - Intermediate",
                          left("Parametric EQ, Input Channel %02d").c_str(),
                          right("Parametric EQ, Input Channel %02d").c_str(), 4, kChannelEQFactor,
                          "Input Type PEQ Attributes", kChannelEQRate, kChannelEQPeriod, kChannelEQScale, false);
    CreateCompIntermediate(mInputCompressorIntermediates, input, "Compressor, Input Channel %02d - Intermediate",
                           left("Compressor, Input Channel %02d").c_str(),
                           right("Compressor, Input Channel %02d").c_str());
    CreateSideChainSelectIntermediate(mCompressorSideChainSourceIntermediates, input,
                                      "SC Select Compressor, Input Channel %02d - Intermediate",
                                      left("Compressor side chain source, Input Channel %02d").c_str(),
                                      right("Compressor side chain source, Input Channel %02d").c_str());
    CreateInsertIntermediate(mInsert1Intermediates, input, "Insert 1, Input Channel %02d - Intermediate",
                             left("Insert 1, Input Channel %02d").c_str(), right("Insert 1, Input Channel %02d").c_str());
    CreateInsertIntermediate(mInsert2Intermediates, input, "Insert 2, Input Channel %02d - Intermediate",
                             left("Insert 2, Input Channel %02d").c_str(), right("Insert 2, Input Channel %02d").c_str());
    CreateDelayIntermediate(mInputDelayIntermediates, input, "Delay, Input Channel %02d - Intermediate",
                            left("Delay, Input Channel %02d").c_str(), right("Delay, Input Channel %02d").c_str());
}

void cAudioCoreDM::DestroyInputIntermediates()
{
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        mVirtualSoundCheckIntermediates[input].reset();
        mStereoImageIntermediates[input].reset();
        mPreampModelIntermediates[input].reset();
        mHighPassFilterIntermediates[input].reset();
        mLowPassFilterIntermediates[input].reset();
        mGateSideChainFilterIntermediates[input].reset();
        mGateIntermediates[input].reset();
        mInsert1Intermediates[input].reset();
        mInsert2Intermediates[input].reset();
        mInputPEQIntermediates[input].reset();
        mInputCompressorIntermediates[input].reset();
        mGateSideChainSourceIntermediates[input].reset();
        mCompressorSideChainSourceIntermediates[input].reset();
        mInputDelayIntermediates[input].reset();
    }
}

// In bus order; FX send buses have no processing of their own to front, unused buses none at all.
void cAudioCoreDM::CreateMixIntermediates()
{
    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    UBYTE bus = 0;
    auto mono = [this, &bus](UBYTE count, const char* typeName) {
        for (UBYTE number = 0; number < count && bus < kNumberOfMixes; ++number)
            CreateMixIntermediatesForMixType(bus++, false, number, typeName);
    };
    auto stereo = [this, &bus](UBYTE count, const char* typeName) {
        for (UBYTE number = 0; number < count && bus + 1 < kNumberOfMixes; ++number) {
            CreateMixIntermediatesForMixType(bus, true, number, typeName);
            LinkMixDattens(number, typeName);
            bus = UBYTE(bus + 2);
        }
    };

    mono(configuration.mNumberOfMonoGroups, "Mono Group");
    stereo(configuration.mNumberOfStereoGroups, "Stereo Group");
    bus = UBYTE(bus + configuration.mNumberOfMonoFXSends);
    mono(configuration.mNumberOfMonoAuxes, "Mono Aux");
    bus = UBYTE(bus + 2 * configuration.mNumberOfStereoFXSends);
    stereo(configuration.mNumberOfStereoAuxes, "Stereo Aux");

    const UBYTE mode = configuration.mMainMixMode;
    if (mode >= MAIN_MIX_MODE_LR && mode <= MAIN_MIX_MODE_5_1) {
        const UBYTE firstMain = bus;
        auto main = [&](UBYTE number, UBYTE at, bool isStereo) {
            if (at + (isStereo ? 1 : 0) >= kNumberOfMixes)
                return;
            CreateMixIntermediatesForMixType(at, isStereo, number, "Main");
            if (isStereo)
                LinkMixDattens(number, "Main");
        };
        if (configuration.mMainLRStereo) {
            main(0, firstMain, true);
        } else {
            main(0, firstMain, false);
            main(1, UBYTE(firstMain + 1), false);
        }
        if (mode != MAIN_MIX_MODE_LR) {
            main(2, UBYTE(firstMain + 2), false);
            main(3, UBYTE(firstMain + 3), false);
        }
        if (mode == MAIN_MIX_MODE_5_1) {
            if (configuration.mMainLRStereo) {
                main(4, UBYTE(firstMain + 4), true);
            } else {
                main(4, UBYTE(firstMain + 4), false);
                main(5, UBYTE(firstMain + 5), false);
            }
        }
        bus = UBYTE(firstMain + configuration.GetNumberOfMainMixChannels());
    }

    stereo(configuration.mNumberOfPAFLs, "PAFL");
    mono(configuration.mNumberOfMonoMatrices, "Mono Matrix");
    stereo(configuration.mNumberOfStereoMatrices, "Stereo Matrix");
    LinkMixDelayMutes();
}

// The intermediates carry the bus number; the units they front carry the strip type and number.
void cAudioCoreDM::CreateMixIntermediatesForMixType(UBYTE bus, bool stereo, UBYTE typeNumber, const char* typeName)
{
    if (bus >= kNumberOfMixes || (stereo && bus + 1 >= kNumberOfMixes))
        return;
    const int n = typeNumber + 1;
    auto left = [&](const char* unit) { return MixUnitName(unit, typeName, n, stereo ? "Left" : ""); };
    auto right = [&](const char* unit) { return stereo ? MixUnitName(unit, typeName, n, "Right") : std::string(); };

    const std::string peqRight = right("Parametric EQ");
    const std::string geqRight = right("Graphic EQ");
    const std::string compressorRight = right("Compressor");
    const std::string sideChainRight = right("Compressor side chain source");
    const std::string insertRight = right("Insert");
    const std::string delayRight = right("Mix Delay");
    CreatePEQIntermediate(mMixPEQIntermediates, bus, "Parametric EQ, Mix Channel %02d - Intermediate",
                          left("Parametric EQ").c_str(), RightOrNone(peqRight), 4, kChannelEQFactor,
                          "Mix Type PEQ Attributes", kChannelEQRate, kChannelEQPeriod, kChannelEQScale, false);
    CreateGEQIntermediate(mMixGEQIntermediates, bus, "Graphic EQ, Mix Channel %02d - Intermediate",
                          left("Graphic EQ").c_str(), RightOrNone(geqRight));
    CreateCompIntermediate(mMixCompressorIntermediates, bus, "Compressor, Mix Channel %02d - Intermediate",
                           left("Compressor").c_str(), RightOrNone(compressorRight));
    CreateSideChainSelectIntermediate(mMixCompressorSideChainSourceIntermediates, bus,
                                      "SC Select Compressor, Mix Channel %02d - Intermediate",
                                      left("Compressor side chain source").c_str(), RightOrNone(sideChainRight));
    CreateInsertIntermediate(mMixInsertIntermediates, bus, "Insert, Mix Channel %02d - Intermediate",
                             left("Insert").c_str(), RightOrNone(insertRight));
    CreateDelayIntermediate(mMixDelayIntermediates, bus, "Delay, Mix Channel %02d - Intermediate",
                            left("Mix Delay").c_str(), RightOrNone(delayRight));
}

void cAudioCoreDM::DestroyMixIntermediates()
{
    for (UBYTE bus = 0; bus < kNumberOfMixes; ++bus) {
        mMixPEQIntermediates[bus].reset();
        mMixGEQIntermediates[bus].reset();
        mMixCompressorIntermediates[bus].reset();
        mMixCompressorSideChainSourceIntermediates[bus].reset();
        mMixInsertIntermediates[bus].reset();
        mMixDelayIntermediates[bus].reset();
    }
}

// Two FX returns share a DSP; the even one's coefficients sit below the odd one's.
void cAudioCoreDM::CreateFXReturnPEQ(cDSPManager* dspManager)
{
    for (UBYTE fxReturn = 0; fxReturn < kNumberOfFXReturns; ++fxReturn) {
        const int n = fxReturn + 1;
        sParametricEQSetup setup;
        setup.mNumberOfBands = 4;
        setup.mDivisor = 8.0;
        setup.mPeriod = 1.0 / 48000.0;
        setup.mRate = 48000.0;
        setup.mScale = kDSPFullScale;
        setup.mDSP = dspManager != nullptr ? dspManager->GetFxDSP(UBYTE(fxReturn / 2)) : nullptr;
        setup.mDSPMailbox = kFXReturnPEQMailbox;
        const std::string left = Printed("Parametric EQ, FX Return Left %02d", n);
        const std::string right = Printed("Parametric EQ, FX Return Right %02d", n);
        setup.mCoefficientBase = kFXReturnPEQCoefficients[fxReturn % 2][0];
        mFXReturnPEQDrivers[2 * fxReturn] = std::make_unique<cParametricEQDriver>(left.c_str(), mStorage, setup);
        setup.mCoefficientBase = kFXReturnPEQCoefficients[fxReturn % 2][1];
        mFXReturnPEQDrivers[2 * fxReturn + 1] = std::make_unique<cParametricEQDriver>(right.c_str(), mStorage, setup);
        CreatePEQIntermediate(mFXReturnPEQIntermediates, fxReturn, "Parametric EQ, FX Return %02d - Intermediate",
                              left.c_str(), right.c_str(), 4, 8.0, "Input Type PEQ Attributes", 48000.0, 1.0 / 48000.0,
                              kDSPFullScale, false);
    }
}

void cAudioCoreDM::DestroyFXReturnPEQ()
{
    for (UBYTE fxReturn = 0; fxReturn < kNumberOfFXReturns; ++fxReturn) {
        mFXReturnPEQIntermediates[fxReturn].reset();
        mFXReturnPEQDrivers[2 * fxReturn].reset();
        mFXReturnPEQDrivers[2 * fxReturn + 1].reset();
    }
}

void cAudioCoreDM::CreateTalkbackHPF(cDSPManager* dspManager)
{
    sParametricEQSetup setup;
    setup.mNumberOfBands = 1;
    setup.mDivisor = 2.0;
    setup.mPeriod = 1.0 / 96000.0;
    setup.mRate = 96000.0;
    setup.mScale = kDSPFullScale;
    setup.mCoefficientBase = kTalkbackHPFCoefficients;
    setup.mDSP = dspManager != nullptr ? dspManager->GetMonitorDSP(1) : nullptr;
    setup.mDSPMailbox = kFXReturnPEQMailbox;
    mTalkbackHPFDriver = std::make_unique<cParametricEQDriver>("Talkback Highpass Filter", mStorage, setup);
    mTalkbackHPFIntermediate = std::make_unique<cParametricEqIntermediate>(
        "Talkback Highpass Filter - Intermediate",
        DSPEqSetup(1, 2.0, 96000.0, "Talkback Highpass Filter", "", nullptr));
}

void cAudioCoreDM::DestroyTalkbackHPF()
{
    mTalkbackHPFIntermediate.reset();
    mTalkbackHPFDriver.reset();
}

void cAudioCoreDM::LinkInputDattens(UBYTE input, UBYTE remove)
{
    const std::string left = Printed("Digital Attenuator Input Channel %02d", input + 1);
    const std::string right = Printed("Digital Attenuator Input Channel %02d", input + 2);
    for (UWORD parameter = 0; parameter < kNumberOfDattenParameters; ++parameter)
        Link(left, UWORD(PARAMETER_BASE + parameter), right, UWORD(PARAMETER_BASE + parameter), remove);
}

void cAudioCoreDM::LinkProcessingOrderingSelects(UBYTE input, UBYTE remove)
{
    Link(Printed("Processing Ordering Select, Input Channel %02d", input + 1), PARAMETER_BASE,
         Printed("Processing Ordering Select, Input Channel %02d", input + 2), PARAMETER_BASE, remove);
}

void cAudioCoreDM::LinkMixDattens(UBYTE typeNumber, const char* typeName)
{
    const std::string left = MixUnitName("Digital Attenuator", typeName, typeNumber + 1, "Left");
    const std::string right = MixUnitName("Digital Attenuator", typeName, typeNumber + 1, "Right");
    for (UWORD parameter = 0; parameter < kNumberOfDattenParameters; ++parameter)
        Link(left, UWORD(PARAMETER_BASE + parameter), right, UWORD(PARAMETER_BASE + parameter), 0);
}

void cAudioCoreDM::LinkPFLDelays(UBYTE pflOutput)
{
    const std::string left = cPFLDelayDriver::UnitName(pflOutput, 0);
    const std::string right = cPFLDelayDriver::UnitName(pflOutput, 1);
    Link(left, cDelay::kDelayMethod, right, cDelay::kDelayMethod, 0);
    Link(left, cDelay::kBypassMethod, right, cDelay::kBypassMethod, 0);
}

void cAudioCoreDM::LinkInputDelayMutes()
{
    for (const auto& channel : mInputChannels) {
        if (channel)
            Link(cDelaySettings::kObjectName, kInputMuteOnDelayChange,
                 channel->GetDelayDriver()->GetAudioObject()->GetName(), cDelay::kMuteOnDelayChangeMethod, 0);
    }
}

// Every bus has a delay unit, used or not, so every one follows the mix flag.
void cAudioCoreDM::LinkMixDelayMutes()
{
    for (const auto& channel : mMixChannels) {
        if (channel)
            Link(cDelaySettings::kObjectName, kMixMuteOnDelayChange,
                 channel->GetDelayDriver()->GetAudioObject()->GetName(), cDelay::kMuteOnDelayChangeMethod, 0);
    }
}

void cAudioCoreDM::LinkPFLDelayMutes()
{
    for (UBYTE output = 0; output < kNumberOfPFLOutputs; ++output) {
        for (UBYTE line = 0; line < 2; ++line)
            Link(cDelaySettings::kObjectName, kPFLMuteOnDelayChange, cPFLDelayDriver::UnitName(output, line),
                 cDelay::kMuteOnDelayChangeMethod, 0);
    }
}
