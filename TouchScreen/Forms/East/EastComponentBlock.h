#pragma once

#include "QRVCommon/FXProgramDefine.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/East/SoftControlBlock.h"

#include <QColor>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class cChannel;
class cCompressorTypeWatcher;
class cEastPeakIntermediate;
class cEastSpecialBlock;
class cEastSwitchIntermediate;
class cFXUnit;
class cGateTypeWatcher;
class cPanWidget;
class cRotaryImages;
class cRotaryWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cTextDisplayFit;
class cUserControlDriverWrapper;
class cValueWidget;
class cUserControlDataRepresenter;
struct sFont;
struct sFontStyle;
struct sAffinePotImages;

// The left leg of a stereo pair for its right leg; any other channel (or none) as it is.
cChannel* EastLeftLeg(cChannel* channel);
// The strip types' short names (with their prefix), the stereo prefix and a main's description,
// for the blocks' texts.
QString EastChannelTypeShortName(eChannelStripType type);
QString EastStereoPrefix();
QString EastMainDescription(UBYTE main);

// One block of an east page: the title, the channel texts, the gate or compressor panel and three
// rotary groups standing for one row of the soft rotaries beside the screen. What each rotary
// controls follows from the block type, the compressor or FX program in force and the block's
// behaviour; linked, the row's physical rotaries, In key and LEDs drive and show the same values.
class cEastComponentBlock : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    enum eSoftRotaryControlType : int {
        SRCT_NONE = 0,
        SRCT_GATE_ATTACK = 1,
        SRCT_GATE_RELEASE = 2,
        SRCT_GATE_HOLD = 3,
        SRCT_GATE_THRESHOLD = 4,
        SRCT_GATE_DEPTH = 5,
        SRCT_COMP_ATTACK = 6,
        SRCT_COMP_RELEASE = 7,
        SRCT_COMP_RATIO = 8,
        SRCT_COMP_THRESHOLD = 9,
        SRCT_COMP_GAIN = 10,
        SRCT_FX_PARAMETER = 11,
        SRCT_SEND_LEVEL = 12,
        SRCT_DUCKER_HOLD = 13,
        SRCT_DUCKER_DEPTH = 14,
        SRCT_LIMITER_INPUT = 15,
        SRCT_LIMITER_OUTPUT = 16,
        SRCT_LIMITER_ATTACK = 17,
        SRCT_LIMITER_RELEASE = 18,
        SRCT_PEDALO_THRESHOLD = 19,
        SRCT_PEDALO_RELEASE = 20,
    };
    static constexpr int kRotaries = sSoftControlBlock::kRotaries;

    cEastComponentBlock(UBYTE pageIndex, bool top, const sSoftControlBlock& block, const cControlData& controlData,
                        QWidget* parent);
    ~cEastComponentBlock() override;

    // Ties the block to the row's physical rotaries, In key and LEDs, or lets them go.
    void Link();
    void Unlink();
    bool IsLinked() const { return mLinked; }
    // Shows the controls that could be connected although the block is not linked.
    void ForceControls(bool force);
    void ShowHideControls();

    const sSoftControlBlock& GetBlock() const { return mBlock; }
    bool IsTop() const { return mTop; }
    UBYTE GetPageIndex() const { return mPageIndex; }
    QString GetTitle() const;
    QString GetControlLabel(UBYTE n) const;
    QString GetControlLabel2(UBYTE n) const;
    eSoftRotaryControlType GetControlType(eSoftRotaryBlockType blockType, UBYTE n) const;
    bool IsValueWidgetVisible(UBYTE n) const;
    static QColor EnumToColour(eRGBLEDColours colour);
    // The rotary image set of a colour, of the block's standard rotary size.
    const sAffinePotImages* EnumToPotImages(eRGBLEDColours colour) const;

    // Whether rotary n's driver is linked and may be shown; the permission counts unless ignored.
    bool CouldControlBeConnected(UBYTE n, bool ignorePermission) const;
    bool HavePermission() const;
    bool CouldBlockBeActive() const;
    // The colour rotary n's ring shows while linked.
    eRGBLEDColours LinkedLEDColour(UBYTE n) const;

    // The widgets, for the page and its tests.
    cEastSpecialBlock* GetSpecialBlock() const { return mSpecialBlock; }
    cTextDisplay* GetTitleText() const { return mTitle; }
    cTextDisplay* GetChannelNameText() const { return mChannelNameText; }
    cTextDisplay* GetChannelTypeText() const { return mChannelTypeText; }
    cTextDisplay* GetFXNameText() const { return mFXName; }
    cRotaryWidget* GetRotary(UBYTE n) const { return n < kRotaries ? mRotaries[n] : nullptr; }
    cTextDisplay* GetLabel(UBYTE n) const { return n < kRotaries ? mLabels[n] : nullptr; }
    cTextDisplay* GetLabel2(UBYTE n) const { return n < kRotaries ? mLabel2s[n] : nullptr; }
    cValueWidget* GetValue(UBYTE n) const { return n < kRotaries ? mValues[n] : nullptr; }
    cPanWidget* GetPan(UBYTE n) const { return n < kRotaries ? mPans[n] : nullptr; }
    cUserControlDriverWrapper* GetDriver(UBYTE n) const { return n < kRotaries ? mDrivers[n] : nullptr; }
    cUserControlDriverWrapper* GetPanDriver(UBYTE n) const { return n < kRotaries ? mPanDrivers[n] : nullptr; }
    bool IsControlLinked(UBYTE n) const { return n < kRotaries && mControlLinked[n]; }
    bool IsPanLinked(UBYTE n) const { return n < kRotaries && mPanLinked[n]; }
    // The object and parameter rotary n's send level (or pan) is linked to; empty when none.
    QString GetSendLinkObject(UBYTE n) const;
    UWORD GetSendLinkParam(UBYTE n) const { return n < kRotaries ? mSendLinkParam[n] : 0; }
    bool IsSendLinkMade(UBYTE n) const { return n < kRotaries && mSendLinkMade[n]; }
    bool IsPanLinkMade(UBYTE n) const { return n < kRotaries && mPanLinkMade[n]; }
    cEastSwitchIntermediate* GetInSwitchObject() const { return mInSwitchObject; }
    cEastPeakIntermediate* GetPeakObject() const { return mPeak; }
    bool IsInSwitchLinked() const { return mInSwitchLinked; }
    bool IsPeakLinked() const { return mPeakLinked; }
    int GetCompType() const { return mCompType; }

Q_SIGNALS:
    void PageLeft();
    void PageRight();

public Q_SLOTS:
    void IFXDSPProgTypeChanged(cFXUnit* unit);
    void ChangeChannel(cChannel* channel);
    void MixChannelChanged(cChannel* channel);
    void ChannelNameChanged(QString name);
    void ResetControlLabel2s();
    void CompressorStateChanged();
    void GateTypeChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Building and showing.
    QByteArray BlockObjectName(const char* what) const;
    void ListenToLabelChanges(UBYTE n);
    void SetFontColours(UBYTE n);
    void SetLabel(UBYTE n);
    void CreateUserControlDriver(UBYTE n);
    void Layout();
    void LayoutCompPart1();
    void LayoutCompPart2();
    void LayoutGroups(bool part1Layout);
    void PlaceRotaryGroups(const QPoint (&labels)[kRotaries], const QSize (&labelSizes)[kRotaries],
                           const QPoint (&values)[kRotaries], const QPoint (&rotaries)[kRotaries]);
    void SetChannelNameInfo();
    void PlaceChannelName();
    void ShowChannelName(const QString& name);
    void DisconnectChannelNameConnection();
    void ShowControlsComponents(UBYTE n);
    void HideControlsComponents(UBYTE n);
    void ShowHideTitleLabelsAndSpecialBlock();
    void FollowChannel(cChannel* channel, bool selected);
    void RebuildDrivers();
    // Runs the step once the system builder is done with the links queued before, looking again
    // every 1 ms. It looks by a timer rather than sleeping: the GUI thread never waits on the
    // messaging side, and a builder held busy by a long recall would freeze the whole screen. After
    // 2 s it goes ahead, traced, so a builder that never settles cannot leave the block unbuilt.
    void WhenBuilderIdle(std::function<void()> step, int rounds = 0);
    void ApplyFXProgram();
    void ApplyCompressorType(bool typeChanged, bool relayout);
    cChannel* SendChannel(UBYTE n) const;
    cChannel* LockedChannel() const;
    cChannel* BehaviourChannel() const;
    // The FX unit's program slot of rotary n, and whether a rotary may control it.
    bool FXSlot(UBYTE n, ULONG& program, sIFXCCParameter& slot) const;

    // Linking (see EastComponentBlockLinks.cpp).
    bool AttemptToLink(eSoftRotaryControlType type, UBYTE n, UWORD index);
    bool FollowSelLink(eSoftRotaryControlType type, UBYTE n);
    bool FollowMixLink(eSoftRotaryControlType type, UBYTE n);
    bool ChannelLockedLink(eSoftRotaryControlType type, UBYTE n, UWORD index);
    bool AttemptToLinkSendPan(eSoftRotaryControlType type, UBYTE n);
    bool CreateSendLevelLink(cChannel* control, cChannel* block, UBYTE n, UBYTE remove);
    bool CreateSendPanLink(cChannel* control, cChannel* block, UBYTE n, UBYTE remove);
    // A rotary's link to the object a routing record names, kept (object, parameter, made) so
    // that it can be taken away.
    using tLinkObject = std::array<char, 128>;
    static bool RemoveRouteLink(cUserControlDriverWrapper* driver, tLinkObject& object, UWORD& parameter, bool& made,
                                UBYTE remove);
    static void MakeRouteLink(cUserControlDriverWrapper* driver, tLinkObject& object, UWORD& parameter, bool& made,
                              const char* source, int sourceParameter);
    bool AttemptToLinkCompressorStateWatchers();
    bool AttemptToLinkGateTypeWatcher();
    void CreateInAndPeakDrivers();
    void CreateAllSoftRotaryLinks(UBYTE remove);
    void CreatePhysicalRotaryLinks(UBYTE n, UBYTE remove);

    UBYTE mPageIndex;
    bool mTop;
    sSoftControlBlock mBlock;

    cTextDisplay* mTitle = nullptr;
    cTextDisplay* mChannelNameText = nullptr;
    // Shows the name whole in the box or in a smaller cut of its font; a Qt child of the box.
    cTextDisplayFit* mChannelNameFit = nullptr;
    cTextDisplay* mChannelTypeText = nullptr;
    cTextDisplay* mFXName = nullptr;

    cEastSpecialBlock* mSpecialBlock = nullptr;

    cCompressorTypeWatcher* mCompTypeWatcher = nullptr;
    int mCompType = 1;
    cSwitchWidget* mCompInSwitch = nullptr;
    cSwitchControlDriverWrapper* mCompInSwitchDriver = nullptr;
    bool mCompIn = false;

    cGateTypeWatcher* mGateTypeWatcher = nullptr;
    int mGateType = 0;

    std::array<cTextDisplay*, kRotaries> mLabels{};
    std::array<cTextDisplay*, kRotaries> mLabel2s{};
    std::array<cValueWidget*, kRotaries> mValues{};
    std::array<cRotaryWidget*, kRotaries> mRotaries{};
    // The colours the styles point at; the ring colour each rotary shows.
    std::array<QColor, kRotaries> mColours;
    QColor mOverrideColour;
    QColor mLabelColour{255, 255, 255};
    std::array<std::unique_ptr<sFontStyle>, kRotaries> mLabelStyles;
    const sFont* mValueFont = nullptr;
    const sFont* mUnitsFont = nullptr;
    std::array<eRGBLEDColours, kRotaries> mShownColours{};
    std::array<std::unique_ptr<sFontStyle>, kRotaries> mValueStyles;
    std::array<std::unique_ptr<sFontStyle>, kRotaries> mUnitsStyles;
    std::unique_ptr<sFontStyle> mOverrideValueStyle;
    std::unique_ptr<sFontStyle> mOverrideUnitsStyle;

    std::array<cPanWidget*, kRotaries> mPans{};
    std::array<cUserControlDriverWrapper*, kRotaries> mDrivers{};
    // The ratio rotary's driver, instead of a value driver.
    std::array<cUserControlDataRepresenter*, kRotaries> mRatioDrivers{};
    // The FX parameter index an FX rotary's driver controls.
    std::array<UWORD, kRotaries> mFXIndexes{};
    std::array<bool, kRotaries> mControlLinked{};
    std::array<cUserControlDriverWrapper*, kRotaries> mPanDrivers{};
    std::array<bool, kRotaries> mPanLinked{};

    std::array<tLinkObject, kRotaries> mSendLinkObject{};
    std::array<tLinkObject, kRotaries> mPanLinkObject{};
    std::array<UWORD, kRotaries> mSendLinkParam{};
    std::array<UWORD, kRotaries> mPanLinkParam{};
    std::array<bool, kRotaries> mSendLinkMade{};
    std::array<bool, kRotaries> mPanLinkMade{};

    QPointer<cChannel> mSelectedChannel;
    QPointer<cChannel> mMixChannel;
    QMetaObject::Connection mChannelNameConnection;
    std::array<QMetaObject::Connection, kRotaries> mLabelConnections;

    bool mLinked = false;
    bool mForced = false;

    cEastSwitchIntermediate* mInSwitchObject = nullptr;
    bool mInSwitchLinked = false;
    cEastPeakIntermediate* mPeak = nullptr;
    bool mPeakLinked = false;

    bool mSwiped = false;
    QPoint mPressPos;
    std::array<QRect, 6> mGeometries;
    int mSwipeThreshold = 10;
};
