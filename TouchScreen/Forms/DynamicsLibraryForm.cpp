#include "TouchScreen/Forms/DynamicsLibraryForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <cstdio>

namespace {

// Driver names are kept in 64 bytes with their terminator.
constexpr int kDriverNameSize = 64;

QString RackPrefix()
{
    const cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? QString::fromLatin1(rack->GetUnitPrefix()) : QString();
}

} // namespace

cDynamicsLibraryForm::cDynamicsLibraryForm(const cControlData& controlData, cFormBase* owner, const char* name)
    : cLibraryPopupBase(controlData, owner, LIBRARY_TYPE_TESSA)
{
    const char* text = name != nullptr ? name : "";
    sLayout layout;
    layout.mObjectName = QStringLiteral("DynamicsLibraryForm - ") + QString::fromLatin1(text);
    layout.mHelpTag = QStringLiteral("DynamnicsLibrary");
    layout.mPanelTitle = tr("Tessa Libraries");
    // Without the screen's prefix: the unit's popup is the same on every screen.
    char driverName[kDriverNameSize];
    const int length = std::snprintf(driverName, sizeof(driverName), "%s Library List Box %s",
                                     sLibraryKey::GetTypeAlias(LIBRARY_TYPE_TESSA, false).toLatin1().constData(), text);
    if (length < 0 || length >= kDriverNameSize)
        DebugErrTrace(TRACE_HERE, "Library list driver name too long for \"%s\"", text);
    else
        layout.mListDriverName = QByteArray(driverName);
    Build(layout);
    hide();
}

cSwitchWidget* cDynamicsLibraryForm::GetButton(int index) const
{
    cSwitchWidget* const buttons[] = {mRecallButton, mStoreNewButton, mOverwriteButton, mDeleteButton};
    return index >= 0 && index < 4 ? buttons[index] : nullptr;
}

bool cDynamicsLibraryForm::LibraryKeyMayAct() const
{
    return mOwner != nullptr && mOwner->GetFormHolder() != nullptr;
}

void cDynamicsLibraryForm::SetDynamicsUnit(int unit)
{
    if (unit == mUnit)
        return;
    mUnit = unit;
    if (unit == kNoUnit) {
        mUnitObjectName.clear();
        if (!IsClosed())
            ForceClose();
        if (!IsLibrarySwitchDisabled() && IsOwnerShown())
            DisableLibrarySwitchAction(true);
    } else {
        mUnitObjectName = RackPrefix() + QString::asprintf("Dynamics Unit %02d", unit + 1);
        if (IsLibrarySwitchDisabled() && IsOwnerShown())
            DisableLibrarySwitchAction(false);
    }
    ResetEnabledStatus();
}

QList<QString> cDynamicsLibraryForm::GetLibraryObjectTargetNames(eLibraryObject object, bool store) const
{
    QList<QString> names;
    if (object == LIBRARY_OBJECT_TESSA)
        names.append(mUnitObjectName);
    else
        DebugErrTrace(TRACE_HERE, "Unhandeled eLibraryObject");
    if (store && names.size() > 1)
        DebugErrTrace(TRACE_HERE, "Multiple net object names for library object");
    if (names.isEmpty())
        DebugErrTrace(TRACE_HERE, "No net object name for library object");
    return names;
}

#include "moc_DynamicsLibraryForm.cpp"
