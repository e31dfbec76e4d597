#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"

#include <vector>

// The fader banks of a control surface.
enum eBank : ULONG {
    BANK_LEFT = 0,
    BANK_MIDDLE = 1,
    BANK_RIGHT = 2,
};

constexpr UBYTE NUMBER_OF_BANKS = 3;

// One row of a surface type's bank table.
struct sBankLayout
{
    bool mPresent;
    UBYTE mFirstStrip;
    UBYTE mLastStrip;
    UBYTE mNumberOfStrips;
    // Among the present banks, 255 when absent.
    ULONG mPosition;
    // The bank that comes at this row's index in the bank list.
    ULONG mBankAtIndex;
};

// The physical layout of a surface type: its fader banks, their strips, soft keys and local
// analogue inputs. Until a unit type is set it answers as a VaroA (two banks, 20 strips) with
// an empty bank list.
class cSurfaceHardwareDiscoveryBase
{
public:
    cSurfaceHardwareDiscoveryBase();
    virtual ~cSurfaceHardwareDiscoveryBase();

    // Types 9 to 14 choose their table; another type keeps the table it has. The bank list is
    // filled from the table either way.
    void SetUnitType(eUnitType type);
    eUnitType GetUnitType() const { return mUnitType; }
    bool IsNimoSurface() const { return IsNimoUnitType(mUnitType); }
    const std::vector<eBank>& GetBankList() const { return mBankList; }
    UBYTE GetNumberOfBanks() const { return mNumberOfBanks; }
    // 0 for an absent or unknown bank.
    UBYTE GetNumberOfStripsForBank(eBank bank) const;
    UBYTE GetStripOffsetForBank(eBank bank) const;
    UBYTE GetTotalNumberOfStrips() const { return mTotalNumberOfStrips; }
    // "Channel Left Bank Switcher" and its siblings; "" with a trace for another bank.
    virtual const char* GetBankSwitcherName(eBank bank) const;
    UBYTE GetNumberOfSoftKeys() const { return IsNimoSurface() ? 19 : 26; }
    UBYTE GetNumberOfAnalogueInputs() const { return IsNimoSurface() ? 6 : 8; }
    // The VaroB, VaroC and NimoC have a second, right-hand set of soft rotaries.
    bool HasRightSoftRotaries() const
    {
        return mUnitType == UNIT_TYPE_VARO_B || mUnitType == UNIT_TYPE_VARO_C || mUnitType == UNIT_TYPE_NIMO_C;
    }

private:
    eUnitType mUnitType = UNIT_TYPE_NONE;
    const sBankLayout* mBankTable;
    UBYTE mNumberOfBanks;
    UBYTE mTotalNumberOfStrips;
    std::vector<eBank> mBankList;
};
