#include "QRVCommon/TouchScreen/FXUnits/RVXAFXControlUnit.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace {

constexpr eFXUnitType kReverbUnitType = FX_UNIT_TYPE_RVX;
// The reverb whose first page holds its decay delay.
constexpr eIFXDSPProgType kDecayDelayProgram = IFX_PROG_EMT;

const char* const kPageNames[cRVXAFXControlUnit::kNumberOfPages] = {
    "Reflections", "Echoes", "Decay Texture", "Decay Spectrum", "Reflection/Decay Level"};
const char* const kDecayDelayPageName = "Decay Delay";

// Base rectangles: fixed controls 0 and 1 on the dark strip at the lower left, 2 to 5 in a row
// at the top, the four paged places at the lower right.
constexpr int kValueWidth = 92;
constexpr int kValueHeight = 62;
constexpr int kCaptionWidth = 98;
constexpr int kCaptionHeight = 17;
constexpr int kPitch = 115;

struct sFixedPlace
{
    int mX;
    int mY;
    int mCaptionX;
    int mCaptionY;
};

constexpr sFixedPlace kFixedPlaces[cRVXAFXControlUnit::kNumberOfFixedControls] = {
    {33, 177, 30, 238},
    {186, 177, 183, 238},
    {331, 16, 328, 77},
    {331 + kPitch, 16, 328 + kPitch, 77},
    {331 + 2 * kPitch, 16, 328 + 2 * kPitch, 77},
    {331 + 3 * kPitch, 16, 328 + 3 * kPitch, 77},
};

constexpr int kPagedX = 331;
constexpr int kPagedY = 178;
constexpr int kPagedCaptionX = 328;
constexpr int kPagedCaptionY = 239;

bool IsDarkControl(int index)
{
    return index < 2 || index >= cRVXAFXControlUnit::kNumberOfFixedControls;
}

} // namespace

cRVXAFXControlUnit::cRVXAFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, kReverbUnitType)
{
    mHelpTag = QStringLiteral("FXRVXA");
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap(images->GetRVXAFXUnitBackground());
    mExpert = false;
    mPageIndex = 0;
    CreateComponents();
    LayoutComponents();
    CreateControls();
    ResetControlUnit();
}

cRVXAFXControlUnit::~cRVXAFXControlUnit() = default;

cValueWidget* cRVXAFXControlUnit::MakeValueWidget(bool dark)
{
    cFXImages* images = cFXPanelBuilding::Images();
    sValueWidgetImages* set = nullptr;
    if (images != nullptr)
        set = dark ? images->GetRVXADarkTFTControlImages() : images->GetRVXAMainTFTControlImages();
    auto* widget = new cValueWidget(cFXPanelBuilding::FontStyle(21), cFXPanelBuilding::FontStyle(22), set,
                                    GetControlFlags(), this);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return widget;
}

cTextDisplay* cRVXAFXControlUnit::MakeCaption()
{
    return new cTextDisplay(QString(), cFXPanelBuilding::FontStyle(23), this);
}

void cRVXAFXControlUnit::CreateComponents()
{
    mProgramNameLabel = new cTextDisplay(QString(), cFXPanelBuilding::FontStyle(20), this);
    mProgramNameLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mReceivePointName = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(17));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(19), &mLibraryDriver);

    for (int i = 0; i < kNumberOfFixedControls; ++i) {
        mWidgets[i] = MakeValueWidget(IsDarkControl(i));
        mWidgets[i]->ConnectTextDisplayToExternalControlState();
        mCaptions[i] = MakeCaption();
    }
    for (int slot = 0; slot < kControlsPerPage; ++slot) {
        mPlaceholders[slot] = MakeValueWidget(true);
        mPlaceholders[slot]->setEnabled(false);
        mPlaceholders[slot]->setObjectName(QStringLiteral("DisabledWidget%1").arg(slot));
    }
    for (int i = kNumberOfFixedControls; i < kNumberOfParameters; ++i) {
        mWidgets[i] = MakeValueWidget(true);
        mWidgets[i]->ConnectTextDisplayToExternalControlState();
        mCaptions[i] = MakeCaption();
    }

    cFXImages* images = cFXPanelBuilding::Images();
    mExpertSwitch = new cSwitchWidget(this);
    if (images != nullptr)
        mExpertSwitch->SetSwitchImages(images->GetRVXAExpertSwitch());
    mExpertSwitch->SetFonts(cFXPanelBuilding::FontStyle(26), cFXPanelBuilding::FontStyle(27));
    mExpertSwitch->SetLabelText(QStringLiteral("Expert"), QStringLiteral("Expert"));
    mExpertSwitch->SetMomentary(false);
    connect(mExpertSwitch, &cSwitchWidget::StateChangedSignal, this, &cRVXAFXControlUnit::ExpertStateChanged);

    mPageNameLabel = new cTextDisplay(QString(), cFXPanelBuilding::FontStyle(25), this);
    mPageNameLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mPageNameSpacer = new cImageWidget(this);
    if (images != nullptr)
        mPageNameSpacer->SetImage(images->GetRVXAPageNameSpacer());

    mPageSwitch = new cSwitchWidget(this);
    if (images != nullptr)
        mPageSwitch->SetSwitchImages(images->GetRVXAPageSwitch());
    mPageSwitch->SetMomentary(true);
    mPageSwitch->SetFonts(cFXPanelBuilding::FontStyle(24), cFXPanelBuilding::FontStyle(24));
    mPageSwitch->SetLabelText(QStringLiteral("Page"), QStringLiteral("Page"));
    connect(mPageSwitch, &cSwitchWidget::Pressed, this, &cRVXAFXControlUnit::PagePressed);
}

void cRVXAFXControlUnit::LayoutComponents()
{
    cFXPanelBuilding::Place(mProgramNameLabel, 21, 109, 140, 51);
    cFXPanelBuilding::Place(mReceivePointName, 10, 79, 290, 21);
    cFXPanelBuilding::Place(mLibraryScroller, 22, 109, 268, 50);
    for (int i = 0; i < kNumberOfFixedControls; ++i) {
        const sFixedPlace& place = kFixedPlaces[i];
        cFXPanelBuilding::Place(mWidgets[i], place.mX, place.mY, kValueWidth, kValueHeight);
        cFXPanelBuilding::Place(mCaptions[i], place.mCaptionX, place.mCaptionY, kCaptionWidth, kCaptionHeight);
    }
    for (int slot = 0; slot < kControlsPerPage; ++slot)
        cFXPanelBuilding::Place(mPlaceholders[slot], kPagedX + kPitch * slot, kPagedY, kValueWidth, kValueHeight);
    for (int k = 0; k < kNumberOfPagedControls; ++k) {
        const int slot = k % kControlsPerPage;
        cFXPanelBuilding::Place(mWidgets[kNumberOfFixedControls + k], kPagedX + kPitch * slot, kPagedY, kValueWidth,
                                kValueHeight);
        cFXPanelBuilding::Place(mCaptions[kNumberOfFixedControls + k], kPagedCaptionX + kPitch * slot, kPagedCaptionY,
                                kCaptionWidth, kCaptionHeight);
    }
    cFXPanelBuilding::Place(mExpertSwitch, 334, 116, 86, 45);
    cFXPanelBuilding::Place(mPageNameLabel, 425, 116, 220, 45);
    cFXPanelBuilding::Place(mPageNameSpacer, 646, 131, 33, 15);
    cFXPanelBuilding::Place(mPageSwitch, 679, 116, 86, 45);
}

void cRVXAFXControlUnit::CreateControls()
{
    // The holds from external control follow the program, so the reset sets them.
    cFXPanelBuilding::sBindOptions options;
    options.mFollowSuspendFlag = false;
    for (int i = 0; i < kNumberOfParameters; ++i) {
        mDrivers[i] = cFXPanelBuilding::BindParameter(this, mWidgets[i], UWORD(i), options);
        if (mDrivers[i] != nullptr)
            mWidgets[i]->ConnectToValueInterpreter(mDrivers[i]->GetValueInterpreter());
    }
}

void cRVXAFXControlUnit::ResetControlUnit()
{
    const eIFXDSPProgType program = mFXUnit != nullptr ? mFXUnit->GetIFXDSPProgType() : eIFXDSPProgType(0);
    mProgramNameLabel->SetText(cFXGUIIdentity::GetNameAsQString(program) + QStringLiteral(" :"));
    for (int i = 0; i < kNumberOfParameters; ++i) {
        const sIFXCCParameter slot = cFXProgramDefine::GetIFXParameter(program, UWORD(i));
        const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(slot);
        if (mDrivers[i] != nullptr && mDrivers[i]->GetValueInterpreter() != nullptr)
            mDrivers[i]->GetValueInterpreter()->SetFormat(sFXCCFormat::GetKVCCFormat(type.mFormat));
        mWidgets[i]->SetExternalControlSuspended(slot.mControlMode == IFX_SLOT_FIXED);
        mCaptions[i]->SetText(cFXGUIIdentity::GetParameterNameAsQString(slot));
        const bool used = slot.mParamType != 0;
        mWidgets[i]->setEnabled(used);
        if (i < kNumberOfFixedControls)
            mCaptions[i]->setVisible(used);
    }
    SetPageName();
    SetExpertControls();
}

QString cRVXAFXControlUnit::GetPageName(int page) const
{
    if (page < 0 || page >= kNumberOfPages) {
        DebugErrTrace(TRACE_HERE, "Reverb page %d out of range", page);
        return QString();
    }
    if (page == 0 && mFXUnit != nullptr && mFXUnit->GetIFXDSPProgType() == kDecayDelayProgram)
        return QString::fromLatin1(kDecayDelayPageName);
    return QString::fromLatin1(kPageNames[page]);
}

void cRVXAFXControlUnit::SetPageName()
{
    mPageNameLabel->SetText(GetPageName(mPageIndex));
}

void cRVXAFXControlUnit::SetExpertControls()
{
    mPageNameLabel->setVisible(mExpert);
    mPageNameSpacer->setVisible(mExpert);
    mPageSwitch->setEnabled(mExpert);
    for (auto* placeholder : mPlaceholders)
        placeholder->setVisible(!mExpert);
    // A paged control the surface holds would go on moving a parameter nobody sees.
    for (int k = kNumberOfFixedControls; k < kNumberOfParameters; ++k) {
        mWidgets[k]->PublicRequestDisconnection();
        mWidgets[k]->hide();
        mCaptions[k]->hide();
    }
    if (!mExpert)
        return;
    const int first = kControlsPerPage * mPageIndex;
    for (int k = first; k < first + kControlsPerPage && k < kNumberOfPagedControls; ++k) {
        mWidgets[kNumberOfFixedControls + k]->show();
        mCaptions[kNumberOfFixedControls + k]->show();
    }
}

void cRVXAFXControlUnit::ExpertStateChanged(UBYTE NewState)
{
    mExpert = NewState != 0;
    SetExpertControls();
}

void cRVXAFXControlUnit::PagePressed()
{
    mPageIndex = (mPageIndex + 1) % kNumberOfPages;
    SetPageName();
    SetExpertControls();
}

cValueWidget* cRVXAFXControlUnit::GetParameterWidget(int index) const
{
    return index >= 0 && index < kNumberOfParameters ? mWidgets[index] : nullptr;
}

cTextDisplay* cRVXAFXControlUnit::GetParameterCaption(int index) const
{
    return index >= 0 && index < kNumberOfParameters ? mCaptions[index] : nullptr;
}

cUserControlDriverWrapper* cRVXAFXControlUnit::GetParameterDriver(int index) const
{
    return index >= 0 && index < kNumberOfParameters ? mDrivers[index] : nullptr;
}

cValueWidget* cRVXAFXControlUnit::GetPlaceholder(int slot) const
{
    return slot >= 0 && slot < kControlsPerPage ? mPlaceholders[slot] : nullptr;
}

#include "moc_RVXAFXControlUnit.cpp"
