#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectNameLevelPopup.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/NameEntry/NameEditWidget.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropWidget.h"

#include <QCoreApplication>

namespace {

QString ButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

cSwitchWidget* MakeButton(QWidget* parent, const char* name, const char* style, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetMomentary(true);
    SetSwitchStyleAndFonts(button, QString::fromLatin1(style));
    button->SetLabelText(label);
    return button;
}

} // namespace

cSourceSelectNameLevelPopup::cSourceSelectNameLevelPopup(cSourceSelectorManager* manager, UBYTE selector,
                                                         const cControlData& controlData, QWidget* parent)
    : cNamePopup(parent, true)
    , cControlData(controlData)
    , mManager(manager)
    , mSelector(selector)
{
    setObjectName(QStringLiteral("SourceSelectNameLevelPopup"));
    // No quick names, and an applied name leaves the popup open.
    mShowQuickNames = false;
    mCloseOnApply = false;
    connect(this, &cNamePopup::NameApplied, this, &cSourceSelectNameLevelPopup::ApplyName);
    if (mManager != nullptr) {
        connect(mManager, &cSourceSelectorManager::SourcesChanged, this, &cSourceSelectNameLevelPopup::SourcesChanged);
        connect(mManager, &cSourceSelectorManager::SourcesChannelColourChanged, this,
                &cSourceSelectNameLevelPopup::SourcesChannelColourChanged);
    }
}

// The driver goes under the messages-poll lock while its widget still stands.
cSourceSelectNameLevelPopup::~cSourceSelectNameLevelPopup()
{
    mBindings.reset();
}

void cSourceSelectNameLevelPopup::CreateUI()
{
    cNamePopup::CreateUI();
    const sFontStyle& font = cTouchScreenFontManager::Instance()->White10();
    mNameEditWidget->setContentsMargins(0, 0, 0, 0);
    mNameEditWidget->move(12, 175);
    mNameEditWidget->setFixedSize(740, 325);
    mPanel->setFixedSize(744, 500);
    setFixedSize(744, 500);

    auto* sourcePanel = new cStyledPanel(mPanel);
    sourcePanel->setObjectName(QStringLiteral("SourcePanel"));
    sourcePanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    sourcePanel->setGeometry(12, 12, 720, 163);
    auto* title = new cTextDisplay(tr("Source Number"), font, sourcePanel);
    title->setObjectName(QStringLiteral("SourceNumberTitle"));
    title->setGeometry(20, 14, 200, 20);
    mNumberText = new cTextDisplay(QString::number(int(mCurrentSource) + 1), font, sourcePanel);
    mNumberText->setObjectName(QStringLiteral("SourceNumberText"));
    mNumberText->setGeometry(110, 39, 20, 35);
    mNumberText->SetAlignment(Qt::AlignCenter);
    mPrev = MakeButton(sourcePanel, "PrevButton", "MOMENTARY_BLUE", ButtonLabel("<<"));
    mPrev->setGeometry(20, 39, 70, 35);
    mNext = MakeButton(sourcePanel, "NextButton", "MOMENTARY_BLUE", ButtonLabel(">>"));
    mNext->setGeometry(150, 39, 70, 35);
    connect(mPrev, &cSwitchWidget::Released, this, &cSourceSelectNameLevelPopup::PrevSwitchPressed);
    connect(mNext, &cSwitchWidget::Released, this, &cSourceSelectNameLevelPopup::NextSwitchPressed);

    for (int i = 0; i < int(mTiles.size()); ++i) {
        const sChannelStripKey key =
            mManager != nullptr ? mManager->GetSourceChannelStripKey(mSelector, UBYTE(i)) : sChannelStripKey{};
        auto* tile = new cSourceChannelWidget(UBYTE(i), mSelector, key, 100, 65, false, *this, sourcePanel);
        tile->move(300, 19);
        tile->hide();
        mTiles[size_t(i)] = tile;
    }
    mTiles[mCurrentSource]->show();

    mOnLevelHolder = new cLabeledComponent(sourcePanel);
    mOnLevelHolder->setObjectName(QStringLiteral("SourceOnLabeledComponent"));
    mOnLevelHolder->setGeometry(470, 19, 80, 65);
    mOnLevel = new cValueWidget(GetControlFlags(), mOnLevelHolder);
    mOnLevel->setObjectName(QStringLiteral("SourceOnLevel"));
    mOnLevel->Init(font, cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    mOnLevel->setFixedSize(80, 40);
    mOnLevelHolder->Init(tr("On Level"), font, mOnLevel, 2, LABEL_ABOVE);

    mBack = MakeButton(sourcePanel, "BackSwitch", "MOMENTARY_RED", ButtonLabel("Close"));
    mBack->setFixedSize(80, 40);
    mBack->move(720 - 80 - 10, (163 - 40 - 50) / 2);
    connect(mBack, &cSwitchWidget::Released, this, &cSourceSelectNameLevelPopup::Close);

    mColourSelect = new cChannelColourSelectWidget(sourcePanel);
    mColourSelect->setObjectName(QStringLiteral("mColourSelect"));
    mColourSelect->SetButtonSize(45);
    mColourSelect->move((720 - mColourSelect->width()) / 2, 163 - mColourSelect->height());
    connect(mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this,
            &cSourceSelectNameLevelPopup::ColourSelectionChange);

    LinkOnLevel();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    SetEnabledStates();
}

cSourceChannelWidget* cSourceSelectNameLevelPopup::GetTile(int source) const
{
    return source >= 0 && source < int(mTiles.size()) ? mTiles[size_t(source)] : nullptr;
}

void cSourceSelectNameLevelPopup::LinkOnLevel()
{
    if (mOnLevel == nullptr || mManager == nullptr)
        return;
    // A new selector is a new object: the old table goes with its links, a new one links there.
    mBindings.reset();
    const QByteArray object = mManager->GetObjectName(mSelector).toLatin1();
    if (object.isEmpty())
        return;
    // Follows the shown source: the table relinks it as the source changes.
    mBindings = std::make_unique<cBindingTable>("Source Selector Name And Level", GetTouchScreenType(),
                                                GetExternalControllerManager());
    mBindings->SetRemotePath(object.toStdString());
    mBindings->AddRow(SourceOnLevelRow(mOnLevel, "On Level", "Source Selector Channel On Popup"));
    mBindings->Bind(this, mCurrentSource);
}

bool cSourceSelectNameLevelPopup::SlotIsFilled(UBYTE source) const
{
    return mManager != nullptr && source < mTiles.size() &&
           mManager->GetSourceChannelStripKey(mSelector, source).mChannelStripType != CST_NONE;
}

void cSourceSelectNameLevelPopup::SetEnabledStates()
{
    if (mPrev == nullptr)
        return;
    mPrev->setEnabled(mCurrentSource != 0);
    mNext->setEnabled(mCurrentSource <= 18 && SlotIsFilled(UBYTE(mCurrentSource + 1)));
    const bool filled = SlotIsFilled(mCurrentSource);
    mOnLevel->setEnabled(filled);
    mNameEditWidget->setEnabled(filled);
}

void cSourceSelectNameLevelPopup::SetSourceToName(UBYTE source)
{
    if (source >= mTiles.size() || mPrev == nullptr)
        return;
    if (source != mCurrentSource) {
        mTiles[mCurrentSource]->hide();
        mCurrentSource = source;
        mTiles[mCurrentSource]->show();
        if (mBindings != nullptr)
            mBindings->Relink(mCurrentSource);
        mNumberText->SetText(QString::number(int(mCurrentSource) + 1));
    }
    if (mManager != nullptr) {
        SetText(mManager->GetSourceChannelName(mSelector, mCurrentSource));
        mColourSelect->SetSelectedColour(mManager->GetSourceChannelColour(mSelector, mCurrentSource));
    }
    SetEnabledStates();
}

void cSourceSelectNameLevelPopup::PrevSwitchPressed()
{
    if (mCurrentSource > 0)
        SetSourceToName(UBYTE(mCurrentSource - 1));
}

void cSourceSelectNameLevelPopup::NextSwitchPressed()
{
    if (mCurrentSource <= 18)
        SetSourceToName(UBYTE(mCurrentSource + 1));
}

void cSourceSelectNameLevelPopup::ApplyName(QString Name)
{
    if (!SlotIsFilled(mCurrentSource) || Name == mManager->GetSourceChannelName(mSelector, mCurrentSource))
        return;
    mManager->SetSourceChannelName(mSelector, mCurrentSource, Name);
}

void cSourceSelectNameLevelPopup::ColourSelectionChange(eLCDBacklightColours Colour)
{
    if (!SlotIsFilled(mCurrentSource) || Colour == mManager->GetSourceChannelColour(mSelector, mCurrentSource))
        return;
    mManager->SetSourceChannelColour(mSelector, mCurrentSource, Colour);
}

void cSourceSelectNameLevelPopup::SourcesChannelColourChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber)
{
    if (SourceSelectorNumber == mSelector && SourceNumber == mCurrentSource && mColourSelect != nullptr &&
        mManager != nullptr)
        mColourSelect->SetSelectedColour(mManager->GetSourceChannelColour(mSelector, mCurrentSource));
}

void cSourceSelectNameLevelPopup::RetargetTiles(bool force)
{
    if (mManager == nullptr)
        return;
    for (int i = 0; i < int(mTiles.size()); ++i) {
        if (mTiles[size_t(i)] != nullptr)
            mTiles[size_t(i)]->ResetSourceChannel(mSelector, mManager->GetSourceChannelStripKey(mSelector, UBYTE(i)),
                                                  force);
    }
}

void cSourceSelectNameLevelPopup::SetCurrentSourceSelector(UBYTE selector)
{
    if (selector == mSelector)
        return;
    mSelector = selector;
    LinkOnLevel();
    RetargetTiles(false);
    if (mManager != nullptr)
        SetText(mManager->GetSourceChannelName(mSelector, mCurrentSource));
    SetEnabledStates();
}

void cSourceSelectNameLevelPopup::SourcesChanged(UBYTE SourceSelectorNumber)
{
    if (SourceSelectorNumber != mSelector)
        return;
    RetargetTiles(false);
    SetEnabledStates();
}

void cSourceSelectNameLevelPopup::ConfigChanged(bool force)
{
    RetargetTiles(force);
}

void cSourceSelectNameLevelPopup::Display()
{
    cNamePopup::Display();
    if (mOnLevel != nullptr)
        mOnLevel->PublicRequestConnection();
}

void cSourceSelectNameLevelPopup::Close()
{
    if (mOnLevel != nullptr)
        mOnLevel->PublicRequestDisconnection();
    cNamePopup::Close();
}

#include "moc_SourceSelectNameLevelPopup.cpp"
