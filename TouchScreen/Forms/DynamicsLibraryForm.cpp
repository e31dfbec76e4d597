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
    : cPopupMenuBase(controlData, owner, PULLOUT_BOTTOM)
{
    cLibraryPopupHelper::sHooks hooks;
    hooks.mCanUseLibraries = [this] { return mUnit != kNoUnit; };
    hooks.mGetLibraryObjectTargetNames = [this](eLibraryObject object, bool store) {
        return GetLibraryObjectTargetNames(object, store);
    };
    hooks.mEmitLibrarySwitchDisabled = [this](eTouchScreenType screen, bool disabled, bool shown) {
        Q_EMIT LibrarySwitchDisabled(screen, disabled, shown);
    };
    hooks.mLibraryKeyMayAct = [this] { return LibraryKeyMayAct(); };
    mLibrary = std::make_unique<cLibraryPopupHelper>(*this, static_cast<const cControlData&>(*this), owner,
                                                     LIBRARY_TYPE_TESSA, mWidgets, std::move(hooks));

    const char* text = name != nullptr ? name : "";
    // A press on the overlay behind the open popup closes it.
    mShaded = true;
    cLibraryPopupHelper::sLayout layout;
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
    mLibrary->Build(*this, layout);
    hide();
}

// The helper goes first: it hands the rows and the keyboard back while the widgets still stand.
cDynamicsLibraryForm::~cDynamicsLibraryForm()
{
    mLibrary.reset();
}

cSwitchWidget* cDynamicsLibraryForm::GetButton(int index) const
{
    cSwitchWidget* const buttons[] = {mWidgets.mRecallButton, mWidgets.mStoreNewButton, mWidgets.mOverwriteButton,
                                      mWidgets.mDeleteButton};
    return index >= 0 && index < 4 ? buttons[index] : nullptr;
}

bool cDynamicsLibraryForm::LibraryKeyMayAct() const
{
    const cFormBase* owner = mLibrary->GetOwner();
    return owner != nullptr && owner->GetFormHolder() != nullptr;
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
        if (!IsLibrarySwitchDisabled() && mLibrary->IsOwnerShown())
            DisableLibrarySwitchAction(true);
    } else {
        mUnitObjectName = RackPrefix() + QString::asprintf("Dynamics Unit %02d", unit + 1);
        if (IsLibrarySwitchDisabled() && mLibrary->IsOwnerShown())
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
