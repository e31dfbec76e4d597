#pragma once

#include "QRVCommon/MeterPoint.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigDataBase.h"

#include <QStringList>

// The four views of the south panel. Each reads its own part from a message at a running
// position (advancing it) or consumes its fields from the front of a text form's list; a field
// the list does not hold keeps its default.

// A graph view's one setting: whether the values show when a channel is selected.
class cGraphsConfigData : public cSouthConfigDataBase
{
public:
    UWORD CalculateConfigMessageLength() const override { return 1; }
    void FillMessageWithConfig(cKVNetMessage& message, UWORD& position) const override;
    void Serialise(QTextStream& stream) const override;

    bool mShowValuesOnChannelSelect = false;

protected:
    explicit cGraphsConfigData(eSouthViewType viewType)
        : cSouthConfigDataBase(viewType)
    {
    }
    cGraphsConfigData(eSouthViewType viewType, const cKVNetMessage& message, UWORD& position);
    cGraphsConfigData(eSouthViewType viewType, QStringList& fields);
};

class cSeparateGraphsConfigData : public cGraphsConfigData
{
public:
    cSeparateGraphsConfigData()
        : cGraphsConfigData(SOUTH_VIEW_SEPARATE_GRAPHS)
    {
    }
    cSeparateGraphsConfigData(const cKVNetMessage& message, UWORD& position)
        : cGraphsConfigData(SOUTH_VIEW_SEPARATE_GRAPHS, message, position)
    {
    }
    explicit cSeparateGraphsConfigData(QStringList& fields)
        : cGraphsConfigData(SOUTH_VIEW_SEPARATE_GRAPHS, fields)
    {
    }
    cSouthConfigDataBase* Clone() const override { return new cSeparateGraphsConfigData(*this); }
};

class cUnifiedGraphsConfigData : public cGraphsConfigData
{
public:
    cUnifiedGraphsConfigData()
        : cGraphsConfigData(SOUTH_VIEW_UNIFIED_GRAPH)
    {
    }
    cUnifiedGraphsConfigData(const cKVNetMessage& message, UWORD& position)
        : cGraphsConfigData(SOUTH_VIEW_UNIFIED_GRAPH, message, position)
    {
    }
    explicit cUnifiedGraphsConfigData(QStringList& fields)
        : cGraphsConfigData(SOUTH_VIEW_UNIFIED_GRAPH, fields)
    {
    }
    cSouthConfigDataBase* Clone() const override { return new cUnifiedGraphsConfigData(*this); }
};

class cValuesOnlyConfigData : public cSouthConfigDataBase
{
public:
    cValuesOnlyConfigData()
        : cSouthConfigDataBase(SOUTH_VIEW_VALUES_ONLY)
    {
    }
    cValuesOnlyConfigData(const cKVNetMessage&, UWORD&)
        : cValuesOnlyConfigData()
    {
    }
    explicit cValuesOnlyConfigData(QStringList&)
        : cValuesOnlyConfigData()
    {
    }
    cSouthConfigDataBase* Clone() const override { return new cValuesOnlyConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return 0; }
    void FillMessageWithConfig(cKVNetMessage&, UWORD&) const override {}
};

// Which channels the south meter bank shows.
enum eSouthMeterBank : UBYTE {
    SOUTH_METER_BANK_INPUTS = 0,
    SOUTH_METER_BANK_FX = 1,
    SOUTH_METER_BANK_MIXES = 2,
    SOUTH_METER_BANK_USER_1 = 3,
    SOUTH_METER_BANK_USER_2 = 4,
    SOUTH_METER_BANK_USER_3 = 5,
    SOUTH_METER_BANK_USER_4 = 6,
    SOUTH_METER_BANK_AMM = 7,
};

constexpr UBYTE NUMBER_OF_SOUTH_METER_BANKS = 8;

// The bank's name as the meter configuration shows it; null for a bank beyond the last.
const char* GetSouthMeterBankName(UBYTE bank);

class cSouthMeterConfigData : public cSouthConfigDataBase
{
public:
    cSouthMeterConfigData()
        : cSouthConfigDataBase(SOUTH_VIEW_METERS)
    {
    }
    explicit cSouthMeterConfigData(eSouthMeterBank bank)
        : cSouthConfigDataBase(SOUTH_VIEW_METERS)
        , mBank(bank)
    {
    }
    // A bank above the last, or a meter point above the last type, reads as 0.
    cSouthMeterConfigData(const cKVNetMessage& message, UWORD& position);
    // The text form is taken as written, without the message reader's limits.
    explicit cSouthMeterConfigData(QStringList& fields);

    cSouthConfigDataBase* Clone() const override { return new cSouthMeterConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return 3; }
    void FillMessageWithConfig(cKVNetMessage& message, UWORD& position) const override;
    void Serialise(QTextStream& stream) const override;

    // Every bank but "FX" and "Mixes" shows input channels.
    bool ContainsInputs() const { return mBank != SOUTH_METER_BANK_FX && mBank != SOUTH_METER_BANK_MIXES; }

    eSouthMeterBank mBank = SOUTH_METER_BANK_INPUTS;
    eMeterType mInputMeterPoint = MT_INPUT_POST_DELAY;
    eMeterType mMixMeterPoint = MT_MIX_POST_FADER;
};
