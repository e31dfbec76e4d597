#include "TouchScreen/Forms/IO/VirtualSoundCheckRangeNetObject.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cVirtualSoundCheckRangeNetObject::cVirtualSoundCheckRangeNetObject()
    : cNetObject(kObjectName, 0, false, false)
{
}

cVirtualSoundCheckRangeNetObject::~cVirtualSoundCheckRangeNetObject()
{
    Unregister();
}

bool cVirtualSoundCheckRangeNetObject::inRange(int socketNumber) const
{
    return socketNumber >= mStart && socketNumber < mEnd;
}

void cVirtualSoundCheckRangeNetObject::SetRange(int start, int end)
{
    if (start == mStart && end == mEnd)
        return;
    mStart = start;
    mEnd = end;
    Q_EMIT rangeChanged();
}

void cVirtualSoundCheckRangeNetObject::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_VIRTUAL_SOUND_CHECK_RANGE,
                                  [](cUIManagerHolder*) { return std::make_shared<cVirtualSoundCheckRangeNetObject>(); });
}

#include "moc_VirtualSoundCheckRangeNetObject.cpp"
