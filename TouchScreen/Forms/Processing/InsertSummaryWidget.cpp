#include "TouchScreen/Forms/Processing/InsertSummaryWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>
#include <string>

// The connector pictures live in a static library, so they are registered by hand before the
// first summary is built.
static void RegisterInsertSummaryPictures()
{
    static const bool sRegistered = [] {
        Q_INIT_RESOURCE(InsertSummary);
        return true;
    }();
    Q_UNUSED(sRegistered);
}

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
// The selector's parameters of insert A and B.
constexpr UWORD kInSwitchParameter[2] = {0x102B, 0x102E};
constexpr UWORD kAssignedParameter[2] = {0x102A, 0x102D};

// What each socket location shows: short description, main (input side) and send (output side)
// pictures, I/O port number. Locations without a row show nothing.
struct sLocationLook
{
    const char* mDescription;
    const char* mReturnPicture;
    const char* mSendPicture;
    const char* mPortNumber;
};

constexpr sLocationLook kNoLook = {"", nullptr, nullptr, ""};
constexpr sLocationLook kLocationLooks[cSocket::LOC_KORVO_IO_PORT_C + 1] = {
    {"Surface", ":/In xlr.png", ":/Out xlr.png", ""},  // surface local
    kNoLook,                                           // surface headphones
    {"Surface", ":/RJ.png", ":/RJ.png", ""},           // surface Linx
    {"Surface", ":/I-O Port.png", ":/I-O Port.png", "4"},
    {"Surface", ":/I-O Port.png", ":/I-O Port.png", "5"},
    {"Korvo", ":/In xlr.png", ":/Out xlr.png", ""},    // Korvo local
    {"Korvo", ":/RJ.png", ":/RJ.png", ""},             // Korvo Linx 1/2
    {"Korvo", ":/RJ.png", ":/RJ.png", ""},             // Korvo Linx 3/4
    kNoLook,                                           // Korvo Auvo
    {"Korvo", ":/I-O Port.png", ":/I-O Port.png", "1"},
    {"Korvo", ":/I-O Port.png", ":/I-O Port.png", "2"},
    {"Korvo", ":/I-O Port.png", ":/I-O Port.png", "3"},
};

const sLocationLook& LookOf(int location)
{
    if (location >= 0 && location < int(std::size(kLocationLooks)))
        return kLocationLooks[location];
    // The locations past the I/O ports, and "no socket", show nothing; others are not locations.
    if (location < 0 || location > cInsertSummaryWidget::kNoLocation)
        DebugErrTrace(TRACE_HERE, "Insert summary: socket location %d outside the locations", location);
    return kNoLook;
}

cSocket* SocketOf(cAudioSendPoint* point)
{
    if (point == nullptr || point->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(point->GetParent());
}

cSocket* SocketOf(cAudioReceivePoint* point)
{
    if (point == nullptr || point->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(point->GetParent());
}

int LocationOfSocket(const cSocket* socket)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cSocketProxyManager* proxies = holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
    const cSocketProxy* proxy = socket != nullptr && proxies != nullptr ? proxies->GetProxyForSocket(socket) : nullptr;
    return proxy != nullptr ? int(proxy->GetProxyKey().mLocation) : cInsertSummaryWidget::kNoLocation;
}

// The insert send feeds a real target.
bool FeedsATarget(const cChannel* channel, cChannel::eInsertPoint point)
{
    const cAudioSendPoint* send = channel != nullptr ? channel->GetInsertSendPoint(point) : nullptr;
    const cAudioReceivePoint* first = send != nullptr ? send->GetFirstReceivePoint() : nullptr;
    return first != nullptr && first->GetAudioTarget().mTargetType != INVALID_TARGET;
}

} // namespace

cInsertSummaryWidget::cInsertSummaryWidget(QWidget* parent)
    : QWidget(parent)
{
    RegisterInsertSummaryPictures();
}

cInsertSummaryWidget::~cInsertSummaryWidget()
{
    DisconnectFXUnit();
    // The switch's driver goes with the switch; the assigned driver takes its object off the
    // network under the messages-poll lock itself.
    mAssignedDriver.reset();
}

void cInsertSummaryWidget::Init(cChannel::eInsertPoint point)
{
    if (mPanel != nullptr) {
        DebugErrTrace(TRACE_HERE, "Insert summary %s set up twice", qPrintable(objectName()));
        return;
    }
    if (point != cChannel::INSERT_A && point != cChannel::INSERT_B) {
        DebugErrTrace(TRACE_HERE, "Insert summary for insert point %d: insert A shown", int(point));
        point = cChannel::INSERT_A;
    }
    mPoint = point;
    CreateUI();
    CreateAssignments();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    ChannelChanged(holder != nullptr ? holder->GetCurrentlySelectedChannel() : nullptr);
}

void cInsertSummaryWidget::CreateUI()
{
    setObjectName(QStringLiteral("cInsertSummaryWidget"));
    setWindowTitle(tr("Form"));
    resize(160, 200);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    horizontalLayout->addWidget(mPanel);

    verticalLayout_2 = new QVBoxLayout(mPanel);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    int bottom = 0;
    verticalLayout_2->getContentsMargins(nullptr, nullptr, nullptr, &bottom);
    // Narrow sides: the 140 wide description fits the 160 wide popup's single summary.
    verticalLayout_2->setContentsMargins(1, 41, 1, bottom);
    verticalLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    mLogoLayout = new QHBoxLayout();
    mLogoLayout->setObjectName(QStringLiteral("mLogoLayout"));
    mLogoLayout->setSpacing(0);
    mLogoLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mSendLogo = new cImageWidget(mPanel);
    mSendLogo->setObjectName(QStringLiteral("mSendLogo"));
    mSendLogo->setMinimumSize(56, 45);
    mLogoLayout->addWidget(mSendLogo);
    mSendIOPortNumber = new cTextDisplay(mSendLogo);
    mSendIOPortNumber->setObjectName(QStringLiteral("mSendIOPortNumber"));
    mSendIOPortNumber->setGeometry(20, 20, 16, 16);
    mLogo = new cImageWidget(mPanel);
    mLogo->setObjectName(QStringLiteral("mLogo"));
    mLogo->setMinimumSize(56, 45);
    mLogo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mLogoLayout->addWidget(mLogo);
    mIOPortNumber = new cTextDisplay(mLogo);
    mIOPortNumber->setObjectName(QStringLiteral("mIOPortNumber"));
    mIOPortNumber->setGeometry(20, 20, 16, 16);
    mLogoLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addLayout(mLogoLayout);
    verticalLayout_2->addItem(new QSpacerItem(10, 6, QSizePolicy::Expanding, QSizePolicy::Minimum));

    mDescription = new cTextDisplay(mPanel);
    mDescription->setObjectName(QStringLiteral("mDescription"));
    mDescription->setMinimumSize(140, 40);
    mDescription->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    verticalLayout_2->addWidget(mDescription, 0, Qt::AlignHCenter);
    verticalLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    mInSwitchLayout = new QHBoxLayout();
    mInSwitchLayout->setObjectName(QStringLiteral("mInSwitchLayout"));
    mInSwitchLayout->setSpacing(0);
    mInSwitchLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mInSwitch = new cSwitchWidget(mPanel);
    mInSwitch->setObjectName(QStringLiteral("mInSwitch"));
    mInSwitch->setMinimumSize(55, 30);
    const double scale = cScreenScaling::GetScalingFactor();
    mInSwitch->setFixedSize(int(std::lround(55 * scale)), int(std::lround(30 * scale)));
    mInSwitchLayout->addWidget(mInSwitch);
    mInSwitchLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addLayout(mInSwitchLayout);

    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(cFontManager::StyleOrNone(&cFontManager::mWhite12Bold));
    SetTitle(mPoint == cChannel::INSERT_A ? tr("Insert A") : tr("Insert B"));
    mIOPortNumber->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mBlack8DemiBold));
    mIOPortNumber->SetAlignment(Qt::AlignCenter);
    mSendIOPortNumber->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mBlack8DemiBold));
    mSendIOPortNumber->SetAlignment(Qt::AlignCenter);
    mDescription->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mWhite12));
    mDescription->SetAlignment(Qt::AlignCenter);
    SetSwitchStyleAndFonts(mInSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mInSwitch->SetInverted(true);
    mInSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Out", "Processing control"),
                            QCoreApplication::translate("cUICommonTr", "In", "Processing control"));

    const bool insertA = mPoint == cChannel::INSERT_A;
    mInSwitchDriver = new cSwitchControlDriverWrapper(mInSwitch, insertA ? "Inserts In Insert A" : "Inserts In Insert B");
    mAssignedDriver = std::make_unique<cQtSignalSlotSwitchDriver>(
        insertA ? "Inserts In Insert A Assigned" : "Inserts In Insert B Assigned", 50, true);
    connect(mInSwitch, SIGNAL(Released()), this, SIGNAL(InButtonReleased()));
    connect(mInSwitch, SIGNAL(StateChangedSignal(UBYTE)), this, SIGNAL(InSwitchStateChanged()));
    connect(mAssignedDriver.get(), SIGNAL(ValueChanged(bool)), this, SIGNAL(AssignedChanged()));
}

void cInsertSummaryWidget::CreateAssignments()
{
    const std::string selector = SurfaceObjectPath(kSelector);
    mInSwitchDriver->Link(selector.c_str(), kInSwitchParameter[mPoint], 0, 1);
    mAssignedDriver->Link(selector.c_str(), kAssignedParameter[mPoint], 0, 1, true);
}

void cInsertSummaryWidget::SetTitle(const QString& title)
{
    mTitle = title;
    mPanel->SetTitle(title, 40, Qt::Horizontal, Qt::AlignHCenter);
}

cFXUnit* cInsertSummaryWidget::GetFXUnit() const
{
    return mFXUnit.data();
}

bool cInsertSummaryWidget::GetIn() const
{
    return GetAssigned() && mInSwitch != nullptr && mInSwitch->GetStateProperty() == 0;
}

bool cInsertSummaryWidget::GetAssigned() const
{
    return mAssignedDriver != nullptr && mAssignedDriver->GetValue();
}

void cInsertSummaryWidget::ChannelChanged(cChannel* Channel)
{
    if (!mChannel.isNull())
        disconnect(mChannel.data(), nullptr, this, nullptr);
    mChannel = Channel;
    UpdateLogo();
    if (Channel != nullptr && Channel->HasInserts()) {
        connect(Channel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertSummaryWidget::InsertPointsUpdated);
        connect(Channel, &cChannel::InsertSendPointUpdated, this, &cInsertSummaryWidget::InsertPointsUpdated);
    }
}

void cInsertSummaryWidget::InsertPointsUpdated(cChannel*)
{
    UpdateLogo();
}

void cInsertSummaryWidget::FXUnitTypeChanged(cFXUnit*)
{
    UpdateLogo();
}

void cInsertSummaryWidget::DisconnectFXUnit()
{
    if (!mFXUnit.isNull())
        disconnect(mFXUnit.data(), nullptr, this, nullptr);
    mFXUnit = nullptr;
}

bool cInsertSummaryWidget::CheckFullAssignment() const
{
    const cChannel* channel = mChannel.data();
    if (channel == nullptr)
        return false;
    if (mPoint == cChannel::INSERT_A ? !channel->HasInserts() : channel->InternalType() != cChannel::INTERNAL_INPUT)
        return false;
    if (!FeedsATarget(channel, mPoint))
        return false;
    if (channel->IsStereo() && !FeedsATarget(channel->GetPairedChannel(), mPoint))
        return false;
    const cAudioReceivePoint* ret = channel->GetInsertReturnPoint(mPoint);
    const cAudioSendPoint* source = ret != nullptr ? ret->GetSendPoint() : nullptr;
    return source != nullptr && source->GetAudioSource().mSourceType != SOURCE_MUTED_CHANNEL;
}

void cInsertSummaryWidget::HideAll()
{
    mLogo->hide();
    mDescription->hide();
    mIOPortNumber->hide();
    mInSwitch->hide();
    mSendLogo->hide();
    mSendIOPortNumber->hide();
}

void cInsertSummaryWidget::UpdateLogo()
{
    if (mPanel == nullptr)
        return;
    cChannel* channel = mChannel.data();
    if (channel == nullptr || !channel->HasInserts()) {
        DisconnectFXUnit();
        HideAll();
        return;
    }
    if (mPoint == cChannel::INSERT_A)
        SetTitle(channel->IsInput() ? tr("Insert A") : tr("Insert"));

    if (!CheckFullAssignment()) {
        if (GetAssigned()) {
            mDescription->SetText(tr("Partially\nAssigned!"));
            mInSwitch->show();
        } else {
            mDescription->SetText(QCoreApplication::translate("cUICommonTr", "Unassigned"));
            mInSwitch->hide();
        }
        DisconnectFXUnit();
        mLogo->hide();
        mDescription->show();
        mIOPortNumber->hide();
        mSendLogo->hide();
        mSendIOPortNumber->hide();
        return;
    }

    cAudioSendPoint* source = channel->GetInsertReturnPoint(mPoint)->GetSendPoint();
    switch (source->GetParentType()) {
    case AUDIO_POINT_PARENT_FX_UNIT: {
        auto* unit = dynamic_cast<cFXUnit*>(source->GetParent());
        if (unit == nullptr) {
            DebugErrTrace(TRACE_HERE, "Insert summary: an FX unit's point without its unit");
            break;
        }
        if (unit != mFXUnit.data()) {
            DisconnectFXUnit();
            mFXUnit = unit;
        }
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cFXImages* images = holder != nullptr ? holder->GetFXImages() : nullptr;
        const QPixmap logo =
            images != nullptr ? QPixmap::fromImage(images->GetFXUnitLogo(unit->GetSFXUnitType().mType)) : QPixmap();
        connect(unit, &cFXUnit::EFXUnitTypeChanged, this, &cInsertSummaryWidget::FXUnitTypeChanged,
                Qt::UniqueConnection);
        ShowUnit(logo, QStringLiteral("FX Unit %1").arg(unit->GetFXUnitNumber() + 1));
        return;
    }
    case AUDIO_POINT_PARENT_DYNAMICS_UNIT: {
        auto* unit = dynamic_cast<cDynamicsUnitClient*>(source->GetParent());
        if (unit == nullptr) {
            DebugErrTrace(TRACE_HERE, "Insert summary: a Tessa unit's point without its unit");
            break;
        }
        const int number = unit->GetUnitNumber() + 1;
        DisconnectFXUnit();
        cDynamicsImages* images = cDynamicsImages::Instance();
        ShowUnit(images != nullptr ? QPixmap::fromImage(images->GetTessaLogo()) : QPixmap(),
                 channel->IsStereo() ? QStringLiteral("Tessa: %1/%2").arg(number).arg(number + 1)
                                     : QStringLiteral("Tessa: %1").arg(number));
        return;
    }
    case AUDIO_POINT_PARENT_SOCKET:
        ShowSockets();
        return;
    default:
        break;
    }
    DisconnectFXUnit();
    HideAll();
}

void cInsertSummaryWidget::ShowUnit(const QPixmap& logo, const QString& description)
{
    // A unit's logo is wider than a connector: fitted into the description's width.
    if (!logo.isNull())
        mLogo->SetPixmap(logo.scaled(mDescription->minimumWidth(), mLogo->minimumHeight(), Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation),
                         cImageWidget::SCALE_MODE_FIXED);
    mDescription->SetText(description);
    mLogo->show();
    mDescription->show();
    mIOPortNumber->hide();
    mInSwitch->show();
    mSendLogo->hide();
    mSendIOPortNumber->hide();
}

void cInsertSummaryWidget::ShowSockets()
{
    cChannel* channel = mChannel.data();
    const int send = LocationOfReceivePointOwner(channel->GetInsertSendPoint(mPoint)->GetFirstReceivePoint());
    const int ret = LocationOfSendPointOwner(channel->GetInsertReturnPoint(mPoint)->GetSendPoint());
    const cChannel* pair = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    const cAudioSendPoint* pairSend = pair != nullptr ? pair->GetInsertSendPoint(mPoint) : nullptr;
    const int rightSend =
        pairSend != nullptr ? LocationOfReceivePointOwner(pairSend->GetFirstReceivePoint()) : kNoLocation;

    const QString sendText = GetShortLocationDescription(send);
    const QString returnText = GetShortLocationDescription(ret);
    QString text = sendText;
    if (returnText != sendText) {
        text += QStringLiteral("/") + returnText + QStringLiteral("!");
    } else if (pair != nullptr) {
        const QString rightText = GetShortLocationDescription(rightSend);
        if (rightText != sendText)
            text += QStringLiteral("/") + rightText + QStringLiteral("!");
    }
    mDescription->SetText(text);
    mLogo->SetPixmap(GetPixmapForLocation(ret, false), cImageWidget::SCALE_MODE_FIXED);
    mIOPortNumber->SetText(GetIOPortNumber(ret));
    if (send == ret) {
        mSendLogo->hide();
        mSendIOPortNumber->hide();
    } else {
        mSendLogo->SetPixmap(GetPixmapForLocation(send, true), cImageWidget::SCALE_MODE_FIXED);
        mSendIOPortNumber->SetText(GetIOPortNumber(send));
        mSendLogo->show();
        mSendIOPortNumber->show();
    }
    DisconnectFXUnit();
    mDescription->show();
    mLogo->show();
    mIOPortNumber->show();
    mInSwitch->show();
}

int cInsertSummaryWidget::LocationOfSendPointOwner(const cAudioSendPoint* point) const
{
    return LocationOfSocket(SocketOf(const_cast<cAudioSendPoint*>(point)));
}

int cInsertSummaryWidget::LocationOfReceivePointOwner(const cAudioReceivePoint* point) const
{
    return LocationOfSocket(SocketOf(const_cast<cAudioReceivePoint*>(point)));
}

QString cInsertSummaryWidget::GetShortLocationDescription(int location) const
{
    return QString::fromLatin1(LookOf(location).mDescription);
}

QPixmap cInsertSummaryWidget::GetPixmapForLocation(int location, bool send) const
{
    const char* picture = send ? LookOf(location).mSendPicture : LookOf(location).mReturnPicture;
    return picture != nullptr ? QPixmap(QString::fromLatin1(picture)) : QPixmap();
}

QString cInsertSummaryWidget::GetIOPortNumber(int location) const
{
    return QString::fromLatin1(LookOf(location).mPortNumber);
}

#include "moc_InsertSummaryWidget.cpp"
