#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/NameChangeListener.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/UserPermissions.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QPointer>
#include <QString>

class cChannelColourSelectWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cNamePopup;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchWidget;
class cUserControlDataRepresenter;
class cValueWidget;
struct sRepresentedData;
struct Ui_cNameAndColourForm;

// The rack's "Name & Colour" tab: the user picks a channel type and a range of its channels, then
// colours the range at once, resets its colours or names to the defaults after a question, or
// renames a single channel through the name popup. A stereo input pair is named and coloured as
// one. Everything goes through the UI name and colour manager; the form keeps no names of its
// own and listens to the one channel it shows while a single channel is selected.
//
// GUI thread. The manager tells a change from the rack on the syscall thread; the form shows it
// on the GUI thread.
class cNameAndColourForm : public cFormBase, public cNameChangeListener, public cColourChangeListener
{
    Q_OBJECT

public:
    // The type list's order, with the type of each row.
    static constexpr int kNumberOfTypes = 15;
    static const eChannelStripType kTypes[kNumberOfTypes];

    cNameAndColourForm(const cControlData& controlData, cFormBase* parent);
    ~cNameAndColourForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

    // The selection, 0-based channel numbers of the current type.
    eChannelStripType CurrentType() const { return mCurrentType; }
    UWORD StartChannel() const { return mStartChannel; }
    UWORD EndChannel() const { return mEndChannel; }
    bool IsListening() const { return mListening; }
    QString SelectedChannelsString() const;
    // The name of an LCD colour as the form's messages give it; "" for a value past the colours.
    static QString ColourName(eLCDBacklightColours colour);

    cListSelectionWidget* TypeList() const { return mTypeList; }
    cUserControlDataRepresenter* StartDriver() const { return mStartRepresenter; }
    cUserControlDataRepresenter* EndDriver() const { return mEndRepresenter; }
    cLabeledComponent* RangeStartEdit() const;
    cLabeledComponent* RangeEndEdit() const;
    cSwitchWidget* SelectAllButton() const;
    cSwitchWidget* NameEditButton() const;
    cSwitchWidget* NameResetButton() const;
    cSwitchWidget* ColourResetButton() const;
    cChannelColourSelectWidget* ColourSelect() const;
    cStyledPanel* ChannelPanel() const;
    cStyledPanel* NamePanel() const;
    cStyledPanel* ColourPanel() const;
    cNamePopup* NamePopup() const { return mNamePopup; }
    cPopupMessage* ColourResetPopup() const { return mColourResetPopup; }
    cPopupMessage* NameResetPopup() const { return mNameResetPopup; }
    cPermissionBlockingWidget* FormBlocker() const { return mFormBlocker; }
    // Over the name edit button, the name reset button, the colour selector and its reset button.
    cPermissionBlockingWidget* ControlBlocker(int index) const;

public Q_SLOTS:
    void ChannelTypeChanged(int ChannelType);
    void StartChannelChanged();
    void EndChannelChanged();
    void SelectAllChannels();
    void ColourResetButtonPressed();
    void ApplyColour(eLCDBacklightColours Colour);
    void NameResetButtonPressed();
    void NameEditButtonPressed();
    void ApplyName(QString Name);
    void MixerConfigurationChanged();

private:
    static constexpr int kControlBlockers = 4;

    void CreateUI();
    void UpdateNameAndColourControls();
    void ListenToNameAndColourChanges(eChannelStripType type, UWORD number);
    void StopListeningToNameAndColourChanges();
    bool IsListenedKey(sChannelStripKey key) const;
    void ApplyNameChanges(const QString& name);
    void ResetNames();
    void ApplyColourChanges(eLCDBacklightColours colour);
    QString ColourResetMessage() const;
    QString NameResetMessage() const;
    void UpdatePermissions();
    void SetPermissionBlockingWidgets(eUserPermissions permission);
    // Whether inputs number and number + 1 (0-based, number even) are one stereo input.
    static bool IsStereoInputPair(UWORD number);
    // The question popup, the one before it deleted.
    cPopupMessage* AskQuestion(QPointer<cPopupMessage>& slot, const QString& title, const QString& text);
    void DisconnectRangeFromExternalControl();
    const sRepresentedData* CurrentData() const;
    QString NumberText(UWORD number) const;
    static cUINameColourManager* Names();

    Ui_cNameAndColourForm* mUi = nullptr;
    cListSelectionWidget* mTypeList = nullptr;
    cListboxControlDriverWrapper* mTypeDriver = nullptr;
    cValueWidget* mStartValue = nullptr;
    cValueWidget* mEndValue = nullptr;
    cUserControlDataRepresenter* mStartRepresenter = nullptr;
    cUserControlDataRepresenter* mEndRepresenter = nullptr;
    UWORD mStartChannel = 0;
    UWORD mEndChannel = 0;
    cNamePopup* mNamePopup = nullptr;
    sChannelStripKey mListenedKey{CST_NONE, 0};
    bool mListening = false;
    eChannelStripType mCurrentType = CST_INPUT;
    QPointer<cPopupMessage> mColourResetPopup;
    QPointer<cPopupMessage> mNameResetPopup;
    cPermissionBlockingWidget* mControlBlockers[kControlBlockers] = {};
    cPermissionBlockingWidget* mFormBlocker = nullptr;
};
