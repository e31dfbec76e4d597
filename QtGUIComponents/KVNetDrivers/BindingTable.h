#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QObject>
#include <QPointer>

#include <string>
#include <string_view>
#include <vector>

class cExternalControllerManagerBase;
class cKVCCFormat;
class cNonLinearLookup;
class cValueInterpreterQObject;
struct sRepresentedData;

// What a row makes for its control.
enum class eBindingKind : UBYTE
{
    VALUE,            // cUserControlDriverWrapper, absolute (LINEAR)
    DELTA,            // cUserControlDriverWrapper, by deltas
    DELAYED_DELTA,    // cUserControlDriverWrapper, delayed deltas
    LAW,              // cUserControlDriverWrapper over a law (NON_LINEAR)
    SWITCH,           // cSwitchControlDriverWrapper
    LIST,             // cListboxControlDriverWrapper
    REPRESENTED_DATA, // cUserControlDataRepresenter
    METER,            // cMeterWidgetDriverWrapper
    OBJECT,           // no driver: a net object the form already has, named in full by the row
};

// Which way a row's link runs, seen from the form.
enum class eLinkDirection : UBYTE
{
    TO,    // the form's value goes to the remote parameter
    FROM,  // the remote parameter's value comes to the form
    BOTH,  // from the remote parameter, and back
    TO_AND_BACK, // to the remote parameter, and back: the form's side is the link's source
    RANGE, // the remote parameter sets the controller's range (0x1002)
};

// One control of a form and its link. Rows are plain data, written as a table in the form, best
// with the makers below, which give each kind its usual direction and show a value row's value:
//     sBindingRow::Value(mGain, "Gain Edit Box", 0x1000).Format(&FORMAT_GAIN_DB_1DP).Range(0, 0x7F00)
// Each adjuster returns an adjusted copy. The table copies every text of a row (names, path) as
// the row is added, so they need only live until AddRows returns.
struct sBindingRow
{
    using tConnectReadout = void (*)(QObject* readout, cValueInterpreterQObject* interpreter);

    // A continuous control (VALUE, or Delta(), DelayedDelta(), Law()), both ways.
    static sBindingRow Value(QObject* control, const char* objectName, UWORD parameter);
    static sBindingRow Switch(QObject* control, const char* objectName, UWORD parameter);
    static sBindingRow List(QObject* control, const char* objectName, UWORD parameter);
    // A control choosing an entry of the table; its read-out shows the value unless NotShown().
    static sBindingRow Data(QObject* control, const char* objectName, UWORD parameter, const sRepresentedData* data);
    // From the remote parameter.
    static sBindingRow Meter(QObject* control, const char* objectName, UWORD parameter);
    // The form's own object, named in full, its parameter linked both ways with the remote one.
    static sBindingRow Object(const char* objectName, UWORD objectParameter, UWORD parameter);

    // The control's object name: without a pointer, Bind finds the control by it under the form;
    // either way it names the row in traces.
    [[nodiscard]] sBindingRow ControlNamed(const char* name) const
    {
        return With([name](sBindingRow& r) { r.mControlName = name; });
    }
    // A path format of its own, instead of the table's; "" makes no link.
    [[nodiscard]] sBindingRow At(const char* format) const
    {
        return With([format](sBindingRow& r) { r.mRemotePathFormat = format; });
    }
    [[nodiscard]] sBindingRow Unlinked() const { return At(""); }
    [[nodiscard]] sBindingRow Direction(eLinkDirection direction) const
    {
        return With([direction](sBindingRow& r) { r.mDirection = direction; });
    }
    // The range row of this value row: the range parameter sets the control's range, through
    // the value row's driver. Added after the value row.
    [[nodiscard]] sBindingRow RangeFrom(UWORD parameter) const
    {
        return With([parameter](sBindingRow& r) { r.mDirection = eLinkDirection::RANGE; r.mParameter = parameter; });
    }
    [[nodiscard]] sBindingRow Stride(UWORD stride) const
    {
        return With([stride](sBindingRow& r) { r.mStride = stride; });
    }
    // Linked once at Bind, at channel index 0, not moved by Relink.
    [[nodiscard]] sBindingRow Fixed() const
    {
        return With([](sBindingRow& r) { r.mPerChannel = false; });
    }
    [[nodiscard]] sBindingRow Sync(UBYTE sync) const
    {
        return With([sync](sBindingRow& r) { r.mSync = sync; });
    }
    [[nodiscard]] sBindingRow Format(const cKVCCFormat* format) const
    {
        return With([format](sBindingRow& r) { r.mFormat = format; });
    }
    [[nodiscard]] sBindingRow Range(UWORD lower, UWORD upper) const
    {
        return With([lower, upper](sBindingRow& r) { r.mLower = lower; r.mUpper = upper; });
    }
    [[nodiscard]] sBindingRow LevelType() const
    {
        return With([](sBindingRow& r) { r.mLevelType = true; });
    }
    [[nodiscard]] sBindingRow Delta() const
    {
        return With([](sBindingRow& r) { r.mKind = eBindingKind::DELTA; });
    }
    [[nodiscard]] sBindingRow DelayedDelta() const
    {
        return With([](sBindingRow& r) { r.mKind = eBindingKind::DELAYED_DELTA; });
    }
    [[nodiscard]] sBindingRow Law(const cNonLinearLookup* law) const
    {
        return With([law](sBindingRow& r) { r.mKind = eBindingKind::LAW; r.mLaw = law; });
    }
    [[nodiscard]] sBindingRow DataType(cUserControl::eContinuousControllerType type, bool offsetScale = false) const
    {
        return With([type, offsetScale](sBindingRow& r) { r.mDataControllerType = type; r.mOffsetScale = offsetScale; });
    }
    [[nodiscard]] sBindingRow ListType(cListboxControlDriverWrapper::eListboxType type) const
    {
        return With([type](sBindingRow& r) { r.mListType = type; });
    }
    // The value is shown by another widget than the control (a knob around its rotary, a
    // read-out beside a fader): anything with ConnectToValueInterpreter.
    template <typename tReadout>
    [[nodiscard]] sBindingRow ShownBy(tReadout* readout) const
    {
        return With([readout](sBindingRow& r) {
            r.mShowValue = readout != nullptr;
            r.mReadout = readout;
            r.mConnectReadout = [](QObject* shown, cValueInterpreterQObject* interpreter) {
                static_cast<tReadout*>(shown)->ConnectToValueInterpreter(interpreter);
            };
        });
    }
    // The form shows the value its own way.
    [[nodiscard]] sBindingRow NotShown() const
    {
        return With([](sBindingRow& r) { r.mShowValue = false; r.mReadout = nullptr; r.mConnectReadout = nullptr; });
    }
    // A copy of the row, changed.
    template <typename tChange>
    sBindingRow With(tChange change) const
    {
        sBindingRow row = *this;
        change(row);
        return row;
    }

    // The control, or its object name under the form given to Bind; the name also names the row
    // in traces. A bound driver renames its control after its object, so a table bound again
    // after Release finds by name only controls that had no driver.
    QObject* mControl = nullptr;
    const char* mControlName = nullptr;
    eBindingKind mKind = eBindingKind::VALUE;
    // The driver's net object, before the screen's prefix; an OBJECT row's object in full.
    const char* mObjectName = nullptr;
    // The remote object's path; may hold one integer conversion, which takes the channel (or
    // band) number: the channel index plus one, and writes a '%' of the name as "%%". Null: the
    // table's path (SetRemotePath), or, when it has none, a driver and no link; empty: no link.
    const char* mRemotePathFormat = nullptr;
    // The remote parameter at channel index 0, and how far it moves per channel.
    UWORD mParameter = PARAMETER_BASE;
    UWORD mStride = 0;
    eLinkDirection mDirection = eLinkDirection::BOTH;
    // Whether a new link first takes the remote value: OBJECT and SWITCH rows; the other
    // drivers' links carry their own.
    UBYTE mSync = 1;
    // Continuous kinds: the value format, range and level type; LAW takes mLaw.
    const cKVCCFormat* mFormat = nullptr;
    UWORD mLower = 0;
    UWORD mUpper = 0xFFFF;
    bool mLevelType = false;
    const cNonLinearLookup* mLaw = nullptr;
    // REPRESENTED_DATA: the table of entries, the controller type and scale.
    const sRepresentedData* mData = nullptr;
    cUserControl::eContinuousControllerType mDataControllerType = cUserControl::DELTA;
    bool mOffsetScale = false;
    // LIST: switch or delta backed.
    cListboxControlDriverWrapper::eListboxType mListType = cListboxControlDriverWrapper::SWITCH_BACKED;
    // OBJECT: the parameter of the form's own object at the near end.
    UWORD mObjectParameter = PARAMETER_BASE;
    // The link follows the channel: Relink moves it. Otherwise it is made once at Bind.
    bool mPerChannel = true;
    // Continuous kinds, not RANGE rows: Bind hooks the driver's value interpreter to the
    // read-out, which is the control itself, when a value widget, unless mConnectReadout says
    // how. The makers set it; a row written field by field shows its value only when asked.
    bool mShowValue = false;
    QObject* mReadout = nullptr;
    tConnectReadout mConnectReadout = nullptr;
};

// The bindings of one form: from a table of rows, one call builds every row's driver wrapper
// and links it; a channel (or band) change moves the links that follow the channel, the old ones
// removed before the new ones are asked for; one call, or the table's destruction, deletes the
// drivers under the messages-poll lock. A row that cannot bind (no control, a duplicate, a remote
// object missing or without the parameter, a path too long for the link command) is refused
// with a trace naming the form and the row, and the rest bind. GUI thread only; a relink only
// queues link commands, so it never waits for the system builder.
class cBindingTable
{
public:
    // Where OBJECT rows' link commands go: CreateAssignmentsUtility, or a queue of the caller's
    // with the same arguments.
    using tLinkFunction = void (*)(const char* sourcePath, UWORD sourceParam, const char* destinationPath,
                                   UWORD destinationParam, bool bidirectional, UBYTE remove, UBYTE sync);

    // formName names the form in traces (kept in 63 characters); screen gives the drivers' prefix.
    cBindingTable(const char* formName, eTouchScreenType screen, cExternalControllerManagerBase* manager = nullptr);
    ~cBindingTable();

    cBindingTable(const cBindingTable&) = delete;
    cBindingTable& operator=(const cBindingTable&) = delete;

    // Before Bind; rows added later are refused.
    void AddRows(const sBindingRow* rows, int count);
    template <size_t N>
    void AddRows(const sBindingRow (&rows)[N])
    {
        AddRows(rows, int(N));
    }
    void AddRow(const sBindingRow& row) { AddRows(&row, 1); }

    // Remote objects are looked up before a row binds, when they live in this process; a table
    // whose remote side may come later (another unit, a delayed start-up) turns it off.
    void SetCheckRemoteObjects(bool check) { mCheckRemoteObjects = check; }
    // Drivers are named with the screen's prefix; a form whose drivers are named in full (one
    // form of its kind in the process) turns it off before Bind.
    void SetScreenPrefix(bool prefixed) { mScreenPrefix = prefixed; }
    void SetLinkFunction(tLinkFunction function);
    // The remote path of the rows added later without one of their own: the object path taken
    // as it is (a '%' of a host or selector name stays a character), then a format, which may
    // hold the row's one number conversion.
    void SetRemotePath(std::string_view objectPath, std::string_view format = {});
    // An object path as a path format taking no number, or starting one: each '%' doubled.
    static std::string EscapedPath(std::string_view objectPath);
    // OBJECT rows whose objects are deleted with the table's owner keep their links at Release:
    // the links go with the objects.
    void SetUnlinkObjectsOnRelease(bool unlink) { mUnlinkObjectsOnRelease = unlink; }

    // An OBJECT row's link made once, at channel index 0, outside any table; false (traced)
    // when the path does not fit the link command.
    static bool LinkObjectRow(const sBindingRow& row, tLinkFunction function);

    // Builds and links every row at the channel index (negative: no channel yet, so only the
    // links that do not follow it); returns how many rows bound. Once: a second call is traced
    // and binds nothing.
    int Bind(QObject* form, int channel = -1);
    // Removes the links of the old channel, then makes those of the new one (negative: none).
    void Relink(int channel);
    // Removes the links of the form's own objects, then deletes the drivers, whose links go with
    // them, under the messages-poll lock. Bind may be called again afterwards.
    void Release();

    bool IsBound() const { return mBound; }
    int GetChannel() const { return mChannel; }
    int GetRowCount() const { return int(mRows.size()); }
    // Whether the row of that index bound; its wrapper (null for OBJECT rows and refused ones).
    bool IsRowBound(int row) const;
    QObject* GetWrapper(int row) const;
    template <typename tWrapper>
    tWrapper* Wrapper(int row) const
    {
        return qobject_cast<tWrapper*>(GetWrapper(row));
    }

private:
    struct sEntry
    {
        sBindingRow mRow;
        char mObjectName[sScreenObjectName::kSize] = {};
        // Where the table's copy of the path format starts in mFormats; -1 for none.
        int mFormatOffset = -1;
        // Where the table's copies of the row's names start in mNames; -1 for none.
        int mControlNameOffset = -1;
        int mObjectNameOffset = -1;
        // The control found for the row, while the row is bound.
        QObject* mControl = nullptr;
        QPointer<QObject> mWrapper;
        bool mFormatTooLong = false;
        bool mBound = false;
        bool mLinked = false;
        // mLinkedPath holds the path Bind looked up, for the link Bind makes next.
        bool mPathReady = false;
        // A range row shares this row's wrapper.
        bool mHasRange = false;
        // The remote path of the link now made.
        char mLinkedPath[sParameterLinkingCommand::kPathSize] = {};
        UWORD mLinkedParameter = 0;
    };

    void FindControl(sEntry& entry, QObject* form) const;
    bool Accept(sEntry& entry, int index);
    // Records an accepted row, or finds it a duplicate of one before; Forget takes it back.
    bool IsDuplicate(const sEntry& entry, int index);
    void Forget(const sEntry& entry, int index);
    // The slot of the driver row taken with that name (or control), or the free slot for it.
    size_t NameSlot(const char* name) const;
    size_t ControlSlot(const QObject* control) const;
    bool MakeWrapper(sEntry& entry, int index);
    // The remote path and parameter at a channel; false (traced) when the path does not fit.
    bool Format(const sEntry& entry, int index, int channel, char* path, UWORD& parameter) const;
    bool CheckRemoteObject(const sEntry& entry, int index, const char* path, UWORD parameter, bool wait) const;
    void Link(sEntry& entry, int index, int channel, bool check);
    // Links the bound rows (only those that follow the channel, when asked) at a channel, in row
    // order, the range rows before the others.
    void LinkInOrder(int channel, bool perChannelOnly, bool check);
    void Unlink(sEntry& entry);
    void Command(sEntry& entry, const char* path, UWORD parameter, UBYTE remove);
    const char* RowName(const sEntry& entry) const;
    const char* PathFormat(const sEntry& entry) const;
    const char* ControlName(const sEntry& entry) const;
    const char* ObjectName(const sEntry& entry) const;
    int KeepName(const char* name);
    void ShowValue(const sEntry& entry) const;
    static void ObjectCommand(tLinkFunction function, const sBindingRow& row, const char* object, const char* path,
                              UWORD parameter, UBYTE remove);

    char mFormName[sScreenObjectName::kSize] = {};
    eTouchScreenType mScreen;
    cExternalControllerManagerBase* mManager;
    tLinkFunction mLinkFunction;
    bool mCheckRemoteObjects = true;
    bool mScreenPrefix = true;
    bool mUnlinkObjectsOnRelease = true;
    bool mBound = false;
    int mChannel = -1;
    std::vector<sEntry> mRows;
    // Every row's path format, each with its terminator: a form may build them at run time.
    std::string mFormats;
    int mLastFormatOffset = -1;
    // Every row's names, each with its terminator: a form may build them at run time.
    std::string mNames;
    // The path of rows without one, escaped; empty for none.
    std::string mRemotePath;
    int mCheckedFormatOffset = -1;
    // For the duplicate check: the driver rows taken, by object name and by control (slots of
    // row indices), and the OBJECT rows taken.
    static constexpr int kFreeSlot = -1;
    static constexpr int kForgottenSlot = -2;
    std::vector<int> mNameSlots;
    std::vector<int> mControlSlots;
    std::vector<int> mObjectRows;
};
