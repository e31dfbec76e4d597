#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PAFLChannelSelectForm.h"

cPAFLChannelSelectForm::cPAFLChannelSelectForm(const QString&, const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
{
    setObjectName(QStringLiteral("cPAFLChannelSelectForm"));
}

cPAFLChannelSelectForm::~cPAFLChannelSelectForm() = default;

void cPAFLChannelSelectForm::Reset() {}
void cPAFLChannelSelectForm::SetSelectedPAFLNumber(UBYTE) {}
void cPAFLChannelSelectForm::SetFollowSurfacePAFL(bool) {}
void cPAFLChannelSelectForm::CheckValidity() {}
void cPAFLChannelSelectForm::FollowSurfaceChanged() {}
void cPAFLChannelSelectForm::PAFLNumberChanged() {}
void cPAFLChannelSelectForm::MixerConfigurationChanged() {}
void cPAFLChannelSelectForm::CreateUI() {}
void cPAFLChannelSelectForm::CreateDrivers(const QString&) {}
void cPAFLChannelSelectForm::UpdateValidity() {}

#include "moc_PAFLChannelSelectForm.cpp"
