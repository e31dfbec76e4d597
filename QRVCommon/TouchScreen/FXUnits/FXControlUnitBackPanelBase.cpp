#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBackPanelBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/AudioPatchTask.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/CustomScrollBar.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/ScrollArea.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRectF>

#include <cmath>

namespace {

constexpr int kInputs = 2;
// The user permission of the output and FX patchbay.
constexpr int kPatchbayPermission = 31;
// The touch-screen font table's white 12-point value style and its list styles.
constexpr int kTouchScreenValueStyle = 21;
constexpr int kTouchScreenListDarkStyle = 6;
constexpr int kTouchScreenListLightStyle = 9;
// The project font table's Arial 12 in (225, 225, 225).
constexpr int kProjectLightGrey12Style = 48;
// The project font table's first (off) label style of the grey latching switches; on and disabled
// follow it.
constexpr int kProjectGreyLatchingLabelStyle = 106;
// The lists' inactive items: red, in the list's own font.
const QColor kInactiveItemColour(255, 0, 0);

// The source kinds the system FX list offers, by index: the unit's own FX send bus, the mixes,
// then the inputs' direct outputs.
const eAudioSourceType kSystemFXSourceTypes[] = {
    SOURCE_FX_SEND,   SOURCE_MONO_GROUP,  SOURCE_STEREO_GROUP,  SOURCE_MONO_AUX, SOURCE_STEREO_AUX,
    SOURCE_MAIN,      SOURCE_MONO_MATRIX, SOURCE_STEREO_MATRIX, SOURCE_DIRECT_OUT,
};
const eChannelStripType kSystemFXStripTypes[] = {
    CST_NONE, CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX, CST_STEREO_AUX, CST_MAIN, CST_MONO_MATRIX,
    CST_STEREO_MATRIX, CST_INPUT,
};
// The insert points the insert list offers, by index.
const eAudioSourceType kInsertSourceTypes[] = {
    SOURCE_INSERT_A_SEND,
    SOURCE_INSERT_B_SEND,
    SOURCE_MONO_GROUP_INSERT_SEND,
    SOURCE_STEREO_GROUP_INSERT_SEND,
    SOURCE_MONO_AUX_INSERT_SEND,
    SOURCE_STEREO_AUX_INSERT_SEND,
    SOURCE_MAIN_INSERT_SEND,
    SOURCE_MONO_MATRIX_INSERT_SEND,
    SOURCE_STEREO_MATRIX_INSERT_SEND,
};
constexpr int kListEntries = 9;

const eChannelStripType kInsertListStripTypes[] = {CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX, CST_STEREO_AUX,
                                                  CST_MAIN,       CST_MONO_MATRIX,  CST_STEREO_MATRIX};

// The stereo bus kinds whose numbers count sides: the number widgets show the bus.
bool IsHalvedType(eAudioSourceType type)
{
    switch (type) {
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return true;
    default:
        return false;
    }
}

bool IsInsertSendType(eAudioSourceType type)
{
    return type == SOURCE_INSERT_A_SEND || type == SOURCE_INSERT_B_SEND
           || (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND);
}

int IndexOf(const eAudioSourceType* types, eAudioSourceType type)
{
    for (int i = 0; i < kListEntries; ++i) {
        if (types[i] == type)
            return i;
    }
    return -1;
}

// Whether an input's pair is stereo in the rack's input configuration.
bool IsInputPairStereo(UWORD input)
{
    const UWORD pair = input / 2;
    if (pair >= NUMBER_OF_INPUT_PAIRS)
        return false;
    return cProjectUIUtility::CurrentInputConfiguration().mIsStereo[pair] != 0;
}

QString CommonText(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

sAudioSource Source(eAudioSourceType type, UWORD number)
{
    sAudioSource source;
    source.mSourceType = type;
    source.mSourceNumber = number;
    return source;
}

QRect Placed(int x, int y, int width, int height)
{
    return cFXGUIIdentity::GetResizedRect(x, y, width, height);
}

cChannel* ChannelOf(cAudioSendPoint* point)
{
    if (point == nullptr || point->GetParentType() != AUDIO_POINT_PARENT_CHANNEL)
        return nullptr;
    return dynamic_cast<cChannel*>(point->GetParent());
}

// A strip's name on its read-out, or "Unavailable" (and false) for a strip the configuration lacks.
bool ShowStripName(cTextDisplay* display, const sChannelStripKey& key, const cUINameColourManager* names)
{
    if (!cProjectUIUtility::IsChannelStripKeyInCurrentConfig(key)) {
        display->SetText(QStringLiteral("Unavailable"));
        return false;
    }
    display->SetText(names != nullptr ? names->GetName(key) : QString());
    return true;
}

} // namespace

cFXControlUnitBackPanelBase::cFXControlUnitBackPanelBase(cFormBase* parentForm, cFXUnit* fxUnit)
    : cFormBase(parentForm)
    , mFXUnit(fxUnit)
    , mAudioSendReceivePointManager(cUIManagerHolder::Instance()->GetAudioSendReceivePointManager())
    , mNameColourManager(cUIManagerHolder::Instance()->GetNameColourManager())
{
    const int unitNumber = mFXUnit != nullptr ? mFXUnit->GetFXUnitNumber() + 1 : 0;
    setObjectName(QStringLiteral("FXControlUnitBackPanelBase: %1").arg(unitNumber));
    mHelpTag = QStringLiteral("FXBackPanel");
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);

    CreateControls();
    setFixedSize(cFXGUIIdentity::GetFXSize());
    LayoutControls();

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cFXControlUnitBackPanelBase::MixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cFXControlUnitBackPanelBase::InputConfigurationChanged);
    if (mFXUnit != nullptr) {
        connect(mFXUnit, qOverload<cFXUnit*>(&cFXUnit::ReceivePointUpdated), this, &cFXControlUnitBackPanelBase::SyncState);
        connect(mFXUnit, qOverload<cFXUnit*>(&cFXUnit::SendPointUpdated), this, &cFXControlUnitBackPanelBase::SyncState);
        connect(mFXUnit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXControlUnitBackPanelBase::SyncState);
        connect(mFXUnit, &cFXUnit::EFXUnitTypeChanged, this, &cFXControlUnitBackPanelBase::EFXUnitTypeChanged);
    } else {
        DebugErrTrace(TRACE_HERE, "FX back panel made without a unit");
    }

    mSystemFXChannelTypeList->RemoveAndDeleteAllItems();
    PopulateSystemFXChannelTypeList();
    SyncState();
}

cFXControlUnitBackPanelBase::~cFXControlUnitBackPanelBase()
{
    UpdateChannelStripKeys(sChannelStripKey(), sChannelStripKey(), sChannelStripKey());
}

void cFXControlUnitBackPanelBase::CreateControls()
{
    const cFontManager* base = cFontManager::Instance();
    const cProjectFontManager* project = cProjectFontManager::Instance();
    const cTouchScreenFontManager* touch = cTouchScreenFontManager::Instance();
    const sFontStyle& valueStyle = touch->Style(kTouchScreenValueStyle);
    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();
    const int n = mFXUnit != nullptr ? mFXUnit->GetFXUnitNumber() + 1 : 0;
    const auto driverName = [this, n](const char* format) {
        return ApplyPrefix(GetTouchScreenType(), QString::asprintf(format, n).toLatin1().constData());
    };
    const auto makeList = [&](const char* objectName, const sFontStyle& selectionStyle) {
        cListSelectionWidget* list = new cListSelectionWidget(*this, this, true);
        list->setObjectName(QString::fromLatin1(objectName));
        list->Init(this, this, selectionStyle, touch->Style(kTouchScreenListDarkStyle),
                   touch->Style(kTouchScreenListLightStyle), touch->Style(kTouchScreenListDarkStyle),
                   sFontStyle(nullptr, &kInactiveItemColour));
        return list;
    };
    const auto makeText = [this](const char* objectName, const QString& text, const sFontStyle& style,
                                 Qt::Alignment alignment, QWidget* parent) {
        cTextDisplay* display = new cTextDisplay(text, style, parent != nullptr ? parent : this);
        display->setObjectName(QString::fromLatin1(objectName));
        display->SetAlignment(alignment);
        return display;
    };
    // A list's choice goes to its slot; its driver lets the external controllers step it.
    const auto driveList = [&](cListSelectionWidget* list, void (cFXControlUnitBackPanelBase::*changed)(int),
                               const char* format) {
        connect(list, &cListSelectionWidget::CurrentIndexChanged, this, changed);
        return new cListboxControlDriverWrapper(list->GetListbox(), driverName(format).mName,
                                                GetExternalControllerManager(),
                                                cListboxControlDriverWrapper::SWITCH_BACKED);
    };
    // A channel number: its representer offers the data's numbers and reports the one chosen.
    const auto makeNumber = [&](const char* objectName, cUserControlDataRepresenter*& representer, const char* format,
                                const sRepresentedData* data, void (cFXControlUnitBackPanelBase::*changed)(UWORD)) {
        cValueWidget* widget = new cValueWidget(flags, this);
        widget->setObjectName(QString::fromLatin1(objectName));
        widget->Init(valueStyle, cValueWidgetBase::DISPLAY_STYLE_PLAIN);
        representer = new cUserControlDataRepresenter(widget, driverName(format).mName, data,
                                                      GetExternalControllerManager(), cUserControl::DELTA, false);
        connect(representer, &cUserControlDataRepresenter::SelectedDataChanged, this, changed);
        return widget;
    };
    const auto makeButton = [this](const char* objectName, const char* style) {
        cSwitchWidget* button = new cSwitchWidget(this);
        button->setObjectName(QString::fromLatin1(objectName));
        SetSwitchStyleAndFonts(button, QString::fromLatin1(style));
        return button;
    };
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment leftCentred = Qt::AlignLeft | Qt::AlignVCenter;

    mPatchingTypeList = makeList("mPatchingTypeList", valueStyle);
    mPatchingTypeList->AddItem(CommonText("Unassigned", "Audio source/destination"));
    mPatchingTypeList->AddItem(CommonText("Insert", "Audio source/destination"));
    mPatchingTypeList->AddItem(CommonText("Mix->Return", "Audio source/destination"));
    mPatchingTypeListDriver = driveList(mPatchingTypeList, &cFXControlUnitBackPanelBase::PatchingTypeChanged,
                                        "FX Unit %d Patching Type List");

    mReceivePointNameText = makeText("mReceivePointNameText",
                                     mFXUnit != nullptr ? mFXUnit->GetFirstReceivePointName() : QString(),
                                     base->mWhite12, centred, nullptr);
    if (mFXUnit != nullptr)
        connect(mFXUnit, &cFXUnit::FirstReceivePointNameChanged, mReceivePointNameText, &cTextDisplay::TextChanged);

    mApplyButton = makeButton("mApplyButton", "MOMENTARY_GREEN");
    mApplyButton->SetLabelText(CommonText("Apply", "Button label"));
    mApplyButton->setDisabled(true);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::ApplyPressed);
    mCancelButton = makeButton("mCancelButton", "MOMENTARY_RED");
    mCancelButton->SetLabelText(CommonText("Cancel", "Button label"));
    mCancelButton->setDisabled(true);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::CancelPressed);

    const int crossSide = int(std::lround(20 * cScreenScaling::GetScalingFactor()));
    for (cImageWidget** cross : {&mApplyCross, &mCancelCross}) {
        *cross = new cImageWidget(this);
        (*cross)->setFixedSize(crossSide, crossSide);
        (*cross)->SetIcon(QStringLiteral("CROSS"), cImageWidget::SCALE_MODE_FIXED);
        (*cross)->hide();
    }
    mApplyCross->setObjectName(QStringLiteral("mApplyCross"));
    mCancelCross->setObjectName(QStringLiteral("mCancelCross"));

    mPatchFromText = makeText("mPatchFromText", tr("Patch From"), base->mWhite12, leftCentred, nullptr);

    // The chosen source shows in the 9-point white: "Bus Unavailable" and the longer mix names
    // keep to one line of the 164-pixel list, which the 11-point white wraps.
    mSystemFXChannelTypeList = makeList("mSystemFXChannelTypeList", base->mWhite9);
    mSystemFXChannelTypeListDriver = driveList(mSystemFXChannelTypeList,
                                               &cFXControlUnitBackPanelBase::SystemFXChannelTypeChanged,
                                               "FX Unit %d System FX Channel Type List");
    mSystemFXChannelNumberLabel = makeText("mSystemFXChannelNumberLabel", QString(), valueStyle, centred, nullptr);
    mSystemFXChannelNumber = makeNumber("mSystemFXChannelNumber", mSystemFXChannelNumberRepresenter,
                                        "FXUnit %d System FX Channel Number",
                                        cProjectUIUtility::GetRepresentedData(CST_MONO_GROUP),
                                        &cFXControlUnitBackPanelBase::SystemFXChannelNumberChanged);
    mSystemFXInputDescription = makeText("mSystemFXInputDescription", QString(), valueStyle, centred, nullptr);

    mUnassignOutputsButton = makeButton("mUnassignOutputsButton", "MOMENTARY_DEFAULT");
    mUnassignOutputsButton->SetLabelText(tr("Unassign"));
    connect(mUnassignOutputsButton, &cSwitchWidget::Released, this, &cFXControlUnitBackPanelBase::UnassignOutputsPressed);

    static const sButtonDetail kYesNo[4] = {
        {QStringLiteral("Yes"), POPUP_RESULT_POSITIVE, 80, QStringLiteral("MOMENTARY_GREEN")},
        {QStringLiteral("No"), POPUP_RESULT_NEGATIVE, 80, QStringLiteral("MOMENTARY_RED")},
        BUTTON_END_MARKER,
        BUTTON_END_MARKER,
    };
    sButtonDetail buttons[4] = {kYesNo[0], kYesNo[1], kYesNo[2], kYesNo[3]};
    buttons[0].Label = tr("Yes");
    buttons[1].Label = tr("No");
    mUnassignOutputsPopup = new cPopupMessage(this, tr("Unassign Outputs?"),
                                              tr("Unassign all outputs from FX Unit %1.\nContinue?").arg(n), buttons,
                                              POPUP_ICON_QUESTION, true, true, nullptr, false);
    mUnassignOutputsPopup->setObjectName(QStringLiteral("mUnassignOutputsPopup"));

    mConfigurationChangedText = makeText("mConfigurationChangedText", tr("Configuration changed, please press Apply"),
                                         base->mWhite13, centred, nullptr);

    mInsertFXChannelTypeList = makeList("mInsertFXChannelTypeList", valueStyle);
    const QString inputName = cProjectUIUtility::GetChannelTypeFullName(CST_INPUT, true);
    mInsertFXChannelTypeList->AddItem(inputName + QStringLiteral(" Ins A"));
    mInsertFXChannelTypeList->AddItem(inputName + QStringLiteral(" Ins B"));
    for (eChannelStripType type : kInsertListStripTypes)
        mInsertFXChannelTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true));
    mInsertFXChannelTypeListDriver = driveList(mInsertFXChannelTypeList,
                                               &cFXControlUnitBackPanelBase::InsertFXChannelTypeChanged,
                                               "FX Unit %d Insert FX Channel Type List");
    mInsertFXChannelNumberLabel =
        makeText("mInsertFXChannelNumberLabel", CommonText("Channel Number"), valueStyle, centred, nullptr);
    mInsertFXChannelNumber = makeNumber("mInsertFXChannelNumber", mInsertFXChannelNumberRepresenter,
                                        "FXUnit %d Insert FX Channel Number",
                                        cProjectUIUtility::GetRepresentedData(CST_INPUT),
                                        &cFXControlUnitBackPanelBase::InsertFXChannelNumberChanged);
    mInsertFXInputLeftDescription = makeText("mInsertFXInputLeftDescription", QString(), valueStyle, centred, nullptr);

    mDualMonoButton = makeButton("mDualMonoButton", "LATCHING_GREY_GREEN");
    mDualMonoButton->SetLabelText(tr("Dual Mono"));
    connect(mDualMonoButton, &cSwitchWidget::StateChangedSignal, this,
            &cFXControlUnitBackPanelBase::DualMonoStateChangedSignal);
    mInsertFXDualMonoLeftChannelNumber =
        makeNumber("mInsertFXDualMonoLeftChannelNumber", mInsertFXDualMonoLeftChannelNumberRepresenter,
                   "FXUnit %d Insert FX Dual Mono Left Channel Number",
                   cProjectUIUtility::GetMonoInputRepresentedData(),
                   &cFXControlUnitBackPanelBase::InsertFXDualMonoLeftChannelNumberChanged);
    mInsertFXDualMonoRightChannelNumber =
        makeNumber("mInsertFXDualMonoRightChannelNumber", mInsertFXDualMonoRightChannelNumberRepresenter,
                   "FXUnit %d Insert FX Dual Mono Right Channel Number",
                   cProjectUIUtility::GetMonoInputRepresentedData(),
                   &cFXControlUnitBackPanelBase::InsertFXDualMonoRightChannelNumberChanged);
    mInsertFXInputRightDescription = makeText("mInsertFXInputRightDescription", QString(), valueStyle, centred, nullptr);

    cPermissionBlockingWidget* blocking = new cPermissionBlockingWidget(this, eUserPermissions(kPatchbayPermission), true);
    blocking->setObjectName(QStringLiteral("PatchbayPermissionBlock"));

    mViewOutputsButton = makeButton("mViewOutputsButton", "LATCHING_GREY_GREEN");
    mViewOutputsButton->SetLabelText(tr("View Outputs"), tr("Hide Outputs"));
    // In the grey latching colours but the 10-point Arial: at 12 points the two words wrap onto two
    // lines that the 30-pixel button cuts at the top and bottom.
    mViewOutputsButton->SetFonts(sFontStyle(&base->mArial10, project->Style(kProjectGreyLatchingLabelStyle).mColour),
                                 sFontStyle(&base->mArial10, project->Style(kProjectGreyLatchingLabelStyle + 1).mColour),
                                 sFontStyle(&base->mArial10, project->Style(kProjectGreyLatchingLabelStyle + 2).mColour));
    connect(mViewOutputsButton, &cSwitchWidget::StateChangedSignal, this,
            &cFXControlUnitBackPanelBase::ViewOutputsStateChangedSignal);

    mOutputsOverlay = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mOutputsOverlay->setObjectName(QStringLiteral("mOutputsOverlay"));
    mOutputsOverlay->hide();
    mOutputsPanel = new cStyledPanel(mOutputsOverlay);
    mOutputsPanel->setObjectName(QStringLiteral("mOutputsPanel"));
    mOutputsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mOutputsScrollContent = new QWidget(mOutputsPanel);
    mOutputsScrollContent->setObjectName(QStringLiteral("OutputsScrollContent"));
    mOutputsScrollContent->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0, 0);"));
    mOutputsScrollArea = new cScrollArea(mOutputsPanel);
    mOutputsScrollArea->setObjectName(QStringLiteral("OutputsScrollArea"));
    mOutputsScrollArea->setFrameStyle(0);
    mOutputsScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mOutputsScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mOutputsScrollArea->setWidget(mOutputsScrollContent);
    const double scale = cScreenScaling::GetScalingFactor();
    mOutputsScrollArea->setHorizontalScrollBar(
        new cCustomScrollBar(this, true, static_cast<unsigned char>(28 * scale), static_cast<unsigned char>(8 * scale),
                             QColor(0, 0, 0)));
    mOutputsScrollArea->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0, 0);"));
    mOutputTargetsTitle = makeText("mOutputTargetsTitle", tr("Output Targets"), base->mWhite13, leftCentred, mOutputsPanel);
    const sFontStyle& outputStyle = project->Style(kProjectLightGrey12Style);
    for (int i = 0; i < kInputs; ++i) {
        mOutputLabels[i] = makeText("mOutputLabel", tr("OP %1 :").arg(i + 1), outputStyle, leftCentred, mOutputsPanel);
        mOutputLabels[i]->SetDynamicName(QStringLiteral("OutputLabel"), i + 1);
        cAudioSendPoint* output = mFXUnit != nullptr ? mFXUnit->GetAudioSendPoint(UBYTE(i)) : nullptr;
        mOutputDescriptions[i] =
            makeText("mOutputDescription", output != nullptr ? output->GetConcatenatedReceivePointDescriptions() : QString(),
                     outputStyle, leftCentred, mOutputsScrollContent);
        mOutputDescriptions[i]->SetDynamicName(QStringLiteral("OutputDescription"), i + 1);
        if (output != nullptr)
            connect(output, &cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged, mOutputDescriptions[i],
                    &cTextDisplay::TextChanged);
    }
}

void cFXControlUnitBackPanelBase::LayoutControls()
{
    mPatchingTypeList->setGeometry(Placed(26, 23, 160, 31));
    mReceivePointNameText->setGeometry(Placed(18, 82, 176, 30));
    mApplyButton->setGeometry(Placed(633, 23, 100, 40));
    mCancelButton->setGeometry(Placed(633, 70, 100, 40));
    mApplyCross->move(Placed(605, 34, 20, 20).topLeft());
    mCancelCross->move(Placed(605, 81, 20, 20).topLeft());
    mPatchFromText->setGeometry(Placed(221, 55, 120, 30));
    mSystemFXChannelTypeList->setGeometry(Placed(221, 80, 164, 31));
    mSystemFXChannelNumberLabel->setGeometry(Placed(221, 121, 164, 22));
    mSystemFXChannelNumber->setGeometry(Placed(265, 145, 76, 45));
    mSystemFXInputDescription->setGeometry(Placed(221, 196, 164, 22));
    mUnassignOutputsButton->setGeometry(Placed(441, 153, 110, 30));
    mConfigurationChangedText->setGeometry(Placed(229, 234, 340, 33));
    mInsertFXChannelTypeList->setGeometry(Placed(221, 80, 164, 31));
    mInsertFXChannelNumberLabel->setGeometry(Placed(415, 40, 160, 22));
    mInsertFXChannelNumber->setGeometry(Placed(457, 64, 76, 45));
    mDualMonoButton->setGeometry(Placed(248, 150, 110, 30));
    mInsertFXDualMonoLeftChannelNumber->setGeometry(Placed(457, 64, 76, 45));
    mInsertFXDualMonoRightChannelNumber->setGeometry(Placed(457, 150, 76, 45));
    mInsertFXInputLeftDescription->setGeometry(Placed(415, 115, 160, 22));
    mInsertFXInputRightDescription->setGeometry(Placed(415, 201, 160, 22));
    mViewOutputsButton->setGeometry(Placed(441, 80, 110, 30));
    mOutputsOverlay->setGeometry(Placed(100, 0, 300, 272));
    mOutputsPanel->setGeometry(Placed(5, 5, 290, 262));
    mOutputsScrollArea->setGeometry(Placed(60, 5, 220, 242));
    mOutputsScrollContent->setGeometry(Placed(0, 0, 2000, 222));
    mOutputTargetsTitle->setGeometry(Placed(5, 5, 200, 20));
    mOutputLabels[0]->setGeometry(Placed(10, 33, 50, 80));
    mOutputLabels[1]->setGeometry(Placed(10, 118, 50, 80));
    mOutputDescriptions[0]->setGeometry(Placed(0, 28, 1940, 80));
    mOutputDescriptions[1]->setGeometry(Placed(0, 113, 1940, 80));
}

void cFXControlUnitBackPanelBase::Resize()
{
    setFixedSize(cFXGUIIdentity::GetFXSize());
    LayoutControls();
}

bool cFXControlUnitBackPanelBase::RaiseGuard()
{
    if (mUpdatingControls)
        return false;
    mUpdatingControls = true;
    return true;
}

void cFXControlUnitBackPanelBase::DropGuard(bool raised)
{
    if (raised)
        mUpdatingControls = false;
}

sAudioSource cFXControlUnitBackPanelBase::SourceOfInput(UBYTE input) const
{
    cAudioReceivePoint* point = mFXUnit != nullptr ? mFXUnit->GetAudioReceivePoint(input) : nullptr;
    cAudioSendPoint* feed = point != nullptr ? point->GetSendPoint() : nullptr;
    return feed != nullptr ? Source(feed->GetSourceType(), feed->GetSourceNumber()) : sAudioSource();
}

void cFXControlUnitBackPanelBase::PopulateSystemFXChannelTypeList()
{
    const sMixerConfigurationSettings configuration = cProjectUIUtility::CurrentMixerConfiguration();
    const int unit = mFXUnit != nullptr ? mFXUnit->GetFXUnitNumber() : 0;
    const int mono = configuration.mNumberOfMonoFXSends;
    const int stereo = configuration.mNumberOfStereoFXSends;
    if (unit < mono + stereo) {
        const QString kind = unit < mono ? cProjectUIUtility::GetChannelTypeFullMonoPrefix()
                                         : cProjectUIUtility::GetChannelTypeFullStereoPrefix();
        mSystemFXChannelTypeList->AddItem(tr("%1 FX%2 Bus", "%1:'Mono'/'Stereo', %2:FX number").arg(kind).arg(unit + 1));
    } else {
        mSystemFXChannelTypeList->AddItem(tr("Bus Unavailable"));
    }
    for (int i = 1; i < kListEntries - 1; ++i)
        mSystemFXChannelTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(kSystemFXStripTypes[i], true));
    mSystemFXChannelTypeList->AddItem(CommonText("Ip Direct Out", "Audio source/destination"));
}

void cFXControlUnitBackPanelBase::ApplyInsertVisibility()
{
    const int index = mInsertFXChannelTypeList->CurrentIndex();
    if (index < 0 || index >= kListEntries)
        return;
    const bool stereoType = index == 3 || index == 5 || index == 8;
    const bool dualMono = !stereoType && mDualMonoButton->GetIsOn();
    mDualMonoButton->setVisible(!stereoType);
    mInsertFXChannelNumber->setVisible(!dualMono);
    mInsertFXDualMonoLeftChannelNumber->setVisible(dualMono);
    mInsertFXDualMonoRightChannelNumber->setVisible(dualMono);
    mInsertFXInputRightDescription->setVisible(dualMono);
}

void cFXControlUnitBackPanelBase::ShowInsertFXControls()
{
    mInsertFXChannelTypeList->show();
    mInsertFXChannelNumberLabel->show();
    mInsertFXInputLeftDescription->show();
    ApplyInsertVisibility();
}

void cFXControlUnitBackPanelBase::HideInsertFXControls()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             mInsertFXChannelTypeList, mInsertFXChannelNumberLabel, mInsertFXChannelNumber, mInsertFXInputLeftDescription,
             mDualMonoButton, mInsertFXDualMonoLeftChannelNumber, mInsertFXDualMonoRightChannelNumber,
             mInsertFXInputRightDescription})
        widget->hide();
}

void cFXControlUnitBackPanelBase::ShowSystemFXControls()
{
    mPatchFromText->show();
    mSystemFXChannelTypeList->show();
    mViewOutputsButton->show();
    mUnassignOutputsButton->show();
    const int index = mSystemFXChannelTypeList->CurrentIndex();
    if (index >= 1 && index < kListEntries) {
        mSystemFXChannelNumberLabel->show();
        mSystemFXInputDescription->show();
        mSystemFXChannelNumber->show();
    } else if (index == 0) {
        mSystemFXChannelNumberLabel->hide();
        mSystemFXInputDescription->hide();
        mSystemFXChannelNumber->hide();
    }
}

void cFXControlUnitBackPanelBase::HideSystemFXControls()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             mPatchFromText, mSystemFXChannelNumberLabel, mSystemFXInputDescription, mSystemFXChannelTypeList,
             mSystemFXChannelNumber, mViewOutputsButton, mUnassignOutputsButton, mConfigurationChangedText})
        widget->hide();
}

void cFXControlUnitBackPanelBase::SyncState()
{
    mViewOutputsButton->SetState(0);
    const bool raised = RaiseGuard();
    const sAudioSource source = mFXUnit != nullptr ? mFXUnit->GetAudioSourceForFirstAudioReceivePoint() : sAudioSource();
    switch (source.mSourceType) {
    case SOURCE_MUTED_CHANNEL:
        mPatchingTypeList->SetCurrentIndex(PATCHING_UNASSIGNED);
        break;
    case SOURCE_INSERT_A_SEND:
    case SOURCE_INSERT_B_SEND:
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_MAIN_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        mPatchingTypeList->SetCurrentIndex(PATCHING_INSERT);
        UpdateInsertFXControls(source);
        break;
    case SOURCE_LOCAL_INPUT:
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_IO_PORT_3_INPUT:
    case SOURCE_DIRECT_OUT:
    case SOURCE_MONO_GROUP:
    case SOURCE_STEREO_GROUP:
    case SOURCE_MONO_AUX:
    case SOURCE_STEREO_AUX:
    case SOURCE_MAIN:
    case SOURCE_MONO_MATRIX:
    case SOURCE_STEREO_MATRIX:
    case SOURCE_FX_RETURN:
    case SOURCE_FX_SEND:
        mPatchingTypeList->SetCurrentIndex(PATCHING_SYSTEM_FX);
        UpdateSystemFXControls(source);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "UnKnown FX Source Patching Type. %d", int(source.mSourceType));
        break;
    }
    DropGuard(raised);
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::UpdateInsertFXControls(sAudioSource source)
{
    const int index = IndexOf(kInsertSourceTypes, source.mSourceType);
    if (index < 0)
        DebugErrTrace(TRACE_HERE, "Unhandled eAudioSourceType %d", int(source.mSourceType));
    else
        mInsertFXChannelTypeList->SetCurrentIndex(index);

    const sAudioSource second = SourceOfInput(1);
    if (IsInsertSendType(second.mSourceType)) {
        const bool stereo = (source.mSourceType == SOURCE_INSERT_A_SEND || source.mSourceType == SOURCE_INSERT_B_SEND)
                                ? IsInputPairStereo(source.mSourceNumber)
                                : cFXUnit::IsAudioSourceStereoMixSend(source);
        if (stereo || second == source) {
            mDualMonoButton->SetState(0);
        } else {
            mDualMonoButton->SetState(1);
            mInsertFXDualMonoLeftChannelNumberRepresenter->SetSelectedData(source.mSourceNumber);
            mInsertFXDualMonoRightChannelNumberRepresenter->SetSelectedData(second.mSourceNumber);
        }
    }
    const UWORD shown = IsHalvedType(source.mSourceType) ? source.mSourceNumber / 2 : source.mSourceNumber;
    mInsertFXChannelNumberRepresenter->SetSelectedData(UBYTE(shown));
}

void cFXControlUnitBackPanelBase::UpdateSystemFXControls(sAudioSource source)
{
    const int index = IndexOf(kSystemFXSourceTypes, source.mSourceType);
    if (index < 0) {
        DebugErrTrace(TRACE_HERE, "Unhandled eAudioSourceType %d", int(source.mSourceType));
        DebugErrTrace(TRACE_HERE, "Unhandled eAudioSourceType %d", int(source.mSourceNumber));
        return;
    }
    mSystemFXChannelTypeList->SetCurrentIndex(index);
    if (source.mSourceType == SOURCE_FX_SEND)
        return;
    const UWORD shown = IsHalvedType(source.mSourceType) ? source.mSourceNumber / 2 : source.mSourceNumber;
    mSystemFXChannelNumberRepresenter->SetSelectedData(shown);
}

void cFXControlUnitBackPanelBase::PatchingTypeChanged(int Index)
{
    const bool raised = RaiseGuard();
    switch (Index) {
    case PATCHING_SYSTEM_FX:
        HideInsertFXControls();
        ShowSystemFXControls();
        mSystemFXChannelTypeList->SetCurrentIndex(0);
        break;
    case PATCHING_INSERT:
        HideSystemFXControls();
        ShowInsertFXControls();
        mInsertFXChannelTypeList->SetCurrentIndex(0);
        break;
    case PATCHING_UNASSIGNED:
        HideInsertFXControls();
        HideSystemFXControls();
        break;
    default:
        break;
    }
    DropGuard(raised);
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::SystemFXChannelTypeChanged(int Index)
{
    const bool raised = RaiseGuard();
    if (Index >= 1 && Index < kListEntries) {
        mSystemFXChannelNumberRepresenter->SetDataSet(cProjectUIUtility::GetRepresentedData(kSystemFXStripTypes[Index]));
        mSystemFXChannelNumberLabel->SetText(CommonText("Channel Number"));
        mSystemFXChannelNumberLabel->show();
        mSystemFXInputDescription->show();
        mSystemFXChannelNumber->show();
    } else if (Index == 0) {
        mSystemFXChannelNumberLabel->hide();
        mSystemFXInputDescription->hide();
        mSystemFXChannelNumber->hide();
    }
    DropGuard(raised);
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::InsertFXChannelTypeChanged(int Index)
{
    const bool raised = RaiseGuard();
    const sRepresentedData* single = nullptr;
    const sRepresentedData* sides = nullptr;
    switch (Index) {
    case 0:
    case 1:
        single = cProjectUIUtility::GetRepresentedData(CST_INPUT);
        sides = cProjectUIUtility::GetMonoInputRepresentedData();
        break;
    case 6:
        single = cProjectUIUtility::GetRepresentedData(CST_MAIN);
        sides = cProjectUIUtility::GetMonoMainRepresentedData();
        break;
    case 2:
    case 4:
    case 7:
        single = cProjectUIUtility::GetRepresentedData(kInsertListStripTypes[Index - 2]);
        sides = single;
        break;
    case 3:
    case 5:
    case 8:
        single = cProjectUIUtility::GetRepresentedData(kInsertListStripTypes[Index - 2]);
        break;
    default:
        break;
    }
    if (single != nullptr)
        mInsertFXChannelNumberRepresenter->SetDataSet(single);
    if (sides != nullptr) {
        mInsertFXDualMonoLeftChannelNumberRepresenter->SetDataSet(sides);
        mInsertFXDualMonoRightChannelNumberRepresenter->SetDataSet(sides);
    }
    ApplyInsertVisibility();
    DropGuard(raised);
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::DualMonoStateChangedSignal(UBYTE NewState)
{
    const bool raised = RaiseGuard();
    if (NewState != 0) {
        mInsertFXChannelNumber->PublicRequestDisconnection();
        mInsertFXChannelNumber->hide();
        const UWORD number = mInsertFXChannelNumberRepresenter->GetSelectedData();
        mInsertFXDualMonoLeftChannelNumberRepresenter->SetSelectedData(number);
        mInsertFXDualMonoRightChannelNumberRepresenter->SetSelectedData(number);
        mInsertFXDualMonoLeftChannelNumber->show();
        mInsertFXDualMonoRightChannelNumber->show();
        mInsertFXInputRightDescription->show();
    } else {
        mInsertFXDualMonoLeftChannelNumber->PublicRequestDisconnection();
        mInsertFXDualMonoRightChannelNumber->PublicRequestDisconnection();
        mInsertFXDualMonoLeftChannelNumber->hide();
        mInsertFXDualMonoRightChannelNumber->hide();
        mInsertFXInputRightDescription->hide();
        mInsertFXChannelNumberRepresenter->SetSelectedData(mInsertFXDualMonoLeftChannelNumberRepresenter->GetSelectedData());
        mInsertFXChannelNumber->show();
    }
    DropGuard(raised);
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::SystemFXChannelNumberChanged(UWORD)
{
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::InsertFXChannelNumberChanged(UWORD)
{
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::InsertFXDualMonoLeftChannelNumberChanged(UWORD)
{
    CheckDirtyStatus();
}

void cFXControlUnitBackPanelBase::InsertFXDualMonoRightChannelNumberChanged(UWORD)
{
    CheckDirtyStatus();
}

sAudioSource cFXControlUnitBackPanelBase::GetSelectedSystemFXAudioSource() const
{
    const int index = mSystemFXChannelTypeList->CurrentIndex();
    const UWORD number = mSystemFXChannelNumberRepresenter->GetSelectedData();
    if (index < 0)
        return sAudioSource();
    if (index >= kListEntries) {
        DebugErrTrace(TRACE_HERE, "Unahndled mSystemFXChannelTypeList->CurrentIndex() %d", index);
        return Source(SOURCE_MUTED_CHANNEL, number);
    }
    const eAudioSourceType type = kSystemFXSourceTypes[index];
    if (type == SOURCE_FX_SEND)
        return Source(type, mFXUnit != nullptr ? mFXUnit->GetFXUnitNumber() : 0);
    return Source(type, IsHalvedType(type) ? UWORD(number * 2) : number);
}

sAudioSource cFXControlUnitBackPanelBase::GetSelectedInsertFXAudioSource(bool dualMono, bool left) const
{
    const int index = mInsertFXChannelTypeList->CurrentIndex();
    if (index < 0)
        return sAudioSource();
    if (index >= kListEntries) {
        DebugErrTrace(TRACE_HERE, "Unahndled mInsertFXChannelTypeList->CurrentIndex() %d", index);
        return sAudioSource();
    }
    const eAudioSourceType type = kInsertSourceTypes[index];
    if (IsHalvedType(type))
        return Source(type, UWORD(mInsertFXChannelNumberRepresenter->GetSelectedData() * 2));
    if (!dualMono)
        return Source(type, mInsertFXChannelNumberRepresenter->GetSelectedData());
    return Source(type, left ? mInsertFXDualMonoLeftChannelNumberRepresenter->GetSelectedData()
                             : mInsertFXDualMonoRightChannelNumberRepresenter->GetSelectedData());
}

bool cFXControlUnitBackPanelBase::IsCurrentPatchingInconsistent() const
{
    const sAudioSource left = SourceOfInput(0);
    const sAudioSource right = SourceOfInput(1);
    const bool leftStereo = cFXUnit::TreatSourceAsStereo(left);
    bool inconsistent = leftStereo != cFXUnit::TreatSourceAsStereo(right);
    if (left.mSourceType != SOURCE_FX_SEND && leftStereo
        && ((left.mSourceNumber & 1) != 0 || right.mSourceNumber != left.mSourceNumber + 1))
        inconsistent = true;
    return inconsistent;
}

void cFXControlUnitBackPanelBase::CheckDirtyStatus()
{
    if (mUpdatingControls)
        return;
    if (mFXUnit == nullptr || !mFXUnit->IsExpandedIO()) {
        switch (mPatchingTypeList->CurrentIndex()) {
        case PATCHING_UNASSIGNED: CheckDirtyUnassigned(); break;
        case PATCHING_INSERT: CheckDirtyInsert(); break;
        case PATCHING_SYSTEM_FX: CheckDirtySystemFX(); break;
        default: break;
        }
    }
    cDrawingUtility::Update(this);
}

void cFXControlUnitBackPanelBase::CheckDirtyUnassigned()
{
    const sAudioSource left = SourceOfInput(0);
    const sAudioSource right = SourceOfInput(1);
    const bool inconsistent = IsCurrentPatchingInconsistent();
    mCancelCross->setVisible(inconsistent);
    if (left.mSourceType == SOURCE_MUTED_CHANNEL) {
        const bool rightFed = right.mSourceType != SOURCE_MUTED_CHANNEL;
        mApplyCross->setVisible(rightFed);
        mApplyButton->setDisabled(!rightFed);
        mCancelButton->setDisabled(true);
        return;
    }
    mApplyCross->hide();
    mApplyButton->setDisabled(false);
    mCancelButton->setDisabled(inconsistent);
}

void cFXControlUnitBackPanelBase::CheckDirtyInsert()
{
    const bool dualMono = mDualMonoButton->GetIsOn();
    const sAudioSource chosen = GetSelectedInsertFXAudioSource(dualMono, true);
    const bool inputInsert = chosen.mSourceType == SOURCE_INSERT_A_SEND || chosen.mSourceType == SOURCE_INSERT_B_SEND;
    sAudioSource left = chosen;
    sAudioSource right = chosen;
    if ((chosen.mSourceType == SOURCE_MAIN_INSERT_SEND && cFXUnit::IsAudioSourceStereoMixSend(chosen))
        || (inputInsert && IsInputPairStereo(chosen.mSourceNumber))) {
        const UWORD first = chosen.mSourceNumber & ~UWORD(1);
        left = Source(chosen.mSourceType, first);
        right = Source(chosen.mSourceType, UWORD(first + 1));
    } else if (cFXUnit::IsAudioSourceStereoMixSend(chosen)) {
        right = Source(chosen.mSourceType, UWORD(chosen.mSourceNumber + 1));
    } else if (dualMono) {
        right = GetSelectedInsertFXAudioSource(true, false);
    }
    UpdateChannelStripKeys(mSystemFXChannelStripKey, cProjectUIUtility::GetChannelStripKeyForAudioSource(left),
                           cProjectUIUtility::GetChannelStripKeyForAudioSource(right));
    const bool usable = SetInsertFXInputLeftDescription() && SetInsertFXInputRightDescription();
    const bool inconsistent = IsCurrentPatchingInconsistent();
    mApplyCross->setVisible(!usable);
    mCancelCross->setVisible(inconsistent);
    if (SourceOfInput(0) == left && SourceOfInput(1) == right) {
        mApplyButton->setDisabled(true);
        mCancelButton->setDisabled(true);
        return;
    }
    mCancelButton->setDisabled(inconsistent);
    mApplyButton->setDisabled(!usable);
}

void cFXControlUnitBackPanelBase::CheckDirtyExpandedIO() {}

void cFXControlUnitBackPanelBase::CheckDirtySystemFX()
{
    const sAudioSource chosen = GetSelectedSystemFXAudioSource();
    UpdateChannelStripKeys(cProjectUIUtility::GetChannelStripKeyForAudioSource(chosen), mInsertFXLeftChannelStripKey,
                           mInsertFXRightChannelStripKey);
    const bool unavailable = SetSystemFXInputDescription(chosen);
    const bool inconsistent = IsCurrentPatchingInconsistent();
    mCancelCross->setVisible(inconsistent);
    const sAudioSource left = SourceOfInput(0);
    const sAudioSource right = SourceOfInput(1);
    if (left != chosen) {
        mConfigurationChangedText->hide();
        mApplyCross->setVisible(unavailable || inconsistent);
        mApplyButton->setDisabled(unavailable);
        mCancelButton->setDisabled(inconsistent);
        return;
    }
    bool secondNeedsPatch = right.mSourceType != chosen.mSourceType;
    if (!secondNeedsPatch) {
        switch (chosen.mSourceType) {
        case SOURCE_DIRECT_OUT:
            secondNeedsPatch = !IsInputPairStereo(chosen.mSourceNumber) && right.mSourceNumber != chosen.mSourceNumber;
            break;
        case SOURCE_MONO_GROUP:
        case SOURCE_MONO_AUX:
        case SOURCE_MONO_MATRIX:
            secondNeedsPatch = right.mSourceNumber != chosen.mSourceNumber;
            break;
        case SOURCE_MAIN:
            secondNeedsPatch = !cFXUnit::TreatSourceAsStereo(left) && !cFXUnit::TreatSourceAsStereo(right)
                               && right.mSourceNumber != chosen.mSourceNumber;
            break;
        default:
            break;
        }
    }
    mConfigurationChangedText->setVisible(secondNeedsPatch);
    mApplyCross->setVisible(secondNeedsPatch || inconsistent);
    mApplyButton->setDisabled(!secondNeedsPatch);
    mCancelButton->setDisabled(true);
}

void cFXControlUnitBackPanelBase::UpdateChannelStripKeys(sChannelStripKey systemFX, sChannelStripKey insertLeft,
                                                         sChannelStripKey insertRight)
{
    const sChannelStripKey oldKeys[3] = {mSystemFXChannelStripKey, mInsertFXLeftChannelStripKey,
                                         mInsertFXRightChannelStripKey};
    const sChannelStripKey newKeys[3] = {systemFX, insertLeft, insertRight};
    const auto contains = [](const sChannelStripKey* keys, int count, const sChannelStripKey& key) {
        for (int i = 0; i < count; ++i) {
            if (keys[i] == key)
                return true;
        }
        return false;
    };
    mSystemFXChannelStripKey = systemFX;
    mInsertFXLeftChannelStripKey = insertLeft;
    mInsertFXRightChannelStripKey = insertRight;
    if (mNameColourManager == nullptr)
        return;
    // The keys of one set the other lacks, each distinct key once; the empty key names no strip.
    const auto forEachOnlyIn = [&](const sChannelStripKey* keys, const sChannelStripKey* others, auto&& action) {
        for (int i = 0; i < 3; ++i) {
            if (keys[i].mChannelStripType != CST_NONE && !contains(keys, i, keys[i]) && !contains(others, 3, keys[i]))
                action(keys[i]);
        }
    };
    forEachOnlyIn(oldKeys, newKeys,
                   [this](const sChannelStripKey& key) { mNameColourManager->StopListeningToNameChanges(this, key); });
    forEachOnlyIn(newKeys, oldKeys,
                   [this](const sChannelStripKey& key) { mNameColourManager->ListenToNameChanges(this, key); });
}

void cFXControlUnitBackPanelBase::NameChanged(sChannelStripKey key, QString)
{
    if (key == mSystemFXChannelStripKey)
        SetSystemFXInputDescription(GetSelectedSystemFXAudioSource());
    if (key == mInsertFXLeftChannelStripKey)
        SetInsertFXInputLeftDescription();
    if (key == mInsertFXRightChannelStripKey)
        SetInsertFXInputRightDescription();
}

bool cFXControlUnitBackPanelBase::SetInsertFXInputLeftDescription()
{
    return ShowStripName(mInsertFXInputLeftDescription, mInsertFXLeftChannelStripKey, mNameColourManager);
}

bool cFXControlUnitBackPanelBase::SetInsertFXInputRightDescription()
{
    return ShowStripName(mInsertFXInputRightDescription, mInsertFXRightChannelStripKey, mNameColourManager);
}

bool cFXControlUnitBackPanelBase::SetSystemFXInputDescription(sAudioSource source)
{
    const QString name =
        mNameColourManager != nullptr ? mNameColourManager->GetName(mSystemFXChannelStripKey) : QString();
    switch (source.mSourceType) {
    case SOURCE_DIRECT_OUT:
        mSystemFXInputDescription->SetText(name);
        return false;
    case SOURCE_MONO_GROUP:
    case SOURCE_STEREO_GROUP:
    case SOURCE_MONO_AUX:
    case SOURCE_STEREO_AUX:
    case SOURCE_MAIN:
    case SOURCE_MONO_MATRIX:
    case SOURCE_STEREO_MATRIX:
        if (!cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mSystemFXChannelStripKey)) {
            mSystemFXInputDescription->SetText(QStringLiteral("Unavailable"));
            return true;
        }
        mSystemFXInputDescription->SetText(name);
        return false;
    case SOURCE_MUTED_CHANNEL:
    case SOURCE_FX_SEND:
        return false;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled eAudioSourceType %d", int(source.mSourceType));
        return false;
    }
}

void cFXControlUnitBackPanelBase::ApplyPressed()
{
    const bool raised = RaiseGuard();
    switch (mPatchingTypeList->CurrentIndex()) {
    case PATCHING_SYSTEM_FX:
        ApplyNewSystemFX();
        break;
    case PATCHING_INSERT:
        ApplyNewInsertFXSendAndReturn();
        break;
    case PATCHING_UNASSIGNED:
        if (mFXUnit != nullptr && mAudioSendReceivePointManager != nullptr)
            mAudioSendReceivePointManager->PerformTasks(mFXUnit->CreateFullyUnassignTasks());
        break;
    default:
        break;
    }
    DropGuard(raised);
    SyncState();
}

void cFXControlUnitBackPanelBase::CancelPressed()
{
    SyncState();
}

void cFXControlUnitBackPanelBase::ApplyNewInsertFXSendAndReturn()
{
    if (mFXUnit == nullptr || mAudioSendReceivePointManager == nullptr)
        return;
    bool dualMono = mDualMonoButton->GetIsOn();
    const sAudioSource first = GetSelectedInsertFXAudioSource(dualMono, true);
    const cChannel::eInsertPoint point = cFXUnit::GetInsertPointForAudioSourceType(first.mSourceType);
    const bool inputInsert = first.mSourceType == SOURCE_INSERT_A_SEND || first.mSourceType == SOURCE_INSERT_B_SEND;
    sAudioSource second = first;
    if ((inputInsert && IsInputPairStereo(first.mSourceNumber)) || cFXUnit::IsAudioSourceStereoMixSend(first)) {
        dualMono = false;
        second = Source(first.mSourceType, UWORD(first.mSourceNumber + 1));
    } else if (dualMono) {
        second = GetSelectedInsertFXAudioSource(true, false);
    }
    cChannel* firstChannel = ChannelOf(mAudioSendReceivePointManager->GetSendPoint(first));
    cChannel* secondChannel = ChannelOf(mAudioSendReceivePointManager->GetSendPoint(second));
    if (firstChannel == nullptr) {
        DebugErrTrace(TRACE_HERE, "Setting FX Inserts failed");
        return;
    }
    const QList<sASRPMTask> tasks =
        dualMono ? mFXUnit->CreateDualMonoChannelInsertTasks(firstChannel,
                                                             secondChannel != nullptr ? secondChannel : firstChannel, point)
                 : mFXUnit->CreateStandardChannelInsertTasks(firstChannel, point);
    mAudioSendReceivePointManager->PerformTasks(tasks);
}

void cFXControlUnitBackPanelBase::ApplyNewSystemFX()
{
    if (mFXUnit == nullptr || mAudioSendReceivePointManager == nullptr)
        return;
    QList<sASRPMTask> tasks = mFXUnit->CreateUnassignReceivePointTasks();
    tasks += mFXUnit->CreateUnassignInsertReturnTasks();
    const sAudioSource chosen = GetSelectedSystemFXAudioSource();
    sAudioSource second = chosen;
    bool handled = true;
    switch (chosen.mSourceType) {
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_MATRIX:
    case SOURCE_FX_SEND:
        break;
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
        second.mSourceNumber = UWORD(chosen.mSourceNumber + 1);
        break;
    case SOURCE_MAIN: {
        const sMixerConfigurationSettings configuration = cProjectUIUtility::CurrentMixerConfiguration();
        if (configuration.IsMixChannelStereo(configuration.GetNumberOfMixChannel(CST_MAIN, UBYTE(chosen.mSourceNumber))))
            second.mSourceNumber = UWORD(chosen.mSourceNumber + 1);
        break;
    }
    case SOURCE_DIRECT_OUT:
        if (IsInputPairStereo(chosen.mSourceNumber))
            second.mSourceNumber = UWORD(chosen.mSourceNumber + 1);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled eAudioSourceType %d", int(chosen.mSourceType));
        handled = false;
        break;
    }
    if (handled) {
        const sAudioSource sources[kInputs] = {chosen, second};
        for (int i = 0; i < kInputs; ++i) {
            sASRPMTask task;
            task.mTaskKind = sASRPMTask::SET_TARGET_TO_HAVE_SOURCE;
            task.mReceivePoint = mFXUnit->GetAudioReceivePoint(UBYTE(i));
            task.mSendPoint = mAudioSendReceivePointManager->GetSendPoint(sources[i]);
            tasks.append(task);
        }
    }
    mAudioSendReceivePointManager->PerformTasks(tasks);
}

void cFXControlUnitBackPanelBase::ViewOutputsStateChangedSignal(UBYTE NewState)
{
    if (NewState != 0)
        mOutputsScrollArea->ensureVisible(0, 0, 50, 50);
    mOutputsOverlay->setVisible(NewState != 0);
}

void cFXControlUnitBackPanelBase::UnassignOutputsPressed()
{
    if (mUnassignOutputsPopup != nullptr)
        mUnassignOutputsPopup->Display(UI_LAYER_13);
}

void cFXControlUnitBackPanelBase::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (result != POPUP_RESULT_POSITIVE || source == nullptr || source != mUnassignOutputsPopup.data())
        return;
    if (mFXUnit != nullptr && mAudioSendReceivePointManager != nullptr)
        mAudioSendReceivePointManager->PerformTasks(mFXUnit->CreateUnassignSendPointTasks());
}

void cFXControlUnitBackPanelBase::EFXUnitTypeChanged()
{
    SetFxUnitBackPaneStyle();
    cDrawingUtility::Update(this);
}

void cFXControlUnitBackPanelBase::MixerConfigurationChanged(bool)
{
    mSystemFXChannelTypeList->RemoveAndDeleteAllItems();
    PopulateSystemFXChannelTypeList();
    SyncState();
}

void cFXControlUnitBackPanelBase::InputConfigurationChanged()
{
    SyncState();
}

void cFXControlUnitBackPanelBase::paintEvent(QPaintEvent*)
{
    const QImage* image = &mSystemFXBackground;
    if (mFXUnit != nullptr && mFXUnit->IsExpandedIO())
        image = &mExpandedIOBackground;
    else if (mPatchingTypeList->CurrentIndex() == PATCHING_INSERT)
        image = &mInsertFXBackground;
    if (image->isNull())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawImage(QRectF(rect()), *image, QRectF(image->rect()));
}

#include "moc_FXControlUnitBackPanelBase.cpp"
