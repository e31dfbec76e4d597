#include "TouchScreen/Forms/Corners/CornerScenePanel.h"

#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelToolbars/ToolbarLabels.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

using ChannelToolbarLabels::Truncated;

namespace {

// Rows of the project font table.
constexpr int kRed12Bold = 60;
constexpr int kYellow10Bold = 64;
constexpr int kYellow12Bold = 65;
constexpr int kBlue10Bold = 66;
constexpr int kBlue12Bold = 67;
constexpr int kGreen10Bold = 70;
constexpr int kGreen12Bold = 71;

// Where the title and the first line sit, for a name on one line and on two.
constexpr int kOneLineTitleY = 9;
constexpr int kOneLineLabelY = 28;
constexpr int kTwoLineTitleY = 3;
constexpr int kTwoLineLabelY = 18;
// A second line this short is left as it is, dots and all.
constexpr int kShortestShortened = 5;
constexpr int kSlideMs = 400;
constexpr UWORD kLastScene = 499;

const QString kEllipsis = QStringLiteral("...");

const sFontStyle& Style(int row)
{
    return cProjectFontManager::Instance()->Style(row);
}

} // namespace

namespace CornerLooks {
const sFontStyle& SelectedTitle() { return Style(kYellow10Bold); }
const sFontStyle& SelectedName() { return Style(kYellow12Bold); }
const sFontStyle& LastRecalledTitle() { return Style(kBlue10Bold); }
const sFontStyle& LastRecalledName() { return Style(kBlue12Bold); }
const sFontStyle& NextTitle() { return Style(kGreen10Bold); }
const sFontStyle& NextName() { return Style(kGreen12Bold); }
const sFontStyle& GoName() { return Style(kRed12Bold); }
} // namespace CornerLooks

sCornerSceneName FitCornerSceneName(const QString& name, const QFontMetrics& metrics, int line1Width,
                                    int line2Width)
{
    sCornerSceneName fitted;
    if (metrics.horizontalAdvance(name) <= line1Width) {
        fitted.mLine1 = name;
        return fitted;
    }
    fitted.mSplit = true;
    QString line1 = name;
    while (metrics.horizontalAdvance(line1) > line1Width && line1.size() >= 2) {
        const int space = line1.lastIndexOf(QLatin1Char(' '));
        if (space >= 0)
            line1.truncate(space);
        else
            line1.chop(1);
    }
    QString line2 = name.mid(line1.size()).trimmed();
    if (metrics.horizontalAdvance(line2) > line2Width) {
        line2 += kEllipsis;
        while (metrics.horizontalAdvance(line2) > line2Width && line2.size() >= kShortestShortened)
            line2 = line2.left(line2.size() - 4) + kEllipsis;
    }
    fitted.mLine1 = line1;
    fitted.mLine2 = line2;
    return fitted;
}

void sCornerScenePanel::Build(QWidget* parent, const sNames& names, const char* panelStyle, const QString& title,
                              const sFontStyle& titleStyle, const sFontStyle& nameStyle)
{
    const int width = Truncated(112);
    // The labels are two pixels narrower than the panel, scaled as one length.
    const int labelWidth = Truncated(112 - 2);

    mPanel = new cStyledPanel(parent);
    mPanel->setObjectName(QLatin1String(names.mPanel));
    mPanel->SetStyle(QString::fromLatin1(panelStyle));
    mPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);
    mPanel->setGeometry(0, 0, width, Truncated(55));

    mTitle = new cTextDisplay(title, titleStyle, mPanel);
    mTitle->setObjectName(QLatin1String(names.mTitle));
    mTitle->SetAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mTitle->OccupyMinimumHeight(true);
    mTitle->setGeometry(0, Truncated(4), width, Truncated(14));

    mLabel = new cTextDisplay(QString(), nameStyle, mPanel);
    mLabel->setObjectName(QLatin1String(names.mLabel));
    mLabel->SetAlignment(Qt::AlignCenter);
    mLabel->OccupyMinimumHeight(true);
    mLabel->setGeometry(0, Truncated(20), labelWidth, Truncated(16));

    mLine2 = new cTextDisplay(QString(), nameStyle, mPanel);
    mLine2->setObjectName(QLatin1String(names.mLine2));
    mLine2->SetAlignment(Qt::AlignCenter);
    mLine2->SetTextWrapMode(Qt::TextWrapAnywhere);
    mLine2->setGeometry(0, Truncated(32), labelWidth, Truncated(20));
    // The first line is drawn from its top: its 16 pixels leave no room for a descender in the
    // names' font, which would be cut off ("Opening" read "Openinq"). It reaches as far down as
    // the font needs, over the second line, whose empty top it covers.
    mLabel->resize(labelWidth, Truncated(16) + nameStyle.mFont->Descent());
    mLabel->raise();
}

void sCornerScenePanel::SetName(const QString& name)
{
    if (mPanel == nullptr)
        return;
    const QFontMetrics metrics(mLabel->FontStyle().mFont->mFont);
    const sCornerSceneName fitted = FitCornerSceneName(name, metrics, mLabel->width(), mLine2->width());
    mTitle->move(0, Truncated(fitted.mSplit ? kTwoLineTitleY : kOneLineTitleY));
    mLabel->move(0, Truncated(fitted.mSplit ? kTwoLineLabelY : kOneLineLabelY));
    mLabel->SetText(fitted.mLine1);
    mLine2->SetText(fitted.mLine2);
}

void sCornerScenePanel::SetNameStyle(const sFontStyle& style)
{
    if (mPanel == nullptr)
        return;
    mLabel->SetFontStyle(style);
    mLine2->SetFontStyle(style);
}

QPropertyAnimation* MakeCornerSlide(QWidget* panel, bool down)
{
    auto* slide = new QPropertyAnimation(panel, "pos");
    slide->setDuration(kSlideMs);
    slide->setStartValue(panel->pos());
    slide->setEndValue(down ? QPoint(0, 0) : QPoint(0, -panel->height()));
    slide->setEasingCurve(QEasingCurve::OutCubic);
    return slide;
}

cSceneManagerIntermediateClient* CornerSceneClient()
{
    return cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
}

QString CornerSceneName(UWORD scene)
{
    cSceneManagerIntermediateClient* scenes = CornerSceneClient();
    return scenes != nullptr && scene <= kLastScene ? scenes->GetSceneNameAsQString(scene) : QString();
}
