#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/ChannelGangingBase.h"

#include <cstdio>

// The processing links of a gang: for each processing attribute, which parameters of which
// processing objects of the leader and a member are tied, in the order they are queued.

namespace {

constexpr UBYTE kGangLinkSync = 255;
constexpr UBYTE kGangLinkNoSync = 0;

// A run of consecutive parameters linked alike.
struct sGangLinkRun
{
    UWORD mFirst;
    UWORD mLast;
    UBYTE mSync;
};

// One processing object of a channel and the parameters a gang ties on it.
struct sGangLinkObject
{
    bool sChannelGang::sAttributes::*mAttribute;
    const char* mFormat;
    const sGangLinkRun* mRuns;
    int mNumberOfRuns;
};

template <int N>
constexpr int GangLinkCount(const sGangLinkRun (&)[N])
{
    return N;
}

constexpr sGangLinkRun kGangLinkTrim[] = {{0x1000, 0x1000, kGangLinkSync}};
constexpr sGangLinkRun kGangLinkPolarity[] = {{0x1001, 0x1001, kGangLinkSync}};
constexpr sGangLinkRun kGangLinkHighpass[] = {{0x1000, 0x1000, kGangLinkSync}};
constexpr sGangLinkRun kGangLinkLowpass[] = {{0x1000, 0x1000, kGangLinkNoSync}, {0x1001, 0x1002, kGangLinkSync}};
constexpr sGangLinkRun kGangLinkGateFilter[] = {
    {0x1000, 0x1000, kGangLinkNoSync}, {0x1001, 0x1001, kGangLinkSync}, {0x1003, 0x1004, kGangLinkSync},
    {0x1002, 0x1002, kGangLinkSync}};
constexpr sGangLinkRun kGangLinkGate[] = {{0x1000, 0x1001, kGangLinkSync}, {0x1004, 0x1004, kGangLinkSync},
                                          {0x1002, 0x1002, kGangLinkSync}, {0x1005, 0x1005, kGangLinkSync},
                                          {0x1003, 0x1003, kGangLinkSync}, {0x1006, 0x1006, kGangLinkSync}};
constexpr sGangLinkRun kGangLinkPEQ[] = {{0x1000, 0x1000, kGangLinkNoSync}, {0x1001, 0x1002, kGangLinkSync}};
constexpr sGangLinkRun kGangLinkCompressor[] = {
    {0x1008, 0x1008, kGangLinkSync}, {0x1000, 0x1007, kGangLinkSync},   {0x101C, 0x101E, kGangLinkSync},
    {0x1009, 0x101B, kGangLinkSync}, {0x1021, 0x1021, kGangLinkNoSync}, {0x1020, 0x1020, kGangLinkSync},
    {0x1022, 0x1023, kGangLinkSync}, {0x101F, 0x101F, kGangLinkSync}};
constexpr sGangLinkRun kGangLinkGEQ[] = {{0x1004, 0x101F, kGangLinkNoSync}, {0x1000, 0x1000, kGangLinkNoSync},
                                         {0x1002, 0x1002, kGangLinkNoSync}, {0x1001, 0x1001, kGangLinkSync}};
constexpr sGangLinkRun kGangLinkDelay[] = {{0x1000, 0x1001, kGangLinkSync}};

#define GANG_LINK_OBJECT(attribute, format, runs) \
    {&sChannelGang::sAttributes::attribute, format, runs, GangLinkCount(runs)}

// Input objects are printed with the input number + 1.
const sGangLinkObject kGangLinkInputObjects[] = {
    GANG_LINK_OBJECT(mTrim, "Digital Attenuator Input Channel %02d", kGangLinkTrim),
    GANG_LINK_OBJECT(mPolarity, "Digital Attenuator Input Channel %02d", kGangLinkPolarity),
    GANG_LINK_OBJECT(mFilter, "Highpass Filter Input Channel %02d", kGangLinkHighpass),
    GANG_LINK_OBJECT(mFilter, "Lowpass Filter Input Channel %02d", kGangLinkLowpass),
    GANG_LINK_OBJECT(mGate, "SCF Gate, Input Channel %02d", kGangLinkGateFilter),
    GANG_LINK_OBJECT(mGate, "Gate, Input Channel %02d", kGangLinkGate),
    GANG_LINK_OBJECT(mPEQ, "Parametric EQ, Input Channel %02d", kGangLinkPEQ),
    GANG_LINK_OBJECT(mCompressor, "Compressor, Input Channel %02d", kGangLinkCompressor),
    GANG_LINK_OBJECT(mDelay, "Delay, Input Channel %02d", kGangLinkDelay),
};

// Mix objects are printed with the strip type name, the number within the type + 1 and the side.
const sGangLinkObject kGangLinkMixObjects[] = {
    GANG_LINK_OBJECT(mTrim, "Digital Attenuator, %s Channel %02d %s", kGangLinkTrim),
    GANG_LINK_OBJECT(mPolarity, "Digital Attenuator, %s Channel %02d %s", kGangLinkPolarity),
    GANG_LINK_OBJECT(mPEQ, "Parametric EQ, %s Channel %02d %s", kGangLinkPEQ),
    GANG_LINK_OBJECT(mCompressor, "Compressor, %s Channel %02d %s", kGangLinkCompressor),
    GANG_LINK_OBJECT(mGEQ, "Graphic EQ, %s Channel %02d %s", kGangLinkGEQ),
    GANG_LINK_OBJECT(mDelay, "Mix Delay, %s Channel %02d %s", kGangLinkDelay),
};

#undef GANG_LINK_OBJECT

void QueueGangLinks(UBYTE remove, const sGangLinkObject& object, const char* leaderName, const char* memberName)
{
    if (gSystemBuilder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: links from \"%s\" to \"%s\" dropped", leaderName, memberName);
        return;
    }
    for (int r = 0; r < object.mNumberOfRuns; ++r) {
        const sGangLinkRun& run = object.mRuns[r];
        for (UWORD parameter = run.mFirst; parameter <= run.mLast; ++parameter) {
            const sParameterLinkingCommand command =
                CreateLinkingCommand(leaderName, parameter, memberName, parameter, true, remove, run.mSync);
            gSystemBuilder->AddLinkCommandToList(command, true);
        }
    }
}

} // namespace

void cChannelGangingBase::LinkProcessing(UBYTE remove, UBYTE gang, UBYTE leader, UBYTE member)
{
    const eChannelStripType type = mGangs[gang].mChannelStripType;
    const sChannelGang::sAttributes& attributes = mGangs[gang].mAttributes;
    switch (type) {
    case CST_INPUT: LinkInputProcessing(remove, attributes, leader, member); return;
    case CST_MONO_GROUP: LinkMixProcessing(remove, attributes, "Mono Group", leader, "", member, ""); return;
    case CST_STEREO_GROUP:
        LinkMixProcessing(remove, attributes, "Stereo Group", leader, "Left", member, "Left");
        return;
    case CST_MONO_AUX: LinkMixProcessing(remove, attributes, "Mono Aux", leader, "", member, ""); return;
    case CST_STEREO_AUX: LinkMixProcessing(remove, attributes, "Stereo Aux", leader, "Left", member, "Left"); return;
    case CST_MONO_MATRIX: LinkMixProcessing(remove, attributes, "Mono Matrix", leader, "", member, ""); return;
    case CST_STEREO_MATRIX:
        LinkMixProcessing(remove, attributes, "Stereo Matrix", leader, "Left", member, "Left");
        return;
    case CST_MAIN: {
        if (mMixerConfiguration.mMainMixMode == MAIN_MIX_MODE_NONE)
            return;
        if (!mMixerConfiguration.mMainLRStereo) {
            LinkMixProcessing(remove, attributes, "Main", leader, "", member, "");
            return;
        }
        // The right legs of the stereo mains are tied to their left legs elsewhere.
        auto isRightLeg = [](UBYTE number) { return number == 1 || number == 5; };
        auto sideOf = [](UBYTE number) { return number == 0 || number == 4 ? "Left" : ""; };
        if (isRightLeg(leader) || isRightLeg(member))
            return;
        LinkMixProcessing(remove, attributes, "Main", leader, sideOf(leader), member, sideOf(member));
        return;
    }
    case CST_NONE:
    case CST_FX_RETURN:
    case CST_DCA:
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        DebugErrTrace(TRACE_HERE, "Channel type cannot be ganged mChannelStripType = %d", int(type));
        return;
    default: DebugErrTrace(TRACE_HERE, "Unknown mChannelStripType = %d", int(type)); return;
    }
}

void cChannelGangingBase::LinkInputProcessing(UBYTE remove, const sChannelGang::sAttributes& attributes, UBYTE leader,
                                          UBYTE member)
{
    for (const sGangLinkObject& object : kGangLinkInputObjects) {
        if (!(attributes.*object.mAttribute))
            continue;
        char leaderName[sParameterLinkingCommand::kPathSize];
        char memberName[sParameterLinkingCommand::kPathSize];
        std::snprintf(leaderName, sizeof(leaderName), object.mFormat, int(leader) + 1);
        std::snprintf(memberName, sizeof(memberName), object.mFormat, int(member) + 1);
        QueueGangLinks(remove, object, leaderName, memberName);
    }
}

void cChannelGangingBase::LinkMixProcessing(UBYTE remove, const sChannelGang::sAttributes& attributes, const char* typeName,
                                        UBYTE leader, const char* leaderSide, UBYTE member, const char* memberSide)
{
    for (const sGangLinkObject& object : kGangLinkMixObjects) {
        if (!(attributes.*object.mAttribute))
            continue;
        char leaderName[sParameterLinkingCommand::kPathSize];
        char memberName[sParameterLinkingCommand::kPathSize];
        std::snprintf(leaderName, sizeof(leaderName), object.mFormat, typeName, int(leader) + 1, leaderSide);
        std::snprintf(memberName, sizeof(memberName), object.mFormat, typeName, int(member) + 1, memberSide);
        QueueGangLinks(remove, object, leaderName, memberName);
    }
}
