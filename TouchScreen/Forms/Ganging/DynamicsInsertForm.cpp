#include "TouchScreen/Forms/Ganging/DynamicsInsertForm.h"

#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/PelmoControlForm.h"

#include <QPainter>

#include <cmath>

cDynamicsInsertForm::cDynamicsInsertForm(cFormBase* parentForm)
    : cPlaceholderForm(QStringLiteral("Tessa Insert"), *parentForm, parentForm)
{
}

cDynamicsInsertForm::~cDynamicsInsertForm() = default;

void cDynamicsInsertForm::CreateComponents(cChannel::eInsertPoint insert, const QString& name,
                                           cDynamicsUnitClient* unit, cChannel* channel)
{
    mInsert = insert;
    mName = name;
    mHasComponents = true;
    setObjectName(name + QStringLiteral(" Tessa Insert"));
    SetDynamicsUnit(unit, channel);
}

void cDynamicsInsertForm::SetDynamicsUnit(cDynamicsUnitClient* unit, cChannel* channel)
{
    mUnit = unit;
    mChannel = channel;
    cPelmoControlForm* editor = nullptr;
    if (unit != nullptr) {
        editor = mEditors.value(unit);
        if (editor == nullptr) {
            editor = new cPelmoControlForm(mName.toLatin1().constData(), this, unit, channel != nullptr && channel->IsStereo());
            mEditors.insert(unit, editor);
        }
    }
    if (mShownEditor != nullptr && mShownEditor != editor) {
        if (mShownEditor->IsShowing())
            mShownEditor->AboutToHideForm();
        RemoveChildForm(mShownEditor);
        mShownEditor->hide();
    }
    mShownEditor = editor;
    if (editor != nullptr) {
        const bool stereo = channel != nullptr && channel->IsStereo();
        if (stereo != editor->IsUnitStereo())
            editor->SetDynamicsUnitStereo(stereo);
        editor->move(0, 0);
        AddChildForm(editor);
        if (IsShowing() && !editor->IsShowing())
            editor->AboutToShowForm();
        editor->show();
        editor->raise();
    }
    update();
}

cPelmoControlForm* cDynamicsInsertForm::GetPelmoControlForm() const
{
    return mShownEditor.data();
}

void cDynamicsInsertForm::AboutToShowForm()
{
    cPlaceholderForm::AboutToShowForm();
    if (mShownEditor != nullptr && !mShownEditor->IsShowing())
        mShownEditor->AboutToShowForm();
}

void cDynamicsInsertForm::AboutToHideForm()
{
    if (mShownEditor != nullptr && mShownEditor->IsShowing())
        mShownEditor->AboutToHideForm();
    cPlaceholderForm::AboutToHideForm();
}

void cDynamicsInsertForm::SetDynamicsLibraryPanelCanShow()
{
    mLibraryPanelAllowed = true;
    if (mShownEditor != nullptr)
        mShownEditor->SetDynamicsLibraryPanelCanShow();
}

void cDynamicsInsertForm::SetDynamicsLibraryPanelMustHide()
{
    mLibraryPanelAllowed = false;
    if (mShownEditor != nullptr)
        mShownEditor->SetDynamicsLibraryPanelMustHide();
}

// Over the stand-in's page: the Tessa logo and the unit, 1-based as the console names it.
void cDynamicsInsertForm::paintEvent(QPaintEvent* event)
{
    cPlaceholderForm::paintEvent(event);
    QPainter painter(this);
    const double scale = cScreenScaling::GetScalingFactor();
    const QImage logo = cDynamicsImages::GetTessaLogo();
    const int margin = int(std::lround(20 * scale));
    if (!logo.isNull())
        painter.drawImage(QRect(margin, margin, int(logo.width() * scale), int(logo.height() * scale)), logo);
    if (mUnit == nullptr)
        return;
    QFont font = painter.font();
    font.setPixelSize(std::max(1, int(std::lround(14 * scale))));
    painter.setFont(font);
    painter.setPen(QColor(0xd8, 0xdc, 0xe0));
    QString text = QStringLiteral("%1: Tessa %2").arg(mName).arg(mUnit->GetUnitNumber() + 1);
    if (mChannel != nullptr)
        text += QStringLiteral(" - ") + mChannel->GetName();
    painter.drawText(rect().adjusted(0, margin, -margin, 0), Qt::AlignRight | Qt::AlignTop, text);
}

#include "moc_DynamicsInsertForm.cpp"
