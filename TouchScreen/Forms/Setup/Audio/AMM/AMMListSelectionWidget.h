#pragma once

#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

// The drop-down selector in the AMM skin: a white field with the AMM arrow.
class cAMMListSelectionWidget : public cListSelectionWidget
{
    Q_OBJECT

public:
    explicit cAMMListSelectionWidget(const cControlData& controlData, QWidget* parent = nullptr);

    void CreatePixmaps() override;
};
