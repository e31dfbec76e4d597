#include "TouchScreen/Forms/Scenes/ScenesFormLayout.h"

#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

cSwitchWidget* MakeSwitch(QWidget* parent, const char* name, const char* style, int width = 150)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetStyle(QString::fromLatin1(style));
    button->setFixedSize(width, 30);
    return button;
}

cStyledPanel* MakePanel(QWidget* parent, const char* name, const char* style)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(QString::fromLatin1(style));
    return panel;
}

} // namespace

void Ui_cScenesForm::setupUi(QWidget* form, bool externalScreen)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cScenesForm"));
    form->resize(789, 570);

    verticalLayout_2 = new QVBoxLayout(form);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 3, 0, 0);
    mBasePlatePanel = MakePanel(form, "mBasePlatePanel", "TRANSPARENT");
    verticalLayout_2->addWidget(mBasePlatePanel);
    horizontalLayout = new QHBoxLayout(mBasePlatePanel);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(10, 10, 10, 10);

    mListPanel = MakePanel(mBasePlatePanel, "mListPanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mListPanel->setMinimumWidth(340);
    mListPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    horizontalLayout->addWidget(mListPanel);
    mAllScenesButton = MakeSwitch(mListPanel, "mAllScenesButton", "LATCHING_GREY_GREEN");
    mAllScenesButton->move(10, 10);
    mCurrentPlaylistButton = MakeSwitch(mListPanel, "mCurrentPlaylistButton", "LATCHING_GREY_GREEN");
    mCurrentPlaylistButton->move(180, 10);
    mSceneList = new cScenesListboxWidget(GetControlFlags(), mListPanel);
    mSceneList->setObjectName(QStringLiteral("mSceneList"));
    mSceneList->setGeometry(10, 49, 320, 481);
    mEmptySceneListInfo = new cLabeledComponent(mSceneList);
    mEmptySceneListInfo->setObjectName(QStringLiteral("mEmptySceneListInfo"));
    mEmptySceneListInfo->setGeometry(29, 200, 261, 80);
    mEmptySceneListInfo->hide();

    mControlsPanel = MakePanel(mBasePlatePanel, "mControlsPanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    horizontalLayout->addWidget(mControlsPanel);

    mNameLabel = new cTextDisplay(mControlsPanel);
    mNameLabel->setObjectName(QStringLiteral("mNameLabel"));
    mNameLabel->setGeometry(21, 12, 81, 21);
    mNameLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mNameEdit = new QLineEdit(mControlsPanel);
    mNameEdit->setObjectName(QStringLiteral("mNameEdit"));
    mNameEdit->setGeometry(10, 37, 286, 35);
    mNameEdit->setMinimumSize(230, 30);
    mNameEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mNameEdit->setFocusPolicy(Qt::NoFocus);
    mNameEdit->setReadOnly(true);
    mNameEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mNameEditIcon = new cImageWidget(mNameEdit);
    mNameEditIcon->setObjectName(QStringLiteral("mNameEditIcon"));
    mNameEditIcon->setGeometry(254, 4, 25, 25);

    mDescriptionLabel = new cTextDisplay(mControlsPanel);
    mDescriptionLabel->setObjectName(QStringLiteral("mDescriptionLabel"));
    // 85 wide, not 81: the word needs that much in our label font.
    mDescriptionLabel->setGeometry(21, 80, 85, 21);
    mDescriptionLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mDescriptionEdit = new QPlainTextEdit(mControlsPanel);
    mDescriptionEdit->setObjectName(QStringLiteral("mDescriptionEdit"));
    mDescriptionEdit->setGeometry(10, 105, 404, 100);
    mDescriptionEdit->setFocusPolicy(Qt::NoFocus);
    mDescriptionEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mDescriptionEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mDescriptionEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    mDescriptionEditIcon = new cImageWidget(mDescriptionEdit);
    mDescriptionEditIcon->setObjectName(QStringLiteral("mDescriptionEditIcon"));
    mDescriptionEditIcon->setGeometry(371, 4, 25, 25);

    mCrossFade = new cLabeledComponent(mControlsPanel);
    mCrossFade->setObjectName(QStringLiteral("mCrossFade"));
    // 119 wide, not 111, about the same centre: "Crossfade Time" needs that much in our label font.
    mCrossFade->setGeometry(301, 15, 119, 70);

    mRecallControlsPanel =
        MakePanel(mControlsPanel, "mRecallControlsPanel", "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mRecallControlsPanel->setGeometry(10, 220, 404, 84);
    mRecallControlsPanel->setMinimumSize(390, 70);
    verticalLayout = new QVBoxLayout(mRecallControlsPanel);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setSizeConstraint(QLayout::SetMinimumSize);
    const QMargins rowDefaults = horizontalLayout_2->contentsMargins();
    horizontalLayout_2->setContentsMargins(38, 27, rowDefaults.right(), rowDefaults.bottom());
    mRecallButton = MakeSwitch(mRecallControlsPanel, "mRecallButton", "MOMENTARY_GREEN_ICON_RECALL_BUTTON");
    mUndoRecallButton = MakeSwitch(mRecallControlsPanel, "mUndoRecallButton", "MOMENTARY_GREEN");
    horizontalLayout_2->addWidget(mRecallButton);
    horizontalLayout_2->addWidget(mUndoRecallButton);
    verticalLayout->addLayout(horizontalLayout_2, 1);
    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(40, rowDefaults.top(), rowDefaults.right(), 0);
    mRecallActive = new QWidget(mRecallControlsPanel);
    mRecallActive->setObjectName(QStringLiteral("mRecallActive"));
    mRecallActive->setMinimumSize(104, 25);
    mRecallActive->setMaximumHeight(25);
    mRecallActiveLayout = new QHBoxLayout(mRecallActive);
    mRecallActiveLayout->setObjectName(QStringLiteral("mRecallActiveLayout"));
    mRecallActiveLayout->setSpacing(0);
    mRecallActiveLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_3->addWidget(mRecallActive);
    horizontalLayout_3->addStretch();
    verticalLayout->addLayout(horizontalLayout_3);

    mCopyPasteFrame = new QWidget(mControlsPanel);
    mCopyPasteFrame->setObjectName(QStringLiteral("mCopyPasteFrame"));
    mCopyPasteFrame->setGeometry(43, 486, 371, 41);
    mCopyPasteFrame->setMinimumSize(296, 41);
    mCopyPasteLayout = new QHBoxLayout(mCopyPasteFrame);
    mCopyPasteLayout->setObjectName(QStringLiteral("mCopyPasteLayout"));
    mCopyButton = MakeSwitch(mCopyPasteFrame, "mCopyButton", "MOMENTARY_DEFAULT", 100);
    mPasteButton = MakeSwitch(mCopyPasteFrame, "mPasteButton", "MOMENTARY_DEFAULT", 100);
    mCopyPasteLayout->addWidget(mCopyButton);
    mCopyPasteLayout->addWidget(mPasteButton);

    mModifyControlPanel =
        MakePanel(mControlsPanel, "mModifyControlPanel", "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mModifyControlPanel->setGeometry(10, 315, 404, 171);
    gridWidget = new QWidget(mModifyControlPanel);
    gridWidget->setObjectName(QStringLiteral("gridWidget"));
    gridWidget->setGeometry(36, 10, 367, 154);
    gridWidget->setMinimumSize(367, 75);
    gridLayout = new QGridLayout(gridWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(0);
    gridLayout->setVerticalSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    mStoreButton = MakeSwitch(gridWidget, "mStoreButton", "MOMENTARY_YELLOW_ICON_STORE_BUTTON");
    mDeleteButton = MakeSwitch(gridWidget, "mDeleteButton", "MOMENTARY_RED_ICON_DELETE_BUTTON");
    mRecallSafesButton = MakeSwitch(gridWidget, "mRecallSafesButton", "MOMENTARY_BLUE_ICON_FILTER_BUTTON");
    mLockButton = MakeSwitch(gridWidget, "mLockButton", "MOMENTARY_DEFAULT_ICON_LOCK_BUTTON");
    // The lock button's label changes between "Lock" and "Unlock": it may grow.
    mLockButton->setMinimumSize(150, 30);
    mLockButton->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    mCopyFilterButton = MakeSwitch(gridWidget, "mCopyFilterButton", "MOMENTARY_BLUE");
    mEmbeddedPatchRecallButton = MakeSwitch(gridWidget, "mEmbeddedPatchRecallButton", "MOMENTARY_GREEN");
    mCustomMidiStringButton = MakeSwitch(gridWidget, "mCustomMidiStringButton", "MOMENTARY_GREEN");
    gridLayout->addWidget(mStoreButton, 0, 0);
    gridLayout->addWidget(mDeleteButton, 0, 2);
    gridLayout->addWidget(mRecallSafesButton, 1, 0);
    gridLayout->addWidget(mLockButton, 1, 2);
    gridLayout->addWidget(mCopyFilterButton, 2, 0);
    gridLayout->addWidget(mEmbeddedPatchRecallButton, 2, 2);
    gridLayout->addWidget(mCustomMidiStringButton, 3, 0);
    // An external screen has no recall filter editor; the other buttons keep their cells.
    if (externalScreen)
        mRecallSafesButton->hide();
}
