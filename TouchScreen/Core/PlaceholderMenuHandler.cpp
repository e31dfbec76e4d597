#include "TouchScreen/Core/PlaceholderMenuHandler.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

#include <cmath>

namespace {

const QColor kPanel(40, 44, 52, 235);
const QColor kBorder(90, 96, 108);
const QColor kName(232, 232, 232);
const QColor kPage(247, 173, 52);

int ScaledRounded(int length)
{
    return int(std::lround(length * cScreenScaling::GetScalingFactor()));
}

} // namespace

cPlaceholderMenuForm::cPlaceholderMenuForm(const cControlData& controlData, const QString& name)
    : cFormBase(controlData)
    , mName(name)
{
    setObjectName(name + QStringLiteral(" Form"));
    mHelpTag = name;
}

void cPlaceholderMenuForm::SetScreenState(eScreenState state)
{
    mScreenState = int(state);
    update();
}

void cPlaceholderMenuForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.fillRect(area, kPanel);
    painter.setPen(QPen(kBorder, 1));
    painter.drawRect(area);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qBound(8, height() / 12, 28));
    painter.setFont(font);
    painter.setPen(kName);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, mName);
    if (mScreenState >= 0) {
        font.setPixelSize(qMax(8, font.pixelSize() / 2));
        painter.setFont(font);
        painter.setPen(kPage);
        painter.drawText(area.adjusted(0, 0, 0, -8), Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Page %1").arg(mScreenState));
    }
}

cPlaceholderMenuHandler::cPlaceholderMenuHandler(eMenuHandlerKind kind, cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
    , mKind(kind)
{
    if (!BuildsFormOnFirstUse(kind))
        BuildForm();
}

QSize cPlaceholderMenuHandler::BaseHolderSize(eMenuHandlerKind kind)
{
    switch (kind) {
    case MENU_SURFACE_LOCK:
    case MENU_LOGIN:
        return QSize(1024, 768);
    case MENU_FX:
        return QSize(790, 598);
    case MENU_WEST:
    case MENU_EAST:
        return QSize(112, 541);
    case MENU_SOUTH:
        return QSize(1024, 163);
    default:
        return QSize(790, 600);
    }
}

bool cPlaceholderMenuHandler::BuildsFormOnFirstUse(eMenuHandlerKind kind)
{
    switch (kind) {
    case MENU_METERING:
    case MENU_FX:
    case MENU_SCENES:
    case MENU_GANGING:
    case MENU_EAST:
    case MENU_SOUTH:
    case MENU_WEST:
        return true;
    default:
        return false;
    }
}

cFormHolder* cPlaceholderMenuHandler::GetCurrentForm()
{
    if (mHolder == nullptr)
        BuildForm();
    return mHolder;
}

void cPlaceholderMenuHandler::SetScreenState(eScreenState state)
{
    if (mForm == nullptr)
        BuildForm();
    mForm->SetScreenState(state);
}

void cPlaceholderMenuHandler::BuildForm()
{
    const QString name = QString::fromLatin1(MenuHandlerName(mKind));
    mForm = new cPlaceholderMenuForm(*this, name);
    const QSize size = BaseHolderSize(mKind);
    mHolder = new cFormHolder(*this, mForm, QSize(ScaledRounded(size.width()), ScaledRounded(size.height())));
    QString holderName = name;
    holderName.remove(QLatin1Char(' '));
    mHolder->setObjectName(holderName + QStringLiteral("FormHolder"));
    AdoptHolder(mHolder);
}

#include "moc_PlaceholderMenuHandler.cpp"
