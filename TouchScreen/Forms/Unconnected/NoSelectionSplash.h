#pragma once

#include "QRVQtGUIComponents/FormBase.h"

struct Ui_cNoSelectionSplash;

// A processing screen's home: "No Channel Selected" over the no channel picture, where the other
// screens show their home screen. It does nothing once built.
class cNoSelectionSplash : public cFormBase
{
    Q_OBJECT

public:
    static constexpr const char* kPicture = "://Backgrounds/No Channel.png";

    cNoSelectionSplash(const cControlData& controlData, QWidget* parent);
    ~cNoSelectionSplash() override;

    const Ui_cNoSelectionSplash& Ui() const { return *mUi; }

private:
    void FitText();

    Ui_cNoSelectionSplash* mUi;
};
