#include "QRVCommon/TouchScreen/Patching/LinkTopologySwitch.h"

#include "KVNet/Core/Syscall.h"

cLinkTopologySwitch::cLinkTopologySwitch(const char* name, UBYTE initial)
    : cSwitchBaseDriver(nullptr)
    , mValue(initial)
{
    cMessagesPollLocker lock;
    SetAudioObject(new cSwitchObject(name, this, true));
}

cLinkTopologySwitch::~cLinkTopologySwitch()
{
    cMessagesPollLocker lock;
    DestroyAudioObject();
}

void cLinkTopologySwitch::WriteSwitch(UBYTE state)
{
    if (state == mValue.exchange(state, std::memory_order_relaxed))
        return;
    Q_EMIT ValueChanged(int(state));
}

#include "moc_LinkTopologySwitch.cpp"
