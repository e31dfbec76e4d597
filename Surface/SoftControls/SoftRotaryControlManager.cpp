#include "Surface/SoftControls/SoftRotaryControlManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include <algorithm>
#include <cstring>

namespace {

struct sDefaultBlock
{
    UBYTE mType;
    UBYTE mColours[3];
};

// Upper and lower block of each page: the processing screen's gate and compressor, gate and
// compressor pages, three empty pages for the settings screen.
const sDefaultBlock kDefaultBlocks[cSoftRotaryControlManager::kNumberOfPages][sSoftPage::kNumberOfBlocks] = {
    {{1, {6, 3, 1}}, {3, {6, 2, 1}}}, {{1, {6, 3, 1}}, {2, {6, 5, 2}}}, {{3, {6, 2, 1}}, {4, {6, 5, 3}}},
    {{0, {6, 3, 1}}, {0, {6, 3, 1}}}, {{0, {6, 3, 1}}, {0, {6, 5, 2}}}, {{0, {6, 3, 1}}, {0, {6, 5, 2}}},
};

constexpr const char* kProcessingPageSwitchManager = "Control Surface Processing East Page Switch Manager";
constexpr const char* kSettingsPageSwitchManager = "Control Surface Settings East Page Switch Manager";

bool IsStripTypeField(int field)
{
    return field == sSoftPageBlock::CHANNEL_STRIP_TYPE || field == sSoftPageBlock::ROTARY_1_STRIP_TYPE ||
           field == sSoftPageBlock::ROTARY_2_STRIP_TYPE || field == sSoftPageBlock::ROTARY_3_STRIP_TYPE;
}

template <typename T>
T* Allocate(cNonVolatileStorageManager& storage, size_t count = 1)
{
    return reinterpret_cast<T*>(storage.AllocateBBSRAM(sizeof(T) * count));
}

} // namespace

cSoftRotaryControlManager::cSoftRotaryControlManager(cNonVolatileStorageManager& storage,
                                                     const cSurfaceSceneSafesOrRecallFilter& recallFilter)
    : cNetObject(kObjectName, 8, false, false)
    , mRecallFilter(recallFilter)
{
    mStartSentinel = Allocate<UWORD>(storage);
    mPages = Allocate<sSoftPage>(storage, kNumberOfPages);
    mProcessingCurrentPage = Allocate<UBYTE>(storage);
    mSettingsCurrentPage = Allocate<UBYTE>(storage);
    mEndSentinel = Allocate<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, kObjectName)) {
        LoadDefaults();
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    mTrackingChanges = false;
    mChanged.Reset();
    CreateAssignmentsUtility(GetName(), P_PROCESSING_CURRENT_PAGE, kProcessingPageSwitchManager, 0x1000, true, 0, 1);
    CreateAssignmentsUtility(GetName(), P_SETTINGS_CURRENT_PAGE, kSettingsPageSwitchManager, 0x1000, true, 0, 1);
}

cSoftRotaryControlManager::~cSoftRotaryControlManager()
{
    Unregister();
}

bool& cSoftRotaryControlManager::Flag(sSoftRotarySceneSafeRecallFilters& flags, int page)
{
    return page < kPagesPerScreen ? flags.mLeft[page] : flags.mRight[page - kPagesPerScreen];
}

bool cSoftRotaryControlManager::Flag(const sSoftRotarySceneSafeRecallFilters& flags, int page)
{
    return page < kPagesPerScreen ? flags.mLeft[page] : flags.mRight[page - kPagesPerScreen];
}

const sSoftRotarySceneSafeRecallFilters& cSoftRotaryControlManager::GetSceneSafeRecallFilter(bool recall) const
{
    if (!recall)
        return mOwnSafes;
    return mTrackingChanges ? mChanged : mRecallFilter.mSoftRotary;
}

void cSoftRotaryControlManager::LoadDefaults()
{
    for (int page = 0; page < kNumberOfPages; ++page) {
        for (int block = 0; block < sSoftPage::kNumberOfBlocks; ++block) {
            sSoftPageBlock& cells = mPages[page].mBlocks[block];
            std::fill(std::begin(cells.mCells), std::end(cells.mCells), 0);
            const sDefaultBlock& defaults = kDefaultBlocks[page][block];
            cells.mCells[sSoftPageBlock::BLOCK_TYPE] = defaults.mType;
            cells.mCells[sSoftPageBlock::BEHAVIOUR] = 1;
            for (int rotary = 0; rotary < 3; ++rotary)
                cells.mCells[sSoftPageBlock::ROTARY_1_COLOUR + rotary] = defaults.mColours[rotary];
        }
        Flag(mChanged, page) = true;
    }
    *mProcessingCurrentPage = 0;
    *mSettingsCurrentPage = 0;
    InformObjectsOfNewSettings();
}

bool cSoftRotaryControlManager::ReadPage(const cKVNetMessage& message, UWORD offset, sSoftPage& page)
{
    if (!message.IsInPayload(offset, sSoftPage::kMessageLength))
        return false;
    for (int block = 0; block < sSoftPage::kNumberOfBlocks; ++block) {
        for (int field = 0; field < sSoftPageBlock::kNumberOfFields; ++field) {
            UBYTE value = message.GetDataBufferUBYTE(offset++);
            // Older units sent the unused strip type for mains.
            if (IsStripTypeField(field) && value == CST_UNUSED)
                value = CST_MAIN;
            page.mBlocks[block].mCells[field] = value;
        }
    }
    return true;
}

void cSoftRotaryControlManager::PackPage(const sSoftPage& page, UWORD offset)
{
    for (const sSoftPageBlock& block : page.mBlocks)
        for (ULONG cell : block.mCells)
            mMessage.SetDataBufferUBYTE(UBYTE(cell), offset++);
}

void cSoftRotaryControlManager::PackRecord(const sSoftPage* pages)
{
    mMessage.SetLength(kRecordLength);
    mMessage.SetDataBufferUBYTE(kRecordVersion, 0);
    for (int page = 0; page < kNumberOfPages; ++page)
        PackPage(pages[page], UWORD(1 + page * sSoftPage::kMessageLength));
}

bool cSoftRotaryControlManager::SetStatus(const cKVNetMessage& record, bool recall, bool force, sSoftPage* pages)
{
    if (!record.IsInPayload(0, 1) || record.GetDataBufferUBYTE(0) != kRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Soft Rotary Control Manager - Mismatch version numbers");
        return false;
    }
    sSoftPage read[kNumberOfPages];
    for (int page = 0; page < kNumberOfPages; ++page) {
        if (!ReadPage(record, UWORD(1 + page * sSoftPage::kMessageLength), read[page])) {
            DebugErrTrace(TRACE_HERE, "Soft rotary record of %d bytes refused", int(record.GetLength()));
            return false;
        }
    }
    const sSoftRotarySceneSafeRecallFilters flags = GetSceneSafeRecallFilter(recall);
    for (int page = 0; page < kNumberOfPages; ++page) {
        if (force || !Flag(flags, page)) {
            pages[page] = read[page];
            Flag(mChanged, page) = true;
        }
    }
    if (!recall)
        InformObjectsOfNewSettings();
    return true;
}

void cSoftRotaryControlManager::UpdateCurrentStore(const cKVNetMessage& request)
{
    if (mTrackingChanges && !mChanged.AreAnyFiltersSet()) {
        ReplyFail(request);
        return;
    }
    sSoftPage working[kNumberOfPages];
    std::copy(mPages, mPages + kNumberOfPages, working);
    SetStatus(request, true, false, working);
    PackRecord(working);
    ReplyOK(request);
}

void cSoftRotaryControlManager::InformPage(int page)
{
    const UWORD parameter = UWORD(page < kPagesPerScreen ? P_PROCESSING_PAGE + page
                                                         : P_SETTINGS_PAGE + page - kPagesPerScreen);
    PrepareOwnParameterMessage(parameter, sSoftPage::kMessageLength);
    PackPage(mPages[page], 0);
    InformOtherObjects(mMessage);
}

void cSoftRotaryControlManager::InformCurrentPage(UWORD parameter, UBYTE page)
{
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(page, 0);
    InformOtherObjects(mMessage);
}

void cSoftRotaryControlManager::InformObjectsOfNewSettings()
{
    for (int page = 0; page < kNumberOfPages; ++page)
        InformPage(page);
    InformCurrentPage(P_PROCESSING_CURRENT_PAGE, *mProcessingCurrentPage);
    InformCurrentPage(P_SETTINGS_CURRENT_PAGE, *mSettingsCurrentPage);
}

void cSoftRotaryControlManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, false, true, mPages);
        return;
    case M_ALL_GET_CURRENT_STORE:
        PackRecord(mPages);
        ReplyOK(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, false, false, mPages);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "Tracking changes without its byte");
            return;
        }
        mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
        mChanged.Reset();
        return;
    default:
        break;
    }
    if (method >= P_PROCESSING_PAGE && method < P_PROCESSING_CURRENT_PAGE) {
        const int page = method - P_PROCESSING_PAGE;
        if (!ReadPage(message, 0, mPages[page])) {
            DebugErrTrace(TRACE_HERE, "Soft rotary page of %d bytes refused", int(message.GetLength()));
            return;
        }
        Flag(mChanged, page) = true;
        InformOtherObjects(message);
        return;
    }
    if (method == P_PROCESSING_CURRENT_PAGE || method == P_SETTINGS_CURRENT_PAGE) {
        // The number comes from other units and is passed on to the screens, which pick one of
        // the three pages with it: a number past them is refused rather than stored.
        if (!message.IsInPayload(0, 1) || message.GetDataBufferUBYTE(0) >= kPagesPerScreen) {
            DebugErrTrace(TRACE_HERE, "Soft rotary current page refused");
            return;
        }
        *(method == P_PROCESSING_CURRENT_PAGE ? mProcessingCurrentPage : mSettingsCurrentPage) =
            message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSoftRotaryControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod >= P_PROCESSING_PAGE && sourceMethod < P_PROCESSING_CURRENT_PAGE) {
        mMessage.SetLength(sSoftPage::kMessageLength);
        PackPage(mPages[sourceMethod - P_PROCESSING_PAGE], 0);
    } else if (sourceMethod == P_PROCESSING_CURRENT_PAGE || sourceMethod == P_SETTINGS_CURRENT_PAGE) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(
            sourceMethod == P_PROCESSING_CURRENT_PAGE ? *mProcessingCurrentPage : *mSettingsCurrentPage, 0);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
