#include "TouchScreen/Forms/Processing/InsertsInForm.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/Processing/InsertSummaryWidget.h"
#include "TouchScreen/Forms/Processing/InsertsInPopup.h"

#include <QHBoxLayout>

#include <string>

namespace {

constexpr const char* kInLED = "Control Surface Insert In Switch LED";
constexpr const char* kAssignedLED = "Control Surface Insert Assigned LED";

const sFontStyle& TitleFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite14Bold);
}

} // namespace

cInsertsInForm::cInsertsInForm(cInsertsInPopup* popup)
    : cFormBase(popup)
    , mPopup(popup)
{
    setObjectName(QStringLiteral("InsertsInForm"));
}

// The summaries are Qt children; the LED drivers take their objects off the network themselves.
cInsertsInForm::~cInsertsInForm()
{
    if (!mChannel.isNull())
        disconnect(mChannel.data(), nullptr, this, nullptr);
    mInLEDDriver.reset();
    mAssignedLEDDriver.reset();
}

void cInsertsInForm::Init()
{
    CreateUI();
    CreateAssignments();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    ChannelChanged(holder != nullptr ? holder->GetCurrentlySelectedChannel() : nullptr);
}

int cInsertsInForm::CountInserts(const cChannel* channel)
{
    if (channel == nullptr)
        return 0;
    return channel->IsInput() ? 2 : 1;
}

void cInsertsInForm::CreateUI()
{
    setWindowTitle(tr("Form"));
    resize(400, 300);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    horizontalLayout->addWidget(mPanel);
    horizontalLayout_2 = new QHBoxLayout(mPanel);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    int left = 0, top = 0, right = 0, bottom = 0;
    horizontalLayout_2->getContentsMargins(&left, &top, &right, &bottom);
    horizontalLayout_2->setContentsMargins(left, 41, right, bottom);
    mInsertASummary = new cInsertSummaryWidget(mPanel);
    mInsertASummary->setObjectName(QStringLiteral("mInsertASummary"));
    horizontalLayout_2->addWidget(mInsertASummary);
    mInsertBSummary = new cInsertSummaryWidget(mPanel);
    mInsertBSummary->setObjectName(QStringLiteral("mInsertBSummary"));
    horizontalLayout_2->addWidget(mInsertBSummary);

    mPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(TitleFont());
    SetTitle(tr("Inserts"));
    mInsertASummary->Init(cChannel::INSERT_A);
    mInsertBSummary->Init(cChannel::INSERT_B);
    mInLEDDriver = std::make_unique<cQtSignalSlotSwitchDriver>("Inserts In LED", 50, true);
    mAssignedLEDDriver = std::make_unique<cQtSignalSlotSwitchDriver>("Insert Surface Assigned LED Driver", 50, true);

    for (cInsertSummaryWidget* summary : {mInsertASummary, mInsertBSummary}) {
        connect(summary, &cInsertSummaryWidget::InButtonReleased, this, [this] { InButtonReleased(); });
        connect(summary, &cInsertSummaryWidget::InSwitchStateChanged, this, [this] { UpdateSwitchLED(); });
        connect(summary, &cInsertSummaryWidget::AssignedChanged, this, [this] { UpdateSurfaceAssignedLED(); });
        connect(summary, &cInsertSummaryWidget::AssignedChanged, this, [this] { UpdateSwitchLED(); });
    }
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::ChannelChanged, this, [this](cChannel* channel) { ChannelChanged(channel); });
}

void cInsertsInForm::CreateAssignments()
{
    mInLEDDriver->Link(SurfaceObjectPath(kInLED).c_str(), 0x1000, 0, 1, true);
    mAssignedLEDDriver->Link(SurfaceObjectPath(kAssignedLED).c_str(), 0x1000, 0, 1, true);
}

void cInsertsInForm::SetTitle(const QString& title)
{
    mTitle = title;
    mPanel->SetTitle(title);
}

void cInsertsInForm::ChannelChanged(cChannel* Channel)
{
    const int count = CountInserts(Channel);
    if (count != CountInserts(mChannel.data())) {
        setFixedSize(160 * count, 220);
        mPopup->ResizeToChild();
    }
    if (!mChannel.isNull())
        disconnect(mChannel.data(), nullptr, this, nullptr);
    mChannel = Channel;
    mInsertASummary->ChannelChanged(Channel);
    mInsertBSummary->ChannelChanged(Channel != nullptr && Channel->IsInput() ? Channel : nullptr);
    if (Channel != nullptr && Channel->HasInserts()) {
        connect(Channel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertsInForm::InsertPointsUpdated);
        connect(Channel, &cChannel::InsertSendPointUpdated, this, &cInsertsInForm::InsertPointsUpdated);
        mInsertBSummary->setVisible(Channel->IsInput());
        SetTitle(tr("%1 Inserts").arg(Channel->ShortName()));
    } else {
        mPopup->Close();
    }
    UpdateSwitchLED();
    UpdateSurfaceAssignedLED();
}

void cInsertsInForm::InButtonReleased()
{
    UpdateSwitchLED();
}

void cInsertsInForm::InsertPointsUpdated(cChannel*)
{
    UpdateSwitchLED();
    UpdateSurfaceAssignedLED();
}

void cInsertsInForm::UpdateSwitchLED()
{
    const cChannel* channel = mChannel.data();
    bool on = false;
    if (channel != nullptr && channel->HasInserts())
        on = mInsertASummary->GetIn() || (channel->IsInput() && mInsertBSummary->GetIn());
    mInLEDDriver->setValue(on);
}

void cInsertsInForm::UpdateSurfaceAssignedLED()
{
    const cChannel* channel = mChannel.data();
    bool assigned = false;
    if (channel != nullptr && channel->HasInserts())
        assigned = mInsertASummary->GetAssigned() || (channel->IsInput() && mInsertBSummary->GetAssigned());
    mInsertASummary->UpdateLogo();
    mInsertBSummary->UpdateLogo();
    mAssignedLEDDriver->setValue(assigned);
}

#include "moc_InsertsInForm.cpp"
