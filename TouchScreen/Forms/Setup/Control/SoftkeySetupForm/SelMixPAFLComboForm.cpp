#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SelMixPAFLComboForm.h"

#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SubFormLists.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/SceneLists/SceneListSelectionWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

const char* const gPAFLComboTypeNames[3] = {
    QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Sel Mix PAFL"),
    QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Mix PAFL"),
    QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Sel PAFL"),
};

using SoftkeySubForms::DriverName;
using SoftkeySubForms::kNumberOfScenes;

namespace {

constexpr int kTypeCount = 3;

QString Tr(const char* text)
{
    return QCoreApplication::translate("cSelMixPAFLComboForm", text);
}

} // namespace

void Ui_cSelMixPAFLComboForm::setupUi(QWidget* form)
{
    form->resize(250, 135);
    mTypeSelectComponent = new cLabeledComponent(form);
    mTypeSelectComponent->setObjectName(QStringLiteral("mTypeSelectComponent"));
    mTypeSelectComponent->setGeometry(30, 0, 190, 57);
    mTypeLabel = new cTextDisplay(mTypeSelectComponent);
    mTypeLabel->setObjectName(QStringLiteral("mTypeLabel"));
    mTypeLabel->setGeometry(0, 0, 190, 22);
    mTypeSelect = new cListSelectionWidget(*this, mTypeSelectComponent);
    mTypeSelect->setObjectName(QStringLiteral("mTypeSelect"));
    mSceneSelectComponent = new cLabeledComponent(form);
    mSceneSelectComponent->setObjectName(QStringLiteral("mSceneSelectComponent"));
    mSceneSelectComponent->setGeometry(0, 74, 250, 57);
    mSceneLabel = new cTextDisplay(mSceneSelectComponent);
    mSceneLabel->setObjectName(QStringLiteral("mSceneLabel"));
    mSceneLabel->setGeometry(0, 0, 250, 22);
    mSceneSelect = new cSceneListSelectionWidget(*this, mSceneSelectComponent);
    mSceneSelect->setObjectName(QStringLiteral("mSceneSelect"));
    mSceneSelect->setGeometry(0, 22, 250, 35);
}

cSelMixPAFLComboForm::cSelMixPAFLComboForm(cFormBase* parentForm, const QString& driverName, QWidget* parent)
    : QWidget(parent)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , mUi(std::make_unique<Ui_cSelMixPAFLComboForm>(*this))
{
    setObjectName(QStringLiteral("cSelMixPAFLComboForm"));
    mUi->setupUi(this);
    CreateUI(parentForm);
    CreateDrivers(driverName);
    UpdateAllowedScenes();
}

cSelMixPAFLComboForm::~cSelMixPAFLComboForm() = default;

void cSelMixPAFLComboForm::CreateUI(cFormBase* parentForm)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mTypeLabel->SetFontStyle(fonts->White10());
    mUi->mTypeLabel->SetText(Tr("Type"));
    SoftkeySubForms::InitSelector(mUi->mTypeSelect, parentForm);
    mUi->mTypeSelect->setFixedSize(190, 35);
    for (const char* name : gPAFLComboTypeNames)
        mUi->mTypeSelect->AddItem(QCoreApplication::translate("SelMixPAFL Combo Modes", name));
    mUi->mTypeSelect->UpdateList();
    mUi->mTypeSelect->SetCurrentIndex(0);
    mUi->mTypeSelectComponent->Init(mUi->mTypeLabel, mUi->mTypeSelect, 2, LABEL_ABOVE);
    connect(mUi->mTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSelMixPAFLComboForm::SelectedTypeChanged);

    mUi->mSceneLabel->SetFontStyle(fonts->White10());
    mUi->mSceneLabel->SetText(Tr("Scene"));
    SoftkeySubForms::InitSelector(mUi->mSceneSelect, parentForm);
    mUi->mSceneSelect->AddItemLater(Tr("No Scene"));
    SoftkeySubForms::AddSceneRows(mUi->mSceneSelect, false);
    mUi->mSceneSelect->SetCurrentIndex(0);
    mUi->mSceneSelectComponent->Init(mUi->mSceneLabel, mUi->mSceneSelect, 2, LABEL_ABOVE);
    connect(mUi->mSceneSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSelMixPAFLComboForm::FormControlsChanged);
}

void cSelMixPAFLComboForm::CreateDrivers(const QString& driverName)
{
    const eTouchScreenType screen = GetTouchScreenType();
    mTypeDriver = new cListboxControlDriverWrapper(mUi->mTypeSelect->GetListbox(),
                                                   DriverName(screen, driverName, " Type Select Driver").constData(),
                                                   GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::SWITCH_BACKED);
    mSceneDriver = new cListboxControlDriverWrapper(mUi->mSceneSelect->GetListbox(),
                                                    DriverName(screen, driverName, " Scene Select Driver").constData(),
                                                    GetExternalControllerManager(),
                                                    cListboxControlDriverWrapper::DELTA_BACKED);
}

void cSelMixPAFLComboForm::UpdateAllowedScenes()
{
    // Row 0 is "No Scene": the rows run one past the scenes.
    mUi->mSceneSelect->SetAllowedScenesRange(0, kNumberOfScenes);
    mUi->mSceneSelect->SetDisplayLastSelection(true);
    mSceneIndexMin = 0;
    mSceneIndexMax = kNumberOfScenes;
}

void cSelMixPAFLComboForm::Reset()
{
    mUi->mTypeSelect->SetCurrentIndex(0);
    mUi->mSceneSelect->SetCurrentIndex(0);
}

void cSelMixPAFLComboForm::SetSelectedComboType(ePAFLComboType type)
{
    if (int(type) < 0 || int(type) >= kTypeCount)
        return;
    mUi->mTypeSelect->SetCurrentIndex(int(type));
}

ePAFLComboType cSelMixPAFLComboForm::GetSelectedComboType() const
{
    const int index = mUi->mTypeSelect->CurrentIndex();
    return index >= 0 && index < kTypeCount ? ePAFLComboType(index) : PAFL_COMBO_SEL_MIX_PAFL;
}

void cSelMixPAFLComboForm::SetSelectedScene(UWORD number)
{
    if (number == 0 || number > kNumberOfScenes) {
        mUi->mSceneSelect->SetCurrentIndex(0);
        return;
    }
    mUi->mSceneSelect->SetLastSelectionIndex(number);
    mUi->mSceneSelect->SetCurrentIndex(qMin(qMax(number, mSceneIndexMin), mSceneIndexMax));
}

UWORD cSelMixPAFLComboForm::GetSelectedScene() const
{
    const int index = mUi->mSceneSelect->CurrentIndex();
    return index <= 0 ? kNoScene : UWORD(index);
}

void cSelMixPAFLComboForm::SelectedTypeChanged(int Index)
{
    Q_EMIT PAFLComboTypeChanged(ePAFLComboType(Index));
    Q_EMIT FormControlsChanged();
}

#include "moc_SelMixPAFLComboForm.cpp"
