#include "QRVCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

namespace {

constexpr UWORD kDeEsserLinkSlot = 6;
// The listen points of the left and right channel.
constexpr UBYTE kDeEsserListenPoints[2] = {14, 15};
// The output meters: driver name numbers and meter types of the left and right channel.
constexpr int kDeEsserMeterNumbers[2] = {1, 3};
constexpr ULONG kDeEsserMeterTypes[2] = {36, 38};
// Nine LEDs from -37.9 dB to -17.9 dB.
SWORD kDeEsserMeterSteps[9] = {-9702, -8422, -7142, -6630, -6118, -5606, -5094, -4838, -4583};

// Per rotary: the rectangle on the left half and on the right half.
constexpr struct
{
    int mLeftX, mRightX, mY;
} kDeEsserRotaryPlaces[3] = {{46, 511, 150}, {175, 639, 33}, {177, 642, 150}};

} // namespace

cDeEsserControlUnit::cDeEsserControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_DE_ESSER)
{
    mHelpTag = QStringLiteral("FXDeEsser");
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap(images->GetDeEsserFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cDeEsserControlUnit::~cDeEsserControlUnit()
{
    mListenSwitches.Clear();
}

void cDeEsserControlUnit::CreateComponents()
{
    cFXImages* images = cFXPanelBuilding::Images();
    const auto flags = GetControlFlags();
    const cFontManager* fonts = cFontManager::Instance();
    mNameDisplay = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(47));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(49), &mLibraryDriver);

    sAffinePotImages* pots[kNumberOfRotaries] = {};
    if (images != nullptr) {
        pots[kReduction] = images->GetDeEsserRedAffinePot();
        pots[kFrequency] = images->GetDeEsserGreenAffinePot();
        pots[kResponse] = images->GetDeEsserBlackAffinePot();
    }
    for (int n = 0; n < kNumberOfRotaries; ++n) {
        mLeft[n] = new cRotaryValueWidget(fonts->mWhite12, fonts->mWhite8DemiBold, flags, this);
        mLeft[n]->SetAffinePotImages(pots[n], false);
    }
    const char* mirrorNames[kNumberOfRotaries] = {"LeftLinkedReductionRotary", "LeftLinkedFrequencyRotary",
                                                   "LeftLinkedResponseRotary"};
    for (int n = 0; n < kNumberOfRotaries; ++n) {
        mMirror[n] = new cRotaryValueWidget(fonts->mWhite12, fonts->mWhite8DemiBold, flags, this);
        mMirror[n]->SetAffinePotImages(pots[n], false);
        mMirror[n]->setObjectName(QString::fromLatin1(mirrorNames[n]));
    }
    for (int n = 0; n < kNumberOfRotaries; ++n) {
        mRight[n] = new cRotaryWidget(flags, this);
        mRight[n]->SetAffinePotImages(pots[n], false);
    }
    mLeftFrequencyReadOut = new cTwinTextWidget(fonts->mWhite12, fonts->mWhite8DemiBold, this);
    mRightFrequencyReadOut = new cTwinTextWidget(fonts->mWhite12, fonts->mWhite8DemiBold, this);
    mMirrorFrequencyReadOut = new cTwinTextWidget(fonts->mWhite12, fonts->mWhite8DemiBold, this);

    mLinkSwitch = new cUserControlSwitch(images != nullptr ? images->GetDeEsserSwitch() : nullptr, flags, this);
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cDeEsserControlUnit::LinkPressed);
    for (cSwitchWidget*& button : mListenButtons) {
        button = new cSwitchWidget(this);
        if (images != nullptr)
            button->SetSwitchImages(images->GetDeEsserListenSwitch());
    }
    for (int channel = 0; channel < 2; ++channel) {
        cMeterWidget* meter = new cMeterWidget(this);
        meter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        meter->SetStepped(9, kDeEsserMeterSteps, cBasicMeterWidget::HORIZONTAL);
        meter->Init(-9984, -4352, METER_STYLE_GR_NO_BORDER, images != nullptr ? images->GetDeEsserMeterImages() : nullptr,
                    4608);
        const QByteArray name = cFXPanelBuilding::UnitObjectName(
            this, ("Output Meter " + QByteArray::number(kDeEsserMeterNumbers[channel])).constData());
        mMeterDrivers[channel] =
            cFXPanelBuilding::LinkMeter(this, meter, name, kDeEsserMeterTypes[channel], 32767, -384);
        mMeters[channel] = meter;
    }

    // Either rotary of a pair moves the other; the mirror shows and toggles the left rotary's
    // connection to the surface, since it stands for it.
    for (int n = 0; n < kNumberOfRotaries; ++n) {
        connect(mLeft[n], &cRotaryValueWidget::PositionUpdated, mMirror[n], &cRotaryValueWidget::UpdateToPosSlot);
        connect(mMirror[n], &cRotaryValueWidget::PositionUpdated, mLeft[n], &cRotaryValueWidget::UpdateToPosSlot);
        connect(mLeft[n], &cUserControl::ConnectionChanged, mMirror[n], &cRotaryValueWidget::ExternalControlSlaved);
        connect(mMirror[n], &cUserControl::ToggleConnection, mLeft[n], &cUserControl::ToggleConnection);
    }
    connect(mLeftFrequencyReadOut, &cTwinTextWidget::MousePressed, mLeft[kFrequency],
            &cUserControl::PublicToggleConnection);
    connect(mRightFrequencyReadOut, &cTwinTextWidget::MousePressed, mRight[kFrequency],
            &cUserControl::PublicToggleConnection);
    connect(mMirrorFrequencyReadOut, &cTwinTextWidget::MousePressed, mMirror[kFrequency],
            &cUserControl::PublicToggleConnection);

    for (cRotaryValueWidget* mirror : mMirror)
        mirror->hide();
    mMirrorFrequencyReadOut->hide();
}

void cDeEsserControlUnit::LayoutComponents()
{
    cFXPanelBuilding::Place(mNameDisplay, 336, 198, 119, 20);
    cFXPanelBuilding::Place(mLibraryScroller, 336, 220, 119, 20);
    for (int n = 0; n < kNumberOfRotaries; ++n) {
        const auto& place = kDeEsserRotaryPlaces[n];
        cFXPanelBuilding::Place(mLeft[n], place.mLeftX, place.mY, 112, 112);
        cFXPanelBuilding::Place(mMirror[n], place.mRightX, place.mY, 112, 112);
        cFXPanelBuilding::Place(mRight[n], place.mRightX, place.mY, 112, 112);
    }
    // The design's 40-wide fields cut a frequency and its unit in the read-out fonts ("3.00 kHz"
    // is 66 pixels): each is as wide as the widest of them, about the field's centre.
    cFXPanelBuilding::Place(mLeftFrequencyReadOut, 154, 50, 66, 24);
    cFXPanelBuilding::Place(mRightFrequencyReadOut, 618, 50, 66, 24);
    cFXPanelBuilding::Place(mMirrorFrequencyReadOut, 618, 50, 66, 24);
    cFXPanelBuilding::Place(mLinkSwitch, 350, 35, 95, 33);
    cFXPanelBuilding::Place(mListenButtons[0], 80, 28, 47, 60);
    cFXPanelBuilding::Place(mListenButtons[1], 544, 28, 47, 60);
    cFXPanelBuilding::Place(mMeters[0], 47, 125, 117, 13);
    cFXPanelBuilding::Place(mMeters[1], 510, 125, 117, 13);
}

void cDeEsserControlUnit::CreateControls()
{
    cUserControl* controls[7] = {mLeft[kReduction],  mLeft[kFrequency],  mLeft[kResponse], mRight[kReduction],
                                 mRight[kFrequency], mRight[kResponse], mLinkSwitch};
    for (UWORD slot = 0; slot < 7; ++slot)
        mDrivers[slot] = cFXPanelBuilding::BindParameter(this, controls[slot], slot);
    // Only the frequencies have read-outs, beside their knobs.
    if (mDrivers[kFrequency] != nullptr) {
        mLeftFrequencyReadOut->ConnectToValueInterpreter(mDrivers[kFrequency]->GetValueInterpreter());
        mMirrorFrequencyReadOut->ConnectToValueInterpreter(mDrivers[kFrequency]->GetValueInterpreter());
    }
    if (mDrivers[3 + kFrequency] != nullptr)
        mRightFrequencyReadOut->ConnectToValueInterpreter(mDrivers[3 + kFrequency]->GetValueInterpreter());
    // On a surface-connectable screen the mirrors move only through the left rotaries'
    // connection.
    if (GetControlFlags().testFlag(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL))
        for (cRotaryValueWidget* mirror : mMirror)
            mirror->SetMouseControlSuspended(true);
    for (int channel = 0; channel < 2; ++channel)
        mListenSwitches.Add(this, mListenButtons[channel], kDeEsserListenPoints[channel]);
}

void cDeEsserControlUnit::LinkPressed()
{
    const bool linked = mLinkSwitch->GetCurrentState() != 0;
    for (cRotaryWidget* rotary : mRight)
        rotary->setVisible(!linked);
    mRightFrequencyReadOut->setVisible(!linked);
    if (linked)
        // Hidden controls must not keep the surface; unlinking gives nothing back.
        for (cRotaryWidget* rotary : mRight)
            rotary->PublicRequestDisconnection();
    for (cRotaryValueWidget* mirror : mMirror)
        mirror->setVisible(linked);
    mMirrorFrequencyReadOut->setVisible(linked);
}

#include "moc_DeEsserControlUnit.cpp"
