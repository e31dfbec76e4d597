#include "TouchScreen/Forms/Scenes/UISceneSafeNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkCommandHandOff.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"
#include "TouchScreen/Forms/Scenes/SafesFilterConversion.h"

#include <cstring>

namespace {

constexpr UWORD kRackManagerFirstArea = 0x1001;
constexpr UWORD kSurfaceManagerRecord = 0x1148;
constexpr int kRackAreas = 7;

bool FitsLinkPath(const char* path, const char* what)
{
    if (path == nullptr) {
        DebugErrTrace(TRACE_HERE, "No %s path for the scene safe links", what);
        return false;
    }
    const size_t length = std::strlen(path);
    if (length >= size_t(sParameterLinkingCommand::kPathSize)) {
        DebugErrTrace(TRACE_HERE, "Scene safe link refused: the %s path of %d characters is longer than %d: %.40s...",
                      what, int(length), sParameterLinkingCommand::kPathSize - 1, path);
        return false;
    }
    return true;
}

// The rack's areas in the order the object's parameters carry them.
UWORD StageBoxAreaLength(int area)
{
    using cFilter = cStageBoxSceneSafesOrRecallFilter;
    switch (area) {
    case 0:
        return cFilter::GetInputMessageLength();
    case 1:
        return cFilter::GetMixMessageLength();
    case 2:
        return cFilter::GetFXMessageLength();
    case 3:
        return cFilter::GetFXSendMessageLength();
    case 4:
        return cFilter::GetFXReturnMessageLength();
    case 5:
        return cFilter::GetDCAMessageLength();
    default:
        return cFilter::GetOtherMessageLength();
    }
}

} // namespace

bool LinkSceneSafeManagers(cNetObject* object, bool remove, const char* rackManagerPath,
                           const char* surfaceManagerPath)
{
    if (object == nullptr) {
        DebugErrTrace(TRACE_HERE, "No object for the scene safe links");
        return false;
    }
    // Every path is checked before the first request: half a set of links would mirror half a
    // set of safes.
    if (!FitsLinkPath(rackManagerPath, "rack manager") || !FitsLinkPath(object->GetName(), "object")
        || (surfaceManagerPath != nullptr && !FitsLinkPath(surfaceManagerPath, "surface manager")))
        return false;

    sParameterLinkingCommand command;
    command.mSync = 0xFF;
    command.mRemove = remove ? 0xFF : 0;
    command.mDataGram = 0;
    command.SetSourcePath(rackManagerPath);
    command.SetDestinationPath(object->GetName());
    cMessagesPollLocker lock;
    bool handed = true;
    for (int area = 0; area < kRackAreas; ++area) {
        command.mSourceParam = UWORD(kRackManagerFirstArea + area);
        command.mDestParam = UWORD(PARAMETER_BASE + area);
        handed = HandLinkCommandToSystemBuilder(command, true) && handed;
    }
    if (surfaceManagerPath != nullptr) {
        command.SetSourcePath(surfaceManagerPath);
        command.mSourceParam = kSurfaceManagerRecord;
        command.mDestParam = UWORD(PARAMETER_BASE + kRackAreas);
        handed = HandLinkCommandToSystemBuilder(command, true) && handed;
    }
    return handed;
}

template <typename tValue>
cUISceneSafeNetObject<tValue>::cUISceneSafeNetObject(const char* name, cUISceneSafeManager* grid)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mSceneSafeManager(grid)
    , mGUIContext(std::make_unique<QObject>())
{
    mCurrentStageBoxFilter.Reset();
    mReceivedStageBoxFilter.Reset();
    mCurrentSurfaceFilter.Reset();
    mReceivedSurfaceFilter.Reset();
    FitFiltersToMixerConfig();
}

template <typename tValue>
cUISceneSafeNetObject<tValue>::~cUISceneSafeNetObject()
{
    cMessagesPollLocker lock;
    Unregister();
}

template <typename tValue>
const sMixerConfigurationSettings& cUISceneSafeNetObject<tValue>::RackMixerConfiguration() const
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (rack != nullptr)
        return rack->GetMixerConfiguration();
    // Without a rack the grid's own copy is the only configuration its buses follow.
    static const sMixerConfigurationSettings kNoMixer{};
    return mSceneSafeManager.isNull() ? kNoMixer : mSceneSafeManager->MixerConfiguration();
}

template <typename tValue>
void cUISceneSafeNetObject<tValue>::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= kInputParameter && method <= kOtherParameter) {
        if (!ReadStageBoxArea(message))
            return;
        if (method == kOtherParameter)
            mStageBoxFilterComplete = true;
        StageBoxFilterReceived();
        return;
    }
    if (method == kSurfaceParameter) {
        if (ReadSurfaceFilter(message))
            RequestGridRewrite();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// The readers refuse a payload too short for their area; one longer than the area is a form this
// program does not know (the area forms carry no version, their length is the only mark of it),
// and reading its front would take flags from a layout that may have moved.
template <typename tValue>
bool cUISceneSafeNetObject<tValue>::ReadStageBoxArea(const cKVNetMessage& message)
{
    const int area = message.mMethod - kInputParameter;
    const UWORD length = StageBoxAreaLength(area);
    if (message.GetLength() > length) {
        DebugErrTrace(TRACE_HERE, "Scene safes area %d refused: %d bytes where the area has %d", area,
                      int(message.GetLength()), int(length));
        return false;
    }
    cStageBoxSceneSafesOrRecallFilter& filter = mReceivedStageBoxFilter;
    switch (area) {
    case 0:
        return filter.GetInputSceneSafesOrRecallFilterFromKVNetMessage(message, 0);
    case 1:
        return filter.GetMixSceneSafesOrRecallFilterFromKVNetMessage(message, 0);
    case 2:
        return filter.GetFXSceneSafesOrRecallFilterFromKVNetMessage(message, 0);
    case 3:
        return filter.GetFXSendSceneSafesOrRecallFilterFromKVNetMessage(message, 0);
    case 4:
        return filter.GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage(message, 0);
    case 5:
        return filter.GetDCASceneSafesOrRecallFilterFromKVNetMessage(message, 0);
    default:
        return filter.GetOtherSceneSafesOrRecallFilterFromKVNetMessage(message, 0);
    }
}

template <typename tValue>
bool cUISceneSafeNetObject<tValue>::ReadSurfaceFilter(const cKVNetMessage& message)
{
    if (message.GetLength() > cSurfaceSceneSafesOrRecallFilter::GetMessageLength()) {
        DebugErrTrace(TRACE_HERE, "Surface scene safes refused: %d bytes where the record has %d",
                      int(message.GetLength()), cSurfaceSceneSafesOrRecallFilter::GetMessageLength());
        return false;
    }
    int offset = 0;
    return mReceivedSurfaceFilter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset);
}

template <typename tValue>
void cUISceneSafeNetObject<tValue>::StageBoxFilterReceived()
{
    if (mStageBoxFilterComplete)
        RequestGridRewrite();
}

// The grid's cells are QObjects of the GUI thread, which its views read while they draw: written
// on the syscall thread that delivers the areas they would race those reads, so the rewrite is
// queued to the GUI thread, one per turn of its loop however many areas arrive.
template <typename tValue>
void cUISceneSafeNetObject<tValue>::RequestGridRewrite()
{
    if (mRewriteQueued)
        return;
    mRewriteQueued = true;
    QMetaObject::invokeMethod(
        mGUIContext.get(), [this] { TakeReceivedFilters(); }, Qt::QueuedConnection);
}

template <typename tValue>
void cUISceneSafeNetObject<tValue>::TakeReceivedFilters()
{
    cMessagesPollLocker lock;
    mRewriteQueued = false;
    if (mSceneSafeManager.isNull())
        return;
    cUISceneSafeManager& grid = *mSceneSafeManager;
    // The records are compared whole: the last area to arrive decides nothing by itself.
    if (mStageBoxFilterComplete && !(mCurrentStageBoxFilter == mReceivedStageBoxFilter)) {
        mCurrentStageBoxFilter = mReceivedStageBoxFilter;
        SetStageBoxCellsFromFilter<tValue>(grid, mCurrentStageBoxFilter);
    }
    if (!(mCurrentSurfaceFilter == mReceivedSurfaceFilter)) {
        mCurrentSurfaceFilter = mReceivedSurfaceFilter;
        SetSurfaceCellsFromFilter<tValue>(grid, mCurrentSurfaceFilter);
    }
}

template <typename tValue>
bool cUISceneSafeNetObject<tValue>::IsDirty()
{
    cMessagesPollLocker lock;
    if (mSceneSafeManager.isNull())
        return false;
    return CheckFiltersDirty<tValue>(*mSceneSafeManager, mCurrentStageBoxFilter, mCurrentSurfaceFilter);
}

template <typename tValue>
void cUISceneSafeNetObject<tValue>::SendFiltersFromCells()
{
    cMessagesPollLocker lock;
    if (mSceneSafeManager.isNull())
        return;
    GetFiltersFromCells<tValue>(*mSceneSafeManager, mCurrentStageBoxFilter, mCurrentSurfaceFilter);
    // The managers keep what they are sent and echo nothing to their sender: from now on they
    // hold these records, and a later area from one of them must be compared with these, not
    // with what they held before (which would put the edits just applied back out of the grid).
    mReceivedStageBoxFilter = mCurrentStageBoxFilter;
    mReceivedSurfaceFilter = mCurrentSurfaceFilter;

    const cStageBoxSceneSafesOrRecallFilter& stageBox = mCurrentStageBoxFilter;
    for (int area = 0; area < kRackAreas; ++area) {
        PrepareOwnParameterMessage(UWORD(kInputParameter + area), 0);
        switch (area) {
        case 0:
            stageBox.AddInputSceneSafesOrRecallFilterToKVNetMessage(mMessage);
            break;
        case 1:
            stageBox.AddMixSceneSafesOrRecallFilterToKVNetMessage(mMessage);
            break;
        case 2:
            stageBox.AddFXSceneSafesOrRecallFilterToKVNetMessage(mMessage);
            break;
        case 3:
            stageBox.AddFXSendSceneSafesOrRecallFilterToKVNetMessage(mMessage);
            break;
        case 4:
            stageBox.AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(mMessage);
            break;
        case 5:
            stageBox.AddDCASceneSafesOrRecallFilterToKVNetMessage(mMessage);
            break;
        default:
            stageBox.AddOtherSceneSafesOrRecallFilterToKVNetMessage(mMessage);
            break;
        }
        InformOtherObjects(mMessage);
    }
    PrepareOwnParameterMessage(kSurfaceParameter, UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength()));
    int offset = 0;
    mCurrentSurfaceFilter.AddSceneSafesOrRecallFilterToKVNetMessage(mMessage, offset);
    InformOtherObjects(mMessage);
}

template <typename tValue>
void cUISceneSafeNetObject<tValue>::FitFiltersToMixerConfig()
{
    cMessagesPollLocker lock;
    const sMixerConfigurationSettings& mixer = RackMixerConfiguration();
    mCurrentStageBoxFilter.FitFilterToMixerConfig(mixer);
    mReceivedStageBoxFilter.FitFilterToMixerConfig(mixer);
    if (!mSceneSafeManager.isNull())
        SetCellsFromFilters<tValue>(*mSceneSafeManager, mCurrentStageBoxFilter, mCurrentSurfaceFilter);
}

template <typename tValue>
void cUISceneSafeNetObject<tValue>::CancelEdits()
{
    cMessagesPollLocker lock;
    mCurrentStageBoxFilter.FitFilterToMixerConfig(RackMixerConfiguration());
    if (!mSceneSafeManager.isNull())
        SetCellsFromFilters<tValue>(*mSceneSafeManager, mCurrentStageBoxFilter, mCurrentSurfaceFilter);
}

template <typename tValue>
cStageBoxSceneSafesOrRecallFilter cUISceneSafeNetObject<tValue>::CurrentStageBoxFilter() const
{
    cMessagesPollLocker lock;
    return mCurrentStageBoxFilter;
}

template <typename tValue>
cSurfaceSceneSafesOrRecallFilter cUISceneSafeNetObject<tValue>::CurrentSurfaceFilter() const
{
    cMessagesPollLocker lock;
    return mCurrentSurfaceFilter;
}

template class cUISceneSafeNetObject<GlobalSafes>;
template class cUISceneSafeNetObject<RoleFilters>;
