#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidgetContainer.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

cChannelDelayForm::cChannelDelayForm(QRect geometry, QList<eChannelStripType> stripTypes,
                                     const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    mHelpTag = QStringLiteral("Delay");
    setObjectName(QStringLiteral("ChannelDelayForm"));
    setGeometry(geometry);
    const int inset = cQRVScreenScaling::Truncated(7);
    const int border = cQRVScreenScaling::Truncated(14);
    mBackground = new cStyledPanel(this);
    mBackground->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mBackground->setGeometry(inset, inset, width() - border, height() - border);
    CreateChannelDelayWidgetContainer(stripTypes);
}

void cChannelDelayForm::CreateChannelDelayWidgetContainer(QList<eChannelStripType> stripTypes)
{
    if (mContainer != nullptr)
        return;
    const int inset = cQRVScreenScaling::Truncated(17);
    const int border = cQRVScreenScaling::Truncated(34);
    const QSize widget = cQRVScreenScaling::GetScaledGeometry(0, 0, kWidgetWidth, kWidgetHeight).size();
    mContainer = new cChannelDelayWidgetContainer(QRect(inset, inset, width() - border, height() - border),
                                                  stripTypes, widget, kColumns, *this, this);
}

cChannelDelayWidgetContainer* cChannelDelayForm::GetContainer() const
{
    return mContainer;
}

void cChannelDelayForm::ConfigurationChanged()
{
    if (mContainer == nullptr)
        return;
    ++mRebuilds;
    mContainer->ConfigurationChanged();
}

void cChannelDelayForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    if (mContainer == nullptr)
        return;
    mContainer->CurrentlyShowing(true);
    mContainer->ChangeChannel(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel());
}

void cChannelDelayForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mContainer != nullptr)
        mContainer->CurrentlyShowing(false);
}

void cChannelDelayForm::DelayUnitsChanged(UBYTE index)
{
    if (mContainer != nullptr)
        mContainer->DelayUnitsChanged(index);
}

void cChannelDelayForm::SetTemperature(float temperature)
{
    if (mContainer != nullptr)
        mContainer->SetTemperature(temperature);
}

#include "moc_ChannelDelayForm.cpp"
