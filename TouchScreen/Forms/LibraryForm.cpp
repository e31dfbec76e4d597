#include "TouchScreen/Forms/LibraryForm.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

cLibraryForm::cLibraryForm(cFormBase* owner, eLibraryType type)
    : cPopupMenuBase(owner, PULLOUT_RIGHT)
    , mOwner(owner)
    , mType(type)
{
    setObjectName(QStringLiteral("LibraryForm"));
    mHelpTag = QStringLiteral("Library");
    mPanel = new cStyledPanel();
    mPanel->setObjectName(QStringLiteral("LibraryPanel"));
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
    mPanel->SetTitle(tr("Library"));
    mPanel->setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 360, 560).size());
    SetMenuContainer(mPanel);
    hide();
}

cLibraryForm::~cLibraryForm() = default;

void cLibraryForm::AddToLayer()
{
    if (mOwner != nullptr)
        mOwner->AddToLocalLayer(this, mOwner->rect(), UI_LAYER_12, true);
    show();
    raise();
}

void cLibraryForm::RemoveFromLayer()
{
    if (mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
    hide();
}

#include "moc_LibraryForm.cpp"
