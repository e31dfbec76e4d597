#pragma once

#include "QRVCommon/TouchScreen/FXUnits/DynEQBand.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQFreqDriver.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

class cColouredWidget;
class cDynEQWidget;
class cFXLibraryScroller;
class cFXListenSwitchWidgetDriver;
class cFXThresholdFocusedMeterWidget;
class cFXThresholdMeterWidget;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRadioButtonContainer;
class cRotaryWidget;
class cSwitchWidget;
class cTextDisplay;
class cTransparentMouseWidget;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;

// The front panel of the four-band dynamic EQ: per band frequency, width or shelf, threshold,
// cut or boost, above/below, release, in and listen, on a "Thresh" and a "Filter" page, under a
// response graph that can cover both pages. The panel passes every shaping parameter's value to
// the graph and posts a frequency dragged on the graph into the band's frequency control, whose
// returning value reaches the graph like any other change.
class cDynamicEQ4ControlUnit : public cFXControlUnitBase, public iDynEQFreqDriver
{
    Q_OBJECT

public:
    static constexpr int kNumberOfBands = 4;
    static constexpr int kNumberOfRatioSteps = 49;
    static constexpr int kNumberOfWidthSteps = 33;
    // Parameter indexes of band 0; band n adds n.
    enum eParameter : UWORD {
        P_WIDTH = 0,
        P_FREQUENCY = 4,
        P_CUT_BOOST = 8,
        P_THRESHOLD = 12,
        P_ABOVE_BELOW = 16,
        P_RELEASE = 20,
        P_BAND_IN = 24,
        P_BYPASS = 32,
        P_TRIM = 33,
        P_SIDE_CHAIN = 34,
    };
    // Meter types of band 0; band n adds n.
    static constexpr ULONG kThresholdMeterType = 36;
    static constexpr ULONG kGainChangeMeterType = 40;

    // Meter driver kinds of GetMeterDriver.
    enum eMeterKind {
        METER_THRESHOLD = 0,
        METER_FOCUSED = 1,
        METER_CUT = 2,
        METER_BOOST = 3,
        NUMBER_OF_METER_KINDS = 4,
    };

    // The graph's factor for a cut/boost step (step 0 beyond the table).
    static double RatioFactor(int step);
    // Q x 256 for a width step (the nearest end beyond the table).
    static int QTimes256(int step);

    cDynamicEQ4ControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cDynamicEQ4ControlUnit() override;

    void ResetControlUnit() override {}
    void FrequencyDraged(int band, UWORD frequency) override;

    cDynEQWidget* GetGraph() const { return mGraph; }
    bool IsGraphLarge() const { return mGraphLarge; }
    int GetParamPage() const { return mParamPage; }
    cTransparentMouseWidget* GetGraphSizeArea() const { return mGraphSizeArea; }
    cSwitchWidget* GetPageSwitch(int page) const;
    cUserControlSwitch* GetInSwitch(int band) const;
    cUserControlSwitch* GetBypassSwitch() const { return mBypassSwitch; }
    cUserControlSwitch* GetAboveBelowSwitch(int band) const;
    cUserControlSwitch* GetReleaseSwitch(int band) const;
    cRotaryWidget* GetCutBoostRotary(int band) const;
    cValueWidget* GetThresholdControl(int band) const;
    cValueWidget* GetFrequencyControl(int band) const;
    cValueWidget* GetWidthControl(int band) const;
    cSwitchWidget* GetListenSwitch(int band) const;
    cFXThresholdMeterWidget* GetThresholdMeter(int band) const;
    cFXThresholdFocusedMeterWidget* GetFocusedThresholdMeter(int band) const;
    cImageWidget* GetFade(int band) const;
    cMeterWidget* GetCutMeter(int band) const;
    cMeterWidget* GetBoostMeter(int band) const;
    // The driver of program parameter index, null when the panel binds none.
    cUserControlDriverWrapper* GetParameterDriver(UWORD index) const;
    cFXListenSwitchWidgetDriver* GetListenDriver(int band) const;
    cMeterWidgetDriverWrapper* GetMeterDriver(int band, int kind) const;

public Q_SLOTS:
    void LayoutComponents();
    void ToggleGraphMode();
    void SetParamPageVisible(UBYTE paramPage);
    void BlockBand0();
    void BlockBand1();
    void BlockBand2();
    void BlockBand3();
    void Bypass();
    void Band0AboveBelowChanged();
    void Band1AboveBelowChanged();
    void Band2AboveBelowChanged();
    void Band3AboveBelowChanged();
    void Band0CutBoostChanged();
    void Band1CutBoostChanged();
    void Band2CutBoostChanged();
    void Band3CutBoostChanged();
    void Band0FrequencyChanged();
    void Band1FrequencyChanged();
    void Band2FrequencyChanged();
    void Band3FrequencyChanged();
    void Band0WidthChanged();
    void Band1WidthChanged();
    void Band2WidthChanged();
    void Band3WidthChanged();
    void Band0ThresholdChanged();
    void Band1ThresholdChanged();
    void Band2ThresholdChanged();
    void Band3ThresholdChanged();

private:
    void CreateComponents();
    void CreateControls();
    void ConnectSignalsAndInitStates();
    void LayoutThresholdMeters();
    void LayoutGraph();
    void BlockBand(int band);
    void AboveBelowChanged(int band);
    void CutBoostChanged(int band);
    void FrequencyChanged(int band);
    void WidthChanged(int band);
    void ThresholdChanged(int band);
    UWORD RawValue(UWORD index) const;
    // "<prefix> <middle><unit><suffix><number>" with the screen prefix, for the band objects.
    QByteArray BandObjectName(const char* middle, const char* suffix, int number) const;
    QByteArray MeterObjectName() const;
    void LinkGraphMeters();

    cTextDisplay* mReceivePointName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cUserControlSwitch* mSideChainSwitch = nullptr;
    cUserControlSwitch* mInSwitches[kNumberOfBands] = {};
    cUserControlSwitch* mBypassSwitch = nullptr;
    cUserControlSwitch* mReleaseSwitches[kNumberOfBands] = {};
    cUserControlSwitch* mAboveBelowSwitches[kNumberOfBands] = {};
    cImageWidget* mPotMarks[kNumberOfBands] = {};
    cRotaryWidget* mCutBoostRotaries[kNumberOfBands] = {};
    cValueWidget* mThresholdControls[kNumberOfBands] = {};
    cSwitchWidget* mListenSwitches[kNumberOfBands] = {};
    cFXListenSwitchWidgetDriver* mListenDrivers[kNumberOfBands] = {};
    cValueWidget* mFrequencyControls[kNumberOfBands] = {};
    cValueWidget* mWidthControls[kNumberOfBands] = {};
    cFXThresholdMeterWidget* mThresholdMeters[kNumberOfBands] = {};
    cFXThresholdFocusedMeterWidget* mFocusedThresholdMeters[kNumberOfBands] = {};
    cColouredWidget* mCutMeterBackgrounds[kNumberOfBands] = {};
    cMeterWidget* mCutMeters[kNumberOfBands] = {};
    cColouredWidget* mBoostMeterBackgrounds[kNumberOfBands] = {};
    cMeterWidget* mBoostMeters[kNumberOfBands] = {};
    cValueWidget* mTrimControl = nullptr;
    cSwitchWidget* mPageSwitches[2] = {};
    cRadioButtonContainer* mPageGroup = nullptr;
    cColouredWidget* mTapMeterBackgrounds[2] = {};
    cMeterWidget* mTapMeters[2] = {};
    cImageWidget* mFades[kNumberOfBands] = {};
    cImageWidget* mLargeGraphBackground = nullptr;
    cDynEQWidget* mGraph = nullptr;
    cTransparentMouseWidget* mGraphSizeArea = nullptr;
    cUserControlDriverWrapper* mParameterDrivers[35] = {};
    cMeterWidgetDriverWrapper* mMeterDrivers[kNumberOfBands][NUMBER_OF_METER_KINDS] = {};
    cMeterWidgetDriverWrapper* mTapMeterDrivers[2] = {};
    bool mGraphLarge = false;
    int mParamPage = 0;
};
