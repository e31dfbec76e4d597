#include "QtGUIComponents/Widgets/ComboBoxWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

cComboBoxWidget::cComboBoxWidget(QWidget* parent)
    : QComboBox(parent)
{
}

void cComboBoxWidget::showPopup()
{
    QComboBox::showPopup();
    Q_EMIT UserControl(true);
}

void cComboBoxWidget::hidePopup()
{
    QComboBox::hidePopup();
    Q_EMIT UserControl(false);
}

void cComboBoxWidget::ConnectedToExternalControl()
{
    mConnectedToExternalControl = true;
    cDrawingUtility::Update(this);
}

void cComboBoxWidget::DisconnectedFromExternalControl()
{
    mConnectedToExternalControl = false;
    cDrawingUtility::Update(this);
}

#include "moc_ComboBoxWidget.cpp"
