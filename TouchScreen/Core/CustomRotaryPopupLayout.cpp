#include "TouchScreen/Core/CustomRotaryPopupLayout.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QWidget>

namespace Ui {

void cCustomRotaryPopup::setupUi(QWidget* popup)
{
    if (popup->objectName().isEmpty())
        popup->setObjectName(QStringLiteral("cCustomRotaryPopup"));
    popup->resize(kWidth, kHeight);
    popup->setWindowTitle(QString());

    mChannelPanel = new cStyledPanel(popup);
    mChannelPanel->setObjectName(QStringLiteral("mChannelPanel"));
    mChannelPanel->setGeometry(0, 0, 530, 210);

    layoutWidget = new QWidget(mChannelPanel);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(0, 153, 530, 42);
    mApplyResetLayout = new QHBoxLayout(layoutWidget);
    mApplyResetLayout->setObjectName(QStringLiteral("mApplyResetLayout"));
    mApplyResetLayout->setSpacing(16);
    mApplyResetLayout->setContentsMargins(6, 6, 6, 6);
    mApplyButton = new cSwitchWidget(layoutWidget);
    mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
    mApplyButton->setFixedSize(100, 30);
    mResetButton = new cSwitchWidget(layoutWidget);
    mResetButton->setObjectName(QStringLiteral("mResetButton"));
    mResetButton->setFixedSize(100, 30);
    mApplyResetLayout->addStretch();
    mApplyResetLayout->addWidget(mApplyButton);
    mApplyResetLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    mApplyResetLayout->addWidget(mResetButton);
    mApplyResetLayout->addStretch();

    mChannelTypeComponent = new cLabeledComponent(mChannelPanel);
    mChannelTypeComponent->setObjectName(QStringLiteral("mChannelTypeComponent"));
    mChannelTypeComponent->setGeometry(22, 50, 191, 71);
    mChannelTypeLabel = new cTextDisplay(mChannelTypeComponent);
    mChannelTypeLabel->setObjectName(QStringLiteral("mChannelTypeLabel"));
    mChannelTypeLabel->setGeometry(0, 0, 191, 21);

    verticalLayoutWidget = new QWidget(mChannelPanel);
    verticalLayoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
    verticalLayoutWidget->setGeometry(240, 140, 131, 81);

    mValidImage = new cImageWidget(mChannelPanel);
    mValidImage->setObjectName(QStringLiteral("mValidImage"));
    mValidImage->setGeometry(350, 85, 18, 18);

    mChannelNumberCompenent = new cLabeledComponent(mChannelPanel);
    mChannelNumberCompenent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    mChannelNumberCompenent->setGeometry(240, 50, 130, 81);
    mChannelNumberEdit = new cValueWidget(mControlFlags, mChannelNumberCompenent);
    mChannelNumberEdit->setObjectName(QStringLiteral("mChannelNumberEdit"));
    mChannelNumberEdit->setGeometry(0, 30, 130, 51);
}

} // namespace Ui
