#pragma once

#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"

#include <QList>
#include <QQmlComponent>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Reads a form's QML ahead of its first showing as the program does, on the QML loader thread of
// the views' shared engine, and expects every file to load: a file that failed would stay in the
// engine's cache, failed, for the form's own load. The components are kept, as the program keeps
// them, until the caller lets them go.
inline std::vector<std::unique_ptr<QQmlComponent>> ReadQmlAhead(const QList<QUrl>& urls)
{
    std::vector<std::unique_ptr<QQmlComponent>> components;
    for (const QUrl& url : urls)
        components.push_back(std::make_unique<QQmlComponent>(cQQuickWidgetWithOwnContext::GetQmlEngine(), url,
                                                             QQmlComponent::Asynchronous));
    for (const auto& component : components) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !component->isLoading(); }, 10000)) << qPrintable(component->url().toString());
        EXPECT_TRUE(component->isReady()) << qPrintable(component->errorString());
    }
    return components;
}
