#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/MinMaxGainForm.h"

#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <algorithm>

struct Ui_cMinMaxGainForm : public cControlData
{
    explicit Ui_cMinMaxGainForm(const cControlData& controlData)
        : cControlData(controlData)
    {
    }

    cLabeledComponent* mMaxGainComponent = nullptr;
    cTextDisplay* mMaxGainLabel = nullptr;
    cValueWidget* mMaxGainEdit = nullptr;
    cLabeledComponent* mMinGainComponent = nullptr;
    cTextDisplay* mMinGainLabel = nullptr;
    cValueWidget* mMinGainEdit = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cMinMaxGainForm"));
        form->resize(80, 171);
        mMaxGainComponent = new cLabeledComponent(form);
        mMaxGainComponent->setObjectName(QStringLiteral("mMaxGainComponent"));
        mMaxGainComponent->setGeometry(0, 0, 80, 81);
        mMaxGainLabel = new cTextDisplay(mMaxGainComponent);
        mMaxGainLabel->setObjectName(QStringLiteral("mMaxGainLabel"));
        mMaxGainEdit = new cValueWidget(GetControlFlags(), mMaxGainComponent);
        mMaxGainEdit->setObjectName(QStringLiteral("mMaxGainEdit"));
        mMinGainComponent = new cLabeledComponent(form);
        mMinGainComponent->setObjectName(QStringLiteral("mMinGainComponent"));
        mMinGainComponent->setGeometry(0, 83, 80, 81);
        mMinGainLabel = new cTextDisplay(mMinGainComponent);
        mMinGainLabel->setObjectName(QStringLiteral("mMinGainLabel"));
        mMinGainEdit = new cValueWidget(GetControlFlags(), mMinGainComponent);
        mMinGainEdit->setObjectName(QStringLiteral("mMinGainEdit"));
    }
};

cMinMaxGainForm::cMinMaxGainForm(const QString& name, const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
    , mUi(std::make_unique<Ui_cMinMaxGainForm>(controlData))
{
    mUi->setupUi(this);
    const sFontStyle& font = cTouchScreenFontManager::Instance()->White10();
    for (auto [label, edit, text] : {std::make_tuple(mUi->mMaxGainLabel, mUi->mMaxGainEdit, tr("Max Gain")),
                                     std::make_tuple(mUi->mMinGainLabel, mUi->mMinGainEdit, tr("Min Gain"))}) {
        label->SetFontStyle(font);
        label->SetAlignment(Qt::AlignCenter);
        label->SetText(text);
        edit->Init(font, cValueWidgetBase::DISPLAY_STYLE_SLIDER);
        edit->setFixedSize(80, 40);
    }
    mUi->mMaxGainComponent->Init(mUi->mMaxGainLabel, mUi->mMaxGainEdit, 2, LABEL_ABOVE);
    mUi->mMinGainComponent->Init(mUi->mMinGainLabel, mUi->mMinGainEdit, 2, LABEL_ABOVE);

    mMaxGainDriver = MakeDriver(name, " Max Gain Driver", mUi->mMaxGainEdit);
    mMinGainDriver = MakeDriver(name, " Min Gain Driver", mUi->mMinGainEdit);
    connect(mMaxGainDriver->GetValueInterpreter(), &cKVCCValueInterpreterQObject::ValueChanged, this,
            qOverload<>(&cMinMaxGainForm::MaxGainChanged));
    connect(mMinGainDriver->GetValueInterpreter(), &cKVCCValueInterpreterQObject::ValueChanged, this,
            qOverload<>(&cMinMaxGainForm::MinGainChanged));
    Reset();
}

cMinMaxGainForm::~cMinMaxGainForm() = default;

cUserControlDriverWrapper* cMinMaxGainForm::MakeDriver(const QString& name, const char* suffix, cValueWidget* edit)
{
    // A net object's name holds 63 characters.
    const QByteArray stem = (name + QLatin1String(suffix)).toLocal8Bit().left(63);
    const sScreenObjectName prefixed = ApplyPrefix(GetTouchScreenType(), stem.constData());
    auto* driver = new cUserControlDriverWrapper(&FORMAT_GAIN_DB_1DP, edit, prefixed.mName, kLowestGain,
                                                 kHighestGain, true, GetExternalControllerManager(),
                                                 cUserControl::LINEAR);
    edit->ConnectToValueInterpreter(driver->GetValueInterpreter());
    return driver;
}

cValueWidget* cMinMaxGainForm::GetMaxGainEdit() const
{
    return mUi->mMaxGainEdit;
}

cValueWidget* cMinMaxGainForm::GetMinGainEdit() const
{
    return mUi->mMinGainEdit;
}

bool cMinMaxGainForm::IsUserChange(cValueWidget* edit) const
{
    if (GetControlFlags().testFlag(CONTROL_FLAG_EXTERNAL_CONTROL)) {
        const cExternalControllerManagerBase* manager = GetExternalControllerManager();
        return manager != nullptr && manager->ConnectedWidget() == edit;
    }
    return edit->IsDragging();
}

void cMinMaxGainForm::Reset()
{
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (manager != nullptr
        && (manager->ConnectedWidget() == mUi->mMaxGainEdit || manager->ConnectedWidget() == mUi->mMinGainEdit))
        manager->DisconnectCurrentWidget();
    mMaxGainDriver->PostContinuousControllerValue(kHighestGain);
    mMinGainDriver->PostContinuousControllerValue(kLowestGain);
    mMaxGain = kHighestGain;
    mMinGain = kLowestGain;
}

void cMinMaxGainForm::SetMinGain(UWORD gain)
{
    mMinGain = std::max(gain, kLowestGain);
    mMinGainDriver->PostContinuousControllerValue(mMinGain);
}

void cMinMaxGainForm::SetMaxGain(UWORD gain)
{
    mMaxGain = std::max(gain, kLowestGain);
    mMaxGainDriver->PostContinuousControllerValue(mMaxGain);
}

UWORD cMinMaxGainForm::GetMinGain() const
{
    return mMinGain <= kLowestGain ? 0 : mMinGain;
}

UWORD cMinMaxGainForm::GetMaxGain() const
{
    return mMaxGain <= kLowestGain ? 0 : mMaxGain;
}

void cMinMaxGainForm::MaxGainChanged()
{
    if (!IsUserChange(mUi->mMaxGainEdit))
        return;
    // The drivers read off as 0: the bottom of the range.
    const UWORD max = std::max(mMaxGainDriver->GetValueInterpreter()->GetCurrentValue(), kLowestGain);
    const UWORD min = std::max(mMinGainDriver->GetValueInterpreter()->GetCurrentValue(), kLowestGain);
    const UWORD newMin = std::max(std::min(min, max), kLowestGain);
    if (newMin != min)
        mMinGainDriver->PostContinuousControllerValue(newMin);
    mMinGain = newMin;
    mMaxGain = max;
    Q_EMIT MinGainChanged(newMin);
    Q_EMIT FormControlsChanged();
}

void cMinMaxGainForm::MinGainChanged()
{
    if (!IsUserChange(mUi->mMinGainEdit))
        return;
    const UWORD max = std::max(mMaxGainDriver->GetValueInterpreter()->GetCurrentValue(), kLowestGain);
    const UWORD min = std::max(mMinGainDriver->GetValueInterpreter()->GetCurrentValue(), kLowestGain);
    const UWORD newMax = std::max(std::max(max, min), kLowestGain);
    if (newMax != max)
        mMaxGainDriver->PostContinuousControllerValue(newMax);
    mMinGain = min;
    mMaxGain = newMax;
    Q_EMIT MaxGainChanged(newMax);
    Q_EMIT FormControlsChanged();
}

#include "moc_MinMaxGainForm.cpp"
