#include "TouchScreen/Forms/Setup/Control/MIDIForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>

#include <string>

namespace {

constexpr eUserPermissions kMIDIChannelPermission = eUserPermissions(1);

std::string FormObjectName(eTouchScreenType screen)
{
    return cControlData::ApplyPrefix(screen, cMIDIForm::kNetObjectName).mName;
}

QString MIDIButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

QSpacerItem* MIDIStretch()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QWidget* MIDIRow(QWidget* parent, const char* name, const char* layoutName, const QRect& geometry, QHBoxLayout*& layout)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name));
    row->setGeometry(geometry);
    layout = new QHBoxLayout(row);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setContentsMargins(0, 0, 0, 0);
    return row;
}

// The designer's sheets are left out ("background-color: rgb(230, 230, 255);" on the two panels,
// "background-color: rgb(230, 50, 255);" on the transport buttons and the channel field, and the
// buttons' own): the styled panels and switches ignore them, but the plain rows inside the panels
// would take the panels' colour, a pale band under the white "MIDI Channel" label that leaves it
// unreadable: a setting a person cannot read is a fault, not a look (the test holds the label's
// ground dark).
cSwitchWidget* MIDIButton(QWidget* parent, const char* name, QSize minimum)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(minimum);
    return button;
}

} // namespace

struct Ui_cMIDIForm
{
    cStyledPanel* mMIDIControlsPanel = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    cSwitchWidget* mScrubBackwardButton = nullptr;
    cSwitchWidget* mScrubForwardButton = nullptr;
    cSwitchWidget* mStopButton = nullptr;
    cSwitchWidget* mPlayPauseButton = nullptr;
    cSwitchWidget* mRecordButton = nullptr;
    cStyledPanel* mMIDIChannelPanel = nullptr;
    QWidget* layoutWidget1 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    cLabeledComponent* mMIDIChannelTextField = nullptr;
    QWidget* layoutWidget2 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;

    void setupUi(QWidget* form)
    {
        form->resize(780, 500);
        mMIDIControlsPanel = new cStyledPanel(form);
        mMIDIControlsPanel->setObjectName(QStringLiteral("mMIDIControlsPanel"));
        mMIDIControlsPanel->setGeometry(7, 7, 756, 240);
        widget = MIDIRow(mMIDIControlsPanel, "widget", "horizontalLayout", QRect(12, 124, 741, 61), horizontalLayout);
        horizontalLayout->addItem(MIDIStretch());
        const QSize transport(58, 44);
        mScrubBackwardButton = MIDIButton(widget, "mScrubBackwardButton", transport);
        mScrubForwardButton = MIDIButton(widget, "mScrubForwardButton", transport);
        mStopButton = MIDIButton(widget, "mStopButton", transport);
        mPlayPauseButton = MIDIButton(widget, "mPlayPauseButton", transport);
        mRecordButton = MIDIButton(widget, "mRecordButton", transport);
        for (cSwitchWidget* button : {mScrubBackwardButton, mScrubForwardButton, mStopButton, mPlayPauseButton})
            horizontalLayout->addWidget(button);
        horizontalLayout->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        horizontalLayout->addWidget(mRecordButton);
        horizontalLayout->addItem(MIDIStretch());

        mMIDIChannelPanel = new cStyledPanel(form);
        mMIDIChannelPanel->setObjectName(QStringLiteral("mMIDIChannelPanel"));
        mMIDIChannelPanel->setGeometry(7, 253, 756, 242);
        layoutWidget1 =
            MIDIRow(mMIDIChannelPanel, "layoutWidget1", "horizontalLayout_2", QRect(10, 51, 741, 92), horizontalLayout_2);
        horizontalLayout_2->addItem(MIDIStretch());
        mMIDIChannelTextField = new cLabeledComponent(layoutWidget1);
        mMIDIChannelTextField->setObjectName(QStringLiteral("mMIDIChannelTextField"));
        mMIDIChannelTextField->setMinimumSize(100, 90);
        horizontalLayout_2->addWidget(mMIDIChannelTextField);
        horizontalLayout_2->addItem(MIDIStretch());

        layoutWidget2 =
            MIDIRow(mMIDIChannelPanel, "layoutWidget2", "horizontalLayout_3", QRect(10, 150, 741, 51), horizontalLayout_3);
        horizontalLayout_3->addItem(MIDIStretch());
        mApplyButton = MIDIButton(layoutWidget2, "mApplyButton", QSize(80, 30));
        horizontalLayout_3->addWidget(mApplyButton);
        horizontalLayout_3->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        mCancelButton = MIDIButton(layoutWidget2, "mCancelButton", QSize(80, 30));
        horizontalLayout_3->addWidget(mCancelButton);
        horizontalLayout_3->addItem(MIDIStretch());
    }
};

cMIDIForm::cMIDIForm(const cControlData& controlData, cFormBase* parent)
    : cFormBase(controlData, parent)
    , cNetObject(FormObjectName(controlData.GetTouchScreenType()).c_str(), 3, false, false)
    , mUi(std::make_unique<Ui_cMIDIForm>())
{
    setObjectName(QStringLiteral("MIDIForm"));
    mHelpTag = QStringLiteral("MIDI");
    mPlaying = false;
    mAppliedMIDIChannel = 0;
    mPendingMIDIChannel = 0;
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI();
    CreateAssignments();
}

// The drivers are Qt children of their controls and go with them under the lock; the form's own
// object leaves the registry, its links with it.
cMIDIForm::~cMIDIForm()
{
    cMessagesPollLocker lock;
    Unregister();
}

cSwitchWidget* cMIDIForm::ApplyButton() const
{
    return mUi->mApplyButton;
}

cSwitchWidget* cMIDIForm::CancelButton() const
{
    return mUi->mCancelButton;
}

cSwitchWidget* cMIDIForm::PlayPauseButton() const
{
    return mUi->mPlayPauseButton;
}

void cMIDIForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const double scale = cScreenScaling::GetScalingFactor();
    const eTouchScreenType screen = GetTouchScreenType();

    mUi->mMIDIControlsPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mMIDIControlsPanel->SetFont(fonts->TitleText(), false);
    mUi->mMIDIControlsPanel->SetTitle(tr("MIDI Controls"), UBYTE(int(32 * scale)), Qt::Vertical, Qt::AlignHCenter);
    const std::pair<cSwitchWidget*, const char*> transportStyles[] = {
        {mUi->mScrubBackwardButton, "TRANSPORT_SCRUB_BACKWARD_BUTTON"},
        {mUi->mScrubForwardButton, "TRANSPORT_SCRUB_FORWARD_BUTTON"},
        {mUi->mStopButton, "TRANSPORT_STOP_BUTTON"},
        {mUi->mPlayPauseButton, "TRANSPORT_PLAY_BUTTON"},
        {mUi->mRecordButton, "TRANSPORT_RECORD_BUTTON"}};
    for (const auto& [button, style] : transportStyles) {
        button->SetStyle(QString::fromLatin1(style));
        button->SetMomentary(true);
    }

    mRewindDriver = new cSwitchControlDriverWrapper(mUi->mScrubBackwardButton,
                                                    ApplyPrefix(screen, "MIDI Transport Backward Switch").mName);
    connect(mUi->mPlayPauseButton, &cSwitchWidget::Pressed, this, &cMIDIForm::PlayPauseButtonPressed);
    mPlaySwitch = new cSwitchWidget(this);
    mPlaySwitch->setObjectName(QStringLiteral("mPlaySwitch"));
    mPlaySwitch->hide();
    mPlayDriver = new cSwitchControlDriverWrapper(mPlaySwitch, ApplyPrefix(screen, "MIDI Play Switch").mName);
    mPauseSwitch = new cSwitchWidget(this);
    mPauseSwitch->setObjectName(QStringLiteral("mPauseSwitch"));
    mPauseSwitch->hide();
    mPauseDriver = new cSwitchControlDriverWrapper(mPauseSwitch, ApplyPrefix(screen, "MIDI Pause Switch").mName);
    mStopDriver = new cSwitchControlDriverWrapper(mUi->mStopButton, ApplyPrefix(screen, "MIDI Stop Switch").mName);
    mForwardDriver = new cSwitchControlDriverWrapper(mUi->mScrubForwardButton,
                                                     ApplyPrefix(screen, "MIDI Transport Forward Switch").mName);
    mRecordDriver =
        new cSwitchControlDriverWrapper(mUi->mRecordButton, ApplyPrefix(screen, "MIDI Record Switch").mName);

    mUi->mMIDIChannelPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mChannelControl = new cValueWidget(fonts->White10(), QSize(int(80 * scale), int(40 * scale)), GetControlFlags(),
                                       cValueWidgetBase::DISPLAY_STYLE_PLAIN, mUi->mMIDIChannelTextField);
    mChannelControl->setObjectName(QStringLiteral("MIDIChannelControl"));
    mChannelDriver = new cUserControlDataRepresenter(
        mChannelControl, ApplyPrefix(screen, "MIDI Form Channel TextField").mName,
        cProjectUIUtility::GetMIDIChannelRepresentedData(), GetExternalControllerManager(), cUserControl::DELTA, false);
    mUi->mMIDIChannelTextField->Init(tr("MIDI Channel"), fonts->White10(), mChannelControl, 10, LABEL_ABOVE);

    SetSwitchStyleAndFonts(mUi->mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    mUi->mApplyButton->SetLabelText(MIDIButtonLabel("Apply"));
    SetSwitchStyleAndFonts(mUi->mCancelButton, QStringLiteral("MOMENTARY_RED"));
    mUi->mCancelButton->SetLabelText(MIDIButtonLabel("Cancel"));
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cMIDIForm::ApplyPressed);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cMIDIForm::CancelPressed);
    connect(this, &cMIDIForm::IsDirty, mUi->mApplyButton, &QWidget::setEnabled);
    connect(this, &cMIDIForm::IsDirty, mUi->mCancelButton, &QWidget::setEnabled);
    Q_EMIT IsDirty(false);

    // The transport stays usable for everyone; only the channel block needs the permission.
    const std::array<QWidget*, 3> covered = {mUi->mMIDIChannelTextField, mUi->mApplyButton, mUi->mCancelButton};
    for (size_t blocker = 0; blocker < covered.size(); ++blocker)
        mChannelBlockers[blocker] = new cPermissionBlockingWidget(covered[blocker], this, kMIDIChannelPermission, true);
}

void cMIDIForm::CreateAssignments()
{
    const std::string manager = RackObjectPath(kMIDIManagerName);
    const std::string mediator = RackObjectPath(kMediatorName);
    {
        cMessagesPollLocker lock;
        CreateAssignmentsUtility(manager.c_str(), kMIDIManagerChannelParameter, GetName(), kAppliedChannelParameter,
                                 true, 0, 1);
        CreateAssignmentsUtility(GetName(), kOffNodeParameter, manager.c_str(), kMIDIManagerOffNodeParameter, false,
                                 0, 0);
    }
    mChannelDriver->Link(GetName(), kEditedChannelParameter, 0, true);
    const std::pair<cSwitchControlDriverWrapper*, UWORD> transport[] = {
        {mRewindDriver, 0x1004}, {mPlayDriver, 0x1000},    {mPauseDriver, 0x1001},
        {mStopDriver, 0x1002},   {mForwardDriver, 0x1003}, {mRecordDriver, 0x1005}};
    for (const auto& [driver, parameter] : transport)
        driver->Link(mediator.c_str(), parameter, 0, 0);
}

void cMIDIForm::Validate()
{
    Q_EMIT IsDirty(mPendingMIDIChannel != mAppliedMIDIChannel);
}

void cMIDIForm::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kEditedChannelParameter: {
        if (!message.IsInPayload(0, 2)) {
            DebugErrTrace(TRACE_HERE, "MIDI channel without its value");
            return;
        }
        const UBYTE block = UBYTE(message.GetDataBufferUWORD(0) & 0xFF);
        if (block >= kNumberOfChannelBlocks) {
            DebugErrTrace(TRACE_HERE, "MIDI channel %d out of range", int(block));
            return;
        }
        mPendingMIDIChannel = block;
        Validate();
        return;
    }
    case kAppliedChannelParameter: {
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "MIDI channel without its value");
            return;
        }
        const UBYTE block = message.GetDataBufferUBYTE(0);
        // The control cannot show a block past the last one; the edit stays as it was.
        if (block >= kNumberOfChannelBlocks) {
            DebugErrTrace(TRACE_HERE, "MIDI channel %d out of range", int(block));
            return;
        }
        mAppliedMIDIChannel = block;
        mPendingMIDIChannel = block;
        InformChannel(kEditedChannelParameter, true, block);
        Q_EMIT IsDirty(false);
        return;
    }
    case kOffNodeParameter:
        DebugErrTrace(TRACE_HERE, "M_MIDI_FORM_OFF_NODE_MESSAGE not implemented");
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cMIDIForm::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kEditedChannelParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mPendingMIDIChannel, 0);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

void cMIDIForm::InformChannel(UWORD parameter, bool asWord, UBYTE block)
{
    PrepareOwnParameterMessage(parameter, asWord ? 2 : 1);
    if (asWord)
        mMessage.SetDataBufferUWORD(block, 0);
    else
        mMessage.SetDataBufferUBYTE(block, 0);
    InformOtherObjects(mMessage);
}

void cMIDIForm::PlayPauseButtonPressed()
{
    if (mPlaying) {
        mPauseSwitch->SetState(1);
        mPlaySwitch->SetState(0);
        mPlaying = false;
    } else {
        mPauseSwitch->SetState(0);
        mPlaySwitch->SetState(1);
        mPlaying = true;
    }
}

void cMIDIForm::ApplyPressed()
{
    {
        cMessagesPollLocker lock;
        mAppliedMIDIChannel = mPendingMIDIChannel;
        InformChannel(kAppliedChannelParameter, false, mAppliedMIDIChannel);
    }
    Q_EMIT IsDirty(false);
}

void cMIDIForm::CancelPressed()
{
    {
        cMessagesPollLocker lock;
        mPendingMIDIChannel = mAppliedMIDIChannel;
        InformChannel(kEditedChannelParameter, true, mPendingMIDIChannel);
    }
    Q_EMIT IsDirty(false);
}

#include "moc_MIDIForm.cpp"
