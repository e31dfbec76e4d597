#include "QRVCommon/TouchScreen/Patching/SocketSwitch.h"

#include "KVNet/Core/Syscall.h"

cSocketSwitch::cSocketSwitch(const char* name)
    : cSwitchBaseDriver(nullptr)
{
    cMessagesPollLocker lock;
    SetAudioObject(new cSwitchObject(name, this, true));
}

cSocketSwitch::~cSocketSwitch()
{
    cMessagesPollLocker lock;
    DestroyAudioObject();
}

void cSocketSwitch::WriteSwitch(UBYTE state)
{
    const UBYTE value = state != 0 ? 1 : 0;
    if (value == mValue.exchange(value, std::memory_order_relaxed))
        return;
    Q_EMIT ValueChanged(value != 0);
}

#include "moc_SocketSwitch.cpp"
