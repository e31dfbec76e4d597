#include "TouchScreen/Forms/East/EastSetupOptionsWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/FXSoftRotaryUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/East/EastSetupForm.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

namespace {

constexpr eChannelStripType kLockedList[cEastSetupOptionsWidget::kLockedListEntries] = {
    CST_INPUT, CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX, CST_STEREO_AUX, CST_MAIN, CST_MONO_MATRIX,
    CST_STEREO_MATRIX};
constexpr eChannelStripType kSendsList[cEastSetupOptionsWidget::kSendsListEntries] = {
    CST_INPUT,    CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_FX_SEND, CST_STEREO_FX_SEND, CST_MONO_AUX,
    CST_STEREO_AUX, CST_MAIN,     CST_MONO_MATRIX,  CST_STEREO_MATRIX, CST_FX_RETURN};
// The send-levels list's entries of mono and stereo aux.
constexpr int kMonoAuxEntry = 5;
constexpr int kStereoAuxEntry = 6;

// A view: its pair of blocks, its title and its six rotary colours.
struct sView
{
    eSoftRotaryBlockType mTop;
    eSoftRotaryBlockType mBottom;
    const char* mTitle;
    eRGBLEDColours mColours[cEastSetupOptionsWidget::kSendRows];
};
constexpr sView kViews[] = {
    {SRBT_GATE_PART1, SRBT_COMP_PART1, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Gate and Compressor Setup"),
     {RGB_LED_CYAN, RGB_LED_YELLOW, RGB_LED_RED, RGB_LED_CYAN, RGB_LED_GREEN, RGB_LED_RED}},
    {SRBT_COMP_PART1, SRBT_COMP_PART2, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Compressor Setup"),
     {RGB_LED_CYAN, RGB_LED_GREEN, RGB_LED_RED, RGB_LED_CYAN, RGB_LED_MAGENTA, RGB_LED_YELLOW}},
    {SRBT_GATE_PART1, SRBT_GATE_PART2, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Gate Setup"),
     {RGB_LED_CYAN, RGB_LED_YELLOW, RGB_LED_RED, RGB_LED_CYAN, RGB_LED_MAGENTA, RGB_LED_GREEN}},
    {SRBT_SEND_LEVELS, SRBT_SEND_LEVELS, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Send Levels Setup"),
     {RGB_LED_CYAN, RGB_LED_YELLOW, RGB_LED_RED, RGB_LED_BLUE, RGB_LED_MAGENTA, RGB_LED_GREEN}},
    {SRBT_FX_PART1, SRBT_FX_PART2, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed FX Setup"),
     {RGB_LED_CYAN, RGB_LED_YELLOW, RGB_LED_RED, RGB_LED_BLUE, RGB_LED_MAGENTA, RGB_LED_GREEN}},
    {SRBT_SCENES, SRBT_SCENES, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Scene Setup"),
     {RGB_LED_CYAN, RGB_LED_YELLOW, RGB_LED_RED, RGB_LED_CYAN, RGB_LED_YELLOW, RGB_LED_RED}},
};

bool Is(const sSoftControlPage& page, eSoftRotaryBlockType top, eSoftRotaryBlockType bottom)
{
    return page.TopBlock.BlockType == top && page.BottomBlock.BlockType == bottom;
}

int ListIndexOf(const eChannelStripType* list, int count, eChannelStripType type)
{
    for (int index = 0; index < count; ++index)
        if (list[index] == type)
            return index;
    return 0;
}

QRect Scaled(int x, int y, int w, int h)
{
    return cQRVScreenScaling::GetScaledGeometry(QRect(x, y, w, h));
}

const sFontStyle& White10()
{
    return cTouchScreenFontManager::Instance()->White10();
}

cStyledPanel* MakePanel(QWidget* parent, const char* name, const char* style, QRect geometry)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(QString::fromLatin1(style));
    panel->setGeometry(geometry);
    return panel;
}

cTextDisplay* MakeText(QWidget* parent, const char* name, const QString& text, QRect geometry,
                       Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* display = new cTextDisplay(text, White10(), parent);
    display->setObjectName(QString::fromLatin1(name));
    display->SetAlignment(alignment);
    display->setGeometry(geometry);
    return display;
}

cSwitchWidget* MakeSwitch(QWidget* parent, const char* name, const QString& label, const char* style, bool momentary,
                          QRect geometry)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetStyle(QString::fromLatin1(style));
    button->SetMomentary(momentary);
    button->SetFonts(White10(), White10());
    button->SetLabelText(label);
    button->setGeometry(geometry);
    return button;
}

QString ChannelNameOf(eChannelStripType type, UBYTE number)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    cChannel* channel = channels != nullptr ? channels->GetChannel(type, number) : nullptr;
    return channel != nullptr ? channel->GetName() : cEastSetupOptionsWidget::tr("Invalid");
}

// The entry and number a list and its value control show for a channel: entry 0 and number 0
// for a type the list lacks.
sChannelStripKey Displayed(const sChannelStripKey& key, const eChannelStripType* list, int count)
{
    for (int index = 0; index < count; ++index)
        if (list[index] == key.mChannelStripType)
            return key;
    return {list[0], 0};
}

// Each send row's two slots, rows 0 to 5.
struct sSendRowSlots
{
    void (cEastSetupOptionsWidget::*mList)(int);
    void (cEastSetupOptionsWidget::*mNumber)(UWORD);
};
const sSendRowSlots kRowSlots[cEastSetupOptionsWidget::kSendRows] = {
    {&cEastSetupOptionsWidget::SendsTop1ChannelListChanged,
     &cEastSetupOptionsWidget::SendsTop1ChannelChannelNumberChanged},
    {&cEastSetupOptionsWidget::SendsTop2ChannelListChanged,
     &cEastSetupOptionsWidget::SendsTop2ChannelChannelNumberChanged},
    {&cEastSetupOptionsWidget::SendsTop3ChannelListChanged,
     &cEastSetupOptionsWidget::SendsTop3ChannelChannelNumberChanged},
    {&cEastSetupOptionsWidget::SendsBottom1ChannelListChanged,
     &cEastSetupOptionsWidget::SendsBottom1ChannelChannelNumberChanged},
    {&cEastSetupOptionsWidget::SendsBottom2ChannelListChanged,
     &cEastSetupOptionsWidget::SendsBottom2ChannelChannelNumberChanged},
    {&cEastSetupOptionsWidget::SendsBottom3ChannelListChanged,
     &cEastSetupOptionsWidget::SendsBottom3ChannelChannelNumberChanged},
};

} // namespace

cEastSetupOptionsWidget::cEastSetupOptionsWidget(cEastSetupForm* host, UBYTE pageIndex)
    : cSquishableWidget(false, false, false, host)
    , cControlData(*host)
    , mHost(host)
    , mPageIndex(pageIndex)
{
    setObjectName(QStringLiteral("EastSetupOptionsWidget-Page%1").arg(pageIndex));
    setFixedSize(Scaled(0, 0, 800, 610).size());
    mRotaryColours.fill(RGB_LED_OFF);
    CreateDetailedSetupGUI();
    hide();
}

cEastSetupOptionsWidget::~cEastSetupOptionsWidget() = default;

QString cEastSetupOptionsWidget::DriverName(const char* format) const
{
    return QString::asprintf(format, mPageIndex + 1, GetTouchScreenTypeString(GetTouchScreenType()));
}

void cEastSetupOptionsWidget::CreateDetailedSetupGUI()
{
    mBackground = MakePanel(this, "Background", "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER",
                            Scaled(0, 0, 800, 610));
    mBackground->SetFont(cTouchScreenFontManager::Instance()->TitleText());
    mBackground->SetTitle(QString(), UBYTE(36 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                          Qt::AlignHCenter);
    mBack = MakeSwitch(mBackground, "Back", tr("Back", "Button label"), "MOMENTARY_BLUE", true, Scaled(690, 3, 100, 30));
    connect(mBack, &cSwitchWidget::Released, this, &cEastSetupOptionsWidget::Back);
    (new cColouredWidget(mBackground, QColor(35, 31, 32)))->setGeometry(Scaled(10, 50, 780, 1));
    (new cColouredWidget(mBackground, QColor(35, 31, 32)))->setGeometry(Scaled(266, 60, 1, 540));

    mBehaviourPanel = MakePanel(mBackground, "BehaviourPanel", "INSET", Scaled(10, 60, 240, 540));
    mBlankPanel = MakePanel(mBackground, "BlankPanel", "INSET", Scaled(280, 60, 510, 540));
    mSendsPanel = MakePanel(mBackground, "SendsPanel", "INSET", Scaled(280, 60, 510, 540));
    mFXPanel = MakePanel(mBackground, "FXPanel", "INSET", Scaled(280, 60, 510, 540));
    mScenesPanel = MakePanel(mBackground, "ScenesPanel", "INSET", Scaled(280, 60, 510, 540));

    mFollowSel = MakeSwitch(mBehaviourPanel, "FollowSel", tr("Follow Sel"), "LATCHING_GREY_GREEN", false,
                            Scaled(45, 45, 150, 30));
    mFollowMix = MakeSwitch(mBehaviourPanel, "FollowMix", tr("Follow Mix"), "LATCHING_GREY_GREEN", false,
                            Scaled(45, 95, 150, 30));
    mChannelLocked = MakeSwitch(mBehaviourPanel, "ChannelLocked", tr("Channel Locked"), "LATCHING_GREY_GREEN", false,
                                Scaled(45, 145, 150, 30));
    mBehaviourButtons = new cRadioButtonContainer(this);
    mBehaviourButtons->AddButton(mChannelLocked);
    mBehaviourButtons->AddButton(mFollowSel);
    mBehaviourButtons->AddButton(mFollowMix);
    connect(mBehaviourButtons, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cEastSetupOptionsWidget::SetBehaviour);

    mLockedPanel = MakePanel(mBehaviourPanel, "LockedPanel", "INSET", Scaled(15, 195, 210, 150));
    const sFontStyle& font = White10();
    const auto makeList = [this, &font](QWidget* parent, const char* name, const eChannelStripType* types, int count,
                                        QRect geometry) {
        auto* list = new cListSelectionWidget(*this, parent);
        list->setObjectName(QString::fromLatin1(name));
        list->Init(mHost, mHost, font, font, font, font, font);
        for (int index = 0; index < count; ++index)
            list->AddItemLater(cProjectUIUtility::GetChannelTypeFullName(types[index], true));
        list->UpdateList();
        list->SetCurrentIndex(0);
        list->setGeometry(geometry);
        return list;
    };
    const auto makeNumber = [this, &font](QWidget* parent, const char* name, QRect geometry) {
        auto* value = new cValueWidget(GetControlFlags(), parent);
        value->setObjectName(QString::fromLatin1(name));
        value->Init(font, cValueWidgetBase::DISPLAY_STYLE_PLAIN);
        value->setGeometry(geometry);
        return value;
    };
    const auto makeRepresenter = [this](cValueWidget* value, const QString& name, const sRepresentedData* data) {
        return new cUserControlDataRepresenter(value, name.toLatin1().constData(), data, GetExternalControllerManager(),
                                               value->ContinuousControllerType(), false);
    };

    mLockedList = makeList(mLockedPanel, "ChannelLockedList", kLockedList, kLockedListEntries, Scaled(30, 10, 150, 31));
    mLockedListDriver = new cListboxControlDriverWrapper(
        mLockedList->GetListbox(), DriverName("East Setup Channel Locked List Driver %d %s").toLatin1().constData(),
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    connect(mLockedList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cEastSetupOptionsWidget::ChannelLockedListChanged);
    mSendsLockedList =
        makeList(mLockedPanel, "SendsChannelLockedList", kSendsList, kSendsListEntries, Scaled(15, 10, 180, 31));
    mSendsLockedListDriver = new cListboxControlDriverWrapper(
        mSendsLockedList->GetListbox(),
        DriverName("East Setup Sends Channel Locked List Driver %d %s").toLatin1().constData(),
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    connect(mSendsLockedList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cEastSetupOptionsWidget::SendsChannelLockedListChanged);
    mChannelCaption = MakeText(mLockedPanel, "ChannelCaption", QString(), Scaled(30, 50, 150, 22));
    mChannelNumber = makeNumber(mLockedPanel, "ChannelNumber", Scaled(67, 75, 76, 45));
    mChannelNumberDriver = makeRepresenter(mChannelNumber, DriverName("East Setup Channel Locked DataRep Driver %d %s"),
                                           cProjectUIUtility::GetRepresentedData(CST_INPUT));
    connect(mChannelNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cEastSetupOptionsWidget::ChannelLockedChannelNumberChanged);
    mChannelName = MakeText(mLockedPanel, "ChannelName", QString(), Scaled(30, 125, 150, 22));
    mFXCaption = MakeText(mLockedPanel, "FXCaption", tr("FX"), Scaled(30, 25, 150, 22));
    mFXUnit = makeNumber(mLockedPanel, "FXUnit", Scaled(67, 50, 76, 45));
    mFXUnitDriver = makeRepresenter(mFXUnit, DriverName("East Setup Channel Locked FX Unit Driver %d %s"),
                                    cProjectUIUtility::GetFXUnitRepresentedData());
    connect(mFXUnitDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cEastSetupOptionsWidget::ChannelLockedFXChanged);

    auto* sendArea = new QWidget(mSendsPanel);
    sendArea->setObjectName(QStringLiteral("SendArea"));
    sendArea->setStyleSheet(QStringLiteral("background-color: transparent"));
    const QRect area = Scaled(0, 0, 470, 506);
    sendArea->setGeometry((mSendsPanel->width() - area.width()) / 2, 0, area.width(), area.height());
    MakeText(sendArea, "TopTypeCaption", tr("Channel Type"), Scaled(48, 8, 120, 20));
    MakeText(sendArea, "BottomTypeCaption", tr("Channel Type"), Scaled(48, 279, 120, 20));
    MakeText(sendArea, "TopNumberCaption", tr("Channel Number"), Scaled(195, 8, 130, 20));
    MakeText(sendArea, "BottomNumberCaption", tr("Channel Number"), Scaled(195, 279, 130, 20));
    for (int row = 0; row < kSendRows; ++row) {
        const bool top = row < 3;
        const int number = row % 3 + 1;
        auto* line = new QWidget(sendArea);
        line->setObjectName(QStringLiteral("SendRow%1").arg(row));
        line->setGeometry(0, Scaled(0, 34 + 75 * row + (top ? 0 : 45), 0, 0).y(), area.width(), Scaled(0, 0, 0, 45).height());
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        sSendRow& send = mSendRows[size_t(row)];
        const QByteArray listName = QStringLiteral("SendsChannelListList%1").arg(row).toLatin1();
        send.mList = makeList(line, listName.constData(), kSendsList, kSendsListEntries, Scaled(0, 0, 170, 35));
        send.mList->setFixedSize(Scaled(0, 0, 170, 35).size());
        send.mNumber = makeNumber(line, "SendNumber", Scaled(0, 0, 76, 40));
        send.mNumber->setObjectName(QStringLiteral("SendNumber%1").arg(row));
        send.mNumber->setFixedSize(Scaled(0, 0, 76, 40).size());
        send.mName = MakeText(line, "SendName", QString(), Scaled(0, 0, 120, 22), Qt::AlignLeft | Qt::AlignVCenter);
        send.mName->setObjectName(QStringLiteral("SendName%1").arg(row));
        send.mName->setFixedSize(Scaled(0, 0, 120, 22).size());
        layout->addWidget(send.mList);
        layout->addWidget(send.mNumber);
        layout->addWidget(send.mName);
        const char* half = top ? "Top" : "Bottom";
        send.mListDriver = new cListboxControlDriverWrapper(
            send.mList->GetListbox(),
            QString::asprintf("East Setup Sends %s %d Channel List Driver %d %s", half, number, mPageIndex + 1,
                              GetTouchScreenTypeString(GetTouchScreenType()))
                .toLatin1()
                .constData(),
            GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
        send.mNumberDriver = makeRepresenter(
            send.mNumber,
            QString::asprintf("East Setup Sends %s %d Channel DataRep Driver %d %s", half, number, mPageIndex + 1,
                              GetTouchScreenTypeString(GetTouchScreenType())),
            cProjectUIUtility::GetRepresentedData(CST_INPUT));
        connect(send.mList, &cListSelectionWidget::CurrentIndexChanged, this, kRowSlots[row].mList);
        connect(send.mNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
                kRowSlots[row].mNumber);
    }

    const int fxTops[2] = {10, 280};
    for (int half = 0; half < 2; ++half) {
        const int y = fxTops[half];
        auto& texts = mFXTexts[size_t(half)];
        const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
        texts[0] = MakeText(mFXPanel, half == 0 ? "TopFXCaption" : "BottomFXCaption", QString(), Scaled(23, y, 95, 26), left);
        texts[1] = MakeText(mFXPanel, half == 0 ? "TopFXName" : "BottomFXName", QString(), Scaled(23, y + 26, 100, 20), left);
        for (int control = 0; control < 3; ++control)
            texts[size_t(2 + control)] = MakeText(mFXPanel, "FXParameter", QString(),
                                                  Scaled(50, y + 70 + 65 * control, 200, 20), left);
    }
    // One right panel at a time: the blank one until a view is chosen.
    for (QWidget* panel : {static_cast<QWidget*>(mSendsPanel), static_cast<QWidget*>(mFXPanel),
                           static_cast<QWidget*>(mScenesPanel)})
        panel->hide();
    SetSoftRotaryBlockTypes(SRBT_NONE, SRBT_NONE);
}

cListSelectionWidget* cEastSetupOptionsWidget::ChannelList() const
{
    return mTopBlockType == SRBT_SEND_LEVELS ? mSendsLockedList : mLockedList;
}

cSwitchWidget* cEastSetupOptionsWidget::GetBehaviourButton(eSoftRotaryBlockBehaviour behaviour) const
{
    switch (behaviour) {
    case SRBB_CHANNEL_LOCKED: return mChannelLocked;
    case SRBB_FOLLOW_SEL: return mFollowSel;
    case SRBB_FOLLOW_MIX: return mFollowMix;
    }
    return nullptr;
}

eChannelStripType cEastSetupOptionsWidget::LockedListType(int index)
{
    return index >= 0 && index < kLockedListEntries ? kLockedList[index] : CST_NONE;
}

eChannelStripType cEastSetupOptionsWidget::SendsListType(int index)
{
    return index >= 0 && index < kSendsListEntries ? kSendsList[index] : CST_NONE;
}

QString cEastSetupOptionsWidget::GetTitle() const
{
    return mTitleText;
}

QString cEastSetupOptionsWidget::GetChannelName() const
{
    return mChannelName->GetText();
}

QString cEastSetupOptionsWidget::GetTopFXCaption() const
{
    return mFXTexts[0][0]->GetText();
}

bool cEastSetupOptionsWidget::IsNone(const sSoftControlPage& page) { return Is(page, SRBT_NONE, SRBT_NONE); }
bool cEastSetupOptionsWidget::IsGateAndComp(const sSoftControlPage& page) { return Is(page, SRBT_GATE_PART1, SRBT_COMP_PART1); }
bool cEastSetupOptionsWidget::IsGate(const sSoftControlPage& page) { return Is(page, SRBT_GATE_PART1, SRBT_GATE_PART2); }
bool cEastSetupOptionsWidget::IsComp(const sSoftControlPage& page) { return Is(page, SRBT_COMP_PART1, SRBT_COMP_PART2); }
bool cEastSetupOptionsWidget::IsSends(const sSoftControlPage& page) { return Is(page, SRBT_SEND_LEVELS, SRBT_SEND_LEVELS); }
bool cEastSetupOptionsWidget::IsFX(const sSoftControlPage& page) { return Is(page, SRBT_FX_PART1, SRBT_FX_PART2); }
bool cEastSetupOptionsWidget::IsScene(const sSoftControlPage& page) { return Is(page, SRBT_SCENES, SRBT_SCENES); }

void cEastSetupOptionsWidget::SetSoftRotaryBlockTypes(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom)
{
    mTopBlockType = top;
    mBottomBlockType = bottom;
    const sView* view = nullptr;
    for (const sView& candidate : kViews)
        if (candidate.mTop == top && candidate.mBottom == bottom)
            view = &candidate;
    if (view == nullptr) {
        mRotaryColours.fill(RGB_LED_OFF);
        return;
    }
    mTitleText = tr(view->mTitle);
    mBackground->SetTitle(mTitleText, UBYTE(36 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                          Qt::AlignHCenter);
    for (int index = 0; index < kSendRows; ++index)
        mRotaryColours[size_t(index)] = view->mColours[index];

    const bool inputsOnly = top == SRBT_GATE_PART1;
    const bool comp = top == SRBT_COMP_PART1;
    const bool sends = top == SRBT_SEND_LEVELS;
    const bool fx = top == SRBT_FX_PART1;
    const bool channelView = inputsOnly || comp || sends;
    mFollowSel->setVisible(channelView);
    mChannelLocked->setVisible(channelView);
    mFollowMix->setVisible(sends);
    mBlankPanel->setVisible(channelView && !sends);
    mSendsPanel->setVisible(sends);
    mFXPanel->setVisible(fx);
    mScenesPanel->setVisible(top == SRBT_SCENES);
    mLockedList->setVisible(comp);
    mSendsLockedList->setVisible(sends);
    mChannelCaption->SetText(inputsOnly ? tr("Input Channel") : channelView ? tr("Channel") : QString());
    mChannelCaption->setVisible(channelView);
    mChannelNumber->setVisible(channelView);
    mChannelName->setVisible(channelView);
    mFXCaption->setVisible(fx);
    mFXUnit->setVisible(fx);
    mLockedPanel->setVisible(fx || (channelView && mBehaviour == SRBB_CHANNEL_LOCKED));
}

void cEastSetupOptionsWidget::SelectBehaviourButton(eSoftRotaryBlockBehaviour behaviour)
{
    if (cSwitchWidget* button = GetBehaviourButton(behaviour))
        mBehaviourButtons->SetSelectedButton(button);
    SetBehaviour(UBYTE(behaviour));
}

void cEastSetupOptionsWidget::ShowLockedChannel(eChannelStripType type, UBYTE number, bool sendsList)
{
    cListSelectionWidget* list = sendsList ? mSendsLockedList : mLockedList;
    const int index = sendsList ? ListIndexOf(kSendsList, kSendsListEntries, type)
                                : ListIndexOf(kLockedList, kLockedListEntries, type);
    {
        const QSignalBlocker blocker(list);
        list->SetCurrentIndex(index);
    }
    const eChannelStripType shown = sendsList ? kSendsList[index] : kLockedList[index];
    if (shown != type)
        number = 0;
    mChannelNumberDriver->SetDataSetNoEmit(cProjectUIUtility::GetRepresentedData(shown), number);
    mLockedChannel.mChannelStripType = shown;
    mLockedChannel.mChannelStripTypeNumber = number;
    mChannelName->SetText(ChannelNameOf(shown, number));
}

void cEastSetupOptionsWidget::ShowSendRow(int row, const sChannelStripKey& key)
{
    sSendRow& send = mSendRows[size_t(row)];
    const eChannelStripType type = key.mChannelStripType;
    const bool known = type >= CST_INPUT && type <= CST_FX_RETURN && type != CST_UNUSED;
    const int index = known ? ListIndexOf(kSendsList, kSendsListEntries, type) : 0;
    const UBYTE number = known && kSendsList[index] == type ? key.mChannelStripTypeNumber : 0;
    {
        const QSignalBlocker blocker(send.mList);
        send.mList->SetCurrentIndex(index);
    }
    send.mNumberDriver->SetDataSetNoEmit(cProjectUIUtility::GetRepresentedData(kSendsList[index]), number);
    mSendChannels[size_t(row)] = {kSendsList[index], number};
    send.mName->SetText(ChannelNameOf(kSendsList[index], number));
}

void cEastSetupOptionsWidget::SelectView(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom,
                                         eSoftRotaryBlockBehaviour behaviour, bool sends)
{
    if (mTopBlockType == top && mBottomBlockType == bottom)
        return;
    mInhibitDirtyTest = true;
    SetSoftRotaryBlockTypes(top, bottom);
    if (top != SRBT_SCENES) {
        SelectBehaviourButton(behaviour);
        ShowLockedChannel(sends ? kSendsList[0] : kLockedList[0], 0, sends);
        mFXUnitDriver->SetDataSetNoEmit(cProjectUIUtility::GetFXUnitRepresentedData(), 0);
        ChannelLockedFXChanged(0);
        if (sends)
            for (int row = 0; row < kSendRows; ++row)
                ShowSendRow(row, {kSendsList[row < 3 ? kMonoAuxEntry : kStereoAuxEntry], UBYTE(row % 3)});
    } else {
        SelectBehaviourButton(SRBB_FOLLOW_SEL);
    }
    mInhibitDirtyTest = false;
}

void cEastSetupOptionsWidget::GateAndCompSelected() { SelectView(SRBT_GATE_PART1, SRBT_COMP_PART1, SRBB_FOLLOW_SEL, false); }
void cEastSetupOptionsWidget::GateSelected() { SelectView(SRBT_GATE_PART1, SRBT_GATE_PART2, SRBB_FOLLOW_SEL, false); }
void cEastSetupOptionsWidget::CompSelected() { SelectView(SRBT_COMP_PART1, SRBT_COMP_PART2, SRBB_FOLLOW_SEL, false); }
void cEastSetupOptionsWidget::SendsSelected() { SelectView(SRBT_SEND_LEVELS, SRBT_SEND_LEVELS, SRBB_FOLLOW_SEL, true); }
void cEastSetupOptionsWidget::FXSelected() { SelectView(SRBT_FX_PART1, SRBT_FX_PART2, SRBB_CHANNEL_LOCKED, false); }
void cEastSetupOptionsWidget::SceneSelected() { SelectView(SRBT_SCENES, SRBT_SCENES, SRBB_FOLLOW_SEL, false); }

void cEastSetupOptionsWidget::NoneSelected()
{
    if (mTopBlockType != SRBT_NONE || mBottomBlockType != SRBT_NONE)
        SetSoftRotaryBlockTypes(SRBT_NONE, SRBT_NONE);
}

sSoftControlPage cEastSetupOptionsWidget::CalculateNewSoftPage(const sSoftControlPage& base) const
{
    sSoftControlPage page;
    page.TopBlock.BlockType = mTopBlockType;
    page.BottomBlock.BlockType = mBottomBlockType;
    page.TopBlock.Behaviour = mBehaviour;
    page.BottomBlock.Behaviour = mBehaviour;
    const bool fx = mTopBlockType == SRBT_FX_PART1 && mBottomBlockType == SRBT_FX_PART2;
    for (int half = 0; half < 2; ++half) {
        sSoftControlBlock& block = half == 0 ? page.TopBlock : page.BottomBlock;
        const sSoftControlBlock& from = half == 0 ? base.TopBlock : base.BottomBlock;
        switch (mBehaviour) {
        case SRBB_FOLLOW_SEL:
        case SRBB_FOLLOW_MIX:
            block.Channel = from.Channel;
            block.FXUnit = from.FXUnit;
            break;
        case SRBB_CHANNEL_LOCKED:
            block.Channel = fx ? from.Channel : mLockedChannel;
            block.FXUnit = fx ? mLockedFXUnit : from.FXUnit;
            break;
        }
        for (int rotary = 0; rotary < sSoftControlBlock::kRotaries; ++rotary) {
            block.SendChannels[rotary] = mSendChannels[size_t(half * 3 + rotary)];
            block.RotaryColours[rotary] = mRotaryColours[size_t(half * 3 + rotary)];
        }
    }
    return page;
}

bool cEastSetupOptionsWidget::TestForDirtyStatus(const sSoftControlPage& page) const
{
    if (mInhibitDirtyTest)
        return false;
    const sSoftControlPage mine = [this] {
        sSoftControlPage types;
        types.TopBlock.BlockType = mTopBlockType;
        types.BottomBlock.BlockType = mBottomBlockType;
        return types;
    }();
    if (IsNone(mine) && IsNone(page))
        return false;
    if (IsScene(mine) && IsScene(page))
        return false;
    const sSoftControlPage built = CalculateNewSoftPage(page);
    if (IsFX(mine) && IsFX(page))
        return built.TopBlock.FXUnit != page.TopBlock.FXUnit || built.BottomBlock.FXUnit != page.BottomBlock.FXUnit;
    return built != page;
}

void cEastSetupOptionsWidget::Cancel()
{
    mInhibitDirtyTest = true;
    DisconnectControls();
    const sSoftControlPage& page = mCurrentSoftPage;
    SetSoftRotaryBlockTypes(page.TopBlock.BlockType, page.BottomBlock.BlockType);
    const eSoftRotaryBlockBehaviour behaviour = page.TopBlock.Behaviour;
    if (behaviour <= SRBB_FOLLOW_MIX)
        SelectBehaviourButton(behaviour);
    const bool sends = page.TopBlock.BlockType == SRBT_SEND_LEVELS;
    ShowLockedChannel(page.TopBlock.Channel.mChannelStripType, page.TopBlock.Channel.mChannelStripTypeNumber, sends);
    mFXUnitDriver->SetDataSetNoEmit(cProjectUIUtility::GetFXUnitRepresentedData(), page.TopBlock.FXUnit);
    ChannelLockedFXChanged(page.TopBlock.FXUnit);
    for (int row = 0; row < kSendRows; ++row)
        ShowSendRow(row, (row < 3 ? page.TopBlock : page.BottomBlock).SendChannels[row % 3]);
    // The controls show entry 0 for a channel their lists lack; the widget still holds the page's
    // own channels, so that a page loaded and left alone is never sent back changed.
    mLockedChannel = page.TopBlock.Channel;
    for (int row = 0; row < kSendRows; ++row)
        mSendChannels[size_t(row)] = (row < 3 ? page.TopBlock : page.BottomBlock).SendChannels[row % 3];
    mInhibitDirtyTest = false;
}

void cEastSetupOptionsWidget::DisconnectControls()
{
    mChannelNumber->PublicRequestDisconnection();
    mFXUnit->PublicRequestDisconnection();
    for (sSendRow& send : mSendRows)
        send.mNumber->PublicRequestDisconnection();
}

void cEastSetupOptionsWidget::Back()
{
    DisconnectControls();
    if (mHost != nullptr) {
        mHost->SetApplyCancelState();
        mHost->UpdateOptionsDirty(mPageIndex);
    }
    hide();
}

void cEastSetupOptionsWidget::SetBehaviour(UBYTE Behaviour)
{
    switch (Behaviour) {
    case SRBB_FOLLOW_SEL:
    case SRBB_FOLLOW_MIX:
        mBehaviour = eSoftRotaryBlockBehaviour(Behaviour);
        mLockedPanel->setVisible(mTopBlockType == SRBT_FX_PART1);
        break;
    case SRBB_CHANNEL_LOCKED:
        mBehaviour = SRBB_CHANNEL_LOCKED;
        mLockedPanel->setVisible(mTopBlockType != SRBT_SCENES && mTopBlockType != SRBT_NONE);
        break;
    default:
        break;
    }
}

void cEastSetupOptionsWidget::ChannelLockedListChanged(int ListIndex)
{
    if (ListIndex < 0 || ListIndex >= kLockedListEntries) {
        DebugErrTrace(TRACE_HERE, "Unhandled ListIndex: %d", ListIndex);
        return;
    }
    mChannelNumberDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(kLockedList[ListIndex]), 0);
    ChannelLockedChannelNumberChanged(0);
}

void cEastSetupOptionsWidget::SendsChannelLockedListChanged(int ListIndex)
{
    if (ListIndex < 0 || ListIndex >= kSendsListEntries) {
        DebugErrTrace(TRACE_HERE, "Unhandled ListIndex: %d", ListIndex);
        return;
    }
    mChannelNumberDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(kSendsList[ListIndex]), 0);
    ChannelLockedChannelNumberChanged(0);
}

void cEastSetupOptionsWidget::ChannelLockedChannelNumberChanged(UWORD ChannelNumber)
{
    const bool sends = mTopBlockType == SRBT_SEND_LEVELS;
    const int index = ChannelList()->CurrentIndex();
    const int entries = sends ? kSendsListEntries : kLockedListEntries;
    // The gate views lock to inputs only, without a list.
    const bool inputsOnly = mTopBlockType == SRBT_GATE_PART1;
    if (!inputsOnly && (index < 0 || index >= entries)) {
        DebugErrTrace(TRACE_HERE, "Unhandled ChannelLockedList ListIndex: %d", index);
        mChannelName->SetText(tr("Invalid"));
        return;
    }
    const eChannelStripType type = inputsOnly ? CST_INPUT : sends ? kSendsList[index] : kLockedList[index];
    // The controls' echo of a channel they show as entry 0 keeps the channel the page holds.
    const sChannelStripKey shown{type, UBYTE(ChannelNumber)};
    if (!(Displayed(mLockedChannel, sends ? kSendsList : kLockedList, sends ? kSendsListEntries : kLockedListEntries) ==
          shown))
        mLockedChannel = shown;
    mChannelName->SetText(ChannelNameOf(type, UBYTE(ChannelNumber)));
}

void cEastSetupOptionsWidget::SendsChannelListChanged(int Row, int ListIndex)
{
    if (Row < 0 || Row >= kSendRows)
        return;
    if (ListIndex < 0 || ListIndex >= kSendsListEntries) {
        DebugErrTrace(TRACE_HERE, "Unhandled ListIndex: %d", ListIndex);
        return;
    }
    mSendRows[size_t(Row)].mNumberDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(kSendsList[ListIndex]), 0);
    SendsChannelChannelNumberChanged(Row, 0);
}

void cEastSetupOptionsWidget::SendsChannelChannelNumberChanged(int Row, UWORD ChannelNumber)
{
    if (Row < 0 || Row >= kSendRows)
        return;
    sSendRow& send = mSendRows[size_t(Row)];
    const int index = send.mList->CurrentIndex();
    if (index < 0 || index >= kSendsListEntries) {
        DebugErrTrace(TRACE_HERE, "Unhandled SendsChannelList ListIndex: %d", index);
        send.mName->SetText(tr("Invalid"));
        return;
    }
    const sChannelStripKey shown{kSendsList[index], UBYTE(ChannelNumber)};
    if (!(Displayed(mSendChannels[size_t(Row)], kSendsList, kSendsListEntries) == shown))
        mSendChannels[size_t(Row)] = shown;
    send.mName->SetText(ChannelNameOf(kSendsList[index], UBYTE(ChannelNumber)));
}

void cEastSetupOptionsWidget::ChannelLockedFXChanged(UWORD FXUnit)
{
    mLockedFXUnit = UBYTE(FXUnit);
    for (int half = 0; half < 2; ++half) {
        const eSoftRotaryBlockType type = half == 0 ? mTopBlockType : mBottomBlockType;
        if (type != (half == 0 ? SRBT_FX_PART1 : SRBT_FX_PART2))
            continue;
        auto& texts = mFXTexts[size_t(half)];
        texts[0]->SetText(tr("FX: %1").arg(FXUnit + 1));
        const cFXUnit* unit = LockedFXUnit();
        texts[1]->SetText(unit != nullptr ? unit->GetProgramName() : QString());
        for (int control = 0; control < 3; ++control)
            texts[size_t(2 + control)]->SetText(GetFXParamName(type, UBYTE(control)));
    }
}

QString cEastSetupOptionsWidget::GetFXParamName(eSoftRotaryBlockType SRBT, UBYTE ControlIndex)
{
    const cFXUnit* unit = LockedFXUnit();
    if (unit == nullptr)
        return QString();
    const ULONG program = ULONG(unit->GetIFXDSPProgType());
    const UBYTE rotary = UBYTE(SRBT == SRBT_FX_PART1 ? ControlIndex : ControlIndex + 3);
    const sIFXCCParameter slot = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(program, rotary);
    if (slot.mParamType == 0 || slot.mControlMode == IFX_SLOT_FIXED)
        return QString();
    return cFXGUIIdentity::GetUIParameterNameAsQString(eIFXDSPProgType(program), slot);
}

const cFXUnit* cEastSetupOptionsWidget::LockedFXUnit() const
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    return rack != nullptr ? rack->GetFXUnit(mLockedFXUnit) : nullptr;
}

#include "moc_EastSetupOptionsWidget.cpp"
