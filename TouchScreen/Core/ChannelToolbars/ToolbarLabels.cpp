#include "TouchScreen/Core/ChannelToolbars/ToolbarLabels.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace ChannelToolbarLabels {

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

QColor EmptyColour()
{
    return QColor(45, 45, 45, 255);
}

int Truncated(double length)
{
    return static_cast<int>(length * Scale());
}

int Rounded(double length)
{
    return static_cast<int>(std::lround(length * Scale()));
}

cStyledPanel* MakePanel(QWidget* toolbar, const char* style)
{
    auto* panel = new cStyledPanel(toolbar);
    panel->SetStyle(QString::fromLatin1(style));
    panel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);
    panel->setGeometry(0, 0, Truncated(kToolbarWidth),
                       Truncated(kToolbarHeight));
    return panel;
}

cColouredWidget* MakeUnderlay(QWidget* parent, int radius)
{
    auto* underlay = new cColouredWidget(parent, QColor(0, 0, 0, 64));
    underlay->SetRoundedCornerFlags(cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT |
                                    cColouredWidget::CORNER_BOTTOM_LEFT | cColouredWidget::CORNER_BOTTOM_RIGHT);
    underlay->SetCornerRadius(radius, radius);
    underlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    underlay->hide();
    return underlay;
}

const sFontStyle& NameFont()
{
    return cFontManager::Instance()->mWhite12Bold;
}

const sFontStyle& TypeFont()
{
    return cFontManager::Instance()->mWhite10;
}

const sFontStyle& MainFont()
{
    return cFontManager::Instance()->mWhite14Bold;
}

cTextDisplay* MakeLabel(QWidget* parent, int x, int y, int width, int height, const sFontStyle& style)
{
    auto* label = new cTextDisplay(QString(), style, parent);
    label->SetAlignment(Qt::AlignCenter);
    label->setGeometry(Truncated(x), Truncated(y), Truncated(width), Truncated(height));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QString TypeText(const cChannel& channel, const QString& numberString)
{
    if (channel.IsMain())
        return cProjectUIUtility::GetMainChannelTypeDescription(channel.Number());
    return QCoreApplication::translate("cChannelIndicationToolbarWidget", "%1 %2",
                                       "%1:Channel type, %2:Channel number")
        .arg(cProjectUIUtility::GetChannelTypeShortName(channel.GetChannelStripKey().mChannelStripType, true),
             numberString);
}

int UnderlayWidth(const cTextDisplay& label)
{
    const int text = QFontMetrics(label.FontStyle().mFont->mFont).horizontalAdvance(label.GetText());
    const double minimum = kToolbarWidth * Scale() * 0.66;
    return static_cast<int>(std::max(text + 4 * Scale(), minimum));
}

} // namespace ChannelToolbarLabels
