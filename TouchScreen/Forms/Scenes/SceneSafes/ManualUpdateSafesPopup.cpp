#include "TouchScreen/Forms/Scenes/SceneSafes/ManualUpdateSafesPopup.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

cManualUpdateSafesPopup::cManualUpdateSafesPopup(cUISceneSafeManager* safes, const cControlData& controlData,
                                                 QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Update Scope"), controlData, parent)
    , mSafes(safes)
{
    setObjectName(QStringLiteral("ManualUpdateSafesPopup"));
    mHelpTag = QStringLiteral("ManualScope");
    mClose = new cSwitchWidget(this);
    mClose->setObjectName(QStringLiteral("mCloseButton"));
    SetSwitchStyleAndFonts(mClose, QStringLiteral("MOMENTARY_RED"));
    mClose->SetMomentary(true);
    mClose->SetLabelText(tr("Close"));
    mClose->setGeometry(10, 10, 100, 30);
    connect(mClose, &cSwitchWidget::Released, this, &cManualUpdateSafesPopup::RequestToClose);
}

void cManualUpdateSafesPopup::SetFilters(const cStageBoxSceneSafesOrRecallFilter& stageBox,
                                         const cSurfaceSceneSafesOrRecallFilter& surface)
{
    mStageBoxFilter = stageBox;
    mSurfaceFilter = surface;
}

#include "moc_ManualUpdateSafesPopup.cpp"
