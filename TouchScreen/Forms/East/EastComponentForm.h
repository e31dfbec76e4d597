#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>
#include <array>

class QPropertyAnimation;
class cColouredWidget;
class cEastComponentPage;
class cEastSetupForm;
class cPageControl;
class cStyledPanel;
class cTextDisplay;
class cImageWidget;

// The East column beside the surface's six soft rotaries: three pages that follow the surface's
// soft rotary page, sliding in and out as it changes, and, while the surface's setup switch is
// on, a "Setup" overlay that opens the soft rotary setup.
class cEastComponentForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kPages = 3;
    static constexpr int kSlideMilliseconds = 400;

    cEastComponentForm(const cControlData& controlData, QWidget* parent);
    ~cEastComponentForm() override;

    void AboutToHideForm() override;

    UBYTE GetCurrentPage() const { return mCurrentPage; }
    cEastComponentPage* GetPage(int index) const { return index >= 0 && index < kPages ? mPages[index] : nullptr; }
    cEastSetupForm* GetSetupForm() const { return mSetupForm; }
    cColouredWidget* GetSetupOverlay() const { return mSetupOverlay; }
    cPageControl* GetPageControl() const { return mPageControl; }
    bool IsSliding() const;

public Q_SLOTS:
    void SetCurrentPage(UBYTE CurrentPage);
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
    void CurrentUserChanged(UWORD User);
    void SetupSwitchState(bool Active);
    void SetupRequested();
    void AnimationFinished();
    void PageLeft();
    void PageRight();

private:
    void ResetAllPages();
    void AskForPage(UBYTE page);

    cStyledPanel* mMainPanel = nullptr;
    cPageControl* mPageControl = nullptr;
    cColouredWidget* mSetupOverlay = nullptr;
    cTextDisplay* mSetupLabel = nullptr;
    cImageWidget* mSetupIcon = nullptr;
    cEastSetupForm* mSetupForm = nullptr;
    std::array<cEastComponentPage*, kPages> mPages{};
    // Pages 1 and 2 slide; page 0 always lies beneath.
    QPropertyAnimation* mMiddlePageAnimation = nullptr;
    QPropertyAnimation* mRightPageAnimation = nullptr;
    UBYTE mCurrentPage = 0;
    UBYTE mPreviousPage = 0;
};
