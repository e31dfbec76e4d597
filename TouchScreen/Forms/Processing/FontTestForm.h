#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <array>

class cFontTestWidget;

// A development page for the touch-screen font table: three font test panels side by side, each
// drawing a sample text in the font, size, colour and style chosen on it. No screen opens it.
class cFontTestForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kPanelCount = 3;

    cFontTestForm(const cControlData& controlData, QWidget* parent);
    ~cFontTestForm() override;

    cFontTestWidget* GetPanel(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<cFontTestWidget*, kPanelCount> mPanels{};
};
