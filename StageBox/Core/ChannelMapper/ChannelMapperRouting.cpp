#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "KVNet/Core/DebugTrace.h"

using RouterStructures::sChannelMap;
using RouterStructures::sCoefficient;
using RouterStructures::sSequenceRow;

const sSequenceRow cChannelMapper::mSequenceRAMDefinition[NUMBER_OF_SEQUENCE_ROWS] = {
    {STAGEBOX_IO_PORT, 0x000, 34, 1},        {SERIAL_IO_PORT, 0x000, 4, 1},
    {INPUT_PROCESSOR_PORT, 0x000, 1024, 1},  {FPGA_MIXER_PORT, 0x000, 512, 1},
    {FPGA_MIXER_PORT, 0x200, 4, 4},          {FPGA_MIXER_PORT, 0x210, 32, 4},
    {FPGA_MIXER_PORT, 0x290, 4, 4},          {FPGA_MIXER_PORT, 0x2A0, 256, 1},
    {FPGA_MIXER_PORT, 0x3A0, 4, 4},          {FPGA_MIXER_PORT, 0x3B0, 4, 4},
    {MIX_PROCESSOR_PORT, 0x000, 384, 1},     {DELAY_UNIT_PORT, 0x000, 256, 1},
    {IO_MODULE_1_PORT, 0x000, 128, 1},       {IO_MODULE_2_PORT, 0x000, 128, 1},
    {IO_MODULE_3_PORT, 0x000, 128, 1},       {VLX_PORT, 0x000, 306, 1},
    {DYNAMICS_PROCESSOR_PORT, 0x000, 192, 1}, {FX_PORT, 0x000, 32, 1},
    {QSNAKE_PORT, 0x000, 192, 1},            {MONITOR_DSP_PORT, 0x000, 9, 1},
};

namespace {

constexpr ULONG kLastSilencedSourceType = 42;
constexpr UWORD kFXInputSequenceRow = 17;
constexpr UWORD kMonitorSequenceRow = 19;
const UWORD kMonitorSequencePositions[9] = {16, 17, 18, 19, 24, 25, 26, 27, 28};

// Where a source kind comes from: its port, the first address, how many elements it offers
// and the coefficient its routes take.
struct sSourcePoint
{
    UBYTE mPort = DEFAULT_SOURCE_PORT;
    UWORD mAddressBase = 0;
    UWORD mNumberOfElements = 1;
    UWORD mCoefficientBase = 0;
    bool mMuted = true;
};

sSourcePoint Point(UBYTE port, UWORD base, UWORD elements, UWORD coefficient = 0)
{
    sSourcePoint point;
    point.mPort = port;
    point.mAddressBase = base;
    point.mNumberOfElements = elements;
    point.mCoefficientBase = coefficient;
    point.mMuted = false;
    return point;
}

// A source range with its first element's coefficient.
sSourcePoint Point(const sSourcePointRange& range, UWORD coefficient = 0)
{
    return Point(range.mPort, range.mFirstAddress, range.mCount, coefficient);
}

} // namespace

void cChannelMapper::ComputeSequenceWords()
{
    UWORD word = 0;
    for (UWORD row = 0; row < NUMBER_OF_SEQUENCE_ROWS; ++row) {
        const sSequenceRow& definition = mSequenceRAMDefinition[row];
        for (UWORD p = 0; p < definition.mCount; ++p) {
            if (word >= CHANNEL_MAP_SIZE) {
                DebugErrTrace(TRACE_HERE, "ChannelMap size exceeded!");
                return;
            }
            UWORD position = UWORD(definition.mStride * p);
            if (row == kFXInputSequenceRow)
                position = UWORD(8 * (p / 2) + p % 2);
            else if (row == kMonitorSequenceRow)
                position = kMonitorSequencePositions[p];
            mSequenceWords[word++] = UWORD(0x8000 + definition.mPort * 2048 + definition.mFirstAddress + position);
        }
    }
}

void cChannelMapper::InitialiseCoefficients()
{
    std::lock_guard<std::recursive_mutex> lock(mCoefficientMutex);
    for (sCoefficient& coefficient : mCoefficients) {
        coefficient.mValue = COEFFICIENT_UNITY;
        coefficient.mChanged = true;
    }
    mCoefficients[1].mValue = -COEFFICIENT_UNITY;
    mCoefficientsChanged = true;
}

UWORD cChannelMapper::GetChannelMapIndex(UBYTE port) const
{
    UWORD index = 0;
    for (const sSequenceRow& row : mSequenceRAMDefinition) {
        if (row.mPort == port)
            return index;
        index = UWORD(index + row.mCount);
    }
    DebugErrTrace(TRACE_HERE, "ChannelMapperPort- %d, Not found!", int(port));
    return index;
}

UWORD cChannelMapper::GetSequenceWord(UWORD index) const
{
    if (index >= CHANNEL_MAP_SIZE) {
        DebugErrTrace(TRACE_HERE, "Sequence word %d beyond the map", int(index));
        return 0;
    }
    return mSequenceWords[index];
}

sChannelMap cChannelMapper::GetChannelMapEntry(UWORD index) const
{
    if (index >= CHANNEL_MAP_SIZE) {
        DebugErrTrace(TRACE_HERE, "Channel map index %d beyond the map", int(index));
        return sChannelMap();
    }
    std::lock_guard<std::recursive_mutex> lock(mMapMutex);
    return mChannelMap[index];
}

sCoefficient cChannelMapper::GetCoefficient(UWORD index) const
{
    if (index >= NUMBER_OF_COEFFICIENTS) {
        DebugErrTrace(TRACE_HERE, "Coefficient index %d beyond the table", int(index));
        return sCoefficient();
    }
    std::lock_guard<std::recursive_mutex> lock(mCoefficientMutex);
    return mCoefficients[index];
}

// The entries past the defined destinations (the index of a port no row names, and those after
// it) may be written; the FPGA never reads them. Only an index past the map itself is refused,
// since writing it would run off the end of the table.
bool cChannelMapper::IsDestinationValid(UWORD index) const
{
    if (index < CHANNEL_MAP_SIZE)
        return true;
    DebugErrTrace(TRACE_HERE, "Channel map index %d beyond the map", int(index));
    return false;
}

UBYTE cChannelMapper::CurrentVirtualSoundCheckPort() const
{
    return mVirtualSoundCheckPort != nullptr ? *mVirtualSoundCheckPort : 0xFF;
}

bool cChannelMapper::ResolveRoute(const sAudioSource& source, UBYTE offset, bool invert, sChannelMap& entry,
                                  bool trace) const
{
    return ResolveRoute(source, offset, invert, entry, trace, CurrentVirtualSoundCheckPort());
}

bool cChannelMapper::ResolveRoute(const sAudioSource& source, UBYTE offset, bool invert, sChannelMap& entry,
                                  bool trace, UBYTE virtualSoundCheckPort) const
{
    ULONG g = ULONG(source.mSourceNumber) + offset;
    sSourcePoint point;
    const eAudioSourceType type = source.mSourceType;
    auto busPoint = [&](const sSourcePointRange& range) {
        sAudioSource numbered = source;
        numbered.mSourceNumber = UWORD(g);
        if (g > 0xFFFF || !ValidateMixTypeAndNumber(numbered)) {
            g = 0;
            return sSourcePoint();
        }
        g = GetNumberOfMixChannel(numbered);
        return Point(range);
    };
    switch (type) {
    case SOURCE_LOCAL_INPUT:
        point = Point(STAGEBOX_INPUTS, UWORD(2 + 2 * (g < 64 ? g : 0)));
        break;
    case SOURCE_VLX_INPUT:
        point = Point(VLX_INPUTS);
        break;
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_IO_PORT_3_INPUT:
        {
        static constexpr sSourcePointRange kPorts[3] = {IO_MODULE_1_INPUTS, IO_MODULE_2_INPUTS, IO_MODULE_3_INPUTS};
        point = Point(kPorts[type - SOURCE_IO_PORT_1_INPUT]);
    }
        break;
    case SOURCE_QSNAKE_1_INPUT:
        point = Point(QSNAKE1_INPUTS, UWORD(130 + 2 * (g < 32 ? g : 0)));
        break;
    case SOURCE_QSNAKE_2_INPUT:
        point = Point(QSNAKE2_INPUTS, UWORD(194 + 2 * (g < 32 ? g : 0)));
        break;
    case SOURCE_DIRECT_OUT:
        point = Point(INPUT_PROCESSOR_DIRECT_OUTS);
        break;
    case SOURCE_INSERT_A_SEND:
        point = Point(INPUT_PROCESSOR_INSERT_SEND1);
        break;
    case SOURCE_INSERT_B_SEND:
        point = Point(INPUT_PROCESSOR_INSERT_SEND2);
        break;
    case SOURCE_RESERVED_10:
    case SOURCE_RESERVED_11:
        if (trace)
            DebugErrTrace(TRACE_HERE, "Audio Source Type NYI - %d", int(type));
        break;
    case SOURCE_MONO_GROUP:
    case SOURCE_STEREO_GROUP:
    case SOURCE_MONO_AUX:
    case SOURCE_STEREO_AUX:
    case SOURCE_MAIN:
    case SOURCE_MONO_MATRIX:
    case SOURCE_STEREO_MATRIX:
        point = busPoint(MIX_PROCESSOR_OUTPUTS);
        break;
    case SOURCE_PAFL:
        if (g <= 3)
            point = Point(MONITOR_DSP_PORT, UWORD(g <= 1 ? 2 : 8), 16);
        else
            point = busPoint(MIX_PROCESSOR_OUTPUTS);
        break;
    case SOURCE_MUTED_CHANNEL:
        if (source.mSourceNumber != 0 && trace)
            DebugErrTrace(TRACE_HERE, "Forcing Muted audio source to 0 from %d", int(source.mSourceNumber));
        g = 0;
        break;
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_MAIN_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        point = busPoint(MIX_PROCESSOR_INSERT_SEND);
        break;
    case SOURCE_FX_RETURN:
        point = Point(FX_OUTPUTS);
        g = 8 * (g / 2) + 2 + g % 2;
        break;
    case SOURCE_FX_SEND: {
        sAudioSource send = source;
        if (!ValidateMixTypeAndNumber(send)) {
            g = 0;
            break;
        }
        g = ULONG(GetNumberOfMixChannel(send)) + offset;
        point = Point(MIXER_OUTPUTS);
        break;
    }
    case SOURCE_MONO_WEDGE:
        point = Point(MONITOR_DSP_PORT, 4, 16);
        break;
    case SOURCE_STEREO_IEM:
        point = Point(MONITOR_DSP_PORT, 6, 16);
        break;
    case SOURCE_FPGA_SIGNAL_GENERATOR:
        point = Point(FPGA_SIG_GEN);
        break;
    case SOURCE_MIXER_OUTPUT:
        point = Point(MIXER_OUTPUTS);
        break;
    case SOURCE_DELAY_UNIT_OUTPUT:
        point = Point(DELAY_UNIT);
        break;
    case SOURCE_MONITOR_DSP:
        point = Point(MONITOR_AUDIO_SOURCES);
        if (source.mSourceNumber == 9)
            g = 9;
        break;
    case SOURCE_VIRTUAL_SOUNDCHECK_INPUT: {
        const UBYTE port = virtualSoundCheckPort;
        if (port <= 2)
            point = Point(UBYTE(IO_MODULE_1_PORT + port), 0, 128);
        else if (port == 3)
            point = Point(VLX_PORT, 44, 512);
        else if (port == 4)
            point = Point(VLX_PORT, 172, 512);
        else
            g = 0;
        break;
    }
    case SOURCE_DYNAMICS_UNIT:
        point = Point(DYNAMICS_PROCESSOR_OUTPUTS);
        break;
    case SOURCE_IMX6:
        point = Point(SERIAL_IO_OUTPUTS);
        break;
    default:
        // 31, 32, 40 and 42: silence. A kind beyond those keeps its number, so that a number
        // the single muted element cannot take is traced as out of range.
        if (ULONG(type) <= kLastSilencedSourceType)
            g = 0;
        break;
    }

    if (g >= point.mNumberOfElements) {
        if (trace)
            DebugErrTrace(TRACE_HERE,
                          "Source number out of range, AudioSource.mSourceType = %d, InputSource.mPortNumber = %d, "
                          "AudioSource.mSourceNumber = %d, InputSource.mNumberOfElements = %d",
                          int(type), int(point.mPort), int(g), int(point.mNumberOfElements));
        return false;
    }
    entry.mCoefficientIndex = UWORD(point.mCoefficientBase + (invert ? 1 : 0));
    entry.mMute = point.mMuted || point.mPort == DEFAULT_SOURCE_PORT ? 1 : 0;
    entry.mInvert = invert ? 1 : 0;
    entry.mSourcePort = point.mPort;
    entry.mSourceAddress = UWORD(point.mAddressBase + g);
    return true;
}

bool cChannelMapper::IsRoutable(const sAudioSource& source, UBYTE offset) const
{
    sChannelMap entry;
    return ResolveRoute(source, offset, false, entry, true);
}

bool cChannelMapper::ConfigurePatchBay(const sAudioSource& source, UWORD index, UBYTE offset, bool invert)
{
    if (!IsDestinationValid(index))
        return false;
    sChannelMap entry;
    // A stored source the hardware can no longer reach (a virtual soundcheck input beyond the port
    // it moved to) is silenced, never left on whatever fed the destination before.
    if (!ResolveRoute(source, offset, invert, entry, true))
        ResolveRoute(sAudioSource(), 0, invert, entry, false);
    mRoutedUnderPort[index] = CurrentVirtualSoundCheckPort();
    return SetChannelMap(index, entry);
}

bool cChannelMapper::ConfigurePatchBay(const sAudioSource* sources, UWORD count, UWORD firstIndex, const bool* polarity)
{
    if (sources == nullptr) {
        DebugErrTrace(TRACE_HERE, "No sources to route");
        return false;
    }
    bool changed = false;
    for (UWORD n = 0; n < count; ++n)
        changed |= ConfigurePatchBay(sources[n], UWORD(firstIndex + n), 0, polarity != nullptr && polarity[n]);
    return changed;
}

bool cChannelMapper::SetChannelMap(UWORD index, const sChannelMap& entry)
{
    if (!IsDestinationValid(index))
        return false;
    if (mChannelMap[index].SameRouteAs(entry))
        return false;
    std::lock_guard<std::recursive_mutex> lock(mMapMutex);
    sChannelMap& stored = mChannelMap[index];
    stored.mCoefficientIndex = entry.mCoefficientIndex;
    stored.mMute = entry.mMute;
    stored.mInvert = entry.mInvert;
    stored.mSourcePort = entry.mSourcePort;
    stored.mSourceAddress = entry.mSourceAddress;
    stored.mChanged = 1;
    mChannelMapChanged = true;
    return true;
}

void cChannelMapper::ClearChangedFlags()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mCoefficientMutex);
        if (mCoefficientsChanged) {
            for (sCoefficient& coefficient : mCoefficients)
                coefficient.mChanged = false;
            mCoefficientsChanged = false;
        }
    }
    std::lock_guard<std::recursive_mutex> lock(mMapMutex);
    if (mChannelMapChanged) {
        for (sChannelMap& entry : mChannelMap)
            entry.mChanged = 0;
        mChannelMapChanged = false;
    }
}

void cChannelMapper::SetFixedRoute(UWORD index, UBYTE port, UWORD address)
{
    sChannelMap entry;
    entry.mCoefficientIndex = 0;
    entry.mMute = 0;
    entry.mInvert = 0;
    entry.mSourcePort = port;
    entry.mSourceAddress = address;
    SetChannelMap(index, entry);
}

void cChannelMapper::SetMutedFixedRoute(UWORD index)
{
    sChannelMap entry;
    entry.mCoefficientIndex = 0;
    entry.mMute = 1;
    entry.mInvert = 0;
    entry.mSourcePort = DEFAULT_SOURCE_PORT;
    entry.mSourceAddress = 0;
    SetChannelMap(index, entry);
}

void cChannelMapper::ConfigureFixedRouting()
{
    ConfigureMixerInputs();
    ConfigureMixChannelInputs();
    ConfigureHeadphoneOutput();
    ConfigureDelays();
    ConfigureMonitorDSPPAFLInputs();
}

void cChannelMapper::ConfigureMixerInputs()
{
    const UWORD mixer = GetChannelMapIndex(FPGA_MIXER_PORT);
    for (UWORD j = 0; j < 128; ++j)
        for (UWORD t = 0; t < 4; ++t)
            SetFixedRoute(UWORD(mixer + 4 * j + t), INPUT_PROCESSOR_PORT,
                          UWORD(INPUT_PROCESSOR_MIX_SOURCE_POINTS[t].mFirstAddress + j));
    const UWORD inputListen[4] = {0x080, 0x180, 0x280, 0x380};
    for (UWORD t = 0; t < 4; ++t)
        SetFixedRoute(UWORD(mixer + 512 + t), INPUT_PROCESSOR_PORT, inputListen[t]);
    for (UWORD k = 0; k < 32; ++k)
        SetFixedRoute(UWORD(mixer + 516 + k), FX_PORT, UWORD(8 * (k / 2) + k % 2));
    for (UWORD t = 0; t < 4; ++t)
        SetFixedRoute(UWORD(mixer + 548 + t), FX_PORT, UWORD(128 + t));
    for (UWORD k = 0; k < 64; ++k)
        for (UWORD t = 0; t < 4; ++t)
            SetFixedRoute(UWORD(mixer + 552 + 4 * k + t), MIX_PROCESSOR_PORT,
                          UWORD(MIX_PROCESSOR_MIX_SOURCE_POINTS[t].mFirstAddress + k));
    const UWORD listen[4] = {0x040, 0x0C0, 0x140, 0x1C0};
    for (UWORD t = 0; t < 4; ++t) {
        SetFixedRoute(UWORD(mixer + 808 + t), MIX_PROCESSOR_PORT, listen[t]);
        SetFixedRoute(UWORD(mixer + 812 + t), DYNAMICS_PROCESSOR_PORT, listen[t]);
    }
}

void cChannelMapper::ConfigureMixChannelInputs()
{
    const UWORD mixProcessor = GetChannelMapIndex(MIX_PROCESSOR_PORT);
    for (UWORD j = 0; j < 64; ++j)
        SetFixedRoute(UWORD(mixProcessor + 128 + j), FPGA_MIXER_PORT, j);
}

void cChannelMapper::ConfigureHeadphoneOutput()
{
    const UWORD local = GetChannelMapIndex(STAGEBOX_IO_PORT);
    SetFixedRoute(UWORD(local + 32), MONITOR_DSP_PORT, 2);
    SetFixedRoute(UWORD(local + 33), MONITOR_DSP_PORT, 3);
}

void cChannelMapper::ConfigureDelays()
{
    const UWORD delay = GetChannelMapIndex(DELAY_UNIT_PORT);
    const UWORD input = GetChannelMapIndex(INPUT_PROCESSOR_PORT);
    const UWORD mix = GetChannelMapIndex(MIX_PROCESSOR_PORT);
    for (UWORD i = 0; i < 128; ++i) {
        SetFixedRoute(UWORD(delay + i), INPUT_PROCESSOR_PORT, i);
        SetFixedRoute(UWORD(input + i), DELAY_UNIT_PORT, i);
    }
    for (UWORD i = 0; i < 32; ++i) {
        SetFixedRoute(UWORD(delay + 128 + i), MIX_PROCESSOR_PORT, i);
        SetFixedRoute(UWORD(delay + 192 + i), MIX_PROCESSOR_PORT, UWORD(32 + i));
    }
    for (UWORD i = 0; i < 64; ++i)
        SetFixedRoute(UWORD(mix + i), DELAY_UNIT_PORT, UWORD(i < 32 ? 128 + i : 160 + i));
}

void cChannelMapper::ConfigureMonitorDSPPAFLInputs()
{
    const UWORD monitor = GetChannelMapIndex(MONITOR_DSP_PORT);
    const UWORD entries[4] = {0, 1, 4, 5};
    for (UWORD k = 0; k < 4; ++k) {
        const sAudioSource pafl = {SOURCE_PAFL, k};
        if (ValidateMixTypeAndNumber(pafl))
            SetFixedRoute(UWORD(monitor + entries[k]), FPGA_MIXER_PORT, GetNumberOfMixChannel(pafl));
        else
            SetMutedFixedRoute(UWORD(monitor + entries[k]));
    }
}
