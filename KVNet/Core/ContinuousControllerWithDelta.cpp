#include "KVNet/Core/ContinuousControllerWithDelta.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"

#include <algorithm>

cContinuousControllerWithDeltaDriver::cContinuousControllerWithDeltaDriver(const char* name, UWORD minimum,
                                                                           UWORD maximum, bool levelType,
                                                                           bool createObject)
    : cContinuousControllerDriver(name, minimum, maximum, levelType, false)
{
    if (name != nullptr && createObject)
        SetAudioObject(new cContinuousControllerWithDelta(name, this));
}

cContinuousControllerWithDeltaDriver::~cContinuousControllerWithDeltaDriver()
{
    DestroyAudioObject();
}

void cContinuousControllerWithDeltaDriver::UseSlowDeltaGeneration()
{
    auto* controller = dynamic_cast<cContinuousControllerWithDelta*>(GetAudioObject());
    if (controller == nullptr) {
        DebugErrTrace(TRACE_HERE, "Audio object not created!");
        return;
    }
    controller->SetSlowDeltaGeneration(true);
}

cContinuousControllerWithDelta::cContinuousControllerWithDelta(const char* name,
                                                               cContinuousControllerWithDeltaDriver* driver,
                                                               UWORD numberOfParameters)
    : cContinuousController(name, driver, numberOfParameters < kNumberOfParameters ? kNumberOfParameters
                                                                                  : numberOfParameters)
    , mDeltaDriver(driver)
    , mSlowDeltaGeneration(false)
    , mHeldDelta(0)
    , mDeltaHeld(false)
{
}

cContinuousControllerWithDelta::~cContinuousControllerWithDelta()
{
    Unregister();
}

void cContinuousControllerWithDelta::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kDeltaParameter) {
        cContinuousController::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    ContinuousControllerDelta(&message);
    InformOtherObjects(message);
}

void cContinuousControllerWithDelta::ActionTick()
{
    GenerateDelta();
    cContinuousController::ActionTick();
    // A slow delta held back goes out, or is joined, on the next tick.
    if (mDeltaHeld)
        WakeForTicks();
}

void cContinuousControllerWithDelta::ContinuousControllerDelta(cKVNetMessage* message)
{
    if (mDeltaDriver != nullptr)
        mDeltaDriver->WriteControllerDelta(message->GetDataBufferSWORD(0));
}

void cContinuousControllerWithDelta::GenerateDelta()
{
    if (mDeltaDriver == nullptr)
        return;
    const SWORD delta = mDeltaDriver->ReadControllerDelta();
    if (!mSlowDeltaGeneration) {
        if (delta != 0)
            InformLinks(kDeltaParameter, 2, UWORD(delta));
        return;
    }
    if (!mDeltaHeld) {
        if (delta != 0) {
            mHeldDelta = delta;
            mDeltaHeld = true;
        }
        return;
    }
    mDeltaHeld = false;
    // Two fast turns in the same direction stop at the end of the range rather than wrapping
    // round into a move the other way.
    const SWORD total = SWORD(std::clamp<SLONG>(SLONG(mHeldDelta) + delta, -32768, 32767));
    if (total != 0)
        InformLinks(kDeltaParameter, 2, UWORD(total));
}
