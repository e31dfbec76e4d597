#include "TouchScreen/Forms/Setup/Audio/AMM/AMMSetupForm.h"

#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMListSelectionWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMValueWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/OrbitalValueWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/internal/AMMManagerAccess.h"

#include <cmath>
#include <memory>

namespace {

constexpr eUserPermissions kSetupPermission = eUserPermissions(45);
constexpr UWORD kFollowFader = 0x1293;
constexpr UWORD kHPF = 0x1187;
constexpr UWORD kLPF = 0x1188;
constexpr UWORD kNOMAttenuation = 0x1105;
constexpr UWORD kChairOverride = 0x1289;
constexpr UWORD kGraphHPF = 0x100C;
constexpr UWORD kGraphLPF = 0x100D;
constexpr const char* kGraphName = "AMM Parametric Widget";

cStyledPanel* MakePanel(QWidget* parent, const char* name, QRect geometry)
{
    auto* panel = new cStyledPanel(parent);
    panel->SetStyle(QStringLiteral("AMM_SETUP_PANEL"));
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    return panel;
}

cTextDisplay* MakeTitle(QWidget* parent, const QString& text, QRect geometry)
{
    auto* title = new cTextDisplay(text, cFontManager::StyleOrNone(&cFontManager::mWhite8DemiBold), parent);
    title->setGeometry(geometry);
    title->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return title;
}

cSwitchWidget* MakeButton(QWidget* parent, const char* name, QRect geometry, cSwitchImages* images,
                          const QString& text)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
    // The AMM pictures carry their words; the plain look needs a label.
    if (images != nullptr)
        button->SetSwitchImages(images);
    else
        button->SetLabelText(text, text);
    return button;
}

} // namespace

cAMMSetupForm::cAMMSetupForm(const cControlData& controlData, cListSelectionWidgetParent* listParent,
                             cFormBase* parentForm, QWidget* parent)
    : cFormBase(controlData, parent)
    , mListParent(listParent)
{
    setObjectName(QStringLiteral("AMMSetupForm"));
    mHelpTag = QStringLiteral("AMMSetupForm");
    CreateUI();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    cQRVScreenScaling::ScaleWidget(this);
    ConnectSignalSlots();
    CreateAssignments();
    NOMModeChanged();
    mPermissionBlock = new cPermissionBlockingWidget(this, parentForm != nullptr ? parentForm : this,
                                                     kSetupPermission, false);
}

cAMMSetupForm::~cAMMSetupForm() = default;

void cAMMSetupForm::CreateUI()
{
    cAMMImages* images = cAMMImages::Instance();
    const QImage background = AMMImage(&cAMMImages::GetSetupPanel);
    const QSize size = background.isNull() ? QSize(769, 298) : background.size();
    setFixedSize(size);
    mBackground = new cImageWidget(this);
    mBackground->setObjectName(QStringLiteral("Background"));
    mBackground->SetImage(background, cImageWidget::SCALE_MODE_STRETCH);
    mBackground->setGeometry(QRect(QPoint(0, 0), size));

    cStyledPanel* mode = MakePanel(mBackground, "ModePanel", QRect(16, 28, 114, 118));
    MakeTitle(mode, tr("Mode"), QRect(0, 8, 114, 20));
    mNOMButton = MakeButton(mode, "NOMModeSwitch", QRect(12, 37, 90, 28),
                            images != nullptr ? images->GetNOMModeSwitch() : nullptr, tr("NOM"));
    mVintraButton = MakeButton(mode, "VintraModeSwitch", QRect(12, 78, 90, 28),
                               images != nullptr ? images->GetVintraSwitch() : nullptr, tr("Vintra"));

    cStyledPanel* follow = MakePanel(mBackground, "FollowFaderPanel", QRect(16, 186, 114, 90));
    MakeTitle(follow, tr("Follow\nFader"), QRect(0, 8, 114, 35));
    mFollowFaderButton = MakeButton(follow, "FollowFaderSwitch", QRect(12, 50, 90, 28),
                                    images != nullptr ? images->GetFollowFaderSwitch() : nullptr, tr("On"));

    cTextDisplay* filterTitle = MakeTitle(mBackground, tr("AMM Sidechain Filter"), QRect(164, 35, 261, 17));
    filterTitle->setObjectName(QStringLiteral("SidechainFilterTitle"));
    mGraph = new cParametricWidget(*this, mBackground);
    mGraph->setGeometry(164, 66, 261, 158);

    const sFontStyle& font = cFontManager::StyleOrNone(&cFontManager::mBlack9);
    const int margin = int(std::ceil(cScreenScaling::GetScalingFactor()));
    auto field = [this, &font, margin](QWidget* parent, const char* name, QRect geometry) {
        auto* widget = new cAMMValueWidget(GetControlFlags(), parent);
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(geometry);
        widget->Init(font, QStringLiteral("AMM_VALUE_WIDGET_WITH_SLIDER"), margin, margin, false);
        return widget;
    };
    mHPF = field(mBackground, "HPFValueWidget", QRect(200, 235, 75, 32));
    mLPF = field(mBackground, "LPFValueWidget", QRect(313, 235, 75, 31));

    const sFontStyle& small = cFontManager::StyleOrNone(&cFontManager::mWhite7Bold);
    const QPixmap mask = QPixmap::fromImage(AMMImage(&cAMMImages::GetOrbitalValueWidgetMaskingLayer));
    auto knob = [this, images, &small, &mask](QWidget* parent, const char* name, QPoint at, bool nineSteps,
                                               const QString& text) {
        auto* widget = new cOrbitalValueWidget(GetControlFlags(), parent);
        widget->setObjectName(QString::fromLatin1(name));
        sAffinePotImages* set = nullptr;
        if (images != nullptr)
            set = nineSteps ? images->GetOrbitalValueWidgetAffineImages9Steps()
                            : images->GetOrbitalValueWidgetAffineImages();
        widget->Init(set, small, small, small);
        widget->SetMaskingPixmap(mask);
        widget->SetText(text);
        widget->move(at);
        return widget;
    };

    mNOMSettingsPanel = MakePanel(mBackground, "NOMSettingsPanel", QRect(458, 28, 132, 250));
    mOffAttenuation = knob(mNOMSettingsPanel, "OffAttenuationKnob", QPoint(12, 11), false, tr("Off\nAttenuation"));
    // Two lines of the small font need 32 pixels, not the 25 the layout gives them: the second was cut.
    MakeTitle(mNOMSettingsPanel, tr("On Hold\nTime"), QRect(0, 106, 132, 32))->SetFontStyle(small);
    mHold = field(mNOMSettingsPanel, "HoldValueWidget", QRect(28, 142, 75, 31));
    // A line of the small font needs more than the ten pixels the layout gives it.
    MakeTitle(mNOMSettingsPanel, tr("NOM Attenuation"), QRect(0, 189, 132, 16))->SetFontStyle(small);
    mNOMAttenuation = new cAMMListSelectionWidget(*this, mNOMSettingsPanel);
    mNOMAttenuation->setObjectName(QStringLiteral("NOMAttenuationList"));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mNOMAttenuation->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    mNOMAttenuation->Init(mListParent, mNOMSettingsPanel, font, styles->Selected, styles->Normal, styles->Touched,
                          styles->Inactive);
    for (const QString& item : {tr("3 dB"), tr("4.5 dB"), tr("6 dB")})
        mNOMAttenuation->AddItem(item);
    mNOMAttenuation->setGeometry(16, 210, 100, 22);
    mNOMAttenuation->SetCurrentIndex(0);

    mChairPanel = MakePanel(mBackground, "ChairPanel", QRect(612, 28, 132, 250));
    MakeTitle(mChairPanel, tr("Chair\nSettings"), QRect(0, 11, 132, 35));
    mChairSensitivity = knob(mChairPanel, "ChairSensitivityKnob", QPoint(12, 52), true, tr("Chair\nSensitivity"));
    mChairDuckLevel = knob(mChairPanel, "ChairDuckLevelKnob", QPoint(12, 145), false, tr("Chair\nDuck Level"));
}

void cAMMSetupForm::ConnectSignalSlots()
{
    connect(mVintraButton, &cSwitchWidget::StateChangedSignal, this, &cAMMSetupForm::GainSharingChanged);
    connect(mNOMButton, &cSwitchWidget::StateChangedSignal, this, &cAMMSetupForm::NOMModeChanged);
    connect(mGraph, &cParametricWidget::PEQBandSelected, this, &cAMMSetupForm::GraphBandSelected);
    for (cAMMValueWidget* field : {mHPF, mLPF})
        connect(field, &cUserControl::ConnectionChanged, this, &cAMMSetupForm::GraphRepresentedTextFieldSelected);
    connect(this, &cAMMSetupForm::RequestGraphBandSelection, mGraph, &cParametricWidget::ExternalSelectPEQBand);
}

void cAMMSetupForm::CreateAssignments()
{
    const QByteArray graph(ApplyPrefix(GetTouchScreenType(), kGraphName).mName);
    mGraph->Init(graph.constData(), PEQ_MODE_SIDE_CHAIN);
    // Init names the graph after its driver; the graph keeps its own name.
    mGraph->setObjectName(QStringLiteral("AMMSidechainGraph"));
    mGraph->SetEQType(0, 4);
    mGraph->SetEQType(1, 3);
    mGraph->SetUseAltFreqValues(true);
    mGraph->SetFillSeparateCurves(true);
    mGraph->SetBypass(false);
    const double s = cScreenScaling::GetScalingFactor();
    mGraph->SetBorderColour(QColor(182, 214, 194));
    mGraph->SetBorderWidth(2 * s);
    mGraph->SetBorderRadius(6 * s);

    using namespace AMMManagerParameters;
    const cKVCCFormat* chairFormat = sFXCCFormat::GetKVCCFormat(IFX_FORMAT_LINEAR_OFFSET);
    const cKVCCFormat* holdFormat = sFXCCFormat::GetKVCCFormat(IFX_FORMAT_HUNDREDTHS_OF_SECOND);
    // The fields and knobs are no value widgets: each shows its value itself.
    const sBindingRow rows[] = {
        sBindingRow::Switch(mNOMButton, "AMM NOM Mode Driver", kNOMMode).Fixed(),
        sBindingRow::Switch(mFollowFaderButton, "AMM follow fader driver", kFollowFader).Fixed(),
        sBindingRow::Value(mHPF, "AMM HPF TextField", kHPF)
            .Format(&FORMAT_FREQ_HZ)
            .Range(10699, 47406)
            .ShownBy(mHPF)
            .Fixed(),
        sBindingRow::Value(mLPF, "AMM LPF TextField", kLPF)
            .Format(&FORMAT_FREQ_HZ)
            .Range(22611, 56622)
            .ShownBy(mLPF)
            .Fixed(),
        sBindingRow::Value(mChairSensitivity->Rotary(), "AMM Chair Threshold TextField",
                           cUIAutoMicMixerManager::kChairThreshold)
            .Format(chairFormat)
            .Range(0x8010, 0x80A0)
            .ShownBy(mChairSensitivity)
            .Fixed(),
        sBindingRow::Value(mOffAttenuation->Rotary(), "AMM Depth TextField", cUIAutoMicMixerManager::kGateDepth)
            .Format(&FORMAT_GAIN_DB_1DP)
            .Range(0x2600, 0x7600)
            .ShownBy(mOffAttenuation)
            .Fixed(),
        sBindingRow::Value(mHold, "AMM Hold TextField", cUIAutoMicMixerManager::kHoldTime)
            .Delta()
            .Format(holdFormat)
            .Range(100, 500)
            .ShownBy(mHold)
            .Fixed(),
        sBindingRow::List(mNOMAttenuation->GetListbox(), "AMM NOM Attenuation Combo", kNOMAttenuation).Fixed(),
        sBindingRow::Value(mChairDuckLevel->Rotary(), "AMM Chair Override TextField", kChairOverride)
            .Format(&FORMAT_GAIN_DB_1DP)
            .Range(0x5800, 0x7D00)
            .ShownBy(mChairDuckLevel)
            .Fixed(),
        // Dragging a band changes the frequency; a change from anywhere moves the band.
        sBindingRow::Object(graph.constData(), kGraphHPF, kHPF).Fixed(),
        sBindingRow::Object(graph.constData(), kGraphLPF, kLPF).Fixed(),
    };
    mBindings = std::make_unique<cBindingTable>("AMMSetupForm", GetTouchScreenType(), GetExternalControllerManager());
    // The graph dies with the form and takes its links with it.
    mBindings->SetUnlinkObjectsOnRelease(false);
    mBindings->SetRemotePath(cUIAutoMicMixerManager::kObjectName);
    mBindings->AddRows(rows);
    mBindings->Bind(this, -1);
}

void cAMMSetupForm::NOMModeChanged()
{
    const bool nom = mNOMButton->GetIsOn();
    mChairPanel->setVisible(nom);
    mNOMSettingsPanel->setVisible(nom);
    if (nom) {
        if (mVintraButton->GetIsOn())
            mVintraButton->SetState(0);
        return;
    }
    if (!mVintraButton->GetIsOn())
        mVintraButton->SetState(1);
    // Hidden controls must not keep the screen's rotary.
    mOffAttenuation->PublicRequestDisconnection();
    mHold->PublicRequestDisconnection();
    mChairDuckLevel->PublicRequestDisconnection();
    mChairSensitivity->PublicRequestDisconnection();
}

void cAMMSetupForm::GainSharingChanged()
{
    const bool vintra = mVintraButton->GetIsOn();
    const bool nom = mNOMButton->GetIsOn();
    if (vintra && nom)
        mNOMButton->SetState(0);
    else if (!vintra && !nom)
        mNOMButton->SetState(1);
}

void cAMMSetupForm::GraphBandSelected(SBYTE Band)
{
    if (Band == 0)
        mHPF->PublicRequestConnection();
    else if (Band == 1)
        mLPF->PublicRequestConnection();
}

void cAMMSetupForm::GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    if (!ConnectedToExternalControl)
        return;
    if (sender() == mHPF)
        Q_EMIT RequestGraphBandSelection(0);
    else if (sender() == mLPF)
        Q_EMIT RequestGraphBandSelection(1);
}

#include "moc_AMMSetupForm.cpp"
