#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The no channel selected form as the menus show it until the form itself is built.
class cNoSelectionSplash : public cPlaceholderForm
{
    Q_OBJECT

public:
    cNoSelectionSplash(const cControlData& controlData, QWidget* parent);
    ~cNoSelectionSplash() override;
};
