#include "TouchScreen/Forms/Corners/NorthEastCornerForm.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Core/ChannelToolbars/MixChannelIndicationToolbarWidget.h"

cNorthEastCornerForm::cNorthEastCornerForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mToolbar(new cMixChannelIndicationToolbarWidget(this))
{
    setObjectName(QStringLiteral("NorthEastCornerForm"));
    mHelpTag = QStringLiteral("NorthEastCornerForm");
    mToolbar->setObjectName(QStringLiteral("North East Channel Indication Toolbar"));
    mToolbar->move(0, 0);
    mToolbar->show();
    mToolbar->ChangeMixChannel(cUIManagerHolder::Instance()->GetCurrentMixChannel());
}

#include "moc_NorthEastCornerForm.cpp"
