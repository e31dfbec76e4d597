#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"

#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"

#include <QRect>

struct Ui_cMultiChannelOverviewForm
{
    cMultiChannelWidget* mWidget = nullptr;

    void setupUi(cMultiChannelOverviewForm* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cMultiChannelOverviewForm"));
        form->setFixedSize(790, 557);
        mWidget = new cMultiChannelWidget(form);
        mWidget->setObjectName(QStringLiteral("widget"));
        mWidget->setGeometry(QRect(10, 10, 770, 540));
        form->setWindowTitle(QString());
    }
};

cMultiChannelOverviewForm::cMultiChannelOverviewForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cMultiChannelOverviewForm>())
{
    setObjectName(QStringLiteral("MultiChannelOverviewForm"));
    mHelpTag = QStringLiteral("Bank");
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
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
