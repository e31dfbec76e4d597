#include "Surface/Core/BankSwitching/SpillManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/BankSwitching/BankSwitcherManagerInterface.h"
#include "Surface/Core/BankSwitching/BankSwitcherSpillInterface.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripDCAChannel.h"
#include "Surface/Core/SurfaceChannelsInterface.h"

#include <algorithm>

namespace {

constexpr UBYTE kSpillLayers = 6;
constexpr UWORD kFirstSpillBankParameter = 0x101B;

bool ReadByte(const cKVNetMessage& message, UBYTE& value)
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "Spill setting 0x%X without a value", unsigned(message.mMethod));
        return false;
    }
    value = message.GetDataBufferUBYTE(0);
    return true;
}

} // namespace

cSpillManager::cSpillManager(sSpillSettings& settings, cBankSwitcherManagerInterface& manager,
                             const std::vector<cBankSwitcherSpillInterface*>& banks,
                             const cSurfaceChannelsInterface& channels)
    : mSettings(settings)
    , mManager(manager)
    , mBanks(banks)
    , mChannels(channels)
{
    mBanks.resize(NUMBER_OF_BANKS, nullptr);
}

cSpillManager::~cSpillManager() = default;

void cSpillManager::SetPreviousSpillEligibleMixSource(eBank bank, UBYTE layer, UBYTE strip, eChannelStripType type,
                                                     UBYTE number)
{
    mPreviousSpillSource = sSpillSource{bank, layer, strip, type, number};
}

void cSpillManager::ToggleSpill(eBank bank, UBYTE layer, UBYTE strip, eChannelStripType type, UBYTE number)
{
    if (type == mSpillSource.mType && number == mSpillSource.mNumber) {
        SetMixFlashing(false);
        mSpillSource = sSpillSource();
        UpdateCurrentSpill(false);
    } else {
        SetMixFlashing(false);
        mSpillSource = sSpillSource{bank, layer, strip, type, number};
        SetMixFlashing(true);
        UpdateCurrentSpill(true);
    }
    mManager.SendSpillChannelMessage();
}

void cSpillManager::Unspill()
{
    SetMixFlashing(false);
    mSpillSource = sSpillSource();
    UpdateCurrentSpill(false);
    mManager.SendSpillChannelMessage();
}

bool cSpillManager::SetSpillModeActive(const cKVNetMessage& message)
{
    UBYTE byte = 0;
    if (!ReadByte(message, byte))
        return false;
    const bool on = UBYTEToBool(byte);
    if (on == (mSettings.mSpillModeActive.Get() != 0))
        return true;
    mSettings.mSpillModeActive.Set(BoolToUBYTE(on));
    if (on && mManager.GetCurrentMixChannelType() == CST_DCA) {
        mManager.SelectDefaultMixChannel();
        if (mPreviousSpillSource.mType == CST_DCA) {
            // Spilled at once, even when it is the source already.
            mSpillSource.mType = CST_NONE;
            const sSpillSource source = mPreviousSpillSource;
            ToggleSpill(source.mBank, source.mLayer, source.mStrip, source.mType, source.mNumber);
            mManager.SendSpillChannelMessage();
        } else {
            DebugErrTrace(TRACE_HERE, "Unexpected channel type");
        }
    }
    SetMixFlashing(CurrentlySpilling());
    UpdateCurrentSpill(false);
    return true;
}

bool cSpillManager::SetSpillOrder(const cKVNetMessage& message)
{
    UBYTE order = 0;
    if (!ReadByte(message, order))
        return false;
    if (order > SPILL_ORDER_STRIP) {
        DebugErrTrace(TRACE_HERE, "Unknown spill order");
        return false;
    }
    if (order != mSettings.mSpillOrder.Get()) {
        mSettings.mSpillOrder.Set(order);
        UpdateCurrentSpill(false);
    }
    return true;
}

bool cSpillManager::SetSpillLayout(const cKVNetMessage& message)
{
    UBYTE layout = 0;
    if (!ReadByte(message, layout))
        return false;
    if (layout > SPILL_LAYOUT_MANUAL) {
        DebugErrTrace(TRACE_HERE, "Unknown spill layout");
        return false;
    }
    if (layout != mSettings.mSpillLayout.Get()) {
        mSettings.mSpillLayout.Set(layout);
        UpdateCurrentSpill(false);
    }
    return true;
}

bool cSpillManager::SetSpillBank(const cKVNetMessage& message)
{
    if (message.mMethod < kFirstSpillBankParameter || message.mMethod >= kFirstSpillBankParameter + NUMBER_OF_BANKS) {
        DebugErrTrace(TRACE_HERE, "Bank out of range");
        return false;
    }
    UBYTE byte = 0;
    if (!ReadByte(message, byte))
        return false;
    cStoredValue<UBYTE>& flag = mSettings.mSpillBanks[message.mMethod - kFirstSpillBankParameter];
    const UBYTE on = BoolToUBYTE(UBYTEToBool(byte));
    if (on != flag.Get()) {
        flag.Set(on);
        UpdateCurrentSpill(false);
    }
    return true;
}

void cSpillManager::InformDCAAssign(UBYTE dca)
{
    if (mSpillSource.mType == CST_DCA && mSpillSource.mNumber == dca)
        UpdateCurrentSpill(false);
}

void cSpillManager::VisibleChannelStripSettingsUpdated()
{
    if (mSettings.mSpillOrder.Get() == SPILL_ORDER_STRIP)
        UpdateCurrentSpill(false);
}

bool cSpillManager::CurrentlySpilling() const
{
    return mSpillSource.mType != CST_NONE && mSettings.mSpillModeActive.Get() != 0;
}

bool cSpillManager::BankIsCurrentSpillBank(eBank bank) const
{
    return bank < NUMBER_OF_BANKS && mCurrentSpillBanks[bank];
}

cChannelStripControl* cSpillManager::FindStrip(eChannelStripType type, UBYTE number) const
{
    for (cChannelStripControl* strip : mChannels.GetAllChannelStrips()) {
        if (strip->GetType() == type && strip->GetNumber() == number)
            return strip;
    }
    return nullptr;
}

cChannelStripControl* cSpillManager::GetSpillSourceChannelStripControl() const
{
    if (mSpillSource.mType == CST_NONE)
        return nullptr;
    return FindStrip(mSpillSource.mType, mSpillSource.mNumber);
}

void cSpillManager::SetMixFlashing(bool on)
{
    if (mSpillSource.mType != CST_DCA)
        return;
    auto* strip = dynamic_cast<cStripDCAChannel*>(FindStrip(mSpillSource.mType, mSpillSource.mNumber));
    if (strip == nullptr)
        return;
    mMixFlashing = on;
    if (mFlashInhibitCount == 0)
        strip->SetMixFlashing(on);
}

void cSpillManager::InhibitDCAMixFlash(bool inhibit)
{
    auto* strip = dynamic_cast<cStripDCAChannel*>(GetSpillSourceChannelStripControl());
    if (inhibit) {
        if (++mFlashInhibitCount == 1 && strip != nullptr)
            strip->SetMixFlashing(false);
    } else if (mFlashInhibitCount > 0) {
        if (--mFlashInhibitCount == 0 && strip != nullptr)
            strip->SetMixFlashing(mMixFlashing);
    }
}

void cSpillManager::UpdateCurrentSpillBanks()
{
    int emptyBanks = 0;
    for (const cBankSwitcherSpillInterface* bank : mBanks) {
        if (bank == nullptr || bank->GetNumberOfStrips() == 0)
            ++emptyBanks;
    }
    const bool singleBank = emptyBanks >= 2;
    const bool manual = mSettings.mSpillLayout.Get() == SPILL_LAYOUT_MANUAL;
    for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b) {
        bool spill = false;
        // A bank without strips shows no spill: counted as a spill bank it would lead the spill
        // layers to its own layer.
        if (CurrentlySpilling() && mBanks[b] != nullptr && mBanks[b]->GetNumberOfStrips() != 0) {
            if (manual)
                spill = mSettings.mSpillBanks[b].Get() != 0;
            else
                spill = b != mSpillSource.mBank || singleBank;
        }
        mCurrentSpillBanks[b] = spill;
    }
}

std::vector<sStripConfig> cSpillManager::ListMembers() const
{
    std::vector<sStripConfig> members;
    // The spill is refused before it is listed; the list itself holds DCA members only.
    if (mSpillSource.mType != CST_DCA) {
        DebugErrTrace(TRACE_HERE, "Only DCA spills supported at present");
        return members;
    }
    for (const cChannelStripControl* strip : mChannels.GetAllChannelStrips()) {
        if (strip->GetDCAAssign(mSpillSource.mNumber))
            members.push_back(strip->GetStripConfig());
    }
    if (mSettings.mSpillOrder.Get() != SPILL_ORDER_STRIP)
        return members;
    // Ordered by where the members sit on the banks, layer by layer, left to right.
    std::vector<sStripConfig> placed;
    std::vector<std::vector<sStripConfig>> tables;
    for (const cBankSwitcherSpillInterface* bank : mBanks)
        tables.push_back(bank != nullptr ? bank->GetStripConfigs() : std::vector<sStripConfig>());
    for (UBYTE layer = 0; layer < kSpillLayers; ++layer) {
        for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b) {
            const UBYTE strips = mBanks[b] != nullptr ? mBanks[b]->GetNumberOfStrips() : 0;
            for (UBYTE s = 0; s < strips; ++s) {
                const size_t entry = size_t(layer) * strips + s;
                if (entry >= tables[b].size())
                    continue;
                const auto found = std::find(members.begin(), members.end(), tables[b][entry]);
                if (found != members.end()) {
                    placed.push_back(*found);
                    members.erase(found);
                }
            }
        }
    }
    placed.insert(placed.end(), members.begin(), members.end());
    return placed;
}

void cSpillManager::FillSpillStripConfigs(const std::vector<sStripConfig>& members,
                                          std::vector<sStripConfig> (&configs)[NUMBER_OF_BANKS]) const
{
    for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b) {
        configs[b].clear();
        if (mCurrentSpillBanks[b])
            configs[b].resize(size_t(kSpillLayers) * mBanks[b]->GetNumberOfStrips());
    }
    sStripConfig dca;
    dca.mChannelStripType = CST_DCA;
    dca.mChannelStripTypeNumber = mSpillSource.mNumber;
    size_t next = 0;
    for (UBYTE layer = 0; layer < kSpillLayers; ++layer) {
        for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b) {
            if (!mCurrentSpillBanks[b])
                continue;
            const UBYTE strips = mBanks[b]->GetNumberOfStrips();
            for (UBYTE s = 0; s < strips; ++s) {
                sStripConfig& entry = configs[b][size_t(layer) * strips + s];
                if (b == mSpillSource.mBank && s == mSpillSource.mStrip)
                    entry = dca;
                else if (next < members.size())
                    entry = members[next++];
            }
        }
    }
}

void cSpillManager::UpdateCurrentSpill(bool newSpill)
{
    if (!CurrentlySpilling()) {
        for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b) {
            if (mCurrentSpillBanks[b])
                mBanks[b]->RemoveSpillConfig();
        }
        UpdateCurrentSpillBanks();
        return;
    }
    if (mSpillSource.mType != CST_DCA) {
        DebugErrTrace(TRACE_HERE, "Currently only DCA spills are supported %d", int(mSpillSource.mType));
        return;
    }
    bool before[NUMBER_OF_BANKS];
    std::copy(std::begin(mCurrentSpillBanks), std::end(mCurrentSpillBanks), before);
    UpdateCurrentSpillBanks();
    for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b) {
        if (!mCurrentSpillBanks[b] && mBanks[b] != nullptr)
            mBanks[b]->RemoveSpillConfig();
    }
    std::vector<sStripConfig> configs[NUMBER_OF_BANKS];
    FillSpillStripConfigs(ListMembers(), configs);
    bool spreads = false;
    for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b) {
        if (!mCurrentSpillBanks[b])
            continue;
        mBanks[b]->UseSpillConfig(configs[b]);
        spreads = spreads || !before[b];
    }
    if (!newSpill && !spreads)
        return;
    for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b) {
        if (mCurrentSpillBanks[b])
            mBanks[b]->SetCurrentLayer(0);
    }
}
