#include "TouchScreen/Forms/ChannelSelectForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/RepresentedData.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <utility>

// The widgets share the form's control data, as every widget of a screen does.
struct Ui_cChannelSelectForm : public cControlData
{
    explicit Ui_cChannelSelectForm(const cControlData& controlData)
        : cControlData(controlData)
    {
    }

    cLabeledComponent* mChannelTypeComponent = nullptr;
    cTextDisplay* mChannelTypeLabel = nullptr;
    cStyledPanel* mLCDColourPanel = nullptr;
    cTextDisplay* mChannelNameLabel = nullptr;
    cLabeledComponent* mChannelNumberCompenent = nullptr;
    cValueWidget* mChannelNumberEdit = nullptr;
    cImageWidget* mValidImage = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cChannelSelectForm"));
        form->resize(478, 85);
        mChannelTypeComponent = new cLabeledComponent(form);
        mChannelTypeComponent->setObjectName(QStringLiteral("mChannelTypeComponent"));
        mChannelTypeComponent->setGeometry(0, 0, 190, 57);
        mChannelTypeLabel = new cTextDisplay(mChannelTypeComponent);
        mChannelTypeLabel->setObjectName(QStringLiteral("mChannelTypeLabel"));
        mChannelTypeLabel->setGeometry(0, 0, 190, 22);
        mLCDColourPanel = new cStyledPanel(form);
        mLCDColourPanel->setObjectName(QStringLiteral("mLCDColourPanel"));
        mLCDColourPanel->setGeometry(330, 25, 120, 30);
        mChannelNameLabel = new cTextDisplay(mLCDColourPanel);
        mChannelNameLabel->setObjectName(QStringLiteral("mChannelNameLabel"));
        mChannelNameLabel->setGeometry(0, 0, 120, 30);
        mChannelNumberCompenent = new cLabeledComponent(form);
        mChannelNumberCompenent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
        // 129 wide, not 120: "Channel Number" needs that much on one line in our label font; it
        // still ends before the name panel.
        mChannelNumberCompenent->setGeometry(200, 0, 129, 85);
        mChannelNumberEdit = new cValueWidget(GetControlFlags(), mChannelNumberCompenent);
        mChannelNumberEdit->setObjectName(QStringLiteral("mChannelNumberEdit"));
        mChannelNumberEdit->setGeometry(0, 20, 120, 60);
        mValidImage = new cImageWidget(form);
        mValidImage->setObjectName(QStringLiteral("mValidImage"));
        mValidImage->setGeometry(460, 31, 18, 18);
    }
};

namespace Ui {
class cChannelSelectForm : public Ui_cChannelSelectForm
{
public:
    using Ui_cChannelSelectForm::Ui_cChannelSelectForm;
};
} // namespace Ui

namespace {

// The screen's prefix, a blank and the name; a name past a net object's 63 characters is traced
// and cut there.
QByteArray DriverName(eTouchScreenType screen, const QString& stem, const char* suffix)
{
    const QByteArray name = (stem + QLatin1String(suffix)).toLocal8Bit();
    return QByteArray(cControlData::ApplyPrefix(screen, name.constData()).mName);
}

} // namespace

cChannelSelectForm::cChannelSelectForm(cFormBase* owner, const QString& name, QWidget* parent)
    : QWidget(parent)
    , cControlData(owner != nullptr ? cControlData(*owner) : cControlData())
    , mOwner(owner)
    , mUi(new Ui::cChannelSelectForm(*this))
{
    setObjectName(name);
    mUi->setupUi(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();

    mTypeList = new cListSelectionWidget(*this, mUi->mChannelTypeComponent);
    mTypeList->setObjectName(QStringLiteral("mChannelTypeSelect"));
    mTypeList->setGeometry(0, 22, 190, 35);
    mTypeList->setFixedSize(190, 35);
    mUi->mChannelTypeLabel->SetFontStyle(fonts->White10());
    mUi->mChannelTypeComponent->Init(mUi->mChannelTypeLabel, mTypeList, 2, LABEL_ABOVE);

    mUi->mChannelNumberEdit->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mUi->mChannelNumberEdit->setFixedSize(80, 40);
    mUi->mChannelNumberCompenent->Init(QCoreApplication::translate("cUICommonTr", "Channel Number"), fonts->White10(),
                                       mUi->mChannelNumberEdit, 2, LABEL_ABOVE);
    mUi->mLCDColourPanel->SetStyle(QStringLiteral("GREY_INNER_SUB_PANEL"));
    mUi->mChannelNameLabel->SetFontStyle(fonts->White10());
    mUi->mChannelNameLabel->SetAlignment(Qt::AlignCenter);
    mUi->mValidImage->SetIcon(QStringLiteral("CROSS"));

    const eTouchScreenType screen = GetTouchScreenType();
    mTypeDriver = new cListboxControlDriverWrapper(mTypeList->GetListbox(),
                                                   DriverName(screen, name, " Channel Select Driver").constData(),
                                                   GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::SWITCH_BACKED);
    mNumberDriver = new cUserControlDataRepresenter(
        mUi->mChannelNumberEdit, DriverName(screen, name, " Channel Number Driver").constData(),
        cProjectUIUtility::GetRepresentedData(CST_INPUT), GetExternalControllerManager(), cUserControl::DELTA, false);

    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mTypeList->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    mTypeList->Init(owner, owner, fonts->White10(), styles->Selected, styles->Normal, styles->Touched,
                    styles->Inactive);
    mTypeList->SetCurrentIndex(0);
    ConnectSignalSlots();
}

cChannelSelectForm::~cChannelSelectForm()
{
    StopListeningToNameAndColourChanges();
    delete mUi;
}

void cChannelSelectForm::ConnectSignalSlots()
{
    connect(mTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cChannelSelectForm::ChannelTypeChanged);
    connect(mNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cChannelSelectForm::ChannelNumberChanged);
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cChannelSelectForm::MixerConfigurationChanged);
}

cLabeledComponent* cChannelSelectForm::GetNumberComponent() const
{
    return mUi->mChannelNumberCompenent;
}

cTextDisplay* cChannelSelectForm::GetTypeLabel() const
{
    return mUi->mChannelTypeLabel;
}

cTextDisplay* cChannelSelectForm::GetNameLabel() const
{
    return mUi->mChannelNameLabel;
}

cStyledPanel* cChannelSelectForm::GetColourPanel() const
{
    return mUi->mLCDColourPanel;
}

cImageWidget* cChannelSelectForm::GetValidImage() const
{
    return mUi->mValidImage;
}

bool cChannelSelectForm::Represents(const sRepresentedData* numbers, UWORD number)
{
    if (numbers == nullptr || numbers->mValues == nullptr)
        return false;
    for (UWORD entry = 0; entry < numbers->mCount; ++entry) {
        if (numbers->mValues[entry] == number)
            return true;
    }
    return false;
}

UWORD cChannelSelectForm::FirstOf(const sRepresentedData* numbers)
{
    return numbers != nullptr && numbers->mValues != nullptr && numbers->mCount > 0 ? numbers->mValues[0] : 0;
}

bool cChannelSelectForm::FillTypeList(const sChannelTypes& types)
{
    QList<eChannelStripType> offered;
    for (int index = 0; types.mTypes != nullptr && index < types.mCount; ++index)
        offered << types.mTypes[index];
    if (offered == mChannelTypes)
        return false;
    StopListeningToNameAndColourChanges();
    mChannelTypes = offered;
    mTypeList->RemoveAndDeleteAllItems();
    for (eChannelStripType type : mChannelTypes)
        mTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true));
    return true;
}

void cChannelSelectForm::SetChannelTypes(const sChannelTypes& types, const QString& label)
{
    if (!FillTypeList(types))
        return;
    SetTypeListIndex(0);
    mUi->mChannelTypeLabel->SetText(label);
    mTypeList->setEnabled(true);
}

void cChannelSelectForm::SetChannelType(eChannelStripType type, const QString& label, bool disableTypeList)
{
    const sChannelTypes one{&type, 1};
    SetChannelTypes(one, label);
    mTypeList->setEnabled(!disableTypeList);
}

// The list reports every index it is given, also its own: the type change runs each time.
void cChannelSelectForm::SetTypeListIndex(int index)
{
    mTypeList->SetCurrentIndex(index);
}

bool cChannelSelectForm::HasChannelStripType(eChannelStripType type) const
{
    return mChannelTypes.contains(type);
}

bool cChannelSelectForm::IsSelectionValid() const
{
    return cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mSelectedChannelStripKey);
}

const sRepresentedData* cChannelSelectForm::NumbersOfIndex(int index, eChannelStripType& type) const
{
    if (index < 0 || index >= mChannelTypes.size())
        return nullptr;
    type = mChannelTypes.at(index);
    return cProjectUIUtility::GetRepresentedData(type);
}

void cChannelSelectForm::ChangeType(int index, UWORD number)
{
    eChannelStripType type = CST_NONE;
    const sRepresentedData* numbers = NumbersOfIndex(index, type);
    if (numbers == nullptr)
        return;
    StopListeningToNameAndColourChanges();
    TakeNumbers(type, numbers, number);
    Q_EMIT SelectedTypeChanged(type);
    Q_EMIT FormControlsChanged();
}

void cChannelSelectForm::ChannelTypeChanged(int index)
{
    eChannelStripType type = CST_NONE;
    ChangeType(index, FirstOf(NumbersOfIndex(index, type)));
}

// The driver posts the box's range and position to its object and would report the position the
// box still stands at first: the form takes the number it chose itself, and the report that
// follows once the position has gone round is no change.
void cChannelSelectForm::TakeNumbers(eChannelStripType type, const sRepresentedData* numbers, UWORD number)
{
    if (!Represents(numbers, number))
        number = FirstOf(numbers);
    mSelectedChannelStripKey.mChannelStripType = type;
    mNumberDriver->SetDataSetNoEmit(numbers, number);
    TakeNumber(number);
}

void cChannelSelectForm::SelectNumber(UWORD number)
{
    mNumberDriver->SetSelectedDataNoEmit(number);
    TakeNumber(number);
}

void cChannelSelectForm::ChannelNumberChanged()
{
    const UWORD number = mNumberDriver->GetSelectedData();
    if (number == mSelectedChannelStripKey.mChannelStripTypeNumber)
        return;
    TakeNumber(number);
}

void cChannelSelectForm::TakeNumber(UWORD number)
{
    StopListeningToNameAndColourChanges();
    mSelectedChannelStripKey.mChannelStripTypeNumber = UBYTE(number);
    Q_EMIT SelectedChannelStripKeyChanged(mSelectedChannelStripKey);
    const sChannelStripKey key = mSelectedChannelStripKey;
    if (key.mChannelStripType == CST_DCA && key.mChannelStripTypeNumber >= kFirstMuteGroup) {
        // Mute groups have no names or colours of their own.
        mUi->mChannelNameLabel->SetText(
            QCoreApplication::translate("cChannelSelectForm", "Mute Group %1").arg(int(key.mChannelStripTypeNumber) - 23));
        mUi->mLCDColourPanel->SetForeground(QColor(0, 0, 0));
    } else {
        ListenToNameAndColourChanges();
        if (cUINameColourManager* names = cUIManagerHolder::Instance()->GetNameColourManager()) {
            mUi->mChannelNameLabel->SetText(names->GetName(key));
            mUi->mLCDColourPanel->SetForeground(cProjectUIUtility::GetQColour(names->GetLCDBacklightColour(key)));
        }
    }
    const bool valid = IsSelectionValid();
    mUi->mValidImage->setVisible(!valid);
    Q_EMIT SelectionValidityChanged(valid);
    Q_EMIT FormControlsChanged();
}

void cChannelSelectForm::SetSelectedChannelStripKey(sChannelStripKey key)
{
    const int position = mChannelTypes.indexOf(key.mChannelStripType);
    if (position < 0) {
        DebugErrTrace(TRACE_HERE, "Channel type %d not available in current selection", int(key.mChannelStripType));
        return;
    }
    SetTypeListIndex(position);
    const sRepresentedData* numbers = cProjectUIUtility::GetRepresentedData(key.mChannelStripType);
    if (Represents(numbers, key.mChannelStripTypeNumber)) {
        SelectNumber(key.mChannelStripTypeNumber);
    } else if (key.mChannelStripType == CST_MAIN && Represents(numbers, 0)) {
        SelectNumber(0);
    } else {
        DebugErrTrace(TRACE_HERE, "Channel type number %d not available in current data selection",
                      int(key.mChannelStripTypeNumber));
    }
}

// The type's numbers as they now stand (the main names follow the main mix mode), the chosen
// number kept where the type still offers it. A bus's numbers do not depend on the configuration:
// a bus the new one lacks stays chosen, shown as not valid.
void cChannelSelectForm::MixerConfigurationChanged()
{
    ChangeType(mTypeList->CurrentIndex(), mSelectedChannelStripKey.mChannelStripTypeNumber);
}

void cChannelSelectForm::Reset()
{
    SetTypeListIndex(0);
    if (mSelectedChannelStripKey.mChannelStripTypeNumber != 0
        && Represents(cProjectUIUtility::GetRepresentedData(mSelectedChannelStripKey.mChannelStripType), 0))
        SelectNumber(0);
    mTypeList->setEnabled(true);
}

void cChannelSelectForm::DisableChannelNumberBox(bool disable)
{
    mUi->mChannelNumberCompenent->setEnabled(!disable);
}

void cChannelSelectForm::ListenToNameAndColourChanges()
{
    cUINameColourManager* names = cUIManagerHolder::Instance()->GetNameColourManager();
    if (mListening || names == nullptr)
        return;
    mListenedKey = mSelectedChannelStripKey;
    names->ListenToNameChanges(this, mListenedKey);
    names->ListenToColourChanged(this, mListenedKey);
    mListening = true;
}

void cChannelSelectForm::StopListeningToNameAndColourChanges()
{
    if (!mListening)
        return;
    mListening = false;
    if (cUINameColourManager* names = cUIManagerHolder::Instance()->GetNameColourManager()) {
        names->StopListeningToNameChanges(this, mListenedKey);
        names->StopListeningToColourChanged(this, mListenedKey);
    }
}

// Called on the thread that applied the change; the widgets are the GUI thread's. The change is
// kept under a mutex and the GUI thread asked to show it, so only the latest of a burst shows.
void cChannelSelectForm::NameChanged(sChannelStripKey key, QString name)
{
    {
        std::lock_guard<std::mutex> lock(mPendingMutex);
        mNamePending = true;
        mPendingNameKey = key;
        mPendingName = name;
    }
    QMetaObject::invokeMethod(this, "ShowPendingChanges", Qt::QueuedConnection);
}

void cChannelSelectForm::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    {
        std::lock_guard<std::mutex> lock(mPendingMutex);
        mColourPending = true;
        mPendingColourKey = key;
        mPendingColour = colour;
    }
    QMetaObject::invokeMethod(this, "ShowPendingChanges", Qt::QueuedConnection);
}

void cChannelSelectForm::TraceUnknownKey(sChannelStripKey key) const
{
    if (key != mSelectedChannelStripKey)
        DebugErrTrace(TRACE_HERE, "Linked to unknown Channel Strip Key");
}

void cChannelSelectForm::ShowPendingChanges()
{
    bool name;
    bool colour;
    sChannelStripKey nameKey;
    sChannelStripKey colourKey;
    QString text;
    eLCDBacklightColours lcd;
    {
        std::lock_guard<std::mutex> lock(mPendingMutex);
        name = std::exchange(mNamePending, false);
        colour = std::exchange(mColourPending, false);
        nameKey = mPendingNameKey;
        colourKey = mPendingColourKey;
        text = mPendingName;
        lcd = mPendingColour;
    }
    if (name) {
        TraceUnknownKey(nameKey);
        mUi->mChannelNameLabel->SetText(text);
    }
    if (colour) {
        TraceUnknownKey(colourKey);
        mUi->mLCDColourPanel->SetForeground(cProjectUIUtility::GetQColour(lcd));
    }
}

#include "moc_ChannelSelectForm.cpp"
