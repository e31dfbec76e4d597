#include "QtGUIComponents/KVNetDrivers/BindingTable.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <cctype>
#include <string_view>
#include <cstdio>
#include <cstring>

namespace {

constexpr UBYTE kRemove = 255;

bool IsUserControlKind(eBindingKind kind)
{
    switch (kind) {
    case eBindingKind::VALUE:
    case eBindingKind::DELTA:
    case eBindingKind::DELAYED_DELTA:
    case eBindingKind::LAW:
    case eBindingKind::REPRESENTED_DATA:
        return true;
    default:
        return false;
    }
}

// A path format may hold at most one conversion, and only an integer one: the number is the one
// argument it is given, so anything else would read what is not there.
bool IsSafePathFormat(const char* format)
{
    int conversions = 0;
    for (const char* c = format; *c != '\0'; ++c) {
        if (*c != '%')
            continue;
        ++c;
        if (*c == '%')
            continue;
        while (*c == '0' || *c == '-' || *c == '+' || *c == ' ' || *c == '#')
            ++c;
        while (std::isdigit(static_cast<unsigned char>(*c)))
            ++c;
        if (*c != 'd' && *c != 'i' && *c != 'u' && *c != 'x' && *c != 'X')
            return false;
        ++conversions;
    }
    return conversions <= 1;
}

// A path with a host part names an object of another unit, which this process cannot look up.
bool IsLocalPath(const char* path)
{
    return std::strchr(path, '/') == nullptr;
}

sBindingRow MakeRow(QObject* control, eBindingKind kind, const char* objectName, UWORD parameter)
{
    sBindingRow row;
    row.mControl = control;
    row.mKind = kind;
    row.mObjectName = objectName;
    row.mParameter = parameter;
    return row;
}

} // namespace

sBindingRow sBindingRow::Value(QObject* control, const char* objectName, UWORD parameter)
{
    sBindingRow row = MakeRow(control, eBindingKind::VALUE, objectName, parameter);
    row.mShowValue = true;
    return row;
}

sBindingRow sBindingRow::Switch(QObject* control, const char* objectName, UWORD parameter)
{
    return MakeRow(control, eBindingKind::SWITCH, objectName, parameter);
}

sBindingRow sBindingRow::List(QObject* control, const char* objectName, UWORD parameter)
{
    return MakeRow(control, eBindingKind::LIST, objectName, parameter);
}

sBindingRow sBindingRow::Data(QObject* control, const char* objectName, UWORD parameter,
                              const sRepresentedData* data)
{
    sBindingRow row = MakeRow(control, eBindingKind::REPRESENTED_DATA, objectName, parameter);
    row.mData = data;
    row.mShowValue = true;
    return row;
}

sBindingRow sBindingRow::Meter(QObject* control, const char* objectName, UWORD parameter)
{
    sBindingRow row = MakeRow(control, eBindingKind::METER, objectName, parameter);
    row.mDirection = eLinkDirection::FROM;
    return row;
}

sBindingRow sBindingRow::Object(const char* objectName, UWORD objectParameter, UWORD parameter)
{
    sBindingRow row = MakeRow(nullptr, eBindingKind::OBJECT, objectName, parameter);
    row.mObjectParameter = objectParameter;
    return row;
}

cBindingTable::cBindingTable(const char* formName, eTouchScreenType screen, cExternalControllerManagerBase* manager)
    : mScreen(screen)
    , mManager(manager)
    , mLinkFunction(&CreateAssignmentsUtility)
{
    std::snprintf(mFormName, sizeof(mFormName), "%s", formName != nullptr ? formName : "");
}

cBindingTable::~cBindingTable()
{
    Release();
}

void cBindingTable::SetLinkFunction(tLinkFunction function)
{
    mLinkFunction = function != nullptr ? function : &CreateAssignmentsUtility;
}

std::string cBindingTable::EscapedPath(std::string_view objectPath)
{
    std::string escaped;
    escaped.reserve(objectPath.size() + 2);
    for (char c : objectPath) {
        escaped += c;
        if (c == '%')
            escaped += '%';
    }
    return escaped;
}

void cBindingTable::SetRemotePath(std::string_view objectPath, std::string_view format)
{
    mRemotePath = EscapedPath(objectPath);
    mRemotePath.append(format);
}

int cBindingTable::KeepName(const char* name)
{
    if (name == nullptr)
        return -1;
    const int offset = int(mNames.size());
    mNames.append(name, std::strlen(name) + 1);
    return offset;
}

void cBindingTable::AddRows(const sBindingRow* rows, int count)
{
    if (mBound) {
        DebugErrTrace(TRACE_HERE, "Form %s: rows added after binding are refused", mFormName);
        return;
    }
    if (rows == nullptr || count < 0) {
        DebugErrTrace(TRACE_HERE, "Form %s: no rows to add", mFormName);
        return;
    }
    mRows.reserve(mRows.size() + size_t(count));
    // Entries are not moved once bound: the duplicate check keeps views of their names.
    for (int i = 0; i < count; ++i) {
        mRows.emplace_back();
        sEntry& entry = mRows.back();
        entry.mRow = rows[i];
        entry.mControlNameOffset = KeepName(rows[i].mControlName);
        entry.mObjectNameOffset = KeepName(rows[i].mObjectName);
        entry.mRow.mControlName = nullptr;
        entry.mRow.mObjectName = nullptr;
        const char* format = rows[i].mRemotePathFormat;
        if (format == nullptr && !mRemotePath.empty())
            format = mRemotePath.c_str();
        // An empty path makes no link, even where the table has a path for the other rows.
        if (format != nullptr && *format != '\0') {
            const size_t length = std::strlen(format);
            if (length < size_t(sParameterLinkingCommand::kPathSize)) {
                // Rows of one form mostly share their format: it is kept once.
                if (mLastFormatOffset < 0 || std::strcmp(format, mFormats.data() + mLastFormatOffset) != 0) {
                    mLastFormatOffset = int(mFormats.size());
                    mFormats.append(format, length + 1);
                }
                entry.mFormatOffset = mLastFormatOffset;
            } else {
                entry.mFormatTooLong = true;
            }
        }
        entry.mRow.mRemotePathFormat = nullptr;
    }
}

const char* cBindingTable::PathFormat(const sEntry& entry) const
{
    return entry.mFormatOffset >= 0 ? mFormats.data() + entry.mFormatOffset : "";
}

const char* cBindingTable::ControlName(const sEntry& entry) const
{
    return entry.mControlNameOffset >= 0 ? mNames.data() + entry.mControlNameOffset : nullptr;
}

const char* cBindingTable::ObjectName(const sEntry& entry) const
{
    return entry.mObjectNameOffset >= 0 ? mNames.data() + entry.mObjectNameOffset : nullptr;
}

const char* cBindingTable::RowName(const sEntry& entry) const
{
    if (const char* name = ControlName(entry))
        return name;
    if (const char* name = ObjectName(entry))
        return name;
    return "";
}

bool cBindingTable::IsRowBound(int row) const
{
    return row >= 0 && row < int(mRows.size()) && mRows[size_t(row)].mBound;
}

QObject* cBindingTable::GetWrapper(int row) const
{
    if (row < 0 || row >= int(mRows.size()))
        return nullptr;
    return mRows[size_t(row)].mWrapper.data();
}

int cBindingTable::Bind(QObject* form, int channel)
{
    if (mBound) {
        DebugErrTrace(TRACE_HERE, "Form %s is bound already", mFormName);
        return 0;
    }
    mBound = true;
    mChannel = channel;
    int bound = 0;
    {
        // Drivers are made, and local objects looked up, under the messages-poll lock.
        cMessagesPollLocker lock;
        size_t slots = 2;
        while (slots < 2 * mRows.size())
            slots *= 2;
        mNameSlots.assign(slots, kFreeSlot);
        mControlSlots.assign(slots, kFreeSlot);
        // Every control is found before any driver renames its own after its object.
        for (sEntry& entry : mRows)
            FindControl(entry, form);
        // Every row is checked before any driver is made, so the drivers are made in one run.
        for (size_t i = 0; i < mRows.size(); ++i)
            mRows[i].mBound = Accept(mRows[i], int(i));
        for (size_t i = 0; i < mRows.size(); ++i) {
            sEntry& entry = mRows[i];
            if (!entry.mBound)
                continue;
            if (!MakeWrapper(entry, int(i))) {
                entry.mBound = false;
                Forget(entry, int(i));
                continue;
            }
            ++bound;
        }
    }
    // Rows that follow the channel were looked up as they were accepted.
    LinkInOrder(mChannel, false, false);
    for (const sEntry& entry : mRows)
        if (entry.mBound)
            ShowValue(entry);
    return bound;
}

void cBindingTable::ShowValue(const sEntry& entry) const
{
    const sBindingRow& row = entry.mRow;
    // A range row's driver is its value row's, whose interpreter is hooked once, by that row.
    if (!row.mShowValue || !IsUserControlKind(row.mKind) || row.mDirection == eLinkDirection::RANGE)
        return;
    auto* wrapper = qobject_cast<cUserControlDriverWrapper*>(entry.mWrapper.data());
    if (wrapper == nullptr)
        return;
    if (row.mConnectReadout != nullptr && row.mReadout != nullptr)
        row.mConnectReadout(row.mReadout, wrapper->GetValueInterpreter());
    else if (auto* readout = qobject_cast<cValueWidgetBase*>(entry.mControl))
        readout->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
}

void cBindingTable::FindControl(sEntry& entry, QObject* form) const
{
    const sBindingRow& row = entry.mRow;
    entry.mControl = row.mControl;
    const char* name = ControlName(entry);
    if (entry.mControl == nullptr && name != nullptr && form != nullptr)
        entry.mControl = form->findChild<QObject*>(QString::fromLatin1(name));
}

bool cBindingTable::Accept(sEntry& entry, int index)
{
    sBindingRow& row = entry.mRow;
    const char* name = RowName(entry);
    if (row.mKind != eBindingKind::OBJECT && entry.mControl == nullptr) {
        DebugErrTrace(TRACE_HERE, "Form %s row %d (%s): no control", mFormName, index, name);
        return false;
    }
    const char* objectName = ObjectName(entry);
    if (objectName == nullptr || *objectName == '\0') {
        DebugErrTrace(TRACE_HERE, "Form %s row %d (%s): no net object name", mFormName, index, name);
        return false;
    }
    if (row.mKind == eBindingKind::OBJECT || !mScreenPrefix) {
        const size_t length = std::strlen(objectName);
        if (length >= sizeof(entry.mObjectName)) {
            DebugErrTrace(TRACE_HERE, "Form %s row %d (%s): object name too long (%d)", mFormName, index, name,
                          int(length));
            return false;
        }
        std::memcpy(entry.mObjectName, objectName, length + 1);
    } else {
        const sScreenObjectName prefixed = cControlData::ApplyPrefix(mScreen, objectName);
        std::memcpy(entry.mObjectName, prefixed.mName, sizeof(entry.mObjectName));
    }
    if (entry.mFormatTooLong) {
        DebugErrTrace(TRACE_HERE, "Form %s row %d (%s): remote path too long for the link", mFormName, index, name);
        return false;
    }
    const char* format = PathFormat(entry);
    if (entry.mFormatOffset != mCheckedFormatOffset && !IsSafePathFormat(format)) {
        DebugErrTrace(TRACE_HERE, "Form %s row %d (%s): remote path format \"%s\" takes more than one number",
                      mFormName, index, name, format);
        return false;
    }
    mCheckedFormatOffset = entry.mFormatOffset;
    const bool directionFits = row.mKind == eBindingKind::OBJECT || IsUserControlKind(row.mKind) ||
                               (row.mKind == eBindingKind::METER ? row.mDirection == eLinkDirection::FROM
                                                                 : row.mDirection == eLinkDirection::BOTH);
    if (!directionFits || (row.mKind == eBindingKind::LAW && row.mDirection == eLinkDirection::RANGE)) {
        DebugErrTrace(TRACE_HERE, "Form %s row %d (%s): its driver cannot link that way (%d)", mFormName, index, name,
                      int(row.mDirection));
        return false;
    }
    // A row that follows the channel is looked up at its first channel, which may come later.
    const int channel = row.mPerChannel ? mChannel : 0;
    if (*format != '\0' && channel >= 0) {
        if (!Format(entry, index, channel, entry.mLinkedPath, entry.mLinkedParameter) ||
            !CheckRemoteObject(entry, index, entry.mLinkedPath, entry.mLinkedParameter, true))
            return false;
        entry.mPathReady = true;
    }
    // Last, as it records the row as taken.
    if (IsDuplicate(entry, index)) {
        DebugErrTrace(TRACE_HERE, "Form %s row %d (%s): duplicate row", mFormName, index, name);
        return false;
    }
    return true;
}

bool cBindingTable::IsDuplicate(const sEntry& entry, int index)
{
    const sBindingRow& row = entry.mRow;
    if (row.mKind == eBindingKind::OBJECT) {
        // One object may have several links; the same link twice is the fault.
        for (int i : mObjectRows) {
            const sEntry& earlier = mRows[size_t(i)];
            if (std::strcmp(entry.mObjectName, earlier.mObjectName) == 0 &&
                row.mObjectParameter == earlier.mRow.mObjectParameter && row.mDirection == earlier.mRow.mDirection &&
                std::strcmp(PathFormat(entry), PathFormat(earlier)) == 0 && row.mParameter == earlier.mRow.mParameter)
                return true;
        }
        mObjectRows.push_back(index);
        return false;
    }
    const size_t nameSlot = NameSlot(entry.mObjectName);
    const size_t controlSlot = ControlSlot(entry.mControl);
    const int byName = mNameSlots[nameSlot];
    const int byControl = mControlSlots[controlSlot];
    if (row.mDirection == eLinkDirection::RANGE) {
        // A range row shares the control, and the wrapper, of the value row before it; once.
        if (byControl < 0 || mRows[size_t(byControl)].mHasRange ||
            std::strcmp(mRows[size_t(byControl)].mObjectName, entry.mObjectName) != 0)
            return byControl >= 0 || byName >= 0;
        mRows[size_t(byControl)].mHasRange = true;
        return false;
    }
    if (byControl >= 0 || byName >= 0)
        return true;
    mNameSlots[nameSlot] = index;
    mControlSlots[controlSlot] = index;
    return false;
}

// Open addressing, twice as many slots as rows: a free slot ends every probe.
size_t cBindingTable::NameSlot(const char* name) const
{
    const size_t mask = mNameSlots.size() - 1;
    for (size_t i = std::hash<std::string_view>()(name) & mask;; i = (i + 1) & mask) {
        const int row = mNameSlots[i];
        if (row == kFreeSlot || (row >= 0 && std::strcmp(mRows[size_t(row)].mObjectName, name) == 0))
            return i;
    }
}

size_t cBindingTable::ControlSlot(const QObject* control) const
{
    const size_t mask = mControlSlots.size() - 1;
    for (size_t i = std::hash<const QObject*>()(control) & mask;; i = (i + 1) & mask) {
        const int row = mControlSlots[i];
        if (row == kFreeSlot || (row >= 0 && mRows[size_t(row)].mControl == control))
            return i;
    }
}

void cBindingTable::Forget(const sEntry& entry, int index)
{
    if (entry.mRow.mKind == eBindingKind::OBJECT) {
        if (!mObjectRows.empty() && mObjectRows.back() == index)
            mObjectRows.pop_back();
        return;
    }
    if (entry.mRow.mDirection == eLinkDirection::RANGE) {
        const int byControl = mControlSlots[ControlSlot(entry.mControl)];
        if (byControl >= 0)
            mRows[size_t(byControl)].mHasRange = false;
        return;
    }
    // A forgotten slot still continues the probes that passed it.
    const size_t nameSlot = NameSlot(entry.mObjectName);
    if (mNameSlots[nameSlot] == index)
        mNameSlots[nameSlot] = kForgottenSlot;
    const size_t controlSlot = ControlSlot(entry.mControl);
    if (mControlSlots[controlSlot] == index)
        mControlSlots[controlSlot] = kForgottenSlot;
}

bool cBindingTable::MakeWrapper(sEntry& entry, int index)
{
    const sBindingRow& row = entry.mRow;
    const char* name = entry.mObjectName;
    QObject* wrapper = nullptr;
    if (row.mDirection == eLinkDirection::RANGE) {
        const int byControl = mControlSlots[ControlSlot(entry.mControl)];
        if (byControl >= 0 && byControl != index) {
            entry.mWrapper = mRows[size_t(byControl)].mWrapper;
            return entry.mWrapper != nullptr;
        }
    }
    switch (row.mKind) {
    case eBindingKind::OBJECT:
        return true;
    case eBindingKind::VALUE:
    case eBindingKind::DELTA:
    case eBindingKind::DELAYED_DELTA:
    case eBindingKind::LAW:
    case eBindingKind::REPRESENTED_DATA: {
        auto* control = qobject_cast<cUserControl*>(entry.mControl);
        if (control == nullptr)
            break;
        const cKVCCFormat* format = row.mFormat != nullptr ? row.mFormat : &FORMAT_NO_UNITS;
        if (row.mKind == eBindingKind::LAW) {
            if (row.mLaw == nullptr) {
                DebugErrTrace(TRACE_HERE, "Form %s row %d (%s): no law", mFormName, index, RowName(entry));
                return false;
            }
            wrapper = new cUserControlDriverWrapper(format, control, name, row.mLaw, mManager);
        } else if (row.mKind == eBindingKind::REPRESENTED_DATA) {
            wrapper = new cUserControlDataRepresenter(control, name, row.mData, mManager, row.mDataControllerType,
                                                      row.mOffsetScale);
        } else {
            const cUserControl::eContinuousControllerType type = row.mKind == eBindingKind::VALUE ? cUserControl::LINEAR
                                                                 : row.mKind == eBindingKind::DELTA
                                                                     ? cUserControl::DELTA
                                                                     : cUserControl::DELAYED_DELTA;
            wrapper = new cUserControlDriverWrapper(format, control, name, row.mLower, row.mUpper,
                                                    row.mLevelType, mManager, type);
        }
        break;
    }
    case eBindingKind::SWITCH:
        if (auto* widget = qobject_cast<cSwitchControlWidget*>(entry.mControl))
            wrapper = new cSwitchControlDriverWrapper(widget, name);
        else if (auto* object = qobject_cast<cSwitchControlObject*>(entry.mControl))
            wrapper = new cSwitchControlDriverWrapper(object, name);
        break;
    case eBindingKind::LIST:
        if (auto* list = qobject_cast<cListboxWidget*>(entry.mControl))
            wrapper = new cListboxControlDriverWrapper(list, name, mManager, row.mListType);
        break;
    case eBindingKind::METER:
        if (auto* meter = qobject_cast<cMeterWidgetBase*>(entry.mControl))
            wrapper = new cMeterWidgetDriverWrapper(meter, name);
        break;
    }
    if (wrapper == nullptr) {
        DebugErrTrace(TRACE_HERE, "Form %s row %d (%s): the control is not of the row's kind (%d)", mFormName, index,
                      RowName(entry), int(row.mKind));
        return false;
    }
    entry.mWrapper = wrapper;
    return true;
}

bool cBindingTable::Format(const sEntry& entry, int index, int channel, char* path, UWORD& parameter) const
{
    const sBindingRow& row = entry.mRow;
    const int written = std::snprintf(path, sParameterLinkingCommand::kPathSize, PathFormat(entry), channel + 1);
    if (written < 0 || written >= sParameterLinkingCommand::kPathSize) {
        DebugErrTrace(TRACE_HERE, "Form %s row %d (%s): remote path too long for the link (%d)", mFormName, index,
                      RowName(entry), written);
        return false;
    }
    parameter = UWORD(row.mParameter + row.mStride * channel);
    return true;
}

bool cBindingTable::CheckRemoteObject(const sEntry& entry, int index, const char* path, UWORD parameter,
                                      bool wait) const
{
    if (!mCheckRemoteObjects || !IsLocalPath(path))
        return true;
    cRegistryRouter* registry = gRegistryRouter.Load();
    if (registry == nullptr)
        return true;
    // A relink never waits for the syscall thread: when the lock is taken, the system builder,
    // which reports a missing object itself, is left to find it.
    if (!wait && !SyscallMessagesPollTryLock())
        return true;
    const cNetObject* object = registry->FindObjectByName(path);
    const bool found = object != nullptr;
    const bool hasParameter = found && parameter >= PARAMETER_BASE &&
                              UWORD(parameter - PARAMETER_BASE) < object->GetNumberOfParameters();
    if (!wait)
        SyscallMessagesPollUnLock();
    if (!found) {
        DebugErrTrace(TRACE_HERE, "Form %s row %d (%s): no net object \"%s\"", mFormName, index, RowName(entry), path);
        return false;
    }
    if (!hasParameter) {
        DebugErrTrace(TRACE_HERE, "Form %s row %d (%s): \"%s\" has no parameter 0x%X", mFormName, index,
                      RowName(entry), path, unsigned(parameter));
        return false;
    }
    return true;
}

void cBindingTable::Link(sEntry& entry, int index, int channel, bool check)
{
    if (entry.mFormatOffset < 0)
        return;
    if (entry.mRow.mPerChannel) {
        if (channel < 0)
            return;
    } else {
        channel = 0;
    }
    // Bind formatted and looked the path up as it accepted the row.
    if (entry.mPathReady) {
        entry.mPathReady = false;
        Command(entry, entry.mLinkedPath, entry.mLinkedParameter, 0);
        entry.mLinked = true;
        return;
    }
    char path[sParameterLinkingCommand::kPathSize];
    UWORD parameter = 0;
    if (!Format(entry, index, channel, path, parameter))
        return;
    if (check && entry.mRow.mPerChannel && !CheckRemoteObject(entry, index, path, parameter, false))
        return;
    Command(entry, path, parameter, 0);
    std::memcpy(entry.mLinkedPath, path, std::strlen(path) + 1);
    entry.mLinkedParameter = parameter;
    entry.mLinked = true;
}

void cBindingTable::Unlink(sEntry& entry)
{
    if (!entry.mLinked)
        return;
    Command(entry, entry.mLinkedPath, entry.mLinkedParameter, kRemove);
    entry.mLinked = false;
}

void cBindingTable::Command(sEntry& entry, const char* path, UWORD parameter, UBYTE remove)
{
    const sBindingRow& row = entry.mRow;
    if (row.mKind == eBindingKind::OBJECT) {
        ObjectCommand(mLinkFunction, row, entry.mObjectName, path, parameter, remove);
        return;
    }
    QObject* wrapper = entry.mWrapper.data();
    if (wrapper == nullptr)
        return;
    if (IsUserControlKind(row.mKind)) {
        auto* control = static_cast<cUserControlDriverWrapper*>(wrapper);
        switch (row.mDirection) {
        case eLinkDirection::TO:
            control->ReverseLink(path, parameter, remove, false);
            break;
        case eLinkDirection::FROM:
            control->Link(path, parameter, remove, false);
            break;
        case eLinkDirection::BOTH:
            control->Link(path, parameter, remove, true);
            break;
        case eLinkDirection::TO_AND_BACK:
            control->ReverseLink(path, parameter, remove, true);
            break;
        case eLinkDirection::RANGE:
            control->LinkRange(path, parameter, remove);
            break;
        }
        return;
    }
    switch (row.mKind) {
    case eBindingKind::SWITCH:
        static_cast<cSwitchControlDriverWrapper*>(wrapper)->Link(path, parameter, remove, row.mSync);
        break;
    case eBindingKind::LIST:
        static_cast<cListboxControlDriverWrapper*>(wrapper)->Link(path, parameter, remove);
        break;
    case eBindingKind::METER:
        static_cast<cMeterWidgetDriverWrapper*>(wrapper)->Link(path, parameter, remove);
        break;
    default:
        break;
    }
}

void cBindingTable::ObjectCommand(tLinkFunction function, const sBindingRow& row, const char* object,
                                  const char* path, UWORD parameter, UBYTE remove)
{
    switch (row.mDirection) {
    case eLinkDirection::TO:
        function(object, row.mObjectParameter, path, parameter, false, remove, row.mSync);
        break;
    case eLinkDirection::TO_AND_BACK:
        function(object, row.mObjectParameter, path, parameter, true, remove, row.mSync);
        break;
    case eLinkDirection::BOTH:
        function(path, parameter, object, row.mObjectParameter, true, remove, row.mSync);
        break;
    case eLinkDirection::FROM:
    case eLinkDirection::RANGE:
        function(path, parameter, object, row.mObjectParameter, false, remove, row.mSync);
        break;
    }
}

bool cBindingTable::LinkObjectRow(const sBindingRow& row, tLinkFunction function)
{
    if (row.mKind != eBindingKind::OBJECT || row.mObjectName == nullptr || row.mRemotePathFormat == nullptr ||
        function == nullptr || !IsSafePathFormat(row.mRemotePathFormat)) {
        DebugErrTrace(TRACE_HERE, "Row %s is no object's link", row.mObjectName != nullptr ? row.mObjectName : "");
        return false;
    }
    char path[sParameterLinkingCommand::kPathSize];
    const int written = std::snprintf(path, sizeof(path), row.mRemotePathFormat, 1);
    if (written < 0 || written >= int(sizeof(path))) {
        DebugErrTrace(TRACE_HERE, "Row %s: remote path too long for the link (%d)", row.mObjectName, written);
        return false;
    }
    ObjectCommand(function, row, row.mObjectName, path, row.mParameter, 0);
    return true;
}

void cBindingTable::Relink(int channel)
{
    if (!mBound) {
        DebugErrTrace(TRACE_HERE, "Form %s: relink before binding", mFormName);
        return;
    }
    if (channel == mChannel)
        return;
    // Every old link goes before any new one is asked for, so the system builder, which works
    // its queue in order, never has both.
    for (sEntry& entry : mRows)
        if (entry.mBound && entry.mRow.mPerChannel)
            Unlink(entry);
    mChannel = channel;
    LinkInOrder(mChannel, true, true);
}

void cBindingTable::LinkInOrder(int channel, bool perChannelOnly, bool check)
{
    // The ranges first: a synchronised value that arrives before its control's range is held at
    // the edge of the range the control had until then, and stays there when the range widens.
    for (bool ranges : {true, false})
        for (size_t i = 0; i < mRows.size(); ++i) {
            sEntry& entry = mRows[i];
            if (entry.mBound && (!perChannelOnly || entry.mRow.mPerChannel) &&
                (entry.mRow.mDirection == eLinkDirection::RANGE) == ranges)
                Link(entry, int(i), channel, check);
        }
}

void cBindingTable::Release()
{
    if (!mBound)
        return;
    // A driver's links go with its object, which tells every linked object as it is deleted; a
    // removal queued for it would leave the system builder looking for an object that is gone.
    // The form's own objects stay, so their links are removed.
    if (mUnlinkObjectsOnRelease)
        for (sEntry& entry : mRows)
            if (entry.mBound && entry.mRow.mKind == eBindingKind::OBJECT)
                Unlink(entry);
    {
        // The syscall thread reads the controls through the drivers: none may go while it does.
        cMessagesPollLocker lock;
        for (sEntry& entry : mRows) {
            QObject* wrapper = entry.mWrapper.data();
            // A range row shares its wrapper with the row before it; the first deletion clears both.
            delete wrapper;
            entry.mWrapper = nullptr;
            entry.mControl = nullptr;
            entry.mBound = false;
            entry.mLinked = false;
        }
    }
    mNameSlots.clear();
    mControlSlots.clear();
    mObjectRows.clear();
    for (sEntry& entry : mRows)
        entry.mHasRange = false;
    mBound = false;
    mChannel = -1;
}
