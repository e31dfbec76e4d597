#include "TouchScreen/Forms/Processing/InputSourceKinds.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"

namespace InputSourceKinds {

namespace {

struct sKindRow
{
    const char* mText;
    int mLocation;
};

// Index = kind. The main is the only entry whose text differs on the stereo list.
const sKindRow kKinds[NUMBER_OF_KINDS] = {
    {"Unassigned", kNoLocation},
    {"Korvo Sockets", cSocket::LOC_KORVO_LOCAL},
    {"Surface Sockets", cSocket::LOC_SURFACE_LOCAL},
    {"Surface Linx 5/6", cSocket::LOC_SURFACE_Q_SNAKE},
    {"Surface I/O Port 4", cSocket::LOC_SURFACE_IO_PORT_A},
    {"Surface I/O Port 5", cSocket::LOC_SURFACE_IO_PORT_B},
    {"USB", cSocket::LOC_SURFACE_USB},
    {"Korvo Linx 1/2", cSocket::LOC_KORVO_Q_SNAKE_12},
    {"Korvo Linx 3/4", cSocket::LOC_KORVO_Q_SNAKE_34},
    {"Korvo I/O Port 1", cSocket::LOC_KORVO_IO_PORT_A},
    {"Korvo I/O Port 2", cSocket::LOC_KORVO_IO_PORT_B},
    {"Korvo I/O Port 3", cSocket::LOC_KORVO_IO_PORT_C},
    {"Rack FX", kNoLocation},
    {"SigGen", kNoLocation},
    {"Main Velox", cSocket::LOC_KORVO_VLX_MAIN},
    {"Mono Group", kNoLocation},
    {"Stereo Group", kNoLocation},
    {"Mono Aux", kNoLocation},
    {"Stereo Aux", kNoLocation},
    {"Main", kNoLocation},
    {"Mono Matrix", kNoLocation},
    {"Stereo Matrix", kNoLocation},
    {"PAFL", kNoLocation},
};

// The bus source type of kinds 15 to 22, in order.
const eAudioSourceType kBusSources[] = {SOURCE_MONO_GROUP, SOURCE_STEREO_GROUP,  SOURCE_MONO_AUX,
                                        SOURCE_STEREO_AUX, SOURCE_MAIN,          SOURCE_MONO_MATRIX,
                                        SOURCE_STEREO_MATRIX, SOURCE_PAFL};

bool IsStereoBusSource(eAudioSourceType type)
{
    return type == SOURCE_STEREO_GROUP || type == SOURCE_STEREO_AUX || type == SOURCE_STEREO_MATRIX;
}

} // namespace

const char* KindText(UBYTE kind, bool stereoList)
{
    if (kind >= NUMBER_OF_KINDS) {
        DebugErrTrace(TRACE_HERE, "Unhandled selection, %d", int(kind));
        return "";
    }
    if (kind == KIND_MAIN && stereoList)
        return "Stereo Main";
    return kKinds[kind].mText;
}

const char* NumberLabelText(UBYTE kind)
{
    if (kind == KIND_UNASSIGNED || kind == KIND_SIGNAL_GENERATOR || kind >= NUMBER_OF_KINDS)
        return nullptr;
    if (kind == KIND_RACK_FX)
        return "FX Output";
    if (kind == KIND_PAFL)
        return "PAFL Number";
    if (IsBusKind(kind))
        return "Channel Number";
    return "Socket";
}

bool IsSocketKind(UBYTE kind)
{
    return kind < NUMBER_OF_KINDS && kKinds[kind].mLocation != kNoLocation;
}

bool IsBusKind(UBYTE kind)
{
    return kind >= KIND_MONO_GROUP && kind <= KIND_PAFL;
}

int LocationOfKind(UBYTE kind)
{
    if (!IsSocketKind(kind)) {
        DebugErrTrace(TRACE_HERE, "Unhandeled Source Select Index");
        return kNoLocation;
    }
    return kKinds[kind].mLocation;
}

UBYTE KindOfLocation(int location)
{
    for (UBYTE kind = 0; kind < NUMBER_OF_KINDS; ++kind) {
        if (location != kNoLocation && kKinds[kind].mLocation == location)
            return kind;
    }
    DebugErrTrace(TRACE_HERE, "Unhandled Socket Type");
    return KIND_NOT_SHOWN;
}

QList<UBYTE> DisabledKinds(eVeloxConnection topology)
{
    switch (topology) {
    case VELOX_CONNECTION_NONE:
    case VELOX_CONNECTION_KORVO_MAIN:
        return {KIND_MAIN_VELOX};
    case VELOX_CONNECTION_KORVO_IO_PORT_A:
        return {KIND_KORVO_IO_PORT_1, KIND_SURFACE_IO_PORT_4, KIND_SURFACE_IO_PORT_5, KIND_USB, KIND_MAIN_VELOX};
    case VELOX_CONNECTION_KORVO_IO_PORT_B:
        return {KIND_KORVO_IO_PORT_2, KIND_SURFACE_IO_PORT_4, KIND_SURFACE_IO_PORT_5, KIND_USB, KIND_MAIN_VELOX};
    case VELOX_CONNECTION_KORVO_IO_PORT_C:
        return {KIND_KORVO_IO_PORT_3, KIND_SURFACE_IO_PORT_4, KIND_SURFACE_IO_PORT_5, KIND_USB, KIND_MAIN_VELOX};
    default:
        return {};
    }
}

sSourceSettings SettingsForSource(const sSourceFacts& facts)
{
    const UWORD number = facts.mSourceNumber;
    switch (facts.mParentType) {
    case AUDIO_POINT_PARENT_NONE:
    case AUDIO_POINT_PARENT_CHANNEL:
        for (UBYTE i = 0; i < 7; ++i) {
            if (facts.mSourceType != kBusSources[i])
                continue;
            // Stereo tables carry the left leg's pair number.
            const bool halve = facts.mStereoChannel && IsStereoBusSource(facts.mSourceType);
            return {UBYTE(KIND_MONO_GROUP + i), UWORD(halve ? number >> 1 : number)};
        }
        if (facts.mSourceType == SOURCE_MONITOR_DSP && number == kSignalGeneratorNumber)
            return {KIND_SIGNAL_GENERATOR, 0};
        return {KIND_UNASSIGNED, 0};
    case AUDIO_POINT_PARENT_FX_UNIT:
        return {KIND_RACK_FX, number};
    case AUDIO_POINT_PARENT_SOCKET: {
        const UBYTE kind = KindOfLocation(facts.mSocketLocation);
        if (kind == KIND_NOT_SHOWN)
            return {KIND_NOT_SHOWN, 0xFFFF};
        return {kind, facts.mSocketPosition};
    }
    case AUDIO_POINT_PARENT_PAFL_OBJECT:
        return {KIND_PAFL, UWORD(facts.mStereoChannel ? number >> 1 : number)};
    default:
        DebugErrTrace(TRACE_HERE, "I don't think we should get this far.");
        return {KIND_NOT_SHOWN, 0};
    }
}

bool BusPointNames(UBYTE kind, UWORD value, bool stereoChannel, sPointName* left, sPointName* right)
{
    if (!IsBusKind(kind) || left == nullptr || right == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unhandled selection, %d", int(kind));
        return false;
    }
    const eAudioSourceType type = kBusSources[kind - KIND_MONO_GROUP];
    if (!stereoChannel) {
        *left = {type, value};
        *right = *left;
        return true;
    }
    if (IsStereoBusSource(type) || type == SOURCE_PAFL) {
        *left = {type, UWORD(2 * value)};
        *right = {type, UWORD(2 * value + 1)};
    } else if (type == SOURCE_MAIN) {
        *left = {type, value};
        *right = {type, UWORD(value + 1)};
    } else {
        // A mono bus feeds both sides.
        *left = {type, value};
        *right = *left;
    }
    return true;
}

sChannelStripKey NameKey(UBYTE kind, UWORD value, bool stereoChannel, tMainLegIsRightSide isRightSide)
{
    if (kind <= KIND_MAIN_VELOX || kind == KIND_PAFL)
        return {};
    const UBYTE number = UBYTE(value);
    const UBYTE half = UBYTE(value / 2);
    switch (kind) {
    case KIND_MONO_GROUP:
        return {CST_MONO_GROUP, number};
    case KIND_STEREO_GROUP:
        return {CST_STEREO_GROUP, stereoChannel ? number : half};
    case KIND_MONO_AUX:
        return {CST_MONO_AUX, number};
    case KIND_STEREO_AUX:
        return {CST_STEREO_AUX, stereoChannel ? number : half};
    case KIND_MAIN:
        if (!stereoChannel && value > 0 && isRightSide != nullptr && isRightSide(value))
            return {CST_MAIN, UBYTE(value - 1)};
        return {CST_MAIN, number};
    case KIND_MONO_MATRIX:
        return {CST_MONO_MATRIX, number};
    case KIND_STEREO_MATRIX:
        return {CST_STEREO_MATRIX, stereoChannel ? number : half};
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled selection, %d", int(kind));
        return {};
    }
}

UBYTE HighestSocketValue(int listSize, bool stereoChannel)
{
    const int needed = stereoChannel ? 2 : 1;
    // A list too short for one choice offers only the first number, rather than the 8-bit wrap
    // of a negative bound, which would offer 256 numbers naming no socket.
    if (listSize < needed)
        return 0;
    return UBYTE(listSize - needed);
}

} // namespace InputSourceKinds
