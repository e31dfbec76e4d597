#include "QRVCommon/TouchScreen/FXUnits/VocalShifterControlUnit.h"

#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <utility>

namespace {

// Per channel, left then right: semitone, cent and octave slots.
constexpr UWORD kVocalShifterSlots[2][3] = {{1, 0, 2}, {4, 3, 5}};
constexpr UWORD kVocalShifterLinkSlot = 7;
constexpr UWORD kVocalShifterWidthSlot = 6;
// No shift: the middle of the semitone, cent and octave ranges.
constexpr UWORD kVocalShifterNoShift = 0x8000;
// The FX font table's styles of this panel.
constexpr int kVocalShifterNameStyle = 37;
constexpr int kVocalShifterLibraryStyle = 39;
constexpr int kVocalShifterRotaryStyle = 40;

} // namespace

cVocalShifterControlUnit::cVocalShifterControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_VOCAL_SHIFT)
{
    mHelpTag = QStringLiteral("FXVocalShifter");
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap(images->GetVocalShiftFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cVocalShifterControlUnit::~cVocalShifterControlUnit() = default;

void cVocalShifterControlUnit::CreateComponents()
{
    cFXImages* images = cFXPanelBuilding::Images();
    cSwitchImages* switchImages = images != nullptr ? images->GetVocalShiftSwitch() : nullptr;
    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();
    mNameDisplay = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(kVocalShifterNameStyle));
    mLibraryScroller =
        cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(kVocalShifterLibraryStyle), &mLibraryDriver);

    const auto makeRotary = [this, images, flags] {
        auto* rotary = new cRotaryValueWidget(cFXPanelBuilding::FontStyle(kVocalShifterRotaryStyle), flags, this);
        if (images != nullptr)
            rotary->SetAffinePotImages(images->GetVocalShiftAffinePot(), false);
        return rotary;
    };
    const auto makeChannel = [&](sChannel& channel) {
        channel.mSemitone = makeRotary();
        channel.mCent = makeRotary();
        channel.mOctave = new cUserControlSwitch(switchImages, flags, this);
        channel.mOctave->SetInverted(true);
        channel.mFlatten = new cSwitchWidget(this);
        channel.mFlatten->SetSwitchImages(switchImages);
        channel.mFlatten->SetMomentary(true);
    };
    makeChannel(mChannels[kLeft]);
    makeChannel(mChannels[kRight]);
    makeChannel(mMirror);
    // Both the press and the release of a flatten button flatten.
    connect(mChannels[kLeft].mFlatten, &cSwitchWidget::StateChangedSignal, this, &cVocalShifterControlUnit::FlattenLeft);
    connect(mChannels[kRight].mFlatten, &cSwitchWidget::StateChangedSignal, this,
            &cVocalShifterControlUnit::FlattenRight);
    connect(mMirror.mFlatten, &cSwitchWidget::StateChangedSignal, this, &cVocalShifterControlUnit::FlattenLeft);

    mLinkSwitch = new cUserControlSwitch(switchImages, flags, this);
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cVocalShifterControlUnit::LinkPressed);
    mWidth = new cRotaryWidget(flags, this);
    if (images != nullptr)
        mWidth->SetAffinePotImages(images->GetVocalShiftSmallAffinePot(), false);

    // Each pair settles after one exchange: a rotary announces only a real move, a switch only a
    // real change of state.
    const sChannel& left = mChannels[kLeft];
    for (const auto& pair : {std::make_pair(left.mSemitone, mMirror.mSemitone), std::make_pair(left.mCent, mMirror.mCent)}) {
        cRotaryValueWidget* original = pair.first;
        cRotaryValueWidget* mirror = pair.second;
        connect(original, &cRotaryValueWidget::PositionUpdated, mirror, &cRotaryValueWidget::UpdateToPosSlot);
        connect(mirror, &cRotaryValueWidget::PositionUpdated, original, &cRotaryValueWidget::UpdateToPosSlot);
        connect(original, &cUserControl::ConnectionChanged, mirror, &cRotaryValueWidget::ExternalControlSlaved);
        connect(mirror, &cUserControl::ToggleConnection, original, &cUserControl::ToggleConnection);
    }
    connect(left.mOctave, &cUserControlSwitch::StateChangedSignal, mMirror.mOctave, &cUserControlSwitch::SetState);
    connect(mMirror.mOctave, &cUserControlSwitch::StateChangedSignal, left.mOctave, &cUserControlSwitch::SetState);

    mMirror.mSemitone->hide();
    mMirror.mCent->hide();
    mMirror.mOctave->hide();
    mMirror.mFlatten->hide();
}

void cVocalShifterControlUnit::LayoutComponents()
{
    cFXPanelBuilding::Place(mNameDisplay, 539, 21, 134, 28);
    cFXPanelBuilding::Place(mLibraryScroller, 539, 41, 134, 28);
    const int x[2][4] = {{69, 236, 75, 243}, {488, 655, 496, 660}};
    // The mirrors stand exactly where the right channel's own controls stand.
    const struct
    {
        const sChannel* mChannel;
        int mSide;
    } halves[] = {{&mChannels[kLeft], kLeft}, {&mChannels[kRight], kRight}, {&mMirror, kRight}};
    for (const auto& half : halves) {
        cFXPanelBuilding::Place(half.mChannel->mSemitone, x[half.mSide][0], 96, 66, 66);
        cFXPanelBuilding::Place(half.mChannel->mCent, x[half.mSide][1], 96, 66, 66);
        cFXPanelBuilding::Place(half.mChannel->mOctave, x[half.mSide][2], 203, 51, 37);
        cFXPanelBuilding::Place(half.mChannel->mFlatten, x[half.mSide][3], 203, 51, 37);
    }
    cFXPanelBuilding::Place(mLinkSwitch, 369, 38, 51, 37);
    cFXPanelBuilding::Place(mWidth, 374, 149, 40, 40);
}

void cVocalShifterControlUnit::CreateControls()
{
    for (int side = kLeft; side <= kRight; ++side) {
        sChannel& channel = mChannels[side];
        cFXPanelBuilding::sBindOptions cents;
        cents.mKind = cUserControl::DELTA;
        channel.mSemitoneDriver = cFXPanelBuilding::BindParameter(this, channel.mSemitone, kVocalShifterSlots[side][0]);
        channel.mCentDriver = cFXPanelBuilding::BindParameter(this, channel.mCent, kVocalShifterSlots[side][1], cents);
        channel.mOctaveDriver = cFXPanelBuilding::BindParameter(this, channel.mOctave, kVocalShifterSlots[side][2]);
    }
    cFXPanelBuilding::sBindOptions link;
    link.mFollowSuspendFlag = false;
    mLinkDriver = cFXPanelBuilding::BindParameter(this, mLinkSwitch, kVocalShifterLinkSlot, link);
    mWidthDriver = cFXPanelBuilding::BindParameter(this, mWidth, kVocalShifterWidthSlot);

    for (const sChannel& channel : mChannels) {
        if (channel.mSemitoneDriver != nullptr)
            channel.mSemitone->ConnectToValueInterpreter(channel.mSemitoneDriver->GetValueInterpreter());
        if (channel.mCentDriver != nullptr)
            channel.mCent->ConnectToValueInterpreter(channel.mCentDriver->GetValueInterpreter());
    }
    const sChannel& left = mChannels[kLeft];
    if (left.mSemitoneDriver != nullptr)
        mMirror.mSemitone->ConnectToValueInterpreter(left.mSemitoneDriver->GetValueInterpreter());
    if (left.mCentDriver != nullptr)
        mMirror.mCent->ConnectToValueInterpreter(left.mCentDriver->GetValueInterpreter());
    // A surface-connectable screen turns the mirrors through the left controls' connection only.
    if (GetControlFlags().testFlag(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL)) {
        mMirror.mSemitone->SetMouseControlSuspended(true);
        mMirror.mCent->SetMouseControlSuspended(true);
    }
    if (GetFXUnit() != nullptr)
        mMirror.mOctave->SetStateMapForLinearOffsetParam(
            cFXProgramDefine::GetParameterType(GetFXUnit()->GetIFXDSPProgType(), kVocalShifterSlots[kLeft][2]));
}

void cVocalShifterControlUnit::Flatten(const sChannel& channel)
{
    // Posted even where the value already is: a flatten always reaches the rack.
    for (cUserControlDriverWrapper* driver : {channel.mSemitoneDriver, channel.mCentDriver, channel.mOctaveDriver})
        if (driver != nullptr)
            driver->PostContinuousControllerValue(kVocalShifterNoShift);
}

void cVocalShifterControlUnit::FlattenLeft()
{
    Flatten(mChannels[kLeft]);
}

void cVocalShifterControlUnit::FlattenRight()
{
    Flatten(mChannels[kRight]);
}

void cVocalShifterControlUnit::LinkPressed()
{
    const sChannel& right = mChannels[kRight];
    QWidget* const own[] = {right.mSemitone, right.mCent, right.mOctave, right.mFlatten};
    QWidget* const mirrors[] = {mMirror.mSemitone, mMirror.mCent, mMirror.mOctave, mMirror.mFlatten};
    auto setVisible = [](QWidget* const(&widgets)[4], bool visible) {
        for (QWidget* widget : widgets)
            widget->setVisible(visible);
    };
    if (mLinkSwitch->GetCurrentState() != 0) {
        setVisible(own, false);
        // Hidden controls must not keep the surface.
        right.mSemitone->PublicRequestDisconnection();
        right.mCent->PublicRequestDisconnection();
        setVisible(mirrors, true);
    } else {
        setVisible(mirrors, false);
        setVisible(own, true);
    }
}

#include "moc_VocalShifterControlUnit.cpp"
