#include "QRVCommon/TouchScreen/UIManagers/QSnakeDeviceStatus.h"

#include "KVNet/Core/DebugTrace.h"

cQSnakeDeviceStatus::cQSnakeDeviceStatus(const cQSnakeStatusManager* manager, eQSnakeDevice device, QObject* parent)
    : QObject(parent)
    , mManager(manager)
    , mDevice(device)
{
}

UBYTE cQSnakeDeviceStatus::GetNumberOfChannels(cSocket::eDirection direction) const
{
    const UBYTE id = UBYTE(mDevice);
    if (!mManager->GetDeviceStatus(id).mPresent)
        return 0;
    const bool input = direction == cSocket::Input;
    const bool output = direction == cSocket::Output;
    switch (mManager->GetQSnakeUnitType(id)) {
    case QSNAKE_UNIT_FOUR_SLOTS:
        return 32;
    case QSNAKE_UNIT_TWO_SLOTS:
    case QSNAKE_UNIT_TWO_SLOTS_COMPACT:
        if (!input && !output) {
            DebugErrTrace(TRACE_HERE, "GetNumberOfChannels on Unknown or invalid QSnake device");
            return 0;
        }
        if (input)
            return 16;
        return mManager->GetQSnakeUnitType(id) == QSNAKE_UNIT_TWO_SLOTS ? 32 : 4;
    default:
        return 0;
    }
}

QList<UBYTE> cQSnakeDeviceStatus::GetIOCardTypes() const
{
    const cQSnakeStatusManager::sQSnakeDeviceStatus status = mManager->GetDeviceStatus(UBYTE(mDevice));
    QList<UBYTE> cards;
    for (UBYTE card : status.mCardTypes)
        cards.append(card);
    return cards;
}

#include "moc_QSnakeDeviceStatus.cpp"
