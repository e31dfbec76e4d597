#include "TouchScreen/Forms/Setup/Control/MuteGroupSelectForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

void Ui_cMuteGroupSelectForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cMuteGroupSelectForm"));
    form->setWindowTitle(QCoreApplication::translate("cMuteGroupSelectForm", "Form"));
    form->resize(121, 85);
    mChannelNumberCompenent = new cLabeledComponent(form);
    mChannelNumberCompenent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    mChannelNumberCompenent->setGeometry(0, 0, 121, 85);
    mChannelNumberEdit = new cValueWidget(GetControlFlags(), mChannelNumberCompenent);
    mChannelNumberEdit->setObjectName(QStringLiteral("mChannelNumberEdit"));
    mChannelNumberEdit->setGeometry(0, 20, 120, 60);
}

cMuteGroupSelectForm::cMuteGroupSelectForm(const QString& namePrefix, const cControlData& controlData,
                                           QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
    , mUi(std::make_unique<Ui_cMuteGroupSelectForm>(controlData))
{
    mUi->setupUi(this);
    CreateUI();
    CreateDrivers(namePrefix);
    // A driver starts wherever its object last stood; a new form shows group 1, unannounced.
    mNumberDriver->SetSelectedDataNoEmit(kFirstMuteGroup);
}

cMuteGroupSelectForm::~cMuteGroupSelectForm() = default;

void cMuteGroupSelectForm::CreateUI()
{
    cValueWidget* edit = mUi->mChannelNumberEdit;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    edit->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    edit->setFixedSize(80, 40);
    mUi->mChannelNumberCompenent->Init(QCoreApplication::translate("cUICommonTr", "Mute Group:"), fonts->White10(),
                                       edit, 2, LABEL_ABOVE);
}

void cMuteGroupSelectForm::CreateDrivers(const QString& namePrefix)
{
    const QByteArray name = (namePrefix + QStringLiteral(" Channel Number Driver")).toLocal8Bit();
    mNumberDriver = new cUserControlDataRepresenter(
        mUi->mChannelNumberEdit, ApplyPrefix(GetTouchScreenType(), name.constData()).mName,
        cProjectUIUtility::GetMuteGroupChannelRepresentedData(), GetExternalControllerManager(),
        cUserControl::DELTA, false);
    connect(mNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cMuteGroupSelectForm::ChannelNumberChanged);
}

void cMuteGroupSelectForm::Reset()
{
    Select(kFirstMuteGroup);
}

// The driver reports a new value only once it has gone round its object, and reports the old one
// at once: the key and the signals follow the choice itself, and a report of the key's own
// number is no change.
void cMuteGroupSelectForm::Select(UBYTE number)
{
    mNumberDriver->SetSelectedDataNoEmit(number);
    mSelectedChannelStripKey = sChannelStripKey{CST_DCA, number};
    Q_EMIT SelectedChannelStripKeyChanged(mSelectedChannelStripKey);
    Q_EMIT FormControlsChanged();
}

void cMuteGroupSelectForm::SetSetSelectedChannelStripKey(sChannelStripKey key)
{
    if (key.mChannelStripType != CST_DCA) {
        DebugErrTrace(TRACE_HERE, "Channel type %d not available in current selection", int(key.mChannelStripType));
        return;
    }
    if (!mNumberDriver->IsDataRepresentedWithinBounds(key.mChannelStripTypeNumber)) {
        DebugErrTrace(TRACE_HERE, "Channel type number %d not available in current data selection",
                      int(key.mChannelStripTypeNumber));
        return;
    }
    Select(key.mChannelStripTypeNumber);
}

void cMuteGroupSelectForm::ChannelNumberChanged()
{
    const UWORD number = mNumberDriver->GetSelectedData();
    if (mSelectedChannelStripKey.mChannelStripType == CST_DCA && number == mSelectedChannelStripKey.mChannelStripTypeNumber)
        return;
    mSelectedChannelStripKey = sChannelStripKey{CST_DCA, UBYTE(number)};
    Q_EMIT SelectedChannelStripKeyChanged(mSelectedChannelStripKey);
    Q_EMIT FormControlsChanged();
}

#include "moc_MuteGroupSelectForm.cpp"
