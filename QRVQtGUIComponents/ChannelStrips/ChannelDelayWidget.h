#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class cBindingTable;
class cChannel;
class cKVCCFormat;
class cLabeledComponent;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

// The units a channel delay is shown in. A delay is a 16-bit count of samples at 96 kHz; metres
// and feet take the speed of sound from the air temperature.
struct sChannelDelayUnits
{
    static constexpr UBYTE kCount = 4;
    // Null, traced, for an index past the last.
    static const char* Name(UBYTE index);
    static const cKVCCFormat* Format(UBYTE index);
    static bool IsDistance(UBYTE index);
    // Metres per second at T degrees Celsius.
    static float SpeedOfSound(float temperature);
};

// One channel's delay panel: type and number, name, the delay value field and its In/Out switch,
// bound to the delay time (0x1000) and bypass (0x1001) of the channel's delay intermediate on the
// rack. Inputs take up to 32767 samples, mixes up to 65535. GUI thread.
class cChannelDelayWidget : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr UWORD kDelayParameter = 0x1000;
    static constexpr UWORD kBypassParameter = 0x1001;

    cChannelDelayWidget(UBYTE delayUnits, float temperature, QSize size, const cControlData& controlData,
                        cChannel* channel, QWidget* parent = nullptr);
    ~cChannelDelayWidget() override;

    // Links the value field and the switch to the channel's delay intermediate, or with the flag
    // set takes the links away. Only a left-hand or mono channel links.
    void CreateAssignments(UBYTE remove);
    void SetTemperature(float temperature);
    void DelayUnitsChanged(UBYTE units);

    cChannel* GetChannel() const;
    cValueWidget* GetValueWidget() const { return mValueWidget; }
    cSwitchWidget* GetBypassSwitch() const { return mBypassSwitch; }
    cTextDisplay* GetNameDisplay() const { return mNameDisplay; }
    cTextDisplay* GetTitleDisplay() const { return mTitleDisplay; }
    cUserControlDriverWrapper* GetValueDriver() const;
    cSwitchControlDriverWrapper* GetBypassDriver() const;
    // The intermediate the panel links to; empty when it links nowhere.
    const QByteArray& GetTargetObject() const { return mTargetObject; }
    bool IsLinked() const { return mLinked; }
    // The title: short type name and number ("5/6" for a stereo input pair), or a Main's
    // description.
    static QString Title(const cChannel* channel);

public Q_SLOTS:
    void ChannelNameChanged(QString name);

private:
    void CreateUI(UBYTE delayUnits, float temperature);
    void Bind(UBYTE delayUnits);
    int TargetIndex() const;

    QPointer<cChannel> mChannel;
    cTextDisplay* mNameDisplay = nullptr;
    cTextDisplay* mTitleDisplay = nullptr;
    cValueWidget* mValueWidget = nullptr;
    cLabeledComponent* mLabelBlock = nullptr;
    cSwitchWidget* mBypassSwitch = nullptr;
    cStyledPanel* mBackground = nullptr;
    // The value field's and the switch's drivers and links.
    std::unique_ptr<cBindingTable> mBindings;
    // The rows name their drivers through these for as long as the table lives.
    QByteArray mValueDriverName;
    QByteArray mBypassDriverName;
    QByteArray mTargetObject;
    bool mLinked = false;
};
