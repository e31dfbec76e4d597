#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include <QList>

// The rules of the input source selection that need no widget and no live model: which entry of
// the source kind list a patch shows, which send points a choice patches, which bus name it
// follows and which kinds a link topology takes away. Kept apart so that every rule can be
// checked against a table without a system.
namespace InputSourceKinds {

// The entries of the source kind lists, in list order.
enum eKind : UBYTE {
    KIND_UNASSIGNED = 0,
    KIND_KORVO_SOCKETS = 1,
    KIND_SURFACE_SOCKETS = 2,
    KIND_SURFACE_LINX_56 = 3,
    KIND_SURFACE_IO_PORT_4 = 4,
    KIND_SURFACE_IO_PORT_5 = 5,
    KIND_USB = 6,
    KIND_KORVO_LINX_12 = 7,
    KIND_KORVO_LINX_34 = 8,
    KIND_KORVO_IO_PORT_1 = 9,
    KIND_KORVO_IO_PORT_2 = 10,
    KIND_KORVO_IO_PORT_3 = 11,
    KIND_RACK_FX = 12,
    KIND_SIGNAL_GENERATOR = 13,
    KIND_MAIN_VELOX = 14,
    KIND_MONO_GROUP = 15,
    KIND_STEREO_GROUP = 16,
    KIND_MONO_AUX = 17,
    KIND_STEREO_AUX = 18,
    KIND_MAIN = 19,
    KIND_MONO_MATRIX = 20,
    KIND_STEREO_MATRIX = 21,
    KIND_PAFL = 22,
    NUMBER_OF_KINDS = 23,
    // A patch the lists cannot show.
    KIND_NOT_SHOWN = 255,
};

// The number the signal generator's send point carries; any other number of its type is not a
// source the lists offer.
constexpr UWORD kSignalGeneratorNumber = 9;
constexpr int kNoLocation = -1;

// What the lists show for a patch: the kind and the value of the number field's entry.
struct sSourceSettings
{
    UBYTE mKind = KIND_NOT_SHOWN;
    UWORD mValue = 0;

    bool operator==(const sSourceSettings& other) const { return mKind == other.mKind && mValue == other.mValue; }
};

// What is known of the send point feeding a channel, read from the live model by the caller.
struct sSourceFacts
{
    eAudioPointParent mParentType = AUDIO_POINT_PARENT_NONE;
    eAudioSourceType mSourceType = SOURCE_LOCAL_INPUT;
    UWORD mSourceNumber = 0;
    // For a socket parent: the location of its proxy and the proxy's position in that location's
    // input socket list (0xFFFF when it is not listed).
    int mSocketLocation = kNoLocation;
    UWORD mSocketPosition = 0xFFFF;
    bool mStereoChannel = false;
};

// One send point named by its type and number.
struct sPointName
{
    eAudioSourceType mType = SOURCE_LOCAL_INPUT;
    UWORD mNumber = 0;

    bool operator==(const sPointName& other) const { return mType == other.mType && mNumber == other.mNumber; }
};

// The list text of a kind (untranslated); the main's differs between the mono and stereo list.
const char* KindText(UBYTE kind, bool stereoList);
// The number label text of a kind (untranslated), or null where the field is hidden.
const char* NumberLabelText(UBYTE kind);

bool IsSocketKind(UBYTE kind);
bool IsBusKind(UBYTE kind);
// The socket location a socket kind reads, or kNoLocation (traced) for any other kind.
int LocationOfKind(UBYTE kind);
// The kind showing a socket location, or KIND_NOT_SHOWN (traced) for one the lists do not offer.
UBYTE KindOfLocation(int location);

// The kinds greyed under a high-capacity link topology, in the order the lists are told.
QList<UBYTE> DisabledKinds(eVeloxConnection topology);

// What the lists show for the channel's current source.
sSourceSettings SettingsForSource(const sSourceFacts& facts);

// The send points a bus or PAFL choice patches: left and right (right equals left on a mono
// channel, which patches only the left). False, with a trace, for any other kind.
bool BusPointNames(UBYTE kind, UWORD value, bool stereoChannel, sPointName* left, sPointName* right);

// The main leg a mono channel's choice names: the left leg of a stereo main it is part of.
using tMainLegIsRightSide = bool (*)(UWORD leg);

// The strip whose name the choice shows; no strip (type 0) for kinds without one.
sChannelStripKey NameKey(UBYTE kind, UWORD value, bool stereoChannel, tMainLegIsRightSide isRightSide = nullptr);

// The highest value a socket list of that size offers: size − 1, or size − 2 for a pair of a
// stereo channel; computed in 8 bits, as the number field's range is, and 0 for a list too short.
UBYTE HighestSocketValue(int listSize, bool stereoChannel);

} // namespace InputSourceKinds
