#pragma once

#include "KVNet/Core/NetObject.h"

// Holds the on/off state behind an east block's In key: the processing's in state arrives on
// 0x1000, a key press on 0x1001 toggles it and tells the linked objects.
class cEastSwitchIntermediate : public cNetObject
{
public:
    static constexpr UWORD kState = 0x1000;
    static constexpr UWORD kToggle = 0x1001;

    explicit cEastSwitchIntermediate(const char* name);
    ~cEastSwitchIntermediate() override;

    bool GetState() const { return mState; }

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    bool mState = false;
};
