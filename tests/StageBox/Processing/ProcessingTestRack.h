#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/NetObject.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/Hardware/FPGADelayUnit.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// What the processing blocks stand on: messaging with a system builder, the rack identity
// (installed as gRKIdentification, with the given input pairs stereo), one storage file that can
// be opened again as a rack restart does, the recording hardware, a listener to link to the units,
// a requester for the store protocol and a recording "Input Mixer".
class cProcessingTestRack
{
public:
    static constexpr qint64 kStorageSize = 1 << 20;

    explicit cProcessingTestRack(std::initializer_list<UBYTE> stereoPairs = {});
    ~cProcessingTestRack();

    cProcessingTestRack(const cProcessingTestRack&) = delete;
    cProcessingTestRack& operator=(const cProcessingTestRack&) = delete;

    cKVNetTestSystem& System() { return mSystem; }
    cNonVolatileStorageManager& Storage() { return *mStorage; }
    // Opens the storage file again from its start; whatever was built on it must be gone.
    void ReopenStorage();
    // The storage file's bytes as they stand.
    QByteArray StorageContents() const { return mFile.Contents(); }
    // Spoils the first byte of the storage file, whose units then find wrong sentinels.
    void SpoilStorage();

    cFPGAInputProc& InputProc() { return mInputProc; }
    cFPGAMixProc& MixProc() { return mMixProc; }
    cFPGADelayUnit& DelayUnit() { return mDelayUnit; }
    cDSPM5637x& MonitorDSP(UBYTE n) { return mMonitorDSPs[n]; }
    cRKIdentification& Identity() { return mIdentity; }
    void SetStereoPairs(std::initializer_list<UBYTE> pairs);

    cRecordingNetObject& Listener() { return mListener; }
    cRecordingNetObject& Requester() { return mRequester; }
    // Stands in for "Input Mixer", whose fader and mute parameters the direct outputs follow.
    cRecordingNetObject& InputMixer() { return mInputMixer; }

    // Links the listener's parameter to the object's parameter one way (synchronised when asked).
    void Listen(const cNetObject& object, UWORD method, bool sync = false);
    // The store request from the requester: the method and payload of the last answer (0 when
    // none came).
    std::pair<UWORD, std::vector<UBYTE>> Request(const cNetObject& object, UWORD method,
                                                 const std::vector<UBYTE>& payload = {});
    void Post(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload)
    {
        PostToObject(mSystem, object, method, payload);
    }
    // The payloads the listener received with the method.
    std::vector<std::vector<UBYTE>> Heard(UWORD method) const;
    void ClearHeard() { mListener.ClearReceived(); }
    int Errors() { return mSystem.Log().ErrorCount(); }
    bool HasError(const char* text) { return mSystem.Log().HasError(text); }

private:
    cKVNetTestSystem mSystem;
    cRKIdentification mIdentity;
    cRKIdentification* mPreviousIdentity;
    cTemporaryStorageFile mFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cFPGAInputProc mInputProc;
    cFPGAMixProc mMixProc;
    cFPGADelayUnit mDelayUnit;
    cDSPM5637x mMonitorDSPs[2];
    cRecordingNetObject mListener;
    cRecordingNetObject mRequester;
    cRecordingNetObject mInputMixer;
};

std::vector<UBYTE> UWORDBytes(UWORD value);
// A gain in its wire form.
std::vector<UBYTE> GainBytes(GAIN gain);
