#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXTapMemory.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

class cFXImages;
class cFXLibraryScroller;
class cFXTapNoteWidgetImages;
class cSwitchImages;
struct sAffinePotImages;
struct sMeterWidgetImages;
struct sValueWidgetImages;
class cFXTapNoteWidget;
class cImageWidget;
class cMeterWidget;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;
class cValueWidgetBase;

// The front panel of a tap-tempo delay: each delay set by tapping its display twice, or locked to
// the rack's global tap tempo (which it can tap too), shown in milliseconds or as a tempo with a
// note value per side, the right side linkable to the left, and a tap LED per side. The two
// delays differ in their look and slots, which each gives as a look of its own.
class cFXTapTempoDelayControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    // The seven tap displays, each with its own tap memory.
    enum eTap : int
    {
        TAP_LEFT,
        TAP_LEFT_LINKED,
        TAP_RIGHT,
        TAP_BPM,
        TAP_GLOBAL_LEFT,
        TAP_GLOBAL_RIGHT,
        TAP_GLOBAL_BPM,
        NUMBER_OF_TAPS
    };
    // The six note selectors.
    enum eNote : int
    {
        FRACTION_LEFT,
        FRACTION_LEFT_LINKED,
        FRACTION_RIGHT,
        NOTE_LEFT,
        NOTE_LEFT_LINKED,
        NOTE_RIGHT,
        NUMBER_OF_NOTES
    };
    // What a switch does; the delay mode is the stereo tap delay's scatter, the bucket
    // brigade's distortion.
    enum eSwitch : int
    {
        SWITCH_LINK,
        SWITCH_SCATTER,
        SWITCH_LOCK,
        SWITCH_NOTE_STYLE,
        SWITCH_BPM,
        SWITCH_EQ_LEFT,
        SWITCH_EQ_RIGHT,
        NUMBER_OF_SWITCHES
    };
    enum eLabel : int
    {
        LABEL_L,
        LABEL_R,
        LABEL_L_TAP,
        LABEL_R_TAP,
        LABEL_TAP,
        LABEL_FRACTION,
        LABEL_NOTE,
        LABEL_MS_LEFT,
        LABEL_MS_RIGHT,
        LABEL_BPM,
        NUMBER_OF_LABELS
    };
    static constexpr int kNumberOfRotaries = 6;

    // One delay's pictures, from the FX picture cache.
    struct sImages
    {
        QImage mBackground;
        // By label; a null image for a label the panel does not have.
        std::array<QImage, NUMBER_OF_LABELS> mLabels;
        sAffinePotImages* mPot = nullptr;
        sAffinePotImages* mLargePot = nullptr;
        // By switch; null for a switch the panel does not have.
        std::array<cSwitchImages*, NUMBER_OF_SWITCHES> mSwitches = {};
        sValueWidgetImages* mTap = nullptr;
        sMeterWidgetImages* mMeter = nullptr;
        cFXTapNoteWidgetImages* mFractions = nullptr;
        cFXTapNoteWidgetImages* mNotes = nullptr;
    };
    struct sRotary
    {
        UWORD mSlot;
        QRect mRect;
        bool mLarge;
    };
    struct sSwitch
    {
        eSwitch mRole;
        UWORD mSlot;
        QRect mRect;
        // Top, right, bottom, left, in base units; all 0 for none.
        int mInsets[4];
        bool mInverted;
    };
    // Everything one delay's panel places and binds differently.
    struct sLook
    {
        eFXUnitType mUnitType;
        sImages (*mImages)(cFXImages*);
        UWORD mLeftNoteSlot;
        UWORD mRightNoteSlot;
        std::array<sRotary, kNumberOfRotaries> mRotaries;
        std::vector<sSwitch> mSwitches;
        // Left, right and BPM places of the tap displays.
        QRect mLeftTap, mRightTap, mBPMTap;
        // The millisecond displays show four figures.
        bool mFourFigures;
        int mValueStyle, mUnitsStyle;
        // The global displays' millisecond format.
        ULONG mGlobalFormat;
        // Left and right selector places, 48 x 76.
        QPoint mLeftNote, mRightNote;
        // The selectors' name numbers, in eNote order.
        std::array<int, NUMBER_OF_NOTES> mNoteNames;
        QRect mLeftLED, mRightLED;
        // By label; an empty rectangle for a label the panel does not have.
        std::array<QRect, NUMBER_OF_LABELS> mLabels;
        QRect mLibraryScroller, mReceivePoint;
        int mLibraryStyle, mReceivePointStyle;
    };

    ~cFXTapTempoDelayControlUnit() override;

    cValueWidgetBase* GetTapDisplay(eTap tap) const { return mTaps[size_t(tap)]; }
    cUserControlDriverWrapper* GetTapDriver(eTap tap) const { return mTapDrivers[size_t(tap)]; }
    const cFXTapMemory& GetTapMemory(eTap tap) const { return mTapMemories[size_t(tap)]; }
    cFXTapNoteWidget* GetNoteSelector(eNote note) const { return mNotes[size_t(note)]; }
    cUserControlSwitch* GetSwitch(eSwitch which) const { return mSwitches[size_t(which)]; }
    cImageWidget* GetLabel(eLabel label) const { return mLabels[size_t(label)]; }
    cRotaryWidget* GetRotary(int n) const;
    cMeterWidget* GetTapLED(bool left) const { return mLEDs[left ? 0 : 1]; }
    // The rack's global tap tempo object the alt-control drivers are linked to.
    static QByteArray GlobalTapTempoName();

public Q_SLOTS:
    void LayoutComponents();
    void ControlsState();
    void LeftTapPressed(long TimeStamp) { TapPressed(TAP_LEFT, TimeStamp); }
    void LeftLinkedTapPressed(long TimeStamp) { TapPressed(TAP_LEFT_LINKED, TimeStamp); }
    void RightTapPressed(long TimeStamp) { TapPressed(TAP_RIGHT, TimeStamp); }
    void BPMTapPressed(long TimeStamp) { TapPressed(TAP_BPM, TimeStamp); }
    void GlobalLeftTapPressed(long TimeStamp) { TapPressed(TAP_GLOBAL_LEFT, TimeStamp); }
    void GlobalRightTapPressed(long TimeStamp) { TapPressed(TAP_GLOBAL_RIGHT, TimeStamp); }
    void GlobalBPMTapPressed(long TimeStamp) { TapPressed(TAP_GLOBAL_BPM, TimeStamp); }
    void LeftTapConnectionChanged(bool ConnectedToExternalControl)
    {
        TapConnectionChanged(TAP_LEFT, ConnectedToExternalControl);
    }
    void LeftLinkedTapConnectionChanged(bool ConnectedToExternalControl)
    {
        TapConnectionChanged(TAP_LEFT_LINKED, ConnectedToExternalControl);
    }
    void RightTapConnectionChanged(bool ConnectedToExternalControl)
    {
        TapConnectionChanged(TAP_RIGHT, ConnectedToExternalControl);
    }
    void BPMTapConnectionChanged(bool ConnectedToExternalControl)
    {
        TapConnectionChanged(TAP_BPM, ConnectedToExternalControl);
    }
    void GlobalLeftTapConnectionChanged(bool ConnectedToExternalControl)
    {
        TapConnectionChanged(TAP_GLOBAL_LEFT, ConnectedToExternalControl);
    }
    void GlobalRightTapConnectionChanged(bool ConnectedToExternalControl)
    {
        TapConnectionChanged(TAP_GLOBAL_RIGHT, ConnectedToExternalControl);
    }
    void GlobalBPMTapConnectionChanged(bool ConnectedToExternalControl)
    {
        TapConnectionChanged(TAP_GLOBAL_BPM, ConnectedToExternalControl);
    }
    void BPMChanged();

protected:
    cFXTapTempoDelayControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit, const sLook& look);

private:
    void CreateComponents();
    void CreateControls();
    void TapPressed(eTap tap, int64_t timeStamp);
    void TapConnectionChanged(eTap tap, bool connected);
    bool IsOn(eSwitch which) const;

    const sLook& mLook;
    cTextDisplay* mReceivePointDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    std::array<cImageWidget*, NUMBER_OF_LABELS> mLabels = {};
    std::array<cRotaryWidget*, kNumberOfRotaries> mRotaries = {};
    std::array<cUserControlSwitch*, NUMBER_OF_SWITCHES> mSwitches = {};
    std::array<cValueWidgetBase*, NUMBER_OF_TAPS> mTaps = {};
    std::array<cUserControlDriverWrapper*, NUMBER_OF_TAPS> mTapDrivers = {};
    std::array<cFXTapMemory, NUMBER_OF_TAPS> mTapMemories;
    std::array<cFXTapNoteWidget*, NUMBER_OF_NOTES> mNotes = {};
    std::array<cMeterWidget*, 2> mLEDs = {};
};
