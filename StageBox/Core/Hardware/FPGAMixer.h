#pragma once

#include "KVNet/Core/KVTypes.h"

#include <map>
#include <optional>

class cFPGAMixProc;

// Which point of an input's processing feeds a mix (4 bits of each input-to-mix word).
enum eInputMixSendSourceIndex : ULONG {
    IMSSI_POST_PREAMP = 0,
    IMSSI_POST_INSERT_A_RETURN = 1,
    IMSSI_POST_PEQ = 2,
    IMSSI_POST_DELAY = 3,
};

// Which signal of a source mix feeds another mix (4 bits of each mix-to-mix word): group mixes
// send from point 3, every other mix from point 2.
enum eMixMixSendSourceIndex : ULONG {
    MMSSI_MIX = 2,
    MMSSI_GROUP = 3,
};

// The FPGA processor a listen (PAFL) channel is routed from.
enum eListenSourceType : ULONG {
    LST_INPUT_PROCESSOR = 0,
    LST_MIX_PROCESSOR = 1,
    LST_DYNAMICS_PROCESSOR = 2,
};

// The FPGA mixer: the crosspoint matrix that sums inputs, FX return legs and mixes into the mix
// buses of the current mixer configuration, and routes the four listen channels. No device is
// open in the editor; the mixer keeps the last word written at each crosspoint and the listen
// routing, so the words the mix engine computes can be read back.
class cFPGAMixer
{
public:
    static constexpr UBYTE kNumberOfInputs = 128;
    static constexpr UBYTE kNumberOfLongFXSources = 32;
    static constexpr UBYTE kNumberOfListenChannels = 4;
    static constexpr UBYTE kMaximumNumberOfMixes = 64;

    // Builds the program for the configuration held by gRKIdentification.
    cFPGAMixer();

    cFPGAMixer(const cFPGAMixer&) = delete;
    cFPGAMixer& operator=(const cFPGAMixer&) = delete;

    void SetFPGAMixProc(cFPGAMixProc* mixProc) { mFPGAMixProc = mixProc; }
    cFPGAMixProc* GetFPGAMixProc() const { return mFPGAMixProc; }

    // Rebuilds the mix program for the current mixer configuration; every coefficient, listen
    // route and FX PAFL attachment written before is cleared.
    void BuildFPGAMixConfig();
    void AttachFXPAFLChannel(UBYTE listenChannel);

    // Each writes one word at a crosspoint; a mix or bus at or above the program's number of
    // mixes is ignored.
    void SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG coefficient, eInputMixSendSourceIndex source);
    void SetMixMixCoefficient(UBYTE sourceMix, UBYTE destinationMix, ULONG coefficient, eMixMixSendSourceIndex sourcePoint);
    void SetLongFXMixCoefficient(UBYTE leg, UBYTE bus, ULONG coefficient);

    void SetListenOn(UBYTE listenChannel, eListenSourceType kind);
    void SetListenOff(UBYTE listenChannel);

    UBYTE GetNumberOfMixes() const { return mNumberOfMixes; }
    ULONG GetNumberOfBuilds() const { return mNumberOfBuilds; }
    ULONG GetNumberOfCoefficientWrites() const { return mNumberOfCoefficientWrites; }
    // The last word written at the crosspoint since the last build, none when there is none.
    std::optional<ULONG> GetLastInputMixWord(UBYTE input, UBYTE mix) const;
    std::optional<ULONG> GetLastMixMixWord(UBYTE sourceMix, UBYTE destinationMix) const;
    std::optional<ULONG> GetLastLongFXMixWord(UBYTE leg, UBYTE bus) const;
    // The source a listen channel is routed from, none while it is off.
    std::optional<eListenSourceType> GetListenSource(UBYTE listenChannel) const;
    bool IsFXPAFLChannelAttached(UBYTE listenChannel) const;

private:
    static UWORD CrosspointKey(UBYTE source, UBYTE mix) { return UWORD((source << 8) | mix); }
    static std::optional<ULONG> FindWord(const std::map<UWORD, ULONG>& words, UBYTE source, UBYTE mix);
    bool IsListenChannelValid(UBYTE listenChannel) const;

    cFPGAMixProc* mFPGAMixProc = nullptr;
    UBYTE mNumberOfMixes = 0;
    ULONG mNumberOfBuilds = 0;
    ULONG mNumberOfCoefficientWrites = 0;
    std::map<UWORD, ULONG> mInputMixWords;
    std::map<UWORD, ULONG> mMixMixWords;
    std::map<UWORD, ULONG> mLongFXMixWords;
    std::optional<eListenSourceType> mListenSources[kNumberOfListenChannels];
    bool mFXPAFLChannelAttached[kNumberOfListenChannels] = {};
};
