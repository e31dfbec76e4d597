#pragma once

class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class QWidget;
class cTabBar;
class cTabWidget;
class cTitleToolbar;

// The Scenes page at the 1024 x 768 design size: the title bar and the tab bar in one row over
// the pane of the active tab.
struct Ui_cScenesTabForm
{
    void setupUi(QWidget* page);

    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    cTitleToolbar* mTitleToolbar = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    cTabBar* mTabBar = nullptr;
    cTabWidget* mTabWidget = nullptr;
};
