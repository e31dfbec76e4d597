#include "StageBox/Core/Hardware/FPGAMixer.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

namespace {

// The source addresses of the mixer's program.
constexpr UWORD kFPGAMixerInputSourceBase = 0;
constexpr UWORD kFPGAMixerLongFXSourceBase = 132;
constexpr UWORD kFPGAMixerFXPAFLSourceBase = 164;
constexpr UWORD kFPGAMixerMixSourceBase = 168;
constexpr UWORD kFPGAMixerListenSourceBases[cFPGAMixer::kNumberOfListenSourceTypes] = {128, 232, 236,
                                                                                       kFPGAMixerFXPAFLSourceBase};

constexpr UBYTE kOpcodeFirstInput = 2;
constexpr UBYTE kOpcodeSource = 1;
constexpr UBYTE kOpcodeEndOfSources = 3;
constexpr UBYTE kOpcodeOutput = 4;

bool FPGAMixerIsPAFL(eMixType type)
{
    return type == MT_PAFL_LEFT || type == MT_PAFL_RIGHT;
}

} // namespace

cFPGAMixer::cFPGAMixer(cUSBDriverFDSP* driver)
    : mPrivateDriver(driver == nullptr ? std::make_unique<cPrivateFDSPDriver>() : nullptr)
    , mDriver(driver != nullptr ? driver : &mPrivateDriver->Driver())
{
    mDriver->WriteMixerMicroCode();
    BuildFPGAMixConfig();
}

cFPGAMixer::~cFPGAMixer() = default;

eMixType cFPGAMixer::GetSlotType(UBYTE frame, UBYTE slot) const
{
    if (frame >= kMaximumNumberOfFrames || slot >= kSlotsPerFrame)
        return MT_UNUSED;
    return mFrames[frame][slot];
}

void cFPGAMixer::BuildFPGAMixConfig()
{
    ++mNumberOfBuilds;
    mCurrentSlot = 0;
    mNumberOfFrames = 0;
    mNumberOfMixes = 0;
    mNumberOfProgramWords = 0;
    mNumberOfPAFLChannels = 0;
    for (auto& frame : mFrames) {
        for (eMixType& slot : frame)
            slot = MT_UNUSED;
    }
    if (gRKIdentification == nullptr) {
        DebugErrTrace(TRACE_HERE, "No rack identity: the mix program has no mixes");
        mConfiguration = sMixerConfigurationSettings{};
    } else {
        mConfiguration = gRKIdentification->GetMixerConfiguration();
        const sMixerConfigurationSettings& c = mConfiguration;

        for (UBYTE n = 0; n < c.mNumberOfMonoGroups; ++n)
            AssignMixChannel(MT_MONO_GROUP);
        CheckMonoMixTypeStereoAligned(c.mNumberOfMonoGroups);
        for (UBYTE n = 0; n < c.mNumberOfStereoGroups; ++n) {
            AssignMixChannel(MT_STEREO_GROUP_LEFT);
            AssignMixChannel(MT_STEREO_GROUP_RIGHT);
        }
        FinishMixType();

        for (UBYTE n = 0; n < c.mNumberOfMonoFXSends; ++n)
            AssignMixChannel(MT_MONO_FX_SEND);
        CheckMonoMixTypeStereoAligned(c.mNumberOfMonoFXSends);
        for (UBYTE n = 0; n < c.mNumberOfMonoAuxes; ++n)
            AssignMixChannel(MT_MONO_AUX);
        CheckMonoMixTypeStereoAligned(c.mNumberOfMonoAuxes);
        for (UBYTE n = 0; n < c.mNumberOfStereoFXSends; ++n) {
            AssignMixChannel(MT_STEREO_FX_SEND_LEFT);
            AssignMixChannel(MT_STEREO_FX_SEND_RIGHT);
        }
        for (UBYTE n = 0; n < c.mNumberOfStereoAuxes; ++n) {
            AssignMixChannel(MT_STEREO_AUX_LEFT);
            AssignMixChannel(MT_STEREO_AUX_RIGHT);
        }
        FinishMixType();

        static const eMixType kMains[][6] = {
            {},
            {MT_MAIN_LEFT, MT_MAIN_RIGHT},
            {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_MONO_SUM, MT_MAIN_MONO_SUM},
            {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_MONO, MT_MAIN_MONO},
            {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_CENTRE, MT_MAIN_CENTRE},
            {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_CENTRE, MT_MAIN_LFE, MT_MAIN_SURROUND_LEFT, MT_MAIN_SURROUND_RIGHT}};
        static const UBYTE kNumberOfMains[] = {0, 2, 4, 4, 4, 6};
        const UBYTE mode = UBYTE(c.mMainMixMode);
        if (mode > MAIN_MIX_MODE_5_1) {
            DebugErrTrace(TRACE_HERE, "Unhandled main mix mode in FPGAMixer");
        } else if (mode != MAIN_MIX_MODE_NONE) {
            for (UBYTE n = 0; n < kNumberOfMains[mode]; ++n)
                AssignMixChannel(kMains[mode][n]);
            FinishMixType();
        }

        mNumberOfMixesBeforePAFL = mNumberOfMixes;
        for (UBYTE n = 0; n < c.mNumberOfPAFLs; ++n) {
            AssignMixChannel(MT_PAFL_LEFT);
            AssignMixChannel(MT_PAFL_RIGHT);
            mNumberOfPAFLChannels = UBYTE(mNumberOfPAFLChannels + 2);
        }
        FinishMixType();

        for (UBYTE n = 0; n < c.mNumberOfMonoMatrices; ++n)
            AssignMixChannel(MT_MONO_MATRIX);
        CheckMonoMixTypeStereoAligned(c.mNumberOfMonoMatrices);
        for (UBYTE n = 0; n < c.mNumberOfStereoMatrices; ++n) {
            AssignMixChannel(MT_STEREO_MATRIX_LEFT);
            AssignMixChannel(MT_STEREO_MATRIX_RIGHT);
        }
        FinishMixType();
    }

    mLongFXRowBase = UWORD(128 * mNumberOfFrames);
    mMixRowBase = UWORD(160 * mNumberOfFrames);
    mListenRowBase = UWORD(mMixRowBase + mNumberOfMixes * mNumberOfFrames);
    ZeroMixMatrix();
    BuildFPGAProgramCode();
}

void cFPGAMixer::AssignMixChannel(eMixType type)
{
    // A configuration is checked before it is held, but the layout must never run past its
    // tables whatever it is given.
    if (mNumberOfMixes >= kMaximumNumberOfMixes || mNumberOfFrames >= kMaximumNumberOfFrames) {
        DebugErrTrace(TRACE_HERE, "FDSP Mixer - No room for mix type %d", int(type));
        return;
    }
    mFrames[mNumberOfFrames][mCurrentSlot] = type;
    mMixFrame[mNumberOfMixes] = mNumberOfFrames;
    mMixSlot[mNumberOfMixes] = mCurrentSlot;
    ++mNumberOfMixes;
    if (++mCurrentSlot == kSlotsPerFrame) {
        mCurrentSlot = 0;
        ++mNumberOfFrames;
    }
}

void cFPGAMixer::FinishMixType()
{
    if (mCurrentSlot != 0) {
        mCurrentSlot = 0;
        ++mNumberOfFrames;
    }
}

void cFPGAMixer::CheckMonoMixTypeStereoAligned(UBYTE count)
{
    // Odd counts are legal configurations; the trace only notes the unaligned layout.
    if (count % 2 != 0)
        DebugTrace(TRACE_HERE, "FDSP Mixer - Odd number of mono mix channels detected. This should not happen.");
}

UBYTE cFPGAMixer::GetInputDelayCompensation(eMixType destination)
{
    if (destination >= MT_MONO_AUX && destination <= MT_STEREO_FX_SEND_RIGHT)
        return 8;
    if (destination >= MT_MONO_MATRIX && destination <= MT_STEREO_MATRIX_RIGHT)
        return 12;
    if (destination >= MT_MAIN_LEFT && destination <= MT_MAIN_SURROUND_RIGHT)
        return 8;
    return 0;
}

UBYTE cFPGAMixer::GetMixDelayCompensation(eMixType source, eMixType destination)
{
    if (source > MT_UNUSED) {
        DebugErrTrace(TRACE_HERE, "Unhandled SourceMixType: %d", int(source));
        return 0;
    }
    if (source <= MT_STEREO_GROUP_RIGHT && destination >= MT_MONO_MATRIX && destination <= MT_STEREO_MATRIX_RIGHT)
        return 4;
    return 0;
}

unsigned long long cFPGAMixer::BuildKestWord(UWORD len, UWORD b, UBYTE c, UWORD d, UBYTE e, UBYTE opcode)
{
    return (unsigned long long)(opcode & 0x7) + ((unsigned long long)(len & 0x7F) << 3) +
           ((unsigned long long)(b & 0xFF) << 10) + ((unsigned long long)(c & 0xF) << 18) +
           ((unsigned long long)d << 22) + ((unsigned long long)(e & 0x7) << 34);
}

void cFPGAMixer::WriteWord(UWORD address, ULONG word)
{
    mDriver->SetDSPCommand(FPGA_MIXER, address, &word, 1);
}

void cFPGAMixer::ZeroMixMatrix()
{
    static const ULONG kZeros[kSlotsPerFrame] = {};
    auto zeroRow = [this](unsigned row) {
        mDriver->SetDSPCommand(FPGA_MIXER, UWORD(row << kAddressShift), kZeros, kSlotsPerFrame);
    };
    for (unsigned input = 0; input < kNumberOfInputs; ++input) {
        for (unsigned frame = 0; frame < mNumberOfFrames; ++frame)
            zeroRow(kNumberOfInputs * frame + input);
    }
    for (unsigned source = 0; source < mNumberOfMixes; ++source) {
        for (unsigned frame = 0; frame < mNumberOfFrames; ++frame)
            zeroRow(mMixRowBase + source + mNumberOfMixes * frame);
    }
    for (unsigned fx = 0; fx < kNumberOfLongFXSources; ++fx) {
        for (unsigned frame = 0; frame < mNumberOfFrames; ++frame)
            zeroRow(mLongFXRowBase + fx + kNumberOfLongFXSources * frame);
    }
    for (unsigned listen = 0; listen < kNumberOfListenChannels; ++listen) {
        for (unsigned type = 0; type < kNumberOfListenSourceTypes; ++type)
            zeroRow(mListenRowBase + 4 * type + listen);
    }
}

void cFPGAMixer::AddProgramWord(unsigned long long word)
{
    if (mNumberOfProgramWords >= kProgramWords) {
        DebugErrTrace(TRACE_HERE, "FDSP Mixer - program longer than %d words", int(kProgramWords));
        return;
    }
    mProgram[mNumberOfProgramWords++] = word;
}

UBYTE cFPGAMixer::GetCategorySize(eMixType type) const
{
    const sMixerConfigurationSettings& c = mConfiguration;
    if (type <= MT_STEREO_GROUP_RIGHT)
        return UBYTE(c.mNumberOfMonoGroups + 2 * c.mNumberOfStereoGroups);
    if (type <= MT_STEREO_FX_SEND_RIGHT)
        return UBYTE(c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes + 2 * (c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes));
    if (type <= MT_STEREO_MATRIX_RIGHT)
        return UBYTE(c.mNumberOfMonoMatrices + 2 * c.mNumberOfStereoMatrices);
    if (type <= MT_MAIN_SURROUND_RIGHT)
        return c.GetNumberOfMainMixChannels();
    return 0;
}

void cFPGAMixer::BuildMixToMixProgramCode(UBYTE frame, UBYTE count, eMixType source, eMixType destination,
                                          UBYTE* nextSource)
{
    const UBYTE compensation = GetMixDelayCompensation(source, destination);
    const UWORD row = UWORD(mMixRowBase + *nextSource + mNumberOfMixes * frame);
    if (count > 4) {
        // A long run of sources collapses into one repeated word.
        AddProgramWord(BuildKestWord(UWORD(count - 1), UWORD(kFPGAMixerMixSourceBase + *nextSource), compensation, row, 0,
                                     kOpcodeSource));
    } else {
        for (UBYTE n = 0; n < count; ++n)
            AddProgramWord(BuildKestWord(0, UWORD(kFPGAMixerMixSourceBase + *nextSource + n), compensation,
                                         UWORD(row + n), 0, kOpcodeSource));
    }
    *nextSource = UBYTE(*nextSource + count);
}

void cFPGAMixer::BuildFPGAProgramCode()
{
    UBYTE output = 0;
    bool listenEmitted = false;
    for (UBYTE frame = 0; frame < mNumberOfFrames; ++frame) {
        const eMixType destination = mFrames[frame][0];
        const UBYTE inputCompensation = GetInputDelayCompensation(destination);
        const UWORD inputRow = UWORD(kNumberOfInputs * frame);
        AddProgramWord(BuildKestWord(0, kFPGAMixerInputSourceBase, inputCompensation, inputRow, 0, kOpcodeFirstInput));
        AddProgramWord(BuildKestWord(kNumberOfInputs - 2, kFPGAMixerInputSourceBase + 1, inputCompensation,
                                     UWORD(inputRow + 1), 0, kOpcodeSource));

        UBYTE source = 0;
        for (UBYTE sourceFrame = 0; sourceFrame < mNumberOfFrames;) {
            const eMixType type = mFrames[sourceFrame][0];
            if (type == MT_UNUSED) {
                ++sourceFrame;
                continue;
            }
            if (FPGAMixerIsPAFL(type)) {
                for (eMixType slot : mFrames[sourceFrame]) {
                    if (FPGAMixerIsPAFL(slot))
                        ++source;
                }
                ++sourceFrame;
                continue;
            }
            const UBYTE count = GetCategorySize(type);
            if (count == 0) {
                ++sourceFrame;
                continue;
            }
            BuildMixToMixProgramCode(frame, count, type, destination, &source);
            sourceFrame = UBYTE(sourceFrame + (count + kSlotsPerFrame - 1) / kSlotsPerFrame);
        }

        AddProgramWord(BuildKestWord(kNumberOfLongFXSources - 1, kFPGAMixerLongFXSourceBase, 0,
                                     UWORD(mLongFXRowBase + kNumberOfLongFXSources * frame), 0, kOpcodeSource));

        if (!listenEmitted && destination == MT_PAFL_LEFT) {
            listenEmitted = true;
            for (UBYTE listen = 0; listen < kNumberOfListenChannels; ++listen) {
                for (UBYTE type = 0; type < kNumberOfListenSourceTypes; ++type)
                    AddProgramWord(BuildKestWord(0, UWORD(kFPGAMixerListenSourceBases[type] + listen), 0,
                                                 UWORD(mListenRowBase + 4 * type + listen), 0, kOpcodeSource));
            }
        }

        AddProgramWord(BuildKestWord(0, 0, 0, 0, 0, kOpcodeEndOfSources));
        for (UBYTE slot = 0; slot < kSlotsPerFrame; ++slot) {
            if (mFrames[frame][slot] == MT_UNUSED)
                continue;
            AddProgramWord(BuildKestWord(0, output, 0, 0, slot, kOpcodeOutput));
            ++output;
        }
    }
    for (UWORD word = mNumberOfProgramWords; word < kProgramWords; ++word)
        mProgram[word] = 0;
    mDriver->LoadDSPProgramCode(FPGA_MIXER, mProgram);
}

void cFPGAMixer::SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG coefficient, eInputMixSendSourceIndex source)
{
    if (input >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Input out of range: %d", int(input));
        return;
    }
    if (mix >= mNumberOfMixes)
        return;
    const unsigned row = input + kNumberOfInputs * mMixFrame[mix];
    WriteWord(UWORD((row << kAddressShift) + mMixSlot[mix]), coefficient * 16 + ULONG(source));
    ++mNumberOfCoefficientWrites;
}

void cFPGAMixer::SetLongFXMixCoefficient(UBYTE fx, UBYTE bus, ULONG coefficient)
{
    if (fx >= kNumberOfLongFXSources) {
        DebugErrTrace(TRACE_HERE, "FX return leg out of range: %d", int(fx));
        return;
    }
    if (bus >= mNumberOfMixes)
        return;
    const unsigned row = mLongFXRowBase + fx + kNumberOfLongFXSources * mMixFrame[bus];
    WriteWord(UWORD((row << kAddressShift) + mMixSlot[bus]), coefficient * 16);
    ++mNumberOfCoefficientWrites;
}

void cFPGAMixer::SetMixMixCoefficient(UBYTE sourceMix, UBYTE destinationMix, ULONG coefficient,
                                      eMixMixSendSourceIndex sourcePoint)
{
    if (sourceMix >= mNumberOfMixes || destinationMix >= mNumberOfMixes)
        return;
    const unsigned row = mMixRowBase + sourceMix + mNumberOfMixes * mMixFrame[destinationMix];
    WriteWord(UWORD((row << kAddressShift) + mMixSlot[destinationMix]), coefficient * 16 + ULONG(sourcePoint));
    ++mNumberOfCoefficientWrites;
}

UWORD cFPGAMixer::GetListenAddress(UBYTE listenChannel, UBYTE sourceType) const
{
    const unsigned row = mListenRowBase + listenChannel + 4u * sourceType;
    return UWORD((row << kAddressShift) + listenChannel);
}

void cFPGAMixer::SetListenOn(UBYTE listenChannel, eListenSourceType kind)
{
    if (!IsListenChannelValid(listenChannel))
        return;
    if (kind >= kNumberOfListenSourceTypes) {
        DebugErrTrace(TRACE_HERE, "Unknown listen source type: %d", int(kind));
        return;
    }
    WriteWord(GetListenAddress(listenChannel, UBYTE(kind)), kListenOnWord);
}

void cFPGAMixer::SetListenOff(UBYTE listenChannel)
{
    if (!IsListenChannelValid(listenChannel))
        return;
    for (UBYTE type = LST_INPUT_PROCESSOR; type < LST_FX_PAFL; ++type)
        WriteWord(GetListenAddress(listenChannel, type), 0);
}

void cFPGAMixer::AttachFXPAFLChannel(UBYTE listenChannel)
{
    if (IsListenChannelValid(listenChannel))
        WriteWord(GetListenAddress(listenChannel, LST_FX_PAFL), kListenOnWord);
}

std::optional<ULONG> cFPGAMixer::ReadWord(UWORD address) const
{
    return mDriver->GetMemoryImage(FPGA_MIXER).GetLastWord(address);
}

std::optional<ULONG> cFPGAMixer::GetLastInputMixWord(UBYTE input, UBYTE mix) const
{
    if (input >= kNumberOfInputs || mix >= mNumberOfMixes)
        return std::nullopt;
    const unsigned row = input + kNumberOfInputs * mMixFrame[mix];
    return ReadWord(UWORD((row << kAddressShift) + mMixSlot[mix]));
}

std::optional<ULONG> cFPGAMixer::GetLastMixMixWord(UBYTE sourceMix, UBYTE destinationMix) const
{
    if (sourceMix >= mNumberOfMixes || destinationMix >= mNumberOfMixes)
        return std::nullopt;
    const unsigned row = mMixRowBase + sourceMix + mNumberOfMixes * mMixFrame[destinationMix];
    return ReadWord(UWORD((row << kAddressShift) + mMixSlot[destinationMix]));
}

std::optional<ULONG> cFPGAMixer::GetLastLongFXMixWord(UBYTE fx, UBYTE bus) const
{
    if (fx >= kNumberOfLongFXSources || bus >= mNumberOfMixes)
        return std::nullopt;
    const unsigned row = mLongFXRowBase + fx + kNumberOfLongFXSources * mMixFrame[bus];
    return ReadWord(UWORD((row << kAddressShift) + mMixSlot[bus]));
}

std::optional<eListenSourceType> cFPGAMixer::GetListenSource(UBYTE listenChannel) const
{
    if (listenChannel >= kNumberOfListenChannels)
        return std::nullopt;
    for (UBYTE type = LST_INPUT_PROCESSOR; type < LST_FX_PAFL; ++type) {
        if (ReadWord(GetListenAddress(listenChannel, type)) == kListenOnWord)
            return eListenSourceType(type);
    }
    return std::nullopt;
}

bool cFPGAMixer::IsFXPAFLChannelAttached(UBYTE listenChannel) const
{
    return listenChannel < kNumberOfListenChannels &&
           ReadWord(GetListenAddress(listenChannel, LST_FX_PAFL)) == kListenOnWord;
}

bool cFPGAMixer::IsListenChannelValid(UBYTE listenChannel) const
{
    if (listenChannel >= kNumberOfListenChannels) {
        DebugErrTrace(TRACE_HERE, "Listen channel out of range: %d", int(listenChannel));
        return false;
    }
    return true;
}
