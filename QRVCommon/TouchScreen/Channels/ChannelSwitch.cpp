#include "QRVCommon/TouchScreen/Channels/ChannelSwitch.h"

#include "KVNet/Core/Syscall.h"

cChannelSwitch::cChannelSwitch(const char* name, bool scanned)
    : cSwitchBaseDriver(nullptr)
{
    cMessagesPollLocker lock;
    SetAudioObject(new cSwitchObject(name, this, scanned));
}

cChannelSwitch::~cChannelSwitch()
{
    cMessagesPollLocker lock;
    DestroyAudioObject();
}

void cChannelSwitch::SetOn(bool on)
{
    mState.store(on ? 1 : 0, std::memory_order_relaxed);
    NewStateToRead();
}

void cChannelSwitch::WriteSwitch(UBYTE state)
{
    if (state == mState.exchange(state, std::memory_order_relaxed))
        return;
    Q_EMIT StateChanged();
}

#include "moc_ChannelSwitch.cpp"
