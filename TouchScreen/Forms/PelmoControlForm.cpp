#include "TouchScreen/Forms/PelmoControlForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsThresholdMeterWidget.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/TransparentMouseWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/DynamicsSideChainSelectPopup.h"

#include <cstdio>

namespace {

constexpr const char* kMeteringRepeater = "Metering Repeater";

// The grids of both graphs: 16-bit frequency values, whole decibels.
const UWORD kFrequencyLines[] = {10699, 13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398, 26007,
                                 28702, 30615, 32098, 33310, 34335, 35223, 36005, 36707, 41314, 44009,
                                 45922, 47406, 48617, 49643, 50530, 51313, 52014};
const int kGainLines[] = {-12, -6, 6, 12};
const UWORD kMajorFrequencyLines[] = {21398, 36707, 52014};
const int kMajorGainLines[] = {0};

const sGainFreqGraphLineData& DynEQLines()
{
    static const sGainFreqGraphLineData sLines(kFrequencyLines, kGainLines, kMajorFrequencyLines, kMajorGainLines, 26, 4,
                                               3, 1);
    return sLines;
}

const sGainFreqGraphLineData& MultiBandLines()
{
    static const sGainFreqGraphLineData sLines(kFrequencyLines, kGainLines, kMajorFrequencyLines, kMajorGainLines, 27, 4,
                                               3, 1);
    return sLines;
}

const sGraphLegend* FrequencyLegends()
{
    static const sGraphLegend sLegends[] = {{10699, QStringLiteral("20")},  {16791, QStringLiteral("50")},
                                            {21398, QStringLiteral("100")}, {26007, QStringLiteral("200")},
                                            {32098, QStringLiteral("500")}, {36707, QStringLiteral("1k")},
                                            {41314, QStringLiteral("2k")},  {47406, QStringLiteral("5k")},
                                            {52014, QStringLiteral("10k")}};
    return sLegends;
}

const sGraphLegend* GainLegends()
{
    static const sGraphLegend sLegends[] = {{-12, QStringLiteral("-12")}, {-6, QStringLiteral("-6")},
                                            {0, QStringLiteral("0")},     {6, QStringLiteral("6")},
                                            {12, QStringLiteral("12")}};
    return sLegends;
}

sGraphStyleData GraphStyle(const sFont& font)
{
    return sGraphStyleData(font, 0, 3, 1, 0, QColor(0, 70, 80), QColor(0, 89, 99), QColor(0, 0, 0, 0),
                           QColor(0, 145, 160));
}

// The project table's styles of the side panel's two labels: the title in its narrow 8-point bold
// white (the 8-point bold of the free fonts cuts "Tessa: 63/64" in the panel's 76 pixels), the
// insert's state in its 9-point bold white.
constexpr int kTitleStyle = 74;
constexpr int kInsertBypassedStyle = 117;

cColouredWidget* TouchArea(QWidget* parent)
{
    auto* area = new cColouredWidget(parent, QColor(0, 0, 0, 0));
    area->SetMouseReportingEnabled(true);
    return area;
}

} // namespace

QRect cPelmoControlForm::Scaled(int x, int y, int w, int h)
{
    return cQRVScreenScaling::GetScaledGeometry(x, y, w, h);
}

// The four band meters from the metering repeater, meter types firstType to firstType + 3, to
// parameters 0x100 to 0x103 of the graph's meter object.
void cPelmoControlForm::QueueBandMeterLinks(ULONG firstType, const QByteArray& meterObject)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    for (int band = 0; band < kBands; ++band) {
        mMeterLink = CreateLinkingCommand(
            kMeteringRepeater, cMeteringUtility::GetParamPoint(sMeterPoint{eMeterType(firstType + band), mUnitIndex}),
            meterObject.constData(), UWORD(0x100 + band), false, 0, 0);
        if (builder != nullptr)
            builder->AddLinkCommandToList(mMeterLink, false);
    }
}

cPelmoControlForm::cPelmoControlForm(const char* name, cFormBase* parentForm, cDynamicsUnitClient* client,
                                     bool stereo)
    : cFormBase(parentForm)
    , mUnitIndex(client != nullptr ? client->GetUnitNumber() : 0)
    , mUnitStereo(stereo)
    , mDynamicsUnitClient(client)
{
    std::snprintf(mFormName, sizeof(mFormName), "%s: Unit: %d", name != nullptr ? name : "", int(mUnitIndex) + 1);
    setObjectName(QStringLiteral("PelmoControlForm: %1").arg(QString::fromLatin1(mFormName)));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    mHelpTag = QStringLiteral("TessaControlForm");
    const double scale = cScreenScaling::GetScalingFactor();
    setFixedSize(int(kDesignWidth * scale), int(kDesignHeight * scale));
    cDynamicsImages* images = cDynamicsImages::Instance();

    mBackground = new cImageWidget(this);
    mBackground->setGeometry(Scaled(0, 0, kDesignWidth, kDesignHeight));
    if (images != nullptr)
        mBackground->SetImage(images->GetPelmoBackground(), cImageWidget::SCALE_MODE_STRETCH);
    mBackground->show();

    // The graphs, their meter objects fed from the metering repeater.
    static const sGainFreqGraphLineDataWithLegend sMultiBandScale(&MultiBandLines(), FrequencyLegends(), GainLegends(),
                                                                  9, 5);
    static const sGainFreqGraphLineDataWithLegend sDynEQScale(&DynEQLines(), FrequencyLegends(), GainLegends(), 9, 5);
    const cFontManager* fonts = cFontManager::Instance();
    const sGraphStyleData multiBandStyle = GraphStyle(fonts != nullptr ? fonts->mArial8 : sFont());
    const sGraphStyleData dynEQStyle = GraphStyle(fonts != nullptr ? fonts->mArial10 : sFont());
    mMultiBCompGraph = new cDynamicsMultiBCompWidget(this, this, FormObjectName(" Meter Netobject").constData(),
                                                     &multiBandStyle, &sMultiBandScale, mBackground);
    QueueBandMeterLinks(51, FormObjectName(" Meter Netobject"));
    mDynEQGraph = new cDynamicsDynEQWidget(this, FormObjectName(" DynEQ Meter Netobject").constData(), &dynEQStyle,
                                           &sDynEQScale, mBackground);
    QueueBandMeterLinks(59, FormObjectName(" DynEQ Meter Netobject"));

    mSlopeSwitch = new cSwitchWidget(mMultiBCompGraph);
    if (images != nullptr)
        mSlopeSwitch->SetSwitchImages(images->GetPelmoSlopeSwitch());
    mSlopeSwitch->SetMomentary(false);
    const sFontStyle& slopeFont = cFXGUIFontManager::Instance()->mMultiBandSwitchStyle;
    mSlopeSwitch->SetFonts(slopeFont, slopeFont);
    mSlopeSwitch->setObjectName(QStringLiteral("mSlopeSwitch"));
    mSlopeSwitch->setGeometry(Scaled(5, 212, 80, 26));
    mSlopeControl = new cUserControlSwitch(3, GetControlFlags(), mMultiBCompGraph);
    mSlopeControl->setObjectName(QStringLiteral("mSlopeControl"));
    mSlopeControl->hide();
    connect(mSlopeSwitch, &cSwitchWidget::Pressed, mSlopeControl, &cUserControlSwitch::AdvanceState);
    connect(mSlopeControl, &cUserControlSwitch::StateChangedSignal, this,
            &cPelmoControlForm::MultiBCompSlopeStateChanged, Qt::QueuedConnection);

    mMBCGraphMouseRedirection = TouchArea(mBackground);
    mMBCGraphMouseRedirection->setObjectName(QStringLiteral("mMBCGraphMouseRedirection"));
    mMBCGraphMouseRedirection->setGeometry(Scaled(115, 5, 670, 270));
    mDynEqGraphMouseRedirection = TouchArea(mBackground);
    mDynEqGraphMouseRedirection->setObjectName(QStringLiteral("mDynEqGraphMouseRedirection"));
    mDynEqGraphMouseRedirection->setGeometry(Scaled(115, 285, 670, 270));
    connect(mMBCGraphMouseRedirection, &cColouredWidget::Pressed, this,
            &cPelmoControlForm::MBCGraphMouseRedirectionPressed);
    connect(mDynEqGraphMouseRedirection, &cColouredWidget::Pressed, this,
            &cPelmoControlForm::DynEqGraphMouseRedirectionPressed);

    mOverviewSidePanel = new cImageWidget(mBackground);
    mOverviewSidePanel->setObjectName(QStringLiteral("mOverviewSidePanel"));
    mOverviewSidePanel->setGeometry(Scaled(0, 218, 116, 308));
    mMBCBandButtonPanel = new cColouredWidget(mBackground, QColor(0, 0, 0, 0));
    mMBCBandButtonPanel->setObjectName(QStringLiteral("mMBCBandButtonPanel"));
    mMBCBandButtonPanel->setGeometry(Scaled(0, 199, 116, 149));
    mDynEQBandButtonPanel = new cColouredWidget(mBackground, QColor(0, 0, 0, 0));
    mDynEQBandButtonPanel->setObjectName(QStringLiteral("mDynEQBandButtonPanel"));
    mDynEQBandButtonPanel->setGeometry(Scaled(0, 199, 116, 149));
    mMBCLowerPanel = new cImageWidget(mBackground);
    mMBCLowerPanel->setObjectName(QStringLiteral("mMBCLowerPanel"));
    mMBCLowerPanel->setGeometry(Scaled(0, 348, 790, 212));
    mDynEQLowerPanel = new cImageWidget(mBackground);
    mDynEQLowerPanel->setObjectName(QStringLiteral("mDynEQLowerPanel"));
    mDynEQLowerPanel->setGeometry(Scaled(0, 348, 790, 212));
    if (images != nullptr) {
        mOverviewSidePanel->SetImage(images->GetPelmoOverviewSidePanel(), cImageWidget::SCALE_MODE_STRETCH);
        mMBCLowerPanel->SetImage(images->GetPelmoMBC4LowerPanel(), cImageWidget::SCALE_MODE_STRETCH);
        mDynEQLowerPanel->SetImage(images->GetPelmoDynEQLowerPanel(), cImageWidget::SCALE_MODE_STRETCH);
    }

    mBypassSwitch = new cUserControlSwitch(images != nullptr ? images->GetPelmoBypassSwitch() : nullptr,
                                           GetControlFlags(), this);
    mBypassSwitch->setObjectName(QStringLiteral("mBypassSwitch"));
    mBypassSwitch->setGeometry(Scaled(17, 509, 84, 30));
    mBypassDriver = BindPoint(mBypassSwitch, PP_BYPASS, 1);
    connect(mBypassSwitch, &cUserControlSwitch::StateChangedSignal, this, &cPelmoControlForm::SetDynamicsUnitBypassed);

    CreateMultiBCompComponents();
    CreateDynEQ4Components();
    LayoutMultiBCompComponents();
    LayoutDynEQ4Components();
    CreateMultiBCompControls();
    CreateDynEQ4Controls();
    LinkMultiBCompSignalsAndInit();
    ConnectDynEQ4SignalsAndInitStates();

    mUnassignPopup = new cPopupMessage(parentForm, tr("Unassign?"),
                                       tr("Unassign inserted Tessa.\nAll settings will be reset.\n\nContinue?"),
                                       POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, true, false, this);
    mUnassignPopup->setObjectName(QStringLiteral("mUnassignPopup"));
    mUnassignPopup->SetSelfClosing(false);
    mUnassignPopup->SetExternalCloseAllowed(true);

    mUnassignSwitch = TouchArea(mOverviewSidePanel);
    mUnassignSwitch->setObjectName(QStringLiteral("mUnassignSwitch"));
    mUnassignSwitch->setGeometry(Scaled(17, 58, 82, 32));
    connect(mUnassignSwitch, &cColouredWidget::Released, this, &cPelmoControlForm::UnassignPressed);

    // One line in the panel's 76 x 14: a stereo pair's "Tessa: 63/64" fits at 8 points.
    mTitleLabel = new cTextDisplay(QString(), cProjectFontManager::Instance()->Style(kTitleStyle), mOverviewSidePanel);
    mTitleLabel->setObjectName(QStringLiteral("mTitleLabel"));
    mTitleLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mTitleLabel->SetTextWrapMode(Qt::TextSingleLine);
    mTitleLabel->setGeometry(Scaled(20, 36, 76, 14));
    if (mMasterTrimImage != nullptr)
        mMasterTrimImage->setGeometry(Scaled(33, 136, 50, 21));
    if (mMasterTrimControl != nullptr)
        mMasterTrimControl->setGeometry(Scaled(33, 162, 50, 29));

    mInsertBypassedLabel = new cTextDisplay(QString(), cProjectFontManager::Instance()->Style(kInsertBypassedStyle), this);
    mInsertBypassedLabel->setObjectName(QStringLiteral("mInsertBypassedLabel"));
    mInsertBypassedLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mInsertBypassedLabel->setGeometry(Scaled(10, 195, 95, 36));
    if (mDynamicsUnitClient != nullptr)
        connect(mDynamicsUnitClient, &cDynamicsUnitClient::InsertIn, this, &cPelmoControlForm::SetInsertIn);
    SetInsertIn();

    mSideChainSwitch = TouchArea(mOverviewSidePanel);
    mSideChainSwitch->setObjectName(QStringLiteral("mSideChainSwitch"));
    mSideChainSwitch->setFixedSize(int(90 * scale), int(50 * scale));
    mSideChainImage = new cImageWidget(mSideChainSwitch);
    mSideChainImage->setGeometry(Scaled(0, 0, 90, 50));
    mSideChainImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    mSideChainSourceLabel = new cTextDisplay(tr("Self Keyed"), cTouchScreenFontManager::Instance()->White9(), mSideChainImage);
    mSideChainSourceLabel->setObjectName(QStringLiteral("mSideChainSourceLabel"));
    mSideChainSourceLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mSideChainSourceLabel->setGeometry(Scaled(3, 33, 84, 14));
    ResetSideChainPicture();

    mSideChainSelectPopup = new cDynamicsSideChainSelectPopup(QString::fromLatin1(mFormName), this, *this);
    mSideChainSelectPopup->setParent(this);
    mSideChainSelectPopup->hide();
    mSideChainSelectPopup->SetDynamicsUnit(mDynamicsUnitClient);
    mSideChainSelectPopup->setObjectName(QStringLiteral("Compressor Sidechain Select Popup"));
    connect(mSideChainSelectPopup.data(), &cDynamicsSideChainSelectPopup::SelectedSourceText, mSideChainSourceLabel,
            &cTextDisplay::SetText);
    mSideChainSelectPopup->NotifySourceText();
    cQRVScreenScaling::ScaleWidgetUIChildren(mSideChainSelectPopup);
    connect(mSideChainSwitch, &cColouredWidget::Released, mSideChainSelectPopup.data(),
            &cDynamicsSideChainSelectPopup::Display);

    for (int band = 0; band < kBands; ++band) {
        for (cSwitchWidget* key : {(this->*kMBCSideChainSwitches[band]), mDynEQSideChainSwitches[band],
                                   (this->*kMBCSideChainWideSwitches[band]), mDynEQSideChainWideSwitches[band]})
            connect(key, &cSwitchWidget::Pressed, this, &cPelmoControlForm::UpdateSideChainBands);
    }
    if (mDynamicsUnitClient != nullptr)
        connect(mDynamicsUnitClient, &cDynamicsUnitClient::NetworkSelectedSource, this,
                &cPelmoControlForm::SetTargetSideChainSettings);
    SetTargetSideChainSettings();

    mOverallModeSwitch = new cSwitchWidget(mBackground);
    mOverallModeSwitch->setObjectName(QStringLiteral("mOverallModeSwitch"));
    mOverallModeSwitch->setGeometry(Scaled(0, 22, 116, 172));
    mMultiBCompModeSwitch = new cSwitchWidget(mBackground);
    mMultiBCompModeSwitch->setObjectName(QStringLiteral("mMultiBCompModeSwitch"));
    mMultiBCompModeSwitch->setGeometry(Scaled(15, 74, 86, 55));
    mDynEQModeSwitch = new cSwitchWidget(mBackground);
    mDynEQModeSwitch->setObjectName(QStringLiteral("mDynEQModeSwitch"));
    mDynEQModeSwitch->setGeometry(Scaled(15, 129, 86, 55));
    if (images != nullptr) {
        mOverallModeSwitch->SetSwitchImages(images->GetPelmoOverallModeSwitch());
        mMultiBCompModeSwitch->SetSwitchImages(images->GetPelmoMBC4ModeSwitch());
        mDynEQModeSwitch->SetSwitchImages(images->GetPelmoDynEQModeSwitch());
    }
    mGraphModeButtons = new cRadioButtonContainer(mBackground);
    mGraphModeButtons->AddButton(mOverallModeSwitch);
    mGraphModeButtons->AddButton(mMultiBCompModeSwitch);
    mGraphModeButtons->AddButton(mDynEQModeSwitch);
    mLibraryPanelCanShow = true;

    for (int band = 0; band < kBands; ++band) {
        mMBCBandInSwitches[band]->setGeometry(Scaled(0, 5 + 34 * band, 98, 34));
        mDynEQBandInSwitches[band]->setGeometry(Scaled(0, 5 + 34 * band, 98, 34));
    }

    mDynEQDragModeImage = new cImageWidget(mDynEQLowerPanel);
    mDynEQDragModeImage->setObjectName(QStringLiteral("mDynEQDragModeImage"));
    mDynEQDragModeImage->setGeometry(Scaled(13, 0, 90, 63));
    if (images != nullptr)
        mDynEQDragModeImage->SetImage(images->GetDynEQFreqTFTInactive(), cImageWidget::SCALE_MODE_STRETCH);
    cColouredWidget* dragModeArea = TouchArea(mDynEQDragModeImage);
    dragModeArea->setObjectName(QStringLiteral("mDynEQDragModeSwitch"));
    dragModeArea->setGeometry(Scaled(0, 0, 90, 63));
    connect(dragModeArea, &cColouredWidget::Pressed, this, &cPelmoControlForm::DynEQDragModePressed);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUIListenManager* listen = holder != nullptr ? holder->GetListenManager() : nullptr;
    for (int i = 0; i < 8; ++i) {
        QWidget* panel = i < kBands ? static_cast<QWidget*>(mMBCBandPanels[i]) : mDynEQBandPanels[i - kBands];
        auto* highlight = new cListenHighlightWidget(panel, cListenHighlightWidget::eMonitorSourcePoint(16 + i), tr("Listen"));
        highlight->setGeometry(QRect(QPoint(0, 0), panel->size()));
        highlight->SetIndicatorIconSize(QSize(qRound(240 * scale), qRound(40 * scale)));
        // Shown by the listen manager while its band is listened to.
        highlight->hide();
        if (listen != nullptr)
            listen->ConnectListenHighlightWidget(highlight);
        mListenHighlights[i] = highlight;
    }

    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    ShowTFTConnectedGraphVisuals(manager != nullptr ? manager->ConnectedWidget() : nullptr);
    if (manager != nullptr) {
        connect(manager, &cExternalControllerManagerBase::ConnectedToExternalControlSignal, this,
                &cPelmoControlForm::TFTConnectionEstablished);
        connect(manager, &cExternalControllerManagerBase::DisconnectedFromExternalControlSignal, this,
                &cPelmoControlForm::TFTConnectionRemoved);
    }

    mGraphModeButtons->SetSelectedButtonIndex(0);
    connect(mGraphModeButtons, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cPelmoControlForm::LayoutGraphsByMode);
    LayoutGraphsByMode(0);
    UpdateToCurrentDynamicsTFTGraphMode();
    UpdateToCurrentDynamicsDynEQHoverTextMode(false);
    SetDynamicsUnitStereo(mUnitStereo);
    SetDynamicsUnitBypassed();

    for (int band = 0; band < kBands; ++band) {
        mDynEQFreqControls[band]->hide();
        mDynEQCutBoostControls[band]->hide();
    }
    if (mDynamicsUnitClient != nullptr)
        connect(mDynamicsUnitClient, &cDynamicsUnitClient::DynamicsTypeChanged, this,
                &cPelmoControlForm::DynamicsTypeChanged);
    DynamicsTypeChanged();
}

cPelmoControlForm::~cPelmoControlForm()
{
    ClosePopups();
    // The question lives on the parent form; it asks nothing once the editor is gone.
    delete mUnassignPopup.data();
}

cPopupMessage* cPelmoControlForm::GetUnassignPopup() const
{
    return mUnassignPopup.data();
}

cDynamicsSideChainSelectPopup* cPelmoControlForm::GetSideChainSelectPopup() const
{
    return mSideChainSelectPopup.data();
}

QByteArray cPelmoControlForm::FormObjectName(const char* suffix) const
{
    return QByteArray(mFormName) + suffix;
}

UBYTE cPelmoControlForm::GetGraphMode() const
{
    return mGraphModeButtons != nullptr ? mGraphModeButtons->mCurrentState.load() : 0;
}

cSwitchWidget* cPelmoControlForm::GetModeSwitch(int mode) const
{
    switch (mode) {
    case 0:
        return mOverallModeSwitch;
    case 1:
        return mMultiBCompModeSwitch;
    case 2:
        return mDynEQModeSwitch;
    default:
        return nullptr;
    }
}

bool cPelmoControlForm::IsBypassed() const
{
    return mBypassSwitch != nullptr && mBypassSwitch->GetCurrentState() != 0;
}

bool cPelmoControlForm::ExternalControlFlag() const
{
    return (GetControlFlags() & cControlData::ControlFlags(1)) != 0;
}

void cPelmoControlForm::ResetSideChainPicture()
{
    cDynamicsImages* images = cDynamicsImages::Instance();
    if (images != nullptr && mSideChainImage != nullptr)
        mSideChainImage->SetImage(images->GetPelmoSideChain(), cImageWidget::SCALE_MODE_STRETCH);
}

void cPelmoControlForm::DetachAllFromExternalControl()
{
    static const UBYTE kOrder[] = {PP_TRIM};
    for (UBYTE point : kOrder)
        if (cUserControl* control = GetPointControl(point))
            control->PublicRequestDisconnection();
    auto detach = [this](UBYTE first, int count) {
        for (int i = 0; i < count; ++i)
            if (cUserControl* control = GetPointControl(UBYTE(first + i)))
                control->PublicRequestDisconnection();
    };
    detach(PP_MBC_FREQ_1, 3);
    detach(PP_MBC_GAIN_1, 4);
    detach(PP_MBC_THRESHOLD_1, 4);
    detach(PP_MBC_RATIO_1, 4);
    if (mMBCLinkTFTControl != nullptr)
        mMBCLinkTFTControl->PublicRequestDisconnection();
    if (mMBCRelTFTControl != nullptr)
        mMBCRelTFTControl->PublicRequestDisconnection();
    detach(PP_MBC_ATTACK_1, 4);
    detach(PP_MBC_RELEASE_1, 4);
    detach(PP_DYNEQ_RATIO_1, 4);
    detach(PP_DYNEQ_THRESHOLD_1, 4);
    detach(PP_DYNEQ_FREQUENCY_1, 4);
    detach(PP_DYNEQ_WIDTH_1, 4);
}

void cPelmoControlForm::LayoutGraphsByMode(UBYTE GraphMode)
{
    // The help the viewer shows is the last mode's.
    if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
        window->HideHelp();
    ResetSideChainPicture();
    DetachAllFromExternalControl();
    mOverviewSidePanel->hide();
    mMBCBandButtonPanel->hide();
    mDynEQBandButtonPanel->hide();
    mMBCLowerPanel->hide();
    mDynEQLowerPanel->hide();
    mMultiBCompGraph->DeSelectGainBand();
    mMultiBCompGraph->DeSelectFreq();
    mDynEQGraph->SelectBand(nullptr);

    const double scale = cScreenScaling::GetScalingFactor();
    auto moveSideChain = [this, scale](QWidget* panel) {
        mSideChainSwitch->setParent(panel);
        mSideChainSwitch->move(int(13 * scale), int((panel == mOverviewSidePanel ? 227 : 97) * scale));
        mSideChainSwitch->show();
    };
    cDynamicsImages* images = cDynamicsImages::Instance();
    switch (GraphMode) {
    case 0:
        mMultiBCompGraph->setGeometry(Scaled(116, 10, 665, 260));
        mMultiBCompGraph->show();
        mMultiBCompGraph->SetDrawDragPoints(false);
        mDynEQGraph->setGeometry(Scaled(116, 290, 665, 260));
        mDynEQGraph->show();
        mDynEQGraph->SetDrawDragPoints(false);
        mMBCGraphMouseRedirection->show();
        mDynEqGraphMouseRedirection->show();
        mMBCGraphMouseRedirection->raise();
        mDynEqGraphMouseRedirection->raise();
        mSlopeSwitch->hide();
        mInsertBypassedLabel->show();
        mBypassSwitch->show();
        moveSideChain(mOverviewSidePanel);
        mOverviewSidePanel->show();
        mHelpSubTag = QStringLiteral("Tessa-OverviewMode");
        break;
    case 1:
        mMultiBCompGraph->setGeometry(Scaled(116, 10, 665, 320));
        mMultiBCompGraph->show();
        mMultiBCompGraph->SetDrawDragPoints(true);
        mDynEQGraph->hide();
        mDynEQGraph->SetDrawDragPoints(false);
        mMBCGraphMouseRedirection->hide();
        mDynEqGraphMouseRedirection->hide();
        mSlopeSwitch->show();
        mInsertBypassedLabel->hide();
        mBypassSwitch->hide();
        moveSideChain(mMBCLowerPanel);
        mMBCBandButtonPanel->show();
        mMBCLowerPanel->show();
        mHelpSubTag = QStringLiteral("Tessa-MBCMode");
        break;
    case 2:
        mMultiBCompGraph->hide();
        mMultiBCompGraph->SetDrawDragPoints(false);
        mDynEQGraph->setGeometry(Scaled(116, 10, 665, 320));
        mDynEQGraph->show();
        mDynEQGraph->SetDrawDragPoints(true);
        mMBCGraphMouseRedirection->hide();
        mDynEqGraphMouseRedirection->hide();
        mInsertBypassedLabel->hide();
        mBypassSwitch->hide();
        moveSideChain(mDynEQLowerPanel);
        mDynEQBandButtonPanel->show();
        mDynEQLowerPanel->show();
        if (images != nullptr && mDynEQDragModeImage != nullptr)
            mDynEQDragModeImage->SetImage(mHoverTextMode == 1 ? images->GetDynEQGainTFTInactive()
                                                              : images->GetDynEQFreqTFTInactive(),
                                          cImageWidget::SCALE_MODE_STRETCH);
        mHelpSubTag = QStringLiteral("Tessa-DynEQMode");
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled GraphMode: %d", int(GraphMode));
        break;
    }
}

void cPelmoControlForm::MBCGraphMouseRedirectionPressed()
{
    mGraphModeButtons->SetSelectedButtonIndex(1);
}

void cPelmoControlForm::DynEqGraphMouseRedirectionPressed()
{
    mGraphModeButtons->SetSelectedButtonIndex(2);
}

void cPelmoControlForm::ShowTFTConnectedGraphVisuals(QObject* attached)
{
    int mode = 0;
    const UBYTE graphMode = GetGraphMode();
    cDynamicsImages* images = cDynamicsImages::Instance();
    auto pointOf = [this](QObject* widget) -> int {
        for (int point = 0; point < NUMBER_OF_PELMO_PARAM_POINTS; ++point)
            if (widget != nullptr && static_cast<QObject*>(mPointControls[point]) == widget)
                return point;
        return -1;
    };
    const int point = pointOf(attached);
    if (attached != nullptr) {
        switch (graphMode) {
        case 0:
            break;
        case 1:
            if (point >= PP_MBC_GAIN_1 && point < PP_MBC_GAIN_1 + kBands)
                mode = 1 + point - PP_MBC_GAIN_1;
            else if (point >= PP_MBC_FREQ_1 && point <= PP_MBC_FREQ_3)
                mode = 6 + point - PP_MBC_FREQ_1;
            else if (attached == mMBCLinkTFTControl || attached == mMBCRelTFTControl)
                mode = mMBCControlMode != MBCCM_NORMAL && mMBCActiveControl == MBCAC_GAIN ? 5 : 0;
            break;
        case 2:
            if (point >= PP_DYNEQ_FREQUENCY_1 && point < PP_DYNEQ_FREQUENCY_1 + kBands)
                mode = 9 + point - PP_DYNEQ_FREQUENCY_1;
            else if (point >= PP_DYNEQ_RATIO_1 && point < PP_DYNEQ_RATIO_1 + kBands)
                mode = 9 + point - PP_DYNEQ_RATIO_1;
            break;
        default:
            DebugErrTrace(TRACE_HERE, "Unhandled GraphMode: %d", int(graphMode));
            break;
        }
    }
    if (graphMode == 2 && images != nullptr && mDynEQDragModeImage != nullptr) {
        const bool frequency = point >= PP_DYNEQ_FREQUENCY_1 && point < PP_DYNEQ_FREQUENCY_1 + kBands;
        const bool cutBoost = point >= PP_DYNEQ_RATIO_1 && point < PP_DYNEQ_RATIO_1 + kBands;
        QImage picture;
        if (frequency)
            picture = mHoverTextMode == 0 ? images->GetDynEQFreqTFTActive() : images->GetDynEQGainTFTInactive();
        else if (cutBoost)
            picture = mHoverTextMode == 1 ? images->GetDynEQGainTFTActive() : images->GetDynEQFreqTFTInactive();
        else
            picture = mHoverTextMode == 1 ? images->GetDynEQGainTFTInactive() : images->GetDynEQFreqTFTInactive();
        mDynEQDragModeImage->SetImage(picture, cImageWidget::SCALE_MODE_STRETCH);
    }
    if (mode != mTFTGraphMode) {
        mTFTGraphMode = mode;
        UpdateToCurrentDynamicsTFTGraphMode();
    }
}

void cPelmoControlForm::UpdateToCurrentDynamicsTFTGraphMode()
{
    const int mode = mTFTGraphMode;
    mDynEQGraph->DeSelectTFTBand();
    if (mode >= 1 && mode <= 4) {
        mMultiBCompGraph->SelectTFTBand(ePelmoMBCBandSubType(mode - 1));
        mMultiBCompGraph->SetFreqsTFTActive(false, false, false);
    } else if (mode == 5) {
        mMultiBCompGraph->SelectAllTFTBands();
        mMultiBCompGraph->SetFreqsTFTActive(false, false, false);
    } else if (mode >= 6 && mode <= 8) {
        mMultiBCompGraph->DeSelectTFTBand();
        mMultiBCompGraph->SetFreqsTFTActive(mode == 6, mode == 7, mode == 8);
    } else if (mode >= 9 && mode <= 12) {
        mMultiBCompGraph->DeSelectTFTBand();
        mMultiBCompGraph->SetFreqsTFTActive(false, false, false);
        mDynEQGraph->SelectTFTBand(ePelmoDynEQBandSubType(mode - 9));
    } else {
        mMultiBCompGraph->DeSelectTFTBand();
        mMultiBCompGraph->SetFreqsTFTActive(false, false, false);
        if (mode != 0)
            DebugErrTrace(TRACE_HERE, "Unhandeled TFTGraphMode: %d", mode);
    }
}

void cPelmoControlForm::TFTConnectionRemoved()
{
    if (mTFTGraphMode == 0)
        return;
    mTFTGraphMode = 0;
    UpdateToCurrentDynamicsTFTGraphMode();
}

void cPelmoControlForm::DynEQDragModePressed()
{
    mHoverTextMode = mHoverTextMode == 0 ? 1 : 0;
    UpdateToCurrentDynamicsDynEQHoverTextMode(true);
}

void cPelmoControlForm::UpdateToCurrentDynamicsDynEQHoverTextMode(bool asked)
{
    cDynamicsImages* images = cDynamicsImages::Instance();
    QImage picture;
    if (mHoverTextMode == 0) {
        mDynEQGraph->SetDragModeIsGain(false);
        if (images != nullptr)
            picture = images->GetDynEQFreqTFTInactive();
    } else if (mHoverTextMode == 1) {
        mDynEQGraph->SetDragModeIsGain(true);
        if (images != nullptr)
            picture = images->GetDynEQGainTFTInactive();
    } else {
        DebugErrTrace(TRACE_HERE, "Unhandeled HoverTextMode: %d", mHoverTextMode);
        return;
    }
    if (mDynEQDragModeImage != nullptr && !picture.isNull())
        mDynEQDragModeImage->SetImage(picture, cImageWidget::SCALE_MODE_STRETCH);
    int band = mTFTGraphMode - 9;
    if (band < 0 || band > 3) {
        if (!asked)
            return;
        band = int(mDynEQGraph->GetLastSelectedSubType());
        if (band < 0 || band > 3)
            return;
    }
    cUserControl* control = GetPointControl(UBYTE((mHoverTextMode == 0 ? PP_DYNEQ_FREQUENCY_1 : PP_DYNEQ_RATIO_1) + band));
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (control != nullptr && (manager == nullptr || manager->ConnectedWidget() != control))
        control->PublicRequestConnection();
}

void cPelmoControlForm::SetDynamicsUnitStereo(bool stereo)
{
    mUnitStereo = mUnitIndex % 2 == 0 && stereo;
    mTitleLabel->SetText(mUnitStereo ? QStringLiteral("Tessa: %1/%2").arg(mUnitIndex + 1).arg(mUnitIndex + 2)
                                     : QStringLiteral("Tessa: %1").arg(mUnitIndex + 1));
    PlaceMeterFrames();
    if (mUnitStereo && mRightInMeterDriver == nullptr) {
        const UBYTE right = UBYTE(mUnitIndex + 1);
        mRightInMeterDriver = LinkMeter(mInMeters[1], FormObjectName(" Right In Meter"), 63, right);
        mRightOutMeterDriver = LinkMeter(mOutMeters[1], FormObjectName(" Right Out Meter"), 64, right);
    }
    for (cListenHighlightWidget* highlight : mListenHighlights)
        if (highlight != nullptr)
            highlight->SetDynamicsUnit(mUnitIndex, mUnitStereo);
}

void cPelmoControlForm::PlaceMeterFrames()
{
    struct sFrame
    {
        cColouredWidget* mFrame;
        cMeterWidget* mMeter;
        QRect mStereo;
        QRect mMono;
        bool mRight;
    };
    const sFrame frames[] = {{mInMeterFrames[0], mInMeters[0], {8, 125, 10, 77}, {13, 125, 11, 77}, false},
                             {mInMeterFrames[1], mInMeters[1], {18, 125, 10, 77}, {}, true},
                             {mOutMeterFrames[0], mOutMeters[0], {88, 125, 10, 77}, {92, 125, 11, 77}, false},
                             {mOutMeterFrames[1], mOutMeters[1], {98, 125, 10, 77}, {}, true}};
    for (const sFrame& f : frames) {
        if (f.mFrame == nullptr || f.mMeter == nullptr)
            continue;
        if (!mUnitStereo && f.mRight) {
            f.mFrame->hide();
            continue;
        }
        f.mFrame->setGeometry(cQRVScreenScaling::GetScaledGeometry(mUnitStereo ? f.mStereo : f.mMono));
        const int w = f.mFrame->width();
        const int h = f.mFrame->height();
        if (mUnitStereo)
            f.mMeter->setGeometry(f.mRight ? 1 : 2, 2, w - 3, h - 4);
        else
            f.mMeter->setGeometry(2, 2, w - 4, h - 4);
        f.mFrame->show();
    }
}

void cPelmoControlForm::DynamicsTypeChanged()
{
    const UWORD f1 = PointValue(PP_MBC_FREQ_1);
    const UWORD f2 = PointValue(PP_MBC_FREQ_2);
    const UWORD f3 = PointValue(PP_MBC_FREQ_3);
    const eDynamicsType type = mDynamicsUnitClient != nullptr ? mDynamicsUnitClient->GetDynamicsType()
                                                               : DYNAMICS_TYPE_MBC_4_BAND;
    cDynamicsImages* images = cDynamicsImages::Instance();
    if (type != DYNAMICS_TYPE_MBC_4_BAND && type != DYNAMICS_TYPE_MBC_3_BAND) {
        DebugErrTrace(TRACE_HERE, "Unhandled eDynamicsType: %d", int(type));
        return;
    }
    const bool three = type == DYNAMICS_TYPE_MBC_3_BAND;
    mMultiBCompGraph->SetNumberOfActiveBands(three, f1, f2, f3);
    if (images != nullptr) {
        mMultiBCompModeSwitch->SetSwitchImages(three ? images->GetPelmoMBC3ModeSwitch() : images->GetPelmoMBC4ModeSwitch());
        mMBCBandInSwitches[1]->SetSwitchImages(three ? images->GetPelmoMFSwitch() : images->GetPelmoLMSwitch());
        mMBCLowerPanel->SetImage(three ? images->GetPelmoMBC3LowerPanel() : images->GetPelmoMBC4LowerPanel(),
                                 cImageWidget::SCALE_MODE_STRETCH);
    }
    mMBCBandInSwitches[1]->setGeometry(Scaled(0, three ? 56 : 39, 98, 34));
    mMBCLowerPanel->setGeometry(Scaled(0, 348, 790, 212));
    static const int kFourBandX[kBands] = {120, 286, 452, 618};
    static const int kThreeBandX[kBands] = {165, 368, 0, 571};
    for (int band = 0; band < kBands; ++band) {
        if (three && band == 2)
            continue;
        mMBCBandPanels[band]->setGeometry(Scaled(three ? kThreeBandX[band] : kFourBandX[band], 0, 158, 200));
    }
    mMBCBandInSwitches[2]->setVisible(!three);
    mMBCBandPanels[2]->setVisible(!three);
    if (three) {
        for (UBYTE point : {UBYTE(PP_MBC_GAIN_1 + 2), UBYTE(PP_MBC_RATIO_1 + 2), UBYTE(PP_MBC_THRESHOLD_1 + 2),
                            UBYTE(PP_MBC_ATTACK_1 + 2), UBYTE(PP_MBC_RELEASE_1 + 2), UBYTE(PP_MBC_FREQ_2)})
            if (cUserControl* control = GetPointControl(point))
                control->PublicRequestDisconnection();
    }
}

void cPelmoControlForm::SetDynamicsUnitBypassed()
{
    const bool bypassed = IsBypassed();
    mMultiBCompGraph->SetBypass(bypassed);
    mDynEQGraph->SetBypass(bypassed);
    MultiBCompBlockBand1();
    MultiBCompBlockBand2();
    MultiBCompBlockBand3();
    MultiBCompBlockBand4();
    BlockDynEQ4Band1();
    BlockDynEQ4Band2();
    BlockDynEQ4Band3();
    BlockDynEQ4Band4();
}

void cPelmoControlForm::SetInsertIn()
{
    const bool in = mDynamicsUnitClient != nullptr && mDynamicsUnitClient->IsInsertIn();
    mInsertBypassedLabel->SetText(in ? QString() : tr("Insert Bypassed"));
}

// Whether the key source the unit has can be used at all: none, or a mix the rack's current
// configuration no longer has, cannot.
static bool IsUsableKeySource(const sChannelStripKey& source)
{
    switch (ULONG(source.mChannelStripType)) {
    case CST_NONE:
        return false;
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 10: case 11: {
        const cDiscovery* discovery = cDiscovery::Instance();
        const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
        return rack != nullptr && rack->GetMixerConfiguration().DoesMixChannelExist(source);
    }
    default:
        return true;
    }
}

void cPelmoControlForm::SetTargetSideChainSettings()
{
    const sChannelStripKey source = mDynamicsUnitClient != nullptr ? mDynamicsUnitClient->GetSideChainSource()
                                                                    : sChannelStripKey();
    const bool usable = IsUsableKeySource(source);
    for (int band = 0; band < kBands; ++band) {
        for (int page = 0; page < 2; ++page) {
            cSwitchWidget* key = page == 0 ? (this->*kMBCSideChainSwitches[band]) : mDynEQSideChainSwitches[band];
            cColouredWidget* area = page == 0 ? mMBCSideChainPressAreas[band] : mDynEQSideChainPressAreas[band];
            cSwitchWidget* wide =
                page == 0 ? (this->*kMBCSideChainWideSwitches[band]) : mDynEQSideChainWideSwitches[band];
            const UBYTE selfFlag = UBYTE(page * 4 + band);
            const bool selfKeyed = !usable || (mDynamicsUnitClient != nullptr
                                               && mDynamicsUnitClient->GetSideChainSetting(selfFlag));
            const bool isWide = mDynamicsUnitClient == nullptr
                                || mDynamicsUnitClient->GetSideChainSetting(UBYTE(8 + selfFlag));
            key->setEnabled(usable);
            area->setVisible(!usable);
            if (!usable)
                area->raise();
            key->SetState(selfKeyed ? 0 : 1);
            wide->SetState(isWide ? 0 : 1);
        }
    }
    if (usable)
        ResetSideChainPicture();
}

void cPelmoControlForm::UpdateSideChainBands()
{
    if (mDynamicsUnitClient == nullptr)
        return;
    bool mbcSelf[kBands];
    bool dynSelf[kBands];
    bool mbcWide[kBands];
    bool dynWide[kBands];
    for (int band = 0; band < kBands; ++band) {
        mbcSelf[band] = (this->*kMBCSideChainSwitches[band])->mCurrentState.load() == 0;
        dynSelf[band] = mDynEQSideChainSwitches[band]->mCurrentState.load() == 0;
        mbcWide[band] = (this->*kMBCSideChainWideSwitches[band])->mCurrentState.load() == 0;
        dynWide[band] = mDynEQSideChainWideSwitches[band]->mCurrentState.load() == 0;
    }
    mDynamicsUnitClient->SetSideChainChannel(mbcSelf, dynSelf, mbcWide, dynWide,
                                             mDynamicsUnitClient->GetSideChainSource());
}

void cPelmoControlForm::SideChainSelfKeyedPressed()
{
    cDynamicsImages* images = cDynamicsImages::Instance();
    if (images != nullptr)
        mSideChainImage->SetImage(images->GetPelmoSideChainActive(), cImageWidget::SCALE_MODE_STRETCH);
}

void cPelmoControlForm::SideChainSelfKeyedReleased()
{
    ResetSideChainPicture();
}

void cPelmoControlForm::UnassignPressed()
{
    if (mUnassignPopup != nullptr)
        mUnassignPopup->Display(UI_LAYER_13);
}

void cPelmoControlForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == nullptr || source != mUnassignPopup)
        return;
    mUnassignPopup->Close();
    if (result == POPUP_RESULT_POSITIVE && mDynamicsUnitClient != nullptr) {
        mDynamicsUnitClient->FullyUnassign();
        mDynamicsUnitClient->ResetUnit();
    }
}

void cPelmoControlForm::ClosePopups()
{
    if (mUnassignPopup != nullptr && mUnassignPopup->IsDisplaying())
        mUnassignPopup->Close();
    if (mSideChainSelectPopup != nullptr && mSideChainSelectPopup->IsDisplaying())
        mSideChainSelectPopup->Close();
}

void cPelmoControlForm::SetDynamicsLibraryPanelCanShow()
{
    mLibraryPanelCanShow = true;
}

void cPelmoControlForm::SetDynamicsLibraryPanelMustHide()
{
    if (!mLibraryPanelCanShow)
        return;
    mLibraryPanelCanShow = false;
    ClosePopups();
    ResetSideChainPicture();
}

void cPelmoControlForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    ClosePopups();
    ResetSideChainPicture();
}

bool cPelmoControlForm::IsSelectedMBCBandSelfKeyed(ePelmoMBCBandSubType band) const
{
    return band > 3 || (this->*kMBCSideChainSwitches[band])->mCurrentState.load() == 0;
}

bool cPelmoControlForm::IsSelectedDynEQBandSelfKeyed(ePelmoDynEQBandSubType band) const
{
    return band > 3 || mDynEQSideChainSwitches[band]->mCurrentState.load() == 0;
}

bool cPelmoControlForm::IsSelectedMBCBandWide(ePelmoMBCBandSubType band) const
{
    return band > 3 || (this->*kMBCSideChainWideSwitches[band])->mCurrentState.load() == 0;
}

bool cPelmoControlForm::IsSelectedDynEQBandWide(ePelmoDynEQBandSubType band) const
{
    return band > 3 || mDynEQSideChainWideSwitches[band]->mCurrentState.load() == 0;
}

void cPelmoControlForm::SetSelectedMBCBandSelfKeyed(ePelmoMBCBandSubType band, bool selfKeyed)
{
    if (band <= 3)
        (this->*kMBCSideChainSwitches[band])->SetState(selfKeyed ? 0 : 1);
}

void cPelmoControlForm::SetSelectedDynEQBandSelfKeyed(ePelmoDynEQBandSubType band, bool selfKeyed)
{
    if (band <= 3)
        mDynEQSideChainSwitches[band]->SetState(selfKeyed ? 0 : 1);
}

void cPelmoControlForm::SetSelectedMBCBandWide(ePelmoMBCBandSubType band, bool wide)
{
    if (band <= 3)
        (this->*kMBCSideChainWideSwitches[band])->SetState(wide ? 0 : 1);
}

void cPelmoControlForm::SetSelectedDynEQBandWide(ePelmoDynEQBandSubType band, bool wide)
{
    if (band <= 3)
        mDynEQSideChainWideSwitches[band]->SetState(wide ? 0 : 1);
}

#include "moc_PelmoControlForm.cpp"
