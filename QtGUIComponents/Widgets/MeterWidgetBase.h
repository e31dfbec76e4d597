#pragma once

#include "KVNet/Core/MeterDriverBase.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

// The base of every meter-like widget: a squishable widget fed through the meter driver
// interface. AboutToBeDeleted() is emitted by each derived destructor before it destroys its
// members, and again by this destructor; a receiver lets go on the first.
class cMeterWidgetBase : public cSquishableWidget, public cMeterDriverBase
{
    Q_OBJECT

public:
    explicit cMeterWidgetBase(QWidget* parent = nullptr);
    ~cMeterWidgetBase() override;

    void SetName(const char* name) override;
    virtual void SetConnected(bool connected) = 0;
    virtual void IgnoreMeterSuppression(bool ignore) = 0;

    bool IsSetUp() const { return mSetUp; }
    void SignalDeletion();

Q_SIGNALS:
    void AboutToBeDeleted();

protected:
    bool mSetUp = false;
};
