#include "TouchScreen/Core/ChannelToolbars/NameAndColourPopup.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/XcbHelper.h"
#include "TouchScreen/Core/ChannelToolbars/ToolbarLabels.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/NameEntry/NameEditWidget.h"

#include <QBoxLayout>
#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QSpacerItem>

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kColourButtonSize = 50;
constexpr int kNameEntryMinimumWidth = 722;
constexpr int kNameEntryMinimumHeight = 410;

QString ButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

cSwitchWidget* MakeStepButton(const char* objectName, const char* label, QWidget* parent)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    SetSwitchStyleAndFonts(button, QStringLiteral("MOMENTARY_BLUE"));
    button->SetLabelText(ButtonLabel(label), ButtonLabel(label));
    button->setMinimumSize(70, 35);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return button;
}

} // namespace

// The popup's widget tree, in base pixels until CreateUI scales it.
struct Ui_cNameAndColourPopup
{
    QVBoxLayout* verticalLayout = nullptr;
    cStyledPanel* mMainPanel = nullptr;
    QVBoxLayout* InnerLayout = nullptr;
    cStyledPanel* mColourPanel = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    cStyledPanel* mNameAndColourPanel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    cTextDisplay* mNameDisplay = nullptr;
    cChannelColourSelectWidget* mColourSelect = nullptr;
    cSwitchWidget* mBackSwitch = nullptr;
    cNameEditWidget* mChannelNameWidget = nullptr;
    QHBoxLayout* mPrevNextLayout = nullptr;
    cSwitchWidget* mPrevButton = nullptr;
    cSwitchWidget* mNextButton = nullptr;

    void setupUi(QWidget* popup)
    {
        if (popup->objectName().isEmpty())
            popup->setObjectName(QStringLiteral("cNameAndColourPopup"));
        popup->resize(kNameEntryMinimumWidth + 10, cNameAndColourPopup::kSteppingHeight);
        popup->setWindowTitle(QString());
        verticalLayout = new QVBoxLayout(popup);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        mMainPanel = new cStyledPanel(popup);
        mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
        mMainPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        InnerLayout = new QVBoxLayout(mMainPanel);
        InnerLayout->setObjectName(QStringLiteral("InnerLayout"));
        InnerLayout->setSpacing(5);
        InnerLayout->setContentsMargins(5, 5, 5, 5);

        mColourPanel = new cStyledPanel(mMainPanel);
        mColourPanel->setObjectName(QStringLiteral("mColourPanel"));
        horizontalLayout_3 = new QHBoxLayout(mColourPanel);
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));

        mNameAndColourPanel = new cStyledPanel(mColourPanel);
        mNameAndColourPanel->setObjectName(QStringLiteral("mNameAndColourPanel"));
        mNameAndColourPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        mNameAndColourPanel->setMinimumWidth(164);
        mNameAndColourPanel->setMaximumWidth(174);
        horizontalLayout = new QHBoxLayout(mNameAndColourPanel);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(5, 5, 5, 5);
        mNameDisplay = new cTextDisplay(mNameAndColourPanel);
        mNameDisplay->setObjectName(QStringLiteral("mNameDisplay"));
        horizontalLayout->addWidget(mNameDisplay);
        horizontalLayout_3->addWidget(mNameAndColourPanel);

        mColourSelect = new cChannelColourSelectWidget(mColourPanel);
        mColourSelect->setObjectName(QStringLiteral("mColourSelect"));
        horizontalLayout_3->addWidget(mColourSelect);
        horizontalLayout_3->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

        mBackSwitch = new cSwitchWidget(mColourPanel);
        mBackSwitch->setObjectName(QStringLiteral("mBackSwitch"));
        SetSwitchStyleAndFonts(mBackSwitch, QStringLiteral("MOMENTARY_RED"));
        mBackSwitch->SetLabelText(ButtonLabel("Close"), ButtonLabel("Close"));
        mBackSwitch->setFixedSize(55, 30);
        horizontalLayout_3->addWidget(mBackSwitch);
        InnerLayout->addWidget(mColourPanel);

        mChannelNameWidget = new cNameEditWidget(mMainPanel);
        mChannelNameWidget->setObjectName(QStringLiteral("mChannelNameWidget"));
        mChannelNameWidget->setMinimumSize(kNameEntryMinimumWidth, kNameEntryMinimumHeight);
        mChannelNameWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        InnerLayout->addWidget(mChannelNameWidget);

        mPrevNextLayout = new QHBoxLayout();
        mPrevNextLayout->setObjectName(QStringLiteral("mPrevNextLayout"));
        mPrevButton = MakeStepButton("mPrevButton", "<<", mMainPanel);
        mNextButton = MakeStepButton("mNextButton", ">>", mMainPanel);
        mPrevNextLayout->addWidget(mPrevButton);
        mPrevNextLayout->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
        mPrevNextLayout->addWidget(mNextButton);
        InnerLayout->addLayout(mPrevNextLayout);

        verticalLayout->addWidget(mMainPanel);
    }
};

cNameAndColourPopup::cNameAndColourPopup(QWidget* parent, bool prevNextEnabled)
    : cSquishableWidget(false, false, false, parent)
    , mUi(std::make_unique<Ui_cNameAndColourPopup>())
    , mPrevNextEnabled(prevNextEnabled)
{
    mHelpTag = QStringLiteral("NameAndColourPopup");
    hide();
}

cNameAndColourPopup::~cNameAndColourPopup() = default;

void cNameAndColourPopup::SetFormBase(cFormBase* form)
{
    if (mUICreated) {
        DebugErrTrace(TRACE_HERE, "\"%s\" - the popup is already built", qPrintable(objectName()));
        return;
    }
    mFormBase = form;
    CreateUI();
    mUICreated = true;
}

void cNameAndColourPopup::CreateUI()
{
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidget(this);

    mUi->mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mColourPanel->SetStyle(QStringLiteral("INSET"));
    mUi->mNameAndColourPanel->SetStyle(QStringLiteral("DEFAULT"));
    mUi->mNameAndColourPanel->SetForeground(Qt::white);
    mUi->mNameDisplay->SetFontStyle(cTouchScreenFontManager::Instance()->TitleText());
    mUi->mNameDisplay->SetAlignment(Qt::AlignCenter);
    UpdateTitle();
    mUi->mColourSelect->SetButtonSize(kColourButtonSize);
    mUi->mPrevButton->setVisible(mPrevNextEnabled);
    mUi->mNextButton->setVisible(mPrevNextEnabled);
    mUi->mChannelNameWidget->SetQuickNameType(QUICK_NAME_CHANNEL);
    ConnectSignalSlots();

    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    setFixedWidth(ChannelToolbarLabels::Truncated(10) + mUi->mChannelNameWidget->minimumWidth());
    FixHeight();
    UpdatePopupRect(height());
}

void cNameAndColourPopup::ConnectSignalSlots()
{
    connect(mUi->mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this,
            &cNameAndColourPopup::ColourSelectionChange);
    connect(mUi->mBackSwitch, &cSwitchWidget::Released, this, &cNameAndColourPopup::BackSwitchPressed);
    connect(mUi->mPrevButton, &cSwitchWidget::Released, this, &cNameAndColourPopup::PrevSwitchPressed);
    connect(mUi->mNextButton, &cSwitchWidget::Released, this, &cNameAndColourPopup::NextSwitchPressed);
    cNameEditWidget* entry = mUi->mChannelNameWidget;
    connect(entry, &cNameEditWidget::NameApplied, this, &cNameAndColourPopup::Apply);
    connect(entry, &cNameEditWidget::Close, this, &cNameAndColourPopup::Close);
    connect(entry, &cNameEditWidget::TabPressed, this, &cNameAndColourPopup::TabPressed);
    connect(entry, &cNameEditWidget::BacktabPressed, this, &cNameAndColourPopup::BacktabPressed);
    connect(entry, &cNameEditWidget::FocusNotRequired, this,
            [this] { EmitWindowSignal("TopLevelFocusRequested"); });
}

cTextDisplay* cNameAndColourPopup::GetNameDisplay() const { return mUi->mNameDisplay; }
cStyledPanel* cNameAndColourPopup::GetNameAndColourPanel() const { return mUi->mNameAndColourPanel; }
cChannelColourSelectWidget* cNameAndColourPopup::GetColourSelect() const { return mUi->mColourSelect; }
cNameEditWidget* cNameAndColourPopup::GetNameEdit() const { return mUi->mChannelNameWidget; }
cSwitchWidget* cNameAndColourPopup::GetBackSwitch() const { return mUi->mBackSwitch; }
cSwitchWidget* cNameAndColourPopup::GetPrevButton() const { return mUi->mPrevButton; }
cSwitchWidget* cNameAndColourPopup::GetNextButton() const { return mUi->mNextButton; }

void cNameAndColourPopup::EnablePrevNext(bool enabled)
{
    mPrevNextEnabled = enabled;
    if (!mUICreated)
        return;
    mUi->mPrevButton->setVisible(enabled);
    mUi->mNextButton->setVisible(enabled);
    FixHeight();
    cDrawingUtility::Update(this);
}

bool cNameAndColourPopup::SteppingShown() const
{
    return mUICreated && !mUi->mPrevButton->isHidden();
}

void cNameAndColourPopup::FixHeight()
{
    if (mChannel != nullptr && mChannel->IsPAFL()) {
        mUi->mChannelNameWidget->hide();
        setFixedHeight(ChannelToolbarLabels::Truncated(kMonitorHeight));
        return;
    }
    mUi->mChannelNameWidget->show();
    setFixedHeight(ChannelToolbarLabels::Truncated(mPrevNextEnabled ? kSteppingHeight : kPlainHeight));
}

// Centred on the scaled screen; the height is always the full popup's, so a short wedge popup
// keeps its top edge where the others have it and presses just below it do not close it.
void cNameAndColourPopup::UpdatePopupRect(int height)
{
    const int width = this->width();
    const int left = static_cast<int>(kScreenWidth * ChannelToolbarLabels::Scale() / 2 - width / 2);
    const int top = static_cast<int>(kScreenHeight * ChannelToolbarLabels::Scale() / 2 - height / 2);
    mPopupRect = QRect(left, top, width, height);
}

void cNameAndColourPopup::resizeEvent(QResizeEvent* event)
{
    cSquishableWidget::resizeEvent(event);
    if (mUICreated)
        UpdatePopupRect(ChannelToolbarLabels::Truncated(SteppingShown() ? kSteppingHeight : kPlainHeight));
}

QString cNameAndColourPopup::TitleString() const
{
    if (mChannel == nullptr)
        return QString();
    const sChannelStripKey& key = mChannel->GetChannelStripKey();
    QString second;
    if (mChannel->IsMain()) {
        second = cProjectUIUtility::GetMainChannelTypeDescription(mChannel->Number());
    } else {
        const QString type = cProjectUIUtility::GetChannelTypeShortName(key.mChannelStripType, true);
        if (mChannel->IsPAFL()) {
            second = type;
        } else {
            const UBYTE number = mChannel->Number();
            const QString numberText =
                key.mChannelStripType == CST_INPUT && mChannel->IsStereo()
                    ? QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                                  "Stereo channel separator - %1:Left channel number, "
                                                  "%2:Right channel number")
                          .arg(number + 1)
                          .arg(number + 2)
                    : QStringLiteral("%1").arg(number + 1);
            second = QStringLiteral("%1 ").arg(type) + numberText;
        }
    }
    return mChannel->GetName() + QLatin1Char('\n') + second;
}

void cNameAndColourPopup::UpdateTitle()
{
    if (mUi->mNameDisplay != nullptr)
        mUi->mNameDisplay->SetText(TitleString());
}

void cNameAndColourPopup::ChangeChannel(cChannel* Channel)
{
    if (Channel == nullptr || !mUICreated)
        return;
    mChannel = Channel;
    UpdateTitle();
    mUi->mNameAndColourPanel->SetForeground(Channel->GetQColour());
    mUi->mColourSelect->SetSelectedColour(Channel->GetColour());
    mUi->mChannelNameWidget->SetText(Channel->GetName());
    FixHeight();
}

void cNameAndColourPopup::ChannelNameChanged(QString Name, cChannel* Channel)
{
    Q_UNUSED(Name)
    if (!mUICreated || Channel == nullptr || Channel != mChannel)
        return;
    UpdateTitle();
    mUi->mChannelNameWidget->SetText(Channel->GetName());
}

void cNameAndColourPopup::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel)
{
    if (!mUICreated || Channel == nullptr || Channel != mChannel)
        return;
    mUi->mNameAndColourPanel->SetForeground(Colour);
    mUi->mColourSelect->SetSelectedColour(LCDColour);
}

void cNameAndColourPopup::Apply(QString Text)
{
    if (Text.size() > kNameLength)
        Text.truncate(kNameLength);
    if (mChannel != nullptr)
        mChannel->SetName(Text);
    UpdateTitle();
}

void cNameAndColourPopup::ResetName()
{
    if (mChannel != nullptr)
        mChannel->ResetName();
}

void cNameAndColourPopup::ColourSelectionChange(eLCDBacklightColours Colour)
{
    if (mChannel != nullptr)
        mChannel->SetColour(Colour);
    mUi->mColourSelect->SetSelectedColour(Colour);
    mUi->mNameAndColourPanel->SetForeground(cProjectUIUtility::GetQColour(Colour));
}

void cNameAndColourPopup::Step(bool forward)
{
    if (mChannel == nullptr)
        return;
    mUi->mChannelNameWidget->Apply();
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    if (channels == nullptr || mChannel == nullptr)
        return;
    ChangeChannel(forward ? channels->GetNextChannel(mChannel) : channels->GetPreviousChannel(mChannel));
}

void cNameAndColourPopup::PrevSwitchPressed()
{
    Step(false);
}

void cNameAndColourPopup::NextSwitchPressed()
{
    Step(true);
}

void cNameAndColourPopup::TabPressed()
{
    if (SteppingShown())
        Step(true);
    else
        EmitWindowSignal("TabPressed");
}

void cNameAndColourPopup::BacktabPressed()
{
    if (SteppingShown())
        Step(false);
    else
        EmitWindowSignal("BacktabPressed");
}

void cNameAndColourPopup::EmitWindowSignal(const char* signal) const
{
    cUserInterfaceDialogBase* dialog = mFormBase != nullptr ? mFormBase->GetUserInterfaceDialog() : nullptr;
    auto* window = dynamic_cast<QObject*>(dialog);
    if (window == nullptr)
        return;
    const QByteArray signature = QByteArray(signal) + "()";
    if (window->metaObject()->indexOfSignal(signature.constData()) >= 0)
        QMetaObject::invokeMethod(window, signal, Qt::DirectConnection);
}

void cNameAndColourPopup::Display()
{
    if (mFormBase == nullptr || mShown)
        return;
    mShown = true;
    mFormBase->AddToGlobalLayer(this, mPopupRect, UI_LAYER_12, true);
    cXcbHelper::ActivateWindow(this);
    show();
}

void cNameAndColourPopup::Close()
{
    if (mFormBase == nullptr || !mShown)
        return;
    mShown = false;
    hide();
    mFormBase->RemoveFromGlobalLayer(this);
}

void cNameAndColourPopup::BackSwitchPressed()
{
    Close();
}

void cNameAndColourPopup::ExternalCloseRequest(QPoint Point)
{
    if (!mPopupRect.contains(Point))
        Close();
}

cChannel* cNameAndColourPopup::GetChannel() const
{
    return mChannel;
}

#include "moc_NameAndColourPopup.cpp"
