#include "TouchScreen/Forms/Unconnected/HomeScreen.h"

#include "TouchScreen/Forms/Unconnected/SystemInfoPanel.h"

cHomeScreen::cHomeScreen(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Home"), controlData, parent)
    , mSystemInfoPanel(new cSystemInfoPanel(this))
{
    mSystemInfoPanel->hide();
}

cHomeScreen::~cHomeScreen() = default;

#include "moc_HomeScreen.cpp"
