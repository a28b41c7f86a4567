// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#include "screenreaderwatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

constexpr QLatin1String launcher("org.a11y.Bus");
constexpr QLatin1String launcherPath("/org/a11y/bus");
constexpr QLatin1String status("org.a11y.Status");
constexpr QLatin1String properties("org.freedesktop.DBus.Properties");
constexpr QLatin1String screenReaderEnabled("ScreenReaderEnabled");

} // namespace

ScreenReaderWatch::ScreenReaderWatch(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // From whoever sends it on the launcher's path, so that QtDBus need not ask the bus for the
    // launcher's owner before it can listen.
    bus.connect(QString(), launcherPath, properties, QStringLiteral("PropertiesChanged"), this,
                SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    QDBusMessage get
        = QDBusMessage::createMethodCall(launcher, launcherPath, properties, QStringLiteral("Get"));
    get << status << screenReaderEnabled;
    // Where no launcher runs, no screen reader reads: the game does not start one to ask.
    get.setAutoStartService(false);
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &ScreenReaderWatch::answered);
}

void ScreenReaderWatch::answered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (!reply.isError())
        screenReader = reply.value().variant().toBool();
}

void ScreenReaderWatch::propertiesChanged(const QString &interface, const QVariantMap &changed,
                                          const QStringList &)
{
    if (interface == status && changed.contains(screenReaderEnabled))
        screenReader = changed.value(screenReaderEnabled).toBool();
}
