#pragma once

#include "QRVQtGUIComponents/ControlData.h"

#include <QFlags>

class QHBoxLayout;
class QWidget;
class cImageWidget;
class cLabeledComponent;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;

namespace Ui {

// The custom rotary popup's widgets at their layout positions, in screen pixels; the popup dresses
// them (styles, texts, fonts) once they are built.
class cCustomRotaryPopup
{
public:
    static constexpr int kWidth = 531;
    static constexpr int kHeight = 211;

    explicit cCustomRotaryPopup(QFlags<cControlData::ControlFlags> controlFlags)
        : mControlFlags(controlFlags)
    {
    }

    void setupUi(QWidget* popup);

    cStyledPanel* mChannelPanel = nullptr;
    QWidget* layoutWidget = nullptr;
    QHBoxLayout* mApplyResetLayout = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cLabeledComponent* mChannelTypeComponent = nullptr;
    cTextDisplay* mChannelTypeLabel = nullptr;
    QWidget* verticalLayoutWidget = nullptr;
    cImageWidget* mValidImage = nullptr;
    cLabeledComponent* mChannelNumberCompenent = nullptr;
    cValueWidget* mChannelNumberEdit = nullptr;

private:
    QFlags<cControlData::ControlFlags> mControlFlags;
};

} // namespace Ui
