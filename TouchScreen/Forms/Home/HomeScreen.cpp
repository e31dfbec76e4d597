#include "TouchScreen/Forms/Home/HomeScreen.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"

cHomeScreen::cHomeScreen(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    mHelpTag = QStringLiteral("HomeScreen");
    setObjectName(QStringLiteral("HomeScreen"));
    // The holder's reference lives as long as this form: both go with the touch-screen window.
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        holder->SetHomeScreenForm(this);
    setFocusPolicy(Qt::ClickFocus);
    CreateUI();
}

cHomeScreen::~cHomeScreen() = default;

void cHomeScreen::CreateUI()
{
    mSystemInfoPanel = new cSystemInfoPanel(*this, this);
}

void cHomeScreen::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    mSystemInfoPanel->AboutToHideForm();
}

void cHomeScreen::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    mSystemInfoPanel->AboutToShowForm();
}

void cHomeScreen::SetFormHolder(cFormHolder* holder)
{
    cFormBase::SetFormHolder(holder);
    mSystemInfoPanel->SetFormHolder(holder);
}

#include "moc_HomeScreen.cpp"
