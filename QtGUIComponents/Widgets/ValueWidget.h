#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

// The concrete value widget: the base's constructors, each laying the widget out once built.
class cValueWidget : public cValueWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText)

public:
    explicit cValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    cValueWidget(const sFontStyle& fontStyle, QSize size, QFlags<cControlData::ControlFlags> flags,
                 eDisplayStyle displayStyle, QWidget* parent = nullptr);
    cValueWidget(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                 QFlags<cControlData::ControlFlags> flags, eDisplayStyle displayStyle, QWidget* parent = nullptr);
    cValueWidget(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle, const sValueWidgetImages* images,
                 QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    ~cValueWidget() override;

    void Init(const sFontStyle& fontStyle, eDisplayStyle displayStyle);
    void Init(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle, eDisplayStyle displayStyle,
              const sValueWidgetImages* images);
};
