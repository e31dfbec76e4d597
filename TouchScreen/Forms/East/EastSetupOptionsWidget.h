#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/East/SoftControlBlock.h"

#include <QString>
#include <array>

class cEastSetupForm;
class cFXUnit;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cRadioButtonContainer;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

// The details of one East page in the soft rotary setup: whom the rotaries follow (the selected
// channel, the selected mix or a fixed channel), the fixed channel or FX unit, and for a
// send-levels page the channels at the other end of its six sends. The setup form tells it the
// page's view, asks it for the page to store on Apply and whether it differs from a page.
class cEastSetupOptionsWidget : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr int kSendRows = 6;
    static constexpr int kLockedListEntries = 8;
    static constexpr int kSendsListEntries = 11;

    cEastSetupOptionsWidget(cEastSetupForm* host, UBYTE pageIndex);
    ~cEastSetupOptionsWidget() override;

    void Cancel();
    sSoftControlPage CalculateNewSoftPage() const { return CalculateNewSoftPage(mCurrentSoftPage); }
    sSoftControlPage CalculateNewSoftPage(const sSoftControlPage& base) const;
    bool TestForDirtyStatus(const sSoftControlPage& page) const;
    bool TestForLocalDirtyStatus() const { return TestForDirtyStatus(mCurrentSoftPage); }
    void DisconnectControls();

    void NoneSelected();
    void GateAndCompSelected();
    void GateSelected();
    void CompSelected();
    void SendsSelected();
    void FXSelected();
    void SceneSelected();

    static bool IsNone(const sSoftControlPage& page);
    static bool IsGateAndComp(const sSoftControlPage& page);
    static bool IsGate(const sSoftControlPage& page);
    static bool IsComp(const sSoftControlPage& page);
    static bool IsSends(const sSoftControlPage& page);
    static bool IsFX(const sSoftControlPage& page);
    static bool IsScene(const sSoftControlPage& page);

    const sSoftControlPage& GetCurrentSoftPage() const { return mCurrentSoftPage; }
    void SetCurrentSoftPage(const sSoftControlPage& page) { mCurrentSoftPage = page; }
    UBYTE GetPageIndex() const { return mPageIndex; }
    void SetPageIndex(UBYTE pageIndex) { mPageIndex = pageIndex; }
    eSoftRotaryBlockBehaviour GetBehaviour() const { return mBehaviour; }
    sChannelStripKey GetLockedChannel() const { return mLockedChannel; }
    UBYTE GetLockedFXUnit() const { return mLockedFXUnit; }
    sChannelStripKey GetSendChannel(int row) const { return row >= 0 && row < kSendRows ? mSendChannels[row] : sChannelStripKey(); }
    QString GetTitle() const;
    QString GetChannelName() const;
    QString GetTopFXCaption() const;
    cSwitchWidget* GetBackButton() const { return mBack; }
    cSwitchWidget* GetBehaviourButton(eSoftRotaryBlockBehaviour behaviour) const;
    // The channel types of the two kinds of list, entry by entry.
    static eChannelStripType LockedListType(int index);
    static eChannelStripType SendsListType(int index);

    Q_INVOKABLE QString GetFXParamName(eSoftRotaryBlockType SRBT, UBYTE ControlIndex);

public Q_SLOTS:
    void Back();
    void SetBehaviour(UBYTE Behaviour);
    void ChannelLockedListChanged(int ListIndex);
    void SendsChannelLockedListChanged(int ListIndex);
    void ChannelLockedChannelNumberChanged(UWORD ChannelNumber);
    void ChannelLockedFXChanged(UWORD FXUnit);
    void SendsChannelListChanged(int Row, int ListIndex);
    void SendsChannelChannelNumberChanged(int Row, UWORD ChannelNumber);

    // The same by send row, rows 0 to 5, as each row's list and number run them.
    void SendsTop1ChannelListChanged(int ListIndex) { SendsChannelListChanged(0, ListIndex); }
    void SendsTop1ChannelChannelNumberChanged(UWORD ChannelNumber)
    {
        SendsChannelChannelNumberChanged(0, ChannelNumber);
    }
    void SendsTop2ChannelListChanged(int ListIndex) { SendsChannelListChanged(1, ListIndex); }
    void SendsTop2ChannelChannelNumberChanged(UWORD ChannelNumber)
    {
        SendsChannelChannelNumberChanged(1, ChannelNumber);
    }
    void SendsTop3ChannelListChanged(int ListIndex) { SendsChannelListChanged(2, ListIndex); }
    void SendsTop3ChannelChannelNumberChanged(UWORD ChannelNumber)
    {
        SendsChannelChannelNumberChanged(2, ChannelNumber);
    }
    void SendsBottom1ChannelListChanged(int ListIndex) { SendsChannelListChanged(3, ListIndex); }
    void SendsBottom1ChannelChannelNumberChanged(UWORD ChannelNumber)
    {
        SendsChannelChannelNumberChanged(3, ChannelNumber);
    }
    void SendsBottom2ChannelListChanged(int ListIndex) { SendsChannelListChanged(4, ListIndex); }
    void SendsBottom2ChannelChannelNumberChanged(UWORD ChannelNumber)
    {
        SendsChannelChannelNumberChanged(4, ChannelNumber);
    }
    void SendsBottom3ChannelListChanged(int ListIndex) { SendsChannelListChanged(5, ListIndex); }
    void SendsBottom3ChannelChannelNumberChanged(UWORD ChannelNumber)
    {
        SendsChannelChannelNumberChanged(5, ChannelNumber);
    }

private:
    struct sSendRow
    {
        cListSelectionWidget* mList = nullptr;
        cValueWidget* mNumber = nullptr;
        cTextDisplay* mName = nullptr;
        cListboxControlDriverWrapper* mListDriver = nullptr;
        cUserControlDataRepresenter* mNumberDriver = nullptr;
    };

    void CreateDetailedSetupGUI();
    void SetSoftRotaryBlockTypes(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom);
    void SelectView(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom, eSoftRotaryBlockBehaviour behaviour,
                    bool sends);
    void SelectBehaviourButton(eSoftRotaryBlockBehaviour behaviour);
    void ShowLockedChannel(eChannelStripType type, UBYTE number, bool sendsList);
    void ShowSendRow(int row, const sChannelStripKey& key);
    void ShowFXTexts();
    QString DriverName(const char* format) const;
    // The FX rack's unit of the locked FX unit number; null without one.
    const cFXUnit* LockedFXUnit() const;
    cListSelectionWidget* ChannelList() const;

    cEastSetupForm* mHost;
    bool mInhibitDirtyTest = false;
    sSoftControlPage mCurrentSoftPage;
    UBYTE mPageIndex;
    eSoftRotaryBlockType mTopBlockType = SRBT_NONE;
    eSoftRotaryBlockType mBottomBlockType = SRBT_NONE;
    eSoftRotaryBlockBehaviour mBehaviour = SRBB_CHANNEL_LOCKED;
    sChannelStripKey mLockedChannel;
    UBYTE mLockedFXUnit = 0;
    std::array<sChannelStripKey, kSendRows> mSendChannels{};
    std::array<eRGBLEDColours, kSendRows> mRotaryColours{};

    QString mTitleText;
    cStyledPanel* mBackground = nullptr;
    cSwitchWidget* mBack = nullptr;
    cStyledPanel* mBehaviourPanel = nullptr;
    cStyledPanel* mBlankPanel = nullptr;
    cStyledPanel* mSendsPanel = nullptr;
    cStyledPanel* mFXPanel = nullptr;
    cStyledPanel* mScenesPanel = nullptr;
    cSwitchWidget* mFollowSel = nullptr;
    cSwitchWidget* mFollowMix = nullptr;
    cSwitchWidget* mChannelLocked = nullptr;
    cRadioButtonContainer* mBehaviourButtons = nullptr;
    cStyledPanel* mLockedPanel = nullptr;
    cListSelectionWidget* mLockedList = nullptr;
    cListSelectionWidget* mSendsLockedList = nullptr;
    cListboxControlDriverWrapper* mLockedListDriver = nullptr;
    cListboxControlDriverWrapper* mSendsLockedListDriver = nullptr;
    cTextDisplay* mChannelCaption = nullptr;
    cValueWidget* mChannelNumber = nullptr;
    cUserControlDataRepresenter* mChannelNumberDriver = nullptr;
    cTextDisplay* mChannelName = nullptr;
    cTextDisplay* mFXCaption = nullptr;
    cValueWidget* mFXUnit = nullptr;
    cUserControlDataRepresenter* mFXUnitDriver = nullptr;
    std::array<sSendRow, kSendRows> mSendRows{};
    // Caption, unit name and three parameter names, top then bottom.
    std::array<std::array<cTextDisplay*, 5>, 2> mFXTexts{};
};
