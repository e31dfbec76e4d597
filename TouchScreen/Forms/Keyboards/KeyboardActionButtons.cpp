#include "TouchScreen/Forms/Keyboards/KeyboardActionButtons.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QBoxLayout>
#include <QCoreApplication>

namespace KeyboardActionButtons {

bool IsEnd(const sButtonDetail& detail)
{
    return detail.Label == BUTTON_END_MARKER.Label && detail.Result == BUTTON_END_MARKER.Result &&
           detail.Width == BUTTON_END_MARKER.Width && detail.Style == BUTTON_END_MARKER.Style;
}

bool IsReportable(eMessageResult result)
{
    return result == POPUP_RESULT_POSITIVE || result == POPUP_RESULT_NEGATIVE || result == POPUP_RESULT_NO_ACTION ||
           result == POPUP_RESULT_CUSTOM;
}

QList<cSwitchWidget*> Create(const sButtonDetail* buttons, double widthScale, int height, QWidget* parent,
                             QBoxLayout* layout)
{
    QList<cSwitchWidget*> made;
    for (int i = 0; buttons != nullptr && i < kMaximumButtons && !IsEnd(buttons[i]); ++i) {
        const sButtonDetail& detail = buttons[i];
        auto* button = new cSwitchWidget(parent);
        SetSwitchStyleAndFonts(button, detail.Style);
        button->SetLabelText(QCoreApplication::translate("Button Labels", detail.Label.toLocal8Bit().constData()));
        button->setObjectName(QStringLiteral("%1 Button %2").arg(detail.Label).arg(i));
        button->setFixedSize(static_cast<int>(detail.Width * widthScale), height);
        if (layout != nullptr)
            layout->addWidget(button, 0, Qt::AlignRight);
        made.append(button);
    }
    return made;
}

} // namespace KeyboardActionButtons
