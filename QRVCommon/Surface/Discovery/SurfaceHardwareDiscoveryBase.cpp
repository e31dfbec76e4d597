#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

constexpr ULONG kAbsent = 255;

struct sSurfaceLayout
{
    UBYTE mNumberOfBanks;
    UBYTE mNumberOfStrips;
    sBankLayout mBanks[NUMBER_OF_BANKS];
};

// Types 9 to 14 in order.
const sSurfaceLayout kSurfaceLayouts[6] = {
    {2, 20, {{true, 0, 11, 12, 0, BANK_LEFT}, {false, 0, 0, 0, kAbsent, BANK_RIGHT}, {true, 12, 19, 8, 1, 0}}},
    {3, 28, {{true, 0, 11, 12, 0, BANK_LEFT}, {true, 12, 19, 8, 1, BANK_MIDDLE}, {true, 20, 27, 8, 2, BANK_RIGHT}}},
    {3, 36, {{true, 0, 11, 12, 0, BANK_LEFT}, {true, 12, 23, 12, 1, BANK_MIDDLE}, {true, 24, 35, 12, 2, BANK_RIGHT}}},
    {1, 12, {{true, 0, 11, 12, 0, BANK_LEFT}, {false, 0, 0, 0, kAbsent, 0}, {false, 0, 0, 0, kAbsent, 0}}},
    {2, 20, {{true, 0, 11, 12, 0, BANK_LEFT}, {false, 0, 0, 0, kAbsent, BANK_RIGHT}, {true, 12, 19, 8, 1, 0}}},
    {2, 24, {{true, 0, 11, 12, 0, BANK_LEFT}, {false, 0, 0, 0, kAbsent, BANK_RIGHT}, {true, 12, 23, 12, 1, 0}}},
};

const sSurfaceLayout& LayoutOf(eUnitType type)
{
    return kSurfaceLayouts[type - UNIT_TYPE_VARO_A];
}

} // namespace

cSurfaceHardwareDiscoveryBase::cSurfaceHardwareDiscoveryBase()
    : mBankTable(LayoutOf(UNIT_TYPE_VARO_A).mBanks)
    , mNumberOfBanks(LayoutOf(UNIT_TYPE_VARO_A).mNumberOfBanks)
    , mTotalNumberOfStrips(LayoutOf(UNIT_TYPE_VARO_A).mNumberOfStrips)
{
}

cSurfaceHardwareDiscoveryBase::~cSurfaceHardwareDiscoveryBase() = default;

void cSurfaceHardwareDiscoveryBase::SetUnitType(eUnitType type)
{
    mUnitType = type;
    if (type >= UNIT_TYPE_VARO_A && type <= UNIT_TYPE_NIMO_C) {
        const sSurfaceLayout& layout = LayoutOf(type);
        mBankTable = layout.mBanks;
        mNumberOfBanks = layout.mNumberOfBanks;
        mTotalNumberOfStrips = layout.mNumberOfStrips;
    }
    // Set again, the list is the new table's, not the old one's with the new one's behind it.
    mBankList.clear();
    for (UBYTE i = 0; i < mNumberOfBanks; ++i)
        mBankList.push_back(eBank(mBankTable[i].mBankAtIndex));
}

UBYTE cSurfaceHardwareDiscoveryBase::GetNumberOfStripsForBank(eBank bank) const
{
    return bank < NUMBER_OF_BANKS && mBankTable[bank].mPresent ? mBankTable[bank].mNumberOfStrips : UBYTE(0);
}

UBYTE cSurfaceHardwareDiscoveryBase::GetStripOffsetForBank(eBank bank) const
{
    return bank < NUMBER_OF_BANKS ? mBankTable[bank].mFirstStrip : UBYTE(0);
}

const char* cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(eBank bank) const
{
    switch (bank) {
    case BANK_LEFT:
        return "Channel Left Bank Switcher";
    case BANK_MIDDLE:
        return "Channel Middle Bank Switcher";
    case BANK_RIGHT:
        return "Channel Right Bank Switcher";
    }
    DebugErrTrace(TRACE_HERE, "Unknown Bank %d", int(bank));
    return "";
}
