#include "TouchScreen/Core/NameEntry/NameEditWidget.h"

#include "TouchScreen/Core/QuickNameWidget.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"

#include <QVBoxLayout>

namespace {

// Made on first use: the shared buttons they copy are themselves made at static initialisation.
const sButtonDetail* ActionButtons(bool withCancel)
{
    static const sButtonDetail apply[cKeyboardForm::kMaximumActionButtons] = {BUTTON_APPLY, BUTTON_END_MARKER,
                                                                              BUTTON_END_MARKER};
    static const sButtonDetail applyCancel[cKeyboardForm::kMaximumActionButtons] = {BUTTON_APPLY, BUTTON_CANCEL_RED,
                                                                                    BUTTON_END_MARKER};
    return withCancel ? applyCancel : apply;
}
constexpr int kQuickNamesHeight = 100;

} // namespace

cNameEditWidget::cNameEditWidget(QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
{
    CreateUI();
}

cNameEditWidget::cNameEditWidget(eQuickNameType quickNameType, bool showQuickNames, bool showCancel, QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
    , mQuickNameType(quickNameType)
    , mShowQuickNames(showQuickNames)
    , mShowCancel(showCancel)
{
    CreateUI();
}

void cNameEditWidget::CreateUI()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);

    mKeyboardForm = new cKeyboardForm(QString(), ActionButtons(mShowCancel),
                                      CHAR_SET_CHANNEL_NAME, kMaximumNameLength, this);
    connect(mKeyboardForm, &cKeyboardForm::KeyboardResult, this, &cNameEditWidget::KeyboardResult);
    connect(mKeyboardForm, &cKeyboardForm::TabPressed, this, &cNameEditWidget::TabPressed);
    connect(mKeyboardForm, &cKeyboardForm::BacktabPressed, this, &cNameEditWidget::BacktabPressed);
    layout->addWidget(mKeyboardForm);

    if (mShowQuickNames) {
        mQuickNameWidget = new cQuickNameWidget(mQuickNameType, this);
        mQuickNameWidget->setFixedSize(mKeyboardForm->sizeHint().width(), kQuickNamesHeight);
        connect(mQuickNameWidget, &cQuickNameWidget::QuickNameSelected, this, &cNameEditWidget::QuickNameSelected);
        connect(mQuickNameWidget, &cQuickNameWidget::RequestNewQuickName, this, &cNameEditWidget::SetQuickName);
        layout->addWidget(mQuickNameWidget);
    }
}

void cNameEditWidget::SetQuickNameType(eQuickNameType type)
{
    mQuickNameType = type;
    if (mQuickNameWidget != nullptr)
        mQuickNameWidget->SetQuickNameType(type);
}

void cNameEditWidget::Apply()
{
    // The keyboard holds eight characters at most; a longer text is cut all the same, so no
    // longer name can reach a channel. Blanks are kept and an empty name is applied too.
    Q_EMIT NameApplied(mKeyboardForm->GetText().left(kMaximumNameLength));
}

void cNameEditWidget::SetText(QString Text)
{
    mKeyboardForm->SetText(Text);
    mKeyboardForm->SelectText();
}

void cNameEditWidget::QuickNameSelected(QString Name)
{
    if (!Name.isEmpty())
        mKeyboardForm->SetText(Name);
}

void cNameEditWidget::SetQuickName()
{
    if (mQuickNameWidget != nullptr)
        mQuickNameWidget->QuickNameEditSetText(mKeyboardForm->GetText().left(kMaximumNameLength));
}

void cNameEditWidget::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboardForm)
        return;
    switch (Result) {
    case POPUP_RESULT_POSITIVE:
        Apply();
        break;
    case POPUP_RESULT_NEGATIVE:
    case POPUP_RESULT_NO_ACTION:
        Q_EMIT Close();
        break;
    case POPUP_RESULT_CUSTOM:
        break;
    }
}

void cNameEditWidget::showEvent(QShowEvent* event)
{
    cSquishableWidget::showEvent(event);
    mKeyboardForm->SetTextEditFocus();
}

void cNameEditWidget::hideEvent(QHideEvent* event)
{
    cSquishableWidget::hideEvent(event);
    Q_EMIT FocusNotRequired();
}

#include "moc_NameEditWidget.cpp"
