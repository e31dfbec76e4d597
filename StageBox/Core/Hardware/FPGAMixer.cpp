#include "StageBox/Core/Hardware/FPGAMixer.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

cFPGAMixer::cFPGAMixer()
{
    BuildFPGAMixConfig();
}

void cFPGAMixer::BuildFPGAMixConfig()
{
    ++mNumberOfBuilds;
    mInputMixWords.clear();
    mMixMixWords.clear();
    mLongFXMixWords.clear();
    for (auto& source : mListenSources)
        source.reset();
    for (bool& attached : mFXPAFLChannelAttached)
        attached = false;

    if (gRKIdentification == nullptr) {
        DebugErrTrace(TRACE_HERE, "No rack identity: the mix program has no mixes");
        mNumberOfMixes = 0;
        return;
    }
    const UWORD mixes = gRKIdentification->GetMixerConfiguration().GetNumberOfMixes();
    if (mixes > kMaximumNumberOfMixes)
        DebugErrTrace(TRACE_HERE, "Mixer configuration has %d mixes, the program holds %d", int(mixes),
                      int(kMaximumNumberOfMixes));
    mNumberOfMixes = UBYTE(mixes > kMaximumNumberOfMixes ? kMaximumNumberOfMixes : mixes);
}

void cFPGAMixer::AttachFXPAFLChannel(UBYTE listenChannel)
{
    if (IsListenChannelValid(listenChannel))
        mFXPAFLChannelAttached[listenChannel] = true;
}

void cFPGAMixer::SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG coefficient, eInputMixSendSourceIndex source)
{
    if (input >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Input out of range: %d", int(input));
        return;
    }
    if (mix >= mNumberOfMixes)
        return;
    mInputMixWords[CrosspointKey(input, mix)] = ULONG(source) + coefficient * 16;
    ++mNumberOfCoefficientWrites;
}

void cFPGAMixer::SetMixMixCoefficient(UBYTE sourceMix, UBYTE destinationMix, ULONG coefficient,
                                      eMixMixSendSourceIndex sourcePoint)
{
    if (sourceMix >= mNumberOfMixes || destinationMix >= mNumberOfMixes)
        return;
    mMixMixWords[CrosspointKey(sourceMix, destinationMix)] = coefficient * 16 + ULONG(sourcePoint);
    ++mNumberOfCoefficientWrites;
}

void cFPGAMixer::SetLongFXMixCoefficient(UBYTE leg, UBYTE bus, ULONG coefficient)
{
    if (leg >= kNumberOfLongFXSources) {
        DebugErrTrace(TRACE_HERE, "FX return leg out of range: %d", int(leg));
        return;
    }
    if (bus >= mNumberOfMixes)
        return;
    mLongFXMixWords[CrosspointKey(leg, bus)] = coefficient << 4;
    ++mNumberOfCoefficientWrites;
}

void cFPGAMixer::SetListenOn(UBYTE listenChannel, eListenSourceType kind)
{
    if (!IsListenChannelValid(listenChannel))
        return;
    if (kind > LST_DYNAMICS_PROCESSOR) {
        DebugErrTrace(TRACE_HERE, "Unknown listen source type: %d", int(kind));
        return;
    }
    mListenSources[listenChannel] = kind;
}

void cFPGAMixer::SetListenOff(UBYTE listenChannel)
{
    if (IsListenChannelValid(listenChannel))
        mListenSources[listenChannel].reset();
}

std::optional<ULONG> cFPGAMixer::FindWord(const std::map<UWORD, ULONG>& words, UBYTE source, UBYTE mix)
{
    const auto found = words.find(CrosspointKey(source, mix));
    if (found == words.end())
        return std::nullopt;
    return found->second;
}

std::optional<ULONG> cFPGAMixer::GetLastInputMixWord(UBYTE input, UBYTE mix) const
{
    return FindWord(mInputMixWords, input, mix);
}

std::optional<ULONG> cFPGAMixer::GetLastMixMixWord(UBYTE sourceMix, UBYTE destinationMix) const
{
    return FindWord(mMixMixWords, sourceMix, destinationMix);
}

std::optional<ULONG> cFPGAMixer::GetLastLongFXMixWord(UBYTE leg, UBYTE bus) const
{
    return FindWord(mLongFXMixWords, leg, bus);
}

std::optional<eListenSourceType> cFPGAMixer::GetListenSource(UBYTE listenChannel) const
{
    if (listenChannel >= kNumberOfListenChannels)
        return std::nullopt;
    return mListenSources[listenChannel];
}

bool cFPGAMixer::IsFXPAFLChannelAttached(UBYTE listenChannel) const
{
    return listenChannel < kNumberOfListenChannels && mFXPAFLChannelAttached[listenChannel];
}

bool cFPGAMixer::IsListenChannelValid(UBYTE listenChannel) const
{
    if (listenChannel >= kNumberOfListenChannels) {
        DebugErrTrace(TRACE_HERE, "Listen channel out of range: %d", int(listenChannel));
        return false;
    }
    return true;
}
