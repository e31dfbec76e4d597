#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QColor>
#include <QPainterPath>
#include <QRegion>

#include <memory>

// A fixed-size value control whose slider is an eyebrow: a 60-degree arc across its top with a
// pointer along it, or a segment centred on it, in the colour its custom style names.
class cCustomValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    cCustomValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent);
    cCustomValueWidget(const sFontStyle& fontStyle, QSize size, QFlags<cControlData::ControlFlags> flags,
                       cValueWidgetBase::eDisplayStyle displayStyle, bool filled, QWidget* parent);

    void GetPixmapsFromGraphicsFactory() override;
    void CreateSliderClipPath() override;
    void UpdateSliderPixmap() override;

    // "YELLOW" anywhere in the style gives yellow, else "GREEN" green, anything else red.
    static QColor SliderColourForStyle(const QString& style);
    QColor SliderColour() const { return mSliderColour; }
    const QPainterPath* SliderPath() const { return mSliderPath.get(); }
    const QRegion& Band() const { return mBand; }
    // The colour the slider is drawn in now: orange while the control holds the rotary.
    QColor DrawnSliderColour() const;

public Q_SLOTS:
    void LayoutTextDisplays() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QPainterPath> mSliderPath;
    QRegion mBand;
    QColor mSliderColour;
    bool mFilled = false;
};
