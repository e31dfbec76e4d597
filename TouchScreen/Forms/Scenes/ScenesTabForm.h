#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The scenes form as the menus show it until the form itself is built. On a unified screen it
// tells the north-west corner while it is on show, so that the corner slides no scene down over
// the scenes shown here.
class cScenesTabForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cScenesTabForm(const cControlData& controlData, QWidget* parent);
    ~cScenesTabForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;

private:
    void TellNorthWestCorner(bool shown) const;
};
