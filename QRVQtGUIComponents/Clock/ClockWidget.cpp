#include "QRVQtGUIComponents/Clock/ClockWidget.h"

#include "QRVCommon/Surface/DateTime/DateTimeNTPClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QTimer>

namespace {

const QColor kBlack(0, 0, 0);

cTextDisplay* MakeField(QWidget* panel, const char* name, QRect geometry, const QString& text)
{
    cTextDisplay* field = new cTextDisplay(panel);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    field->setFixedSize(geometry.size());
    field->SetFontStyle(cProjectFontManager::Instance()->Style(cClockWidget::kDigitStyle));
    field->SetAlignment(Qt::AlignCenter);
    field->SetBackground(kBlack);
    field->SetText(text);
    return field;
}

cStyledPanel* MakeDigitPanel(QWidget* parent, const char* name, QSize minimum)
{
    cStyledPanel* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(QStringLiteral("DEFAULT"));
    panel->SetBackground(kBlack);
    panel->setMinimumSize(minimum);
    panel->setFixedHeight(minimum.height());
    return panel;
}

} // namespace

cClockWidget::cClockWidget(QWidget* parent, tTimeSource source)
    : QWidget(parent)
    , mTimeSource(source ? std::move(source) : tTimeSource(&cClockWidget::CurrentTime))
{
    BuildLayout();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    UpdateTime();
    mRefreshTimer = new QTimer(this);
    connect(mRefreshTimer, &QTimer::timeout, this, &cClockWidget::UpdateTime);
    mRefreshTimer->start(kRefreshPeriodMs);
}

cClockWidget::~cClockWidget() = default;

void cClockWidget::BuildLayout()
{
    setObjectName(QStringLiteral("cClockWidget"));
    resize(215, 63);
    setWindowTitle(QString());
    QHBoxLayout* outer = new QHBoxLayout(this);
    outer->setSpacing(5);
    outer->setContentsMargins(0, 0, 0, 0);

    mFrame = new cStyledPanel(this);
    mFrame->setObjectName(QStringLiteral("mFrame"));
    mFrame->SetStyle(QStringLiteral("CLOCK_SILVER_BORDER"));
    outer->addWidget(mFrame);
    QHBoxLayout* inner = new QHBoxLayout(mFrame);
    inner->setSpacing(5);
    inner->setContentsMargins(5, 5, 5, 5);

    mHoursMinutesPanel = MakeDigitPanel(mFrame, "mHoursMinutesPanel", QSize(128, 53));
    mHoursField = MakeField(mHoursMinutesPanel, "mHoursField", QRect(9, 2, 44, 49), QString());
    mSeparator = MakeField(mHoursMinutesPanel, "mSeparator", QRect(53, 2, 22, 49), QStringLiteral(":"));
    mMinutesField = MakeField(mHoursMinutesPanel, "mMinutesField", QRect(75, 2, 44, 49), QString());
    mSecondsPanel = MakeDigitPanel(mFrame, "mSecondsPanel", QSize(62, 53));
    mSecondsField = MakeField(mSecondsPanel, "mSecondsField", QRect(9, 2, 44, 49), QString());

    inner->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inner->addWidget(mHoursMinutesPanel);
    inner->addWidget(mSecondsPanel);
    inner->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

QTime cClockWidget::CurrentTime()
{
    cDateTimeNTPClient* client = cUIManagerHolder::Instance()->GetDateTimeClient();
    if (client != nullptr)
        return client->GetDateTime().time();
    return QTime::currentTime();
}

void cClockWidget::ShowField(int value, int& shown, cTextDisplay* field)
{
    if (value == shown)
        return;
    shown = value;
    field->SetText(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
}

void cClockWidget::UpdateTime()
{
    const QTime now = mTimeSource();
    ShowField(now.hour(), mShownHour, mHoursField);
    ShowField(now.minute(), mShownMinute, mMinutesField);
    ShowField(now.second(), mShownSecond, mSecondsField);
}

#include "moc_ClockWidget.cpp"
