#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

#include <QString>

// A menu's form until its own is built: it shows its name and the page last asked of it, takes
// the screen states its menu is sent, follows the holder's show and hide notifications and
// carries its help tag, so the shell around it can be driven and seen. Each menu's form derives
// from it under its own class name; a window with no handler of a menu shows one directly.
class cPlaceholderForm : public cFormBase
{
    Q_OBJECT

public:
    // The help tag is the name without spaces.
    cPlaceholderForm(const QString& name, const cControlData& controlData, QWidget* parent);
    ~cPlaceholderForm() override;

    const QString& GetFormName() const { return mName; }

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void SetScreenState(eScreenState state);

    // What the form was told, for the shell's tests.
    int ShowCount() const { return mShowCount; }
    int HideCount() const { return mHideCount; }
    // -1 until a state arrives.
    int LastScreenState() const { return mLastScreenState; }
    int ScreenStateCount() const { return mScreenStateCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString mName;
    int mShowCount = 0;
    int mHideCount = 0;
    int mLastScreenState = -1;
    int mScreenStateCount = 0;
};
