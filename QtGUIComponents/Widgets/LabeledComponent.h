#pragma once

#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/LabeledComponentLayout.h"

#include <QWidget>

// A control with its caption above or below it; the user control's connected glow is set on it
// so that caption and control glow together.
class cLabeledComponent : public QWidget
{
    Q_OBJECT

public:
    explicit cLabeledComponent(QWidget* parent = nullptr);
    cLabeledComponent(QString text, const sFontStyle& font, QWidget* component, QWidget* parent = nullptr);
    cLabeledComponent(QWidget* label, QWidget* component, QWidget* parent = nullptr);

    QWidget* Init(QString text, const sFontStyle& font, QWidget* component, int spacing, eLabelAlignment alignment);
    QWidget* Init(QWidget* label, QWidget* component, int spacing, eLabelAlignment alignment);

protected:
    void paintEvent(QPaintEvent*) override {}
};
