#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>
#include <memory>

class cNonVolatileStorageManager;
class cQSnakeStatusManager;
class cSurfaceAESSampleRateSelectorDriver;
class cSurfaceChannelMapperUSBDriver;
class cSurfaceClockSourceSelectorDriver;
class cSurfaceDigitalInputDriver;
class cSurfaceMicPreDriver;
class cSurfaceSceneSafesOrRecallFilter;
class cSurfaceWordClockOutSelectorDriver;
class cUSBManager;
class cWordClockBNCController;

// The surface's own audio on its digital audio board, built in the order the storage blocks are
// laid out: the router with its output polarity, the AES rate, the local preamps and the AES
// inputs; the clock followers come once the rack is known.
class cSurfaceAudio
{
public:
    // The router asks the status managers of the surface's link and of its ports 4 and 5 which
    // card feeds an expander source.
    cSurfaceAudio(cUSBManager& digitalAudioUSB, cNonVolatileStorageManager& storage,
                  cQSnakeStatusManager* expanderStatus, const std::array<cQSnakeStatusManager*, 2>& portStatus);
    ~cSurfaceAudio();

    cSurfaceAudio(const cSurfaceAudio&) = delete;
    cSurfaceAudio& operator=(const cSurfaceAudio&) = delete;

    // Follows the rack's clock source and word clock, the clock source from the current far end
    // of the high-capacity link, and makes the surface's own word clock BNC controller; only the
    // first call builds them.
    void CreateClockFollowers(const char* rackPrefix, UBYTE farEnd);
    // A recall's filter: the output polarity entry and the entries of the eight local inputs.
    void SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter);
    // While a scene is previewed the board and the router keep what the sound runs on.
    void SetScenePreviewMode(bool on);

    cSurfaceChannelMapperUSBDriver& GetChannelMapperDriver() const { return *mChannelMapper; }
    cSurfaceMicPreDriver& GetMicPreDriver() const { return *mMicPre; }
    cSurfaceAESSampleRateSelectorDriver& GetAESSampleRateDriver() const { return *mAESSampleRate; }
    cSurfaceDigitalInputDriver& GetDigitalInputDriver() const { return *mDigitalInputs; }
    cSurfaceClockSourceSelectorDriver* GetClockSourceDriver() const { return mClockSource.get(); }
    cSurfaceWordClockOutSelectorDriver* GetWordClockOutDriver() const { return mWordClockOut.get(); }
    cWordClockBNCController* GetWordClockBNCController() const { return mWordClockBNC.get(); }

private:
    cUSBManager& mUSB;
    cNonVolatileStorageManager& mStorage;
    std::unique_ptr<cSurfaceChannelMapperUSBDriver> mChannelMapper;
    std::unique_ptr<cSurfaceAESSampleRateSelectorDriver> mAESSampleRate;
    std::unique_ptr<cSurfaceMicPreDriver> mMicPre;
    std::unique_ptr<cSurfaceDigitalInputDriver> mDigitalInputs;
    std::unique_ptr<cSurfaceClockSourceSelectorDriver> mClockSource;
    std::unique_ptr<cSurfaceWordClockOutSelectorDriver> mWordClockOut;
    std::unique_ptr<cWordClockBNCController> mWordClockBNC;
};
