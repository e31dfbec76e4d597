#pragma once

#include "QRVQtGUIComponents/BlockingWidget.h"

// Blocks while the console is in scene preview mode; without a scene client preview is off. Its
// popup is always on the form's local layer.
class cScenePreviewBlockingWidget : public cBlockingWidget
{
    Q_OBJECT

public:
    explicit cScenePreviewBlockingWidget(cFormBase* form);
    cScenePreviewBlockingWidget(QWidget* covered, cFormBase* form);

    bool IsBlocking() const override;
    void CreatePopup() override;

    void Init();
    void SetEnabled(bool enabled);
    void UpdateBlockingEnabled();

public Q_SLOTS:
    void PreviewModeStatusChangedSlot(bool PreviewMode);

private:
    bool mPreviewMode = false;
    bool mEnabled = true;
};
