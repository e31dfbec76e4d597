#include "TouchScreen/Forms/IO/VirtualSoundCheckRangeNetObject.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <cstdio>

cVirtualSoundCheckRangeNetObject::cVirtualSoundCheckRangeNetObject()
    : cNetObject(kObjectName, 2, false, false)
{
    // The virtual soundcheck sockets hear of a new range through their context, on the GUI thread.
    cSocketContext::SetVirtualSoundCheckRange(this);
    connect(
        this, &cVirtualSoundCheckRangeNetObject::rangeChanged, this,
        [] { Q_EMIT cSocketContext::Installed()->VirtualSoundCheckRangeChanged(); }, Qt::QueuedConnection);
    CreateAssignments();
}

cVirtualSoundCheckRangeNetObject::~cVirtualSoundCheckRangeNetObject()
{
    cSocketContext::SetVirtualSoundCheckRange(nullptr);
    Unregister();
}

void cVirtualSoundCheckRangeNetObject::CreateAssignments()
{
    char mapper[sParameterLinkingCommand::kPathSize];
    std::snprintf(mapper, sizeof(mapper), "%s%s", StageBoxUnitPrefix(), kChannelMapperName);
    CreateAssignmentsUtility(mapper, kRackStartParameter, GetName(), kStartParameter, true, 0, 1);
    CreateAssignmentsUtility(mapper, kRackEndParameter, GetName(), kEndParameter, true, 0, 1);
}

void cVirtualSoundCheckRangeNetObject::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method != kStartParameter && method != kEndParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (CheckParameterPayloadLength(*this, message, 2)) {
        const int value = message.GetDataBufferUWORD(0);
        if (method == kStartParameter)
            setStart(value - 1);
        else
            setEnd(value);
    }
    InformOtherObjects(message);
}

bool cVirtualSoundCheckRangeNetObject::inRange(int InputNumber) const
{
    return InputNumber >= mStart.load() && InputNumber < mEnd.load();
}

void cVirtualSoundCheckRangeNetObject::setStart(int start)
{
    if (mStart.exchange(start) == start)
        return;
    Q_EMIT startChanged(start + 1);
    Q_EMIT rangeChanged();
}

void cVirtualSoundCheckRangeNetObject::setEnd(int end)
{
    if (mEnd.exchange(end) == end)
        return;
    Q_EMIT endChanged(end);
    Q_EMIT rangeChanged();
}

void cVirtualSoundCheckRangeNetObject::SetRange(int start, int end)
{
    const bool startMoved = mStart.exchange(start) != start;
    const bool endMoved = mEnd.exchange(end) != end;
    if (startMoved)
        Q_EMIT startChanged(start + 1);
    if (endMoved)
        Q_EMIT endChanged(end);
    if (startMoved || endMoved)
        Q_EMIT rangeChanged();
}

void cVirtualSoundCheckRangeNetObject::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_VIRTUAL_SOUND_CHECK_RANGE,
                                  [](cUIManagerHolder*) { return std::make_shared<cVirtualSoundCheckRangeNetObject>(); });
}

#include "moc_VirtualSoundCheckRangeNetObject.cpp"
