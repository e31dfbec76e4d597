#include "TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewBlock.h"

using namespace OverviewBlock;

namespace {

constexpr UWORD kAssignedParameter = 0x1000;
constexpr UWORD kBypassedParameter = 0x1001;

} // namespace

cInsertOverviewFormDriver::cInsertOverviewFormDriver(const char* name, cInsertOverviewForm& view)
    : cNetObject(name, 0, false, false)
    , mView(view)
{
}

cInsertOverviewFormDriver::~cInsertOverviewFormDriver()
{
    Unregister();
}

void cInsertOverviewFormDriver::EntrypointMessage(cKVNetMessage& message)
{
    if ((message.mMethod == kAssignedParameter || message.mMethod == kBypassedParameter) && message.GetLength() >= 1) {
        const bool on = message.GetDataBufferUBYTE(0) != 0;
        if (message.mMethod == kAssignedParameter)
            Q_EMIT mView.SignalInsertAssigned(on);
        else
            Q_EMIT mView.SignalInsertBypassed(on);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

cInsertOverviewForm::cInsertOverviewForm(bool halfHeight, QWidget* parent)
    : QWidget(parent)
    , mHalfHeight(halfHeight)
{
    setObjectName(QStringLiteral("InsertOverviewForm"));
    setFixedSize(120, halfHeight ? 131 : 267);
    connect(this, &cInsertOverviewForm::SignalInsertAssigned, this, &cInsertOverviewForm::InsertSignaledAssigned,
            Qt::QueuedConnection);
    connect(this, &cInsertOverviewForm::SignalInsertBypassed, this, &cInsertOverviewForm::InsertSignaledBypassed,
            Qt::QueuedConnection);
}

cInsertOverviewForm::~cInsertOverviewForm()
{
    cMessagesPollLocker lock;
    mDriver.reset();
}

void cInsertOverviewForm::Init(const QString& prefix, cChannel::eInsertPoint point, const QString& title)
{
    mPoint = point;
    mPanel = TitledPanel(this, size(), title);
    mBypassedLabel = new cTextDisplay(QString(), LabelFont(), mPanel);
    mBypassedLabel->setObjectName(QStringLiteral("InsertBypassedLabel"));
    mBypassedLabel->setGeometry(14, mHalfHeight ? 37 : 71, 92, 25);
    mAssignedLabel = new cTextDisplay(QString(), LabelFont(), mPanel);
    mAssignedLabel->setObjectName(QStringLiteral("InsertAssignedLabel"));
    mAssignedLabel->setGeometry(14, mHalfHeight ? 68 : 136, 92, 25);
    mLogo = new cImageWidget(mPanel);
    mLogo->setObjectName(QStringLiteral("InsertDynamicsLogo"));
    const QImage logo = cDynamicsImages::Instance() != nullptr ? cDynamicsImages::Instance()->GetTessaLogoSmall() : QImage();
    mLogo->SetImage(logo, cImageWidget::SCALE_MODE_STRETCH);
    mLogo->setFixedSize(logo.size());
    mLogo->setGeometry(36, mHalfHeight ? 97 : 165, 48, 24);
    mLogo->hide();
    InsertSignaledAssigned(false);

    {
        cMessagesPollLocker lock;
        mDriver = std::make_unique<cInsertOverviewFormDriver>(Name(prefix, "%s Insert Overview Form").constData(), *this);
    }
    const QByteArray selector = SelectorPath();
    const bool a = point == cChannel::INSERT_A;
    CreateAssignmentsUtility(selector.constData(), a ? 0x102A : 0x102D, mDriver->GetName(), kAssignedParameter, false,
                             0, 1);
    CreateAssignmentsUtility(selector.constData(), a ? 0x102B : 0x102E, mDriver->GetName(), kBypassedParameter, false,
                             0, 1);

    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cInsertOverviewForm::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
}

cAudioSendPointParent* cInsertOverviewForm::GetCurrentDynamicsUnit() const
{
    if (mChannel == nullptr || !mChannel->HasInserts(mPoint))
        return nullptr;
    const cAudioReceivePoint* ret = mChannel->GetInsertReturnPoint(mPoint);
    const cAudioSendPoint* source = ret != nullptr ? ret->GetSendPoint() : nullptr;
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_DYNAMICS_UNIT)
        return nullptr;
    return source->GetParent();
}

void cInsertOverviewForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || !channel->HasInserts())
        return;
    if (mChannel != nullptr) {
        disconnect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertOverviewForm::SendPointUpdated);
        disconnect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertOverviewForm::ReceivePointUpdated);
    }
    mChannel = channel;
    // Mixes have insert A only.
    if (!channel->IsInput() && mPoint == cChannel::INSERT_B)
        return;
    connect(channel, &cChannel::InsertSendPointUpdated, this, &cInsertOverviewForm::SendPointUpdated);
    connect(channel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertOverviewForm::ReceivePointUpdated);
    UpdateLogo();
}

void cInsertOverviewForm::SendPointUpdated(cChannel* channel)
{
    if (channel != nullptr && channel == mChannel)
        UpdateLogo();
}

void cInsertOverviewForm::ReceivePointUpdated(cChannel* channel)
{
    if (channel != nullptr && channel == mChannel)
        UpdateLogo();
}

void cInsertOverviewForm::UpdateLogo()
{
    mLogo->setVisible(GetCurrentDynamicsUnit() != nullptr);
}

void cInsertOverviewForm::InsertSignaledAssigned(bool assigned)
{
    mAssignedLabel->SetFontStyle(assigned ? ValueFont() : LabelFont());
    mAssignedLabel->SetText(assigned ? Common("Assigned", "Audio source/destination")
                                     : Common("Unassigned", "Audio source/destination"));
    mBypassedLabel->setVisible(assigned);
}

void cInsertOverviewForm::InsertSignaledBypassed(bool bypassed)
{
    mBypassedLabel->SetText(bypassed ? Common("Bypassed", "Processing control") : QString());
}

#include "moc_InsertOverviewForm.cpp"
