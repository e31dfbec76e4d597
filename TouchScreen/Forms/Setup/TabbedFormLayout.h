#pragma once

class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class cMetaTabWidget;
class cTabWidget;
class cTitleToolbar;

// A set-up page at the 1024 x 768 design size: the title and the row of section tabs in a band
// across the top, over the sub tabs of the section on display and their pane.
struct Ui_cTabbedForm
{
    void setupUi(QWidget* page);

    cTabWidget* mTabWidget = nullptr;
    QWidget* layoutWidget = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    cTitleToolbar* mTitleToolbar = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    cMetaTabWidget* mMetaTabWidget = nullptr;
};
