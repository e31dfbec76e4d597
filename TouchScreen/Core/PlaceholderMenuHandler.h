#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Core/TouchScreenMenus.h"
#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include <QPointer>
#include <QSize>

// A menu handler for a window that has no real handler of the menu installed: it builds its
// placeholder form (named after the menu, "<menu> Form") at construction or on first use as the menu's own handler does, in a holder of
// the menu's size and name.
class cPlaceholderMenuHandler : public cMenuHandlerBase, public cScreenStateMenuHandler
{
    Q_OBJECT

public:
    cPlaceholderMenuHandler(eMenuHandlerKind kind, cMenuHandlerParent* parent);

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    void SetScreenState(eScreenState state) override;

    eMenuHandlerKind GetKind() const { return mKind; }
    // Null until the form is built.
    cPlaceholderForm* GetForm() const;
    // The holder's size in base pixels of the 1024 x 768 screen.
    static QSize BaseHolderSize(eMenuHandlerKind kind);
    static bool BuildsFormOnFirstUse(eMenuHandlerKind kind);

private:
    void BuildForm();

    eMenuHandlerKind mKind;
    // Owned by the current holder, and gone with it.
    QPointer<cPlaceholderForm> mForm;
};
