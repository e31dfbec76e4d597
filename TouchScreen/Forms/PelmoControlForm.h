#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/DynamicsProgramDefines.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQWidget.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompWidget.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <array>

class cColouredWidget;
class cDynamicsSideChainSelectPopup;
class cDynamicsThresholdMeterWidget;
class cDynamicsUnitClient;
class cFXMouseRedirectingValueWidget;
class cImageWidget;
class cListenHighlightWidget;
class cMeterWidget;
class cMeterWidgetBase;
class cMeterWidgetDriverWrapper;
class cPopupMessage;
class cRadioButtonContainer;
class cRotaryWidget;
class cSwitchWidget;
class cTextDisplay;
class cTransparentMouseWidget;
class cUserControl;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;

// The touch-screen editor of one Tessa unit: an overview of both graphs with the unit's side
// panel (title, meters, trim, key source, unassign, bypass), the multiband compressor page and
// the dynamic EQ page, chosen by three mode buttons. Every control is bound to its parameter of
// the unit through the unit's client; the graphs drag values through this form, which posts them
// to the controls' drivers and lets them come back through the links.
class cPelmoControlForm : public cFormBase,
                          public iDynamicsDynEQGraphDriver,
                          public iDynamicsMultiBCompGainDriver,
                          public iDynamicsMultiBCompFreqDriver
{
    Q_OBJECT

public:
    enum ePelmoMBCControlMode : int
    {
        MBCCM_NORMAL = 0,
        MBCCM_LINKED = 1,
        MBCCM_RELATIVE = 2,
    };
    enum ePelmoMBCActiveControl : int
    {
        MBCAC_NONE = 0,
        MBCAC_ATTACK = 1,
        MBCAC_RELEASE = 2,
        MBCAC_THRESHOLD = 3,
        MBCAC_GAIN = 4,
        MBCAC_RATIO = 5,
    };
    static constexpr int kBands = 4;
    static constexpr int kDesignWidth = 790;
    static constexpr int kDesignHeight = 560;

    cPelmoControlForm(const char* name, cFormBase* parentForm, cDynamicsUnitClient* client, bool stereo);
    ~cPelmoControlForm() override;

    void SetDynamicsUnitStereo(bool stereo);
    void SetDynamicsLibraryPanelCanShow();
    void SetDynamicsLibraryPanelMustHide();
    void ClosePopups();

    // Nothing in the program calls these; they stay as the by-band face of the side-chain switches
    // (off: self keyed, or wide). A band past the fourth reads as self keyed and wide, sets nothing.
    bool IsSelectedMBCBandSelfKeyed(ePelmoMBCBandSubType band) const;
    bool IsSelectedDynEQBandSelfKeyed(ePelmoDynEQBandSubType band) const;
    bool IsSelectedMBCBandWide(ePelmoMBCBandSubType band) const;
    bool IsSelectedDynEQBandWide(ePelmoDynEQBandSubType band) const;
    void SetSelectedMBCBandSelfKeyed(ePelmoMBCBandSubType band, bool selfKeyed);
    void SetSelectedDynEQBandSelfKeyed(ePelmoDynEQBandSubType band, bool selfKeyed);
    void SetSelectedMBCBandWide(ePelmoMBCBandSubType band, bool wide);
    void SetSelectedDynEQBandWide(ePelmoDynEQBandSubType band, bool wide);

    void AboutToHideForm() override;

    // The graph driver interfaces.
    void DynEQFrequencyDragged(ePelmoDynEQBandSubType band, UWORD value) override;
    void DynEQFrequencyDragpointActive(ePelmoDynEQBandSubType band) override;
    void DynEQCutBoostDragged(ePelmoDynEQBandSubType band, UWORD value) override;
    void DynEQCutBoostDragpointActive(ePelmoDynEQBandSubType band) override;
    double DynEQGetRatioForCutBoost(SBYTE index) override;
    void MultiBandCompGainDragged(ePelmoMBCBandSubType band, UWORD value) override;
    void MultiBandCompGainDragpointActive(ePelmoMBCBandSubType band) override;
    void MultiBCompFrequencyDragged(eDynMBCFreqParam crossover, UWORD value) override;
    void MultiBCompFrequencyDragpointActive(eDynMBCFreqParam crossover) override;

    // Read by the tests and the pictures.
    const char* GetFormName() const { return mFormName; }
    UBYTE GetUnitIndex() const { return mUnitIndex; }
    bool IsUnitStereo() const { return mUnitStereo; }
    UBYTE GetGraphMode() const;
    int GetTFTGraphMode() const { return mTFTGraphMode; }
    int GetHoverTextMode() const { return mHoverTextMode; }
    ePelmoMBCControlMode GetMultiBCompControlMode() const { return mMBCControlMode; }
    ePelmoMBCActiveControl GetMultiBCompActiveControl() const { return mMBCActiveControl; }
    int GetMultiBCompSelectedBand() const { return mMBCSelectedBand; }
    cDynamicsUnitClient* GetDynamicsUnitClient() const { return mDynamicsUnitClient; }
    cDynamicsMultiBCompWidget* GetMultiBCompGraph() const { return mMultiBCompGraph; }
    cDynamicsDynEQWidget* GetDynEQGraph() const { return mDynEQGraph; }
    cSwitchWidget* GetModeSwitch(int mode) const;
    cColouredWidget* GetMBCGraphMouseRedirection() const { return mMBCGraphMouseRedirection; }
    cColouredWidget* GetUnassignSwitch() const { return mUnassignSwitch; }
    cColouredWidget* GetSideChainSwitch() const { return mSideChainSwitch; }
    cPopupMessage* GetUnassignPopup() const;
    cDynamicsSideChainSelectPopup* GetSideChainSelectPopup() const;
    cTextDisplay* GetTitleLabel() const { return mTitleLabel; }
    cTextDisplay* GetInsertBypassedLabel() const { return mInsertBypassedLabel; }
    cUserControlSwitch* GetBypassSwitch() const { return mBypassSwitch; }
    cMeterWidgetDriverWrapper* GetLeftInMeterDriver() const { return mLeftInMeterDriver; }
    cMeterWidgetDriverWrapper* GetLeftOutMeterDriver() const { return mLeftOutMeterDriver; }
    cMeterWidgetDriverWrapper* GetRightInMeterDriver() const { return mRightInMeterDriver; }
    cMeterWidgetDriverWrapper* GetRightOutMeterDriver() const { return mRightOutMeterDriver; }
    QWidget* GetMBCBandPanel(int band) const;
    cUserControlSwitch* GetMBCBandInSwitch(int band) const;
    cSwitchWidget* GetSideChainSwitch(bool dynEQ, int band) const;
    cSwitchWidget* GetSideChainWideSwitch(bool dynEQ, int band) const;
    cColouredWidget* GetSideChainPressArea(bool dynEQ, int band) const;
    cSwitchWidget* GetLinkSwitch() const { return mMBCLinkSwitch; }
    cSwitchWidget* GetRelSwitch() const { return mMBCRelSwitch; }
    cUserControlSwitch* GetMBCTypeControl() const { return mMBCTypeControl; }
    // Driver of a parameter point; null for a point without a control.
    cUserControlDriverWrapper* GetPointDriver(UBYTE point) const;
    cUserControl* GetPointControl(UBYTE point) const;
    cUserControlDriverWrapper* GetLinkTFTDriver() const { return mMBCLinkTFTDriver; }
    cUserControlDriverWrapper* GetRelTFTDriver() const { return mMBCRelTFTDriver; }
    cFXMouseRedirectingValueWidget* GetLinkTFTControl() const { return mMBCLinkTFTControl; }
    cFXMouseRedirectingValueWidget* GetRelTFTControl() const { return mMBCRelTFTControl; }
    cDynamicsThresholdMeterWidget* GetDynEQThresholdMeter(int band) const;

    void SetMultiBCompActiveBand(int band);
    void SetMultiBCompControlMode(ePelmoMBCControlMode mode);
    void SetMultiBCompActiveControl(ePelmoMBCActiveControl control, SBYTE band);
    void SetMultiBComp3ToRelativeValue(cUserControlDriverWrapper* first, cUserControlDriverWrapper* second,
                                       cUserControlDriverWrapper* third, int delta, UWORD minimum, UWORD maximum);
    void SetMultiBComp4ToRelativeValue(cUserControlDriverWrapper* first, cUserControlDriverWrapper* second,
                                       cUserControlDriverWrapper* third, cUserControlDriverWrapper* fourth, int delta,
                                       UWORD minimum, UWORD maximum);
    void ShowTFTConnectedGraphVisuals(QObject* attached);
    void UpdateToCurrentDynamicsTFTGraphMode();
    void UpdateToCurrentDynamicsDynEQHoverTextMode(bool asked);

public Q_SLOTS:
    void LayoutGraphsByMode(UBYTE GraphMode);
    void UnassignPressed();
    void SideChainSelfKeyedPressed();
    void SideChainSelfKeyedReleased();
    void MBCGraphMouseRedirectionPressed();
    void DynEqGraphMouseRedirectionPressed();
    void UpdateSideChainBands();
    void SetTargetSideChainSettings();
    void SetDynamicsUnitBypassed();
    void SetInsertIn();
    void TFTConnectionRemoved();
    void DynEQDragModePressed();
    void DynamicsTypeChanged();

    // The multiband page.
    void LayoutMultiBCompComponents();
    void MultiBCompThresholdChanged(int band);
    void MultiBCompFrequencyChanged(int crossover);
    void MultiBCompGainChanged(int band);
    void MultiBCompRatioChanged(int band);
    void MultiBCompSlopeStateChanged();
    void MultiBCompTypeStateChanged();
    void MultiBCompBlockBand(int band);
    void MultiBCompLinkPressed();
    void MultiBCompRelativePressed();
    void SetStatusWarning();
    void MultiBCompLinkRelConectionChanged(bool ConnectedToExternalControl);
    void MultiBCompLinkedControlChange();
    void MultiBCompRelativeControlChange();
    void SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl();
    void TFTConnectionEstablished();

    // The same work by band, band 1 to 4, as the pages' controls run it.
    void MultiBCompBand1ThresholdChanged() { MultiBCompThresholdChanged(0); }
    void MultiBCompBand2ThresholdChanged() { MultiBCompThresholdChanged(1); }
    void MultiBCompBand3ThresholdChanged() { MultiBCompThresholdChanged(2); }
    void MultiBCompBand4ThresholdChanged() { MultiBCompThresholdChanged(3); }
    void MultiBCompBand1FrequencyChanged() { MultiBCompFrequencyChanged(0); }
    void MultiBCompBand2FrequencyChanged() { MultiBCompFrequencyChanged(1); }
    void MultiBCompBand3FrequencyChanged() { MultiBCompFrequencyChanged(2); }
    void MultiBCompBand1GainChanged() { MultiBCompGainChanged(0); }
    void MultiBCompBand2GainChanged() { MultiBCompGainChanged(1); }
    void MultiBCompBand3GainChanged() { MultiBCompGainChanged(2); }
    void MultiBCompBand4GainChanged() { MultiBCompGainChanged(3); }
    void MultiBCompBand1RatioChanged() { MultiBCompRatioChanged(0); }
    void MultiBCompBand2RatioChanged() { MultiBCompRatioChanged(1); }
    void MultiBCompBand3RatioChanged() { MultiBCompRatioChanged(2); }
    void MultiBCompBand4RatioChanged() { MultiBCompRatioChanged(3); }
    void MultiBCompBlockBand1() { MultiBCompBlockBand(0); }
    void MultiBCompBlockBand2() { MultiBCompBlockBand(1); }
    void MultiBCompBlockBand3() { MultiBCompBlockBand(2); }
    void MultiBCompBlockBand4() { MultiBCompBlockBand(3); }
    void MultiBCompLFBandSelected() { SetMultiBCompActiveBand(0); }
    void MultiBCompLMBandSelected() { SetMultiBCompActiveBand(1); }
    void MultiBCompHMBandSelected() { SetMultiBCompActiveBand(2); }
    void MultiBCompHFBandSelected() { SetMultiBCompActiveBand(3); }
    void MultiBCompBand1AttackPressed() { SetMultiBCompActiveControl(MBCAC_ATTACK, 0); }
    void MultiBCompBand2AttackPressed() { SetMultiBCompActiveControl(MBCAC_ATTACK, 1); }
    void MultiBCompBand3AttackPressed() { SetMultiBCompActiveControl(MBCAC_ATTACK, 2); }
    void MultiBCompBand4AttackPressed() { SetMultiBCompActiveControl(MBCAC_ATTACK, 3); }
    void MultiBCompBand1ReleasePressed() { SetMultiBCompActiveControl(MBCAC_RELEASE, 0); }
    void MultiBCompBand2ReleasePressed() { SetMultiBCompActiveControl(MBCAC_RELEASE, 1); }
    void MultiBCompBand3ReleasePressed() { SetMultiBCompActiveControl(MBCAC_RELEASE, 2); }
    void MultiBCompBand4ReleasePressed() { SetMultiBCompActiveControl(MBCAC_RELEASE, 3); }
    void MultiBCompBand1GainPressed() { SetMultiBCompActiveControl(MBCAC_GAIN, 0); }
    void MultiBCompBand2GainPressed() { SetMultiBCompActiveControl(MBCAC_GAIN, 1); }
    void MultiBCompBand3GainPressed() { SetMultiBCompActiveControl(MBCAC_GAIN, 2); }
    void MultiBCompBand4GainPressed() { SetMultiBCompActiveControl(MBCAC_GAIN, 3); }
    void MultiBCompBand1ThresholdPressed() { SetMultiBCompActiveControl(MBCAC_THRESHOLD, 0); }
    void MultiBCompBand2ThresholdPressed() { SetMultiBCompActiveControl(MBCAC_THRESHOLD, 1); }
    void MultiBCompBand3ThresholdPressed() { SetMultiBCompActiveControl(MBCAC_THRESHOLD, 2); }
    void MultiBCompBand4ThresholdPressed() { SetMultiBCompActiveControl(MBCAC_THRESHOLD, 3); }
    void MultiBCompBand1RatioPressed() { SetMultiBCompActiveControl(MBCAC_RATIO, 0); }
    void MultiBCompBand2RatioPressed() { SetMultiBCompActiveControl(MBCAC_RATIO, 1); }
    void MultiBCompBand3RatioPressed() { SetMultiBCompActiveControl(MBCAC_RATIO, 2); }
    void MultiBCompBand4RatioPressed() { SetMultiBCompActiveControl(MBCAC_RATIO, 3); }
    void BlockDynEQ4Band1() { BlockDynEQ4Band(0); }
    void BlockDynEQ4Band2() { BlockDynEQ4Band(1); }
    void BlockDynEQ4Band3() { BlockDynEQ4Band(2); }
    void BlockDynEQ4Band4() { BlockDynEQ4Band(3); }
    void DynEQ4Band1AboveBelowChanged() { DynEQ4AboveBelowChanged(0); }
    void DynEQ4Band2AboveBelowChanged() { DynEQ4AboveBelowChanged(1); }
    void DynEQ4Band3AboveBelowChanged() { DynEQ4AboveBelowChanged(2); }
    void DynEQ4Band4AboveBelowChanged() { DynEQ4AboveBelowChanged(3); }
    void DynEQ4Band1CutBoostChanged() { DynEQ4CutBoostChanged(0); }
    void DynEQ4Band2CutBoostChanged() { DynEQ4CutBoostChanged(1); }
    void DynEQ4Band3CutBoostChanged() { DynEQ4CutBoostChanged(2); }
    void DynEQ4Band4CutBoostChanged() { DynEQ4CutBoostChanged(3); }
    void DynEQ4Band1FrequencyChanged() { DynEQ4FrequencyChanged(0); }
    void DynEQ4Band2FrequencyChanged() { DynEQ4FrequencyChanged(1); }
    void DynEQ4Band3FrequencyChanged() { DynEQ4FrequencyChanged(2); }
    void DynEQ4Band4FrequencyChanged() { DynEQ4FrequencyChanged(3); }
    void DynEQ4Band1WidthChanged() { DynEQ4WidthChanged(0); }
    void DynEQ4Band2WidthChanged() { DynEQ4WidthChanged(1); }
    void DynEQ4Band3WidthChanged() { DynEQ4WidthChanged(2); }
    void DynEQ4Band4WidthChanged() { DynEQ4WidthChanged(3); }
    void DynEQ4Band1ThresholdChanged() { DynEQ4ThresholdChanged(0); }
    void DynEQ4Band2ThresholdChanged() { DynEQ4ThresholdChanged(1); }
    void DynEQ4Band3ThresholdChanged() { DynEQ4ThresholdChanged(2); }
    void DynEQ4Band4ThresholdChanged() { DynEQ4ThresholdChanged(3); }

    // The dynamic EQ page.
    void BlockDynEQ4Band(int band);
    void DynEQ4AboveBelowChanged(int band);
    void DynEQ4CutBoostChanged(int band);
    void DynEQ4FrequencyChanged(int band);
    void DynEQ4WidthChanged(int band);
    void DynEQ4ThresholdChanged(int band);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    // The multiband page's builders.
    void CreateSideChainControls(QWidget* bandPanel, const QString& page, int band, cSwitchWidget*& keySwitch,
                                 cColouredWidget*& pressArea, cSwitchWidget*& wideSwitch);
    void CreateMultiBCompComponents();
    void CreateMultiBCompControls();
    void LinkMultiBCompSignalsAndInit();
    // The dynamic EQ page's.
    void CreateDynEQ4Components();
    void LayoutDynEQ4Components();
    void CreateDynEQ4Controls();
    void ConnectDynEQ4SignalsAndInitStates();

    // A driver for a point, linked range first to what the client names for it.
    cUserControlDriverWrapper* BindPoint(cUserControl* control, UBYTE point, int kind);
    cUserControlDataRepresenter* BindRepresentedPoint(cUserControl* control, UBYTE point, const void* rows);
    cMeterWidgetDriverWrapper* LinkMeter(cMeterWidgetBase* meter, const QByteArray& name, ULONG meterType, UBYTE unit);
    QByteArray FormObjectName(const char* suffix) const;
    void QueueBandMeterLinks(ULONG firstType, const QByteArray& meterObject);
    UWORD PointValue(UBYTE point) const;
    void PostPointValue(UBYTE point, UWORD value);
    void DetachAllFromExternalControl();
    void PlaceMeterFrames();
    void ResetSideChainPicture();
    bool IsBypassed() const;
    bool ExternalControlFlag() const;
    cUserControl* ActiveControlWidget(ePelmoMBCActiveControl control, int band) const;
    UBYTE ActiveControlPoint(ePelmoMBCActiveControl control, int band) const;
    void RefreshGraphHighlight();
    static ePelmoParamType ActiveControlType(ePelmoMBCActiveControl control);
    // A rectangle of the 790 × 560 design, scaled to the screen (both pages' layouts use it).
    static QRect Scaled(int x, int y, int w, int h);

    UBYTE mUnitIndex;
    bool mUnitStereo;
    char mFormName[64] = {};
    cDynamicsUnitClient* mDynamicsUnitClient;
    sParameterLinkingCommand mMeterLink;

    cImageWidget* mBackground = nullptr;
    cDynamicsMultiBCompWidget* mMultiBCompGraph = nullptr;
    cDynamicsDynEQWidget* mDynEQGraph = nullptr;
    cSwitchWidget* mOverallModeSwitch = nullptr;
    cSwitchWidget* mMultiBCompModeSwitch = nullptr;
    cSwitchWidget* mDynEQModeSwitch = nullptr;
    cRadioButtonContainer* mGraphModeButtons = nullptr;
    cColouredWidget* mMBCGraphMouseRedirection = nullptr;
    cColouredWidget* mDynEqGraphMouseRedirection = nullptr;
    cImageWidget* mOverviewSidePanel = nullptr;
    cColouredWidget* mMBCBandButtonPanel = nullptr;
    cColouredWidget* mDynEQBandButtonPanel = nullptr;
    cImageWidget* mMBCLowerPanel = nullptr;
    cImageWidget* mDynEQLowerPanel = nullptr;
    cTextDisplay* mTitleLabel = nullptr;
    cTextDisplay* mInsertBypassedLabel = nullptr;
    cUserControlSwitch* mBypassSwitch = nullptr;
    cUserControlDriverWrapper* mBypassDriver = nullptr;
    cColouredWidget* mUnassignSwitch = nullptr;
    // On the parent form's layer, so it may go before the editor does.
    QPointer<cPopupMessage> mUnassignPopup;
    cColouredWidget* mSideChainSwitch = nullptr;
    cImageWidget* mSideChainImage = nullptr;
    cTextDisplay* mSideChainSourceLabel = nullptr;
    QPointer<cDynamicsSideChainSelectPopup> mSideChainSelectPopup;
    cSwitchWidget* mSlopeSwitch = nullptr;
    cUserControlSwitch* mSlopeControl = nullptr;
    cImageWidget* mDynEQDragModeImage = nullptr;
    std::array<cListenHighlightWidget*, 8> mListenHighlights{};
    cMeterWidgetDriverWrapper* mLeftInMeterDriver = nullptr;
    cMeterWidgetDriverWrapper* mLeftOutMeterDriver = nullptr;
    cMeterWidgetDriverWrapper* mRightInMeterDriver = nullptr;
    cMeterWidgetDriverWrapper* mRightOutMeterDriver = nullptr;
    int mTFTGraphMode = 0;
    int mHoverTextMode = 1;
    bool mLibraryPanelCanShow = true;

    // The multiband page.
    cUserControlSwitch* mMBCTypeControl = nullptr;
    cSwitchWidget* mMBCTypeSwitch = nullptr;
    cUserControlSwitch* mMBCKneeSwitch = nullptr;
    std::array<cTransparentMouseWidget*, kBands> mMBCBandPanels{};
    std::array<cValueWidget*, 3> mMBCFreqControls{};
    cSwitchWidget* mSideChainMBCBand1Switch = nullptr;
    cSwitchWidget* mSideChainMBCBand2Switch = nullptr;
    cSwitchWidget* mSideChainMBCBand3Switch = nullptr;
    cSwitchWidget* mSideChainMBCBand4Switch = nullptr;
    std::array<cColouredWidget*, kBands> mMBCSideChainPressAreas{};
    cSwitchWidget* mSideChainMBCBand1WideSwitch = nullptr;
    cSwitchWidget* mSideChainMBCBand2WideSwitch = nullptr;
    cSwitchWidget* mSideChainMBCBand3WideSwitch = nullptr;
    cSwitchWidget* mSideChainMBCBand4WideSwitch = nullptr;
    // The band switches above by band, for the loops over the bands.
    static const std::array<cSwitchWidget* cPelmoControlForm::*, kBands> kMBCSideChainSwitches;
    static const std::array<cSwitchWidget* cPelmoControlForm::*, kBands> kMBCSideChainWideSwitches;
    std::array<cUserControlSwitch*, kBands> mMBCBandInSwitches{};
    std::array<cFXMouseRedirectingValueWidget*, kBands> mMBCGainControls{};
    std::array<cFXMouseRedirectingValueWidget*, kBands> mMBCRatioControls{};
    std::array<cFXMouseRedirectingValueWidget*, kBands> mMBCThresholdControls{};
    std::array<cFXMouseRedirectingValueWidget*, kBands> mMBCAttackControls{};
    std::array<cFXMouseRedirectingValueWidget*, kBands> mMBCReleaseControls{};
    std::array<cColouredWidget*, kBands> mMBCGRMeterFrames{};
    std::array<cMeterWidget*, kBands> mMBCGRMeters{};
    std::array<cDynamicsThresholdMeterWidget*, kBands> mMBCThresholdMeters{};
    std::array<cColouredWidget*, kBands> mMBCBandBlocks{};
    cSwitchWidget* mMBCLinkSwitch = nullptr;
    cSwitchWidget* mMBCRelSwitch = nullptr;
    cFXMouseRedirectingValueWidget* mMBCLinkTFTControl = nullptr;
    cFXMouseRedirectingValueWidget* mMBCRelTFTControl = nullptr;
    cUserControlDriverWrapper* mMBCLinkTFTDriver = nullptr;
    cUserControlDriverWrapper* mMBCRelTFTDriver = nullptr;
    int mMBCSelectedBand = 0;
    ePelmoMBCControlMode mMBCControlMode = MBCCM_NORMAL;
    ePelmoMBCActiveControl mMBCActiveControl = MBCAC_NONE;
    bool mMBCTFTControlConnected = false;
    UWORD mMBCLastLinkedValue = 0;
    bool mMBCLastLinkedValueValid = false;
    UWORD mMBCLastRelativeValue = 0;

    // The dynamic EQ page.
    std::array<cUserControlSwitch*, kBands> mDynEQBandInSwitches{};
    std::array<cTransparentMouseWidget*, kBands> mDynEQBandPanels{};
    std::array<cUserControlSwitch*, kBands> mDynEQReleaseSwitches{};
    std::array<cRotaryWidget*, kBands> mDynEQCutBoostControls{};
    std::array<cValueWidget*, kBands> mDynEQThresholdControls{};
    std::array<cUserControlSwitch*, kBands> mDynEQAboveBelowSwitches{};
    std::array<cValueWidget*, kBands> mDynEQFreqControls{};
    std::array<cValueWidget*, kBands> mDynEQWidthControls{};
    std::array<cDynamicsThresholdMeterWidget*, kBands> mDynEQThresholdMeters{};
    std::array<cSwitchWidget*, kBands> mDynEQSideChainSwitches{};
    std::array<cColouredWidget*, kBands> mDynEQSideChainPressAreas{};
    std::array<cSwitchWidget*, kBands> mDynEQSideChainWideSwitches{};
    std::array<cColouredWidget*, kBands> mDynEQBandBlocks{};
    cValueWidget* mMasterTrimControl = nullptr;
    cUserControlDriverWrapper* mMasterTrimDriver = nullptr;
    cImageWidget* mMasterTrimImage = nullptr;
    std::array<cColouredWidget*, 2> mInMeterFrames{};
    std::array<cColouredWidget*, 2> mOutMeterFrames{};
    std::array<cMeterWidget*, 2> mInMeters{};
    std::array<cMeterWidget*, 2> mOutMeters{};

    std::array<cUserControlDriverWrapper*, kBands> mDynEQBandInDrivers{};
    std::array<cUserControlDriverWrapper*, kBands> mDynEQReleaseDrivers{};
    std::array<cUserControlDriverWrapper*, kBands> mDynEQCutBoostDrivers{};
    std::array<cUserControlDriverWrapper*, kBands> mDynEQThresholdDrivers{};
    std::array<cUserControlDriverWrapper*, kBands> mDynEQAboveBelowDrivers{};
    std::array<cUserControlDriverWrapper*, kBands> mDynEQFreqDrivers{};
    std::array<cUserControlDataRepresenter*, kBands> mDynEQWidthDrivers{};
    std::array<cMeterWidgetDriverWrapper*, kBands> mDynEQThresholdMeterDrivers{};

    // The multiband page's drivers by point (the ratio representers stand in the same table); the
    // trim's, the bypass's and the dynamic EQ's are in their own members.
    std::array<cUserControlDriverWrapper*, PP_DYNEQ_WIDTH_1> mPointDrivers{};
    // Every point's control, by point.
    std::array<cUserControl*, NUMBER_OF_PELMO_PARAM_POINTS> mPointControls{};
};
