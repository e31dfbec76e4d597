#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

// A value widget whose value text is padded with leading zeros to a fixed number of digits.
class cPaddedValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    explicit cPaddedValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    cPaddedValueWidget(const sFontStyle& fontStyle, QSize size, QFlags<cControlData::ControlFlags> flags,
                       eDisplayStyle displayStyle, QWidget* parent = nullptr);

    // A negative padding is ignored.
    void SetPadding(int padding, bool truncate);
    int Padding() const { return mPadding; }
    bool Truncates() const { return mTruncate; }
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter) override;

public Q_SLOTS:
    void TextChanged(QString Text);

private:
    int mPadding = 0;
    bool mTruncate = false;
};
