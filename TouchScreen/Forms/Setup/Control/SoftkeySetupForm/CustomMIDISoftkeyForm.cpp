#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"

#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

cCustomMIDISoftkeyForm::cCustomMIDISoftkeyForm(cFormBase* hostForm, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cCustomMIDISoftkeyForm"));
    mPressMIDIBox = new cCustomMIDIForm(hostForm, kMaximumLength, this);
    mReleaseMIDIBox = new cCustomMIDIForm(hostForm, kMaximumLength, this);
}

cCustomMIDISoftkeyForm::~cCustomMIDISoftkeyForm() = default;

void cCustomMIDISoftkeyForm::GetPressMIDIString(std::vector<UBYTE>& bytes, UBYTE) const
{
    mPressMIDIBox->GetMIDIString(bytes);
}

void cCustomMIDISoftkeyForm::GetReleaseMIDIString(std::vector<UBYTE>& bytes, UBYTE) const
{
    mReleaseMIDIBox->GetMIDIString(bytes);
}

void cCustomMIDISoftkeyForm::SetPressMIDIString(const std::vector<UBYTE>& bytes) { mPressMIDIBox->SetMIDIString(bytes); }
void cCustomMIDISoftkeyForm::SetReleaseMIDIString(const std::vector<UBYTE>& bytes)
{
    mReleaseMIDIBox->SetMIDIString(bytes);
}
void cCustomMIDISoftkeyForm::Reset() {}

#include "moc_CustomMIDISoftkeyForm.cpp"
