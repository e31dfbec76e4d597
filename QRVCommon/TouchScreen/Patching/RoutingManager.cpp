#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <cstring>

using tClass = sRoutingParams::eChannelType;

// clang-format off
const UBYTE RoutingMatrix[sRoutingParams::kNumberOfClasses][sRoutingParams::kNumberOfClasses] = {
    //  input  FX ret group  aux  FX send main matrix DCA  PAFL
    {   0,     0,     1,     2,   3,      22,  16,    18,  25 }, // input
    {   0,     0,     4,     5,   6,      23,  17,    19,  26 }, // FX return
    {   1,     4,     0,     9,   9,      24,  13,    20,  27 }, // group
    {   2,     5,     9,     0,   0,      0,   14,    20,  27 }, // aux
    {   3,     6,     9,     0,   0,      0,   0,     21,  28 }, // FX send
    {   22,    23,    24,    0,   0,      0,   15,    20,  27 }, // main
    {   16,    17,    13,    14,  0,      15,  0,     20,  27 }, // matrix
    {   18,    19,    20,    20,  21,     20,  20,    0,   0  }, // DCA
    {   25,    26,    27,    27,  28,     27,  27,    0,   0  }, // PAFL
};

const int RoutingMatrix2[sRoutingParams::kNumberOfClasses][sRoutingParams::kNumberOfClasses] = {
    //  input  FX ret group  aux  FX send main matrix DCA  PAFL
    {   0,     0,     -1,    -1,  -1,     -1,  -1,    -2,  -2 }, // input
    {   0,     0,     -1,    -1,  -1,     -1,  -1,    -2,  -2 }, // FX return
    {   1,     1,     0,     -1,  -1,     -1,  -1,    -2,  -2 }, // group
    {   1,     1,     1,     0,   0,      0,   -1,    -2,  -2 }, // aux
    {   1,     1,     1,     0,   0,      0,   0,     -2,  -2 }, // FX send
    {   1,     1,     1,     0,   0,      0,   -1,    -2,  -2 }, // main
    {   1,     1,     1,     1,   0,      1,   0,     -2,  -2 }, // matrix
    {   2,     2,     2,     2,   2,      2,   2,     0,   0  }, // DCA
    {   2,     2,     2,     2,   2,      2,   2,     0,   0  }, // PAFL
};
// clang-format on

namespace {

const sMixerConfigurationSettings* RackMixer()
{
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? &rack->GetMixerConfiguration() : nullptr;
}

// An FX send's place among all FX sends: the mono ones first, then the stereo pairs.
int FXSendPosition(const cChannel& send)
{
    const sMixerConfigurationSettings* mixer = RackMixer();
    if (mixer == nullptr)
        return 0;
    if (send.GetChannelStripKey().mChannelStripType == CST_STEREO_FX_SEND)
        return (send.GetMixNumber() - mixer->GetNumberOfMixChannel(CST_STEREO_FX_SEND, 0)) / 2 +
               mixer->mNumberOfMonoFXSends;
    return send.GetMixNumber() - mixer->GetNumberOfMixChannel(CST_MONO_FX_SEND, 0);
}

bool IsStereoIEM(const cChannel& channel)
{
    return channel.GetChannelStripKey().mChannelStripType == CST_STEREO_IEM;
}

// Index and span of the bus side of a record.
void BusIndex(tClass type, const cChannel& bus, int& index, int& span)
{
    switch (type) {
    case sRoutingParams::INPUT:
        index = bus.GetChannelNumber(), span = 128;
        return;
    case sRoutingParams::FX_RETURN:
    case sRoutingParams::DCA:
        index = bus.GetChannelNumber(), span = 32;
        return;
    case sRoutingParams::AUX:
    case sRoutingParams::FX_SEND:
        index = bus.GetBusNumber(), span = 64;
        return;
    case sRoutingParams::MAIN:
        index = 0, span = 1;
        return;
    case sRoutingParams::PAFL:
        index = IsStereoIEM(bus) ? 1 : 0, span = 1;
        return;
    case sRoutingParams::NONE:
        index = 0, span = 0;
        return;
    case sRoutingParams::GROUP:
    case sRoutingParams::MATRIX:
    case sRoutingParams::ANY_MIX:
        index = bus.GetMixNumber(), span = 64;
        return;
    }
    DebugErrTrace(TRACE_HERE, "Invalid ChannelType: %d", int(type));
    index = 0, span = 0;
}

// Index and span of the routed side of a record.
void RoutedIndex(tClass type, const cChannel& routed, int& index, int& span)
{
    switch (type) {
    case sRoutingParams::INPUT:
        index = routed.GetChannelNumber(), span = 128;
        return;
    case sRoutingParams::FX_RETURN:
    case sRoutingParams::DCA:
        index = routed.GetChannelNumber(), span = 32;
        return;
    case sRoutingParams::AUX:
        index = routed.GetBusNumber(), span = 64;
        return;
    case sRoutingParams::FX_SEND:
        index = FXSendPosition(routed), span = 16;
        return;
    case sRoutingParams::PAFL:
        index = IsStereoIEM(routed) ? 1 : 0, span = 1;
        return;
    case sRoutingParams::NONE:
        index = 0, span = 0;
        return;
    case sRoutingParams::GROUP:
    case sRoutingParams::MAIN:
    case sRoutingParams::MATRIX:
    case sRoutingParams::ANY_MIX:
        index = routed.GetMixNumber(), span = 64;
        return;
    }
    DebugErrTrace(TRACE_HERE, "Invalid MixChannelType: %d", int(type));
    index = 0, span = 0;
}

QList<eChannelStripType> StripTypesWithRelation(tClass type, int relation, bool downwards)
{
    QList<eChannelStripType> types;
    if (type >= sRoutingParams::kNumberOfClasses)
        return types;
    for (int step = 0; step < sRoutingParams::kNumberOfClasses; ++step) {
        const int other = downwards ? sRoutingParams::kNumberOfClasses - 1 - step : step;
        if (RoutingMatrix2[type][other] == relation)
            types.append(sRoutingParams::ChannelTypeToStripType(tClass(other)));
    }
    return types;
}

} // namespace

sRoutingParams::sRoutingParams(UWORD on, UWORD level, UWORD prePost, UWORD pan, eChannelType busClass,
                               eChannelType routedClass, int kind)
    : mOnParam(on)
    , mLevelParam(level)
    , mPrePostParam(prePost)
    , mPanParam(pan)
    , mBusClass(busClass)
    , mRoutedClass(routedClass)
    , mKind(kind)
{
}

sRoutingParams::sRoutingParams(const sRoutingParams& other)
    : sRoutingParams(other.mOnParam, other.mLevelParam, other.mPrePostParam, other.mPanParam, other.mBusClass,
                     other.mRoutedClass, other.mKind)
{
}

sRoutingParams& sRoutingParams::operator=(const sRoutingParams& other)
{
    if (this != &other) {
        mOnParam = other.mOnParam;
        mLevelParam = other.mLevelParam;
        mPrePostParam = other.mPrePostParam;
        mPanParam = other.mPanParam;
        mBusClass = other.mBusClass;
        mRoutedClass = other.mRoutedClass;
        mKind = other.mKind;
        mAlternative.reset();
    }
    return *this;
}

sRoutingParams::~sRoutingParams() = default;

sRoutingParams::eChannelType sRoutingParams::Translate(eChannelStripType type)
{
    static constexpr eChannelType kClasses[] = {NONE,  INPUT,  GROUP,  GROUP, AUX,       AUX, FX_SEND, FX_SEND,
                                                MAIN,  NONE,   MATRIX, MATRIX, FX_RETURN, DCA, PAFL,   PAFL};
    return unsigned(type) < sizeof(kClasses) / sizeof(kClasses[0]) ? kClasses[type] : NONE;
}

QList<eChannelStripType> sRoutingParams::ChannelTypeToStripType(eChannelType type)
{
    switch (type) {
    case INPUT:
        return {CST_INPUT};
    case FX_RETURN:
        return {CST_FX_RETURN};
    case GROUP:
        return {CST_MONO_GROUP, CST_STEREO_GROUP};
    case AUX:
        return {CST_MONO_AUX, CST_STEREO_AUX};
    case FX_SEND:
        return {CST_MONO_FX_SEND, CST_STEREO_FX_SEND};
    case MAIN:
        return {CST_MAIN};
    case MATRIX:
        return {CST_MONO_MATRIX, CST_STEREO_MATRIX};
    case DCA:
        return {CST_DCA};
    case PAFL:
        return {CST_STEREO_IEM, CST_MONO_WEDGE};
    case NONE:
    case ANY_MIX:
        break;
    }
    return {};
}

int sRoutingParams::GetParamOffset(const cChannel* x, const cChannel* y, char* objectName) const
{
    if (x == nullptr || y == nullptr) {
        DebugErrTrace(TRACE_HERE, "No channel to route");
        if (objectName != nullptr)
            objectName[0] = '\0';
        return 0;
    }
    const bool yIsBus = Translate(y->GetChannelStripKey().mChannelStripType) == mBusClass;
    const cChannel& bus = yIsBus ? *y : *x;
    const cChannel& routed = yIsBus ? *x : *y;
    if (objectName != nullptr) {
        const char* name = routed.IsInput() && bus.IsMatrix() ? routed.GetInputToMatrixProxyName().c_str()
                                                               : routed.GetMixerName();
        std::strncpy(objectName, name != nullptr ? name : "", 127);
        objectName[127] = '\0';
    }
    int c = 0, b = 0, f = 0, e = 0;
    BusIndex(mBusClass, bus, c, b);
    RoutedIndex(mRoutedClass, routed, f, e);
    switch (mKind) {
    case 1:
    case 6:
        return f + e * c;
    case 2:
        return 64 * routed.GetMixNumber() + bus.GetMixNumber();
    case 3:
        return 32 * bus.GetChannelNumber() + routed.GetChannelNumber();
    case 4:
        return 64 * routed.GetChannelNumber() + bus.GetChannelNumber();
    case 5:
        return f + 64 * bus.GetChannelNumber();
    case 7:
        return 16 * c + f;
    default:
        return c + b * f;
    }
}

cRoutingManager::cRoutingManager()
{
    struct sRow
    {
        int mIndex;
        UWORD mOn, mLevel, mPrePost, mPan;
        tClass mBus, mRouted;
        int mKind;
    };
    using R = sRoutingParams;
    // clang-format off
    static constexpr sRow kRecords[] = {
        {1,  0x3A00, 0,      0,      0,      R::GROUP,   R::INPUT,     0},
        {2,  0x5A00, 0x9A00, 0x7A00, 0xBA00, R::AUX,     R::INPUT,     0},
        {3,  0x5A00, 0x9A00, 0x7A00, 0xBA00, R::FX_SEND, R::INPUT,     0},
        {4,  0x1A80, 0,      0,      0,      R::GROUP,   R::FX_RETURN, 0},
        {5,  0x2280, 0x3280, 0x2A80, 0x3A80, R::AUX,     R::FX_RETURN, 0},
        {6,  0x2280, 0x3280, 0x2A80, 0x3A80, R::FX_SEND, R::FX_RETURN, 0},
        {9,  0x2280, 0x4280, 0x3280, 0x5280, R::AUX,     R::GROUP,     2},
        {13, 0x6280, 0x8280, 0x7280, 0x9280, R::MATRIX,  R::GROUP,     4},
        {14, 0x6280, 0x8280, 0x7280, 0x9280, R::MATRIX,  R::AUX,       4},
        {15, 0x6280, 0x8280, 0x7280, 0x9280, R::MATRIX,  R::MAIN,      4},
        {16, 0x1000, 0x5000, 0x3000, 0x7000, R::MATRIX,  R::INPUT,     4},
        {17, 0x47A0, 0x57A0, 0x4FA0, 0x5FA0, R::MATRIX,  R::FX_RETURN, 4},
        {18, 0xDA00, 0,      0,      0,      R::DCA,     R::INPUT,     0},
        {19, 0x4280, 0,      0,      0,      R::DCA,     R::FX_RETURN, 0},
        {20, 0xA500, 0,      0,      0,      R::DCA,     R::ANY_MIX,   5},
        {21, 0x10C0, 0,      0,      0,      R::DCA,     R::FX_SEND,   6},
        {22, 0x3080, 0x3000, 0,      0x3200, R::MAIN,    R::INPUT,     0},
        {23, 0x1820, 0x1800, 0,      0x1880, R::MAIN,    R::FX_RETURN, 0},
        {24, 0x2080, 0x2000, 0,      0x2100, R::MAIN,    R::GROUP,     0},
        {25, 0xEA80, 0,      0,      0,      R::PAFL,    R::INPUT,     1},
        {26, 0x46A0, 0,      0,      0,      R::PAFL,    R::FX_RETURN, 1},
        {27, 0xADB8, 0,      0,      0,      R::PAFL,    R::ANY_MIX,   1},
        {28, 0x12D0, 0,      0,      0,      R::PAFL,    R::FX_SEND,   7},
    };
    // The mono main's parameters in main mix mode 3.
    static constexpr sRow kAlternatives[] = {
        {22, 0x3100, 0x3000, 0, 0x3200, R::MAIN, R::INPUT,     0},
        {23, 0x1840, 0x1800, 0, 0x1880, R::MAIN, R::FX_RETURN, 0},
        {24, 0x20C0, 0,      0, 0x2100, R::MAIN, R::GROUP,     0},
    };
    // clang-format on
    for (const sRow& row : kRecords)
        mRecords[row.mIndex] = sRoutingParams(row.mOn, row.mLevel, row.mPrePost, row.mPan, row.mBus, row.mRouted,
                                              row.mKind);
    for (const sRow& row : kAlternatives)
        mRecords[row.mIndex].mAlternative = std::make_unique<sRoutingParams>(
            row.mOn, row.mLevel, row.mPrePost, row.mPan, row.mBus, row.mRouted, row.mKind);
}

cRoutingManager::~cRoutingManager() = default;

bool cRoutingManager::IsMonoMainOfPair(const cChannel* first, const cChannel* second)
{
    const sMixerConfigurationSettings* mixer = RackMixer();
    const bool mainStereo = mixer != nullptr && mixer->mMainLRStereo;
    for (const cChannel* channel : {first, second}) {
        if (channel == nullptr || sRoutingParams::Translate(channel->GetChannelStripKey().mChannelStripType) !=
                                      sRoutingParams::MAIN)
            continue;
        if (mainStereo ? !channel->IsStereo() : channel->GetChannelStripKey().mChannelStripTypeNumber == 2)
            return true;
    }
    return false;
}

sRoutingParams cRoutingManager::GetRoutingInfo(const cChannel* first, const cChannel* second) const
{
    if (first == nullptr)
        return sRoutingParams();
    const tClass a = sRoutingParams::Translate(first->GetChannelStripKey().mChannelStripType);
    tClass b = sRoutingParams::MAIN;
    if (second != nullptr) {
        const eChannelStripType type = second->GetChannelStripKey().mChannelStripType;
        if (type < CST_INPUT || type > CST_STEREO_IEM || type == CST_UNUSED)
            return sRoutingParams();
        b = sRoutingParams::Translate(type);
    }
    if (a == sRoutingParams::NONE)
        return sRoutingParams();
    const sRoutingParams& record = mRecords[RoutingMatrix[b][a]];
    // A null second channel is the main as a whole, so it keeps the record itself.
    if (mMainMixMode == MAIN_MIX_MODE_LR_M && record.mAlternative != nullptr && IsMonoMainOfPair(first, second))
        return *record.mAlternative;
    return record;
}

QList<eChannelStripType> cRoutingManager::GetRelevantChannelTypesIn(sRoutingParams::eChannelType type)
{
    return StripTypesWithRelation(type, 1, false);
}

QList<eChannelStripType> cRoutingManager::GetRelevantChannelTypesOut(sRoutingParams::eChannelType type)
{
    return StripTypesWithRelation(type, -1, true);
}

QList<eChannelStripType> cRoutingManager::GetRelevantChannelTypesDCA(sRoutingParams::eChannelType type)
{
    return StripTypesWithRelation(type, 2, false);
}

std::array<UBYTE, sRoutingParams::kNumberOfClasses> cRoutingManager::GetRelevantChannels(
    sRoutingParams::eChannelType type)
{
    std::array<UBYTE, sRoutingParams::kNumberOfClasses> row{};
    if (type < sRoutingParams::kNumberOfClasses)
        std::copy(std::begin(RoutingMatrix[type]), std::end(RoutingMatrix[type]), row.begin());
    return row;
}

void cRoutingManager::RefreshMixConfig()
{
    const sMixerConfigurationSettings* mixer = RackMixer();
    if (mixer != nullptr)
        mMainMixMode = mixer->mMainMixMode;
}
