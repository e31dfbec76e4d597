#pragma once

#include "TouchScreen/Forms/Setup/Audio/AMM/UserControlMeter.h"

#include <QPoint>

class cTwinTextWidget;
class cValueInterpreterQObject;
struct sFontStyle;

// A meter with its value written over it, changed by dragging anywhere on it: right or up raise
// it, 270 pixels for the whole travel, eight times finer with Control held. The pointer hides
// during the drag and comes back where the press began. Where mouse control is suspended a press
// toggles the connection to the external control instead.
class cAMMValueWidget : public cUserControlMeter
{
    Q_OBJECT

public:
    static constexpr int kDragRange = 270;

    explicit cAMMValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    ~cAMMValueWidget() override;

    void Init(const sFontStyle& font, QString styleName, int farMargin, int nearMargin, bool vertical);

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    cTextDisplay* GetTextDisplay() override;
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter);

    cTwinTextWidget* ValueText() const { return mValueText; }

Q_SIGNALS:
    void Pressed();
    void Released();

private:
    cTwinTextWidget* mValueText = nullptr;
    QPoint mSavedCursorPosition;
    QPoint mLastPoint;
};
