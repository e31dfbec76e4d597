#include "QRVCommon/Surface/SouthConfigData.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

#include <QList>

namespace {

int SettingsLength(eSouthViewType type)
{
    switch (type) {
    case SOUTH_VIEW_SEPARATE_GRAPHS:
    case SOUTH_VIEW_UNIFIED_GRAPHS:
        return 1;
    case SOUTH_VIEW_METERS:
        return 3;
    default:
        return 0;
    }
}

} // namespace

sSouthViewConfig sSouthViewConfig::Meters(int bank)
{
    sSouthViewConfig view;
    view.mType = SOUTH_VIEW_METERS;
    view.mBank = bank;
    return view;
}

int sSouthViewConfig::CalculateMessageLength() const
{
    return 1 + SettingsLength(mType);
}

void sSouthViewConfig::FillMessage(cKVNetMessage& message, int& position) const
{
    message.SetDataBufferUBYTE(mType, position++);
    switch (mType) {
    case SOUTH_VIEW_SEPARATE_GRAPHS:
    case SOUTH_VIEW_UNIFIED_GRAPHS:
        message.SetDataBufferUBYTE(mShowValuesOnChannelSelect ? 1 : 0, position++);
        break;
    case SOUTH_VIEW_METERS:
        message.SetDataBufferUBYTE(UBYTE(mBank), position++);
        message.SetDataBufferUBYTE(UBYTE(mInputMeterPoint), position++);
        message.SetDataBufferUBYTE(UBYTE(mMixMeterPoint), position++);
        break;
    default:
        break;
    }
}

std::optional<sSouthViewConfig> sSouthViewConfig::FromMessage(const cKVNetMessage& message, int& position)
{
    if (!message.IsInPayload(position, 1))
        return std::nullopt;
    const UBYTE type = message.GetDataBufferUBYTE(position);
    if (type >= NUMBER_OF_SOUTH_VIEW_TYPES) {
        DebugErrTrace(TRACE_HERE, "Unhandled type");
        return std::nullopt;
    }
    sSouthViewConfig view;
    view.mType = eSouthViewType(type);
    if (!message.IsInPayload(position + 1, SettingsLength(view.mType))) {
        DebugErrTrace(TRACE_HERE, "South view of type %d cut short", int(type));
        return std::nullopt;
    }
    ++position;
    switch (view.mType) {
    case SOUTH_VIEW_SEPARATE_GRAPHS:
    case SOUTH_VIEW_UNIFIED_GRAPHS:
        view.mShowValuesOnChannelSelect = message.GetDataBufferUBYTE(position++) != 0;
        break;
    case SOUTH_VIEW_METERS: {
        const UBYTE bank = message.GetDataBufferUBYTE(position++);
        const UBYTE input = message.GetDataBufferUBYTE(position++);
        const UBYTE mix = message.GetDataBufferUBYTE(position++);
        view.mBank = bank > SOUTH_AMM_METERS ? 0 : bank;
        view.mInputMeterPoint = input > kMaximumMeterPoint ? 0 : input;
        view.mMixMeterPoint = mix > kMaximumMeterPoint ? 0 : mix;
        break;
    }
    default:
        break;
    }
    return view;
}

std::optional<sSouthViewConfig> sSouthViewConfig::FromText(const QByteArray& line)
{
    QList<QByteArray> parts = line.split(',');
    parts.removeAll(QByteArray());
    if (parts.isEmpty())
        return std::nullopt;
    QList<int> numbers;
    for (const QByteArray& part : parts)
        numbers.append(part.trimmed().toInt());
    if (numbers[0] < 0 || numbers[0] >= NUMBER_OF_SOUTH_VIEW_TYPES)
        return std::nullopt;
    sSouthViewConfig view;
    view.mType = eSouthViewType(numbers[0]);
    if (numbers.size() < 1 + SettingsLength(view.mType))
        return std::nullopt;
    switch (view.mType) {
    case SOUTH_VIEW_SEPARATE_GRAPHS:
    case SOUTH_VIEW_UNIFIED_GRAPHS:
        view.mShowValuesOnChannelSelect = numbers[1] != 0;
        break;
    case SOUTH_VIEW_METERS:
        // A bank outside 0 to 7 names no bank: it reads as the inputs, as in a message.
        view.mBank = numbers[1] < 0 || numbers[1] > SOUTH_AMM_METERS ? 0 : numbers[1];
        view.mInputMeterPoint = numbers[2];
        view.mMixMeterPoint = numbers[3];
        break;
    default:
        break;
    }
    return view;
}

QByteArray sSouthViewConfig::ToText() const
{
    QByteArray text = QByteArray::number(int(mType)) + ',';
    switch (mType) {
    case SOUTH_VIEW_SEPARATE_GRAPHS:
    case SOUTH_VIEW_UNIFIED_GRAPHS:
        text += QByteArray(mShowValuesOnChannelSelect ? "1" : "0") + ',';
        break;
    case SOUTH_VIEW_METERS:
        text += QByteArray::number(mBank) + ',' + QByteArray::number(mInputMeterPoint) + ',' +
                QByteArray::number(mMixMeterPoint) + ',';
        break;
    default:
        break;
    }
    return text;
}
