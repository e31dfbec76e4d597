#include "TouchScreen/Forms/Scenes/ScenesTabFormLayout.h"

#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/Common/TitleToolbar.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_cScenesTabForm::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("cScenesTabForm"));
    page->resize(800, 598);
    page->setWindowTitle(QString());

    verticalLayout_3 = new QVBoxLayout(page);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    mTitleToolbar = new cTitleToolbar(page);
    mTitleToolbar->setObjectName(QStringLiteral("mTitleToolbar"));
    mTitleToolbar->setMinimumSize(115, 36);
    mTitleToolbar->setMaximumSize(QWIDGETSIZE_MAX, 36);
    verticalLayout_2->addWidget(mTitleToolbar);
    verticalLayout_2->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout->addLayout(verticalLayout_2);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 1, 0, 0);
    mTabBar = new cTabBar(page);
    mTabBar->setObjectName(QStringLiteral("mTabBar"));
    mTabBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mTabBar->setMinimumHeight(36);
    // Room for the two lines of "Cue List\nEditor", and no more: the pane keeps the rest.
    mTabBar->setMaximumHeight(44);
    verticalLayout->addWidget(mTabBar);
    verticalLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout->addLayout(verticalLayout, 1);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    verticalLayout_3->addLayout(horizontalLayout);

    mTabWidget = new cTabWidget(page);
    mTabWidget->setObjectName(QStringLiteral("mTabWidget"));
    verticalLayout_3->addWidget(mTabWidget, 1);
}
