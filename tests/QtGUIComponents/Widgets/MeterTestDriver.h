#pragma once

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/MeterNet.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <QObject>

#include <algorithm>
#include <memory>

// The display driver the driver layer gives a meter-like widget: a real meter object of that
// name, with the wrappers' ballistics (instant attack, 1.5 dB decay per value, no peak hold),
// forwarding every value on the syscall thread with the peak never below the level.
class cTestMeterDisplayDriver : public cMeterDisplayDriverBase
{
public:
    static constexpr SWORD kAttackStep = 32767;
    static constexpr SWORD kDecayStep = -384;

    cTestMeterDisplayDriver(cMeterDriverBase* meter, const char* name)
        : cMeterDisplayDriverBase(name, kAttackStep, kDecayStep, false, 0), mMeter(meter)
    {
        mMeter->SetName(name);
    }

    void NewMeterValueLog(SWORD level, SWORD peak) override { mMeter->NewMeterValueLog(level, std::max(peak, level)); }
    void SetDisplayStateToggle(bool state) override { mMeter->SetDisplayStateToggle(state); }

    cMeterNet& Object() const { return *static_cast<cMeterNet*>(GetAudioObject()); }

private:
    cMeterDriverBase* mMeter;
};

// Owns the display driver of one widget as the driver layer's wrapper does: created under the
// messages-poll lock, deleted under it on the widget's first AboutToBeDeleted(), linked only
// once the widget is set up.
class cTestMeterWrapper : public QObject
{
public:
    cTestMeterWrapper(cMeterWidgetBase* widget, const char* name) : mWidget(widget)
    {
        {
            cMessagesPollLocker locker;
            mDriver = std::make_unique<cTestMeterDisplayDriver>(widget, name);
        }
        mConnection = QObject::connect(
            widget, &cMeterWidgetBase::AboutToBeDeleted, this, [this] { MeterWidgetAboutToBeDeleted(); },
            Qt::DirectConnection);
    }
    ~cTestMeterWrapper() override
    {
        cMessagesPollLocker locker;
        mDriver.reset();
    }

    // Puts the meter object's level parameter (the raw one for a widget without ballistics) on
    // the inform list of the source's parameter, and shows the widget connected.
    bool Link(cKVNetTestSystem& system, const cNetObject& source, UWORD sourceParameter)
    {
        if (mDriver == nullptr || !mWidget->IsSetUp())
        {
            DebugErrTrace(TRACE_HERE, "Don't attempt to Link() before Setup()");
            return false;
        }
        const UWORD target = mWidget->UseDisplayValueNoBallistics() ? cMeterNet::kLevelAndPeakParameter
                                                                     : cMeterNet::kLevelParameter;
        AddListener(system, source, sourceParameter, mDriver->Object(), target, false);
        mWidget->SetConnected(true);
        return true;
    }

    cTestMeterDisplayDriver* Driver() const { return mDriver.get(); }
    int Deletions() const { return mDeletions; }

private:
    void MeterWidgetAboutToBeDeleted()
    {
        ++mDeletions;
        QObject::disconnect(mConnection);
        cMessagesPollLocker locker;
        mDriver.reset();
    }

    cMeterWidgetBase* mWidget;
    std::unique_ptr<cTestMeterDisplayDriver> mDriver;
    QMetaObject::Connection mConnection;
    int mDeletions = 0;
};

// A level for the meter object's ballistics parameter: SWORD big-endian, then the reset byte.
inline void SendMeterLevel(cKVNetTestSystem& system, const cNetObject& meter, SWORD level)
{
    SendParameterBytes(system, meter, cMeterNet::kLevelParameter,
                       {UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF), 0});
}
