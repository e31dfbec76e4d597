#include "TouchScreen/Forms/Corners/NotificationWidget.h"

#include "QRVCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

namespace {

// On the north-east corner's top right, not just left of it: the centre's title row fills with
// tabs up to the corner on a channel's processing screen, and a badge there hid the last tab and
// took a press meant for it Home.
constexpr int kX = 994;
constexpr int kY = 0;
constexpr int kSize = 30;

} // namespace

cNotificationWidget::cNotificationWidget(cLayeredWidgetLayout* layout, QObject* parent)
    : QObject(parent)
    , mLayout(layout)
{
    auto* base = new cColouredWidget(nullptr, QColor(0, 0, 0, 0));
    base->setObjectName(QStringLiteral("NotificationBaseWidget"));
    base->SetMouseReportingEnabled(true);
    mBaseWidget = base;
    mNotificationImage = MakeImage("INFORMATION", "NotificationImage");
    mWarningImage = MakeImage("WARNING", "WarningImage");

    if (layout != nullptr) {
        sLayeredWidgetDetail detail;
        detail.Widget = base;
        detail.Geometry = cQRVScreenScaling::GetScaledGeometry(kX, kY, kSize, kSize);
        detail.Layer = UI_LAYER_4;
        detail.Blocking = false;
        layout->AddToLayer(detail);
    } else {
        base->setGeometry(cQRVScreenScaling::GetScaledGeometry(kX, kY, kSize, kSize));
    }
    SetIconsVisible();

    connect(base, &cColouredWidget::Pressed, this, &cNotificationWidget::NotificationButtonPressed);
    if (cNotificationWidgetState* state = cUIManagerHolder::Instance()->GetNotificationWidgetState())
        connect(state, &cNotificationWidgetState::NotificationsUpdated, this, &cNotificationWidget::SetIconsVisible);
}

cNotificationWidget::~cNotificationWidget()
{
    cColouredWidget* base = mBaseWidget.data();
    if (base == nullptr)
        return;
    if (mLayout)
        mLayout->RemoveFromLayer(base);
    delete base;
}

cImageWidget* cNotificationWidget::MakeImage(const char* icon, const char* name)
{
    auto* image = new cImageWidget(mBaseWidget.data());
    const QPixmap drawn = cGraphicsFactory::Instance()->GetIcon(
        QSize(cQRVScreenScaling::Truncated(kSize), cQRVScreenScaling::Truncated(kSize)), QString::fromLatin1(icon));
    image->SetImage(drawn.toImage(), cImageWidget::SCALE_MODE_FIXED);
    image->setGeometry(QRect(QPoint(0, 0), drawn.size()));
    image->setObjectName(QLatin1String(name));
    // Presses go through to the base widget, which reports them.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return image;
}

void cNotificationWidget::SetIconsVisible()
{
    cNotificationWidgetState* state = cUIManagerHolder::Instance()->GetNotificationWidgetState();
    const bool notification = state != nullptr && state->IsNotificationReported();
    const bool error = state != nullptr && state->IsErrorReported();
    // The images are the base widget's children and go with it.
    if (!mBaseWidget)
        return;
    mBaseWidget->setVisible(notification || error);
    mWarningImage->setVisible(error);
    mNotificationImage->setVisible(notification && !error);
}

void cNotificationWidget::NotificationButtonPressed()
{
    for (QObject* ancestor = parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (auto* window = dynamic_cast<cUserInterfaceDialogBase*>(ancestor)) {
            window->ShowHomeScreen();
            return;
        }
    }
}

#include "moc_NotificationWidget.cpp"
