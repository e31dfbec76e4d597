#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"

#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"

struct Ui_cMultiChannelOverviewForm
{
    cMultiChannelWidget* mWidget = nullptr;

    void setupUi(cMultiChannelOverviewForm* form, const cControlData& controlData)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cMultiChannelOverviewForm"));
        form->setFixedSize(790, 557);
        form->setWindowTitle(QString());
    }

    // Made once the form is scaled, at its final place and size: its strips lay themselves out
    // once, not at a default size first and again when the form is first shown.
    void MakeWidget(cMultiChannelOverviewForm* form, const cControlData& controlData)
    {
        mWidget = new cMultiChannelWidget(controlData, form, cQRVScreenScaling::GetScaledGeometry(10, 10, 770, 540));
        mWidget->setObjectName(QStringLiteral("widget"));
    }
};

cMultiChannelOverviewForm::cMultiChannelOverviewForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cMultiChannelOverviewForm>())
{
    setObjectName(QStringLiteral("MultiChannelOverviewForm"));
    mHelpTag = QStringLiteral("Bank");
    mUi->setupUi(this, *this);
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    mUi->MakeWidget(this, *this);
}

cMultiChannelOverviewForm::~cMultiChannelOverviewForm()
{
    // The widget goes while the form is whole, not as a child of a form half taken down.
    delete mUi->mWidget;
    mUi->mWidget = nullptr;
}

cMultiChannelWidget* cMultiChannelOverviewForm::GetMultiChannelWidget() const
{
    return mUi->mWidget;
}

#include "moc_MultiChannelOverviewForm.cpp"
