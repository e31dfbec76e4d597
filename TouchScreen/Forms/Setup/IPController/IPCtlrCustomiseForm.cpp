#include "TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrFormTexts.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"

#include <QFrame>
#include <QVBoxLayout>

struct Ui_cIPCtlrCustomiseForm
{
    QFrame* mBackgroundFrame = nullptr;
    QFrame* mMainFrame = nullptr;
    cTextDisplay* mInstructionsLabel = nullptr;
    QWidget* widget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    std::array<cSwitchWidget*, cIPCtlrCustomiseForm::kLayerButtons> mLayerButtons{};

    void setupUi(QWidget* form)
    {
        form->resize(798, 518);
        mBackgroundFrame = new QFrame(form);
        mBackgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
        mBackgroundFrame->setGeometry(7, 7, 758, 488);
        mMainFrame = new QFrame(form);
        mMainFrame->setObjectName(QStringLiteral("mMainFrame"));
        mMainFrame->setGeometry(10, 10, 758, 488);
        mInstructionsLabel = new cTextDisplay(mMainFrame);
        mInstructionsLabel->setObjectName(QStringLiteral("mInstructionsLabel"));
        mInstructionsLabel->setGeometry(80, 35, 600, 20);
        widget = new QWidget(mMainFrame);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setGeometry(670, 160, 70, 231);
        verticalLayout_2 = new QVBoxLayout(widget);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(7);
        verticalLayout_2->setContentsMargins(5, 0, 5, 0);
        for (int i = 0; i < cIPCtlrCustomiseForm::kLayerButtons; ++i)
        {
            mLayerButtons[i] = new cSwitchWidget(widget);
            mLayerButtons[i]->setObjectName(QStringLiteral("mLayer%1Button").arg(i + 1));
            mLayerButtons[i]->setMinimumSize(60, 30);
            verticalLayout_2->addWidget(mLayerButtons[i]);
        }
    }
};

namespace {

struct sPicturePlace
{
    int mX;
    int mY;
    int mWidth;
    int mHeight;
};

// Remta, Remvo, Remko, Remgo.
constexpr sPicturePlace kPicturePlaces[] = {
    {139, 73, 480, 400},
    {84, 68, 590, 410},
    {289, 148, 180, 250},
    {30, 173, 710, 200},
};

using IPCtlrForms::IsModel;

} // namespace

cIPCtlrCustomiseForm::cIPCtlrCustomiseForm(bool rackSide, const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cIPCtlrCustomiseForm>())
    , mIsKorvoSide(rackSide)
{
    setObjectName(QStringLiteral("IPCtlrCustomiseForm"));
    mHelpTag = QStringLiteral("IPCtrlrAdvanced");
    if (cIPCtlrUISetup* setup = cUIManagerHolder::Instance()->GetIPCtlrUISetup())
    {
        mUIManager = &setup->GetUIManager(rackSide);
        mStatusManager = &setup->GetStatusManager(rackSide);
    }
    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreatePictures();
    mShownManagerType = kNoManagerType;
    mCurrentLayer = mUIManager != nullptr ? mUIManager->GetCurrentUILayer() : 0;
    ConnectSignalSlots();
    mSoftKeyAdvancedSetupForm = new cIPCtlrSoftKeyAdvancedSetupForm(this, rackSide, this);
    mSoftKeyAdvancedSetupForm->hide();
    mCCAdvancedSetupForm = new cIPCtlrContinuousControllerAdvancedSetupForm(this, rackSide, mUIManager);
    mCCAdvancedSetupForm->hide();
    SelectedUnitChangedSlot();
    NumberOfLayersUpdatedSlot(mUIManager != nullptr ? mUIManager->GetNumberOfLayers() : 1);
    if (mCurrentLayer < kLayerButtons)
        mLayerButtons->SetSelectedButtonIndex(mCurrentLayer);
}

cIPCtlrCustomiseForm::~cIPCtlrCustomiseForm()
{
    // The pictures stop listening before the managers' signals could reach a half-torn form.
    for (cIPCtlrAdvancedSetupWidget* picture : mAdvancedSetupWidgets)
        if (picture != nullptr)
            picture->ListenToSignals(false);
}

void cIPCtlrCustomiseForm::CreateUI()
{
    mUi->setupUi(this);
    mMainBackgroundForm = new cIPCtlrMainBackgroundForm(mUIManager, mStatusManager, mUi->mBackgroundFrame);
    mUi->mInstructionsLabel->SetFontStyle(cTouchScreenFontManager::Instance()->White10());
    mUi->mInstructionsLabel->SetText(
        tr("Touch strip header to expand, or touch any control to modify its current setting"));
    mUi->mInstructionsLabel->SetAlignment(Qt::AlignCenter);
    mLayerButtons = new cRadioButtonContainer(this);
    for (int i = 0; i < kLayerButtons; ++i)
    {
        cSwitchWidget* button = mUi->mLayerButtons[i];
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        button->SetLabelText(tr(QByteArray::number(i + 1).constData(), "Layer label"));
        mLayerButtons->AddButton(button);
    }
}

QRect cIPCtlrCustomiseForm::PictureGeometry(int managerType)
{
    if (!IsModel(managerType))
        return QRect();
    const sPicturePlace& place = kPicturePlaces[managerType];
    const double factor = cScreenScaling::GetScalingFactor();
    return QRect(int(place.mX * factor), int(place.mY * factor), int(place.mWidth * factor),
                 int(place.mHeight * factor));
}

void cIPCtlrCustomiseForm::CreatePictures()
{
    for (int type = IP_CONTROLLER_REMTA; type <= IP_CONTROLLER_GPIO_UNIT; ++type)
    {
        auto* picture = new cIPCtlrAdvancedSetupWidget(mUIManager, eIPControllerManagerType(type), this);
        picture->setGeometry(PictureGeometry(type));
        mAdvancedSetupWidgets[size_t(type)] = picture;
    }
}

void cIPCtlrCustomiseForm::ConnectSignalSlots()
{
    connect(mLayerButtons, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cIPCtlrCustomiseForm::LayerButtonPressed);
    if (mUIManager != nullptr)
    {
        connect(mUIManager, &cIPCtlrUIManager::NumberOfLayersUpdated, this,
                &cIPCtlrCustomiseForm::NumberOfLayersUpdatedSlot, Qt::QueuedConnection);
        connect(mUIManager, &cIPCtlrUIManager::UILayerChanged, this, &cIPCtlrCustomiseForm::UILayerChangedSlot,
                Qt::QueuedConnection);
        connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this,
                &cIPCtlrCustomiseForm::SelectedUnitChangedSlot, Qt::QueuedConnection);
    }
    for (cIPCtlrAdvancedSetupWidget* picture : mAdvancedSetupWidgets)
    {
        connect(picture, &cIPCtlrAdvancedSetupWidget::SwitchWidgetPressed, this,
                &cIPCtlrCustomiseForm::SwitchWidgetPressedSlot);
        if (picture->GetManagerType() != IP_CONTROLLER_GPIO_UNIT)
            connect(picture, &cIPCtlrAdvancedSetupWidget::ContinuousControllerWidgetPressed, this,
                    &cIPCtlrCustomiseForm::ContinuousControllerWidgetPressedSlot);
    }
}

cIPCtlrAdvancedSetupWidget* cIPCtlrCustomiseForm::GetAdvancedSetupWidget(int managerType) const
{
    return IsModel(managerType) ? mAdvancedSetupWidgets[size_t(managerType)] : nullptr;
}

cSwitchWidget* cIPCtlrCustomiseForm::GetLayerButton(int index) const
{
    return index >= 0 && index < kLayerButtons ? mUi->mLayerButtons[size_t(index)] : nullptr;
}

cTextDisplay* cIPCtlrCustomiseForm::GetInstructionsLabel() const
{
    return mUi->mInstructionsLabel;
}

void cIPCtlrCustomiseForm::SelectedUnitChangedSlot()
{
    if (mUIManager == nullptr)
        return;
    const int type = mUIManager->GetManagerType();
    // Another unit of the model shown changes nothing here.
    if (type == mShownManagerType)
        return;
    mShownManagerType = type;
    for (cIPCtlrAdvancedSetupWidget* picture : mAdvancedSetupWidgets)
    {
        picture->hide();
        picture->ListenToSignals(false);
    }
    cIPCtlrAdvancedSetupWidget* picture = GetAdvancedSetupWidget(type);
    if (picture == nullptr)
    {
        DebugErrTrace(TRACE_HERE, "Invalid Manager type");
        return;
    }
    picture->ListenToSignals(true);
    picture->show();
    mUi->widget->setVisible(type == IP_CONTROLLER_REMTA || type == IP_CONTROLLER_REMVO);
}

void cIPCtlrCustomiseForm::NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers)
{
    if (NewNumberOfLayers > kLayerButtons)
    {
        DebugErrTrace(TRACE_HERE, "NumLayers %d out of range", int(NewNumberOfLayers));
        return;
    }
    for (int i = 0; i < kLayerButtons; ++i)
        mUi->mLayerButtons[size_t(i)]->setEnabled(i < NewNumberOfLayers);
}

void cIPCtlrCustomiseForm::UILayerChangedSlot(UBYTE LayerIndex)
{
    if (LayerIndex >= kLayerButtons)
        return;
    // A new selection comes back as LayerButtonPressed, so the editors' layer follows.
    mLayerButtons->SetSelectedButtonIndex(LayerIndex);
}

void cIPCtlrCustomiseForm::LayerButtonPressed(UBYTE Index)
{
    if (Index >= kLayerButtons)
        return;
    mLayerButtons->SetSelectedButtonIndex(Index);
    if (mUIManager != nullptr && mUIManager->GetCurrentUILayer() != Index)
        mUIManager->UILayerChange(Index);
    mCurrentLayer = Index;
}

void cIPCtlrCustomiseForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    cIPCtlrAdvancedSetupWidget* picture = GetAdvancedSetupWidget(mShownManagerType);
    if (picture == nullptr)
    {
        DebugErrTrace(TRACE_HERE, "Invalid Manager type");
        return;
    }
    picture->RefreshControls();
}

void cIPCtlrCustomiseForm::SwitchWidgetPressedSlot(int Index)
{
    mSoftKeyAdvancedSetupForm->SwitchWidgetPressed(mCurrentLayer, UWORD(Index));
    mSoftKeyAdvancedSetupForm->Display();
}

void cIPCtlrCustomiseForm::ContinuousControllerWidgetPressedSlot(int Index, int PairedCCIndex)
{
    mCCAdvancedSetupForm->ContinuousControllerWidgetPressed(mCurrentLayer, UWORD(Index), PairedCCIndex);
    mCCAdvancedSetupForm->Display();
}

void cIPCtlrCustomiseForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == nullptr)
        return;
    if (source == mSoftKeyAdvancedSetupForm->GetUnsavedChangesPopup() ||
        source == mSoftKeyAdvancedSetupForm->GetInvalidUnsavedChangesPopup())
        mSoftKeyAdvancedSetupForm->ActionPopupResult(source, result);
    else if (source == mCCAdvancedSetupForm->GetUnsavedChangesPopup() ||
             source == mCCAdvancedSetupForm->GetInvalidUnsavedChangesPopup())
        mCCAdvancedSetupForm->ActionPopupResult(source, result);
}

#include "moc_IPCtlrCustomiseForm.cpp"
