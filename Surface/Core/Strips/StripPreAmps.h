#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/OptionCards/VeloxBase.h"

class cQSnakeStatusManager;

// Where a channel's gain rotary reaches: the mic preamp of its source, on the rack, a rack
// expander or option card, the surface or the surface's expanders; or the channel's digital trim
// on the rack when the source has no preamp; or nothing for an unpatched source.
struct sStripPreAmp
{
    static constexpr size_t kNameSize = 96;

    bool mHasMicPreAmpGain = false;
    // A preamp or a digital input card whose scene safe the strip shares.
    bool mHasPreAmp = false;
    bool mNoPreAmp = false;
    // The preamp is one of the surface's own objects: no rack prefix, the surface's safes.
    bool mOnSurface = false;
    char mName[kNameSize] = {};
    // The right leg's preamp of a stereo channel, when there is one.
    bool mHasRight = false;
    char mRightName[kNameSize] = {};
    UWORD mSafeBase = 0;
    UBYTE mSafeIndex = 0;
};

// What decides a channel's preamp besides its source.
struct sStripPreAmpContext
{
    eVeloxConnection mConnection = VELOX_CONNECTION_NONE;
    bool mStereo = false;
    // A mix's external input: every stereo leg has its right preamp.
    bool mForMix = false;
    // The preamp option or virtual soundcheck of an input: the trim instead of the preamp.
    bool mTrimOnly = false;
    bool mTrimOnSurface = false;
    bool mVirtualSoundCheck = false;
    // The rack's local input sockets; the rack's preamps beyond them do not exist.
    UBYTE mRackInputSockets = 64;
    const cQSnakeStatusManager* mSurfaceStatus = nullptr;
    const cQSnakeStatusManager* mRackStatus = nullptr;
    const cQSnakeStatusManager* mSurfacePortStatus[2] = {};
    const cQSnakeStatusManager* mRackPortStatus[3] = {};
};

// The preamp of the source. Only preamps that exist are named: the rack's sockets it has, cards
// the expanders report, and the surface's own preamp objects that are registered; a preamp that
// does not exist leaves the trim, so that no link waits for an object that never comes. An
// unknown source type is traced and gives no preamp.
sStripPreAmp FindStripPreAmp(const sAudioSource& source, const sStripPreAmpContext& context);

// The source arrives over the high-capacity link from the surface itself: one of the surface's
// own sockets, whose preamp is a surface object.
bool IsSurfacePreAmpSource(const sAudioSource& source, eVeloxConnection connection);
// The surface-side part of FindStripPreAmp, for such a source.
sStripPreAmp FindSurfaceStripPreAmp(const sAudioSource& source, const sStripPreAmpContext& context);
