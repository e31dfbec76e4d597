#include "TouchScreen/Forms/South/SouthSetupForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"
#include "TouchScreen/Forms/South/SouthConfigClient.h"
#include "TouchScreen/Forms/South/SouthMeterConfig.h"
#include "TouchScreen/Forms/South/SouthResources.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml>

cSouthSetupForm::cSouthSetupForm(const cControlData& controlData, const QString& screenTypeString, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , cControlData(controlData)
{
    setObjectName(QStringLiteral("SouthSetupForm"));
    const QByteArray clientName = QStringLiteral("South Config Client %1").arg(screenTypeString).toLatin1();
    mClient = new cSouthConfigClient(clientName.constData(), GetTouchScreenType(), this);
    connect(mClient, &cSouthConfigClient::NewConfigMessage, this, &cSouthSetupForm::LoadConfigFromMessageSlot);

    mAvailableViewModes = new QQmlObjectListModel<cSouthConfigBase>(this);
    mAvailableViewModes->setObjectName(QStringLiteral("AvailableViewModes"));
    for (int viewType = cSouthConfigDataBase::SOUTH_VIEW_SEPARATE_GRAPHS;
         viewType <= cSouthConfigDataBase::SOUTH_VIEW_METERS; ++viewType)
        mAvailableViewModes->append(cSouthConfigBase::CreateConfig(viewType, *this, mAvailableViewModes));

    mViewModes = new cSouthConfigModel(*this);
    mViewModes->setObjectName(QStringLiteral("ViewModes"));

    Context()->setContextProperty(QStringLiteral("_parent"), this);
    RegisterTypes();
    InitSouthResources();
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QStringLiteral("qrc:/South/SouthSetupForm.qml")));
    setFocusPolicy(Qt::NoFocus);
}

cSouthSetupForm::~cSouthSetupForm()
{
    setSource(QUrl());
    Context()->setContextProperty(QStringLiteral("_parent"), nullptr);
    delete mAvailableViewModes;
    delete mViewModes;
    delete mClient;
}

void cSouthSetupForm::RegisterTypes()
{
    // The meter configuration offers its lists to QML by pointer.
    qRegisterMetaType<cQMLListBoxBackend*>("cQMLListBoxBackend*");
    const char* const module = "SouthConfig";
    const QString forModel = QStringLiteral("Only the model may create configs");
    qmlRegisterUncreatableType<cSouthConfigBase>(module, 1, 0, "BaseConfig",
                                                 QStringLiteral("Create instances of derived classes, not this"));
    qmlRegisterUncreatableType<cSeparateGraphsConfig>(module, 1, 0, "SeparateGraphsConfig", forModel);
    qmlRegisterUncreatableType<cUnifiedGraphsConfig>(module, 1, 0, "UnifiedGraphsConfig", forModel);
    qmlRegisterUncreatableType<cValuesOnlyConfig>(module, 1, 0, "ValuesOnlyConfig", forModel);
    qmlRegisterUncreatableType<cSouthMeterConfig>(module, 1, 0, "MeterConfig", forModel);
}

void cSouthSetupForm::Link()
{
    mClient->Link();
}

QObject* cSouthSetupForm::availableViewModes() const
{
    return mAvailableViewModes;
}

QList<cSouthConfigBase*> cSouthSetupForm::GetViewConfigList() const
{
    return mViewModes->toList();
}

QList<cSouthConfigChange> cSouthSetupForm::GetChanges() const
{
    return mViewModes->GetChanges();
}

void cSouthSetupForm::AcknowledgeChanges(bool send)
{
    mViewModes->AcknowledgeChanges();
    const QList<cSouthConfigBase*> configs = mViewModes->toList();
    SaveState(configs);
    if (send)
        SendConfigMessage(configs);
}

void cSouthSetupForm::SaveState(const QList<cSouthConfigBase*>& configs)
{
    mSavedState.clear();
    for (const cSouthConfigBase* config : configs)
        mSavedState.emplace_back(config->GetConfigData().Clone());
}

void cSouthSetupForm::SendConfigMessage(const QList<cSouthConfigBase*>& configs)
{
    mClient->SendConfigMessage(configs);
}

void cSouthSetupForm::Reset()
{
    mViewModes->ClearViews();
    QList<cSouthConfigBase*> configs;
    for (const std::unique_ptr<cSouthConfigDataBase>& record : mSavedState)
        if (cSouthConfigBase* config = cSouthConfigBase::CloneConfig(record->Clone(), *this, mViewModes))
            configs.append(config);
    mViewModes->AppendViews(configs);
    mViewModes->AcknowledgeChanges();
}

void cSouthSetupForm::LoadConfigFromMessageSlot()
{
    for (const cSouthConfigBase* config : mViewModes->toList())
        mViewModes->RecordChange(cSouthConfigChange(cSouthConfigChange::TASK_REMOVE, config->GetConfigData(), 0));
    mViewModes->ClearViews();

    QList<cSouthConfigBase*> configs;
    for (std::unique_ptr<cSouthConfigDataBase>& record : ReadSouthConfigMessage(mClient->GetConfigMessage()))
        if (cSouthConfigBase* config = cSouthConfigBase::CloneConfig(record.release(), *this, mViewModes))
            configs.append(config);
    SaveState(configs);
    mViewModes->AppendViews(configs);
    Q_EMIT mViewModes->ConfigModelChanged(true);
}

void cSouthSetupForm::setCurrentView(int view)
{
    if (view == mCurrentView)
        return;
    mCurrentView = view;
    Q_EMIT currentViewChanged(view);
}

#include "moc_SouthSetupForm.cpp"
