#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"

#include <QTextStream>

namespace {

// The next field of a text form, 0 when the list is used up or the field is not a number.
int TakeField(QStringList& fields)
{
    return fields.isEmpty() ? 0 : fields.takeFirst().toInt();
}

} // namespace

cGraphsConfigData::cGraphsConfigData(eSouthViewType viewType, const cKVNetMessage& message, UWORD& position)
    : cSouthConfigDataBase(viewType)
{
    // Any byte other than 0 reads as on (one other than 1 with a trace).
    mShowValuesOnChannelSelect = UBYTEToBool(message.GetDataBufferUBYTE(position));
    ++position;
}

cGraphsConfigData::cGraphsConfigData(eSouthViewType viewType, QStringList& fields)
    : cSouthConfigDataBase(viewType)
    , mShowValuesOnChannelSelect(TakeField(fields) != 0)
{
}

void cGraphsConfigData::FillMessageWithConfig(cKVNetMessage& message, UWORD& position) const
{
    message.SetDataBufferUBYTE(BoolToUBYTE(mShowValuesOnChannelSelect), position);
    ++position;
}

void cGraphsConfigData::Serialise(QTextStream& stream) const
{
    stream << (mShowValuesOnChannelSelect ? 1 : 0) << ",";
}

const char* GetSouthMeterBankName(UBYTE bank)
{
    static const char* const kNames[NUMBER_OF_SOUTH_METER_BANKS] = {"Inputs", "FX",     "Mixes",  "User 1",
                                                                    "User 2", "User 3", "User 4", "AMM"};
    return bank < NUMBER_OF_SOUTH_METER_BANKS ? kNames[bank] : nullptr;
}

cSouthMeterConfigData::cSouthMeterConfigData(const cKVNetMessage& message, UWORD& position)
    : cSouthConfigDataBase(SOUTH_VIEW_METERS)
{
    const UBYTE bank = message.GetDataBufferUBYTE(position);
    const UBYTE inputPoint = message.GetDataBufferUBYTE(position + 1);
    const UBYTE mixPoint = message.GetDataBufferUBYTE(position + 2);
    position = UWORD(position + 3);
    mBank = eSouthMeterBank(bank < NUMBER_OF_SOUTH_METER_BANKS ? bank : 0);
    mInputMeterPoint = eMeterType(inputPoint <= NUMBER_OF_METER_TYPES ? inputPoint : UBYTE(MT_NONE));
    mMixMeterPoint = eMeterType(mixPoint <= NUMBER_OF_METER_TYPES ? mixPoint : UBYTE(MT_NONE));
}

cSouthMeterConfigData::cSouthMeterConfigData(QStringList& fields)
    : cSouthConfigDataBase(SOUTH_VIEW_METERS)
{
    if (!fields.isEmpty())
        mBank = eSouthMeterBank(TakeField(fields));
    if (!fields.isEmpty())
        mInputMeterPoint = eMeterType(TakeField(fields));
    if (!fields.isEmpty())
        mMixMeterPoint = eMeterType(TakeField(fields));
}

void cSouthMeterConfigData::FillMessageWithConfig(cKVNetMessage& message, UWORD& position) const
{
    message.SetDataBufferUBYTE(mBank, position);
    message.SetDataBufferUBYTE(mInputMeterPoint, position + 1);
    message.SetDataBufferUBYTE(mMixMeterPoint, position + 2);
    position = UWORD(position + 3);
}

void cSouthMeterConfigData::Serialise(QTextStream& stream) const
{
    stream << int(mBank) << "," << int(mInputMeterPoint) << "," << int(mMixMeterPoint) << ",";
}
