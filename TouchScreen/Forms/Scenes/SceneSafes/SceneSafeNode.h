#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>

#include <type_traits>

class cSceneSafeNode;
using NodeList = QVector<cSceneSafeNode*>;

// Told on the GUI thread, at once, after any node's value or existence changed. A view that
// draws thousands of cells follows them all through one watcher instead of a connection per cell
// and signal, which cost more than the rest of opening the view. A watcher registers itself for
// its whole life.
class cSceneSafeChangeWatcher
{
public:
    cSceneSafeChangeWatcher();
    virtual ~cSceneSafeChangeWatcher();
    cSceneSafeChangeWatcher(const cSceneSafeChangeWatcher&) = delete;
    cSceneSafeChangeWatcher& operator=(const cSceneSafeChangeWatcher&) = delete;

    virtual void NodeChanged() = 0;
};

// One node of a safes grid: a header, a cell of two leaf headers or a cell that aggregates the
// cells under it. It holds four tri-state values, one per kind of editor (recall filter, global
// safe, update filter, role filter), and its existence.
//
// A change travels down to the existing children and sideways to the twins (the nodes standing
// for the same setting in another grid) at once, and up to the column and row parents through
// queued recalculations: a node has at most one pending recalculation per kind, so a burst of
// changes below it recalculates it once.
class cSceneSafeNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(eSceneSafeOn onRF READ onRF WRITE setOnRF NOTIFY onRFChanged)
    Q_PROPERTY(eSceneSafeOn onGS READ onGS WRITE setOnGS NOTIFY onGSChanged)
    Q_PROPERTY(eSceneSafeOn onUF READ onUF WRITE setOnUF NOTIFY onUFChanged)
    Q_PROPERTY(eSceneSafeOn onRoF READ onRoF WRITE setOnRoF NOTIFY onRoFChanged)
    Q_PROPERTY(NodeList children READ children NOTIFY childrenChanged)
    Q_PROPERTY(bool exists READ exists WRITE setExists NOTIFY existsChanged)

public:
    enum eSceneSafeOn { On = 0, Partial = 1, Off = 2 };
    enum eNodeType { GlobalSafe = 0, RecallFilter = 1, UpdateFilter = 2, RoleFilter = 3 };
    enum eOrientation { Column = 0, Row = 1 };
    Q_ENUM(eSceneSafeOn)
    Q_ENUM(eNodeType)
    Q_ENUM(eOrientation)

    // The value kinds; each names its event type (QEvent::User + its pending bit).
    struct RFOn { static constexpr int kBit = 1; };
    struct GSOn { static constexpr int kBit = 2; };
    struct UFOn { static constexpr int kBit = 4; };
    struct RoFOn { static constexpr int kBit = 8; };
    struct Existance { static constexpr int kBit = 16; };

    explicit cSceneSafeNode(QObject* parent);
    cSceneSafeNode(QString&& name, bool exists, QObject* parent);
    // A group: each child's column parent (and QObject parent) or row parent becomes this node.
    cSceneSafeNode(QString&& name, const NodeList& children, eOrientation orientation, bool exists,
                   QObject* parent);
    ~cSceneSafeNode() override;

    QString name() const { return mName; }

    eSceneSafeOn onRF() const { return mOnRF; }
    eSceneSafeOn onGS() const { return mOnGS; }
    eSceneSafeOn onUF() const { return mOnUF; }
    eSceneSafeOn onRoF() const { return mOnRoF; }
    void setOnRF(eSceneSafeOn on) { setOn<RFOn>(on); }
    void setOnGS(eSceneSafeOn on) { setOn<GSOn>(on); }
    void setOnUF(eSceneSafeOn on) { setOn<UFOn>(on); }
    void setOnRoF(eSceneSafeOn on) { setOn<RoFOn>(on); }

    template <typename tKind>
    eSceneSafeOn on() const { return const_cast<cSceneSafeNode*>(this)->Value<tKind>(); }
    // One instance per value kind (RFOn, GSOn, UFOn, RoFOn): stores a differing value, emits its
    // change signal, pushes it to the twins and children and asks the parents to recalculate.
    template <typename tKind>
    void setOn(eSceneSafeOn on);
    // A tap: On becomes Off, Partial and Off become On.
    template <typename tKind>
    void toggleOn() { setOn<tKind>(on<tKind>() == On ? Off : On); }

    // The value and the tap of one editor kind, for the views.
    Q_INVOKABLE eSceneSafeOn value(eNodeType type) const;
    Q_INVOKABLE void toggle(eNodeType type);

    bool exists() const { return mExists; }
    void setExists(bool exists);
    bool recalculateExists() const;

    const NodeList& children() const { return mChildren; }
    bool hasChildren() const { return !mChildren.isEmpty(); }
    void addChild(cSceneSafeNode* child);
    void removeChild(cSceneSafeNode* child);

    cSceneSafeNode* columnParentNode() const { return mColumnParent.data(); }
    cSceneSafeNode* rowParentNode() const { return mRowParent.data(); }
    void setColumnParentNode(cSceneSafeNode* parent) { mColumnParent = parent; }
    void setRowParentNode(cSceneSafeNode* parent) { mRowParent = parent; }

    // Twin links go one way: a node pushes its changes to its twins and its unique twin.
    const QSet<cSceneSafeNode*>& twins() const { return mTwins; }
    void addTwin(cSceneSafeNode* twin);
    void removeTwin(cSceneSafeNode* twin);
    cSceneSafeNode* uniqueTwin() const { return mUniqueTwin.data(); }
    void setUniqueTwin(cSceneSafeNode* twin);

    // A node left over from the last build of its grid; a rebuild that finds it again adopts it.
    bool orphan() const { return mOrphan; }
    void setOrphan() { mOrphan = true; }
    void adopt();

    // The combining rule of aggregation: the value when both agree, else Partial.
    static eSceneSafeOn Append(eSceneSafeOn a, eSceneSafeOn b) { return a == b ? a : Partial; }

    // Queues the kind's recalculation on the target unless one is pending there. The
    // recalculations asked for on the GUI thread before the event loop turns reach their nodes
    // together, in order, from one posted call: a grid's build or a filter written into it asks
    // for thousands, and an event posted to each node wakes the loop each time and, for a node
    // deleted with its event waiting, makes Qt search the application's whole posted queue.
    template <typename tKind>
    void queuedInvoke(cSceneSafeNode* target);

    virtual QString debugInfo() const;
    virtual bool isHeader() const = 0;
    using tNodeFunction = void (cSceneSafeNode::*)(cSceneSafeNode*);
    virtual void informParents(tNodeFunction function);

    static constexpr QEvent::Type EventType(int bit) { return static_cast<QEvent::Type>(QEvent::User + bit); }

public Q_SLOTS:
    void setChildrenExist();

Q_SIGNALS:
    void onRFChanged(cSceneSafeNode::eSceneSafeOn on);
    void onGSChanged(cSceneSafeNode::eSceneSafeOn on);
    void onUFChanged(cSceneSafeNode::eSceneSafeOn on);
    void onRoFChanged(cSceneSafeNode::eSceneSafeOn on);
    void childrenChanged();
    void existsChanged(bool exists);

protected:
    void customEvent(QEvent* event) override;

private:
    template <typename tKind>
    eSceneSafeOn& Value()
    {
        if constexpr (std::is_same<tKind, RFOn>::value)
            return mOnRF;
        else if constexpr (std::is_same<tKind, GSOn>::value)
            return mOnGS;
        else if constexpr (std::is_same<tKind, UFOn>::value)
            return mOnUF;
        else
            return mOnRoF;
    }
    template <typename tKind>
    void EmitChanged();
    template <typename tKind>
    void StoreAndPush(eSceneSafeOn on, bool pushToChildren);
    template <typename tKind>
    void informTwins();
    template <typename tKind>
    void informChildren();
    template <typename tKind>
    void recalculateOn();
    void informTwinsOfExistence();
    static void Unlink(cSceneSafeNode* holder, cSceneSafeNode* twin);
    // A value or existence changed: told to the watchers.
    static void TellWatchers();
    static void QueueRecalculation(cSceneSafeNode* target, int bit);
    static void DeliverQueuedRecalculations();
    void childExistsChangedSlot();

    bool mExists = false;
    NodeList mChildren;
    QSet<cSceneSafeNode*> mTwins;
    // The nodes that hold this one among their twins. Its destruction takes it out of every one of
    // them, not only out of its own twins': a one-way link from another node would otherwise stay
    // behind and that node's next change would push to a deleted node.
    QSet<cSceneSafeNode*> mTwinOf;
    eSceneSafeOn mOnRF = Off;
    eSceneSafeOn mOnGS = Off;
    eSceneSafeOn mOnUF = Off;
    eSceneSafeOn mOnRoF = Off;
    QString mName;
    QPointer<cSceneSafeNode> mColumnParent;
    QPointer<cSceneSafeNode> mRowParent;
    QPointer<cSceneSafeNode> mUniqueTwin;
    bool mOrphan = true;
    quint32 mPendingEvents = 0;
};

Q_DECLARE_METATYPE(NodeList)

// Where the grids meet the stored safes and filter records: a stored flag reads On or Off, and a
// Partial value (never stored) reads as set, with a trace.
bool OnToBool(cSceneSafeNode::eSceneSafeOn on);
cSceneSafeNode::eSceneSafeOn BoolToOn(bool on);

extern template void cSceneSafeNode::setOn<cSceneSafeNode::RFOn>(eSceneSafeOn);
extern template void cSceneSafeNode::setOn<cSceneSafeNode::GSOn>(eSceneSafeOn);
extern template void cSceneSafeNode::setOn<cSceneSafeNode::UFOn>(eSceneSafeOn);
extern template void cSceneSafeNode::setOn<cSceneSafeNode::RoFOn>(eSceneSafeOn);
extern template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::RFOn>(cSceneSafeNode*);
extern template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::GSOn>(cSceneSafeNode*);
extern template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::UFOn>(cSceneSafeNode*);
extern template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::RoFOn>(cSceneSafeNode*);
extern template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::Existance>(cSceneSafeNode*);
