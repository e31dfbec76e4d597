#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "TouchScreen/Core/TouchScreenMenus.h"

#include <QSize>

class cFXForm;

// The effects menu; its form is built when the window first asks for it. The holder is as wide as
// an effect's panel and tall enough for the panel and the unit list under it.
class cFXMenuHandler : public cMenuHandlerBase, public cFXUnitMenuHandler
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "FXFormHolder";

    explicit cFXMenuHandler(cMenuHandlerParent* parent);
    ~cFXMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

    cFXForm* GetFXForm();
    void FXUnitSelected(UBYTE unit, bool shown) override;
    static QSize CalculateFormSize();

public Q_SLOTS:
    // Follows a change of the scaling factor once the holder exists.
    void Resize();

private:
    void CreateForm();

    // Owned by the holder.
    cFXForm* mForm = nullptr;
};
