#include "fuzz/QtGUIComponents/KVNetDrivers/DriverObjectsFuzzEntry.h"

#include "KVNet/Core/FaderLookup.h"
#include "fuzz/QtGUIComponents/KVNetDrivers/GEQAndAnalyserFuzzParts.h"
#include "fuzz/QtGUIComponents/KVNetDrivers/PEQGraphFuzzParts.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraphDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateTypeWatcher.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/InfiniteDeltaDriver.h"
#include "QtGUIComponents/KVNetDrivers/KVCCExponentSwitcher.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/NonLinearContCntrDriver.h"
#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchNonPollingDriver.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDeltaDriver.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr UBYTE kTickSelector = 0xFF;
constexpr ULONG kMostMessagesPerStep = 10000;
// The EQ object's parameters, one past its last included.
constexpr int kPEQBands = 4;
constexpr int kPEQMethods = 8 * kPEQBands + 2;
constexpr int kCompressorMethods = cCompressorGraphDriver::kNumberOfParameters + 1;

} // namespace

// The stand-ins the set's parts hold: named, since the set itself is not file-local.
namespace DriverObjectsFuzzParts {

// A control with nothing to draw: its position is what the driver leaves.
class cFuzzUserControl : public cUserControl
{
public:
    cFuzzUserControl()
        : cUserControl({})
    {
    }
    ~cFuzzUserControl() override { SignalDeletion(); }
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
    void SetCurrentPos(float position) override { mCurrentPos = position; }
    void UpdateToPos(float position) override { mCurrentPos = position; }
};

// A lamp that keeps the last state it was given.
class cFuzzLED : public cLEDWidgetBase
{
public:
    void SetLED(UBYTE state) override { mState = state; }
    UBYTE mState = 0;
};

// An endless rotary reduced to the sum of its deltas.
class cFuzzEndlessRotary : public cInfiniteDeltaDriver
{
public:
    explicit cFuzzEndlessRotary(const char* name) : cInfiniteDeltaDriver(name) {}
    ~cFuzzEndlessRotary() override { DestroyAudioObject(); }
    void WriteDelta(SWORD delta) override { mTurned += delta; }
    long mTurned = 0;
};

} // namespace DriverObjectsFuzzParts

namespace {

void Deliver()
{
    DeliverQueuedUntilSettled(kMostMessagesPerStep);
}

void Tick()
{
    cKVNetMessage tick;
    tick.mConnectionId = LOCAL_CONNECTION_ID;
    tick.mDestination = 0;
    tick.mSource = INVALID_HANDLE;
    tick.mMethod = M_REG_TICK;
    SyscallSendMessage(tick);
    Deliver();
}

bool IsFraction(float value)
{
    return value >= 0.0f && value <= 1.0f;
}

} // namespace

using namespace DriverObjectsFuzzParts;

struct cDriverObjectsFuzzSet::sParts
{
    cFaderLookup mLaw{FADER_LAW_0DB_POSITION};
    cQtSignalSlotContinuousControllerDriver mFader{"Fuzz Fader", 0x1000, 0x3000, true};
    cQtSignalSlotSwitchDriver mSwitch{"Fuzz Switch"};
    cQtSignalSlotListBoxDriver mList{"Fuzz List", {4, 9, 4, 2}};
    cQtSignalSlotMeterDriver mMeter{"Fuzz Meter"};
    cQtSignalSlotStringDriver mText{"Fuzz Text"};
    std::array<cFuzzUserControl, 4> mControls;
    std::vector<cUserControlDriverWrapper*> mWrappers;
    cKVCCValueInterpreterQObject mPadded{32768, &FORMAT_PADDED_GAIN_DB};
    std::unique_ptr<cKVCCExponentSwitcher> mPad;
    cComboBoxWidget mCombo;
    cComboBoxSwitchDriverQObject* mComboDriver;
    cSwitchWidgetDriver mButton{nullptr, "Fuzz Button"};
    cFuzzLED mLamp;
    cPeakLEDWrapper* mPeakLamp;
    cMeterWidgetDisplayDriver mWidgetMeter{nullptr, "Fuzz Widget Meter", kMeterAttackStep, kMeterDecayStep, false, 0};
    cFuzzEndlessRotary mEndless{"Fuzz Endless"};
    cPEQNetObject mPeq{nullptr, "Fuzz PEQ", kPEQBands};
    cQtSignalSlotSwitchNonPollingDriver mMomentary{"Fuzz Momentary"};
    // The processing graphs: made and named by Init, which takes the messages-poll lock itself.
    cCompressorGraphWidget mCompressor;
    cGateGraph mGate;
    cCompressorTypeWatcher mCompressorType{"Fuzz Compressor Type"};
    cGateTypeWatcher mGateType{"Fuzz Gate Type"};
    std::vector<UWORD> mHandles;
    cGEQAndAnalyserFuzzParts mGEQAndAnalyser;
    cPEQGraphFuzzParts mPEQGraphs;

    sParts()
    {
        mWrappers.push_back(new cUserControlDriverWrapper(&FORMAT_GAIN_DB_1DP, &mControls[0], "Fuzz Linear", 100, 200,
                                                          true, nullptr, cUserControl::LINEAR));
        mWrappers.push_back(new cUserControlDriverWrapper(&FORMAT_FREQ_HZ, &mControls[1], "Fuzz Delta", 0, 40, false,
                                                          nullptr, cUserControl::DELTA));
        mWrappers.push_back(new cUserControlDriverWrapper(&FORMAT_NO_UNITS, &mControls[2], "Fuzz Delayed", 0, 499,
                                                          false, nullptr, cUserControl::DELAYED_DELTA));
        mWrappers.push_back(
            new cUserControlDriverWrapper(&FORMAT_GAIN_DB_1DP, &mControls[3], "Fuzz Law", &mLaw, nullptr));
        mPad = std::make_unique<cKVCCExponentSwitcher>("Fuzz Pad", &mPadded, 0.0, -5120.0);
        mCombo.addItems({"A", "B", "C", "D", "E"});
        mComboDriver = new cComboBoxSwitchDriverQObject(&mCombo, "Fuzz Combo", nullptr);
        mPeakLamp = new cPeakLEDWrapper(&mLamp, "Fuzz Peak L", "Fuzz Peak R");
        mCompressor.Init("Fuzz Compressor Graph");
        mGate.Init("Fuzz Gate Graph");
        for (const char* name : {"Fuzz Fader", "Fuzz Switch", "Fuzz List", "Fuzz Meter", "Fuzz Text", "Fuzz Linear",
                                 "Fuzz Delta", "Fuzz Delayed", "Fuzz Law", "Fuzz Pad", "Fuzz Combo", "Fuzz Button",
                                 "Fuzz Peak L", "Fuzz Peak R", "Fuzz Widget Meter", "Fuzz Endless", "Fuzz PEQ",
                                 "Fuzz Momentary", "Fuzz Compressor Graph", "Fuzz Gate Graph",
                                 "Fuzz Compressor Type", "Fuzz Gate Type"}) {
            const cNetObject* object = gRegistryRouter->FindObjectByName(name);
            mHandles.push_back(object != nullptr ? object->GetHandle() : INVALID_HANDLE);
        }
        // After the others, so that the seeds keep their objects' numbers.
        mGEQAndAnalyser.AppendHandles(mHandles);
        mPEQGraphs.AppendHandles(mHandles);
    }

    ~sParts()
    {
        cMessagesPollLocker lock;
        mPad.reset();
    }

    bool InRange() const
    {
        for (const cFuzzUserControl& control : mControls) {
            if (!IsFraction(control.CurrentPosition()))
                return false;
        }
        // A state past the list is kept as it came, never clamped and sent back.
        if (!mComboDriver->IsUnknown()
            && (mComboDriver->ReadSwitch() >= mCombo.count() || mComboDriver->Position() > (mCombo.count() - 1) * 256))
            return false;
        if (mLamp.mState > 1)
            return false;
        if (mPeq.NumberOfBands() != kPEQBands)
            return false;
        if (mCompressor.Ratio() > kLastRatioIndex || !(mCompressor.Depth() >= 0.0f && mCompressor.Depth() <= 60.0f))
            return false;
        if (!(mGate.Depth() >= 0.0f && mGate.Depth() <= 60.0f) ||
            !(mGate.Threshold() >= -72.0f && mGate.Threshold() <= 12.0f))
            return false;
        const int count = mList.GetCount();
        const UWORD position = mList.GetPosition();
        if (position != cQtSignalSlotListBoxDriver::kNotInListPosition && position > (count - 1) * 256)
            return false;
        if (mList.GetCurrentIndex() < -1 || mList.GetCurrentIndex() >= count)
            return false;
        if (!IsFraction(mFader.GetValue()) || !IsFraction(mMeter.GetValue()) || !IsFraction(mMeter.GetPeak()))
            return false;
        if (mMeter.GetPeakLevel() < mMeter.GetLevel())
            return false;
        for (cUserControlDriverWrapper* wrapper : mWrappers) {
            auto* delta = dynamic_cast<cUserControlCCDeltaDriver*>(wrapper->GetValueInterpreter());
            if (delta != nullptr && (delta->GetAccumulator() <= -cUserControlCCDeltaDriver::kLargestDivisor
                                     || delta->GetAccumulator() >= cUserControlCCDeltaDriver::kLargestDivisor)) {
                return false;
            }
            auto* law = dynamic_cast<cNonLinearContCntrDriver*>(wrapper->GetValueInterpreter());
            if (law != nullptr
                && (law->GetLinearValue() > law->GetLinearUpper() || law->GetdBValue() < law->GetControllerRangeLower()
                    || law->GetdBValue() > law->GetControllerRangeUpper())) {
                return false;
            }
        }
        return mGEQAndAnalyser.InRange() && mPEQGraphs.InRange();
    }
};

cDriverObjectsFuzzSet::cDriverObjectsFuzzSet()
{
    cMessagesPollLocker lock;
    mParts = std::make_unique<sParts>();
}

cDriverObjectsFuzzSet::~cDriverObjectsFuzzSet()
{
    // The controls take their drivers with them; the queue keeps nothing for objects that went.
    mParts.reset();
    gRegistryRouter->DiscardQueuedMessages();
    QCoreApplication::processEvents();
}

bool RunDriverObjectsFuzzInput(cDriverObjectsFuzzSet& set, const UBYTE* data, size_t size)
{
    cDriverObjectsFuzzSet::sParts& parts = set.Parts();
    size_t at = 0;
    while (at + 3 <= size) {
        const UBYTE selector = data[at];
        const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
        const size_t target = selector % parts.mHandles.size();
        // The EQ object, the compressor graph and the parametric graphs have more parameters
        // than the others' eight.
        const UWORD handle = parts.mHandles[target];
        const int graphParameters = parts.mPEQGraphs.ParameterCount(handle);
        const int methods = handle == parts.mPeq.GetHandle()                     ? kPEQMethods
                            : handle == parts.mCompressor.Driver()->GetHandle() ? kCompressorMethods
                            : graphParameters > 0                                ? graphParameters
                                                                                 : 8;
        const UWORD method = UWORD(PARAMETER_BASE + data[at + 1] % methods);
        at += 3;
        if (selector == kTickSelector) {
            Tick();
            continue;
        }
        cKVNetMessage message(static_cast<UWORD>(length));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = parts.mHandles[target];
        message.mSource = INVALID_HANDLE;
        message.mMethod = method;
        if (length != 0)
            message.SetDataBufferBytes(data + at, int(length), 0);
        at += length;
        SyscallSendMessage(message);
        Deliver();
    }
    Tick();
    Tick();
    // Texts and queued signals are made on this thread, as on the GUI thread.
    QCoreApplication::processEvents();
    return parts.InRange();
}
