#pragma once

#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"
#include "QRVCommon/Surface/SurfaceSceneSafeRecallFilters.h"

class cKVNetMessage;
class QIODevice;

// A complete set of the surface's safes: the surface's global scene safes, a role's safes, a
// surface scene's recall filter, the scope of a scene update and the filter in force at a
// recall all take this form. Nothing in it depends on the mixer configuration.
class cSurfaceSceneSafesOrRecallFilter
{
public:
    static constexpr UBYTE kNumberOfSoftkeys = 26;
    static constexpr UBYTE kNumberOfMIDIStrips = 32;
    // Sockets 0..7 the surface's own inputs, 8..39 its expander link, then 128 for the
    // expander on each of I/O ports 4 and 5.
    static constexpr UWORD kNumberOfPreamps = 296;
    static constexpr UBYTE kNumberOfGPIOUnits = 8;

    void Reset();
    void Or(const cSurfaceSceneSafesOrRecallFilter& other);
    bool operator==(const cSurfaceSceneSafesOrRecallFilter& other) const;
    bool operator!=(const cSurfaceSceneSafesOrRecallFilter& other) const { return !(*this == other); }
    bool AreAnyFiltersSet() const;

    // The message form: 576 flags from offset, which moves past them. The caller sets the
    // message's length. When the 576 bytes do not lie inside the payload nothing is written or
    // read, the refusal is traced, the offset stays and the result is false.
    static int GetMessageLength() { return 576; }
    bool AddSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message, int& offset) const;
    bool GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int& offset);

    sSurfaceOtherSceneSafeRecallFilters mOther;
    sSoftkeySceneSafeRecallFilters mSoftkey[kNumberOfSoftkeys];
    sMIDIStripSceneSafeRecallFilters mMIDIStrip[kNumberOfMIDIStrips];
    sIOSceneSafeRecallFilter mPreamp[kNumberOfPreamps];
    sIPControllersSceneSafeRecallFilter mIPControllers;
    sSoftRotarySceneSafeRecallFilters mSoftRotary;
    sGPIOControllerSceneSafeRecallFilter mGPIOController[kNumberOfGPIOUnits];
};

static_assert(sizeof(cSurfaceSceneSafesOrRecallFilter) == 576, "the surface's safes are a 576-byte image");

// The file form (scene files, show archives): version 9, every area and the end marker 0x92.
// Every older version reads into today's records.
QIODevice& operator<<(QIODevice& device, const cSurfaceSceneSafesOrRecallFilter& filter);
// False when the bytes are no filter: an unknown version, fewer bytes than the version's
// length, or a missing end marker. The flags stay as they were unless the end marker alone was
// wrong; whoever holds the stream must treat it as unreadable, since what follows cannot be
// found.
bool ReadSurfaceSceneSafesOrRecallFilter(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter);
QIODevice& operator>>(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter);
