#include "TouchScreen/Forms/Scenes/ScenesUpdateFormLayout.h"

#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

cSwitchWidget* UpdateFixedSwitch(QWidget* parent, const char* name)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(150, 30);
    return button;
}

cStyledPanel* UpdateSidePanel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    return panel;
}

// One row of two buttons in a side-titled panel, the title bar's width kept free on the left.
QHBoxLayout* UpdateButtonRow(QWidget* panel, const char* name, cSwitchWidget* left, cSwitchWidget* right, int bottom)
{
    auto* row = new QHBoxLayout(panel);
    row->setObjectName(QLatin1String(name));
    row->setSpacing(0);
    row->setContentsMargins(36, 0, bottom, 0);
    row->addWidget(left, 1);
    row->addWidget(right, 1);
    return row;
}

} // namespace

void Ui_cScenesUpdateForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cScenesUpdateForm"));
    form->resize(788, 550);
    form->setWindowTitle(QStringLiteral("Form"));
    auto* outer = new QVBoxLayout(form);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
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
    mSceneList = new cScenesListboxWidget(GetControlFlags(), mListPanel);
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
    mSelectScenesPanel = UpdateSidePanel(mControlsPanel, "mSelectScenesPanel", QRect(10, 10, 404, 220));
    auto* selection = new QVBoxLayout(mSelectScenesPanel);
    selection->setObjectName(QStringLiteral("verticalLayout"));
    selection->setSpacing(5);
    selection->setContentsMargins(36, 5, 5, 5);
    auto* firstRow = new QHBoxLayout;
    firstRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    mSelectScenesAllButton = UpdateFixedSwitch(mSelectScenesPanel, "mSelectScenesAllButton");
    mSelectScenesNoneButton = UpdateFixedSwitch(mSelectScenesPanel, "mSelectScenesNoneButton");
    firstRow->addWidget(mSelectScenesAllButton);
    firstRow->addStretch(1);
    firstRow->addWidget(mSelectScenesNoneButton);
    auto* secondRow = new QHBoxLayout;
    secondRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    mSelectScenesRangeModeButton = UpdateFixedSwitch(mSelectScenesPanel, "mSelectScenesRangeModeButton");
    secondRow->addWidget(mSelectScenesRangeModeButton);
    secondRow->addStretch(1);
    selection->addLayout(firstRow);
    selection->addLayout(secondRow);
    selection->addStretch(1);
    const std::pair<cSwitchWidget*, QRect> icons[] = {{mSelectScenesAllButton, QRect(119, 9, 26, 22)},
                                                      {mSelectScenesNoneButton, QRect(120, 10, 26, 22)},
                                                      {mSelectScenesRangeModeButton, QRect(119, 9, 26, 22)}};
    for (const auto& icon : icons) {
        auto* place = new cImageWidget(icon.first);
        place->setObjectName(icon.first->objectName() + QStringLiteral("Icon"));
        place->setGeometry(icon.second);
    }
    mNumberOfSelectedScenesTextDisplay = new cTextDisplay(mControlsPanel);
    mNumberOfSelectedScenesTextDisplay->setObjectName(QStringLiteral("mNumberOfSelectedScenesTextDisplay"));
    mNumberOfSelectedScenesTextDisplay->setGeometry(50, 190, 361, 31);

    mScopePanel = UpdateSidePanel(mControlsPanel, "mScopePanel", QRect(10, 245, 404, 80));
    mManualScopeButton = UpdateFixedSwitch(mScopePanel, "mManualScopeButton");
    mAutoScopeButton = UpdateFixedSwitch(mScopePanel, "mAutoScopeButton");
    UpdateButtonRow(mScopePanel, "horizontalLayout_4", mManualScopeButton, mAutoScopeButton, 0);
    mModePanel = UpdateSidePanel(mControlsPanel, "mModePanel", QRect(10, 340, 404, 80));
    mAbsoluteModeButton = UpdateFixedSwitch(mModePanel, "mAbsoluteModeButton");
    mRelativeModeButton = UpdateFixedSwitch(mModePanel, "mRelativeModeButton");
    UpdateButtonRow(mModePanel, "mRecallPanelLayout", mAbsoluteModeButton, mRelativeModeButton, 1);
    mUpdatePanel = UpdateSidePanel(mControlsPanel, "mUpdatePanel", QRect(10, 440, 404, 85));
    mApplyButton = UpdateFixedSwitch(mUpdatePanel, "mApplyButton");
    mCancelButton = UpdateFixedSwitch(mUpdatePanel, "mCancelButton");
    UpdateButtonRow(mUpdatePanel, "mCopyPasteLayout", mApplyButton, mCancelButton, 1);
    mApplyChangesLabel = new cTextDisplay(mControlsPanel);
    mApplyChangesLabel->setObjectName(QStringLiteral("mApplyChangesLabel"));
    mApplyChangesLabel->setGeometry(50, 415, 361, 25);
}
