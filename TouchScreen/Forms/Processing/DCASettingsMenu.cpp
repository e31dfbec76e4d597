#include "TouchScreen/Forms/Processing/DCASettingsMenu.h"

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <string>

void Ui_cDCASettingsMenu::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cDCASettingsMenu"));
    form->resize(270, 180);
    form->setWindowTitle(QString());
    mDCAZeroLabel = new cTextDisplay(form);
    mDCAZeroLabel->setObjectName(QStringLiteral("mDCAZeroLabel"));
    mDCAZeroLabel->setGeometry(74, 60, 121, 36);
    mDCAZeroSwitch = new cSwitchWidget(form);
    mDCAZeroSwitch->setObjectName(QStringLiteral("mDCAZeroSwitch"));
    mDCAZeroSwitch->setGeometry(110, 110, 50, 40);
}

cDCASettingsMenu::cDCASettingsMenu(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("DCASettingsMenu"));
    mUi.setupUi(this);
    mUi.mDCAZeroLabel->SetFontStyle(cTouchScreenFontManager::Instance()->White10());
    mUi.mDCAZeroLabel->SetAlignment(Qt::AlignCenter);
    mUi.mDCAZeroLabel->SetText(tr("DCA Fader\nto Zero dB"));
    SetSwitchStyleAndFonts(mUi.mDCAZeroSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mUi.mDCAZeroSwitch->SetLabelText(tr("Off"), tr("On"));

    mBindings = std::make_unique<cBindingTable>("DCA Settings", GetTouchScreenType(), GetExternalControllerManager());
    mBindings->SetRemotePath(RackObjectPath(kRackObject));
    mBindings->AddRow(sBindingRow::Switch(mUi.mDCAZeroSwitch, "DCA Settings Zero Fader", kForceToZeroParam).Stride(1));
    mBindings->Bind(this, -1);

    mPermissionBlock = new cPermissionBlockingWidget(this, eUserPermissions(kPermission), true);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cDCASettingsMenu::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
}

// The driver goes first, under the messages-poll lock, while its switch still stands.
cDCASettingsMenu::~cDCASettingsMenu()
{
    mBindings.reset();
}

cSwitchControlDriverWrapper* cDCASettingsMenu::GetSwitchDriver() const
{
    return mBindings != nullptr ? mBindings->Wrapper<cSwitchControlDriverWrapper>(0) : nullptr;
}

bool cDCASettingsMenu::IsDCAStrip(const cChannel* channel)
{
    return channel != nullptr && channel->GetChannelStripKey().mChannelStripType == CST_DCA;
}

void cDCASettingsMenu::CreateAssignments(bool remove)
{
    if (remove) {
        mBindings->Relink(-1);
        return;
    }
    if (IsDCAStrip(mChannel))
        mBindings->Relink(mChannel->GetChannelStripKey().mChannelStripTypeNumber);
}

void cDCASettingsMenu::ChangeChannel(cChannel* Channel)
{
    // The table takes the old link away before it asks for the new one.
    mChannel = Channel;
    if (IsDCAStrip(Channel))
        CreateAssignments(false);
    else
        CreateAssignments(true);
}

#include "moc_DCASettingsMenu.cpp"
