#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitButton.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <array>
#include <string>

class QSignalMapper;
class cFXControlUnitBase;
class cCPRHighlightWidget;
class cChannel;
class cFaderWidget;
class cLabeledComponent;
class cWidgetWithValue;
class cFXInsertControlForm;
class cFXLibraryForm;
class cFXPEQObject;
class cFXRack;
class cFXUnit;
class cFXUniversalBackPanel;
class cFlickableScrollArea;
class cRotaryWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchableColouredPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidgetDriver;
class cSwitchWidget;
class cTextDisplay;
class cTitleToolbar;
class cUserControlDriverWrapper;
class cValueWidget;
class QTimer;
class QWidget;

// The FX screen: a flickable row of the rack's sixteen unit buttons, the front panel (the effect's
// controls) or back panel (patching and settings) of the selected unit, the global tap tempo, the
// library corner and a bottom strip that shows where the unit's input comes from and where its
// output goes, or the insert controls of a unit used as an insert. Panels and insert controls are
// made on first need and kept; the front/back choice is shared by every unit.
class cFXForm : public cFormBase, public cFXUnitParent
{
    Q_OBJECT

public:
    static constexpr int kNumberOfUnits = 16;
    // Taps further apart than this many times the longest tempo are a new start, not a tempo.
    static constexpr double kTapOverrunFactor = 1.2;
    // How long a type change waits for the system builder before the panel is replaced anyway,
    // in 1 ms steps.
    static constexpr int kBuilderWaitSteps = 2000;
    // A program change waits on a timer for an idle system builder.
    bool IsWaitingForBuilder() const;

    cFXForm(const cControlData& controlData, QWidget* parent);
    ~cFXForm() override;

    // Selects the unit the form shows; disconnect: the external controller lets go of its widget.
    // A number outside the rack traces and changes nothing.
    void FXUnitSelected(UBYTE unit, bool disconnect) override;
    int SelectedUnit() const { return mSelectedUnit; }
    bool IsShowingBackPanel() const { return mShowingBackPanel; }

    // The front panel of the unit's current effect type, a child of the parent form (which adds
    // it as a child form): the panel table's class of the type, else the generic panel; every
    // panel but the empty one under the FX "Parameters" permission overlay. Without a unit it
    // traces and gives null.
    static cFXControlUnitBase* CreateFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage*, eMessageResult) override {}

    void SetShowingBackPanel(bool back);
    // Lays out the bottom strip for the selected unit.
    void ResetBottomPanels();

    // What the screen shows, for its tests.
    cFXUnitButton* GetUnitButton(int unit) const;
    QWidget* GetFrontPanel(int unit) const;
    QWidget* GetBackPanel(int unit) const;
    cStyledPanel* GetSendPanel(int unit) const;
    cStyledPanel* GetUnitPanel(int unit) const;
    cStyledPanel* GetReturnPanel(int unit) const;
    cStyledPanel* GetCurrentMixPanel(int unit) const;
    // Made in a turn of the event loop after the screen, or at once when the unit first shows
    // them; shown only while the unit's source is an insert send. Null until made.
    cFXInsertControlForm* GetInsertControlForm(int unit) const;
    // Whether the units' insert controls are still to be made in a later turn.
    bool IsMakingInsertForms() const;
    // The unit's return EQ panel, made on first need: it shows only while its PEQ key is on.
    cFXPEQObject* GetPEQObject(int unit);
    cTextDisplay* GetSourceText(int unit) const;
    cTextDisplay* GetFollowFaderText(int unit) const;
    cTextDisplay* GetFollowMuteText(int unit) const;
    cTextDisplay* GetMultipleTargetsText(int unit) const;
    cTextDisplay* GetFaderLabel(int unit) const;
    cTextDisplay* GetCurrentMixName(int unit) const;
    cStereoReadyMeterContainer* GetSendMeter(int unit) const;
    cStereoReadyMeterContainer* GetReturnMeter(int unit) const;
    cStereoReadyMeterDriverWrapper* GetSendMeterDriver(int unit) const;
    cStereoReadyMeterDriverWrapper* GetReturnMeterDriver(int unit) const;
    cRotaryWidget* GetCurrentMixSendLevel(int unit) const;
    cTextDisplay* GetCurrentMixType(int unit) const;
    cCPRHighlightWidget* GetPEQHighlight(int unit) const;
    QWidget* GetReturnTitle(int unit) const;
    cFXLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    // Shown in the bottom strip while the selected unit's input is an FX send the mixer lacks.
    cTextDisplay* GetNoFXSendsNote() const { return mNoFXSendsNote; }
    cFlickableScrollArea* GetButtonScrollArea() const { return mButtonScrollArea; }
    cValueWidget* GetTapBox() const { return mTapBox; }
    cUserControlDriverWrapper* GetTapDriver() const { return mTapDriver; }
    cSwitchWidget* GetFrontPanelButton() const { return mFrontPanelButton; }
    cSwitchWidget* GetBackPanelButton() const { return mBackPanelButton; }
    cSwitchWidget* GetPEQButton(int unit) const;
    bool IsPEQPopupOpen(int unit) const;
    // The source name of a direct-output source value, empty above 7.
    static QString DirectOutSourceName(UBYTE value);
    // The rack path of a unit's return EQ.
    static std::string ReturnEQPath(int unit);
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    // The return EQ's in/out state as its unit panel shows it, 0 in.
    UBYTE GetReturnEQState(int unit) const;
    cSwitchableColouredPanel* GetEQStatePanel(int unit) const;
    // The links the form holds for a unit's send and return controls.
    const QList<sParameterLinkingCommand>& GetSendLinks(int unit) const;
    const QList<sParameterLinkingCommand>& GetReturnLinks(int unit) const;
    const QList<sParameterLinkingCommand>& GetCurrentMixLinks(int unit) const;
    const QList<sParameterLinkingCommand>& GetInsertInLinks(int unit) const;
    // The current mix channel's send level shows for a mono or stereo aux or FX send only.
    bool IsCurrentMixChannelTypeRelivantForFXSendLevel() const;
    // The bottom strip's faders and switches of a unit, and the names of their drivers.
    cFaderWidget* GetSendFader(int unit) const;
    cFaderWidget* GetReturnFader(int unit) const;
    cSwitchWidget* GetSendPAFL(int unit) const;
    cSwitchWidget* GetSendMute(int unit) const;
    cSwitchWidget* GetReturnPAFL(int unit) const;
    cSwitchWidget* GetReturnMute(int unit) const;
    std::string SendFaderDriverName(int unit) const;
    cUserControlDriverWrapper* GetSendFaderDriver(int unit) const;

public Q_SLOTS:
    void GlobalTapPressed(long TimeStamp);
    void FrontPanelButton();
    void BackPanelButton();
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);
    void ExpandedIOTypeChanged(cFXUnit* FXUnit);
    void ReceivePointUpdated(cFXUnit* FXUnit);
    void SendPointUpdated(cFXUnit* FXUnit);
    void PEQButtonPressedRequested(int FXNumber);
    void DirectOutSource(UBYTE value);
    void DirectOutFollowFader(UBYTE value);
    void DirectOutFollowMute(UBYTE value);
    void UpdateFXPanel();
    void Resize();
    void SurfacePAFLChanged(UBYTE number);
    // A new mixer or input configuration renumbers the mixes and pairs: every unit's links are
    // remade. The form shows no recall of its own, so ShowRecall changes nothing here.
    void MixerConfigurationChanged(bool ShowRecall);
    // A new current mix moves every unit's send-level link to that mix.
    void MixChannelChanged(cChannel* channel);
    void CurrentMixChannelNameChanged();
    void InputConfigurationChanged();

private:
    void HideHelpOnSettingsScreens();
    struct sUnitStrip
    {
        cStyledPanel* mSendPanel = nullptr;
        cStyledPanel* mUnitPanel = nullptr;
        cStyledPanel* mReturnPanel = nullptr;
        cStyledPanel* mCurrentMixPanel = nullptr;
        cTextDisplay* mCurrentMixName = nullptr;
        cTextDisplay* mCurrentMixTitle = nullptr;
        cTextDisplay* mCurrentMixType = nullptr;
        QWidget* mCurrentMixSendComponent = nullptr;
        cRotaryWidget* mCurrentMixSendLevel = nullptr;
        cUserControlDriverWrapper* mCurrentMixSendDriver = nullptr;
        cCPRHighlightWidget* mPEQHighlight = nullptr;
        cTextDisplay* mSendTitle = nullptr;
        cTextDisplay* mSource = nullptr;
        cTextDisplay* mFollowFader = nullptr;
        cTextDisplay* mFollowMute = nullptr;
        cTextDisplay* mFaderLabel = nullptr;
        cStereoReadyMeterContainer* mSendMeter = nullptr;
        cStereoReadyMeterDriverWrapper* mSendMeterDriver = nullptr;
        cStereoReadyMeterContainer* mReturnMeter = nullptr;
        cStereoReadyMeterDriverWrapper* mReturnMeterDriver = nullptr;
        cFaderWidget* mSendFader = nullptr;
        cLabeledComponent* mSendFaderComponent = nullptr;
        cWidgetWithValue* mSendFaderValue = nullptr;
        cSwitchWidget* mSendPAFL = nullptr;
        cSwitchWidget* mSendMute = nullptr;
        cFaderWidget* mReturnFader = nullptr;
        cWidgetWithValue* mReturnFaderValue = nullptr;
        cSwitchWidget* mReturnPAFL = nullptr;
        cSwitchWidget* mReturnMute = nullptr;
        cUserControlDriverWrapper* mSendFaderDriver = nullptr;
        cSwitchControlDriverWrapper* mSendPAFLDriver = nullptr;
        cSwitchControlDriverWrapper* mSendMuteDriver = nullptr;
        cUserControlDriverWrapper* mReturnFaderDriver = nullptr;
        cSwitchControlDriverWrapper* mReturnPAFLDriver = nullptr;
        cSwitchControlDriverWrapper* mReturnMuteDriver = nullptr;
        QList<sParameterLinkingCommand> mSendLinks;
        QList<sParameterLinkingCommand> mReturnLinks;
        QList<sParameterLinkingCommand> mCurrentMixLinks;
        QList<sParameterLinkingCommand> mInsertInLinks;
        QWidget* mReturnTitleWidget = nullptr;
        cTextDisplay* mReturnTitle = nullptr;
        cTextDisplay* mMultipleTargets = nullptr;
        QWidget* mReturnControls = nullptr;
        cSwitchWidget* mPEQButton = nullptr;
        // Yellow while the return's EQ is in, grey while it is bypassed.
        cSwitchableColouredPanel* mEQStatePanel = nullptr;
        cSwitchControlDriverWrapper* mEQStateDriver = nullptr;
        cFXInsertControlForm* mInsertForm = nullptr;
        cFXPEQObject* mPEQObject = nullptr;
        bool mPEQOpen = false;
    };

    static cFXRack* Rack();
    cFXUnit* Unit(int unit) const;
    void InitTitle();
    void InitButtonPanel();
    void InitBottomPanels();
    void CreateBottomPanelComponents(int unit);
    // The unit's insert controls, with the links of their meters and In switches.
    void CreateInsertForm(int unit);
    // The insert controls of every unit that has none yet.
    void MakeRemainingInsertForms();
    // The unit's insert controls, made now when a later turn has not made them yet.
    cFXInsertControlForm* InsertForm(int unit);
    void HideInsertForm(int unit);
    void CreateFXFrontPanel(int unit);
    void CreateFXBackPanel(int unit);
    void ShowChosenPanel();
    void ClosePEQPopup(int unit);
    void LayOutSendPanel(int unit, int sourceType);
    bool IsUnitNumber(int unit, const char* from) const;
    cStereoReadyMeterDriverWrapper* MakeMeterDriver(cStereoReadyMeterContainer* meter, const char* pattern, int unit);
    void CreateConsoleDrivers();
    void ConnectConsoleDrivers();
    void LinkConsoleDrivers(UBYTE remove);
    void CreateStaticAssignments();
    void DeleteConsoleDrivers();
    void CreateStripDrivers(int unit);
    void DeleteStripDrivers();
    // Fills a unit's list from its patching and queues every command of it.
    void CreateDynamicSendAssignments(int unit);
    void CreateDynamicReturnAssignments(int unit);
    void CreateCurrentMixSendAssignments(int unit);
    void CreateInsertInAssignments(int unit);
    // Relinks a unit's send or return meter to the point that feeds it, or to the insert's.
    void ResetSendPointMeters(int unit);
    void ResetReceivePointMeters(int unit);
    // The current-mix components of the selected unit follow the current mix and the unit's
    // return.
    void SetCurentMixComponentsVisible();
    // Empties a list, queuing the removal of every link in it.
    static void RemoveLinks(QList<sParameterLinkingCommand>& list);
    static void MakeLinks(const QList<sParameterLinkingCommand>& list);
    void TryTypeChanges();
    void PlaceFaders(int n);
    void FollowTypeChange(int unit);

    cTitleToolbar* mTitleToolbar = nullptr;
    cStyledPanel* mButtonPanel = nullptr;
    QWidget* mButtonContainer = nullptr;
    cFlickableScrollArea* mButtonScrollArea = nullptr;
    cFXLibraryForm* mLibraryForm = nullptr;
    cTextDisplay* mNoFXSendsNote = nullptr;
    cValueWidget* mTapBox = nullptr;
    cUserControlDriverWrapper* mTapDriver = nullptr;
    cSwitchWidget* mFrontPanelButton = nullptr;
    cSwitchWidget* mBackPanelButton = nullptr;
    std::array<cFXUnitButton*, kNumberOfUnits> mButtons{};
    std::array<cFXControlUnitBase*, kNumberOfUnits> mFrontPanels{};
    std::array<cFXUniversalBackPanel*, kNumberOfUnits> mBackPanels{};
    std::array<sUnitStrip, kNumberOfUnits> mStrips{};
    // Tells PEQButtonPressedRequested which unit's PEQ button or insert form was pressed.
    QSignalMapper* mPEQSignalMapper = nullptr;
    UBYTE mSelectedUnit = 0;
    bool mShowingBackPanel = false;
    bool mTapArmed = false;
    long mLastTapTime = 0;
    UBYTE mPAFLNumber = 0;
    cSwitchWidgetDriver* mDirectOutSourceDriver = nullptr;
    cSwitchWidgetDriver* mDirectOutFollowFaderDriver = nullptr;
    cSwitchWidgetDriver* mDirectOutFollowMuteDriver = nullptr;
    cSwitchWidgetDriver* mSurfacePAFLDriver = nullptr;
    std::array<bool, kNumberOfUnits> mTypeChangePending{};
    QTimer* mBuilderWait = nullptr;
    QTimer* mInsertFormTurn = nullptr;
    QPointer<cChannel> mCurrentMix;
    QMetaObject::Connection mCurrentMixNameConnection;
    int mWaitSteps = 0;
};
