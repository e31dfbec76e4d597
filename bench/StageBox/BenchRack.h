#pragma once

#include "KVNet/Core/NetObject.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "bench/support/BenchMixerConfiguration.h"

#include <QTemporaryDir>

#include <memory>

class cAudioCoreDM;
class cCoreTestRack;
class cDCALevelsAndMutes;
class cFXMixer;
class cFXSendMixer;
class cInputMixer;
class cInputMixerDriver;
class cMixMixer;

// Counts the parameter messages that reach it and answers a newly linked object with 0: stands
// for a linked surface strip.
class cBenchSink : public cNetObject
{
public:
    cBenchSink(const char* name, UWORD numberOfParameters);
    ~cBenchSink() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    long mReceived = 0;
};

// The rack side around one benchmark, driven on the benchmark's own thread (no thread, server or
// heartbeat runs): the messaging system alone, or with the rack's whole audio core built on the
// full configuration as the rack root builds it, on a storage file of its own.
class cBenchRack
{
public:
    enum eContents { BR_MESSAGING_ONLY, BR_AUDIO_CORE };

    explicit cBenchRack(eContents contents);
    ~cBenchRack();

    cBenchRack(const cBenchRack&) = delete;
    cBenchRack& operator=(const cBenchRack&) = delete;

    // The rest only with the audio core.
    cRKIdentification& Identity();
    cAudioCoreDM& Core() const;
    cDCALevelsAndMutes& DCA() const;
    cInputMixerDriver& InputDriver() const;
    cInputMixer& Inputs() const;
    cFXMixer& FXReturns() const;
    cFXSendMixer& FXSends() const;
    cMixMixer& Mixes() const;

private:
    // First member: it outlives every net object of the rack.
    cMessagingRunTime mMessaging;
    QTemporaryDir mFolder;
    std::unique_ptr<cCoreTestRack> mRack;
};
