#include "TouchScreen/Forms/Unconnected/LostCommsForm.h"

#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"
#include "TouchScreen/Forms/Unconnected/ConnectionScreenWidgets.h"

using namespace ConnectionScreenWidgets;

namespace {

// Left, top, right, bottom, all inclusive, as offsets from the centre.
QRect AroundCentre(QPoint centre, int left, int top, int right, int bottom)
{
    return QRect(QPoint(centre.x() + left, centre.y() + top), QPoint(centre.x() + right, centre.y() + bottom));
}

} // namespace

cLostCommsForm::cLostCommsForm(bool surfaceReportsLostComms, bool lostCommsToSurface, bool lostCommsToKorvo,
                               const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    mHelpTag = QStringLiteral("LostCommsForm");
    setObjectName(QStringLiteral("LostCommsForm"));
    cStyledPanel* panel = MakeFullScreenPanel(this);
    const QPoint centre(panel->width() / 2, panel->height() / 2);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const auto line = [&](const QString& text, int top) {
        cTextDisplay* display = MakeText(this, text, ScreenTextStyles::Value(), centred,
                                         AroundCentre(centre, -100, top, 99, top + 29));
        // A line our font draws wider than the designed 200 pixels grows about the centre rather
        // than wrap onto the line below it.
        const int needed = display->sizeHint().width();
        if (needed > display->width())
            display->setGeometry(centre.x() - (needed + 1) / 2, display->y(), needed, display->height());
    };
    line(tr("Lost Communications"), -105);
    if (surfaceReportsLostComms)
        line(tr("Surface reports lost communications"), -75);
    if (lostCommsToSurface)
        line(tr("Lost communications to Surface"), -45);
    if (lostCommsToKorvo)
        line(tr("Lost communications to Korvo"), -15);

    mShutDownButton = MakeButton(panel, "MOMENTARY_RED", CommonText("Power Down", "Button label"),
                                 AroundCentre(centre, -275, 285, -96, 314));
    connect(mShutDownButton, &cSwitchWidget::Pressed, this, &cLostCommsForm::ShutDownPressed, Qt::DirectConnection);
    mRestartButton = MakeButton(panel, "MOMENTARY_GREEN", CommonText("Restart", "Button label"),
                                AroundCentre(centre, 95, 285, 274, 314));
    connect(mRestartButton, &cSwitchWidget::Pressed, this, &cLostCommsForm::RestartPressed, Qt::DirectConnection);
    mShutDownPopup = MakePowerDownPopup(this);
    mRestartPopup = MakeRestartPopup(this);
}

cLostCommsForm::~cLostCommsForm()
{
    DeletePopup(mShutDownPopup);
    DeletePopup(mRestartPopup);
}

void cLostCommsForm::ShutDownPressed()
{
    if (mShutDownPopupShown)
        return;
    mShutDownPopupShown = true;
    mShutDownPopup->Display(UI_LAYER_16);
}

void cLostCommsForm::RestartPressed()
{
    if (mRestartPopupShown)
        return;
    mRestartPopupShown = true;
    mRestartPopup->Display(UI_LAYER_16);
}

void cLostCommsForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == mShutDownPopup) {
        if (result != POPUP_RESULT_POSITIVE) {
            mShutDownPopupShown = false;
            return;
        }
        mShutDownButton->setEnabled(false);
        mRestartButton->setEnabled(false);
        ShutDownScreen(*this);
    } else if (source == mRestartPopup) {
        if (result != POPUP_RESULT_POSITIVE) {
            mRestartPopupShown = false;
            return;
        }
        mShutDownButton->setEnabled(false);
        mRestartButton->setEnabled(false);
        RestartApplication(*this);
    }
}

#include "moc_LostCommsForm.cpp"
