#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The talkback source select form as the set-up pages host it until the form itself is built.
class cTalkbackSourceSelectForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cTalkbackSourceSelectForm(const cControlData& controlData, cFormBase* parent);
    ~cTalkbackSourceSelectForm() override;
};
