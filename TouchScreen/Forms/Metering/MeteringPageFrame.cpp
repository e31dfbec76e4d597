#include "TouchScreen/Forms/Metering/MeteringPageFrame.h"

#include "KVNet/Core/Syscall.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/MeteringSourceSelectMenu.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMenuWidth = 260;
constexpr int kMenuHeight = 200;
// The value's colour in the caption's font: the light grey the screens show values in.
const QColor& ValueColour()
{
    static const QColor colour(209, 211, 212);
    return colour;
}

QMargins ScaledMargins(QMargins margins)
{
    return {cQRVScreenScaling::Scaled(margins.left()), cQRVScreenScaling::Scaled(margins.top()),
            cQRVScreenScaling::Scaled(margins.right()), cQRVScreenScaling::Scaled(margins.bottom())};
}

} // namespace

namespace MeteringPageFrame {

sFrame Build(cFormBase* page, QMargins innerMargins)
{
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(ScaledMargins(QMargins(10, 10, 10, 10)));
    outer->setSpacing(0);
    sFrame frame;
    frame.mPanel = new cStyledPanel(page);
    frame.mPanel->setObjectName(QStringLiteral("mMainPanel"));
    frame.mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    outer->addWidget(frame.mPanel);
    frame.mInnerLayout = new QHBoxLayout(frame.mPanel);
    frame.mInnerLayout->setContentsMargins(ScaledMargins(innerMargins));
    frame.mInnerLayout->setSpacing(0);
    return frame;
}

cTextDisplay* AddSourceCaption(cStyledPanel* panel)
{
    const sFontStyle& caption = cTouchScreenFontManager::Instance()->White10();
    auto* label = new cTextDisplay(QCoreApplication::translate("cUICommonTr", "Current Meter Source Point:"),
                                   caption, panel);
    label->setObjectName(QStringLiteral("SourcePointCaption"));
    // At least the design's 170 pixels, and wide enough for the whole caption in the screen's font.
    QRect captionArea = cQRVScreenScaling::GetScaledGeometry(14, 5, 170, 16);
    captionArea.setWidth(std::max(captionArea.width(), label->sizeHint().width()));
    label->setGeometry(captionArea);
    auto* value = new cTextDisplay(QString(), sFontStyle(caption.mFont, &ValueColour()), panel);
    value->setObjectName(QStringLiteral("SourcePointValue"));
    QRect valueArea = cQRVScreenScaling::GetScaledGeometry(190, 5, 250, 16);
    valueArea.moveLeft(std::max(valueArea.left(), captionArea.right() + cQRVScreenScaling::Scaled(6)));
    value->setGeometry(valueArea);
    value->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return value;
}

cFlickableScrollArea* AddScrollArea(const sFrame& frame)
{
    auto* area = new cFlickableScrollArea(frame.mPanel);
    area->setObjectName(QStringLiteral("MeterStripsScrollArea"));
    // The area's own sheet clears the background of everything under it: one more sheet for the
    // style engine to match against each of the page's many strip widgets as it joins. The
    // panel's clear palette, which the area, its viewport and its strips inherit, does the same.
    area->setStyleSheet(QString());
    area->setAlignment(Qt::AlignVCenter);
    area->mVerticalFlick = true;
    area->mVerticalThreshold = 0;
    area->mHorizontalFlick = false;
    frame.mInnerLayout->addWidget(area);
    return area;
}

cMeteringSourcesSlaveQObject* MakeSources(cFormBase* page, const char* kind)
{
    const QByteArray name = QString::asprintf("%s Metering Sources Slave", kind).toLatin1();
    const sScreenObjectName prefixed = cControlData::ApplyPrefix(page->GetTouchScreenType(), name.constData());
    cMessagesPollLocker lock;
    return new cMeteringSourcesSlaveQObject(prefixed.mName, page);
}

cFormContextMenu* MakeSourceMenu(cFormBase* page, cMeteringSourcesSlaveQObject::eMeterLocation location)
{
    const char* context = location == cMeteringSourcesSlaveQObject::LOCATION_INPUT ? "cInputMeteringForm"
                                                                                   : "cMixMeteringForm";
    const QSize menuSize(cQRVScreenScaling::Scaled(kMenuWidth), cQRVScreenScaling::Scaled(kMenuHeight));
    auto* menu = new cFormContextMenu(menuSize, page, QCoreApplication::translate(context, "Metering Source Options"),
                                      Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    menu->mHelpTag = QStringLiteral("MeteringSourceSetup");
    menu->SetMenuPanelTitle(QCoreApplication::translate(context, "Source Select"));
    return menu;
}

cMeteringSourceSelectMenu* AddSourceSelector(cFormBase* page, cFormContextMenu* menu,
                                             cMeteringSourcesSlaveQObject::eMeterLocation location)
{
    const bool inputs = location == cMeteringSourcesSlaveQObject::LOCATION_INPUT;
    auto* selector = new cMeteringSourceSelectMenu(
        inputs ? cMeteringSourceSelectMenu::INPUT_CHANNELS : cMeteringSourceSelectMenu::MIX_CHANNELS, *page,
        menu->mMenuPanel);
    selector->setObjectName(inputs ? QStringLiteral("InputMeteringSourceSelectMenu")
                                   : QStringLiteral("MixMeteringSourceSelectMenu"));
    page->AddChildForm(selector);
    selector->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, kMenuWidth, kMenuHeight));
    selector->show();
    return selector;
}

} // namespace MeteringPageFrame
