#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"

#include <QMutex>

#include <array>
#include <memory>

class cNonVolatileStorageManager;
class cSurfaceOutputPolarity;

// The ports of the surface router's sequence, in table order.
enum eChannelMapperPorts : UBYTE {
    SURFACE_LOCAL_ANALOGUE_OUTPUTS_PORT = 0,
    SURFACE_LOCAL_DIGITAL_OUTPUTS_PORT = 1,
    SURFACE_HEADPHONE_OUTPUTS_PORT = 2,
    SURFACE_VLX_OUTPUTS_PORT = 3,
    SURFACE_IO_MODULE_1_PORT = 4,
    SURFACE_IO_MODULE_2_PORT = 5,
    SURFACE_USB_RECORD_PORT = 6,
    SURFACE_QSNAKE_OUTPUTS_PORT = 7,
};

// The source kinds of the surface router and the range each covers.
struct sSurfaceRouterSource
{
    UBYTE mKind;
    UWORD mFirst;
    UWORD mCount;
};
constexpr sSurfaceRouterSource SURFACE_DIGITAL_INPUTS = {0, 0, 4};
constexpr sSurfaceRouterSource SURFACE_ANALOGUE_INPUTS = {1, 0, 8};
constexpr sSurfaceRouterSource VLX_INPUTS = {3, 0, 512};
constexpr sSurfaceRouterSource IO_MODULE_1_INPUTS = {4, 0, 128};
constexpr sSurfaceRouterSource IO_MODULE_2_INPUTS = {5, 0, 128};
constexpr sSurfaceRouterSource USB_PLAYBACK_INPUTS = {6, 0, 2};
constexpr sSurfaceRouterSource QSNAKE_INPUTS = {7, 0, 32};

// The model of the surface FPGA's audio router: a sequence of destinations, the source and
// coefficient address of each, and a RAM of S4.27 gains. Its routing is fixed; output
// polarities, input gains and the nature of expander cards move it at run time. One recursive
// mutex guards the coefficient RAM, the map and all their change flags, which the USB side
// clears.
class cSurfaceChannelMapper
{
public:
    static constexpr UWORD kNumberOfPorts = 8;
    static constexpr UWORD kImageSize = 1000;
    static constexpr UWORD kUsedEntries = 610;
    static constexpr UWORD kCoefficientRAMSize = 1024;
    static constexpr SLONG kUnity = 0x08000000;
    static constexpr UWORD kSurfaceInputBase = 2;
    static constexpr UWORD kQSnakeInputBase = 18;
    static constexpr UWORD kPortBInputBase = 82;

    struct sChannelMapEntry
    {
        UWORD mCoefficientAddress = 0;
        UBYTE mUnrouted = 1;
        UBYTE mPolarity = 0;
        UBYTE mSourceKind = 0;
        UWORD mSourceChannel = 0;
        UBYTE mChanged = 0;
    };
    struct sCoefficient
    {
        UBYTE mChanged = 1;
        SLONG mValue = kUnity;
    };

    // The status managers may be null: expander inputs then find no card.
    cSurfaceChannelMapper(cNonVolatileStorageManager& storage, cQSnakeStatusManager* qsnakeStatusManager,
                          const std::array<cQSnakeStatusManager*, 2>& portBStatusManagers);
    ~cSurfaceChannelMapper();

    cSurfaceChannelMapper(const cSurfaceChannelMapper&) = delete;
    cSurfaceChannelMapper& operator=(const cSurfaceChannelMapper&) = delete;

    void ConfigureFixedRouting();
    // The first map index of the port; an unknown port is traced and gives the used total.
    UWORD GetChannelMapIndex(eChannelMapperPorts port) const;

    // Re-apply an output's polarity from the polarity object.
    void NewSurfaceOutputPolarity(UBYTE output);
    void NewSurfaceQSnakePolarity(UBYTE output);
    void NewSurfaceQSnakePortBPolarity(UBYTE slot, UBYTE output);

    // Gains in 1/256 dB, GAIN_OFF for off.
    void SetSurfaceInputGain(UBYTE input, SWORD gain);
    void SetQSnakeInputGain(UBYTE input, SWORD gain, bool portB);
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type);

    void SetScenePreview(bool on) { mScenePreview = on; }
    // Clears the change flags of whatever changed, as the USB side does after a write.
    void ClearChangedFlags();

    cSurfaceOutputPolarity& GetOutputPolarity() const { return *mPolarity; }
    QRecursiveMutex& Mutex() { return mMutex; }
    // Copies of the images, taken under the mutex; out of range gives a default entry.
    sChannelMapEntry GetChannelMapEntry(UWORD index) const;
    sCoefficient GetCoefficient(UWORD address) const;
    UWORD GetSequenceRAM(UWORD index) const { return index < kImageSize ? mSequenceRAM[index] : 0; }
    bool IsChannelMapChanged() const;
    bool IsCoefficientRAMChanged() const;

private:
    void ConfigureLocalOutputs();
    void ConfigureHeadphoneOutputs();
    void ConfigureQSnakeOutputs();
    void ConfigureIOModuleOutputs();
    void ConfigureUSBRecordOutputs();
    void ConfigureVLXOutputs();
    // Routes count channels of the port from offset on, from the kind's channels first on,
    // with a coefficient address (the polarity when polarity is given) per channel.
    void Route(eChannelMapperPorts port, UWORD offset, UWORD count, UBYTE kind, UWORD first, UWORD addressBase,
               UWORD addressStep, const bool* polarity);
    void SetOutputPolarity(UWORD index, bool inverted);
    // Stores a coefficient and its negation after it; false when it already held it.
    bool StoreCoefficientPair(UWORD address, SLONG value);
    const cQSnakeStatusManager* PortBManager(UBYTE slot) const;

    UWORD mSequenceRAM[kImageSize] = {};
    sChannelMapEntry mChannelMap[kImageSize];
    bool mChannelMapChanged = false;
    mutable QRecursiveMutex mMutex;
    sCoefficient mCoefficientRAM[kCoefficientRAMSize];
    bool mCoefficientRAMChanged = true;
    bool mScenePreview = false;
    std::unique_ptr<cSurfaceOutputPolarity> mPolarity;
    cQSnakeStatusManager* mQSnakeStatusManager;
    std::array<cQSnakeStatusManager*, 2> mPortBStatusManagers;
};
