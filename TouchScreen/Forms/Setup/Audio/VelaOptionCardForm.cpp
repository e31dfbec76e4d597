#include "TouchScreen/Forms/Setup/Audio/VelaOptionCardForm.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

cVelaModeListItem::cVelaModeListItem(const sVelaModeInfo& info, QObject* parent)
    : cAbstractListItem(parent)
    , mInfo(info)
{
}

QString cVelaModeListItem::GetDescription()
{
    return QCoreApplication::translate("Vela Mode Names", mInfo.mName.toUtf8().constData());
}

QString cVelaModeListItem::GetModeDescription() const
{
    return QCoreApplication::translate("Vela Mode Descriptions", mInfo.mDescription.toUtf8().constData());
}

void Ui_cVelaOptionCardForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cVelaOptionCardForm"));
    form->resize(635, 411);
    mModeLabeledComponent = new cLabeledComponent(form);
    mModeLabeledComponent->setObjectName(QStringLiteral("mModeLabeledComponent"));
    mModeLabeledComponent->setGeometry(5, 5, 400, 61);
    mModeLabeledComponent->setFixedWidth(400);
    mModeListSelection = new cListSelectionWidget(*this, mModeLabeledComponent);
    mModeListSelection->setObjectName(QStringLiteral("mModeListSelection"));
    mModeListSelection->setGeometry(0, 25, 400, 35);
    mModeListSelection->setFixedWidth(400);
    mDescriptionLabel = new QPlainTextEdit(form);
    mDescriptionLabel->setObjectName(QStringLiteral("mDescriptionLabel"));
    mDescriptionLabel->setGeometry(5, 70, 400, 171);
    mDescriptionLabel->setReadOnly(true);
}

cVelaOptionCardForm::cVelaOptionCardForm(int portIndex, cFormBase* parentForm, QWidget* parent)
    : QWidget(parent)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , mUi(std::make_unique<Ui_cVelaOptionCardForm>(*this))
    , mParentForm(parentForm)
    , mPortIndex(portIndex)
{
    mUi->setupUi(this);
    cUIOptionCardManager* cards = cUIManagerHolder::Instance()->GetUIOptionCardManager();
    const cVelaOptionCard* card = cards != nullptr ? cards->GetVelaOptionCard(UBYTE(portIndex)) : nullptr;

    cListSelectionWidget* list = mUi->mModeListSelection;
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*list->GetListbox());
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    static const QColor kRed(255, 0, 0);
    // The longest mode name fits the bar on one line only in the smaller face.
    list->Init(parentForm, parentForm, fonts->White9(), styles->Selected, styles->Normal, styles->Touched,
               sFontStyle(nullptr, &kRed));
    for (ULONG mode = 0; mode < cVelaOptionCard::kNumberOfModes; ++mode)
        list->AddItem(new cVelaModeListItem(cVelaOptionCard::GetModeInfo(eVelaMode(mode)), list));
    const double scale = cScreenScaling::GetScalingFactor();
    list->SetListItemWidth(int(380 * scale));
    connect(list, &cListSelectionWidget::CurrentIndexChanged, this, &cVelaOptionCardForm::ModeSelectionChanged);
    list->SetCurrentIndex(card != nullptr ? int(card->GetMode()) : 0);

    const QByteArray name = QString::asprintf("Vela Redundancy Mode Combo, Port %d", portIndex + 1).toLocal8Bit();
    mModeDriver = new cListboxControlDriverWrapper(list->GetListbox(),
                                                   ApplyPrefix(GetTouchScreenType(), name.constData()).mName,
                                                   GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::SWITCH_BACKED);
    LinkMode();
    // A new card report makes the port's card model again under the same name; the link to the
    // retired one went with it, and the list would otherwise edit nothing.
    if (cards != nullptr)
        connect(cards, &cUIOptionCardManager::PortBCardIDDiscovered, this, [this](UBYTE Port) {
            if (int(Port) == mPortIndex)
                LinkMode();
        });

    mUi->mModeLabeledComponent->Init(tr("Mode"), fonts->White10(), list, 2, LABEL_ABOVE);

    const QColor border(185, 223, 249);
    const QColor dark = border.darker(300);
    const QString style = QStringLiteral("QPlainTextEdit {") + QStringLiteral("border: %1px solid;").arg(scale) +
                          QStringLiteral("border-color: rgb(%2,%3,%4);").arg(border.red()).arg(border.green()).arg(border.blue()) +
                          QStringLiteral("border-radius: %1px;").arg(6 * scale) +
                          QStringLiteral("padding-top: 0px;padding-left: 0px;padding-right: 0px;") +
                          QStringLiteral("background-color: rgb(%1,%2,%3);").arg(dark.red()).arg(dark.green()).arg(dark.blue()) +
                          QStringLiteral("selection-background-color: rgb(%1,%2,%3);")
                              .arg(dark.red())
                              .arg(dark.green())
                              .arg(dark.blue()) +
                          QStringLiteral("color: white;") + QStringLiteral("selection-color: white;") +
                          QStringLiteral("}");
    mUi->mDescriptionLabel->setStyleSheet(style);
    SetFont();
}

cVelaOptionCardForm::~cVelaOptionCardForm() = default;

void cVelaOptionCardForm::LinkMode()
{
    const QByteArray cardName = QString::asprintf("Vela Option Card, Port %d", mPortIndex + 1).toLocal8Bit();
    mModeDriver->Link(cardName.constData(), cVelaOptionCard::kMode, 0);
}

void cVelaOptionCardForm::ModeSelectionChanged()
{
    auto* item = qobject_cast<cVelaModeListItem*>(mUi->mModeListSelection->CurrentItem());
    if (item == nullptr)
        return;
    mUi->mDescriptionLabel->setPlainText(item->GetModeDescription());
}

void cVelaOptionCardForm::SetFont()
{
    const cFontManager* fonts = cFontManager::Instance();
    if (fonts != nullptr && fonts->mWhite10.mFont != nullptr)
        mUi->mDescriptionLabel->setFont(fonts->mWhite10.mFont->mFont);
}

#include "moc_VelaOptionCardForm.cpp"
