#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cContinuousControllerDriver;
class cFXLibraryScroller;
class cKVCCValueInterpreterQObject;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRadioButtonContainer;
class cSwitchWidget;
class cTextDisplay;
class cTextDisplayFit;
class cUserControlDriverWrapper;
class cValueWidget;
class QImage;

// A front panel that shows every one of a program's 48 parameter slots as a number with its name,
// on two pages of 24 in a six by four grid at fixed pixel places, each slot bound to the unit.
// Slots that hold a fixed value write it at build and are kept from the external control;
// precision parameters step finely. Its net objects carry plain names (no screen prefix).
class cFXPagedParameterControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfSlots = 48;
    static constexpr int kSlotsPerPage = 24;
    static constexpr int kNumberOfOutputMeters = 8;

    ~cFXPagedParameterControlUnit() override;

    // Names, formats and suspension again for the program the unit now runs (same unit type);
    // drivers keep their kind, range and links. Called with the messages-poll lock held.
    void ResetControlUnit() override;

    QWidget* GetPage(int page) const;
    int GetVisiblePage() const;
    cValueWidget* GetValueWidget(int slot) const;
    cTextDisplay* GetNameLabel(int slot) const;
    cTextDisplay* GetIndexLabel(int slot) const;
    // The slot's driver (an absolute or, for a precision parameter, a fine-step delta CC driver),
    // owned by the panel, and the same driver as the slot's value interpreter.
    cContinuousControllerDriver* GetDriver(int slot) const;
    cKVCCValueInterpreterQObject* GetInterpreter(int slot) const;
    cSwitchWidget* GetPageButton(int page) const;
    cRadioButtonContainer* GetPageGroup() const { return mPageGroup; }
    cTextDisplay* GetProgramNameDisplay() const { return mProgramName; }
    cTextDisplay* GetUnitTypeNameDisplay() const { return mUnitTypeName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    cMeterWidget* GetTapMeter(bool left) const { return left ? mLeftTapMeter : mRightTapMeter; }
    cMeterWidget* GetOutputMeter(int k) const;
    cMeterWidget* GetTapLED(bool left) const { return left ? mLeftTapLED : mRightTapLED; }
    cMeterWidgetDriverWrapper* GetMeterDriver(cMeterWidget* meter) const;

public Q_SLOTS:
    void SetParamPageVisible(UBYTE Page);

protected:
    // withTapLEDs: the generic panel's two tap LEDs.
    cFXPagedParameterControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit, eFXUnitType fxUnitType,
                                 const QImage& background, bool withTapLEDs);

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
    cMeterWidget* CreateBarMeter(const QByteArray& name, ULONG meterType);
    cMeterWidget* CreateLED(const QByteArray& name, ULONG meterType);
    // Name, format and suspension of one slot from the program the unit runs.
    void ReadSlot(int slot);

    bool mWithTapLEDs;
    std::array<QWidget*, 2> mPages = {};
    std::array<cValueWidget*, kNumberOfSlots> mValueWidgets = {};
    std::array<cTextDisplay*, kNumberOfSlots> mNameLabels = {};
    // What keeps each name whole in its label; a child of the label.
    std::array<cTextDisplayFit*, kNumberOfSlots> mNameFits = {};
    std::array<cTextDisplay*, kNumberOfSlots> mIndexLabels = {};
    std::array<cContinuousControllerDriver*, kNumberOfSlots> mDrivers = {};
    std::array<cKVCCValueInterpreterQObject*, kNumberOfSlots> mInterpreters = {};
    cTextDisplay* mProgramName = nullptr;
    cTextDisplay* mUnitTypeName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cRadioButtonContainer* mPageGroup = nullptr;
    std::array<cSwitchWidget*, 2> mPageButtons = {};
    cMeterWidget* mLeftTapMeter = nullptr;
    cMeterWidget* mRightTapMeter = nullptr;
    std::array<cMeterWidget*, kNumberOfOutputMeters> mOutputMeters = {};
    cMeterWidget* mLeftTapLED = nullptr;
    cMeterWidget* mRightTapLED = nullptr;
};
