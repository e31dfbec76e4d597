#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "Surface/Core/Strips/StripTypes.h"

#include <QPointer>
#include <QString>

#include <memory>

class cCustomRotaryPopup;
class cFormBase;
class cImageWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cRotaryAssignWidget;
class cStyledPanel;
class cSwitchWidget;
struct Ui_cCustomRotarySelectWidget;

// The editor of one custom rotary of the surface: "Custom n", a list of what the rotary controls
// and, for a send level, the chosen strip with "Set Channel" and a cross while the strip is
// missing from the mixer configuration. Every choice goes to the UI custom rotary manager at
// once; a change made elsewhere comes back from it. The send level's strip is remembered while
// another mode is chosen, so that going back to "Send Level" restores it.
class cCustomRotarySelectWidget : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr int kNumberOfModes = 7;
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 105;

    // The form hosts the list's popup and names the screen; it must outlive the widget's use.
    cCustomRotarySelectWidget(eCustomRotaryId id, cFormBase* form, QWidget* parent);
    ~cCustomRotarySelectWidget() override;

    // In "Send Level" whether the strip is in the current configuration; true in other modes.
    bool IsSelectionValid() const;
    // The list text of a mode, empty for an unknown one.
    static QString ModeText(eCustomRotaryMode mode);

    eCustomRotaryId GetId() const { return mId; }
    const sCustomRotaryDefinition& GetDefinition() const { return mDefinition; }
    sChannelStripKey GetSendLevelChannel() const { return mSendLevelChannel; }
    cListSelectionWidget* ModeList() const { return mModeList; }
    cListboxControlDriverWrapper* ListboxDriver() const { return mListboxDriver; }
    cRotaryAssignWidget* RotaryAssignWidget() const { return mRotaryAssignWidget; }
    cCustomRotaryPopup* Popup() const { return mPopup; }
    cSwitchWidget* SetupButton() const;
    cImageWidget* ValidImage() const;
    cLabeledComponent* FunctionComponent() const;

public Q_SLOTS:
    void OpenPopup();
    void UpdateIsValidState();
    void CustomRotaryModeChanged(int Index);
    void ChannelSelectApplyPressed();
    void CustomRotarySettingChanged(eCustomRotaryId CustomID, sCustomRotaryDefinition CustomRotaryDefinition);

private:
    void CreateUI();
    void ConnectSignalSlots();
    void SyncUI();
    void ShowSendLevelControls(bool shown);
    void Send();

    std::unique_ptr<Ui_cCustomRotarySelectWidget> mUi;
    eCustomRotaryId mId;
    QPointer<cFormBase> mForm;
    cListSelectionWidget* mModeList = nullptr;
    cListboxControlDriverWrapper* mListboxDriver = nullptr;
    cRotaryAssignWidget* mRotaryAssignWidget = nullptr;
    cCustomRotaryPopup* mPopup = nullptr;
    sCustomRotaryDefinition mDefinition;
    sChannelStripKey mSendLevelChannel{CST_MONO_AUX, 0};
};
