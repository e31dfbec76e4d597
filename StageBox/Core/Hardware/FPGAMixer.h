#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/MixType.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/Hardware/USBDriverFDSP.h"

#include <memory>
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
    // Only through AttachFXPAFLChannel.
    LST_FX_PAFL = 3,
};

// The FPGA mixer (processor 0): the matrix that sums the 128 inputs, the mix buses themselves,
// the 32 long FX sources and the listen sources into up to 64 mix buses. From the mixer
// configuration held by the rack identity it lays the buses out in frames of six slots,
// generates and loads the mixer's program, clears the matrix, and then writes single send
// coefficients at the addresses that layout gives.
class cFPGAMixer
{
public:
    static constexpr UBYTE kNumberOfInputs = 128;
    static constexpr UBYTE kNumberOfLongFXSources = 32;
    static constexpr UBYTE kNumberOfListenChannels = 4;
    static constexpr UBYTE kNumberOfListenSourceTypes = 4;
    static constexpr UBYTE kMaximumNumberOfMixes = 64;
    static constexpr UBYTE kMaximumNumberOfFrames = 64;
    static constexpr UBYTE kSlotsPerFrame = 6;
    static constexpr UWORD kProgramWords = 1024;
    static constexpr ULONG kListenOnWord = 0x7FFFFFC;
    // Eight word addresses per coefficient row, six of them used.
    static constexpr UBYTE kAddressShift = 3;

    // Writes the mixer's microcode and builds the program for the configuration held by
    // gRKIdentification; a null driver gives the mixer a private one.
    explicit cFPGAMixer(cUSBDriverFDSP* driver = nullptr);
    ~cFPGAMixer();

    cFPGAMixer(const cFPGAMixer&) = delete;
    cFPGAMixer& operator=(const cFPGAMixer&) = delete;

    void SetFPGAMixProc(cFPGAMixProc* mixProc) { mFPGAMixProc = mixProc; }
    cFPGAMixProc* GetFPGAMixProc() const { return mFPGAMixProc; }

    // Lays the buses out for the current mixer configuration, clears the matrix and builds and
    // loads the program. Every coefficient and listen route written before is cleared.
    void BuildFPGAMixConfig();

    // Each queues one word; a mix or bus at or above the laid-out count is ignored silently.
    void SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG coefficient, eInputMixSendSourceIndex source);
    void SetMixMixCoefficient(UBYTE sourceMix, UBYTE destinationMix, ULONG coefficient, eMixMixSendSourceIndex sourcePoint);
    void SetLongFXMixCoefficient(UBYTE fx, UBYTE bus, ULONG coefficient);

    void SetListenOn(UBYTE listenChannel, eListenSourceType kind);
    void SetListenOff(UBYTE listenChannel);
    void AttachFXPAFLChannel(UBYTE listenChannel);

    static UBYTE GetInputDelayCompensation(eMixType destination);
    static UBYTE GetMixDelayCompensation(eMixType source, eMixType destination);
    static unsigned long long BuildKestWord(UWORD len, UWORD b, UBYTE c, UWORD d, UBYTE e, UBYTE opcode);

    UBYTE GetNumberOfFrames() const { return mNumberOfFrames; }
    UBYTE GetNumberOfMixes() const { return mNumberOfMixes; }
    UWORD GetNumberOfProgramWords() const { return mNumberOfProgramWords; }
    const unsigned long long* GetProgram() const { return mProgram; }
    eMixType GetSlotType(UBYTE frame, UBYTE slot) const;
    UBYTE GetFrameOfMix(UBYTE mix) const { return mix < kMaximumNumberOfMixes ? mMixFrame[mix] : 0; }
    UBYTE GetSlotOfMix(UBYTE mix) const { return mix < kMaximumNumberOfMixes ? mMixSlot[mix] : 0; }
    UWORD GetLongFXRowBase() const { return mLongFXRowBase; }
    UWORD GetMixRowBase() const { return mMixRowBase; }
    UWORD GetListenRowBase() const { return mListenRowBase; }
    ULONG GetNumberOfBuilds() const { return mNumberOfBuilds; }
    // The setter words queued so far (the matrix clears of a build not counted).
    ULONG GetNumberOfCoefficientWrites() const { return mNumberOfCoefficientWrites; }

    // What the mixer's coefficient memory holds at a crosspoint, none beyond the laid-out buses
    // or where nothing was written.
    std::optional<ULONG> GetLastInputMixWord(UBYTE input, UBYTE mix) const;
    std::optional<ULONG> GetLastMixMixWord(UBYTE sourceMix, UBYTE destinationMix) const;
    std::optional<ULONG> GetLastLongFXMixWord(UBYTE fx, UBYTE bus) const;
    // The source type a listen channel is routed from, none while it is off.
    std::optional<eListenSourceType> GetListenSource(UBYTE listenChannel) const;
    bool IsFXPAFLChannelAttached(UBYTE listenChannel) const;

private:
    void AssignMixChannel(eMixType type);
    void FinishMixType();
    void CheckMonoMixTypeStereoAligned(UBYTE count);
    void ZeroMixMatrix();
    void BuildFPGAProgramCode();
    void BuildMixToMixProgramCode(UBYTE frame, UBYTE count, eMixType source, eMixType destination, UBYTE* nextSource);
    // Nothing calls this and it traces nothing: the frame table is read through GetSlotType. It
    // stays as the layout's diagnostic hook.
    void TraceFrames() {}
    void AddProgramWord(unsigned long long word);
    UBYTE GetCategorySize(eMixType type) const;
    void WriteWord(UWORD address, ULONG word);
    UWORD GetListenAddress(UBYTE listenChannel, UBYTE sourceType) const;
    std::optional<ULONG> ReadWord(UWORD address) const;
    bool IsListenChannelValid(UBYTE listenChannel) const;

    std::unique_ptr<cPrivateFDSPDriver> mPrivateDriver;
    cUSBDriverFDSP* mDriver;
    cFPGAMixProc* mFPGAMixProc = nullptr;
    sMixerConfigurationSettings mConfiguration{};
    UBYTE mNumberOfFrames = 0;
    UBYTE mNumberOfMixes = 0;
    UBYTE mCurrentSlot = 0;
    UBYTE mNumberOfPAFLChannels = 0;
    UBYTE mNumberOfMixesBeforePAFL = 0;
    UWORD mNumberOfProgramWords = 0;
    UWORD mLongFXRowBase = 0;
    UWORD mMixRowBase = 0;
    UWORD mListenRowBase = 0;
    eMixType mFrames[kMaximumNumberOfFrames][kSlotsPerFrame];
    UBYTE mMixFrame[kMaximumNumberOfMixes] = {};
    UBYTE mMixSlot[kMaximumNumberOfMixes] = {};
    unsigned long long mProgram[kProgramWords] = {};
    ULONG mNumberOfBuilds = 0;
    ULONG mNumberOfCoefficientWrites = 0;
};
