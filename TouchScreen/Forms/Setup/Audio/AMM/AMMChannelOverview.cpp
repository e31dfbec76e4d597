#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelOverview.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/UserControlMeter.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/internal/AMMManagerAccess.h"

#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {

constexpr UWORD kOnParameter = 0x1000;
constexpr UWORD kChairParameter = 0x1001;
constexpr UWORD kSoloParameter = 0x1002;
constexpr UWORD kMuteParameter = 0x1003;
constexpr UWORD kBypassParameter = 0x1004;
constexpr UWORD kNOMModeParameter = 0x1005;
constexpr UWORD kNumberOfParameters = 6;


constexpr int kColumnWidth = 8;
constexpr int kColumnHeight = 91;
constexpr int kGroupWidth = 82;
constexpr int kGroupHeight = 98;
constexpr int kColumns = 8;

QColor NoChannelColour()
{
    QColor colour = QColor(9, 26, 31).lighter(150);
    colour.setAlpha(150);
    return colour;
}

} // namespace

cAMMChannelOverview::cAMMChannelOverview(const char* netObjectName, UBYTE index, const cControlData& controlData,
                                         QWidget* parent)
    : QWidget(parent)
    , cNetObject(netObjectName, kNumberOfParameters, false, false)
    , cControlData(controlData)
    , mIndex(index)
    , mManager(AMMManager())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    TakeChannel();
    CreateUI();
    CreateDrivers();
    mHoldUpdates = true;
    CreateAssignments(0);
    if (mManager != nullptr) {
        connect(mManager, &cUIAutoMicMixerManager::NumberOfAMMsChanged, this,
                &cAMMChannelOverview::NumberOfAMMsChanged, Qt::QueuedConnection);
        connect(mManager, &cUIAutoMicMixerManager::AMMInputsChanged, this, &cAMMChannelOverview::AMMInputsChanged,
                Qt::QueuedConnection);
    }
    CheckStateSlot();
    connect(this, &cAMMChannelOverview::CheckStateSignal, this, &cAMMChannelOverview::CheckStateSlot,
            Qt::QueuedConnection);
}

cAMMChannelOverview::~cAMMChannelOverview()
{
    Unregister();
}

void cAMMChannelOverview::TakeChannel()
{
    mChannel = nullptr;
    mAMMNumber = kNoAMM;
    if (mManager == nullptr)
        return;
    const sChannelStripKey key = mManager->GetChannelStripKeyFromIndex(mIndex);
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    if (key.mChannelStripType == CST_INPUT && channels != nullptr)
        mChannel = channels->GetChannel(key);
    mAMMNumber = mManager->GetAMMNumberFromIndex(mIndex);
}

void cAMMChannelOverview::CreateUI()
{
    setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, kColumnWidth, kColumnHeight).size());
    mMeter = new cUserControlMeter(GetControlFlags(), this);
    mMeter->setGeometry(cQRVScreenScaling::GetScaledGeometry(2, 0, 4, 80));
    mMeter->Init(QPixmap::fromImage(AMMImage(&cAMMImages::GetSmallMeterOff)),
                 QPixmap::fromImage(AMMImage(&cAMMImages::GetSmallMeterOn)),
                 QPixmap::fromImage(AMMImage(&cAMMImages::GetSmallMeterDisabled)), 1, 1, true);
    mGreyCover = new cColouredWidget(this, NoChannelColour());
    mGreyCover->setGeometry(mMeter->geometry());
    mGreyCover->hide();
}

void cAMMChannelOverview::CreateDrivers()
{
    char name[64];
    std::snprintf(name, sizeof(name), "AMM Channel Overview Widget %d Fader Driver", int(mIndex));
    const sScreenObjectName prefixed = ApplyPrefix(GetTouchScreenType(), name);
    mMeterDriver = new cUserControlDriverWrapper(&FORMAT_GAIN_DB_1DP, mMeter, prefixed.mName, 0x5800, 0x8A00, true,
                                                 nullptr, cUserControl::LINEAR);
}

void cAMMChannelOverview::CreateAssignments(UBYTE remove)
{
    if (mChannel == nullptr || mAMMNumber >= kNoAMM)
        return;
    const UWORD input = mChannel->Key().mChannelStripTypeNumber;
    const char* manager = cUIAutoMicMixerManager::kObjectName;
    const char* self = GetName();
    CreateAssignmentsUtility(manager, UWORD(AMMManagerParameters::kOn + input), self, kOnParameter, false, remove, 1);
    CreateAssignmentsUtility(manager, UWORD(AMMManagerParameters::kChair + input), self, kChairParameter, false, remove, 1);
    CreateAssignmentsUtility(manager, UWORD(AMMManagerParameters::kSolo + input), self, kSoloParameter, false, remove, 1);
    CreateAssignmentsUtility(manager, UWORD(AMMManagerParameters::kMute + input), self, kMuteParameter, false, remove, 1);
    CreateAssignmentsUtility(manager, UWORD(AMMManagerParameters::kBypass + mAMMNumber), self, kBypassParameter, false, remove, 1);
    CreateAssignmentsUtility(manager, AMMManagerParameters::kNOMMode, self, kNOMModeParameter, false, remove, 1);
    mMeterDriver->Link(manager, UWORD(AMMManagerParameters::kGain + input), remove, false);
}

void cAMMChannelOverview::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < kOnParameter || method > kNOMModeParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "Empty value for 0x%X of %s", unsigned(method), GetName());
        return;
    }
    const bool value = message.GetDataBufferUBYTE(0) != 0;
    switch (method) {
    case kOnParameter: mOn = value; break;
    case kChairParameter: mChair = value; break;
    case kSoloParameter: mSolo = value; break;
    case kMuteParameter: mMute = value; break;
    case kBypassParameter: mBypass = value; break;
    default:
        // The mode's link is made last: its value ends a relink.
        mNOMMode = value;
        mHoldUpdates = false;
        Q_EMIT CheckStateSignal();
        return;
    }
    if (!mHoldUpdates)
        Q_EMIT CheckStateSignal();
}

void cAMMChannelOverview::CheckStateSlot()
{
    if (mChannel != nullptr) {
        mHasChannel = true;
        mGreyCover->hide();
        mMeter->show();
        if (mBypass) {
            mOuterColour = QColor(255, 255, 0);
            mInnerColour = QColor(0, 0, 0);
            mMeter->SetBypassed(true);
        } else {
            if (!mOn) {
                mOuterColour = QColor(0, 0, 0);
                mMeter->SetBypassed(true);
            } else if (mMute) {
                mOuterColour = QColor(255, 0, 0);
                mMeter->SetBypassed(true);
            } else {
                mOuterColour = QColor(32, 255, 32);
                mMeter->SetBypassed(false);
            }
            if (mNOMMode && mSolo)
                mInnerColour = QColor(241, 196, 15);
            else if (mNOMMode && mChair)
                mInnerColour = QColor(50, 200, 50);
            else
                mInnerColour = QColor(0, 0, 0);
        }
        mOuterColour.setAlpha(255);
    } else {
        mOuterColour = NoChannelColour();
        mHasChannel = false;
        mGreyCover->show();
        mMeter->hide();
    }
    cDrawingUtility::Update(this);
}

void cAMMChannelOverview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const int w = width();
    const QRect square(0, height() - w, w, w);
    painter.fillRect(square, mOuterColour);
    if (mHasChannel) {
        const int inset = int(std::lround(cScreenScaling::GetScalingFactor()));
        painter.fillRect(square.adjusted(inset, inset, -inset, -inset), mInnerColour);
    }
}

void cAMMChannelOverview::Relink()
{
    ++mRelinks;
    mHoldUpdates = true;
    CreateAssignments(1);
    TakeChannel();
    CreateAssignments(0);
    Q_EMIT CheckStateSignal();
}

void cAMMChannelOverview::AMMInputsChanged()
{
    if (mChannel != nullptr && mManager != nullptr && mManager->GetChannelStripKeyFromIndex(mIndex) == mChannel->Key())
        return;
    Relink();
}

void cAMMChannelOverview::NumberOfAMMsChanged(UBYTE)
{
    Relink();
}

cAMMOverviewWidget::cAMMOverviewWidget(UBYTE groupIndex, const cControlData& controlData, QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
    , cControlData(controlData)
    , mGroupIndex(groupIndex)
{
    setStyleSheet(QStringLiteral("background-color: rgba(255,50,0,50)"));
    setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, kGroupWidth, kGroupHeight).size());
    mPressArea = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mPressArea->setGeometry(rect());
    mPressArea->setObjectName(QStringLiteral("AMMOvervewWidget%1").arg(groupIndex));
    mPressArea->SetMouseReportingEnabled(true);
    connect(mPressArea, &cColouredWidget::Pressed, this, &cAMMOverviewWidget::BackgroundPressed);
    mHighlight = new cColouredWidget(this, QColor(70, 113, 115));
    mHighlight->setGeometry(rect());
    mHighlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    mHighlight->hide();

    cMessagesPollLocker lock;
    for (int column = 0; column < kColumns; ++column) {
        const int index = groupIndex * kColumns + column;
        char name[64];
        std::snprintf(name, sizeof(name), "AMM Channel Overview Widget %d", index);
        const sScreenObjectName prefixed = ApplyPrefix(GetTouchScreenType(), name);
        mColumns[column] = new cAMMChannelOverview(prefixed.mName, UBYTE(index), controlData, this);
        mColumns[column]->move(cQRVScreenScaling::GetScaledGeometry(10 * column + 2, 3, 0, 0).topLeft());
    }
}

cAMMOverviewWidget::~cAMMOverviewWidget()
{
    // The columns' net objects leave the registry while the syscall thread cannot reach them.
    AboutToBeDestroyed();
}

void cAMMOverviewWidget::AboutToBeDestroyed()
{
    cMessagesPollLocker lock;
    for (cAMMChannelOverview*& column : mColumns) {
        delete column;
        column = nullptr;
    }
}

void cAMMOverviewWidget::BackgroundPressed()
{
    Q_EMIT Pressed(mGroupIndex);
}

void cAMMOverviewWidget::SetAppearsSelected(bool selected)
{
    mHighlight->setVisible(selected);
}

bool cAMMOverviewWidget::AppearsSelected() const
{
    return !mHighlight->isHidden();
}

cAMMChannelOverview* cAMMOverviewWidget::Column(int column) const
{
    return column >= 0 && column < kColumns ? mColumns[column] : nullptr;
}

#include "moc_AMMChannelOverview.cpp"
