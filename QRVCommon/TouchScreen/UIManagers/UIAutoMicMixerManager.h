#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/MeterPoint.h"

#include <QList>
#include <QObject>

#include <array>
#include <atomic>
#include <mutex>

// The touch screen's hub for the rack's "AutoMicMixer": the forms' drivers link to this one
// object, which keeps the last value of every parameter the touch screen shows and hands it to a
// newly linked driver, passes changes both ways, spreads the rack's packed input meters over one
// parameter per input, and owns the assignment of input channels to the automatic mic mixers,
// their number and the two source points, which the forms change and the next tick sends.
//
// 64 input slots are shared by 1, 2 or 4 mixers: with n mixers slot s is input s mod (64 / n) of
// mixer s div (64 / n).
class cUIAutoMicMixerManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    enum eAMMNumber : UBYTE { AMM_1 = 0, AMM_2 = 1, AMM_3 = 2, AMM_4 = 3, AMM_NONE = 4 };
    struct sInputToAMMAssignTask
    {
        eAMMNumber mAMM = AMM_NONE;
        UBYTE mInput = 0;
        sChannelStripKey mKey;
    };

    static constexpr const char* kObjectName = "TouchScreen Auto Mic Mixer Manager";
    static constexpr const char* kRackObjectName = "AutoMicMixer";
    static constexpr const char* kRackMeterSourcesName = "Global Metering Sources";
    static constexpr UWORD kNumberOfParameters = 790;
    static constexpr int kNumberOfInputs = 128;
    static constexpr int kNumberOfSlots = 64;
    static constexpr int kMaximumAMMs = 4;

    static constexpr UWORD kPackedMeters = 0x1000;
    static constexpr UWORD kFirstMeter = 0x1001;
    static constexpr UWORD kFirstActiveInput = 0x1081;
    static constexpr UWORD kNumberOfAMMs = 0x1101;
    static constexpr UWORD kAssignments = 0x1102;
    static constexpr UWORD kGateDepth = 0x1103;
    static constexpr UWORD kHoldTime = 0x1104;
    static constexpr UWORD kFirstPriority = 0x1106;
    static constexpr UWORD kChairThreshold = 0x128E;
    static constexpr UWORD kMeterSource = 0x1314;
    static constexpr UWORD kPAFLSource = 0x1315;
    static constexpr UWORD kAssignmentsLength = 2 * kNumberOfSlots;
    static constexpr UWORD kPackedMetersLength = 2 * kNumberOfInputs;
    static constexpr UWORD kUnassignedSlot = 0xFFFF;

    // Links to the rack's objects at once.
    cUIAutoMicMixerManager();
    ~cUIAutoMicMixerManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // Changes, GUI thread: each is sent on the next tick. A number of mixers other than 1, 2 or 4
    // is refused with a trace (the slots are laid out by it).
    void SetNumberOfAMMs(UBYTE number);
    void SetAMMMeterSourcePoint(eMeterType point);
    void SetAMMInputPAFLSourcePoint(UBYTE point);
    void SetAMMInput(eAMMNumber amm, UBYTE input, const sChannelStripKey& key);
    void PerformInputToAMMAssignTasks(const QList<sInputToAMMAssignTask>& tasks);
    void FlushChangesToNetwork();
    // Takes a whole assignment message, without sending anything; false, with a trace and nothing
    // changed, when it is short or names a channel beyond the inputs.
    bool SetAMMInputs(const cKVNetMessage& message);

    UBYTE GetNumberOfAMMs() const;
    eMeterType GetAMMMeterSourcePoint() const;
    UBYTE GetAMMInputPAFLSourcePoint() const;
    static bool NumberOfAMMsIsValid(UBYTE number);
    // Whether changing to that number of mixers drops an assigned input.
    bool NumberOfAMMsWillUnassignInputs(UBYTE number) const;
    eAMMNumber GetAMMNumberFromIndex(UBYTE slot) const;
    eAMMNumber GetAMMNumberFromChannelStrip(const sChannelStripKey& key) const;
    sChannelStripKey GetChannelStripKeyFromIndex(UBYTE slot) const;
    sChannelStripKey GetChannelStripKeyFromAMMChannel(eAMMNumber amm, UBYTE input) const;
    // Stores the 128 packed meters and sends each one that changed to the linked drivers.
    void UnpackAndForwardMeters(const cKVNetMessage& message);

Q_SIGNALS:
    void AMMInputsChanged();
    void NumberOfAMMsChanged(UBYTE Number);
    void AMMMeterSourceChanged(UBYTE Point);
    void AMMInputPAFLSourceChanged(UBYTE Point);

private:
    // How a mirrored parameter is kept and how it travels.
    enum eValueForm : UBYTE { FORM_NONE, FORM_GAIN, FORM_BOOL, FORM_BYTE, FORM_WORD, FORM_HOLD_TIME, FORM_THRESHOLD };
    static eValueForm FormOf(UWORD method);
    static UWORD WireLength(eValueForm form);
    // The kept form of a received value, and the value a driver is sent for a kept one.
    static SLONG KeepForm(eValueForm form, const cKVNetMessage& message);
    static void WriteWire(eValueForm form, SLONG kept, cKVNetMessage& message);

    void CreateLinks();
    void MarkToSend();
    // The data lock is held.
    sChannelStripKey& KeyOfSlot(int slot);
    const sChannelStripKey& KeyOfSlot(int slot) const;
    void WriteAssignments(cKVNetMessage& message) const;

    // Data lock: the number of mixers, the assignment table, the two source points and their
    // changed flags. Send lock: the to-send flag. A change takes the data lock, lets it go, then
    // takes the send lock; the tick holds the send lock and then takes the data lock.
    mutable std::mutex mDataMutex;
    std::mutex mSendMutex;
    UBYTE mNumberOfAMMs = 1;
    std::array<std::array<sChannelStripKey, kNumberOfSlots>, kMaximumAMMs> mAssignments{};
    eMeterType mMeterSource = eMeterType(2);
    UBYTE mPAFLSource = 0;
    bool mNumberChanged = false;
    bool mMeterSourceChanged = false;
    bool mPAFLSourceChanged = false;
    bool mAssignmentsChanged = false;
    std::atomic<bool> mToSend{false};

    // Syscall thread only: the kept value of every mirrored parameter, by parameter index.
    std::array<SLONG, kNumberOfParameters> mValues{};
};
