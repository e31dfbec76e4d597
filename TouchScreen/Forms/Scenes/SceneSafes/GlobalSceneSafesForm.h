#pragma once

#include "QRVQtGUIComponents/FormBase.h"

class cQuickScenesWidget;

// The Scenes page's "Global Safes" tab: the items no scene recall changes, on every role, in the
// safes view of the global safe kind.
class cGlobalSceneSafesForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kWidth = 790;
    static constexpr int kHeight = 560;

    cGlobalSceneSafesForm(const cControlData& controlData, QWidget* parent);
    ~cGlobalSceneSafesForm() override;

    // Null where the holder has no safes models (a test's system without them).
    cQuickScenesWidget* GetView() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A child of the form, deleted with it.
    cQuickScenesWidget* mView = nullptr;
};
