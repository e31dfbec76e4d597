#include "TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"
#include "TouchScreen/Forms/Unconnected/ConnectionScreenWidgets.h"

using namespace ConnectionScreenWidgets;

cUnconnectedSubForm::cUnconnectedSubForm(cFormBase* content, const QString& title, QWidget* parent)
    : cFormBase(content != nullptr ? static_cast<const cControlData&>(*content) : cControlData(), parent)
    , mContent(content)
{
    setObjectName(QStringLiteral("cUnconnectedSubForm ") + title);
    if (content != nullptr)
        AddChildForm(content);
    const double scale = cScreenScaling::GetScalingFactor();
    cStyledPanel* panel = MakeFullScreenPanel(this);
    if (content != nullptr) {
        content->setParent(panel);
        content->move((panel->width() - content->width()) / 2, int(60 * scale));
        content->show();
    }
    MakeText(this, title, ScreenTextStyles::Title(), Qt::AlignHCenter | Qt::AlignVCenter,
             QRect(panel->width() / 2 - int(200 * scale), int(30 * scale), int(400 * scale), int(30 * scale)));
    mBackButton = MakeButton(this, "MOMENTARY_DEFAULT", tr("Back", "Button label"),
                             QRect(panel->width() - int(130 * scale), panel->height() - int(90 * scale),
                                   int(75 * scale), int(30 * scale)));
    connect(mBackButton, &cSwitchWidget::Released, this, &QWidget::hide);
}

cUnconnectedSubForm::~cUnconnectedSubForm() = default;

void cUnconnectedSubForm::hideEvent(QHideEvent* event)
{
    cFormBase::hideEvent(event);
    AboutToHideForm();
    Q_EMIT FormHidden();
}

#include "moc_UnconnectedSubForm.cpp"
