#include "QRVCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

constexpr eFXUnitType kGatedVerbUnitType = FX_UNIT_TYPE_GATED_VERB;

struct sRotaryRow
{
    UWORD mParameter;
    bool mGratingPot;
    int mX;
};

// Predelay, attack, hold, release, diffusion, LF cut and HF cut, in their order of binding.
constexpr sRotaryRow kRotaries[cGatedVerbControlUnit::kNumberOfRotaries] = {
    {0, false, 255}, {2, true, 349}, {3, true, 453}, {4, true, 549}, {6, false, 662}, {7, false, 51}, {8, false, 147},
};
constexpr int kRotaryY = 168;
constexpr int kRotarySize = 71;

// Reflection pattern and width.
constexpr UWORD kSwitchParameters[cGatedVerbControlUnit::kNumberOfSwitches] = {1, 5};
constexpr int kSwitchY[cGatedVerbControlUnit::kNumberOfSwitches] = {23, 94};

} // namespace

cGatedVerbControlUnit::cGatedVerbControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, kGatedVerbUnitType)
{
    mHelpTag = QStringLiteral("FXGatedVerb");
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap(images->GetGatedVerbFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cGatedVerbControlUnit::~cGatedVerbControlUnit() = default;

void cGatedVerbControlUnit::CreateComponents()
{
    mReceivePointName = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(31));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(33), &mLibraryDriver);
    cFXImages* images = cFXPanelBuilding::Images();
    for (int i = 0; i < kNumberOfRotaries; ++i) {
        mRotaries[i] = new cRotaryWidget(GetControlFlags(), this);
        if (images != nullptr)
            mRotaries[i]->SetAffinePotImages(kRotaries[i].mGratingPot ? images->GetGatedVerb360AffinePot()
                                                                      : images->GetGatedVerbAffinePot(),
                                             false);
    }
    for (auto& control : mSwitches)
        control = new cUserControlSwitch(images != nullptr ? images->GetGatedVerbSwitch() : nullptr,
                                         GetControlFlags(), this);
    mGraph = new cGatedVerbGraphWidget(this, mFXUnit);
}

void cGatedVerbControlUnit::LayoutComponents()
{
    cFXPanelBuilding::Place(mReceivePointName, 37, 59, 195, 32);
    cFXPanelBuilding::Place(mLibraryScroller, 37, 102, 195, 32);
    for (int i = 0; i < kNumberOfRotaries; ++i)
        cFXPanelBuilding::Place(mRotaries[i], kRotaries[i].mX, kRotaryY, kRotarySize, kRotarySize);
    for (int i = 0; i < kNumberOfSwitches; ++i)
        cFXPanelBuilding::Place(mSwitches[i], 647, kSwitchY[i], 43, 58);
    cFXPanelBuilding::Place(mGraph, 259, 47, 355, 95);
}

void cGatedVerbControlUnit::CreateControls()
{
    for (int i = 0; i < kNumberOfRotaries; ++i)
        mRotaryDrivers[i] = cFXPanelBuilding::BindParameter(this, mRotaries[i], kRotaries[i].mParameter);
    // The switches take every value of their parameters, whatever its flag says.
    cFXPanelBuilding::sBindOptions switches;
    switches.mFollowSuspendFlag = false;
    for (int i = 0; i < kNumberOfSwitches; ++i)
        mSwitchDrivers[i] = cFXPanelBuilding::BindParameter(this, mSwitches[i], kSwitchParameters[i], switches);
}

cRotaryWidget* cGatedVerbControlUnit::GetRotary(int index) const
{
    return index >= 0 && index < kNumberOfRotaries ? mRotaries[index] : nullptr;
}

cUserControlSwitch* cGatedVerbControlUnit::GetSwitch(int index) const
{
    return index >= 0 && index < kNumberOfSwitches ? mSwitches[index] : nullptr;
}

cUserControlDriverWrapper* cGatedVerbControlUnit::GetRotaryDriver(int index) const
{
    return index >= 0 && index < kNumberOfRotaries ? mRotaryDrivers[index] : nullptr;
}

cUserControlDriverWrapper* cGatedVerbControlUnit::GetSwitchDriver(int index) const
{
    return index >= 0 && index < kNumberOfSwitches ? mSwitchDrivers[index] : nullptr;
}

#include "moc_GatedVerbControlUnit.cpp"
