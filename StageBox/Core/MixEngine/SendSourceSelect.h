#pragma once

#include "StageBox/Core/MixEngine/InputChannelSourcePoint.h"
#include "StageBox/Core/AudioObjects/SingleRecordObject.h"

class cNonVolatileStorageManager;
class cSendSourceSelectDriver;

// "Send Source Select, <type> <number> <side>": the point of the input channels from which their
// sends to one mix bus are taken (parameter 0x1000), and on a listen bus the point used for
// inputs held by an automatic mic mixer (0x1001). Both are kept in non-volatile storage, handed
// to the driver and answer the scene store protocol with a 3-byte record.
class cSendSourceSelect : public cSingleRecordObject
{
public:
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr UWORD kSourcePointMethod = 0x1000;
    static constexpr UWORD kAMMPAFLInputSourceMethod = 0x1001;
    static constexpr UWORD kStartSentinel = 0xA125;
    static constexpr UWORD kEndSentinel = 0x3212;
    static constexpr UBYTE kStatusRecordVersion = 2;
    static constexpr UWORD kStatusRecordLength = 3;
    static constexpr eInputChannelSourcePoint kDefaultSourcePoint = ICSP_POST_DELAY;
    static constexpr eInputChannelSourcePoint kDefaultAMMPAFLInputSource = ICSP_POST_PREAMP;

    // An unused object (of a bus without send source select) never reaches the driver.
    cSendSourceSelect(const char* name, cNonVolatileStorageManager& storage, cSendSourceSelectDriver& driver,
                      bool unused);
    ~cSendSourceSelect() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Store and hand to the driver; nothing is sent.
    void SetSource(eInputChannelSourcePoint point);
    void SetAMMPAFLInputSource(eInputChannelSourcePoint point);
    void LoadDefaults();
    // Clears the recall safe, then loads the defaults.
    void Reset();
    void InformObjectsOfNewSourceSelectSettings();
    void InformObjectsOfNewAMMPaflSourceSettings();

    eInputChannelSourcePoint GetSource() const;
    eInputChannelSourcePoint GetAMMPAFLInputSource() const;
    bool IsUnused() const { return mUnused; }

private:
    // Stores a point; the storage does not promise alignment, so it is copied byte-wise.
    static void StorePoint(UBYTE* into, eInputChannelSourcePoint point);
    static eInputChannelSourcePoint LoadPoint(const UBYTE* from);
    // False, with a trace, for a byte that names no source point.
    void HandlePoint(cKVNetMessage& message, bool amm);
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;
    void SendPoint(UWORD method, eInputChannelSourcePoint point);
    void HandToDriver(eInputChannelSourcePoint point, bool amm);

    UWORD* mStartSentinel;
    UBYTE* mSourcePoint;
    UBYTE* mAMMPAFLInputSource;
    UWORD* mEndSentinel;
    cSendSourceSelectDriver& mDriver;
    bool mUnused;
};
