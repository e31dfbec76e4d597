#include "QtGUIComponents/Widgets/ValueWidget.h"

cValueWidget::cValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cValueWidgetBase(flags, parent)
{
    UpdateSizes();
}

cValueWidget::cValueWidget(const sFontStyle& fontStyle, QSize size, QFlags<cControlData::ControlFlags> flags,
                           eDisplayStyle displayStyle, QWidget* parent)
    : cValueWidgetBase(fontStyle, size, flags, displayStyle, parent)
{
    UpdateSizes();
}

cValueWidget::cValueWidget(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                           QFlags<cControlData::ControlFlags> flags, eDisplayStyle displayStyle, QWidget* parent)
    : cValueWidgetBase(valueFontStyle, unitsFontStyle, flags, displayStyle, parent)
{
    UpdateSizes();
}

cValueWidget::cValueWidget(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                           const sValueWidgetImages* images, QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cValueWidgetBase(valueFontStyle, unitsFontStyle, images, flags, parent)
{
    UpdateSizes();
}

cValueWidget::~cValueWidget()
{
    SignalDeletion();
}

void cValueWidget::Init(const sFontStyle& fontStyle, eDisplayStyle displayStyle)
{
    InitBase(fontStyle, displayStyle);
    UpdateSizes();
}

void cValueWidget::Init(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                        eDisplayStyle displayStyle, const sValueWidgetImages* images)
{
    InitBase(valueFontStyle, unitsFontStyle, displayStyle, images);
    UpdateSizes();
}

#include "moc_ValueWidget.cpp"
