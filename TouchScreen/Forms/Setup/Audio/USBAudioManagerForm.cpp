#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MeterPoint.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidgetStyles.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/ProgressBar.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/QRVSlider.h"
#include "QRVQtGUIComponents/TabLinkedObject.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/USBAudioTouchScreenNetObject.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBlinkMilliseconds = 750;
constexpr int kListWidthMargin = 25;
constexpr eTFTSwitchStates kOutputsTFTState = eTFTSwitchStates(3);
constexpr eScreenState kUSBOutputViewState = eScreenState(7);
constexpr eScreenState kUSBInputViewState = eScreenState(8);
const char* const kPlayModes[] = {"Play Single", "Play All", "Repeat Single", "Repeat All"};

const sFontStyle& TextFont()
{
    return cTouchScreenFontManager::Instance()->White10();
}

cTextDisplay* MakeText(QWidget* parent, const char* name, QRect geometry, Qt::Alignment alignment,
                       const QString& text = QString())
{
    auto* display = new cTextDisplay(text, TextFont(), parent);
    display->setObjectName(QLatin1String(name));
    display->setGeometry(geometry);
    display->SetAlignment(alignment | Qt::AlignVCenter);
    return display;
}

cSwitchWidget* MakeButton(QWidget* parent, const char* name, QRect geometry, const char* style)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    SetSwitchStyleAndFonts(button, QLatin1String(style));
    return button;
}

cStyledPanel* MakePanel(QWidget* parent, const char* name, QRect geometry, const char* style)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    panel->SetStyle(QLatin1String(style));
    panel->SetFont(cTouchScreenFontManager::Instance()->TitleText());
    return panel;
}

UBYTE ScaledTitleHeight()
{
    return UBYTE(cQRVScreenScaling::Scaled(32));
}

// A folder tab's page: the list, filling the tab pane.
class cFolderPage : public cTabLinkedSquishableWidget
{
public:
    explicit cFolderPage(QWidget* parent) : cTabLinkedSquishableWidget(true, false, false, parent) {}
};

} // namespace

// --- File entries -------------------------------------------------------------------------------

cUSBAudioFileListWidgetPainter::cUSBAudioFileListWidgetPainter(const QString& fileName, UWORD position,
                                                               QObject* parent)
    : cAbstractListItem(parent)
    , mFileName(fileName)
    , mPosition(position)
{
}

QString cUSBAudioFileListWidgetPainter::GetDescription()
{
    return QString::number(int(mPosition) + 1) + QStringLiteral(")  ") + mFileName;
}

void cUSBAudioFileListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int side = int(std::lround(8 * scale));
    const QRect inner = rect.adjusted(int(std::lround(10 * scale)), side, -side, -side);
    // Cut again at the row itself, whose margins and scroller the list's width does not know.
    const QString text = painter.fontMetrics().elidedText(GetDescription(), Qt::ElideRight, inner.width());
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// --- Layout -------------------------------------------------------------------------------------

void Ui_cUSBAudioManagerForm::setupUi(cFormBase* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cUSBAudioManagerForm"));
    form->resize(773, 510);
    form->setStyleSheet(QStringLiteral("font: 11pt \"Swis721 BlkCn BT\"; "));
    form->setWindowTitle(QString());

    const char* const titled = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    mMainPanel = MakePanel(form, "mMainPanel", QRect(7, 7, 430, 488), titled);
    mFileNameText = MakeText(mMainPanel, "mFileNameText", QRect(20, 45, 390, 20), Qt::AlignLeft);
    // A title wider than the field, as the record titles are, ends in an ellipsis instead of being
    // cut through a letter at the field's edge.
    mFileNameText->SetElideMode(Qt::ElideRight);
    mPausedLabel = MakeText(mMainPanel, "mPausedLabel", QRect(222, 80, 65, 20), Qt::AlignHCenter,
                            cUSBAudioManagerForm::tr("Paused"));
    mArmedLabel = MakeText(mMainPanel, "mArmedLabel", QRect(339, 80, 65, 20), Qt::AlignHCenter,
                           cUSBAudioManagerForm::tr("Armed"));
    mReverseTrackButton =
        MakeButton(mMainPanel, "mReverseTrackButton", QRect(30, 100, 58, 44), "TRANSPORT_SKIP_BACKWARD_BUTTON");
    mForwardTrackButton =
        MakeButton(mMainPanel, "mForwardTrackButton", QRect(95, 100, 58, 44), "TRANSPORT_SKIP_FORWARD_BUTTON");
    mStopTrackButton = MakeButton(mMainPanel, "mStopTrackButton", QRect(160, 100, 58, 44), "TRANSPORT_STOP_BUTTON");
    mPlayPauseButton = MakeButton(mMainPanel, "mPlayPauseButton", QRect(225, 100, 58, 44), "TRANSPORT_PLAY_BUTTON");
    mRecordButton = MakeButton(mMainPanel, "mRecordButton", QRect(342, 100, 58, 44), "TRANSPORT_RECORD_BUTTON");
    mPlaybackSeekSlider = new cQRVSlider(mMainPanel);
    mPlaybackSeekSlider->setObjectName(QStringLiteral("mPlaybackSeekSlider"));
    mPlaybackSeekSlider->setGeometry(19, 160, 391, 50);
    mPlaybackSeekSlider->setOrientation(Qt::Horizontal);
    mPlaybackSeekSlider->setRange(0, 100);
    mTimeElapsedText = MakeText(mMainPanel, "mTimeElapsedText", QRect(20, 220, 65, 20), Qt::AlignLeft);
    // From 250, not 260: the colon fell off the design's 80 pixels.
    mTimeRemainingLabel = MakeText(mMainPanel, "mTimeRemainingLabel", QRect(250, 220, 90, 20), Qt::AlignLeft,
                                   cUSBAudioManagerForm::tr("Remaining:"));
    mTimeRemainingText = MakeText(mMainPanel, "mTimeRemainingText", QRect(345, 220, 65, 20), Qt::AlignRight);
    mSampleRateAndBitDepthText =
        MakeText(mMainPanel, "mSampleRateAndBitDepthText", QRect(20, 250, 140, 20), Qt::AlignLeft);

    mPlaybackModeCombo = new cListSelectionWidget(*form, mMainPanel);
    mPlaybackModeCombo->setObjectName(QStringLiteral("mPlaybackModeCombo"));
    mPlaybackModeCombo->setGeometry(125, 280, 180, 40);

    const char* const plain = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
    mRecordSourcePanel = MakePanel(mMainPanel, "mRecordSourcePanel", QRect(20, 331, 139, 139), plain);
    mRecordLabelLeft = MakeText(mRecordSourcePanel, "mRecordLabelLeft", QRect(15, 18, 40, 30), Qt::AlignHCenter,
                                QStringLiteral("L"));
    mRecordLabelRight = MakeText(mRecordSourcePanel, "mRecordLabelRight", QRect(80, 18, 40, 30), Qt::AlignHCenter,
                                 QStringLiteral("R"));
    mRecordSocketAssignButton =
        MakeButton(mRecordSourcePanel, "mRecordSocketAssignButton", QRect(17, 104, 105, 30), "MOMENTARY_DEFAULT");
    mRecordSourceLeftMeter = new cMeterWidget(mMainPanel);
    mRecordSourceLeftMeter->setObjectName(QStringLiteral("mRecordSourceLeftMeter"));
    mRecordSourceLeftMeter->setGeometry(164, 331, 15, 139);
    mRecordSourceRightMeter = new cMeterWidget(mMainPanel);
    mRecordSourceRightMeter->setObjectName(QStringLiteral("mRecordSourceRightMeter"));
    mRecordSourceRightMeter->setGeometry(179, 331, 15, 139);
    mPlaybackDestinationPanel = MakePanel(mMainPanel, "mPlaybackDestinationPanel", QRect(271, 331, 139, 139), plain);
    mPlaybackLabelLeft = MakeText(mPlaybackDestinationPanel, "mPlaybackLabelLeft", QRect(15, 18, 40, 30),
                                  Qt::AlignHCenter, QStringLiteral("L"));
    mPlaybackLabelRight = MakeText(mPlaybackDestinationPanel, "mPlaybackLabelRight", QRect(80, 18, 40, 30),
                                   Qt::AlignHCenter, QStringLiteral("R"));
    mPlaybackSocketAssignButton = MakeButton(mPlaybackDestinationPanel, "mPlaybackSocketAssignButton",
                                             QRect(17, 104, 105, 30), "MOMENTARY_DEFAULT");

    mDiskPanel = MakePanel(form, "mDiskPanel", QRect(443, 7, 320, 488), titled);
    mFolderTabWidget = new cTabWidget(mDiskPanel);
    mFolderTabWidget->setObjectName(QStringLiteral("mFolderTabWidget"));
    mFolderTabWidget->setGeometry(10, 45, 300, 380);
    // Wider than the design's 90 pixels, about the same centre: the text did not fit the font.
    mFormattingLabel = MakeText(mDiskPanel, "mFormattingLabel", QRect(75, 200, 150, 20), Qt::AlignHCenter,
                                cUSBAudioManagerForm::tr("Formatting..."));
    mFormattingProgressBar = new cProgressBar(mDiskPanel, 1);
    mFormattingProgressBar->setObjectName(QStringLiteral("mFormattingProgressBar"));
    mFormattingProgressBar->setGeometry(35, 220, 230, 30);
    mFormattingProgressBar->setMaximum(100);
    mFormattingProgressBar->setStyleSheet(QStringLiteral("background-color: rgb(158, 165, 255);"));
    mFormatPercentLabel = MakeText(mDiskPanel, "mFormatPercentLabel", QRect(105, 250, 90, 20), Qt::AlignHCenter);
    mFormatButton = MakeButton(mDiskPanel, "mFormatButton", QRect(110, 440, 105, 31), "MOMENTARY_RED");
}

// --- Construction -------------------------------------------------------------------------------

cUSBAudioManagerForm::cUSBAudioManagerForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cUSBAudioManagerForm>())
{
    setObjectName(QStringLiteral("USBAudioManagerForm"));
    mHelpTag = QStringLiteral("USBAudio");
    mTransport = new cUSBAudioTouchScreenNetObject(
        this, ApplyPrefix(GetTouchScreenType(), "USBTouchScreenNetObject").mName);
    mCurrentFileName = QString();
    mTotalTimeText = QString();
    cQRVScreenScaling::ScaleWidget(this);
    CreateUI();
    ConnectSignals();
    CreatePopupMessages();
    SetupPlaybackDestinationPanel();
    SetupRecordSourcePanel();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    mCurrentList = mPlayList;
}

cUSBAudioManagerForm::~cUSBAudioManagerForm() = default;

void cUSBAudioManagerForm::CreateUI()
{
    mUi->setupUi(this);
    const UBYTE titleHeight = ScaledTitleHeight();
    mUi->mMainPanel->SetTitle(QString(), titleHeight, Qt::Horizontal, Qt::AlignCenter);
    mUi->mDiskPanel->SetTitle(tr("USB Drive"), titleHeight, Qt::Horizontal, Qt::AlignCenter);
    mUi->mRecordSourcePanel->SetTitle(tr("Rec"), titleHeight, Qt::Horizontal, Qt::AlignCenter);
    mUi->mPlaybackDestinationPanel->SetTitle(tr("Play"), titleHeight, Qt::Horizontal, Qt::AlignCenter);
    for (cSwitchWidget* assign : {mUi->mRecordSocketAssignButton, mUi->mPlaybackSocketAssignButton}) {
        assign->SetLabelText(tr("Assign"), tr("Assign"));
        assign->setVisible(GetTouchScreenType() != TOUCH_SCREEN_EXTERNAL);
    }
    mUi->mFormatButton->SetLabelText(tr("Format"), tr("Format"));
    mUi->mFormatButton->setEnabled(false);
    mUi->mPlaybackSeekSlider->setEnabled(false);
    mUi->mPlaybackSeekSlider->hide();

    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    cListSelectionWidget* modes = mUi->mPlaybackModeCombo;
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*modes->GetListbox());
    modes->Init(this, this, TextFont(), styles->Selected, styles->Normal, styles->Touched, styles->Inactive);
    modes->setFixedHeight(35);
    for (const char* mode : kPlayModes)
        modes->AddItem(tr(mode));
    modes->SetCurrentIndex(0);
    new cListboxControlDriverWrapper(modes->GetListbox(), ApplyPrefix(GetTouchScreenType(), "USB Audio Play Mode Combo").mName,
                                     GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);

    // The lists fill the folder tabs' pane, below the 32 pixel tab bar.
    auto* group = new cTabGroup();
    const QRect listPlace(0, 0, 300, 380 - 32);
    const auto makeList = [&](const char* name, const char* driverName, const QString& tab) {
        auto* page = new cFolderPage(mUi->mFolderTabWidget);
        page->setObjectName(QLatin1String(name) + QStringLiteral("Page"));
        page->setGeometry(listPlace);
        auto* list = new cQRVListboxWidget(GetControlFlags(), page);
        list->setObjectName(QLatin1String(name));
        list->setGeometry(listPlace);
        cQRVListboxWidget::ApplyTouchScreenFontStyles(*list);
        new cListboxControlDriverWrapper(list, ApplyPrefix(GetTouchScreenType(), driverName).mName,
                                         GetExternalControllerManager(), cListboxControlDriverWrapper::DELTA_BACKED);
        group->AddTab(tab, page);
        return list;
    };
    mPlayList = makeList("PlayList", "USB Audio Manager Play List Box", tr("Play Folder"));
    mRecordList = makeList("RecList", "USB Audio Manager Rec List Box", tr("Rec Folder"));
    // The short tabs are too narrow for "Play Folder" in the active tab's font.
    mUi->mFolderTabWidget->Init(32, 0, cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle());
    mUi->mFolderTabWidget->AddTabGroup(group);
    mUi->mFolderTabWidget->ShowTabGroup(group);

    mPausedTimer = new QTimer(this);
    mArmedTimer = new QTimer(this);
    mFormatTimer = new QTimer(this);
    for (QTimer* timer : {mPausedTimer, mArmedTimer, mFormatTimer})
        timer->setInterval(kBlinkMilliseconds);

    mCurrentList = mPlayList;
    SetTransportControlsEnabled(false, false, false, false);
    SetUSBStatusText(QString());
    HideStateLabels();
}

void cUSBAudioManagerForm::ConnectSignals()
{
    using tTransport = cUSBAudioTouchScreenNetObject;
    using tForm = cUSBAudioManagerForm;
    const tTransport* transport = mTransport;
    connect(transport, &tTransport::ShowStateSignal, this, &tForm::ShowState);
    connect(transport, &tTransport::HideStateLabelsSignal, this, &tForm::HideStateLabels);
    connect(transport, &tTransport::PlaybackModeInitSignal, this, &tForm::PlaybackModeInitSlot);
    connect(transport, &tTransport::PlayListItemSignal, this, &tForm::AddFileToPlayList);
    connect(transport, &tTransport::RecListItemSignal, this, &tForm::AddFileToRecList);
    connect(transport, &tTransport::TotalTrackTimeSignal, this, &tForm::TotalTrackTimeSlot);
    connect(transport, &tTransport::TimeElapsedSignal, this, &tForm::TimeElapsedSlot);
    connect(transport, &tTransport::TimeRemainingSignal, this, &tForm::TimeRemainingSlot);
    connect(transport, &tTransport::SampleRateAndBitDepthSignal, this, &tForm::SampleRateAndBitDepthSlot);
    connect(transport, &tTransport::PlaybackPosSignal, this, &tForm::PlaybackSeekPosUpdate);
    connect(transport, &tTransport::ArmedTrackTitleSignal, this, &tForm::SetTrackTitleText);
    connect(transport, &tTransport::FormatPercentElapsedSignal, this, &tForm::SetFormatPercentElapsed);
    connect(transport, &tTransport::DiskFullSignal, this, &tForm::DiskFull);
    connect(transport, &tTransport::UpdateCurrentFileList, this, &tForm::UpdateCurrentFileListSlot);

    connect(mUi->mReverseTrackButton, &cSwitchWidget::Released, this, &tForm::BackButtonPressed);
    connect(mUi->mStopTrackButton, &cSwitchWidget::Released, this, &tForm::StopButtonPressed);
    connect(mUi->mPlayPauseButton, &cSwitchWidget::Released, this, &tForm::PlayPauseButtonPressed);
    connect(mUi->mForwardTrackButton, &cSwitchWidget::Released, this, &tForm::ForwardButtonPressed);
    connect(mUi->mRecordButton, &cSwitchWidget::Released, this, &tForm::RecordButtonPressed);
    connect(mUi->mFormatButton, &cSwitchWidget::Released, this, &tForm::FormatButtonPressed);
    connect(mPlayList, &cListboxWidget::SelectedItemChanged, this, &tForm::SelectedPlayFileChanged);
    connect(mRecordList, &cListboxWidget::SelectedItemChanged, this, &tForm::SelectedRecFileChanged);
    connect(mUi->mPlaybackSeekSlider, &QSlider::sliderReleased, this, &tForm::PlaybackSeekSliderReleased);
    connect(mUi->mPlaybackSeekSlider, &QSlider::sliderMoved, this, &tForm::PlaybackSeekSliderMoved);
    connect(mUi->mPlaybackModeCombo, &cListSelectionWidget::CurrentIndexChanged, this,
            &tForm::PlaybackModeComboChanged);
    connect(mPausedTimer, &QTimer::timeout, this, &tForm::PausedLabelTimerTimeout);
    connect(mArmedTimer, &QTimer::timeout, this, &tForm::ArmedLabelTimerTimeout);
    connect(mFormatTimer, &QTimer::timeout, this, &tForm::FormatLabelTimerTimeout);
}

void cUSBAudioManagerForm::CreatePopupMessages()
{
    static const sButtonDetail buttons[4] = {BUTTON_OK, BUTTON_CANCEL_RED, BUTTON_END_MARKER, BUTTON_END_MARKER};
    mFormatPopup = new cPopupMessage(this, tr("Format"), tr("This will delete everything on your USB key.\nContinue?"),
                                     buttons, POPUP_ICON_WARNING, true, true, this);
    mFormatPopup->setObjectName(QStringLiteral("FormatPopup"));
}

namespace {

// The USB strips' look: the default strip, wider. The shared slot is emptied when the window
// makes its fonts again at another size.
sChannelStripWidgetStyle USBAudioChannelStripWidgetStyle()
{
    return cChannelStripWidgetStyles::Get(cChannelStripWidgetStyles::mUSBAudioChannelStripWidgetStyle, [] {
        sChannelStripWidgetStyle usb;
        usb.mMinimumWidth = cQRVScreenScaling::Scaled(50);
        return usb;
    });
}

struct sSocketStripPlace
{
    cSocket::eDirection mDirection;
    int mPosition;
    QRect mGeometry;
};

// Record takes the location's outputs, playback its inputs; left at socket 0, right at 1.
const sSocketStripPlace kSocketStripPlaces[cUSBAudioManagerForm::SOCKET_STRIPS] = {
    {cSocket::Output, 0, QRect(5, 46, 62, 54)},
    {cSocket::Output, 1, QRect(72, 46, 62, 54)},
    {cSocket::Input, 0, QRect(5, 46, 62, 54)},
    {cSocket::Input, 1, QRect(72, 46, 62, 54)},
};

cSocketProxyManager* SocketProxies()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr && holder->GetSocketManager() != nullptr ? holder->GetSocketProxyManager() : nullptr;
}

} // namespace

void cUSBAudioManagerForm::SetupPlaybackDestinationPanel()
{
    connect(mUi->mPlaybackSocketAssignButton, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::PlaybackAssignPressed);
    FollowSocketStrip(PLAYBACK_LEFT, &cUSBAudioManagerForm::PlaybackLeftSocketAssignmentChanged);
    FollowSocketStrip(PLAYBACK_RIGHT, &cUSBAudioManagerForm::PlaybackRightSocketAssignmentChanged);
}

void cUSBAudioManagerForm::SetupRecordSourcePanel()
{
    connect(mUi->mRecordSocketAssignButton, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::RecordAssignPressed);
    FollowSocketStrip(RECORD_LEFT, &cUSBAudioManagerForm::RecordLeftSocketAssignmentChanged);
    FollowSocketStrip(RECORD_RIGHT, &cUSBAudioManagerForm::RecordRightSocketAssignmentChanged);

    const eTouchScreenType screen = GetTouchScreenType();
    for (cMeterWidget* meter : {mUi->mRecordSourceLeftMeter, mUi->mRecordSourceRightMeter}) {
        meter->Init(-12288, 0, METER_STYLE_DEFAULT, nullptr, 4608);
        meter->hide();
    }
    mLeftMeterDriver = new cMeterWidgetDriverWrapper(mUi->mRecordSourceLeftMeter,
                                                     ApplyPrefix(screen, "USB Audio Record Left Meter").mName);
    mRightMeterDriver = new cMeterWidgetDriverWrapper(mUi->mRecordSourceRightMeter,
                                                      ApplyPrefix(screen, "USB Audio Record Right Meter").mName);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cAudioSendReceivePointManager* points = holder != nullptr ? holder->GetAudioSendReceivePointManager() : nullptr;
    if (points == nullptr)
        return;
    // The surface's USB record outputs, 304 left and 305 right, fed over the Velox link.
    cAudioReceivePoint* left = points->GetReceivePoint(VLX_OUTPUT_TARGET, 304);
    cAudioReceivePoint* right = points->GetReceivePoint(VLX_OUTPUT_TARGET, 305);
    if (left != nullptr) {
        connect(left, &cAudioReceivePoint::SendPointHasChanged, this, &cUSBAudioManagerForm::LeftSendPointHasChanged);
        LeftSendPointHasChanged(left);
    }
    if (right != nullptr) {
        connect(right, &cAudioReceivePoint::SendPointHasChanged, this, &cUSBAudioManagerForm::RightSendPointHasChanged);
        RightSendPointHasChanged(right);
    }
}

void cUSBAudioManagerForm::FollowSocketStrip(eSocketStrip strip, void (cUSBAudioManagerForm::*changed)())
{
    if (cSocketProxyManager* proxies = SocketProxies()) {
        const sSocketStripPlace& place = kSocketStripPlaces[strip];
        const cSocketProxyList* list = proxies->GetSockets(place.mDirection, cSocket::LOC_SURFACE_USB);
        if (list != nullptr && place.mPosition < list->size())
            connect(list->begin()[place.mPosition].get(), &cSocketProxy::SocketAudioChanged, this, changed);
    }
    SocketAssignmentChanged(strip);
}

sMeterPoint cUSBAudioManagerForm::GetMeterPoint(const cAudioSendPoint* source)
{
    if (source == nullptr || source->GetChannelStripKey().mChannelStripType == CST_NONE ||
        source->GetSourceType() == SOURCE_DIRECT_OUT)
        return sMeterPoint();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    const cChannel* channel = channels != nullptr ? channels->GetChannel(source->GetChannelStripKey()) : nullptr;
    if (channel == nullptr)
        return sMeterPoint();
    const sMeterPoint main = channel->GetMainMeterPoint();
    if (!source->IsStereoRightHandSide())
        return main;
    sMeterPoint right;
    if (cGUIMeteringUtility::GetRightHandPoint(main, right))
        return right;
    DebugErrTrace(TRACE_HERE, "Cant create a RHS Meter point for eMeterType:%d,  TypeNumber:%d", int(main.mMeterType),
                  int(main.mTypeNumber));
    return sMeterPoint();
}

void cUSBAudioManagerForm::RecordSourceChanged(cAudioReceivePoint* point, bool right)
{
    cMeterWidgetDriverWrapper* driver = right ? mRightMeterDriver : mLeftMeterDriver;
    cMeterWidget* meter = right ? mUi->mRecordSourceRightMeter : mUi->mRecordSourceLeftMeter;
    if (driver == nullptr || point == nullptr)
        return;
    driver->Unlink();
    const sMeterPoint source = GetMeterPoint(point->GetSendPoint());
    const UWORD parameter = source.mMeterType != MT_NONE ? cMeteringUtility::GetParamPoint(source) : UWORD(0);
    meter->setVisible(parameter != 0);
    if (parameter != 0)
        driver->Link(cGUIMeteringUtility::kMeteringRepeater, parameter, 0);
}

cChannelStripWidget* cUSBAudioManagerForm::SocketStrip(eSocketStrip strip) const
{
    return strip >= 0 && strip < SOCKET_STRIPS ? mSocketStrips[size_t(strip)].data() : nullptr;
}

void cUSBAudioManagerForm::SocketAssignmentChanged(eSocketStrip strip)
{
    if (strip < 0 || strip >= SOCKET_STRIPS)
        return;
    QPointer<cChannelStripWidget>& shown = mSocketStrips[size_t(strip)];
    if (shown != nullptr)
        shown->deleteLater();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cSocketProxyManager* proxies = SocketProxies();
    if (proxies == nullptr)
        return;
    const sSocketStripPlace& place = kSocketStripPlaces[strip];
    const QList<cSocket*> sockets = holder->GetSocketManager()->GetSockets(cSocket::LOC_SURFACE_USB, place.mDirection);
    cSocket* socket = place.mPosition < sockets.size() ? sockets.at(place.mPosition) : nullptr;
    const cSocketProxy* proxy = socket != nullptr ? proxies->GetProxyForSocket(socket) : nullptr;
    const cSocket* mapped = proxy != nullptr ? proxy->GetMappedSocket() : nullptr;
    cChannel* channel = mapped != nullptr ? mapped->GetChannel() : nullptr;
    QWidget* panel = strip < PLAYBACK_LEFT ? static_cast<QWidget*>(mUi->mRecordSourcePanel)
                                           : static_cast<QWidget*>(mUi->mPlaybackDestinationPanel);
    shown = channel != nullptr ? new cChannelStripWidget(channel, USBAudioChannelStripWidgetStyle(), panel)
                               : new cChannelStripWidget(sChannelStripKey(), USBAudioChannelStripWidgetStyle(), panel);
    shown->setObjectName(QStringLiteral("USBSocketStrip%1").arg(int(strip)));
    shown->setGeometry(cQRVScreenScaling::GetScaledGeometry(place.mGeometry));
    shown->show();
}

// --- What the form shows ------------------------------------------------------------------------

QString cUSBAudioManagerForm::StatusText() const
{
    return mUi->mMainPanel->Title();
}

bool cUSBAudioManagerForm::AreControlsEnabled() const
{
    for (const cSwitchWidget* button : {mUi->mReverseTrackButton, mUi->mForwardTrackButton, mUi->mStopTrackButton,
                                        mUi->mPlayPauseButton, mUi->mRecordButton})
        if (button->isEnabled())
            return true;
    return false;
}

namespace {

QStringList NamesOf(const cQRVListboxWidget* list)
{
    QStringList names;
    for (cAbstractListItem* item : list->Items())
        if (const auto* file = qobject_cast<const cUSBAudioFileListWidgetPainter*>(item))
            names.append(file->FileName());
    return names;
}

} // namespace

QStringList cUSBAudioManagerForm::PlayList() const
{
    return NamesOf(mPlayList);
}

QStringList cUSBAudioManagerForm::RecordList() const
{
    return NamesOf(mRecordList);
}

int cUSBAudioManagerForm::PlaybackMode() const
{
    return mUi->mPlaybackModeCombo->CurrentIndex();
}

QString cUSBAudioManagerForm::CalculateTimeString(UWORD seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString cUSBAudioManagerForm::GetSampleRateString(ULONG rate)
{
    switch (rate) {
    case 22050: return QStringLiteral("22.05 kHz");
    case 44100: return QStringLiteral("44.1 kHz");
    case 48000: return QStringLiteral("48 kHz");
    case 88200: return QStringLiteral("88.2 kHz");
    case 96000: return QStringLiteral("96 kHz");
    case 192000: return QStringLiteral("192 kHz");
    default: return QString::number(rate) + QStringLiteral(" Hz");
    }
}

void cUSBAudioManagerForm::SetUSBStatusText(const char* text)
{
    SetUSBStatusText(QString::fromLocal8Bit(text));
}

void cUSBAudioManagerForm::SetUSBStatusText(const QString& text)
{
    mUi->mMainPanel->SetTitle(text, ScaledTitleHeight(), Qt::Horizontal, Qt::AlignCenter);
}

void cUSBAudioManagerForm::ClearTexts()
{
    for (cTextDisplay* text : {mUi->mFileNameText, mUi->mTimeElapsedText, mUi->mTimeRemainingText,
                               mUi->mSampleRateAndBitDepthText})
        text->SetText(QString());
}

void cUSBAudioManagerForm::SliderOff()
{
    mUi->mPlaybackSeekSlider->setEnabled(false);
    mUi->mPlaybackSeekSlider->hide();
}

void cUSBAudioManagerForm::SetListsEnabled(bool enabled)
{
    mPlayList->setEnabled(enabled);
    mRecordList->setEnabled(enabled);
}

void cUSBAudioManagerForm::ReleaseLists()
{
    SetListsEnabled(false);
    mPlayList->PublicRequestDisconnection();
    mRecordList->PublicRequestDisconnection();
}

void cUSBAudioManagerForm::EmptyLists()
{
    mPlayList->RemoveAndDeleteAllItems();
    mRecordList->RemoveAndDeleteAllItems();
}

void cUSBAudioManagerForm::SetTransportControlsEnabled(bool playPause, bool record, bool stop, bool skip)
{
    for (cSwitchWidget* button : {mUi->mReverseTrackButton, mUi->mForwardTrackButton, mUi->mStopTrackButton,
                                  mUi->mPlayPauseButton, mUi->mRecordButton})
        button->SetState(0);
    mUi->mStopTrackButton->setEnabled(stop);
    mUi->mPlayPauseButton->setEnabled(playPause);
    mUi->mRecordButton->setEnabled(record && !mDiskFull);
    if (mCurrentList == nullptr)
        return;
    const int count = mCurrentList->Count();
    if (count <= 1) {
        mUi->mForwardTrackButton->setEnabled(false);
        mUi->mReverseTrackButton->setEnabled(false);
        return;
    }
    const int selected = mCurrentList->GetSelectedIndex();
    if (selected == count - 1) {
        mUi->mForwardTrackButton->setEnabled(false);
        mUi->mReverseTrackButton->setEnabled(skip);
    } else {
        mUi->mForwardTrackButton->setEnabled(skip);
        mUi->mReverseTrackButton->setEnabled(skip && selected != 0);
    }
}

void cUSBAudioManagerForm::UpdateNavigationButtons()
{
    if (mCurrentList == nullptr)
        return;
    const int count = mCurrentList->Count();
    if (count <= 1) {
        mUi->mForwardTrackButton->setEnabled(false);
        mUi->mReverseTrackButton->setEnabled(false);
        return;
    }
    const int selected = mCurrentList->GetSelectedIndex();
    mUi->mForwardTrackButton->setEnabled(selected != count - 1);
    mUi->mReverseTrackButton->setEnabled(selected == count - 1 || selected != 0);
}

void cUSBAudioManagerForm::DisableTransportControls()
{
    SetTransportControlsEnabled(false, false, false, false);
    SetListsEnabled(false);
}

void cUSBAudioManagerForm::SetBlinking(cTextDisplay* label, QTimer* timer, bool visible)
{
    label->setVisible(visible);
    if (visible)
        timer->start();
    else
        timer->stop();
}

void cUSBAudioManagerForm::SetTimeRemainingLabelVisible(bool visible)
{
    mUi->mTimeRemainingLabel->setVisible(visible);
}

void cUSBAudioManagerForm::SetPausedLabelVisible(bool visible)
{
    SetBlinking(mUi->mPausedLabel, mPausedTimer, visible);
}

void cUSBAudioManagerForm::SetArmedLabelVisible(bool visible)
{
    SetBlinking(mUi->mArmedLabel, mArmedTimer, visible);
}

void cUSBAudioManagerForm::SetFormatLabelsVisible(bool visible)
{
    SetBlinking(mUi->mFormattingLabel, mFormatTimer, visible);
    mUi->mFormattingProgressBar->setVisible(visible);
    mUi->mFormatPercentLabel->setVisible(visible);
}

// --- States -------------------------------------------------------------------------------------

void cUSBAudioManagerForm::ShowState(eUSBAudioState state, bool unlock)
{
    switch (state) {
    case USB_AUDIO_NO_KEY: NoKeyState(); return;
    case USB_AUDIO_KEY_INCOMPATIBLE: KeyIncompatibleState(); return;
    case USB_AUDIO_CHECKING_FILE_SYSTEM: CheckingFileSystemState(); return;
    case USB_AUDIO_INVALID_FILE_SYSTEM: InvalidFileSystemState(); return;
    case USB_AUDIO_BUILDING_REC_FOLDER: BuildingRecFolderState(); return;
    case USB_AUDIO_BUILDING_PLAY_FOLDER: BuildingPlayFolderState(); return;
    case USB_AUDIO_CHANGING_FOLDER: ChangingFolderState(); return;
    case USB_AUDIO_NO_PLAYBACK_FILE_SET: NoPlaybackFileSetState(unlock); return;
    case USB_AUDIO_INVALID_FILE: InvalidFileState(); return;
    case USB_AUDIO_STOPPED: StoppedState(unlock); return;
    case USB_AUDIO_PAUSED: PausedState(unlock); return;
    case USB_AUDIO_PLAYING: PlayingState(unlock); return;
    case USB_AUDIO_ARMING_RECORD: RecordArmingState(); return;
    case USB_AUDIO_RECORD_ARMED: RecordingArmedState(unlock); return;
    case USB_AUDIO_RECORDING: RecordingState(unlock); return;
    case USB_AUDIO_FORMATTING: FormattingState(); return;
    case USB_AUDIO_RESETTING: ResettingState(); return;
    default: DebugErrTrace(TRACE_HERE, "Unknown USB audio state %d", int(state)); return;
    }
}

void cUSBAudioManagerForm::HideStateLabels()
{
    SetTimeRemainingLabelVisible(false);
    SetPausedLabelVisible(false);
    SetArmedLabelVisible(false);
    SetFormatLabelsVisible(false);
}

void cUSBAudioManagerForm::NoKeyState()
{
    StateCalled();
    SetUSBStatusText("USB - Unplugged");
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    EmptyLists();
    ClearTexts();
    SliderOff();
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

void cUSBAudioManagerForm::KeyIncompatibleState()
{
    StateCalled();
    SetUSBStatusText("Error - Key Incompatible");
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    ClearTexts();
    SliderOff();
}

void cUSBAudioManagerForm::CheckingFileSystemState()
{
    StateCalled();
    SetUSBStatusText("Checking File System...");
    SetTransportControlsEnabled(false, false, false, false);
}

void cUSBAudioManagerForm::InvalidFileSystemState()
{
    StateCalled();
    SetUSBStatusText("Error - Invalid File System");
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(true);
}

void cUSBAudioManagerForm::BuildingRecFolderState()
{
    StateCalled();
    SetUSBStatusText("Building Record Folder...");
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    ReleaseLists();
}

void cUSBAudioManagerForm::BuildingPlayFolderState()
{
    StateCalled();
    SetUSBStatusText("Building Play Folder...");
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    ReleaseLists();
}

void cUSBAudioManagerForm::ChangingFolderState()
{
    StateCalled();
    SetUSBStatusText("Changing Folder State");
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    ClearTexts();
    SliderOff();
}

void cUSBAudioManagerForm::NoPlaybackFileSetState(bool unlock)
{
    StateCalled();
    SetUSBStatusText("No Playback File Set");
    ClearTexts();
    SliderOff();
    if (!unlock)
        return;
    SetTransportControlsEnabled(false, true, false, false);
    mUi->mFormatButton->setEnabled(true);
    SetListsEnabled(true);
}

void cUSBAudioManagerForm::InvalidFileState()
{
    StateCalled();
    SetUSBStatusText("Invalid File");
    SetTransportControlsEnabled(false, true, false, true);
    mUi->mFormatButton->setEnabled(true);
    SetListsEnabled(true);
    ClearTexts();
    SliderOff();
}

void cUSBAudioManagerForm::StoppedState(bool unlock)
{
    StateCalled();
    SetUSBStatusText("Stopped");
    mUi->mFileNameText->SetText(mCurrentFileName);
    mUi->mTimeRemainingText->SetText(mTotalTimeText);
    mUi->mTimeElapsedText->SetText(QStringLiteral("00:00:00"));
    mUi->mPlaybackSeekSlider->setEnabled(false);
    if (!unlock)
        return;
    const bool selection = mPlayList->GetSelectedIndex() >= 0 || mRecordList->GetSelectedIndex() >= 0;
    SetTransportControlsEnabled(selection, true, false, selection);
    mUi->mFormatButton->setEnabled(true);
    SetListsEnabled(true);
    mUi->mStopTrackButton->SetState(1);
}

void cUSBAudioManagerForm::PausedState(bool unlock)
{
    StateCalled();
    SetUSBStatusText("Paused");
    mUi->mPlaybackSeekSlider->setEnabled(false);
    SetPausedLabelVisible(true);
    if (!unlock)
        return;
    SetTransportControlsEnabled(true, false, true, false);
    mUi->mFormatButton->setEnabled(false);
    SetListsEnabled(true);
}

void cUSBAudioManagerForm::PlayingState(bool unlock)
{
    StateCalled();
    SetUSBStatusText("Playing");
    if (!unlock)
        return;
    SetTransportControlsEnabled(true, false, true, true);
    mUi->mFormatButton->setEnabled(false);
    SetListsEnabled(true);
    mUi->mPlayPauseButton->SetState(1);
}

void cUSBAudioManagerForm::RecordArmingState()
{
    StateCalled();
    SetUSBStatusText("Arming...");
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    mUi->mTimeElapsedText->SetText(QString());
    mUi->mTimeRemainingText->SetText(QString());
    SliderOff();
}

void cUSBAudioManagerForm::RecordingArmedState(bool unlock)
{
    StateCalled();
    SetUSBStatusText("Armed");
    SetTimeRemainingLabelVisible(true);
    mUi->mTimeElapsedText->SetText(QStringLiteral("00:00:00"));
    SetArmedLabelVisible(true);
    if (!unlock)
        return;
    SetTransportControlsEnabled(true, false, true, false);
    mUi->mFormatButton->setEnabled(false);
    ReleaseLists();
    mUi->mStopTrackButton->SetState(1);
    mUi->mRecordButton->SetState(1);
}

void cUSBAudioManagerForm::RecordingState(bool unlock)
{
    StateCalled();
    SetUSBStatusText("Recording");
    SetTimeRemainingLabelVisible(true);
    if (!unlock)
        return;
    SetTransportControlsEnabled(false, false, true, false);
    mUi->mFormatButton->setEnabled(false);
    ReleaseLists();
    mUi->mPlayPauseButton->SetState(1);
    mUi->mRecordButton->SetState(1);
}

void cUSBAudioManagerForm::FormattingState()
{
    StateCalled();
    SetUSBStatusText("Formatting...");
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    EmptyLists();
    ClearTexts();
    SliderOff();
    SetFormatLabelsVisible(true);
}

void cUSBAudioManagerForm::ResettingState()
{
    StateCalled();
    SetUSBStatusText("Resetting...");
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    ClearTexts();
    SliderOff();
}

// --- Reports ------------------------------------------------------------------------------------

void cUSBAudioManagerForm::PlaybackModeInitSlot(eUSBAudioPlaybackMode mode)
{
    if (int(mode) > REPEAT_ALL_MODE) {
        DebugErrTrace(TRACE_HERE, "Unknown PlaybackMode %d ignored", int(mode));
        return;
    }
    // The surface's own mode is shown, not sent back to it.
    mShowingSurfaceMode = true;
    mUi->mPlaybackModeCombo->SetCurrentIndex(int(mode));
    mShowingSurfaceMode = false;
}

void cUSBAudioManagerForm::AddFileTo(cQRVListboxWidget* list, const QString& title)
{
    const sFont* font = TextFont().mFont;
    const QFontMetrics metrics(font != nullptr ? font->mFont : list->font());
    const QString elided = metrics.elidedText(title, Qt::ElideRight, std::max(0, list->width() - kListWidthMargin));
    list->AddItemLater(new cUSBAudioFileListWidgetPainter(elided, UWORD(list->Count()), list));
    list->UpdateList();
}

void cUSBAudioManagerForm::AddFileToPlayList(QString title)
{
    AddFileTo(mPlayList, title);
}

void cUSBAudioManagerForm::AddFileToRecList(QString title)
{
    AddFileTo(mRecordList, title);
}

void cUSBAudioManagerForm::TotalTrackTimeSlot(UWORD seconds)
{
    mTotalSeconds = seconds;
    mTotalTimeText = CalculateTimeString(seconds);
    mUi->mTimeRemainingText->SetText(mTotalTimeText);
    SetTimeRemainingLabelVisible(false);
}

void cUSBAudioManagerForm::TimeElapsedSlot(UWORD seconds)
{
    mTimeElapsed = seconds;
    mUi->mTimeElapsedText->SetText(CalculateTimeString(seconds));
}

void cUSBAudioManagerForm::TimeRemainingSlot(UWORD seconds)
{
    mTimeRemaining = seconds;
    mUi->mTimeRemainingText->SetText(CalculateTimeString(seconds));
    SetTimeRemainingLabelVisible(true);
}

void cUSBAudioManagerForm::SampleRateAndBitDepthSlot(ULONG rate, UWORD bits)
{
    mUi->mSampleRateAndBitDepthText->SetText(
        rate == 0 ? QString() : QString::number(bits) + QStringLiteral("bit / ") + GetSampleRateString(rate));
}

void cUSBAudioManagerForm::PlaybackSeekPosUpdate(float fraction)
{
    const float clamped = fraction >= 1.0f ? 1.0f : (fraction > 0.0f ? fraction : 0.0f);
    mSeekPosition = clamped;
    if (!mUi->mPlaybackSeekSlider->isSliderDown())
        mUi->mPlaybackSeekSlider->setValue(int(clamped * float(mUi->mPlaybackSeekSlider->maximum())));
}

void cUSBAudioManagerForm::SetTrackTitleText(QString title)
{
    mUi->mFileNameText->SetText(title);
}

void cUSBAudioManagerForm::SetFormatPercentElapsed(UBYTE percent)
{
    const int clamped = std::min(int(percent), 100);
    mUi->mFormattingProgressBar->setValue(clamped);
    mUi->mFormatPercentLabel->SetText(QString::number(clamped) + QStringLiteral(" %"));
}

void cUSBAudioManagerForm::DiskFull(bool full)
{
    mDiskFull = full;
    // Room again does not light record by itself: whether the state allows recording is the next
    // state call's to say, which the flag no longer holds back.
    if (full) {
        SetUSBStatusText(tr("Disk is full! Cannot record."));
        mUi->mRecordButton->setEnabled(false);
    }
}

void cUSBAudioManagerForm::UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index)
{
    cQRVListboxWidget* list = nullptr;
    switch (folder) {
    case USB_AUDIO_PLAY_FOLDER: list = mPlayList; break;
    case USB_AUDIO_RECORD_FOLDER: list = mRecordList; break;
    default: DebugErrTrace(TRACE_HERE, "Invalid Playback Folder"); return;
    }
    mCurrentList = list;
    if (int(index) < list->Count()) {
        if (const auto* file = qobject_cast<const cUSBAudioFileListWidgetPainter*>(list->ItemAt(index))) {
            mCurrentFileName = file->FileName();
            mUi->mFileNameText->SetText(mCurrentFileName);
        }
        mNotify = false;
        list->SetSelectedIndex(index);
    } else {
        DebugErrTrace(TRACE_HERE, "File %d beyond the %d of folder %d ignored", int(index), list->Count(), int(folder));
    }
    UpdateNavigationButtons();
}

// --- Presses ------------------------------------------------------------------------------------

void cUSBAudioManagerForm::StopButtonPressed()
{
    DisableTransportControls();
    mTransport->StopButtonPressed();
}

void cUSBAudioManagerForm::PlayPauseButtonPressed()
{
    DisableTransportControls();
    mTransport->PlayPauseButtonPressed();
}

void cUSBAudioManagerForm::RecordButtonPressed()
{
    DisableTransportControls();
    mPlayList->PublicRequestDisconnection();
    mRecordList->PublicRequestDisconnection();
    mTransport->RecordButtonPressed();
}

void cUSBAudioManagerForm::Skip(int step)
{
    DisableTransportControls();
    mSkip = true;
    if (mCurrentList != nullptr)
        mCurrentList->SetSelectedIndex(std::max(0, mCurrentList->GetSelectedIndex() + step));
}

void cUSBAudioManagerForm::BackButtonPressed()
{
    Skip(-1);
}

void cUSBAudioManagerForm::ForwardButtonPressed()
{
    Skip(1);
}

void cUSBAudioManagerForm::FormatButtonPressed()
{
    mFormatPopup->Display(UI_LAYER_13);
}

void cUSBAudioManagerForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == mFormatPopup && result == POPUP_RESULT_POSITIVE)
        mTransport->FormatButtonPressed();
}

void cUSBAudioManagerForm::PlaybackModeComboChanged(int index)
{
    if (mShowingSurfaceMode)
        return;
    if (index < 0 || index > REPEAT_ALL_MODE) {
        DebugErrTrace(TRACE_HERE, "Unknown PlaybackMode. Using PLAY_SINGLE_MODE...");
        index = PLAY_SINGLE_MODE;
    }
    mTransport->SetPlaybackMode(eUSBAudioPlaybackMode(index));
}

void cUSBAudioManagerForm::PlaybackAssignPressed()
{
    if (cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog()) {
        dialog->SetTFTState(kOutputsTFTState);
        dialog->SetScreenState(kUSBInputViewState);
    }
}

void cUSBAudioManagerForm::RecordAssignPressed()
{
    if (cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog()) {
        dialog->SetTFTState(kOutputsTFTState);
        dialog->SetScreenState(kUSBOutputViewState);
    }
}

void cUSBAudioManagerForm::FileSelected(cQRVListboxWidget* list, cQRVListboxWidget* other,
                                        eUSBAudioPlaybackFolder folder)
{
    UpdateNavigationButtons();
    if (mTransport->GetCurrentState() == USB_AUDIO_STOPPED)
        DisableTransportControls();
    if (other->GetSelectedIndex() >= 0)
        other->SetNoSelectedItem();
    if (mNotify) {
        const int selected = list->GetSelectedIndex();
        mTransport->SelectedItemChanged(selected >= 0 ? UWORD(selected) : cUSBAudioTouchScreenNetObject::kNoTrack,
                                        folder, mSkip);
    } else {
        mNotify = true;
    }
    mSkip = false;
}

void cUSBAudioManagerForm::SelectedPlayFileChanged()
{
    FileSelected(mPlayList, mRecordList, USB_AUDIO_PLAY_FOLDER);
}

void cUSBAudioManagerForm::SelectedRecFileChanged()
{
    FileSelected(mRecordList, mPlayList, USB_AUDIO_RECORD_FOLDER);
}

void cUSBAudioManagerForm::PlaybackSeekSliderReleased()
{
    const cQRVSlider* slider = mUi->mPlaybackSeekSlider;
    if (slider->maximum() <= 0)
        return;
    mTransport->PlaybackSeekSliderMoved(float(slider->value()) / float(slider->maximum()));
}

void cUSBAudioManagerForm::PlaybackSeekSliderMoved(int value)
{
    const int maximum = mUi->mPlaybackSeekSlider->maximum();
    if (maximum <= 0)
        return;
    mUi->mTimeElapsedText->SetText(CalculateTimeString(UWORD(int(mTotalSeconds) * value / maximum)));
}

void cUSBAudioManagerForm::PausedLabelTimerTimeout()
{
    mUi->mPausedLabel->setVisible(!mUi->mPausedLabel->isVisible());
}

void cUSBAudioManagerForm::ArmedLabelTimerTimeout()
{
    mUi->mArmedLabel->setVisible(!mUi->mArmedLabel->isVisible());
}

void cUSBAudioManagerForm::FormatLabelTimerTimeout()
{
    mUi->mFormattingLabel->setVisible(!mUi->mFormattingLabel->isVisible());
}

#include "moc_USBAudioManagerForm.cpp"
