#pragma once

#include "TouchScreen/Forms/SplashScreenBase.h"

class cSwitchWidget;

// The splash pages shown while the touch screen connects: to its surface, then (with a way to
// cancel) to the Korvo, then while the Korvo connection is made.
class cConnectingToSurfaceForm : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cConnectingToSurfaceForm(QWidget* parent);
    ~cConnectingToSurfaceForm() override;
};

class cConnectingToKorvoForm : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cConnectingToKorvoForm(QWidget* parent);
    ~cConnectingToKorvoForm() override;
};

class cCancelConnectionForm : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cCancelConnectionForm(QWidget* parent);
    ~cCancelConnectionForm() override;

    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    bool IsCancelRequested() const { return mCancelRequested; }

public Q_SLOTS:
    // The first press asks the surface to cancel; the surface's answer decides what follows.
    void CancelPressed();

private:
    cSwitchWidget* mCancelButton;
    bool mCancelRequested = false;
};
