#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

// A value widget for a width: its slider bar grows from the centre outwards.
class cWidthValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    explicit cWidthValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);

    void Init(const sFontStyle& fontStyle, eDisplayStyle displayStyle);

public Q_SLOTS:
    void UpdateSliderPixmap() override;
};
