#include "TouchScreen/Forms/Scenes/SceneRecallCustomMIDIForm.h"

#include "KVNet/QT/ByteVectorMetaType.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/ScenePopupFrame.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include <QHBoxLayout>
#include <QMetaType>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The form area the popup is centred in, in base pixels.
constexpr int kFormWidth = 790;
constexpr int kFormHeight = 600;
constexpr int kBaseWidth = 616;
constexpr int kBaseHeight = 249;
constexpr int kCentre = kBaseWidth / 2;

} // namespace

struct Ui_cSceneRecallCustomMIDIForm
{
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mCustomMIDIBoxLabel = nullptr;
    cCustomMIDIForm* mCustomMIDIBox = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;

    void setupUi(QWidget* popup)
    {
        popup->resize(kBaseWidth, kBaseHeight);
        popup->setWindowTitle(QString());
        QVBoxLayout* column = FrameScenePopup(popup, mPanel);
        auto* closeRow = new QHBoxLayout;
        closeRow->setObjectName(QStringLiteral("mHorizontalLayoutClose"));
        closeRow->setSpacing(0);
        const QMargins rowDefaults = closeRow->contentsMargins();
        closeRow->setContentsMargins(rowDefaults.left(), rowDefaults.top(), 4, rowDefaults.bottom());
        closeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        column->addLayout(closeRow);
        auto* contentRow = new QHBoxLayout;
        contentRow->setObjectName(QStringLiteral("mHorizontalLayoutContent"));
        contentRow->setSpacing(6);
        contentRow->setContentsMargins(9, rowDefaults.top(), 9, rowDefaults.bottom());
        column->addLayout(contentRow, 1);

        mCustomMIDIBoxLabel = new cTextDisplay(mPanel);
        mCustomMIDIBoxLabel->setObjectName(QStringLiteral("mCustomMIDIBoxLabel"));
        mCustomMIDIBoxLabel->setGeometry(kCentre - 175, 50, 350, 20);
        mCustomMIDIBox = new cCustomMIDIForm(cSceneRecallCustomMIDIForm::kMaximumMIDIStringLength, mPanel);
        mCustomMIDIBox->setObjectName(QStringLiteral("mCustomMIDIBox"));
        mCustomMIDIBox->setGeometry(kCentre - 175, 70, 350, 80);
        mApplyButton = new cSwitchWidget(mPanel);
        mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
        mApplyButton->setGeometry(kCentre - 110, 180, 100, 30);
        mResetButton = new cSwitchWidget(mPanel);
        mResetButton->setObjectName(QStringLiteral("mResetButton"));
        mResetButton->setGeometry(kCentre + 10, 180, 100, 30);
    }
};

cSceneRecallCustomMIDIForm::cSceneRecallCustomMIDIForm(cFormBase* owner)
    : QWidget(owner)
    , cControlData(owner != nullptr ? static_cast<const cControlData&>(*owner) : cControlData())
    , mUi(std::make_unique<Ui_cSceneRecallCustomMIDIForm>())
    , mOwner(owner)
{
    // ActionApply reaches its owner queued: the bytes must be a type a queued call can carry.
    qRegisterMetaType<std::vector<UBYTE>>("std::vector<UBYTE>");
    setObjectName(QStringLiteral("cSceneRecallCustomMIDIForm - %1").arg(owner != nullptr ? owner->objectName() : QString()));
    mUi->setupUi(this);
    SetupUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cSceneRecallCustomMIDIForm::Close);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cSceneRecallCustomMIDIForm::Apply);
    connect(mUi->mCustomMIDIBox, &cCustomMIDIForm::FormControlsChanged, this,
            &cSceneRecallCustomMIDIForm::TakeTypedString);
    // Its hex keypad opens on the owner's layer.
    mUi->mCustomMIDIBox->SetFormBase(owner);
    hide();
}

cSceneRecallCustomMIDIForm::~cSceneRecallCustomMIDIForm()
{
    if (mDisplaying && mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
}

void cSceneRecallCustomMIDIForm::SetupUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mPanel->SetFont(fonts->TitleText(), false);
    mUi->mPanel->SetTitle(tr("Scene Recall Custom MIDI"), UBYTE(int(32 * cScreenScaling::GetScalingFactor())),
                          Qt::Horizontal, Qt::AlignCenter);
    mUi->mCustomMIDIBoxLabel->SetFontStyle(fonts->White10());
    mUi->mCustomMIDIBoxLabel->SetAlignment(Qt::AlignCenter);
    mUi->mCustomMIDIBoxLabel->SetText(tr("Custom Scene MIDI"));
    SetSwitchStyleAndFonts(mUi->mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    mUi->mApplyButton->SetLabelText(tr("Apply"));
    SetSwitchStyleAndFonts(mUi->mResetButton, QStringLiteral("MOMENTARY_RED"));
    mUi->mResetButton->SetLabelText(tr("Cancel"));
}

void cSceneRecallCustomMIDIForm::Display()
{
    const double scale = cScreenScaling::GetScalingFactor();
    mRect = QRect(int(kFormWidth * scale / 2 - width() / 2), int(kFormHeight * scale / 2 - height() / 2), width(),
                  height());
    if (mOwner != nullptr)
        mOwner->AddToLocalLayer(this, mRect, UI_LAYER_2, true);
    mDisplaying = true;
    Q_EMIT DisplayingState(true);
}

void cSceneRecallCustomMIDIForm::SetEnableApply(bool enable)
{
    // Disabled while the next scene's string is asked for: the last scene's must not be applied.
    if (!enable)
        mString.clear();
    mApplyEnabled = enable;
    mUi->mApplyButton->setEnabled(enable);
}

cCustomMIDIForm* cSceneRecallCustomMIDIForm::GetEditor() const
{
    return mUi->mCustomMIDIBox;
}

cSwitchWidget* cSceneRecallCustomMIDIForm::GetApplyButton() const
{
    return mUi->mApplyButton;
}

cSwitchWidget* cSceneRecallCustomMIDIForm::GetCancelButton() const
{
    return mUi->mResetButton;
}

void cSceneRecallCustomMIDIForm::Apply()
{
    if (!mApplyEnabled)
        return;
    Q_EMIT ActionApply(GetCustomMIDIString());
    TakeOffLayer();
}

void cSceneRecallCustomMIDIForm::Close()
{
    TakeOffLayer();
}

void cSceneRecallCustomMIDIForm::TakeOffLayer()
{
    if (mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
    mDisplaying = false;
    Q_EMIT DisplayingState(false);
}

void cSceneRecallCustomMIDIForm::SetCustomMIDIString(std::vector<UBYTE> String)
{
    if (String.size() > size_t(kMaximumMIDIStringLength))
        String.resize(kMaximumMIDIStringLength);
    mString = String;
    mUi->mCustomMIDIBox->SetMIDIString(String);
    SetEnableApply(true);
}

void cSceneRecallCustomMIDIForm::TakeTypedString()
{
    mUi->mCustomMIDIBox->GetMIDIString(mString);
}

void cSceneRecallCustomMIDIForm::ExternalCloseRequest(QPoint Point)
{
    // The string is typed on the editor's keypad above the popup: a stray press must not lose it.
    Q_UNUSED(Point)
}

#include "moc_SceneRecallCustomMIDIForm.cpp"
