#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The popup of the processing screen that lists what the selected channel's inserts hold; made
// hidden with the screen.
class cInsertsInPopup : public cPlaceholderForm
{
public:
    explicit cInsertsInPopup(cFormBase* form);
};
