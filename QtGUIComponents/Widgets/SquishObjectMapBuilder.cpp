#include "QtGUIComponents/Widgets/SquishObjectMapBuilder.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVEditor/FileLocations.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QDir>
#include <QVariant>
#include <QWidget>

namespace {

// Characters the GUI-test tool takes no symbolic name with, removed in this order.
const QChar kSymbolicNameIllegalChars[] = {QChar('\n'), QChar(' '), QChar('\''), QChar('?'), QChar('!'),
                                           QChar('-'),  QChar('\\'), QChar('/'), QChar(':'), QChar('('),
                                           QChar(')'),  QChar(','), QChar('.'), QChar(0x00A0)};

QString ClassName(const QWidget* widget)
{
    return QString::fromLatin1(widget->metaObject()->className());
}

QWidget* ParentWidget(const QWidget* widget)
{
    return qobject_cast<QWidget*>(widget->parent());
}

// Appends one UTF-8 line, opening the file for appending on first use.
void AppendLine(QFile& file, const QString& fileName, const QString& line)
{
    if (!file.isOpen())
    {
        file.setFileName(fileName);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        {
            DebugErrTrace(TRACE_HERE, "Unable to open file: %s", fileName.toLocal8Bit().constData());
            return;
        }
    }
    file.write((line + "\n").toUtf8());
}

// Rebuilds the merged file from every part file of the folder whose name ends with the suffix.
void MergeParts(const QString& mergedPath, const QString& suffix)
{
    QFile::remove(mergedPath);
    const QDir folder(cFileLocations::SquishDirectory());
    QFile merged(mergedPath);
    if (!merged.open(QIODevice::WriteOnly | QIODevice::Append))
    {
        DebugErrTrace(TRACE_HERE, "Unable to open file: %s", mergedPath.toLocal8Bit().constData());
        return;
    }
    for (const QString& entry : folder.entryList())
    {
        if (!entry.endsWith(suffix, Qt::CaseSensitive))
            continue;
        QFile part(folder.filePath(entry));
        if (!part.open(QIODevice::ReadOnly))
        {
            DebugErrTrace(TRACE_HERE, "Unable to open file: %s", part.fileName().toLocal8Bit().constData());
            continue;
        }
        merged.write(part.readAll());
    }
}

} // namespace

cSquishObjectMapBuilder::cSquishObjectMapBuilder(const QString& name, QWidget* root, QObject* parent)
    : QObject(parent)
    , mName(name)
    , mObjectMapFile(cFileLocations::SquishDirectory() + name + ".objects.map")
    , mObjectListFile(cFileLocations::SquishDirectory() + name + ".objects.js")
    , mRootWidget(root)
{
}

bool cSquishObjectMapBuilder::IsSquishable(const QWidget* widget)
{
    return widget->property("Squishable").toBool();
}

bool cSquishObjectMapBuilder::IsNominalParent(const QWidget* widget)
{
    return widget->property("SquishNominalParent").toBool();
}

bool cSquishObjectMapBuilder::IsDynamicWidget(const QWidget* widget)
{
    return widget->property("DynamicWidget").toBool();
}

QString cSquishObjectMapBuilder::GetDynamicBaseName(const QWidget* widget)
{
    return widget->property("DynamicBaseName").toString();
}

bool cSquishObjectMapBuilder::HasRealNameIllegalChars(const QString& name)
{
    for (QChar illegal : gObjectNameIllegalChars)
        if (name.contains(illegal))
            return true;
    return false;
}

QWidget* cSquishObjectMapBuilder::GetNominalParent(const QWidget* widget)
{
    for (QWidget* parent = ParentWidget(widget); parent != nullptr; parent = ParentWidget(parent))
        if (IsSquishable(parent) && IsNominalParent(parent))
            return parent;
    return nullptr;
}

QWidget* cSquishObjectMapBuilder::GetSquishableParent(const QWidget* widget)
{
    for (QWidget* parent = ParentWidget(widget); parent != nullptr; parent = ParentWidget(parent))
        if (IsSquishable(parent) && !parent->objectName().isEmpty())
            return parent;
    return nullptr;
}

void cSquishObjectMapBuilder::ClearSymbolicNameIllegalChars(QString& name)
{
    for (QChar illegal : kSymbolicNameIllegalChars)
        name.remove(illegal, Qt::CaseSensitive);
    name.replace("&", "And");
}

QString cSquishObjectMapBuilder::GetSymbolicName(const QWidget* widget)
{
    QString name = widget->objectName();
    for (const QWidget* parent = GetNominalParent(widget); parent != nullptr; parent = GetNominalParent(parent))
        name.prepend(parent->objectName() + "_");
    ClearSymbolicNameIllegalChars(name);
    return name;
}

QString cSquishObjectMapBuilder::GetRealName(bool forMap, const QWidget* widget)
{
    const QWidget* parent = GetSquishableParent(widget);
    QString container;
    if (parent != nullptr)
    {
        if (!forMap)
            container = GetRealName(false, parent);
        else if (!IsDynamicWidget(parent))
            container = ":" + GetSymbolicName(parent);
        else if (const QWidget* outer = GetSquishableParent(parent))
            container = ":" + GetSymbolicName(outer);
        else
            parent = nullptr;
    }
    if (HasRealNameIllegalChars(widget->objectName()))
    {
        DebugErrTrace(TRACE_HERE, "Object name has illegal characters");
        return QString();
    }
    if (parent != nullptr)
        return QString("{name='%1' type='%2' container='%3'}").arg(widget->objectName(), ClassName(widget), container);
    return QString("{name='%1' type='%2' windowTitle='%3'}")
        .arg(widget->objectName(), ClassName(widget), widget->windowTitle());
}

void cSquishObjectMapBuilder::CreateObjectMap()
{
    QDir().mkpath(cFileLocations::SquishDirectory());
    QFile::remove(mObjectMapFile);
    QFile::remove(mObjectListFile);
    DebugErrTrace(TRACE_HERE, "Object map won't be fully populated without the full UI initialised");
    mSquishableCount = 0;
    mTotalCount = 0;
    mDuplicateCount = 0;
    mUnnamedCount = 0;
    mSymbolicNames.clear();
    mDynamicNames.clear();
    if (mRootWidget != nullptr)
    {
        if (IsSquishable(mRootWidget))
        {
            ++mSquishableCount;
            AddStaticObject(mRootWidget);
        }
        RecursivelyParseHierarchy(mRootWidget);
    }
    mMapFile.close();
    mListFile.close();
    DebugDiagnosticTrace(TRACE_HERE, "%s created - Total: %d Squishable: %d Duplicates: %d Unnamed: %d",
                         mObjectMapFile.toLocal8Bit().constData(), mTotalCount, mSquishableCount, mDuplicateCount,
                         mUnnamedCount);
    MergeExistingObjectMapFiles();
    MergeExistingObjectListFiles();
}

void cSquishObjectMapBuilder::RecursivelyParseHierarchy(QWidget* widget)
{
    for (QObject* child : widget->children())
    {
        QWidget* childWidget = qobject_cast<QWidget*>(child);
        if (childWidget == nullptr)
            continue;
        ++mTotalCount;
        if (IsSquishable(childWidget))
        {
            ++mSquishableCount;
            if (!childWidget->objectName().isEmpty())
                AddObject(childWidget);
            else
            {
                ++mUnnamedCount;
                const QWidget* parent = GetSquishableParent(childWidget);
                DebugErrTrace(TRACE_HERE, "Unnamed Squishable object type: %s in %s",
                              childWidget->metaObject()->className(),
                              parent != nullptr ? parent->objectName().toLocal8Bit().constData() : "");
            }
        }
        RecursivelyParseHierarchy(childWidget);
    }
}

void cSquishObjectMapBuilder::AddObject(QWidget* widget)
{
    const QString name = widget->objectName();
    if (name.startsWith('c') || name.startsWith('m'))
        DebugErrTrace(TRACE_HERE, "%s has prefix", name.toLocal8Bit().constData());
    if (IsDynamicWidget(widget))
        AddDynamicObject(widget);
    else
        AddStaticObject(widget);
}

void cSquishObjectMapBuilder::AddStaticObject(QWidget* widget)
{
    const QString symbolicName = GetSymbolicName(widget);
    if (!ClaimSymbolicName(symbolicName))
        return;
    AddToObjectMap(symbolicName, GetRealName(true, widget));
    AddToObjectList(symbolicName, GetRealName(false, widget));
}

void cSquishObjectMapBuilder::AddDynamicObject(QWidget* widget)
{
    QString baseName = GetDynamicBaseName(widget);
    if (baseName.isEmpty())
    {
        DebugErrTrace(TRACE_HERE, "Dynamic widget \"%s\" has no dynamic base name",
                      GetSymbolicName(widget).toLocal8Bit().constData());
        return;
    }
    ClearSymbolicNameIllegalChars(baseName);
    // A set outside any nominal parent is named after its base name alone.
    const QWidget* nominalParent = GetNominalParent(widget);
    const QString groupName = nominalParent != nullptr ? GetSymbolicName(nominalParent) + "_" + baseName : baseName;
    if (!mDynamicNames.contains(groupName))
    {
        mDynamicNames.insert(groupName);
        AddToObjectMap(groupName + "[n]", GetRealName(true, widget));
        AddDynamicWidgettoObjectList(widget);
    }
    ClaimSymbolicName(GetSymbolicName(widget));
}

bool cSquishObjectMapBuilder::ClaimSymbolicName(const QString& symbolicName)
{
    if (mSymbolicNames.contains(symbolicName))
    {
        ++mDuplicateCount;
        DebugErrTrace(TRACE_HERE, "%s is a duplicate", symbolicName.toLocal8Bit().constData());
        return false;
    }
    mSymbolicNames.insert(symbolicName);
    return true;
}

void cSquishObjectMapBuilder::AddDynamicWidgettoObjectList(QWidget* widget)
{
    const QString baseName = GetDynamicBaseName(widget);
    const QWidget* nominalParent = GetNominalParent(widget);
    QString functionName =
        nominalParent != nullptr ? QString("%1_%2").arg(GetSymbolicName(nominalParent), baseName) : baseName;
    ClearSymbolicNameIllegalChars(functionName);
    // Without a squishable parent the member is found by its window title, as a static one is.
    const QWidget* parent = GetSquishableParent(widget);
    const QString place = parent != nullptr ? "' container=':" + GetSymbolicName(parent)
                                            : "' windowTitle='" + widget->windowTitle();
    const QString line = "function " + functionName + "(Index) { return " + "\"" + "{name='" + baseName + "\"" +
                         " + Index.toString() + " + "\"" + "' type='" + ClassName(widget) + place + "'}" + "\"" +
                         "}";
    AppendLine(mListFile, mObjectListFile, line);
}

void cSquishObjectMapBuilder::AddToObjectMap(const QString& symbolicName, const QString& description)
{
    if (description.isEmpty())
        return;
    AppendLine(mMapFile, mObjectMapFile, QString("%1\t%2").arg(":" + symbolicName, description));
}

void cSquishObjectMapBuilder::AddToObjectList(const QString& symbolicName, const QString& description)
{
    if (description.isEmpty())
        return;
    AppendLine(mListFile, mObjectListFile, "const " + symbolicName + " = " + "\"" + description + "\"");
}

void cSquishObjectMapBuilder::MergeExistingObjectMapFiles()
{
    MergeParts(cFileLocations::SquishObjectMapFilePath(), ".objects.map");
}

void cSquishObjectMapBuilder::MergeExistingObjectListFiles()
{
    MergeParts(cFileLocations::SquishObjectListFilePath(), ".objects.js");
}

#include "moc_SquishObjectMapBuilder.cpp"
