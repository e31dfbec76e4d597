#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class cChannel;
class cDelayOverviewForm;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

// The delay view's own object: the rack's air temperature (0x1000, a word, 1/256 degree from
// 0x8000 = 0 degrees) and the delay units of the channel's kind (0x1001, an index). Syscall thread.
class cDelayOverviewFormDriver : public cNetObject
{
public:
    cDelayOverviewFormDriver(const char* name, cDelayOverviewForm& view);
    ~cDelayOverviewFormDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    cDelayOverviewForm& mView;
};

// The delay block of the input and mix overviews: the selected channel's delay time in the units
// of the rack's delay settings, and "Bypassed". Unlike the other blocks it links the rack's delay
// object of the selected channel itself, and moves the links when the selection changes. GUI
// thread, but for SetTemperature and SetUnits, which the driver calls.
class cDelayOverviewForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    cDelayOverviewForm(bool halfHeight, const cControlData& controlData, QWidget* parent = nullptr);
    ~cDelayOverviewForm() override;

    // Builds the view, its objects named from the prefix ("Input", "Mix"), and follows the selection.
    void Init(const QString& prefix);

    // Metres per second from degrees Celsius become the value's exponent.
    void SetTemperature(float temperature);
    // An index past the units table (a live unit's) is traced and changes nothing.
    void SetUnits(UBYTE index);

    cChannel* GetChannel() const { return mChannel; }
    // The rack object the value is linked to now; empty while none is.
    const QByteArray& GetLinkedDelayObject() const { return mLinkedObject; }
    cValueWidget* GetValueField() const { return mValueField; }
    cTextDisplay* GetBypassedLabel() const { return mBypassedLabel; }
    cUserControlDriverWrapper* GetValueDriver() const { return mValueDriver; }
    cNetObject* GetDriver() const { return mDriver.get(); }

public Q_SLOTS:
    void ChangeChannel(cChannel* channel);
    void BypassChanged();
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

private:
    void Link(UBYTE remove);

    const bool mHalfHeight;
    cStyledPanel* mPanel = nullptr;
    cValueWidget* mValueField = nullptr;
    cTextDisplay* mBypassedLabel = nullptr;
    QPointer<cChannel> mChannel;
    bool mChannelIsInput = false;
    std::unique_ptr<cDelayOverviewFormDriver> mDriver;
    cUserControlDriverWrapper* mValueDriver = nullptr;
    cSwitchControlDriverWrapper* mBypassDriver = nullptr;
    cSwitchWidget* mBypassSwitch = nullptr;
    QByteArray mLinkedObject;
};
