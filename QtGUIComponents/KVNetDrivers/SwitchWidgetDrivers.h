#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/LEDObject.h"
#include "KVNet/Core/SwitchObject.h"
#include "QtGUIComponents/Widgets/ControlChangeListener.h"

#include <QObject>

class cLEDWidgetBase;
class cSwitchControl;
class cSwitchControlObject;
class cSwitchControlWidget;
class cUserControlVisibilityManagerInterface;

// A switch state shown by a switch control, or held by the driver alone when there is none.
// Pressed and StateChanged are emitted on the syscall thread; GUI receivers get them queued.
// The control tells the driver of each new state, so its object rests between them; a control
// another driver already listens to is polled on every tick instead.
class cSwitchWidgetDriver : public QObject, public cSwitchBaseDriver, private cControlChangeListener
{
    Q_OBJECT

public:
    cSwitchWidgetDriver(const char* name, cSwitchControl* control, QObject* parent);
    cSwitchWidgetDriver(cSwitchControl* control, const char* name);
    ~cSwitchWidgetDriver() override;

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE state) override;
    // Shows a state without signals and without telling the network: the next tick sends it
    // when it differs. Subclasses map values here.
    virtual void SetSwitchValue(UBYTE state);
    bool ReportsNewStates() const override;

Q_SIGNALS:
    void Pressed(UBYTE Pressed);
    void StateChanged(UBYTE Value);

private:
    void ControlChanged() override;

    cSwitchControl* mControl;
    UBYTE mOwnState = 0;
};

// What a form makes for a switch control: its driver, linked both ways, deleted with the control.
class cSwitchControlDriverWrapper : public QObject
{
    Q_OBJECT

public:
    cSwitchControlDriverWrapper(cSwitchControlWidget* widget, const char* name);
    cSwitchControlDriverWrapper(cSwitchControlObject* object, const char* name);
    // No driver: for subclasses that make their own.
    explicit cSwitchControlDriverWrapper(QObject* parent);
    ~cSwitchControlDriverWrapper() override;

    void Link(const char* remotePath, UWORD remoteParameter, UBYTE remove, UBYTE sync);
    cNetObject* GetAudioObject() const;
    cSwitchWidgetDriver* Driver() const { return mDriver; }

Q_SIGNALS:
    void Pressed(UBYTE Pressed);

public Q_SLOTS:
    void SwitchControlAboutToBeDeleted();

protected:
    void TakeDriver(cSwitchWidgetDriver* driver);

private:
    cSwitchWidgetDriver* mDriver = nullptr;
};

// An LED state shown by an LED widget.
class cLEDWidgetDriver : public cLEDBaseDriver
{
public:
    cLEDWidgetDriver(cLEDWidgetBase* widget, const char* name);
    ~cLEDWidgetDriver() override;

    void WriteLed(UBYTE state) override;
    // A link from the parameter to the LED, synchronised; one way unless asked otherwise.
    void Link(const char* remotePath, UWORD remoteParameter, UBYTE remove, bool bidirectional = false);

private:
    cLEDWidgetBase* mWidget;
};

// A switch state that shows or hides user controls; it only listens.
class cUserControlVisibilityDriver : public cSwitchBaseDriver
{
public:
    cUserControlVisibilityDriver(cUserControlVisibilityManagerInterface* manager, const char* name);
    ~cUserControlVisibilityDriver() override;

    UBYTE ReadSwitch() override { return 0; }
    void WriteSwitch(UBYTE state) override;

private:
    cUserControlVisibilityManagerInterface* mManager;
};

// Lets UBYTE travel in queued signals.
void RegisterSwitchDriverMetaTypes();
