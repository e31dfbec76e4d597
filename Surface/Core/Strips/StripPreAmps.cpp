#include "Surface/Core/Strips/StripPreAmps.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "Surface/Core/Strips/ChannelStripControl.h"

#include <cstdio>

namespace {

bool IsRegistered(const char* name)
{
    cRegistryRouter* registry = gRegistryRouter;
    return registry != nullptr && registry->FindObjectByName(name) != nullptr;
}

void Name(char (&buffer)[sStripPreAmp::kNameSize], const char* form, int number)
{
    std::snprintf(buffer, sizeof(buffer), form, number);
}

// The card behind a source on an expander or option card location: analogue gives the preamp,
// digital its safe only, nothing else the trim.
bool SetCard(sStripPreAmp& preamp, const cQSnakeStatusManager* status, const sAudioSource& source)
{
    if (status == nullptr)
        return false;
    if (status->IsAnalogueInputCard(source)) {
        preamp.mHasMicPreAmpGain = true;
        preamp.mHasPreAmp = true;
        return true;
    }
    if (status->IsDigitalInputCard(source))
        preamp.mHasPreAmp = true;
    return false;
}

struct sSurfaceRange
{
    UWORD mFirst;
    UWORD mLast;
    const char* mForm;
    int mNameOffset;
    UWORD mSafeBase;
};

// The surface's own inputs as they arrive over its high-capacity link.
void FindSurfacePreAmp(sStripPreAmp& preamp, UWORD k, const sStripPreAmpContext& context, const sAudioSource& source)
{
    preamp.mOnSurface = true;
    static const sSurfaceRange kRanges[] = {
        {0, 7, "Surface Analogue Input, Number %02d", 1, 0x1020},
        {12, 43, "Surface QSnake Analogue Input, Number %02d", -11, 0x1028},
        {44, 171, "Surface Port B QSnake Analogue Input, Slot 4, Number %02d", -43, 0x1048},
        {172, 299, "Surface Port B QSnake Analogue Input, Slot 5 Number %02d", -171, 0x10C8},
    };
    for (size_t r = 0; r < sizeof(kRanges) / sizeof(kRanges[0]); ++r) {
        const sSurfaceRange& range = kRanges[r];
        if (k < range.mFirst || k > range.mLast)
            continue;
        if (context.mTrimOnSurface || (context.mVirtualSoundCheck && !context.mForMix))
            return;
        bool analogue = true;
        if (r > 0) {
            const cQSnakeStatusManager* status = r == 1 ? context.mSurfaceStatus : context.mSurfacePortStatus[r - 2];
            analogue = SetCard(preamp, status, source);
        } else {
            preamp.mHasMicPreAmpGain = true;
            preamp.mHasPreAmp = true;
        }
        if (preamp.mHasPreAmp) {
            preamp.mSafeBase = range.mSafeBase;
            preamp.mSafeIndex = UBYTE(k - range.mFirst);
        }
        if (!analogue)
            return;
        Name(preamp.mName, range.mForm, k + range.mNameOffset);
        // A mix names its preamp whether or not the surface has it yet: the link waits for it.
        if (!context.mForMix && !IsRegistered(preamp.mName)) {
            preamp.mHasMicPreAmpGain = false;
            preamp.mHasPreAmp = false;
            return;
        }
        if (context.mStereo && k + 1 <= range.mLast) {
            Name(preamp.mRightName, range.mForm, k + 1 + range.mNameOffset);
            preamp.mHasRight = context.mForMix || IsRegistered(preamp.mRightName);
        }
        return;
    }
}

void FindRackCardPreAmp(sStripPreAmp& preamp, UWORD k, const sStripPreAmpContext& context, const sAudioSource& source,
                        const cQSnakeStatusManager* status, const char* form, int nameOffset, UWORD safeBase,
                        UWORD lastPairStart)
{
    if (!SetCard(preamp, status, source) && !preamp.mHasPreAmp)
        return;
    preamp.mSafeBase = safeBase;
    preamp.mSafeIndex = UBYTE(k);
    if (!preamp.mHasMicPreAmpGain)
        return;
    Name(preamp.mName, form, k + nameOffset);
    if (context.mStereo && (context.mForMix || k <= lastPairStart)) {
        sAudioSource right = source;
        right.mSourceNumber = UWORD(k + 1);
        // The right leg is named only where the next socket is a preamp too: a name past the
        // card, or on a digital socket, names no object, and its links would be logged as errors.
        if (status->IsAnalogueInputCard(right)) {
            Name(preamp.mRightName, form, k + 1 + nameOffset);
            preamp.mHasRight = true;
        }
    }
}

} // namespace

bool IsSurfacePreAmpSource(const sAudioSource& source, eVeloxConnection connection)
{
    const ULONG type = source.mSourceType;
    return (type == SOURCE_VLX_INPUT && ULONG(connection) == 1) ||
           (type >= SOURCE_IO_PORT_1_INPUT && type <= SOURCE_IO_PORT_3_INPUT && ULONG(connection) == type);
}

sStripPreAmp FindSurfaceStripPreAmp(const sAudioSource& source, const sStripPreAmpContext& context)
{
    sStripPreAmp preamp;
    FindSurfacePreAmp(preamp, source.mSourceNumber, context, source);
    return preamp;
}

sStripPreAmp FindStripPreAmp(const sAudioSource& source, const sStripPreAmpContext& context)
{
    if (IsSurfacePreAmpSource(source, context.mConnection))
        return FindSurfaceStripPreAmp(source, context);
    sStripPreAmp preamp;
    const UWORD k = source.mSourceNumber;
    const ULONG type = source.mSourceType;
    if (type == SOURCE_MUTED_CHANNEL) {
        preamp.mNoPreAmp = true;
        return preamp;
    }
    const bool known = type <= SOURCE_QSNAKE_2_INPUT || (type >= SOURCE_MONO_GROUP && type <= SOURCE_PAFL) ||
                       type == SOURCE_FX_RETURN || type == SOURCE_MONITOR_DSP;
    if (!known) {
        DebugErrTrace(TRACE_HERE, "Invalid source type AudioSource.mSourceType = %d", int(type));
        preamp.mNoPreAmp = true;
        return preamp;
    }
    if (context.mTrimOnly || type == SOURCE_VLX_INPUT || type > SOURCE_QSNAKE_2_INPUT)
        return preamp;
    switch (type) {
    case SOURCE_LOCAL_INPUT:
        // An input strip on a socket the rack lacks takes the trim: a link to a preamp that never
        // comes would leave its gain rotary reaching nothing.
        if (k >= 64 || (!context.mForMix && k >= context.mRackInputSockets))
            return preamp;
        preamp.mHasMicPreAmpGain = true;
        preamp.mHasPreAmp = true;
        preamp.mSafeBase = 0x1118;
        preamp.mSafeIndex = UBYTE(k);
        Name(preamp.mName, "StageBox Analogue Input, Number %02d", k + 1);
        if (context.mStereo && k + 1 < 64 && (context.mForMix || k + 1 < context.mRackInputSockets)) {
            Name(preamp.mRightName, "StageBox Analogue Input, Number %02d", k + 2);
            preamp.mHasRight = true;
        }
        return preamp;
    case SOURCE_QSNAKE_1_INPUT:
        FindRackCardPreAmp(preamp, k, context, source, context.mRackStatus, "StageBox QSnake Analogue Input, Number %02d",
                           1, 0x1158, 30);
        return preamp;
    case SOURCE_QSNAKE_2_INPUT:
        FindRackCardPreAmp(preamp, k, context, source, context.mRackStatus, "StageBox QSnake Analogue Input, Number %02d",
                           33, 0x1178, 30);
        return preamp;
    default: {
        static const char* const kForms[3] = {"StageBox Port B QSnake Analogue Input, Slot 1, Number %02d",
                                              "StageBox Port B QSnake Analogue Input, Slot 2 Number %02d",
                                              "StageBox Port B QSnake Analogue Input, Slot 3, Number %02d"};
        static const UWORD kSafeBases[3] = {0x1198, 0x1218, 0x1298};
        const ULONG port = type - SOURCE_IO_PORT_1_INPUT;
        FindRackCardPreAmp(preamp, k, context, source, context.mRackPortStatus[port], kForms[port], 1,
                           kSafeBases[port], 0xFFFF);
        return preamp;
    }
    }
}

void cChannelStripControl::LinkSurfacePreAmps(sStripPreAmp& preamp, const sAudioSource& source,
                                              const sStripPreAmpContext& context, UBYTE remove)
{
    mHasMicPreAmpGain = false;
    mHasPreAmp = false;
    preamp = FindSurfaceStripPreAmp(source, context);
    mHasMicPreAmpGain = preamp.mHasMicPreAmpGain;
    mHasPreAmp = preamp.mHasPreAmp;
    if (mHasPreAmp)
        LinkIOCardSceneSafe("", "Surface Scene Safe Manager", preamp.mSafeBase, preamp.mSafeIndex, remove);
}

void cChannelStripControl::LinkPreAmp(const sStripPreAmp& preamp, const char* trimPath, UBYTE remove)
{
    if (preamp.mHasPreAmp)
        LinkIOCardSceneSafe(preamp.mOnSurface ? "" : RackPrefix(),
                            preamp.mOnSurface ? "Surface Scene Safe Manager" : "Scene safe manager",
                            preamp.mSafeBase, preamp.mSafeIndex, remove);
    LinkPreAmpGain(preamp, trimPath, remove);
}

void cChannelStripControl::LinkPreAmpGain(const sStripPreAmp& preamp, const char* trimPath, UBYTE remove)
{
    mHasMicPreAmpGain = preamp.mHasMicPreAmpGain;
    mHasPreAmp = preamp.mHasPreAmp;
    mNoPreAmp = preamp.mNoPreAmp;
    const char* prefix = preamp.mOnSurface ? "" : RackPrefix();
    if (mNoPreAmp)
        return;
    char path[sParameterLinkingCommand::kPathSize];
    if (!mHasMicPreAmpGain) {
        CreateAssignmentsUtility(trimPath, 0x1000, cNetObject::GetName(), P_PREAMP_GAIN, true, remove, 1);
        return;
    }
    std::snprintf(path, sizeof(path), "%s%s", prefix, preamp.mName);
    CreateAssignmentsUtility(path, 0x1001, cNetObject::GetName(), P_PREAMP_GAIN, true, remove, 1);
    CreateAssignmentsUtility(path, 0x1004, cNetObject::GetName(), P_PREAMP_PAD, false, remove, 1);
    if (mStereo && preamp.mHasRight) {
        std::snprintf(path, sizeof(path), "%s%s", prefix, preamp.mRightName);
        CreateAssignmentsUtility(cNetObject::GetName(), P_PREAMP_GAIN, path, 0x1001, true, remove, 0);
    }
}
