#include "TouchScreen/Forms/AudioSetup/InputSocketSourcePicker.h"

#include "QtGUIComponents/KVNetDrivers/KVCCExponentSwitcher.h"

int cInputSocketSourcePicker::SourceSelectIndexOfLocation(int /*location*/) { return kNoIndex; }
int cInputSocketSourcePicker::LocationOfSourceSelectIndex(int /*index*/) { return kNoIndex; }
bool cInputSocketSourcePicker::IsSocketIndex(int /*index*/) { return false; }
bool cInputSocketSourcePicker::IsBusIndex(int /*index*/) { return false; }
QList<UBYTE> cInputSocketSourcePicker::InactiveSourceSelectIndexes(eVeloxConnection /*topology*/) { return {}; }
sChannelStripKey cInputSocketSourcePicker::NameKeyOf(int /*index*/, int /*number*/, tIsRightOfStereoMain /*right*/)
{
    return {};
}
const char* cInputSocketSourcePicker::SourceSelectText(int /*index*/) { return ""; }

cInputSocketSourcePicker::cInputSocketSourcePicker(cFormBase* owner, const sWidgets& widgets,
                                                   const sDriverNames& /*names*/, UBYTE numberOfIndexes,
                                                   QObject* parent)
    : QObject(parent)
    , mOwner(owner)
    , mWidgets(widgets)
    , mNumberOfIndexes(numberOfIndexes)
{
}

cInputSocketSourcePicker::~cInputSocketSourcePicker() = default;

void cInputSocketSourcePicker::Start() {}
void cInputSocketSourcePicker::SetTarget(cAudioReceivePoint* target) { mTarget = target; }
int cInputSocketSourcePicker::GetSourceSelectIndex() const { return 0; }
int cInputSocketSourcePicker::GetSelectedNumber() const { return 0; }
cInputSocketSourcePicker::sSourceSettings cInputSocketSourcePicker::CalculateCurrentSettings(cAudioSendPoint*) const
{
    return {};
}
bool cInputSocketSourcePicker::CalculateDirtyStatus() const { return false; }
bool cInputSocketSourcePicker::IsChoiceApplicable() const { return false; }
sChannelStripKey cInputSocketSourcePicker::GetNameKey() const { return {}; }
std::vector<cSocketProxy*> cInputSocketSourcePicker::GetInputSocketsBySourceSelectIndex(UBYTE) const { return {}; }
const sRepresentedData* cInputSocketSourcePicker::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE) const
{
    return nullptr;
}
void cInputSocketSourcePicker::CreateDynamicChannelAssignments(UBYTE) {}
void cInputSocketSourcePicker::CreateDynamicSocketAssignments(UBYTE) {}
void cInputSocketSourcePicker::NameChanged(sChannelStripKey, QString) {}
void cInputSocketSourcePicker::SocketTypeComboChanged(int) {}
void cInputSocketSourcePicker::SocketTextfieldChanged() {}
void cInputSocketSourcePicker::ApplyPressed() {}
void cInputSocketSourcePicker::CancelPressed() {}
void cInputSocketSourcePicker::SendPointHasChanged() {}
void cInputSocketSourcePicker::HasPreampHasChanged() {}
void cInputSocketSourcePicker::TopologyChanged(eVeloxConnection) {}
void cInputSocketSourcePicker::PrepareNumberField(int) {}
void cInputSocketSourcePicker::ShowPreampControls(bool, bool) {}
void cInputSocketSourcePicker::UpdateSource(cAudioSendPoint*) {}
void cInputSocketSourcePicker::Validate() {}
void cInputSocketSourcePicker::Resync() {}
void cInputSocketSourcePicker::SetSocketRangeOnDefaultData() {}
void cInputSocketSourcePicker::ShowNumberField(bool, const QString&) {}
void cInputSocketSourcePicker::SetSelectedNumber(int) {}
void cInputSocketSourcePicker::ShowWithLabel(QWidget*, bool) const {}
void cInputSocketSourcePicker::ClearSocketStatus() {}
void cInputSocketSourcePicker::HoldProxy(cSocketProxy* proxy) { mHeldProxy = proxy; }
int cInputSocketSourcePicker::PositionInSocketList(const cSocketProxy*) const { return -1; }

#include "moc_InputSocketSourcePicker.cpp"
