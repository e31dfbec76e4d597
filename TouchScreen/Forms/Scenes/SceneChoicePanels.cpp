#include "TouchScreen/Forms/Scenes/SceneChoicePanels.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

cSwitchWidget* sSceneChoicePanels::FixedSwitch(QWidget* parent, const char* name, int width)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 30);
    return button;
}

cStyledPanel* sSceneChoicePanels::SidePanel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    return panel;
}

void sSceneChoicePanels::TitleSidePanel(cStyledPanel* panel, const QString& title)
{
    const QString name = panel->objectName();
    panel->SetStyle(QStringLiteral("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    panel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
    panel->SetTitle(title, UBYTE(int(32 * cScreenScaling::GetScalingFactor())), Qt::Vertical, Qt::AlignHCenter);
    // A title renames a panel after itself; the panel keeps the name GUI tests know it by.
    panel->setObjectName(name);
}

void sSceneChoicePanels::BuildChoicePanels(QWidget* form, QFlags<cControlData::ControlFlags> flags)
{
    auto* outer = new QVBoxLayout(form);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 3, 0, 0);
    mBasePlatePanel = new cStyledPanel(form);
    mBasePlatePanel->setObjectName(QStringLiteral("mBasePlatePanel"));
    outer->addWidget(mBasePlatePanel);
    auto* plate = new QHBoxLayout(mBasePlatePanel);
    plate->setObjectName(QStringLiteral("horizontalLayout"));
    plate->setContentsMargins(10, 10, 10, 10);

    mListPanel = new cStyledPanel(mBasePlatePanel);
    mListPanel->setObjectName(QStringLiteral("mListPanel"));
    mListPanel->setMinimumWidth(340);
    mListPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    plate->addWidget(mListPanel);
    mSceneList = new cScenesListboxWidget(flags, mListPanel);
    mSceneList->setObjectName(QStringLiteral("mSceneList"));
    mSceneList->setGeometry(10, 49, 320, 481);
    mAllScenesButton = new cSwitchWidget(mListPanel);
    mAllScenesButton->setObjectName(QStringLiteral("mAllScenesButton"));
    mAllScenesButton->setGeometry(10, 10, 150, 30);
    mCurrentPlaylistButton = new cSwitchWidget(mListPanel);
    mCurrentPlaylistButton->setObjectName(QStringLiteral("mCurrentPlaylistButton"));
    mCurrentPlaylistButton->setGeometry(180, 10, 150, 30);
    mEmptySceneListInfo = new cLabeledComponent(mSceneList);
    mEmptySceneListInfo->setObjectName(QStringLiteral("mEmptySceneListInfo"));
    mEmptySceneListInfo->setGeometry(29, 200, 261, 80);

    mControlsPanel = new cStyledPanel(mBasePlatePanel);
    mControlsPanel->setObjectName(QStringLiteral("mControlsPanel"));
    plate->addWidget(mControlsPanel);
    mSelectScenesPanel = SidePanel(mControlsPanel, "mSelectScenesPanel", QRect(10, 10, 404, 220));
    auto* selection = new QVBoxLayout(mSelectScenesPanel);
    selection->setObjectName(QStringLiteral("verticalLayout"));
    selection->setSpacing(5);
    selection->setContentsMargins(36, 5, 5, 5);
    auto* firstRow = new QHBoxLayout;
    firstRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    mSelectScenesAllButton = FixedSwitch(mSelectScenesPanel, "mSelectScenesAllButton");
    mSelectScenesNoneButton = FixedSwitch(mSelectScenesPanel, "mSelectScenesNoneButton");
    firstRow->setSpacing(20);
    firstRow->addWidget(mSelectScenesAllButton);
    firstRow->addWidget(mSelectScenesNoneButton);
    firstRow->addStretch(1);
    auto* secondRow = new QHBoxLayout;
    secondRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    mSelectScenesRangeModeButton = FixedSwitch(mSelectScenesPanel, "mSelectScenesRangeModeButton");
    secondRow->addWidget(mSelectScenesRangeModeButton);
    secondRow->addStretch(1);
    selection->addLayout(firstRow);
    selection->addLayout(secondRow);
    selection->addStretch(1);
    const auto icon = [](cSwitchWidget* button, const char* name, const QRect& place) {
        auto* image = new cImageWidget(button);
        image->setObjectName(QLatin1String(name));
        image->setGeometry(place);
        return image;
    };
    mSelectScenesAllButtonIcon = icon(mSelectScenesAllButton, "mSelectScenesAllButtonIcon", QRect(119, 9, 26, 22));
    mSelectScenesNoneButtonIcon = icon(mSelectScenesNoneButton, "mSelectScenesNoneButtonIcon", QRect(120, 10, 26, 22));
    mSelectScenesRangeModeButtonIcon =
        icon(mSelectScenesRangeModeButton, "mSelectScenesRangeModeButtonIcon", QRect(119, 9, 26, 22));
}

void sSceneChoicePanels::StyleChoicePanels(const QString& allScenes, const QString& cueList, const QString& all,
                                           const QString& none, const QString& range, const QString& emptyNotice,
                                           const QString& edit)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mBasePlatePanel->SetStyle(QStringLiteral("TRANSPARENT"));
    for (cStyledPanel* panel : {mListPanel, mControlsPanel})
        panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    if (const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles())
        mSceneList->SetFontStyles(styles->Selected, styles->Normal, styles->Touched, styles->Inactive);
    mSceneList->SetHighlightSelection(false);
    for (const auto& button : {std::make_pair(mAllScenesButton, allScenes), std::make_pair(mCurrentPlaylistButton, cueList)}) {
        SetSwitchStyleAndFonts(button.first, QStringLiteral("LATCHING_GREY_GREEN"));
        button.first->SetLabelText(button.second);
    }
    for (const auto& button : {std::make_pair(mSelectScenesAllButton, all), std::make_pair(mSelectScenesNoneButton, none),
                               std::make_pair(mSelectScenesRangeModeButton, range)}) {
        SetSwitchStyleAndFonts(button.first, QStringLiteral("MOMENTARY_YELLOW"));
        button.first->SetMomentary(true);
        button.first->SetLabelText(button.second);
    }
    mEditCueListButton = new cSwitchWidget(mEmptySceneListInfo);
    SetSwitchStyleAndFonts(mEditCueListButton, QStringLiteral("MOMENTARY_BLUE"));
    mEditCueListButton->SetMomentary(true);
    mEditCueListButton->setFixedSize(150, 30);
    mEditCueListButton->SetLabelText(edit);
    mEmptySceneListInfo->Init(emptyNotice, fonts->White10(), mEditCueListButton, 2, LABEL_ABOVE);
    mEmptySceneListInfo->hide();
}
