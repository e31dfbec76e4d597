#include "TouchScreen/Forms/Processing/FXForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/FXTapUtility.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUniversalBackPanel.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/SwitchableColouredPanel.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/LabeledComponentLayout.h"
#include "QtGUIComponents/Widgets/WidgetWithValue.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextLayout.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TitleToolbar.h"
#include "TouchScreen/Forms/Processing/FXInsertControlForm.h"
#include "TouchScreen/Forms/Processing/FXLibraryForm.h"
#include "TouchScreen/Forms/Processing/FXPEQObject.h"
#include "TouchScreen/Forms/Processing/FXReturnTargets.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalMapper>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace {

// The FX group's "Parameters" permission: without it a user sees a panel but cannot touch it.
constexpr int kFXParametersPermission = 26;
// The FX value format of the global tap tempo: milliseconds.
constexpr int kTapTempoFormat = 27;
constexpr const char* kPanelOwnerName = "FXForm";
constexpr const char* kBottomPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
// The height the unit row, library corner and bottom strip add under an effect's panel.
constexpr int kUnitListDesignHeight = 326;
constexpr int kButtonPitch = 97;

// Source types of the point feeding a unit.
bool IsInsertSend(int type)
{
    return type == 8 || type == 9 || (type >= 21 && type <= 27);
}
bool IsMixOutput(int type)
{
    return type >= 12 && type <= 18;
}
constexpr int kSourceUnassigned = 20;
constexpr int kSourceDirectOutput = 7;
constexpr int kSourceFXOutput = 28;
constexpr int kSourceFXSend = 29;

// The FX sends of the rack's mixer configuration: mono and stereo; none without a rack.
std::pair<int, int> RackFXSends()
{
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    if (rack == nullptr)
        return {0, 0};
    const sMixerConfigurationSettings& mixer = rack->GetMixerConfiguration();
    return {int(mixer.mNumberOfMonoFXSends), int(mixer.mNumberOfStereoFXSends)};
}

QString Translated(const char* text)
{
    return QCoreApplication::translate("cFXForm", text);
}

// Why a unit fed from its own FX send hears nothing, and what the person can do. Unit f has a send
// bus only when f is below the mixer's FX sends, which go to the first units in order: a mixer
// with some sends is told which units they feed, not that it has none.
QString NoFXSendText(int unit, int mono, int stereo)
{
    const int sends = mono + stereo;
    if (sends <= 0)
        return Translated(QT_TRANSLATE_NOOP("cFXForm", "This mixer has no FX sends. Use the unit as an insert "
                                                       "(Processing, Ins A or Ins B), or add FX sends in Setup, Mixer "
                                                       "Config."));
    QString units;
    if (sends == 1)
        units = Translated(QT_TRANSLATE_NOOP("cFXForm", "FX 1"));
    else if (sends == 2)
        units = Translated(QT_TRANSLATE_NOOP("cFXForm", "FX 1 and FX 2"));
    else
        units = Translated(QT_TRANSLATE_NOOP("cFXForm", "FX 1 to FX %1")).arg(sends);
    QString kinds;
    if (stereo == 0)
        kinds = mono == 1 ? Translated(QT_TRANSLATE_NOOP("cFXForm", "1 mono FX send"))
                          : Translated(QT_TRANSLATE_NOOP("cFXForm", "%1 mono FX sends")).arg(mono);
    else if (mono == 0)
        kinds = stereo == 1 ? Translated(QT_TRANSLATE_NOOP("cFXForm", "1 stereo FX send"))
                            : Translated(QT_TRANSLATE_NOOP("cFXForm", "%1 stereo FX sends")).arg(stereo);
    else
        kinds = Translated(QT_TRANSLATE_NOOP("cFXForm", "%1 mono and %2 stereo FX sends")).arg(mono).arg(stereo);
    const char* text =
        sends == 1 ? QT_TRANSLATE_NOOP("cFXForm", "FX %1 has no FX send of its own: this mixer's %2 feeds %3 only. "
                                                  "Feed this unit from a group, aux, main or matrix on its Back Panel, "
                                                  "use it as an insert (Processing, Ins A or Ins B), or add FX sends "
                                                  "in Setup, Mixer Config.")
                   : QT_TRANSLATE_NOOP("cFXForm", "FX %1 has no FX send of its own: this mixer's %2 feed %3 only. "
                                                  "Feed this unit from a group, aux, main or matrix on its Back Panel, "
                                                  "use it as an insert (Processing, Ins A or Ins B), or add FX sends "
                                                  "in Setup, Mixer Config.");
    return Translated(text).arg(unit + 1).arg(kinds, units);
}

// Target types whose channel the return panel can drive: an input channel, an FX return, the mix
// channel inputs.
bool ReturnHasControls(int type)
{
    return type == INPUT_CHANNEL_TARGET || type == FX_RETURN_CHANNEL_TARGET || IsMixInputTarget(type);
}

const sFontStyle& Font(int which)
{
    switch (which) {
    case 0: return cFontManager::StyleOrNone(&cFontManager::mWhite10Bold);      // label and heading
    case 1: return cFontManager::StyleOrNone(&cFontManager::mWhite9);           // caption and value
    // detail: the direct-output settings beside the meter
    case 2: return cFontManager::StyleOrNone(&cFontManager::mWhite7Bold);
    default: return cFontManager::StyleOrNone(&cFontManager::mSilver8DemiBold); // status
    }
}

QRect Scaled(int x, int y, int width, int height)
{
    return cQRVScreenScaling::GetScaledGeometry(x, y, width, height);
}

cTextDisplay* MakeText(QWidget* parent, const QString& text, int font, QRect geometry, const QString& name)
{
    auto* display = new cTextDisplay(text, Font(font), parent);
    display->setObjectName(name);
    display->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // One line each: a wrapped second line would fall outside the strip's small boxes.
    display->SetTextWrapMode(Qt::TextSingleLine);
    display->SetElideMode(Qt::ElideRight);
    display->setGeometry(Scaled(geometry.x(), geometry.y(), geometry.width(), geometry.height()));
    return display;
}

cSwitchWidget* MakeSwitch(QWidget* parent, const QString& style, const QString& label, QRect geometry,
                          const QString& name)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(name);
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label, label);
    button->setGeometry(Scaled(geometry.x(), geometry.y(), geometry.width(), geometry.height()));
    return button;
}

// A 40 x 28 switch with its label above it, in a labelled component of 40 x 47.
cSwitchWidget* MakeLabelledSwitch(QWidget* parent, const QString& style, const QString& label, QPoint place,
                                  const QString& name)
{
    auto* component = new cLabeledComponent(parent);
    component->setObjectName(name + QStringLiteral("Component"));
    auto* button = new cSwitchWidget(component);
    button->setObjectName(name);
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(QString(), QString());
    button->setFixedSize(Scaled(0, 0, 40, 28).size());
    component->Init(label, Font(0), button, 2, LABEL_ABOVE);
    component->setGeometry(Scaled(place.x(), place.y(), 40, 47));
    return button;
}

// A send or return fader in the default style, inside its read-out widget.
cFaderWidget* MakeFader(QFlags<cControlData::ControlFlags> flags, QWidget* parent, const QString& name)
{
    auto* fader = new cFaderWidget(flags, parent);
    fader->setObjectName(name);
    fader->SetFaderKnobHeight(Scaled(0, 0, 0, 25).height());
    fader->setMinimumSize(Scaled(0, 0, 30, 63).size());
    fader->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    return fader;
}

cStereoReadyMeterContainer* MakeMeter(QWidget* parent, QRect geometry, const QString& name)
{
    auto* meter = new cStereoReadyMeterContainer(parent);
    meter->setObjectName(name);
    meter->Init(-12288, 0);
    meter->ShowScaleNumbers(true);
    meter->setGeometry(Scaled(geometry.x(), geometry.y(), geometry.width(), geometry.height()));
    return meter;
}

} // namespace

cStereoReadyMeterDriverWrapper* cFXForm::MakeMeterDriver(cStereoReadyMeterContainer* meter, const char* pattern, int unit)
{
    char name[64];
    std::snprintf(name, sizeof(name), pattern, unit + 1);
    return new cStereoReadyMeterDriverWrapper(meter, ApplyPrefix(GetTouchScreenType(), name).mName);
}

cFXForm::cFXForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    mHelpTag = QStringLiteral("FX");
    mHelpSubTag = QStringLiteral("FXFrontPanel");
    setObjectName(QStringLiteral("FXForm"));
    // The surface's PAFL number as it stands; its driver brings every change after.
    if (const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        mPAFLNumber = surface->GetPAFLNumber();
    setAutoFillBackground(true);
    mPEQSignalMapper = new QSignalMapper(this);

    InitTitle();
    InitButtonPanel();
    InitBottomPanels();

    for (int n = 0; n < kNumberOfUnits; ++n)
        if (cFXUnit* unit = Unit(n)) {
            connect(unit, qOverload<cFXUnit*>(&cFXUnit::ReceivePointUpdated), this, &cFXForm::ReceivePointUpdated);
            connect(unit, qOverload<cFXUnit*>(&cFXUnit::SendPointUpdated), this, &cFXForm::SendPointUpdated);
            connect(unit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXForm::ExpandedIOTypeChanged);
            connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXForm::IFXDSPProgTypeChanged);
        }

    mBuilderWait = new QTimer(this);
    mBuilderWait->setInterval(1);
    connect(mBuilderWait, &QTimer::timeout, this, &cFXForm::TryTypeChanges);

    CreateFXFrontPanel(0);
    if (mButtons[0] != nullptr)
        mButtons[0]->SetOn(true);
    ShowChosenPanel();
    mLibraryForm->SetFXUnit(0);

    CreateConsoleDrivers();
    ConnectConsoleDrivers();
    DirectOutSource(mDirectOutSourceDriver->ReadSwitch());
    DirectOutFollowFader(mDirectOutFollowFaderDriver->ReadSwitch());
    DirectOutFollowMute(mDirectOutFollowMuteDriver->ReadSwitch());
    {
        cMessagesPollLocker lock;
        for (int n = 0; n < kNumberOfUnits; ++n)
            CreateStripDrivers(n);
    }
    // Most units are never used as an insert, and the controls stay hidden until one is: made
    // with the screen, the sixteen forms more than doubled its widgets and held the loop over twice
    // as long, in its build and in the style's polish as the screen is put in its holder. They are
    // made in a turn of the event loop of their own after the screen, with their links, and a unit
    // shown as an insert before then makes its own at once, so nothing a person sees waits for them.
    mInsertFormTurn = new QTimer(this);
    mInsertFormTurn->setSingleShot(true);
    mInsertFormTurn->setInterval(0);
    connect(mInsertFormTurn, &QTimer::timeout, this, &cFXForm::MakeRemainingInsertForms);
    mInsertFormTurn->start();
    connect(mPEQSignalMapper, &QSignalMapper::mappedInt, this, &cFXForm::PEQButtonPressedRequested);
    for (int n = 0; n < kNumberOfUnits; ++n)
        PlaceFaders(n);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    MixChannelChanged(holder != nullptr ? holder->GetCurrentMixChannel() : nullptr);
    CreateStaticAssignments();
    {
        cMessagesPollLocker lock;
        for (int n = 0; n < kNumberOfUnits; ++n) {
            ResetSendPointMeters(n);
            ResetReceivePointMeters(n);
            CreateDynamicSendAssignments(n);
            CreateDynamicReturnAssignments(n);
            CreateInsertInAssignments(n);
        }
    }

    if (holder != nullptr) {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cFXForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cFXForm::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cFXForm::MixChannelChanged);
    }

    ResetBottomPanels();
    connect(mLibraryForm, &cFXLibraryForm::LibraryPopupAreaResized, this, &cFXForm::UpdateFXPanel);
    Resize();
}

// Widgets, panels and child forms are Qt children; the tap driver goes with its box.
cFXForm::~cFXForm()
{
    DeleteStripDrivers();
    DeleteConsoleDrivers();
}

UBYTE cFXForm::GetReturnEQState(int unit) const
{
    const cSwitchableColouredPanel* panel = GetEQStatePanel(unit);
    return panel != nullptr ? UBYTE(panel->mCurrentState) : 0;
}

cFXRack* cFXForm::Rack()
{
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    return managers != nullptr ? managers->GetFXRack() : nullptr;
}

cFXUnit* cFXForm::Unit(int unit) const
{
    cFXRack* rack = Rack();
    if (rack == nullptr || unit < 0 || unit >= kNumberOfUnits)
        return nullptr;
    return rack->GetFXUnit(UBYTE(unit));
}

bool cFXForm::IsUnitNumber(int unit, const char* from) const
{
    if (unit >= 0 && unit < kNumberOfUnits)
        return true;
    DebugErrTrace(TRACE_HERE, "%s: FX unit %d outside the rack's %d", from, unit, kNumberOfUnits);
    return false;
}

void cFXForm::InitTitle()
{
    mTitleToolbar = new cTitleToolbar(this);
    mTitleToolbar->setObjectName(QStringLiteral("TitleToolbar"));
    mTitleToolbar->SetTitle(tr("FX", "Page title"));

    auto* tapComponent = new cLabeledComponent(this);
    tapComponent->setObjectName(QStringLiteral("GlobalTapTempoComponent"));
    // 140 wide rather than 120: our stand-in caption font draws "500 ms  120 BPM" wider than 120.
    mTapBox = new cValueWidget(Font(1), Scaled(0, 0, 140, 20).size(), GetControlFlags(),
                               cValueWidgetBase::DISPLAY_STYLE_PLAIN, tapComponent);
    mTapBox->setObjectName(QStringLiteral("GlobalTapTempo"));
    mTapBox->SetReportMousePressTimes(true);
    // A tap is a press: it neither takes nor drops the external controller, and a move changes
    // nothing.
    mTapBox->SetDontToggleConnection(true);
    mTapBox->SetMouseMoveControlEnabled(false);
    QWidget* tapTitle = tapComponent->Init(tr("Global Tap Tempo"), Font(0), mTapBox, 2, LABEL_ABOVE);
    tapTitle->setObjectName(QStringLiteral("GlobalTapTempoLabel"));
    tapComponent->adjustSize();
    tapComponent->move(Scaled(255, 2, 0, 0).topLeft());
    const sScreenObjectName tapName = ApplyPrefix(GetTouchScreenType(), "Touchscreen FX Global Tap Tempo");
    mTapDriver = new cUserControlDriverWrapper(sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(kTapTempoFormat)),
                                               mTapBox, tapName.mName, cFXTapUtility::GetGlobalMsMin(),
                                               cFXTapUtility::GetGlobalMsMax(), false,
                                               GetExternalControllerManager(), cUserControl::DELTA);
    if (mTapDriver->GetValueInterpreter() != nullptr)
        mTapBox->ConnectToValueInterpreter(mTapDriver->GetValueInterpreter());
    mTapDriver->Link(RackObjectPath("FX Global Tap Tempo").c_str(), 0x1000, 0, true);
    connect(mTapBox, &cValueWidgetBase::MousePressTime, this, &cFXForm::GlobalTapPressed);

    mFrontPanelButton = MakeSwitch(this, QStringLiteral("MOMENTARY_DEFAULT"), tr("Front Panel"),
                                   QRect(508, 4, 110, 30), QStringLiteral("FrontPanel"));
    mBackPanelButton = MakeSwitch(this, QStringLiteral("MOMENTARY_DEFAULT"), tr("Back Panel"),
                                  QRect(622, 4, 110, 30), QStringLiteral("BackPanel"));
    connect(mFrontPanelButton, &cSwitchWidget::Released, this, &cFXForm::FrontPanelButton);
    connect(mBackPanelButton, &cSwitchWidget::Released, this, &cFXForm::BackPanelButton);
}

void cFXForm::InitButtonPanel()
{
    mButtonPanel = new cStyledPanel(this);
    mButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    mButtonPanel->SetStyle(QStringLiteral("TRANSPARENT"));
    mButtonContainer = new QWidget();
    mButtonContainer->setObjectName(QStringLiteral("ButtonContainer"));
    mButtonContainer->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0, 0);"));
    mButtonContainer->setGeometry(Scaled(0, 0, 1547, 78));
    mButtonScrollArea = new cFlickableScrollArea(mButtonPanel);
    mButtonScrollArea->setObjectName(QStringLiteral("ButtonScrollArea"));
    mButtonScrollArea->setGeometry(Scaled(9, 5, 772, 92));
    mButtonScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mButtonScrollArea->mHorizontalFlick = true;
    mButtonScrollArea->mHorizontalThreshold = qRound(2 * cQRVScreenScaling::GetScaledGeometry(0, 0, 100, 0).width() / 100.0);
    mButtonScrollArea->setFrameShape(QFrame::NoFrame);
    // In its place before the buttons are made: moving a built row under the form's style sheet
    // restyles every button in it again.
    mButtonScrollArea->setWidget(mButtonContainer);
    for (int n = 0; n < kNumberOfUnits; ++n) {
        cFXUnit* unit = Unit(n);
        if (unit == nullptr)
            continue;
        auto* button = new cFXUnitButton(this, unit, *this, mButtonContainer);
        button->move(Scaled(kButtonPitch * n, 0, 0, 0).topLeft());
        button->setObjectName(QStringLiteral("cFXForm::mFXButton:%1").arg(n));
        mButtons[size_t(n)] = button;
    }
    mButtonScrollArea->viewport()->setFixedHeight(mButtonContainer->height());
}

void cFXForm::InitBottomPanels()
{
    mLibraryForm = new cFXLibraryForm(kPanelOwnerName, 130, 162, *this, this);
    AddChildForm(mLibraryForm);
    const cFontManager* fonts = cFontManager::Instance();
    mNoFXSendsNote = new cTextDisplay(NoFXSendText(0, 0, 0), fonts != nullptr ? fonts->mWhite14 : Font(0), this);
    mNoFXSendsNote->setObjectName(QStringLiteral("NoFXSendsNote"));
    mNoFXSendsNote->SetAlignment(Qt::AlignCenter);
    mNoFXSendsNote->SetTextWrapMode(Qt::TextWordWrap);
    mNoFXSendsNote->hide();
    for (int n = 0; n < kNumberOfUnits; ++n) {
        sUnitStrip& strip = mStrips[size_t(n)];
        for (cStyledPanel** panel : {&strip.mSendPanel, &strip.mUnitPanel, &strip.mReturnPanel, &strip.mCurrentMixPanel}) {
            *panel = new cStyledPanel(this);
            (*panel)->SetStyle(QString::fromLatin1(kBottomPanelStyle));
            (*panel)->hide();
        }
        strip.mSendPanel->setObjectName(QStringLiteral("SendPanel[%1]").arg(n));
        strip.mUnitPanel->setObjectName(QStringLiteral("UnitPanel[%1]").arg(n));
        strip.mReturnPanel->setObjectName(QStringLiteral("ReturnPanel[%1]").arg(n));
        strip.mCurrentMixPanel->setObjectName(QStringLiteral("CurrentMixPanel[%1]").arg(n));
        CreateBottomPanelComponents(n);
    }
}

void cFXForm::CreateBottomPanelComponents(int n)
{
    sUnitStrip& strip = mStrips[size_t(n)];
    cFXUnit* unit = Unit(n);
    const QString index = QString::number(n);

    strip.mSendTitle = MakeText(strip.mSendPanel, unit != nullptr ? unit->GetFirstReceivePointName() : QString(), 0,
                                QRect(5, 3, 208, 18), QStringLiteral("SendTitle[%1]").arg(index));
    strip.mSource = MakeText(strip.mSendPanel, QString(), 2, QRect(10, 25, 118, 16), QStringLiteral("DirectOutSource[%1]").arg(index));
    strip.mFollowFader = MakeText(strip.mSendPanel, QString(), 2, QRect(10, 45, 118, 16),
                                  QStringLiteral("DirectOutFollowFader[%1]").arg(index));
    strip.mFollowMute = MakeText(strip.mSendPanel, QString(), 2, QRect(10, 65, 118, 16),
                                 QStringLiteral("DirectOutFollowMute[%1]").arg(index));
    strip.mSendPAFL = MakeLabelledSwitch(strip.mSendPanel, QStringLiteral("LATCHING_GREY_YELLOW"), tr("PAFL"),
                                         QPoint(13, 110), QStringLiteral("SendPAFL[%1]").arg(index));
    strip.mSendMeter = MakeMeter(strip.mSendPanel, QRect(67, 22, 16, 132), QStringLiteral("SendMeter[%1]").arg(index));
    strip.mSendMeterDriver = MakeMeterDriver(strip.mSendMeter, "FXSend %d Control Meter", n);
    strip.mSendMute = MakeLabelledSwitch(strip.mSendPanel, QStringLiteral("LATCHING_GREY_RED"), tr("Mute"),
                                         QPoint(98, 110), QStringLiteral("SendMute[%1]").arg(index));
    // The fader with its read-out, labelled above; the read-out is fed once the fader's driver exists.
    strip.mSendFaderComponent = new cLabeledComponent(strip.mSendPanel);
    strip.mSendFaderComponent->setObjectName(QStringLiteral("SendFaderComponent[%1]").arg(index));
    strip.mSendFaderValue = new cWidgetWithValue(strip.mSendFaderComponent);
    strip.mSendFaderValue->setObjectName(QStringLiteral("SendFaderWithValue[%1]").arg(index));
    strip.mSendFader = MakeFader(GetControlFlags(), strip.mSendFaderValue, QStringLiteral("SendFader[%1]").arg(index));
    strip.mFaderLabel = new cTextDisplay(QStringLiteral(" "), Font(1), strip.mSendFaderComponent);
    strip.mFaderLabel->setObjectName(QStringLiteral("SendFaderLabel[%1]").arg(index));
    strip.mFaderLabel->SetAlignment(Qt::AlignCenter);

    MakeText(strip.mUnitPanel, tr("FX Unit"), 0, QRect(5, 3, 70, 18), QStringLiteral("UnitTitle[%1]").arg(index));
    MakeText(strip.mUnitPanel, tr("Output"), 1, QRect(5, 23, 70, 16), QStringLiteral("UnitOutput[%1]").arg(index));
    strip.mEQStatePanel = new cSwitchableColouredPanel(strip.mUnitPanel, QColor(255, 255, 0), QColor(180, 180, 180));
    strip.mEQStatePanel->setObjectName(QStringLiteral("EQStatePanel[%1]").arg(index));
    strip.mEQStatePanel->move(Scaled(10, 64, 0, 0).topLeft());
    strip.mEQStatePanel->setFixedSize(Scaled(0, 0, 59, 34).size());
    strip.mPEQButton = MakeSwitch(strip.mEQStatePanel, QStringLiteral("LATCHING_GREY_GREEN"),
                                  QCoreApplication::translate("cUICommonTr", "PEQ", "Processing control"),
                                  QRect(2, 2, 55, 30), QStringLiteral("PEQButton[%1]").arg(index));
    connect(strip.mPEQButton, &cSwitchWidget::Pressed, mPEQSignalMapper, qOverload<>(&QSignalMapper::map));
    mPEQSignalMapper->setMapping(strip.mPEQButton, n);

    // A copy, paste or reset of the return's EQ offers itself over the unit panel.
    strip.mPEQHighlight = new cCPRHighlightWidget(strip.mUnitPanel, FX_UNIT_PEQ_TARGET, QString(), QString(),
                                                  QColor(0, 0, 0, 0));
    strip.mPEQHighlight->setObjectName(QStringLiteral("mCPRFXUnitPEQHighlightWidget[%1]").arg(index));
    strip.mPEQHighlight->setGeometry(Scaled(0, 0, 80, 162));
    strip.mPEQHighlight->SetIndicatorIconSize(Scaled(0, 0, 240, 40).size());
    strip.mPEQHighlight->hide();
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        if (cUICopyPasteResetManager* copyPasteReset = holder->GetCopyPasteResetManager())
            copyPasteReset->ConnectCPRHighlightWidget(strip.mPEQHighlight);
    strip.mPEQHighlight->SetChannelLocked(sChannelStripKey{CST_FX_RETURN, UBYTE(n)});

    // The return's name and, straight after it on its baseline, whether the output feeds more.
    auto* returnTitle = new QWidget(strip.mReturnPanel);
    returnTitle->setObjectName(QStringLiteral("ReturnTitle[%1]").arg(index));
    returnTitle->setAttribute(Qt::WA_TranslucentBackground);
    returnTitle->setGeometry(Scaled(5, 3, 208, 18));
    strip.mReturnTitleWidget = returnTitle;
    strip.mReturnTitle = new cTextDisplay(unit != nullptr ? unit->GetFirstSendPointName() : QString(), Font(0), returnTitle);
    strip.mReturnTitle->setObjectName(QStringLiteral("ReturnName[%1]").arg(index));
    strip.mReturnTitle->SetTextWrapMode(Qt::TextSingleLine);
    strip.mMultipleTargets = new cTextDisplay(QString(), Font(3), returnTitle);
    strip.mMultipleTargets->setObjectName(QStringLiteral("ReturnMultiple[%1]").arg(index));
    strip.mMultipleTargets->SetTextWrapMode(Qt::TextSingleLine);
    auto* titleLayout = new cTwinTextLayout(returnTitle);
    titleLayout->SetTextDisplays(strip.mReturnTitle, strip.mMultipleTargets, cUIUtility::ALIGN_LEFT);
    strip.mReturnControls = new QWidget(strip.mReturnPanel);
    strip.mReturnControls->setObjectName(QStringLiteral("ReturnControls[%1]").arg(index));
    strip.mReturnControls->setGeometry(Scaled(0, 22, 218, 140));
    strip.mReturnMeter = MakeMeter(strip.mReturnControls, QRect(68, 0, 16, 132), QStringLiteral("ReturnMeter[%1]").arg(index));
    strip.mReturnMeterDriver = MakeMeterDriver(strip.mReturnMeter, "FXReturn %d Control Meter", n);
    // The return's controls sit 22 below the panel's top, under its title.
    strip.mReturnPAFL = MakeLabelledSwitch(strip.mReturnControls, QStringLiteral("LATCHING_GREY_YELLOW"), tr("PAFL"),
                                           QPoint(13, 88), QStringLiteral("ReturnPAFL[%1]").arg(index));
    strip.mReturnMute = MakeLabelledSwitch(strip.mReturnControls, QStringLiteral("LATCHING_GREY_RED"), tr("Mute"),
                                           QPoint(98, 88), QStringLiteral("ReturnMute[%1]").arg(index));
    strip.mReturnFaderValue = new cWidgetWithValue(strip.mReturnControls);
    strip.mReturnFaderValue->setObjectName(QStringLiteral("ReturnFaderWithValue[%1]").arg(index));
    strip.mReturnFader = MakeFader(GetControlFlags(), strip.mReturnFaderValue, QStringLiteral("ReturnFader[%1]").arg(index));

    // 95 wide rather than 93: our stand-in label font cuts "Current Mix" at 93 and 94.
    strip.mCurrentMixTitle = MakeText(strip.mCurrentMixPanel, tr("Current Mix"), 0, QRect(5, 3, 95, 18),
                                      QStringLiteral("CurrentMixTitle[%1]").arg(index));
    strip.mCurrentMixType = MakeText(strip.mCurrentMixPanel, QString(), 1, QRect(5, 23, 93, 16),
                                     QStringLiteral("CurrentMixType[%1]").arg(index));
    strip.mCurrentMixName = MakeText(strip.mCurrentMixPanel, QString(), 1, QRect(5, 39, 93, 16),
                                     QStringLiteral("CurrentMixName[%1]").arg(index));
    // Made in its panel: a rotary without a parent draws its first knob at a window's size.
    strip.mCurrentMixSendLevel = new cRotaryWidget(GetControlFlags(), strip.mCurrentMixPanel);
    strip.mCurrentMixSendLevel->setObjectName(QStringLiteral("CurrentMixSendLevel[%1]").arg(index));
    strip.mCurrentMixSendLevel->SetStandardSize(cRotaryWidget::ROTARY_SIZE_REGULAR);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        if (cRotaryImages* images = holder->GetRotaryImages())
            strip.mCurrentMixSendLevel->SetAffinePotImages(images->GetGreyRotary(cRotaryWidget::ROTARY_SIZE_REGULAR),
                                                           true);
    strip.mCurrentMixSendLevel->EnableExternalControlEffect(true);
    strip.mCurrentMixSendLevel->setFixedSize(Scaled(0, 0, 50, 40).size());
    strip.mCurrentMixSendLevel->SetIndicatorStyle(cRotaryWidget::ROTARY_STYLE_ARC_FROM_START);
    strip.mCurrentMixSendLevel->SetRadialInset(1.5f);
    strip.mCurrentMixSendLevel->SetColour(QColor(255, 0, 0));
    auto* sendLevel = new cLabeledComponent(strip.mCurrentMixPanel);
    sendLevel->setObjectName(QStringLiteral("CurrentMixSendComponent[%1]").arg(index));
    sendLevel->Init(tr("Send level"), Font(0), strip.mCurrentMixSendLevel, 2, LABEL_ABOVE);
    sendLevel->setGeometry(Scaled(5, 70, 93, 70));
    strip.mCurrentMixSendComponent = sendLevel;

    if (unit != nullptr) {
        connect(unit, &cFXUnit::FirstReceivePointNameChanged, strip.mSendTitle, &cTextDisplay::SetText);
        connect(unit, &cFXUnit::FirstSendPointNameChanged, strip.mReturnTitle, &cTextDisplay::SetText);
    }
}

// The faders' read-outs follow their drivers' values, so they are laid out once the drivers exist.
void cFXForm::PlaceFaders(int n)
{
    sUnitStrip& strip = mStrips[size_t(n)];
    const auto wrap = [](cWidgetWithValue* holder, cFaderWidget* fader, cUserControlDriverWrapper* driver) {
        holder->Init(fader, driver != nullptr ? driver->GetValueInterpreter() : nullptr, Font(1), Font(1),
                     Scaled(0, 0, 4, 0).width(), LABEL_BELOW);
        holder->setFixedSize(Scaled(0, 0, 60, 114).size());
    };
    wrap(strip.mSendFaderValue, strip.mSendFader, strip.mSendFaderDriver);
    strip.mSendFaderComponent->Init(strip.mFaderLabel, strip.mSendFaderValue, 0, LABEL_ABOVE);
    strip.mSendFaderComponent->setGeometry(Scaled(150, 22, 60, 132));
    wrap(strip.mReturnFaderValue, strip.mReturnFader, strip.mReturnFaderDriver);
    strip.mReturnFaderValue->move(Scaled(150, 21, 0, 0).topLeft());
}

// A unit's insert controls, hidden until the unit's source is an insert send; their meters and In
// switches are linked with the unit's other links.
void cFXForm::CreateInsertForm(int n)
{
    sUnitStrip& strip = mStrips[size_t(n)];
    auto* form = new cFXInsertControlForm(this, false);
    AddChildForm(form);
    form->hide();
    form->CreateComponents(QStringLiteral("FXInsert %1 Control").arg(n + 1));
    form->SetFXUnit(Unit(n), nullptr);
    form->setGeometry(Scaled(145, 428, 640, 162));
    connect(form, &cFXInsertControlForm::FXUnitPEQPressed, mPEQSignalMapper, qOverload<>(&QSignalMapper::map));
    mPEQSignalMapper->setMapping(form, n);
    strip.mInsertForm = form;
    {
        cMessagesPollLocker lock;
        ResetSendPointMeters(n);
        ResetReceivePointMeters(n);
        RemoveLinks(strip.mInsertInLinks);
        CreateInsertInAssignments(n);
    }
    // Polished now, as the screen was in its holder, rather than at its first show.
    form->ensurePolished();
}

void cFXForm::MakeRemainingInsertForms()
{
    for (int n = 0; n < kNumberOfUnits; ++n)
        if (mStrips[size_t(n)].mInsertForm == nullptr)
            CreateInsertForm(n);
}

bool cFXForm::IsMakingInsertForms() const
{
    return mInsertFormTurn->isActive();
}

cFXInsertControlForm* cFXForm::InsertForm(int n)
{
    if (mStrips[size_t(n)].mInsertForm == nullptr)
        CreateInsertForm(n);
    return mStrips[size_t(n)].mInsertForm;
}

void cFXForm::HideInsertForm(int n)
{
    if (cFXInsertControlForm* form = mStrips[size_t(n)].mInsertForm)
        form->hide();
}

void cFXForm::Resize()
{
    const QSize panel = cFXGUIIdentity::GetFXSize();
    // The unit list's height is truncated as the menu handler sizes the holder.
    setFixedSize(panel.width(), panel.height() + int(kUnitListDesignHeight * cScreenScaling::GetScalingFactor()));
    mTitleToolbar->setGeometry(Scaled(0, 0, 115, 36));
    mButtonPanel->setGeometry(QRect(Scaled(0, 46, 0, 102).topLeft(), QSize(width(), Scaled(0, 0, 0, 102).height())));
    mLibraryForm->setGeometry(Scaled(10, 428, 130, 162));
    mNoFXSendsNote->setGeometry(Scaled(160, 440, 610, 138));
    for (sUnitStrip& strip : mStrips) {
        strip.mSendPanel->setGeometry(Scaled(145, 428, 218, 162));
        strip.mUnitPanel->setGeometry(Scaled(368, 428, 80, 162));
        strip.mReturnPanel->setGeometry(Scaled(453, 428, 218, 162));
        strip.mCurrentMixPanel->setGeometry(Scaled(676, 428, 103, 162));
        if (strip.mInsertForm != nullptr)
            strip.mInsertForm->setGeometry(Scaled(145, 428, 640, 162));
    }
}

cFXControlUnitBase* cFXForm::CreateFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
{
    if (fxUnit == nullptr) {
        DebugErrTrace(TRACE_HERE, "No FX unit to make a panel \"%s\" for", name != nullptr ? name : "");
        return nullptr;
    }
    const eFXUnitType type = fxUnit->GetSFXUnitType().mType;
    cFXControlUnitBase* panel = nullptr;
    if (tFXControlUnitMaker maker = cFXControlUnitFactory::Table().Find(int(type)))
        panel = maker(name, parentForm, fxUnit);
    else
        panel = new cTestFXControlUnit(name, parentForm, fxUnit);
    if (panel != nullptr && type != FX_UNIT_TYPE_EMPTY_RACK) {
        auto* block = new cPermissionBlockingWidget(panel, eUserPermissions(kFXParametersPermission), true);
        block->SetEnabled(true);
    }
    return panel;
}

void cFXForm::CreateFXFrontPanel(int n)
{
    cFXUnit* unit = Unit(n);
    if (unit == nullptr)
        return;
    cFXControlUnitBase* panel = CreateFXControlUnit(kPanelOwnerName, this, unit);
    if (panel == nullptr)
        return;
    mFrontPanels[size_t(n)] = panel;
    panel->hide();
    panel->move(Scaled(0, 150, 0, 0).topLeft());
    AddChildForm(panel);
    if (n == mSelectedUnit && IsShowing())
        panel->AboutToShowForm();
}

void cFXForm::CreateFXBackPanel(int n)
{
    cFXUnit* unit = Unit(n);
    if (unit == nullptr)
        return;
    auto* panel = new cFXUniversalBackPanel(this, unit);
    mBackPanels[size_t(n)] = panel;
    panel->hide();
    panel->move(Scaled(0, 150, 0, 0).topLeft());
    AddChildForm(panel);
    if (n == mSelectedUnit && IsShowing())
        panel->AboutToShowForm();
}

void cFXForm::ShowChosenPanel()
{
    const size_t n = mSelectedUnit;
    if (mShowingBackPanel && mBackPanels[n] == nullptr)
        CreateFXBackPanel(int(n));
    if (!mShowingBackPanel && mFrontPanels[n] == nullptr)
        CreateFXFrontPanel(int(n));
    cFormBase* shown = mShowingBackPanel ? static_cast<cFormBase*>(mBackPanels[n]) : mFrontPanels[n];
    cFormBase* other = mShowingBackPanel ? static_cast<cFormBase*>(mFrontPanels[n]) : mBackPanels[n];
    if (other != nullptr)
        other->hide();
    if (shown != nullptr) {
        shown->show();
        UpdateActiveChildAndInform(shown);
    }
}

void cFXForm::FrontPanelButton()
{
    mHelpSubTag = QStringLiteral("FXFrontPanel");
    HideHelpOnSettingsScreens();
    SetShowingBackPanel(false);
}

void cFXForm::BackPanelButton()
{
    mHelpSubTag = QString();
    HideHelpOnSettingsScreens();
    SetShowingBackPanel(true);
}

// The settings and unified screens show help beside the form: help for the other panel would
// stay open over the one now chosen.
void cFXForm::HideHelpOnSettingsScreens()
{
    const eTouchScreenType type = GetTouchScreenType();
    if (type != TOUCH_SCREEN_SETTINGS && type != TOUCH_SCREEN_UNIFIED)
        return;
    if (cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog())
        dialog->HideHelp();
}

void cFXForm::SetShowingBackPanel(bool back)
{
    ClosePEQPopup(mSelectedUnit);
    mLibraryForm->SetPopupState(false);
    if (back == mShowingBackPanel)
        return;
    mShowingBackPanel = back;
    ShowChosenPanel();
}

void cFXForm::FXUnitSelected(UBYTE unit, bool disconnect)
{
    if (!IsUnitNumber(unit, "FXUnitSelected") || unit == mSelectedUnit)
        return;
    if (disconnect && GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();

    const size_t old = mSelectedUnit;
    if (mFrontPanels[old] != nullptr)
        mFrontPanels[old]->hide();
    if (mBackPanels[old] != nullptr)
        mBackPanels[old]->hide();
    if (mButtons[old] != nullptr)
        mButtons[old]->SetOn(false);
    sUnitStrip& strip = mStrips[old];
    for (QWidget* panel : {strip.mSendPanel, strip.mUnitPanel, strip.mReturnPanel, strip.mCurrentMixPanel})
        panel->hide();
    HideInsertForm(int(old));
    ClosePEQPopup(int(old));

    mSelectedUnit = unit;
    ShowChosenPanel();
    if (mButtons[unit] != nullptr)
        mButtons[unit]->SetOn(true);
    mLibraryForm->SetFXUnit(unit);
    ResetBottomPanels();
    if (cFXUnitButton* button = mButtons[unit])
        mButtonScrollArea->ensureVisible(button->x(), button->y(), button->width(), button->height());
}

void cFXForm::LayOutSendPanel(int n, int sourceType)
{
    sUnitStrip& strip = mStrips[size_t(n)];
    const bool direct = sourceType == kSourceDirectOutput;
    const bool mix = IsMixOutput(sourceType) || sourceType == kSourceFXSend;
    strip.mSendPAFL->parentWidget()->setVisible(mix);
    strip.mSendMute->parentWidget()->setVisible(mix);
    strip.mSendMeter->setVisible(direct || mix || sourceType == kSourceFXOutput);
    strip.mSendMeter->move(Scaled(direct ? 130 : 67, 22, 0, 0).topLeft());
    strip.mFaderLabel->SetText(direct ? QCoreApplication::translate("cUICommonTr", "Trim", "Processing control")
                                      : QStringLiteral(" "));
    for (QWidget* text : {strip.mSource, strip.mFollowFader, strip.mFollowMute})
        text->setVisible(direct);
    strip.mSendFaderComponent->setVisible(direct || mix);
}

void cFXForm::ResetBottomPanels()
{
    cFXUnit* unit = Unit(mSelectedUnit);
    sUnitStrip& strip = mStrips[mSelectedUnit];
    const auto showFour = [&strip](bool shown) {
        for (QWidget* panel : {strip.mSendPanel, strip.mUnitPanel, strip.mReturnPanel, strip.mCurrentMixPanel})
            panel->setVisible(shown);
    };
    if (unit == nullptr) {
        showFour(false);
        HideInsertForm(mSelectedUnit);
        mNoFXSendsNote->hide();
        return;
    }
    const cAudioSendPoint* source = unit->GetSendPointForFirstAudioReceivePoint();
    const int sourceType = source != nullptr ? int(source->GetSourceType()) : kSourceUnassigned;
    // A unit fed from an FX send the mixer's configuration lacks shows "Bus Unavailable": say why
    // and what the person can do instead.
    const bool noFXSend = sourceType == kSourceFXSend && !cFXUnit::IsSourceAvailable(source);
    if (noFXSend) {
        const std::pair<int, int> sends = RackFXSends();
        mNoFXSendsNote->SetText(NoFXSendText(int(mSelectedUnit), sends.first, sends.second));
    }
    mNoFXSendsNote->setVisible(noFXSend);
    if (unit->IsExpandedIO()) {
        showFour(false);
        HideInsertForm(mSelectedUnit);
        strip.mUnitPanel->show();
    } else if (sourceType != kSourceUnassigned && cFXUnit::IsSourceAvailable(source)) {
        if (IsInsertSend(sourceType)) {
            showFour(false);
            cFXInsertControlForm* insert = InsertForm(mSelectedUnit);
            insert->AboutToShowForm();
            insert->show();
            insert->Reset(unit, nullptr);
        } else if (sourceType == 0 || sourceType == 2 || sourceType == 3 || sourceType == 4 ||
                   sourceType == kSourceDirectOutput || IsMixOutput(sourceType) || sourceType == kSourceFXOutput ||
                   sourceType == kSourceFXSend) {
            HideInsertForm(mSelectedUnit);
            LayOutSendPanel(mSelectedUnit, sourceType);
            showFour(true);
        }
    } else {
        const cAudioReceivePoint* second = unit->GetAudioReceivePoint(1);
        const cAudioSendPoint* secondSource = nullptr;
        if (second != nullptr)
            secondSource = second->GetSendPoint();
        const int secondType = secondSource != nullptr ? int(secondSource->GetSourceType()) : kSourceUnassigned;
        if (IsInsertSend(secondType) && cFXUnit::IsSourceAvailable(secondSource)) {
            showFour(false);
            cFXInsertControlForm* insert = InsertForm(mSelectedUnit);
            insert->show();
            insert->Reset(unit, nullptr);
        } else {
            showFour(false);
            HideInsertForm(mSelectedUnit);
        }
    }
    strip.mMultipleTargets->SetText(unit->CheckIfMultipleTargets() ? tr(" (Multiple)") : QString());
    const cAudioReceivePoint* target = unit->GetReceivePointForFirstAudioSendPoint();
    strip.mReturnControls->setVisible(target != nullptr && ReturnHasControls(int(target->GetTargetType())));
    SetCurentMixComponentsVisible();
}

// The four current-mix components of the selected unit: a mix's send to the unit's return is
// shown only while the current mix is an aux or FX send and the return is one it can send from.
void cFXForm::SetCurentMixComponentsVisible()
{
    sUnitStrip& strip = mStrips[mSelectedUnit];
    cFXUnit* unit = Unit(mSelectedUnit);
    const cAudioReceivePoint* target = unit != nullptr ? unit->GetReceivePointForFirstAudioSendPoint() : nullptr;
    const int targetType = target != nullptr ? int(target->GetTargetType()) : -1;
    const bool sendable = targetType == INPUT_CHANNEL_TARGET || targetType == FX_RETURN_CHANNEL_TARGET
                          || targetType == MONO_GROUP_EXTERNAL_INPUT_TARGET
                          || targetType == STEREO_GROUP_EXTERNAL_INPUT_TARGET;
    const bool shown = IsCurrentMixChannelTypeRelivantForFXSendLevel() && sendable;
    for (QWidget* component : {static_cast<QWidget*>(strip.mCurrentMixTitle), static_cast<QWidget*>(strip.mCurrentMixType),
                               static_cast<QWidget*>(strip.mCurrentMixName), strip.mCurrentMixSendComponent})
        component->setVisible(shown);
    if (!shown)
        strip.mCurrentMixSendLevel->PublicRequestDisconnection();
}

QString cFXForm::DirectOutSourceName(UBYTE value)
{
    static const char* const kNames[] = {"Post Preamp", "Post LPF", "Post Gate", "Post Ins A Ret",
                                         "Post PEQ", "Post Comp", "Post Ins B Ret", "Post Delay"};
    if (value >= sizeof(kNames) / sizeof(kNames[0]))
        return QString();
    return QCoreApplication::translate("Audio Source Points", kNames[value]);
}

void cFXForm::DirectOutSource(UBYTE value)
{
    const QString text = tr("Source: %1", "%1:Direct out source").arg(DirectOutSourceName(value));
    for (sUnitStrip& strip : mStrips)
        strip.mSource->SetText(text);
}

void cFXForm::DirectOutFollowFader(UBYTE value)
{
    const QString state = QCoreApplication::translate("cUICommonTr", value != 0 ? "ON" : "OFF", "Button label");
    const QString text = tr("Follow Fader: %1", "%1:'OFF'/'ON'").arg(state);
    for (sUnitStrip& strip : mStrips)
        strip.mFollowFader->SetText(text);
}

void cFXForm::DirectOutFollowMute(UBYTE value)
{
    const QString state = QCoreApplication::translate("cUICommonTr", value != 0 ? "ON" : "OFF", "Button label");
    const QString text = tr("Follow Mute: %1", "%1:'OFF'/'ON'").arg(state);
    for (sUnitStrip& strip : mStrips)
        strip.mFollowMute->SetText(text);
}

void cFXForm::GlobalTapPressed(long TimeStamp)
{
    if (!mTapArmed) {
        mTapArmed = true;
        mLastTapTime = TimeStamp;
        return;
    }
    long interval = TimeStamp - mLastTapTime;
    mLastTapTime = TimeStamp;
    const long longest = cFXTapUtility::GetGlobalMsMax();
    if (interval > longest && interval <= long(longest * kTapOverrunFactor))
        interval = longest;
    if (interval >= cFXTapUtility::GetGlobalMsMin() && interval <= longest)
        mTapDriver->PostContinuousControllerValue(UWORD(interval));
}

void cFXForm::PEQButtonPressedRequested(int FXNumber)
{
    if (!IsUnitNumber(FXNumber, "PEQButtonPressedRequested") || FXNumber != mSelectedUnit)
        return;
    sUnitStrip& strip = mStrips[size_t(FXNumber)];
    const bool on = strip.mInsertForm != nullptr && strip.mInsertForm->isVisible()
                        ? strip.mInsertForm->GetPEQSwitchState() != 0
                        : strip.mPEQButton->GetIsOn();
    if (!on) {
        ClosePEQPopup(FXNumber);
        return;
    }
    GetPEQObject(FXNumber)->Show();
    AddToLocalLayer(strip.mPEQObject, Scaled(45, 160, 700, 256), UI_LAYER_2, false);
    strip.mPEQOpen = true;
}

void cFXForm::ClosePEQPopup(int n)
{
    if (n < 0 || n >= kNumberOfUnits)
        return;
    sUnitStrip& strip = mStrips[size_t(n)];
    if (strip.mPEQObject != nullptr)
        strip.mPEQObject->Hide();
    if (strip.mPEQOpen)
        RemoveFromLocalLayer(strip.mPEQObject);
    strip.mPEQOpen = false;
    strip.mPEQButton->SetState(0);
    if (strip.mInsertForm != nullptr)
        strip.mInsertForm->SetPEQSwitchState(0);
}

// The links of a new panel should follow those the builder still holds for the old one.
// A link waiting for an object of another unit that never comes (a rack lost meanwhile) keeps the
// system builder busy until the connection's clean-up gives it up, and that clean-up runs on this
// thread: sleeping here until the builder is idle would hang the window for good. A 1 ms timer
// asks instead. It asks up to a bound: a unit that stays connected without the object keeps the
// builder busy for as long as it stays, and the old program's panel would be shown all that time.
void cFXForm::IFXDSPProgTypeChanged(cFXUnit* FXUnit)
{
    if (FXUnit == nullptr || !IsUnitNumber(FXUnit->GetFXUnitNumber(), "IFXDSPProgTypeChanged"))
        return;
    const size_t n = FXUnit->GetFXUnitNumber();
    if (mFrontPanels[n] == nullptr)
        return;
    mTypeChangePending[n] = true;
    if (!mBuilderWait->isActive()) {
        mWaitSteps = 0;
        TryTypeChanges();
    }
}

bool cFXForm::IsWaitingForBuilder() const
{
    return mBuilderWait->isActive();
}

void cFXForm::TryTypeChanges()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder != nullptr && builder->IsBusy()) {
        if (++mWaitSteps < kBuilderWaitSteps) {
            if (!mBuilderWait->isActive())
                mBuilderWait->start();
            return;
        }
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: FX front panels followed anyway", mWaitSteps);
    }
    mBuilderWait->stop();
    mWaitSteps = 0;
    for (int n = 0; n < kNumberOfUnits; ++n) {
        if (!mTypeChangePending[size_t(n)])
            continue;
        mTypeChangePending[size_t(n)] = false;
        FollowTypeChange(n);
    }
}

void cFXForm::FollowTypeChange(int n)
{
    cFXUnit* unit = Unit(n);
    cFXControlUnitBase* panel = mFrontPanels[size_t(n)];
    if (unit == nullptr || panel == nullptr)
        return;
    // The syscall thread delivers the panels' messages under this lock: a panel is never reset
    // or deleted under a message on its way to it.
    cMessagesPollLocker lock;
    if (panel->GetFXUnitType() == unit->GetSFXUnitType().mType) {
        panel->ResetControlUnit();
        return;
    }
    if (ActiveChild() == panel)
        UpdateActiveChildAndInform(nullptr);
    RemoveChildForm(panel);
    mFrontPanels[size_t(n)] = nullptr;
    delete panel;
    CreateFXFrontPanel(n);
    // While the unit's back panel is shown, the new front waits hidden until the front is
    // chosen: shown now it would lie over the back panel, in the same place.
    if (n == mSelectedUnit && !mShowingBackPanel)
        ShowChosenPanel();
}

void cFXForm::ExpandedIOTypeChanged(cFXUnit* FXUnit)
{
    if (FXUnit != nullptr && FXUnit->GetFXUnitNumber() == mSelectedUnit)
        ResetBottomPanels();
}

void cFXForm::ReceivePointUpdated(cFXUnit* FXUnit)
{
    if (FXUnit == nullptr || !IsUnitNumber(int(FXUnit->GetFXUnitNumber()), "ReceivePointUpdated"))
        return;
    const int n = int(FXUnit->GetFXUnitNumber());
    {
        cMessagesPollLocker lock;
        ResetSendPointMeters(n);
        RemoveLinks(mStrips[size_t(n)].mSendLinks);
        CreateDynamicSendAssignments(n);
        RemoveLinks(mStrips[size_t(n)].mInsertInLinks);
        CreateInsertInAssignments(n);
    }
    ExpandedIOTypeChanged(FXUnit);
}

void cFXForm::SendPointUpdated(cFXUnit* FXUnit)
{
    if (FXUnit == nullptr || !IsUnitNumber(int(FXUnit->GetFXUnitNumber()), "SendPointUpdated"))
        return;
    const int n = int(FXUnit->GetFXUnitNumber());
    {
        cMessagesPollLocker lock;
        ResetReceivePointMeters(n);
        RemoveLinks(mStrips[size_t(n)].mReturnLinks);
        CreateDynamicReturnAssignments(n);
        RemoveLinks(mStrips[size_t(n)].mCurrentMixLinks);
        if (IsCurrentMixChannelTypeRelivantForFXSendLevel())
            CreateCurrentMixSendAssignments(n);
    }
    ExpandedIOTypeChanged(FXUnit);
}

void cFXForm::UpdateFXPanel()
{
    const size_t n = mSelectedUnit;
    QWidget* shown = mShowingBackPanel ? static_cast<QWidget*>(mBackPanels[n]) : mFrontPanels[n];
    if (shown != nullptr)
        shown->update();
}

void cFXForm::AboutToShowForm()
{
    if (!mShowingBackPanel && mFrontPanels[mSelectedUnit] == nullptr)
        ShowChosenPanel();
    cFormBase::AboutToShowForm();
    mLibraryForm->AboutToShowForm();
    mTapArmed = false;
}

void cFXForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    mLibraryForm->AboutToHideForm();
    mTapArmed = false;
}

cFXUnitButton* cFXForm::GetUnitButton(int unit) const
{
    return unit >= 0 && unit < kNumberOfUnits ? mButtons[size_t(unit)] : nullptr;
}
QWidget* cFXForm::GetFrontPanel(int unit) const
{
    return unit >= 0 && unit < kNumberOfUnits ? mFrontPanels[size_t(unit)] : nullptr;
}
QWidget* cFXForm::GetBackPanel(int unit) const
{
    return unit >= 0 && unit < kNumberOfUnits ? mBackPanels[size_t(unit)] : nullptr;
}

cFXPEQObject* cFXForm::GetPEQObject(int unit)
{
    if (unit < 0 || unit >= kNumberOfUnits)
        return nullptr;
    sUnitStrip& strip = mStrips[size_t(unit)];
    if (strip.mPEQObject == nullptr) {
        // Fixed to its unit and linked at once, its drivers named after the unit ("FX n").
        strip.mPEQObject = new cFXPEQObject(this, UBYTE(unit));
    }
    return strip.mPEQObject;
}

#define FX_FORM_STRIP_GETTER(Type, Getter, member)                                                                    \
    Type cFXForm::Getter(int unit) const                                                                              \
    {                                                                                                                 \
        return unit >= 0 && unit < kNumberOfUnits ? mStrips[size_t(unit)].member : nullptr;                           \
    }
FX_FORM_STRIP_GETTER(cStyledPanel*, GetSendPanel, mSendPanel)
FX_FORM_STRIP_GETTER(cStyledPanel*, GetUnitPanel, mUnitPanel)
FX_FORM_STRIP_GETTER(cStyledPanel*, GetReturnPanel, mReturnPanel)
FX_FORM_STRIP_GETTER(cStyledPanel*, GetCurrentMixPanel, mCurrentMixPanel)
FX_FORM_STRIP_GETTER(cFXInsertControlForm*, GetInsertControlForm, mInsertForm)
FX_FORM_STRIP_GETTER(cTextDisplay*, GetSourceText, mSource)
FX_FORM_STRIP_GETTER(cTextDisplay*, GetFollowFaderText, mFollowFader)
FX_FORM_STRIP_GETTER(cTextDisplay*, GetFollowMuteText, mFollowMute)
FX_FORM_STRIP_GETTER(cTextDisplay*, GetMultipleTargetsText, mMultipleTargets)
FX_FORM_STRIP_GETTER(cTextDisplay*, GetFaderLabel, mFaderLabel)
FX_FORM_STRIP_GETTER(cStereoReadyMeterContainer*, GetSendMeter, mSendMeter)
FX_FORM_STRIP_GETTER(cStereoReadyMeterContainer*, GetReturnMeter, mReturnMeter)
FX_FORM_STRIP_GETTER(cSwitchWidget*, GetPEQButton, mPEQButton)
FX_FORM_STRIP_GETTER(cSwitchableColouredPanel*, GetEQStatePanel, mEQStatePanel)
FX_FORM_STRIP_GETTER(cTextDisplay*, GetCurrentMixName, mCurrentMixName)
FX_FORM_STRIP_GETTER(cTextDisplay*, GetCurrentMixType, mCurrentMixType)
FX_FORM_STRIP_GETTER(cRotaryWidget*, GetCurrentMixSendLevel, mCurrentMixSendLevel)
FX_FORM_STRIP_GETTER(cCPRHighlightWidget*, GetPEQHighlight, mPEQHighlight)
FX_FORM_STRIP_GETTER(QWidget*, GetReturnTitle, mReturnTitleWidget)
FX_FORM_STRIP_GETTER(cStereoReadyMeterDriverWrapper*, GetSendMeterDriver, mSendMeterDriver)
FX_FORM_STRIP_GETTER(cStereoReadyMeterDriverWrapper*, GetReturnMeterDriver, mReturnMeterDriver)
FX_FORM_STRIP_GETTER(cFaderWidget*, GetSendFader, mSendFader)
FX_FORM_STRIP_GETTER(cUserControlDriverWrapper*, GetSendFaderDriver, mSendFaderDriver)
FX_FORM_STRIP_GETTER(cFaderWidget*, GetReturnFader, mReturnFader)
FX_FORM_STRIP_GETTER(cSwitchWidget*, GetSendPAFL, mSendPAFL)
FX_FORM_STRIP_GETTER(cSwitchWidget*, GetSendMute, mSendMute)
FX_FORM_STRIP_GETTER(cSwitchWidget*, GetReturnPAFL, mReturnPAFL)
FX_FORM_STRIP_GETTER(cSwitchWidget*, GetReturnMute, mReturnMute)
#undef FX_FORM_STRIP_GETTER

bool cFXForm::IsPEQPopupOpen(int unit) const
{
    return unit >= 0 && unit < kNumberOfUnits && mStrips[size_t(unit)].mPEQOpen;
}

#include "moc_FXForm.cpp"
