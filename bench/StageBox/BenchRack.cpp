#include "bench/StageBox/BenchRack.h"

#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"
#include "bench/support/BenchMessaging.h"
#include "tests/StageBox/CoreTestRack.h"

cBenchSink::cBenchSink(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, false, false)
{
}

cBenchSink::~cBenchSink()
{
    Unregister();
}

void cBenchSink::EntrypointMessage(cKVNetMessage& message)
{
    if (IsOwnParameter(message.mMethod))
        ++mReceived;
    else
        cNetObject::EntrypointMessage(message);
}

void cBenchSink::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD)
{
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(0, 0);
    SyscallSendMessage(mMessage);
}

cBenchRack::cBenchRack(eContents contents)
    : mMessaging(BenchMessaging())
{
    mMessaging.Initialise();
    if (contents == BR_AUDIO_CORE)
        mRack = std::make_unique<cCoreTestRack>(mFolder.filePath("Rack.nvs"), BenchFullConfiguration());
}

cBenchRack::~cBenchRack()
{
    mRack.reset();
    mMessaging.Uninitialise();
}

cRKIdentification& cBenchRack::Identity()
{
    return mRack->Identity();
}

cAudioCoreDM& cBenchRack::Core() const
{
    return mRack->Core();
}

cDCALevelsAndMutes& cBenchRack::DCA() const
{
    return *Core().mDCALevelsAndMutes;
}

cInputMixerDriver& cBenchRack::InputDriver() const
{
    return *Core().mInputMixerDriver;
}

cInputMixer& cBenchRack::Inputs() const
{
    return *InputDriver().GetInputMixer();
}

cFXMixer& cBenchRack::FXReturns() const
{
    return *Core().mFXMixerDriver->GetFXMixer();
}

cFXSendMixer& cBenchRack::FXSends() const
{
    return *Core().mFXSendMixerDriver->GetMixer();
}

cMixMixer& cBenchRack::Mixes() const
{
    return *Core().mMixMixerDriver->GetMixMixer();
}
