#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

#include <cmath>

namespace {

const QColor kBackground(0x26, 0x2a, 0x30);
const QColor kFrame(0x5a, 0x64, 0x70);
const QColor kText(0xd8, 0xdc, 0xe0);
const QColor kPage(247, 173, 52);
constexpr int kFramePixels = 2;
constexpr int kTextPoints = 16;
constexpr int kPageMarginPixels = 8;

} // namespace

cPlaceholderForm::cPlaceholderForm(const QString& name, const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mName(name)
{
    setObjectName(name);
    mHelpTag = QString(name).remove(QLatin1Char(' '));
}

cPlaceholderForm::~cPlaceholderForm() = default;

void cPlaceholderForm::AboutToShowForm()
{
    ++mShowCount;
    cFormBase::AboutToShowForm();
}

void cPlaceholderForm::AboutToHideForm()
{
    ++mHideCount;
    cFormBase::AboutToHideForm();
}

void cPlaceholderForm::SetScreenState(eScreenState state)
{
    mLastScreenState = int(state);
    ++mScreenStateCount;
    update();
}

void cPlaceholderForm::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const int frame = std::max(1, int(std::lround(kFramePixels * cScreenScaling::GetScalingFactor())));
    painter.fillRect(rect(), kBackground);
    painter.setPen(QPen(kFrame, frame));
    painter.drawRect(rect().adjusted(frame / 2, frame / 2, -(frame + 1) / 2, -(frame + 1) / 2));
    QFont font = painter.font();
    font.setPixelSize(std::max(1, int(std::lround(kTextPoints * cScreenScaling::GetScalingFactor()))));
    painter.setFont(font);
    painter.setPen(kText);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, mName);
    if (mLastScreenState < 0)
        return;
    font.setPixelSize(std::max(1, font.pixelSize() / 2));
    painter.setFont(font);
    painter.setPen(kPage);
    const int margin = int(std::lround(kPageMarginPixels * cScreenScaling::GetScalingFactor()));
    painter.drawText(rect().adjusted(0, 0, 0, -margin), Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Page %1").arg(mLastScreenState));
}

#include "moc_PlaceholderForm.cpp"
