#pragma once

#include "KVNet/Core/NetObject.h"

// "Surface Scene Select": one well-known name through which the surface's scene switches, the
// scene soft keys and the Reset switch reach the scene front end, and the front end's auto-update
// state reaches the Auto LED. Every message is passed on unchanged to the other objects linked to
// the parameter it arrived on, never back to its sender.
class cSceneSelectNetObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 10;
    static constexpr UWORD kGoParameter = 0x1000;
    static constexpr UWORD kGoSoftKeyWithOptionParameter = 0x1001;
    static constexpr UWORD kGoSoftKeyParameter = 0x1002;
    static constexpr UWORD kNextParameter = 0x1003;
    static constexpr UWORD kPreviousParameter = 0x1004;
    static constexpr UWORD kResetParameter = 0x1005;
    static constexpr UWORD kStoreParameter = 0x1006;
    static constexpr UWORD kAutoUpdateParameter = 0x1007;
    static constexpr UWORD kUpdateParameter = 0x1008;
    static constexpr UWORD kInsertNewParameter = 0x1009;

    // Queues the links from the surface's switches and to the Auto LED.
    cSceneSelectNetObject();
    ~cSceneSelectNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
};
