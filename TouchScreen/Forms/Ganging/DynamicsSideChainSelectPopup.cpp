#include "TouchScreen/Forms/Ganging/DynamicsSideChainSelectPopup.h"

#include "QRVCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPainter>

namespace {

const sFontStyle& Font(sFontStyle cFontManager::*member)
{
    static const sFontStyle sNone;
    const cFontManager* fonts = cFontManager::Instance();
    return fonts != nullptr ? fonts->*member : sNone;
}

} // namespace

cDynamicsSideChainSelectPopup::cDynamicsSideChainSelectPopup(const QString& name, cListSelectionWidgetParent* parent,
                                                             const cControlData& controlData)
    : QWidget(nullptr)
    , cControlData(controlData)
    , mName(name)
    , mParent(parent)
{
    setGeometry(0, 0, 300, 160);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(20, 34, 40));
    setPalette(colours);
    mTitle = new cTextDisplay(tr("Key Source"), Font(&cFontManager::mWhite14Bold), this);
    mTitle->setGeometry(10, 8, 280, 24);
    mTitle->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mCurrent = new cTextDisplay(tr("Self Keyed"), Font(&cFontManager::mWhite12), this);
    mCurrent->setObjectName(QStringLiteral("mCurrentSource"));
    mCurrent->setGeometry(10, 44, 280, 24);
    mCurrent->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mSelfKeyed = new cSwitchWidget(this);
    mSelfKeyed->setObjectName(QStringLiteral("mSelfKeyedButton"));
    mSelfKeyed->SetStyle(QStringLiteral("MOMENTARY_GREEN"), true);
    mSelfKeyed->SetFonts(Font(&cFontManager::mWhite12), Font(&cFontManager::mWhite12));
    mSelfKeyed->SetLabelText(tr("Self Keyed"));
    mSelfKeyed->setGeometry(20, 100, 120, 44);
    mCancel = new cSwitchWidget(this);
    mCancel->setObjectName(QStringLiteral("mCancelButton"));
    mCancel->SetStyle(QStringLiteral("MOMENTARY_RED"), true);
    mCancel->SetFonts(Font(&cFontManager::mWhite12), Font(&cFontManager::mWhite12));
    mCancel->SetLabelText(tr("Cancel"));
    mCancel->setGeometry(160, 100, 120, 44);
    connect(mSelfKeyed, &cSwitchWidget::Released, this, [this] {
        ApplySource(sChannelStripKey());
        Close();
    });
    connect(mCancel, &cSwitchWidget::Released, this, &cDynamicsSideChainSelectPopup::Close);
}

cDynamicsSideChainSelectPopup::~cDynamicsSideChainSelectPopup()
{
    if (mDisplaying)
        Close();
}

void cDynamicsSideChainSelectPopup::SetDynamicsUnit(cDynamicsUnitClient* unit)
{
    if (mUnit != nullptr)
        disconnect(mUnit, nullptr, this, nullptr);
    mUnit = unit;
    if (mUnit != nullptr)
        connect(mUnit, &cDynamicsUnitClient::NetworkSelectedSource, this,
                &cDynamicsSideChainSelectPopup::NotifySourceText);
    NotifySourceText();
}

QString cDynamicsSideChainSelectPopup::DescribeSource(const sChannelStripKey& source)
{
    static const char* const kKinds[NUMBER_OF_CHANNEL_STRIP_TYPES] = {
        nullptr, "Input", "Group", "Group", "Aux", "Aux", "FX Send", "FX Send", "Main",
        nullptr, "Matrix", "Matrix", "FX Return", "DCA", "Wedge", "IEM", "MIDI"};
    const ULONG type = source.mChannelStripType;
    if (type == CST_NONE || type >= NUMBER_OF_CHANNEL_STRIP_TYPES || kKinds[type] == nullptr)
        return tr("Self Keyed");
    return QStringLiteral("%1 %2").arg(QLatin1String(kKinds[type])).arg(int(source.mChannelStripTypeNumber) + 1);
}

void cDynamicsSideChainSelectPopup::NotifySourceText()
{
    const QString text = DescribeSource(mUnit != nullptr ? mUnit->GetSideChainSource() : sChannelStripKey());
    mCurrent->SetText(text);
    Q_EMIT SelectedSourceText(text);
}

void cDynamicsSideChainSelectPopup::ApplySource(const sChannelStripKey& source)
{
    if (mUnit == nullptr)
        return;
    bool flags[16];
    for (UBYTE flag = 0; flag < 16; ++flag)
        flags[flag] = mUnit->GetSideChainSetting(flag);
    mUnit->SetSideChainChannel(&flags[0], &flags[4], &flags[8], &flags[12], source);
}

void cDynamicsSideChainSelectPopup::Display()
{
    if (mParent == nullptr || mDisplaying)
        return;
    const int width = mParent->ListSelectionWidgetParentWidth();
    const int height = mParent->ListSelectionWidgetParentHeight();
    QRect place(QPoint(0, 0), size());
    place.moveCenter(QPoint(width / 2, height / 2));
    mDisplaying = true;
    mParent->AddToLocalLayer(this, place, UI_LAYER_5, true);
    show();
    raise();
}

void cDynamicsSideChainSelectPopup::Close()
{
    if (!mDisplaying)
        return;
    mDisplaying = false;
    if (mParent != nullptr)
        mParent->RemoveFromLocalLayer(this);
    hide();
}

#include "moc_DynamicsSideChainSelectPopup.cpp"
