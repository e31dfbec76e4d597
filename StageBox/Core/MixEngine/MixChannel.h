#pragma once

#include "KVNet/Core/KVTypes.h"

#include <memory>

class cChannelMapper;
class cCompressorDriver;
class cDigitalAttenuatorDriver;
class cFPGADelayUnit;
class cFPGAMixProc;
class cGraphicEQDriver;
class cInsertDriver;
class cMixDelayDriver;
class cNameColourManager;
class cNonVolatileStorageManager;
class cParametricEQDriver;
class cSideChainSelectDriver;
struct sMixSceneSafeRecallFilter;

// The processing of one mix bus: its drivers, created in signal-chain order under names made of
// the bus's type, its number within the type and its side ("Parametric EQ, Stereo Aux Channel 02
// Left"; a mono bus's names end in a blank). It forwards the operations the audio core applies to
// a whole channel and deletes the drivers, each of which deletes its unit.
class cMixChannel
{
public:
    static constexpr UBYTE kNumberOfMixes = 64;

    // The units of a bus at or after resetFrom load their defaults; the others keep their stored
    // values. The name store, when given, is the name and colour manager of the bus's type and
    // is not owned. A bus of 64 or more is refused with a trace; such a channel builds nothing
    // and every operation does nothing.
    cMixChannel(UBYTE bus, cNameColourManager* nameStore, cNonVolatileStorageManager& storage, UBYTE typeNumber,
                const char* typeName, cFPGAMixProc* processor, cFPGADelayUnit* delayUnit, cChannelMapper& mapper,
                UBYTE resetFrom, const char* sideText);
    virtual ~cMixChannel();

    cMixChannel(const cMixChannel&) = delete;
    cMixChannel& operator=(const cMixChannel&) = delete;

    void Reset();
    void NewInputStereoConfiguration();
    void RecallFilterChanged(const sMixSceneSafeRecallFilter& filter);
    void AssignInsert(bool assigned, bool internalReturn);
    // The external input's trim on the hardware only: muted at the gain, its stored settings
    // again, 0 dB.
    void MuteExternalInput(SWORD gain);
    void UnMuteExternalInput();
    void TemporarilySetToZerodBExternalInput();
    void SetOffline(bool offline);

    bool IsBuilt() const { return mDigitalAttenuator != nullptr; }
    UBYTE GetBus() const { return mBus; }
    UBYTE GetTypeNumber() const { return mTypeNumber; }
    cNameColourManager* GetNameStore() const { return mNameStore; }

    cDigitalAttenuatorDriver* GetDigitalAttenuatorDriver() const { return mDigitalAttenuator.get(); }
    cParametricEQDriver* GetParametricEQDriver() const { return mParametricEQ.get(); }
    cGraphicEQDriver* GetGraphicEQDriver() const { return mGraphicEQ.get(); }
    cCompressorDriver* GetCompressorDriver() const { return mCompressor.get(); }
    cSideChainSelectDriver* GetCompressorSideChainSourceDriver() const { return mCompressorSideChainSource.get(); }
    cInsertDriver* GetInsertDriver() const { return mInsert.get(); }
    cMixDelayDriver* GetDelayDriver() const { return mDelay.get(); }

private:
    UBYTE mBus;
    std::unique_ptr<cDigitalAttenuatorDriver> mDigitalAttenuator;
    std::unique_ptr<cParametricEQDriver> mParametricEQ;
    std::unique_ptr<cGraphicEQDriver> mGraphicEQ;
    std::unique_ptr<cCompressorDriver> mCompressor;
    std::unique_ptr<cSideChainSelectDriver> mCompressorSideChainSource;
    std::unique_ptr<cInsertDriver> mInsert;
    std::unique_ptr<cMixDelayDriver> mDelay;
    UBYTE mTypeNumber;
    cNameColourManager* mNameStore;
};
