#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor kBackground(24, 26, 30);
const QColor kTitleBar(52, 56, 64);
const QColor kText(232, 232, 232);
const QColor kAccent(247, 173, 52);
const int kDesignWidth = 1024;
const int kDesignHeight = 768;

int Scaled(int length)
{
    return static_cast<int>(length * cScreenScaling::GetScalingFactor());
}

} // namespace

namespace {

// The screen's shared control data: its rotary's manager and its setup switch manager first.
cControlData::cControlDataInternal* MakeControlData(eTouchScreenType type, int controlFlags)
{
    return new cControlData::cControlDataInternal(
        new cExternalControllerManager(type), QFlags<cControlData::ControlFlags>(controlFlags), type,
        new cUISetupSwitchManager(cControlData::ApplyPrefix(type, "TouchScreen Setup Switch Manager").mName));
}

} // namespace

cUserInterfaceDialog::cUserInterfaceDialog(eTouchScreenType type, int controlFlags, QWidget* parent)
    : QWidget(parent)
    , cMenuHandlerParent(MakeControlData(type, controlFlags))
    , mType(type)
    , mControlFlags(controlFlags)
    , mScreenText(QStringLiteral("Connecting"))
{
    setObjectName(QStringLiteral("UserInterfaceDialog"));
    setFocusPolicy(Qt::StrongFocus);
    mFormArea = new QWidget;
    mFormArea->setObjectName(QStringLiteral("FormArea"));
    mFormArea->setAttribute(Qt::WA_TranslucentBackground);
    mGlobalLayout = new cLayeredWidgetLayout(QRect(0, 0, Scaled(kDesignWidth), Scaled(kDesignHeight)), this);
    mGlobalLayout->SetBaseWidget(mFormArea);
    RegisterForScreen(type);
}

cUserInterfaceDialog::~cUserInterfaceDialog()
{
    mShuttingDown = true;
    // Holders shown here belong to their menu handlers, which take them out first; any still
    // here leave before the screen's control data goes.
    for (QPointer<cFormHolder>& holder : mShownHolders)
        if (!holder.isNull())
            holder->setParent(nullptr);
    delete mGlobalLayout;
    mGlobalLayout = nullptr;
    delete mFormArea;
    DestroyControlData();
}

void cUserInterfaceDialog::ShowForm(cFormHolder* holder, eFormPosition position)
{
    if (mShuttingDown || holder == nullptr || position < 0 || position >= FORM_POSITION_COUNT)
        return;
    HideForm(position);
    if (holder->parentWidget() == nullptr)
        holder->setParent(mFormArea);
    mShownHolders[position] = holder;
    const QPoint corner = FormPositionCorner(position);
    holder->move(Scaled(corner.x()), Scaled(corner.y()));
    holder->AboutToShowForm();
    holder->show();
}

void cUserInterfaceDialog::HideForm(eFormPosition position)
{
    if (mShuttingDown || position < 0 || position >= FORM_POSITION_COUNT)
        return;
    if (cFormHolder* shown = mShownHolders[position]) {
        shown->AboutToHideForm();
        shown->hide();
    }
    HideHelp();
}

cFormHolder* cUserInterfaceDialog::GetShownHolder(eFormPosition position) const
{
    return position >= 0 && position < FORM_POSITION_COUNT ? mShownHolders[position].data() : nullptr;
}

void cUserInterfaceDialog::PublicAddToGlobalLayer(sLayeredWidgetDetail detail)
{
    mGlobalLayout->AddToLayer(detail);
}

void cUserInterfaceDialog::PublicRemoveFromGlobalLayer(QWidget* widget)
{
    mGlobalLayout->RemoveFromLayer(widget);
}

void cUserInterfaceDialog::InitialEnquiryComplete()
{
    ShowScreen(QStringLiteral("Home"));
}

void cUserInterfaceDialog::ShowCancelConnectionScreen()
{
    ShowScreen(QStringLiteral("Surface Connected - Cancel Connection"));
}

void cUserInterfaceDialog::ShowConnectingToKorvoScreen()
{
    ShowScreen(QStringLiteral("Connecting to Korvo"));
}

void cUserInterfaceDialog::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType)
{
    ShowScreen(QStringLiteral("Connection Failed (%1)").arg(int(subType)));
}

void cUserInterfaceDialog::ShowLostCommsScreen(bool surfaceReportsLostComms, bool lostCommsToSurface,
                                               bool lostCommsToKorvo)
{
    QStringList lines;
    if (surfaceReportsLostComms)
        lines << QStringLiteral("Surface reports lost communications");
    if (lostCommsToSurface)
        lines << QStringLiteral("Lost communications to Surface");
    if (lostCommsToKorvo)
        lines << QStringLiteral("Lost communications to Korvo");
    ShowScreen(lines.isEmpty() ? QStringLiteral("Lost communications") : lines.join(QLatin1Char('\n')));
}

void cUserInterfaceDialog::DisableScreenTransition(bool disable, bool)
{
    mScreenTransitionDisabled = disable;
}

void cUserInterfaceDialog::ShowScreen(const QString& text)
{
    mScreenText = text;
    update();
}

bool cUserInterfaceDialog::focusNextPrevChild(bool next)
{
    // Tab and backtab leave the touch screen for the on-screen surface beside it.
    if (next)
        Q_EMIT TabPressed();
    else
        Q_EMIT BacktabPressed();
    return true;
}

void cUserInterfaceDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kBackground);
    const double sx = width() / double(kDesignWidth);
    const double sy = height() / double(kDesignHeight);
    const QRectF titleBar(0, 0, width(), 48 * sy);
    painter.fillRect(titleBar, kTitleBar);
    painter.fillRect(QRectF(0, titleBar.bottom() - 3 * sy, width(), 3 * sy), kAccent);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qMax(8, int(24 * sy)));
    painter.setFont(font);
    painter.setPen(kText);
    painter.drawText(titleBar.adjusted(16 * sx, 0, -16 * sx, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Orvex Vantor"));
    font.setPixelSize(qMax(8, int(32 * sy)));
    painter.setFont(font);
    painter.drawText(QRectF(0, titleBar.bottom(), width(), height() - titleBar.bottom()), Qt::AlignCenter,
                     mScreenText);
}
