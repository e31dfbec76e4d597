#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Corners/NorthWestCornerForm.h"

cScenesTabForm::cScenesTabForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Scenes"), controlData, parent)
{
}

cScenesTabForm::~cScenesTabForm()
{
    if (IsShowing())
        TellNorthWestCorner(false);
}

void cScenesTabForm::AboutToShowForm()
{
    cPlaceholderForm::AboutToShowForm();
    TellNorthWestCorner(true);
}

void cScenesTabForm::AboutToHideForm()
{
    cPlaceholderForm::AboutToHideForm();
    TellNorthWestCorner(false);
}

void cScenesTabForm::TellNorthWestCorner(bool shown) const
{
    if (GetTouchScreenType() != TOUCH_SCREEN_UNIFIED)
        return;
    if (auto* corner = qobject_cast<cNorthWestCornerForm*>(cUIManagerHolder::Instance()->GetNorthWestCornerForm()))
        corner->mScenesScreenShown = shown;
}

#include "moc_ScenesTabForm.cpp"
