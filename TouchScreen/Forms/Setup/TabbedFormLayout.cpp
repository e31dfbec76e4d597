#include "TouchScreen/Forms/Setup/TabbedFormLayout.h"

#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/Common/TitleToolbar.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_cTabbedForm::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("cTabbedForm"));
    page->resize(800, 598);
    page->setAutoFillBackground(false);
    page->setStyleSheet(QStringLiteral("color: rgb(208,208,208);\nbackground-color: transparent;"));

    mTabWidget = new cTabWidget(page);
    mTabWidget->setObjectName(QStringLiteral("mTabWidget"));
    mTabWidget->setGeometry(10, 48, 770, 542);

    layoutWidget = new QWidget(page);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(0, 0, 801, 42);
    horizontalLayout_2 = new QHBoxLayout(layoutWidget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    mTitleToolbar = new cTitleToolbar(layoutWidget);
    mTitleToolbar->setObjectName(QStringLiteral("mTitleToolbar"));
    mTitleToolbar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mTitleToolbar->setMinimumSize(115, 36);
    mTitleToolbar->setMaximumWidth(115);
    mTitleToolbar->setStyleSheet(
        QStringLiteral("background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 rgb(0, 0, 0), "
                       "stop:0.6 rgb(74, 74, 74));"));
    verticalLayout_3->addWidget(mTitleToolbar);
    verticalLayout_3->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_2->addLayout(verticalLayout_3);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 1, 0, 0);
    mMetaTabWidget = new cMetaTabWidget(layoutWidget);
    mMetaTabWidget->setObjectName(QStringLiteral("mMetaTabWidget"));
    mMetaTabWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mMetaTabWidget->setMinimumHeight(36);
    mMetaTabWidget->setStyleSheet(QStringLiteral("background-color:darkred;"));
    verticalLayout_2->addWidget(mMetaTabWidget);
    verticalLayout_2->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_2->addLayout(verticalLayout_2, 1);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
}
