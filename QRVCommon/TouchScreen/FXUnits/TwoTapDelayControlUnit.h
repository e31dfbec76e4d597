#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"

#include <cstdint>

class cFXImages;
class cFXLibraryScroller;
class cInfiniteDeltaDriverQObject;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;
struct sFontStyle;

// What the two panels of a stereo delay with two taps share: each tap's time is set by tapping
// its display (the interval between two presses), by its endless fine rotary (milliseconds per
// step) or from the surface; a link switch couples the right tap to the left one and greys the
// right tap's controls out. Filters, feedback, width and a scatter switch sit around the taps.
// Every driver is named plainly, without the screen prefix.
//
// The panel reads the tap slots' limits from the program table each time, never holding them.
// DeltaChanged may run on the syscall thread (deltas from the surface); it only reads a driver's
// value and posts a new one.
class cTwoTapDelayControlUnit : public cFXControlUnitBase, public cDeltaChangeListener
{
    Q_OBJECT

public:
    enum eSide { kLeft, kRight };
    static constexpr int kRotaries = 6;

    ~cTwoTapDelayControlUnit() override;

    // Formats and suspension follow the new program of the same type; links and taps stay.
    void ResetControlUnit() override;
    void DeltaChanged(cInfiniteRotaryWidget* widget, short delta) override;

    cRotaryWidget* GetRotary(int n) const { return n >= 0 && n < kRotaries ? mRotaries[n] : nullptr; }
    cUserControlSwitch* GetScatterSwitch() const { return mScatterSwitch; }
    cUserControlSwitch* GetLinkSwitch() const { return mLinkSwitch; }
    cInfiniteRotaryWidget* GetFineRotary(eSide side) const { return mFineRotaries[side]; }
    cValueWidget* GetTapDisplay(eSide side) const { return mTapDisplays[side]; }
    cUserControlDriverWrapper* GetTapDriver(eSide side) const { return mTapDrivers[side]; }
    cInfiniteDeltaDriverQObject* GetDeltaDriver(eSide side) const { return mDeltaDrivers[side]; }
    cMeterWidget* GetTapLED(eSide side) const { return mTapLEDs[side]; }
    cUserControlDriverWrapper* GetDriver(UWORD slot) const;
    cTextDisplay* GetNameDisplay() const { return mNameDisplay; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }

public Q_SLOTS:
    void LinkSwitch(UBYTE State);
    void LeftTapPressed(long TimeStamp);
    void RightTapPressed(long TimeStamp);

protected:
    // What tells the two panels apart.
    struct sVariant
    {
        const char* mHelpKey;
        QImage (cFXImages::*mBackground)();
        // Rotaries fixed to their pictures' size, fixed sizes for the switches, displays and
        // LEDs, and fixed pixel positions, rather than the scaled base rectangles.
        bool mFixedPixels;
        sFontStyle mTapValueStyle;
        sFontStyle mTapUnitsStyle;
        // Whether a drag on a tap display changes its time.
        bool mDragChangesTime;
        bool mScatterShown;
        // The tap LEDs' one step. The meters keep the pointer and read it at every level, so it
        // points to storage that lives as long as the program.
        SWORD* mLEDThresholds;
    };

    cTwoTapDelayControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit, eFXUnitType fxUnitType,
                            const sVariant& variant);

    void Build();
    void CreateComponents();
    void LayoutFixedPixels();
    void LayoutScaled();
    void CreateControls();

private:
    void TapPressed(eSide side, long timeStamp);
    bool IsSuspended(UWORD slot) const;
    ULONG Program() const;

    const sVariant mVariant;
    cTextDisplay* mNameDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cRotaryWidget* mRotaries[kRotaries] = {};
    cUserControlDriverWrapper* mRotaryDrivers[kRotaries] = {};
    cUserControlSwitch* mScatterSwitch = nullptr;
    cUserControlDriverWrapper* mScatterDriver = nullptr;
    cInfiniteRotaryWidget* mFineRotaries[2] = {};
    cInfiniteDeltaDriverQObject* mDeltaDrivers[2] = {};
    cUserControlSwitch* mLinkSwitch = nullptr;
    cUserControlDriverWrapper* mLinkDriver = nullptr;
    cValueWidget* mTapDisplays[2] = {};
    cUserControlDriverWrapper* mTapDrivers[2] = {};
    cMeterWidget* mTapLEDs[2] = {};
    cMeterWidgetDriverWrapper* mTapLEDDrivers[2] = {};
    bool mFirstTap[2] = {false, false};
    int64_t mLastPress[2] = {0, 0};
};
