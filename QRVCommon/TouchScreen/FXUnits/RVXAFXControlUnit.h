#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

class cFXLibraryScroller;
class cImageWidget;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

// The front panel of the reverbs: one panel for the four reverb programs, reset rather than
// rebuilt between them. Six parameters are always shown; the other eighteen are shown in expert
// mode only, four at a time on five pages, in four shared places at the lower right.
//
// The expert flag and the page are the panel's own view state: they start in normal mode on page
// 0, survive every reset and go with the panel.
class cRVXAFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfFixedControls = 6;
    static constexpr int kNumberOfPagedControls = 18;
    static constexpr int kNumberOfParameters = kNumberOfFixedControls + kNumberOfPagedControls;
    static constexpr int kControlsPerPage = 4;
    static constexpr int kNumberOfPages = 5;

    cRVXAFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cRVXAFXControlUnit() override;

    void ResetControlUnit() override;
    void SetPageName();
    void SetExpertControls();

    // The page's name; page 0 of the reverb with the decay delay is named after it.
    QString GetPageName(int page) const;
    bool IsExpert() const { return mExpert; }
    int GetPageIndex() const { return mPageIndex; }
    // Parameter index 0 to 23: fixed controls first, then the paged ones; null outside.
    cValueWidget* GetParameterWidget(int index) const;
    cTextDisplay* GetParameterCaption(int index) const;
    cUserControlDriverWrapper* GetParameterDriver(int index) const;
    cValueWidget* GetPlaceholder(int slot) const;
    cTextDisplay* GetProgramNameLabel() const { return mProgramNameLabel; }
    cTextDisplay* GetPageNameLabel() const { return mPageNameLabel; }
    cImageWidget* GetPageNameSpacer() const { return mPageNameSpacer; }
    cSwitchWidget* GetExpertSwitch() const { return mExpertSwitch; }
    cSwitchWidget* GetPageSwitch() const { return mPageSwitch; }
    cTextDisplay* GetReceivePointNameDisplay() const { return mReceivePointName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }

public Q_SLOTS:
    void ExpertStateChanged(UBYTE NewState);
    void PagePressed();
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();
    cValueWidget* MakeValueWidget(bool dark);
    cTextDisplay* MakeCaption();

    bool mExpert = false;
    int mPageIndex = 0;
    cTextDisplay* mProgramNameLabel = nullptr;
    cTextDisplay* mReceivePointName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    // Parameter i's widget, driver and caption; the fixed controls first.
    cValueWidget* mWidgets[kNumberOfParameters] = {};
    cUserControlDriverWrapper* mDrivers[kNumberOfParameters] = {};
    cTextDisplay* mCaptions[kNumberOfParameters] = {};
    cValueWidget* mPlaceholders[kControlsPerPage] = {};
    cSwitchWidget* mExpertSwitch = nullptr;
    cTextDisplay* mPageNameLabel = nullptr;
    cImageWidget* mPageNameSpacer = nullptr;
    cSwitchWidget* mPageSwitch = nullptr;
};
