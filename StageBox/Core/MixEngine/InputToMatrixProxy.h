#pragma once

#include "KVNet/Core/NetObject.h"
#include "StageBox/Core/AudioObjects/XFade.h"

class cInputMixer;

// The "Input to Matrix Proxy": the matrix sends of the 128 inputs (on, pre, level and pan to each
// of the 64 mix buses) as parameters of their own, because the input mixer's parameters fill
// every method number it has. It keeps no values: each one lives in the input mixer's records,
// is set through the input mixer and is stored and recalled with the input mixer's scene record.
class cInputToMatrixProxy : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 32768;
    static constexpr UWORD kMatrixOnBase = 0x1000;
    static constexpr UWORD kMatrixPreBase = 0x3000;
    static constexpr UWORD kMatrixGainBase = 0x5000;
    static constexpr UWORD kMatrixPanBase = 0x7000;

    explicit cInputToMatrixProxy(cInputMixer& inputMixer);
    ~cInputToMatrixProxy() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Reports of matrix send changes, to every link.
    void InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE mix, bool on);
    void InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE mix, bool pre);
    // Always with the crossfade time.
    void InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE mix, GAIN gain, UWORD frames);
    // Without a crossfade the current index alone; with one the current and target index and
    // the time.
    void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE mix, const sPanXFade& pan, UWORD frames);

private:
    void HandleSwitch(cKVNetMessage& message, UWORD base, UBYTE input, UBYTE mix);
    void HandleGain(cKVNetMessage& message, UBYTE input, UBYTE mix);
    void HandlePan(cKVNetMessage& message, UBYTE input, UBYTE mix);

    cInputMixer& mInputMixer;
};
