#include "TouchScreen/Forms/Routing/RoutingForm.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/Processing/DCASettingsMenu.h"
#include "TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "TouchScreen/Forms/Routing/RoutingScreenResources.h"

#include <QColor>
#include <QHBoxLayout>

namespace {

constexpr int kFormWidth = 790;
constexpr int kFormHeight = 600;
constexpr int kMenuWidth = 270;
constexpr int kMenuHeight = 180;
// The menu's area starts under the screen's title bar.
constexpr int kSetupTop = 40;
const QString kSetupHelp = QStringLiteral("DirectOutSourceSetup");

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

bool HasSetupMenu(const cChannel* channel)
{
    if (channel == nullptr)
        return false;
    const eChannelStripType type = channel->GetChannelStripKey().mChannelStripType;
    return type == CST_INPUT || type == CST_DCA;
}

} // namespace

cRoutingForm::cRoutingForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("RoutingForm"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view loads its QML as it is made.
    InitRoutingScreenResources();
    mRoutingView = new cRoutingQuickWidget(*this, this);
    layout->addWidget(mRoutingView);
    setFixedSize(cQRVScreenScaling::Scaled(kFormWidth), cQRVScreenScaling::Scaled(kFormHeight));

    CreateSetupMenuPopup();

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cRoutingForm::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

cRoutingForm::~cRoutingForm() = default;

void cRoutingForm::CreateSetupMenuPopup()
{
    const QString title = tr("Routing Options");
    const QSize panel = cQRVScreenScaling::GetScaledGeometry(0, 0, kMenuWidth, kMenuHeight).size();
    auto* menu = new cFormContextMenu(panel, this, title, Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    SetContextMenu(menu);
    menu->SetMenuPanelTitle(title);
    menu->mHelpTag = kSetupHelp;

    QWidget* content = menu->mMenuPanel;
    mDirectOutMenu = new cDirectOutSourceSelectMenu(*this, content);
    mDCAMenu = new cDCASettingsMenu(*this, content);
    for (cFormBase* menu : {static_cast<cFormBase*>(mDirectOutMenu), static_cast<cFormBase*>(mDCAMenu)}) {
        cQRVScreenScaling::ScaleWidgetUIChildren(menu);
        menu->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, kMenuWidth, kMenuHeight));
        menu->show();
    }
    AddChildForm(mDirectOutMenu);
    AddChildForm(mDCAMenu);
}

cFormContextMenu* cRoutingForm::SetupMenu() const
{
    return qobject_cast<cFormContextMenu*>(GetContextMenu());
}

void cRoutingForm::ChangeChannel(cChannel* Channel)
{
    cFormContextMenu* menu = SetupMenu();
    if (menu == nullptr)
        return;
    if (HasSetupMenu(Channel)) {
        menu->ConnectSetupSwitch(true);
        const eChannelStripType type = Channel->GetChannelStripKey().mChannelStripType;
        const bool typeChanged =
            mPreviousChannel != nullptr && mPreviousChannel->GetChannelStripKey().mChannelStripType != type;
        cFormBase* shown = type == CST_INPUT ? static_cast<cFormBase*>(mDirectOutMenu) : mDCAMenu;
        cFormBase* hidden = type == CST_INPUT ? static_cast<cFormBase*>(mDCAMenu) : mDirectOutMenu;
        shown->show();
        hidden->hide();
        if (typeChanged && IsShowing()) {
            shown->AboutToShowForm();
            hidden->AboutToHideForm();
        }
    } else {
        menu->ColouredWidgetVisibility(false);
        menu->ConnectSetupSwitch(false);
        if (menu->IsOpen())
            menu->ExternalCloseRequest(QPoint(0, 0));
    }
    mPreviousChannel = Channel;
}

void cRoutingForm::AboutToShowForm()
{
    mDirectOutMenu->AboutToShowForm();
    mDCAMenu->AboutToShowForm();
    cFormBase::AboutToShowForm();
}

void cRoutingForm::AboutToHideForm()
{
    mDirectOutMenu->AboutToHideForm();
    mDCAMenu->AboutToHideForm();
    cFormBase::AboutToHideForm();
}

QRect cRoutingForm::GetContextMenuSetupGeometry()
{
    const double factor = Factor();
    return QRect(0, int(kSetupTop * factor), int(kFormWidth * factor), int(kFormHeight * factor));
}

cHelpLinkedObject* cRoutingForm::GetLinkedChild() const
{
    const cFormContextMenu* menu = SetupMenu();
    if (menu != nullptr && menu->IsOpen())
        return cFormBase::GetLinkedChild();
    return mRoutingView;
}

#include "moc_RoutingForm.cpp"
