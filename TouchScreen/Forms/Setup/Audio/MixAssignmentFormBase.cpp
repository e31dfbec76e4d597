#include "TouchScreen/Forms/Setup/Audio/MixAssignmentFormBase.h"

#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/ScenePreviewBlockingWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

namespace {

constexpr eUserPermissions kAssignmentPermission = eUserPermissions(0);

} // namespace

QList<eChannelStripType> cMixAssignmentFormBase::OfferedStripTypes()
{
    return {CST_MONO_AUX, CST_STEREO_AUX, CST_MONO_MATRIX, CST_STEREO_MATRIX, CST_MONO_GROUP, CST_STEREO_GROUP, CST_MAIN};
}

cMixAssignmentFormBase::cMixAssignmentFormBase(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    resize(kWidth, kHeight);
    setStyleSheet(QString());
}

void cMixAssignmentFormBase::CreateStrips(const char* switchName, UWORD firstParameter, bool overlayPopups)
{
    // The designer record is built by now: the form and its children are scaled once, before the
    // strips, which scale themselves.
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    const double s = cScreenScaling::GetScalingFactor();
    const QRect area(int(7 * s), int(7 * s), int(width() - 14 * s), int(height() - 12 * s));
    const QByteArray path = QByteArray(StageBoxUnitPrefix()) + "Channel Mapper";
    mContainer = new cChannelStripAssignContainerWidget(area, switchName, path.constData(), firstParameter, *this, this,
                                                        OfferedStripTypes(), kStripsPerRow, kStripWidth, kStripHeight,
                                                        Qt::Horizontal);
    mContainer->setObjectName(QStringLiteral("ChannelStripAssignContainer"));
    connect(mContainer, &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal, this,
            &cMixAssignmentFormBase::MainsChannelSelectedSlot);
    connect(this, &cMixAssignmentFormBase::MainsChannelSelectConfirmSignal, mContainer,
            &cChannelStripAssignContainerWidget::MainsChannelSelectConfirmSignal);

    mPermissionBlock = new cPermissionBlockingWidget(this, kAssignmentPermission, true);
    mPermissionBlock->SetWillCreatePopup(overlayPopups);
    mScenePreviewBlock = new cScenePreviewBlockingWidget(this, this);
    mScenePreviewBlock->SetWillCreatePopup(overlayPopups);
}

// Each form translates the question in its own context.
void cMixAssignmentFormBase::CreateConfirmationPopup(const QString& title, const QString& text, bool onLocalLayer)
{
    mConfirmation = new cPopupMessage(this, title, text, POPUP_BUTTONS_YES_NO, POPUP_ICON_NONE,
                                      onLocalLayer, true, this);
}

void cMixAssignmentFormBase::ShowPopup(cPopupMessage* popup)
{
    popup->Display(UI_LAYER_13);
}

void cMixAssignmentFormBase::MainsChannelSelectedSlot()
{
    if (mConfirmation != nullptr)
        ShowPopup(mConfirmation);
}

void cMixAssignmentFormBase::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == mConfirmation && mConfirmation != nullptr)
        Q_EMIT MainsChannelSelectConfirmSignal(result == POPUP_RESULT_POSITIVE ? 1 : 0);
    cFormBase::ActionPopupResult(source, result);
}

#include "moc_MixAssignmentFormBase.cpp"
