#pragma once

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// One insert point of the selected channel: what is patched into it and its switch.
class cInsertForm : public cPlaceholderForm
{
public:
    cInsertForm(const cControlData& controlData, cFormBase* parentForm, cChannel::eInsertPoint insertPoint);

    cChannel::eInsertPoint GetInsertPoint() const { return mInsertPoint; }

private:
    cChannel::eInsertPoint mInsertPoint;
};
