#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"

class cFormBase;

// The west panel beside the centre forms: the processing strip on processing and unified
// screens, the scene list on settings and external screens. Built when the window first asks.
class cWestMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "WestFormHolder";

    explicit cWestMenuHandler(cMenuHandlerParent* parent);
    ~cWestMenuHandler() override;

    // None for a screen type that has no west form.
    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

private:
    void CreateForm();

    // Owned by the holder.
    cFormBase* mForm = nullptr;
};
