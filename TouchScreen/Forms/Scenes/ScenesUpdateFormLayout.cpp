#include "TouchScreen/Forms/Scenes/ScenesUpdateFormLayout.h"

#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// One row of two buttons in a side-titled panel, the title bar's width kept free on the left.
void UpdateButtonRow(QWidget* panel, const char* name, cSwitchWidget* left, cSwitchWidget* right, int bottom)
{
    auto* row = new QHBoxLayout(panel);
    row->setObjectName(QLatin1String(name));
    row->setSpacing(0);
    row->setContentsMargins(36, 0, bottom, 0);
    row->addWidget(left, 1);
    row->addWidget(right, 1);
}

} // namespace

void Ui_cScenesUpdateForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cScenesUpdateForm"));
    form->resize(788, 550);
    form->setWindowTitle(QStringLiteral("Form"));
    BuildChoicePanels(form, GetControlFlags());
    mNumberOfSelectedScenesTextDisplay = new cTextDisplay(mControlsPanel);
    mNumberOfSelectedScenesTextDisplay->setObjectName(QStringLiteral("mNumberOfSelectedScenesTextDisplay"));
    mNumberOfSelectedScenesTextDisplay->setGeometry(50, 200, 361, 31);

    mScopePanel = SidePanel(mControlsPanel, "mScopePanel", QRect(10, 245, 404, 80));
    mManualScopeButton = FixedSwitch(mScopePanel, "mManualScopeButton");
    mAutoScopeButton = FixedSwitch(mScopePanel, "mAutoScopeButton");
    auto* scopeLayout = new QVBoxLayout(mScopePanel);
    scopeLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    scopeLayout->setSpacing(0);
    scopeLayout->setContentsMargins(36, 0, 0, 0);
    auto* scopeRow = new QHBoxLayout();
    scopeRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    scopeRow->setSpacing(0);
    scopeRow->setContentsMargins(0, 0, 0, 0);
    scopeRow->addWidget(mManualScopeButton, 1);
    scopeRow->addWidget(mAutoScopeButton, 1);
    scopeLayout->addLayout(scopeRow);
    mModePanel = SidePanel(mControlsPanel, "mModePanel", QRect(10, 340, 404, 80));
    mAbsoluteModeButton = FixedSwitch(mModePanel, "mAbsoluteModeButton");
    mRelativeModeButton = FixedSwitch(mModePanel, "mRelativeModeButton");
    UpdateButtonRow(mModePanel, "mRecallPanelLayout", mAbsoluteModeButton, mRelativeModeButton, 1);
    mUpdatePanel = SidePanel(mControlsPanel, "mUpdatePanel", QRect(10, 440, 404, 85));
    mApplyButton = FixedSwitch(mUpdatePanel, "mApplyButton");
    mCancelButton = FixedSwitch(mUpdatePanel, "mCancelButton");
    UpdateButtonRow(mUpdatePanel, "mCopyPasteLayout", mApplyButton, mCancelButton, 1);
    mApplyChangesLabel = new cTextDisplay(mControlsPanel);
    mApplyChangesLabel->setObjectName(QStringLiteral("mApplyChangesLabel"));
    mApplyChangesLabel->setGeometry(50, 440, 361, 31);
}
