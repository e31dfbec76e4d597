#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The outputs form as the menus show it until the form itself is built.
class cIOForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cIOForm(const cControlData& controlData, QWidget* parent);
    ~cIOForm() override;
    // Sizes the form to the centre area; the matrix's full-screen option comes with the matrix.
    Q_INVOKABLE void InitFullScreen();
    int InitFullScreenCount() const { return mInitFullScreenCount; }

private:
    int mInitFullScreenCount = 0;
};
