#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

// A small read-out that sizes itself to its value and units texts, on a dark rounded plate when
// it has padding. It tells ContentChanged when a text change changes its size.
class cCompactValueWidget : public cValueWidgetBase
{
    Q_OBJECT
    // Plate and texts drawn at this strength, for fades (0 draws nothing).
    Q_PROPERTY(qreal opacity READ Opacity WRITE SetOpacity)

public:
    cCompactValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent, int padding);

    void Init(const sFontStyle& fontStyle, cValueWidgetBase::eDisplayStyle displayStyle);
    void Init(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
              cValueWidgetBase::eDisplayStyle displayStyle, sValueWidgetImages* images);
    // The two texts side by side, without the padding.
    virtual QSize minimumSize() const;
    int Padding() const { return mPadding; }
    qreal Opacity() const { return mOpacity; }
    void SetOpacity(qreal opacity);

Q_SIGNALS:
    void ContentChanged();

public Q_SLOTS:
    void LayoutTextDisplays() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mPadding;
    qreal mOpacity = 1.0;
};
