#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Core/TouchScreenMenus.h"

#include <QSize>

// The form of a menu whose real form is not built: it shows the menu's name and the page last
// asked of it, and carries the menu's name as its help tag.
class cPlaceholderMenuForm : public cFormBase
{
    Q_OBJECT

public:
    cPlaceholderMenuForm(const cControlData& controlData, const QString& name);

    const QString& GetName() const { return mName; }
    void SetScreenState(eScreenState state);
    // -1 until a screen state arrives.
    int GetScreenState() const { return mScreenState; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString mName;
    int mScreenState = -1;
};

// A menu handler for a window that has no real handler of the menu installed: it builds its
// placeholder form at construction or on first use as the menu's own handler does, in a holder of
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
    cPlaceholderMenuForm* GetForm() const { return mForm; }
    // The holder's size in base pixels of the 1024 x 768 screen.
    static QSize BaseHolderSize(eMenuHandlerKind kind);
    static bool BuildsFormOnFirstUse(eMenuHandlerKind kind);

private:
    void BuildForm();

    eMenuHandlerKind mKind;
    cFormHolder* mHolder = nullptr;
    cPlaceholderMenuForm* mForm = nullptr;
};
