#include "QRVCommon/TouchScreen/FXUnits/PitchDoublerControlUnit.h"

#include "KVNet/Core/FaderLookup.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXFaderStyles.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

namespace {

// Per channel, left then right: the slots of the delay, cents, LFO speed, LFO depth, level and
// modulation controls, in the order they are bound.
constexpr UWORD kPitchDoublerSlots[2][6] = {{0, 12, 4, 6, 2, 10}, {1, 13, 5, 7, 3, 11}};
constexpr UWORD kPitchDoublerWidthSlot = 8;
enum ePitchDoublerControl { kDelay, kCents, kSpeed, kDepth, kLevel, kModulation };

// The level rotaries share one fader law.
const cFaderLookup& LevelLaw()
{
    static const cFaderLookup sLaw(196);
    return sLaw;
}

} // namespace

cPitchDoublerControlUnit::cPitchDoublerControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_PITCH_DOUBLER)
{
    mHelpTag = QStringLiteral("FXPitchDoubler");
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap(images->GetPitchDoublerFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cPitchDoublerControlUnit::~cPitchDoublerControlUnit() = default;

cTwinTextWidget* cPitchDoublerControlUnit::MakeReadOut(cUserControl* control)
{
    const cFontManager* fonts = cFontManager::Instance();
    auto* readOut = new cTwinTextWidget(fonts->mWhite12, fonts->mWhite9, this);
    // A press on the figures hands the control to the surface or takes it back.
    connect(readOut, &cTwinTextWidget::MousePressed, control, &cUserControl::PublicToggleConnection);
    return readOut;
}

cRotaryWidget* cPitchDoublerControlUnit::MakeRotary()
{
    auto* rotary = new cRotaryWidget(GetControlFlags(), this);
    if (cFXImages* images = cFXPanelBuilding::Images())
        rotary->SetAffinePotImages(images->GetVocalShiftSmallAffinePot(), false);
    return rotary;
}

void cPitchDoublerControlUnit::CreateComponents()
{
    cFXImages* images = cFXPanelBuilding::Images();
    mNameDisplay = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(41));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(43), &mLibraryDriver);

    const int knobHeight = cFXGUIIdentity::GetResizedRect(0, 0, 0, 29).height();
    for (sChannel& channel : mChannels) {
        channel.mDelayFader = new cFaderWidget(GetControlFlags(), this);
        channel.mCentsFader = new cFaderWidget(GetControlFlags(), this);
        for (cFaderWidget* fader : {channel.mDelayFader, channel.mCentsFader}) {
            fader->SetMouseControlForced(true);
            cFXFaderStyles::SetFaderStyle(fader, fader == channel.mDelayFader ? FX_FADER_STYLE_SHORT : FX_FADER_STYLE_LONG);
            fader->SetFaderKnobHeight(knobHeight);
        }
        channel.mDelayReadOut = MakeReadOut(channel.mDelayFader);
        channel.mCentsReadOut = MakeReadOut(channel.mCentsFader);
    }
    for (sChannel& channel : mChannels) {
        channel.mLFOSpeed = MakeRotary();
        channel.mLFODepth = MakeRotary();
        channel.mLevel = MakeRotary();
        channel.mLevelReadOut = MakeReadOut(channel.mLevel);
    }
    mWidth = MakeRotary();
    // Above the LFO rotaries and the top of the level rotary, below the switch and its caption.
    for (sChannel& channel : mChannels) {
        channel.mShade = new cImageWidget(this);
        if (images != nullptr)
            channel.mShade->SetImage(images->GetPitchDoublerBlockingImage());
        channel.mShade->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (sChannel& channel : mChannels) {
        channel.mModulation = new cUserControlSwitch(images != nullptr ? images->GetPitchDoublerSwitch() : nullptr,
                                                     GetControlFlags(), this);
    }
    connect(mChannels[kLeft].mModulation, &cUserControlSwitch::StateChangedSignal, this,
            &cPitchDoublerControlUnit::BlockLeft);
    connect(mChannels[kRight].mModulation, &cUserControlSwitch::StateChangedSignal, this,
            &cPitchDoublerControlUnit::BlockRight);
    for (sChannel& channel : mChannels)
        channel.mCaption = new cTextDisplay(QStringLiteral("Active"), cFontManager::Instance()->mWhite12Bold, this);
}

void cPitchDoublerControlUnit::LayoutComponents()
{
    cFXPanelBuilding::Place(mNameDisplay, 338, 206, 115, 24);
    cFXPanelBuilding::Place(mLibraryScroller, 338, 227, 115, 24);
    const QRect square = cFXGUIIdentity::GetResizedRect(0, 0, 5, 5);
    // The x of each channel's widgets: the halves are not exact copies of each other.
    const struct
    {
        int mDelay, mDelayReadOut, mCents, mCentsReadOut, mSpeed, mDepth, mLevel, mLevelReadOut, mSwitch, mShade,
            mCaption;
    } x[2] = {{35, 32, 123, 129, 265, 210, 256, 191, 207, 198, 208}, {485, 483, 574, 579, 716, 662, 707, 641, 657, 648, 658}};
    // The design's 44-wide level read-outs cut a level and its unit in the read-out fonts
    // ("-127.9 dB" is 77 pixels): each is as wide as the widest level, about the field's centre.
    constexpr int kLevelReadOutWidth = 77;
    for (int side = kLeft; side <= kRight; ++side) {
        sChannel& channel = mChannels[side];
        cFXPanelBuilding::Place(channel.mDelayFader, x[side].mDelay, 116, 58, 97);
        cFXPanelBuilding::Place(channel.mDelayReadOut, x[side].mDelayReadOut, 224, 64, 24);
        cFXPanelBuilding::Place(channel.mCentsFader, x[side].mCents, 40, 58, 173);
        cFXPanelBuilding::Place(channel.mCentsReadOut, x[side].mCentsReadOut, 224, 44, 24);
        cFXPanelBuilding::Place(channel.mLFOSpeed, x[side].mSpeed, 48, 40, 40);
        cFXPanelBuilding::Place(channel.mLFODepth, x[side].mDepth, 102, 40, 40);
        cFXPanelBuilding::Place(channel.mLevel, x[side].mLevel, 172, 40, 40);
        cFXPanelBuilding::Place(channel.mLevelReadOut, x[side].mLevelReadOut, 224, kLevelReadOutWidth, 24);
        cFXPanelBuilding::Place(channel.mModulation, x[side].mSwitch, 55, 47, 32);
        channel.mModulation->SetOffsets(square.height(), square.width(), square.height(), square.width());
        cFXPanelBuilding::Place(channel.mShade, x[side].mShade, 14, 122, 165);
        cFXPanelBuilding::Place(channel.mCaption, x[side].mCaption, 44, 45, 16);
    }
    cFXPanelBuilding::Place(mWidth, 374, 119, 40, 40);
}

void cPitchDoublerControlUnit::CreateControls()
{
    cFXUnit* unit = GetFXUnit();
    for (int side = kLeft; side <= kRight; ++side) {
        sChannel& channel = mChannels[side];
        cUserControl* controls[6] = {channel.mDelayFader, channel.mCentsFader, channel.mLFOSpeed,
                                     channel.mLFODepth,   channel.mLevel,      channel.mModulation};
        for (int n = 0; n < 6; ++n) {
            const UWORD slot = kPitchDoublerSlots[side][n];
            if (n == kLevel) {
                // The level follows the fader law: no range to follow, only the value.
                if (unit == nullptr)
                    continue;
                const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(unit->GetIFXDSPProgType(), slot);
                const QByteArray name = cFXPanelBuilding::ParamControlName(this, slot);
                auto* driver = new cUserControlDriverWrapper(sFXCCFormat::GetKVCCFormat(type.mFormat), controls[n],
                                                             name.constData(), &LevelLaw(),
                                                             GetExternalControllerManager());
                char object[cFXUnit::kLinkNameSize] = {};
                unit->GetFXCCNameToLinkTo(object, slot);
                driver->Link(object, unit->GetFXCCValueParamToLinkTo(slot), 0, true);
                if (cFXProgramDefine::GetIFXParameter(unit->GetIFXDSPProgType(), slot).mControlMode == IFX_SLOT_FIXED)
                    controls[n]->SetExternalControlSuspended(true);
                channel.mDrivers[n] = driver;
                continue;
            }
            cFXPanelBuilding::sBindOptions options;
            options.mKind = n == kDelay || n == kCents ? cUserControl::DELTA : cUserControl::LINEAR;
            channel.mDrivers[n] = cFXPanelBuilding::BindParameter(this, controls[n], slot, options);
        }
        const struct
        {
            cTwinTextWidget* mReadOut;
            int mControl;
        } readOuts[] = {{channel.mDelayReadOut, kDelay}, {channel.mCentsReadOut, kCents},
                        {channel.mLevelReadOut, kLevel}};
        for (const auto& r : readOuts)
            if (channel.mDrivers[r.mControl] != nullptr)
                r.mReadOut->ConnectToValueInterpreter(channel.mDrivers[r.mControl]->GetValueInterpreter());
    }
    mWidthDriver = cFXPanelBuilding::BindParameter(this, mWidth, kPitchDoublerWidthSlot);
}

void cPitchDoublerControlUnit::Block(eSide side)
{
    sChannel& channel = mChannels[side];
    channel.mShade->setVisible(channel.mModulation->GetCurrentState() == 0);
}

void cPitchDoublerControlUnit::BlockLeft()
{
    Block(kLeft);
}

void cPitchDoublerControlUnit::BlockRight()
{
    Block(kRight);
}

#include "moc_PitchDoublerControlUnit.cpp"
