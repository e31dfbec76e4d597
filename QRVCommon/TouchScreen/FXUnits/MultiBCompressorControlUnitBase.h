#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXListenSwitches.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompWidget.h"

#include <QByteArray>
#include <QImage>
#include <QMetaMethod>

class cColouredWidget;
class cFXImages;
class cFXLibraryScroller;
class cFXMouseRedirectingValueWidget;
class cFXThresholdFocusedMeterWidget;
class cFXThresholdMeterWidget;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cTransparentMouseWidget;
class cUserControl;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;
class QTimer;

// How the band controls of a multiband compressor work together.
enum eMBCControlMode : int
{
    MBC_CONTROL_NORMAL = 0,   // every band control on its own
    MBC_CONTROL_LINK = 1,     // one hidden control sets the active group of every band to one value
    MBC_CONTROL_RELATIVE = 2, // one hidden control moves the active group of every band by one amount
};

// The group of band controls a link or relative control moves.
enum eMBCActiveControl : int
{
    MBC_ACTIVE_NONE = 0,
    MBC_ACTIVE_ATTACK = 1,
    MBC_ACTIVE_RELEASE = 2,
    MBC_ACTIVE_THRESHOLD = 3,
    MBC_ACTIVE_GAIN = 4,
    MBC_ACTIVE_RATIO = 5,
};

// The front panel of the three- and four-band multiband compressors: a graph of the crossovers
// and the overall gain, a panel per band (in switch, threshold, gain, ratio, threshold meters), an
// attack and release box of the selected band, the slope, detector type, knee, trim and bypass
// controls, and the link and relative modes in which one hidden control moves one kind of band
// control on every band. The derived panels give the band table. Parameters are numbered by the
// program's band b (threshold b, in 4 + b, gain 8 + b, ratio 12 + b, attack 28 + b, release
// 32 + b); the widgets and the graph count band positions.
class cMultiBCompressorControlUnitBase : public cFXControlUnitBase
{
    Q_OBJECT

public:
    static constexpr int kMaximumBands = 4;

    // What differs between the three- and four-band panels.
    struct sBandTable
    {
        int mBandCount;
        // The program's own band numbers of the positions (its listen points, meter names and
        // meter types count them).
        UBYTE mProgramBands[kMaximumBands];
        int mSelectAreaX[kMaximumBands];
        int mBandPanelX[kMaximumBands];
        int mCrossOverCount;
        int mCrossOverX[3];
        QImage (cFXImages::*mAttackBoxImages[kMaximumBands])();
        cMultiBCompWidget::eMBCBandNumber mGraphBands;
        const char* mLinkDriverName;     // after "<prefix> FX:<unit> "
        const char* mRelativeDriverName; // the same
        // The positions' names, as the band selection slots are named ("LF" for LFBandSelected).
        const char* mBandNames[kMaximumBands];
    };

    // One band position's widgets.
    struct sBand
    {
        cImageWidget* mAttackBox = nullptr;
        cTransparentMouseWidget* mSelectArea = nullptr;
        cTransparentMouseWidget* mPanel = nullptr;
        cSwitchWidget* mListen = nullptr;
        cUserControlSwitch* mIn = nullptr;
        cFXMouseRedirectingValueWidget* mGain = nullptr;
        cFXMouseRedirectingValueWidget* mRatio = nullptr;
        cFXMouseRedirectingValueWidget* mThreshold = nullptr;
        cFXThresholdMeterWidget* mThresholdMeter = nullptr;
        cFXThresholdFocusedMeterWidget* mFocusedMeter = nullptr;
        cTextDisplay* mLinkLabel = nullptr;
        cTextDisplay* mAttackLabel = nullptr;
        cTextDisplay* mReleaseLabel = nullptr;
        cFXMouseRedirectingValueWidget* mAttack = nullptr;
        cFXMouseRedirectingValueWidget* mRelease = nullptr;
        cImageWidget* mFade = nullptr;
        cImageWidget* mAttackBoxFade = nullptr;
        cUserControlDriverWrapper* mThresholdDriver = nullptr;
        cUserControlDriverWrapper* mInDriver = nullptr;
        cUserControlDriverWrapper* mGainDriver = nullptr;
        cUserControlDriverWrapper* mRatioDriver = nullptr;
        cUserControlDriverWrapper* mAttackDriver = nullptr;
        cUserControlDriverWrapper* mReleaseDriver = nullptr;
        cMeterWidgetDriverWrapper* mThresholdMeterDriver = nullptr;
        cMeterWidgetDriverWrapper* mFocusedMeterDriver = nullptr;
    };

    ~cMultiBCompressorControlUnitBase() override;

    void ResetControlUnit() override {}

    // The threshold code of a raw threshold: whole dB of the parameter times 256.
    static SWORD ThresholdCode(UWORD raw);
    // The ratio index of a raw ratio.
    static UWORD RatioIndex(UWORD raw);

    int GetBandCount() const { return mTable.mBandCount; }
    const sBand& GetBand(int position) const { return mBands[position]; }
    cValueWidget* GetCrossOver(int crossover) const { return mCrossOvers[crossover]; }
    cUserControlDriverWrapper* GetCrossOverDriver(int crossover) const { return mCrossOverDrivers[crossover]; }
    cMultiBCompWidget* GetGraph() const { return mGraph; }
    cImageWidget* GetLargeGraphBackground() const { return mLargeGraphBackground; }
    cTransparentMouseWidget* GetGraphSizeArea() const { return mGraphSizeArea; }
    cSwitchWidget* GetSlopeButton() const { return mSlopeButton; }
    cUserControlSwitch* GetSlopeSwitch() const { return mSlopeSwitch; }
    cSwitchWidget* GetTypeButton() const { return mTypeButton; }
    cUserControlSwitch* GetTypeSwitch() const { return mTypeSwitch; }
    cUserControlSwitch* GetKneeSwitch() const { return mKneeSwitch; }
    cUserControlSwitch* GetBypassSwitch() const { return mBypassSwitch; }
    cValueWidget* GetTrim() const { return mTrim; }
    cSwitchWidget* GetLinkButton() const { return mLinkButton; }
    cSwitchWidget* GetRelativeButton() const { return mRelativeButton; }
    cFXMouseRedirectingValueWidget* GetLinkControl() const { return mLinkControl; }
    cFXMouseRedirectingValueWidget* GetRelativeControl() const { return mRelativeControl; }
    cUserControlDriverWrapper* GetLinkDriver() const { return mLinkDriver; }
    cUserControlDriverWrapper* GetRelativeDriver() const { return mRelativeDriver; }
    cMeterWidget* GetOutputMeter(int side) const { return mOutputMeters[side]; }
    const cFXListenSwitches& GetListenSwitches() const { return mListenSwitches; }
    UBYTE GetActiveBand() const { return mActiveBand; }
    bool IsLargeGraph() const { return mLargeGraph; }
    eMBCControlMode GetControlMode() const { return mControlMode; }
    eMBCActiveControl GetActiveControl() const { return mActiveControl; }
    // Whether an attachment of the external control waits for the system builder.
    bool IsWaitingForSystemBuilder() const;

    void SetActiveBand(UBYTE position);
    void SetControlMode(eMBCControlMode mode);
    // The band is the program's band number.
    void SetActiveControl(eMBCActiveControl group, signed char band);
    // Moves the driver's value by the offset, stopping at the minimum and the maximum.
    void SetToRelativeValue(cUserControlDriverWrapper* driver, int offset, UWORD minimum, UWORD maximum);

public Q_SLOTS:
    void LayoutComponents();
    void ToggleGraphMode();
    void SlopeStateChanged();
    void TypeStateChanged();
    void LinkPressed();
    void RelativePressed();
    void LinkRelConectionChanged(bool ConnectedToExternalControl);
    void SetAllControlsDisplayAsDisconnectedFromExternalControl();
    void LinkedControlChange();
    void RelativeControlChange();

protected:
    cMultiBCompressorControlUnitBase(const char* name, cFormBase* parentForm, cFXUnit* fxUnit, eFXUnitType type,
                                     const QString& helpTag, QImage background, const sBandTable& table);
    // The derived constructor's last step: builds, lays out, binds and connects the panel. The
    // controls are connected to the derived panel's own slots, named after the bands.
    void BuildPanel();

    // The graph feed of one band position or crossover.
    void ThresholdChanged(int position);
    void FrequencyChanged(int crossover);
    void GainChanged(int position);
    void RatioChanged(int position);
    void BlockBand(int position);

private:
    void CreateComponents();
    void CreateControls();
    void LinkSignalsAndInit();
    // Connects the signal to the slot of that name (without arguments) of this panel's class.
    void ConnectToNamedSlot(const QObject* sender, const QMetaMethod& signal, const QByteArray& slot,
                            Qt::ConnectionType type = Qt::AutoConnection);
    void LinkGraphMeters();
    void LayoutGraph();
    QByteArray FXObjectName(const char* suffix, int number = -1) const;
    int PositionOfProgramBand(int band) const;

    // The controls of a group, one per band position, and their drivers.
    cFXMouseRedirectingValueWidget* GroupControl(eMBCActiveControl group, int position) const;
    cUserControlDriverWrapper* GroupDriver(eMBCActiveControl group, int position) const;
    static bool GroupRange(eMBCActiveControl group, UWORD& minimum, UWORD& maximum);
    bool HasExternalControl() const;
    // Steps 3 to 7 of making a group active, once the system builder is idle.
    void AttachGroup(eMBCActiveControl group, int position);
    void RetryAttachGroup();

    const sBandTable mTable;
    sBand mBands[kMaximumBands];
    cTextDisplay* mNameDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cSwitchWidget* mSlopeButton = nullptr;
    cUserControlSwitch* mSlopeSwitch = nullptr;
    cSwitchWidget* mTypeButton = nullptr;
    cUserControlSwitch* mTypeSwitch = nullptr;
    cUserControlSwitch* mKneeSwitch = nullptr;
    cUserControlSwitch* mBypassSwitch = nullptr;
    cValueWidget* mTrim = nullptr;
    cValueWidget* mCrossOvers[3] = {};
    cUserControlDriverWrapper* mCrossOverDrivers[3] = {};
    cUserControlDriverWrapper* mSlopeDriver = nullptr;
    cUserControlDriverWrapper* mTrimDriver = nullptr;
    cUserControlDriverWrapper* mTypeDriver = nullptr;
    cUserControlDriverWrapper* mKneeDriver = nullptr;
    cUserControlDriverWrapper* mBypassDriver = nullptr;
    cColouredWidget* mMeterHolders[2] = {};
    cMeterWidget* mOutputMeters[2] = {};
    cMeterWidgetDriverWrapper* mOutputMeterDrivers[2] = {};
    cSwitchWidget* mLinkButton = nullptr;
    cSwitchWidget* mRelativeButton = nullptr;
    cImageWidget* mLargeGraphBackground = nullptr;
    cMultiBCompWidget* mGraph = nullptr;
    cTransparentMouseWidget* mGraphSizeArea = nullptr;
    cFXMouseRedirectingValueWidget* mLinkControl = nullptr;
    cFXMouseRedirectingValueWidget* mRelativeControl = nullptr;
    cUserControlDriverWrapper* mLinkDriver = nullptr;
    cUserControlDriverWrapper* mRelativeDriver = nullptr;
    cFXListenSwitches mListenSwitches;

    UBYTE mActiveBand = 0;
    bool mLargeGraph = false;
    eMBCControlMode mControlMode = MBC_CONTROL_NORMAL;
    eMBCActiveControl mActiveControl = MBC_ACTIVE_NONE;
    UWORD mLinkValue = 0;
    bool mLinkValueArmed = false;
    UWORD mRelativeValue = 0;

    // The wait for the system builder after the external control let go of a hidden control:
    // retried on the GUI thread's timer, never blocking it.
    QTimer* mBuilderWait = nullptr;
    int mBuilderWaitTries = 0;
    eMBCActiveControl mPendingGroup = MBC_ACTIVE_NONE;
    int mPendingPosition = 0;
};
