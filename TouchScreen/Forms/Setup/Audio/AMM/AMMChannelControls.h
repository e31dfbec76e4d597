#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QByteArray>
#include <QPixmap>
#include <QPointer>

class cCPRHighlightWidget;
class cColouredWidget;
class cFormBase;
class cImageWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUIAutoMicMixerManager;
class cUserControlDriverWrapper;
class cUserControlMeter;

// The skin of the priority level fader: the AMM groove, lit while the fader is attached to the
// screen's rotary, and the AMM knob.
class cAMMFaderStyle : public cFaderImageData
{
public:
    explicit cAMMFaderStyle(cFaderWidget* fader);
    ~cAMMFaderStyle() override;

    // Gives the fader this skin unless it already has it.
    static void SetFaderStyle(cFaderWidget* fader);

    void CreateFader() override;
    void CreateBackground() override;

private:
    QPixmap mGroove;
    QPixmap mGrooveSelected;
};

// One of the eight strips of the AMM screen's bottom panel: the AMM channel at one index, with
// its input's number and name, the On switch, the AMM gain meter in the colour of its AMM, the
// mute indicator and the AMM bypass overlay; chair and solo in NOM mode, the priority level fader
// with its value box in Vintra mode. Every value is a parameter of the UI AMM manager indexed by
// the input's number; the links follow the strip when it is pointed at another index.
class cAMMChannelControls : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr UBYTE kNoAMM = 4;

    cAMMChannelControls(UBYTE stripIndex, const cControlData& controlData, cFormBase* parentForm,
                        QWidget* parent = nullptr);
    ~cAMMChannelControls() override;

    // "<screen> AMMChannelControls <strip> <what> Driver"; empty, traced, when it does not fit a
    // net object's name.
    static QByteArray DriverName(eTouchScreenType type, UBYTE stripIndex, const char* what);

    void SetAMMChannelIndex(UBYTE index);
    void SetNOMMode(bool nomMode);

    UBYTE StripIndex() const { return mStripIndex; }
    UBYTE AMMChannelIndex() const { return mAMMChannelIndex; }
    UBYTE AMMNumber() const { return mAMMNumber; }
    bool IsNOMMode() const { return mNOMMode; }
    cChannel* Channel() const { return mChannel.data(); }
    QString Description() const;

    cSwitchWidget* OnSwitch() const { return mOnSwitch; }
    cSwitchWidget* ChairSwitch() const { return mChairSwitch; }
    cSwitchWidget* SoloSwitch() const { return mSoloSwitch; }
    cSwitchWidget* MuteCarrier() const { return mMuteCarrier; }
    cSwitchWidget* BypassCarrier() const { return mBypassCarrier; }
    cFaderWidget* PriorityFader() const { return mPriorityFader; }
    cUserControlMeter* Meter() const { return mMeter; }
    cImageWidget* ActiveBackground() const { return mActiveBackground; }
    cImageWidget* DisabledBackground() const { return mDisabledBackground; }
    cImageWidget* MuteIndicator() const { return mMuteIndicator; }
    cImageWidget* BypassOverlay() const { return mBypassOverlay; }
    cImageWidget* MeterBackground(int amm) const;
    QWidget* MeterHolder() const { return mMeterHolder; }
    cColouredWidget* PriorityPressArea() const { return mPriorityPressArea; }
    cTextDisplay* PriorityValueText() const { return mPriorityValueText; }
    cCPRHighlightWidget* PriorityHighlight() const { return mHighlight; }

public Q_SLOTS:
    void SyncUI();
    void CheckOn();
    void CheckMuteVisbility();
    void BypassedChanged();
    void SetDescription();
    void PriorityLevelPressed();

private:
    void CreateUI();
    void CreateDrivers(UBYTE stripIndex);
    void ConnectStaticSignalSlots();
    void CreateAssignments(UBYTE remove);
    void SyncToAMMChannel();
    void ShowDisabled();
    bool HasMonoChannel() const;

    UBYTE mStripIndex;
    cFormBase* mParentForm;
    cUIAutoMicMixerManager* mManager = nullptr;
    UBYTE mAMMChannelIndex = 0;
    QPointer<cChannel> mChannel;
    UBYTE mAMMNumber = kNoAMM;
    bool mNOMMode = false;

    cImageWidget* mActiveBackground = nullptr;
    cImageWidget* mDisabledBackground = nullptr;
    cSwitchWidget* mOnSwitch = nullptr;
    cSwitchWidget* mMuteCarrier = nullptr;
    cSwitchWidget* mBypassCarrier = nullptr;
    cImageWidget* mMuteIndicator = nullptr;
    cSwitchWidget* mChairSwitch = nullptr;
    QWidget* mMeterHolder = nullptr;
    cImageWidget* mMeterBackgrounds[4] = {};
    cUserControlMeter* mMeter = nullptr;
    cImageWidget* mBypassOverlay = nullptr;
    cFaderWidget* mPriorityFader = nullptr;
    cImageWidget* mPriorityValueBox = nullptr;
    cTextDisplay* mPriorityValueText = nullptr;
    cTextDisplay* mUnitText = nullptr;
    cTextDisplay* mPriorityLabel = nullptr;
    cSwitchWidget* mSoloSwitch = nullptr;
    cTextDisplay* mDescription = nullptr;
    cColouredWidget* mPriorityPressArea = nullptr;
    cCPRHighlightWidget* mHighlight = nullptr;

    cSwitchControlDriverWrapper* mOnDriver = nullptr;
    cSwitchControlDriverWrapper* mChairDriver = nullptr;
    cUserControlDriverWrapper* mPriorityDriver = nullptr;
    cSwitchControlDriverWrapper* mSoloDriver = nullptr;
    cUserControlDriverWrapper* mFaderDriver = nullptr;
    cSwitchControlDriverWrapper* mMuteDriver = nullptr;
    cSwitchControlDriverWrapper* mBypassDriver = nullptr;
};
