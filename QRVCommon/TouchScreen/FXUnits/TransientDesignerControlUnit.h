#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

class cFXLibraryScroller;
class cImageWidget;
class cMeterWidgetBase;
class cMeterWidgetDriverWrapper;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;

// The two-channel transient designer's front panel: per channel (upper and lower row) pre gain,
// attack, sustain and output gain rotaries, an in switch and a mode switch, with LED meters. The
// stereo link puts a second set of controls of the first channel in place of the lower row. A
// shade lies over a row while its mode switch is in its first state; touches pass through it.
class cTransientDesignerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    enum eRotary { kPreGain, kAttack, kSustain, kOutputGain, kNumberOfRotaries };
    enum eRow { kChannel1, kLinked, kChannel2, kNumberOfRows };
    static constexpr int kNumberOfMeters = 8;

    // One row's controls.
    struct sRow
    {
        cRotaryWidget* mRotaries[kNumberOfRotaries] = {};
        cUserControlSwitch* mIn = nullptr;
        cUserControlSwitch* mMode = nullptr;
        cUserControlDriverWrapper* mDrivers[6] = {};
    };

    cTransientDesignerControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cTransientDesignerControlUnit() override;

    void ResetControlUnit() override {}

    const sRow& GetRow(eRow row) const { return mRows[row]; }
    cUserControlSwitch* GetLinkSwitch() const { return mLinkSwitch; }
    cImageWidget* GetUpperShade() const { return mUpperShade; }
    cImageWidget* GetLowerShade() const { return mLowerShade; }
    cImageWidget* GetLinkedLowerShade() const { return mLinkedLowerShade; }
    cMeterWidgetBase* GetMeter(int n) const { return mMeters[n]; }

public Q_SLOTS:
    void LayoutComponents();
    void LinkSwitch();
    void LeftInChanged();
    void RightInChanged();
    void LinkLeftInChanged();

private:
    void CreateComponents();
    void CreateControls();
    bool IsLinked() const;
    static void ShadeFrom(cImageWidget* shade, const cUserControlSwitch* mode);

    cTextDisplay* mNameDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    sRow mRows[kNumberOfRows];
    cUserControlSwitch* mLinkSwitch = nullptr;
    cUserControlDriverWrapper* mLinkDriver = nullptr;
    cMeterWidgetBase* mMeters[kNumberOfMeters] = {};
    cMeterWidgetDriverWrapper* mMeterDrivers[kNumberOfMeters] = {};
    cImageWidget* mUpperShade = nullptr;
    cImageWidget* mLowerShade = nullptr;
    cImageWidget* mLinkedLowerShade = nullptr;
};
