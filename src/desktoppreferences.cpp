// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#include "desktoppreferences.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QStyleHints>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif

namespace {

// The portal's bus name, object path and settings interface, and the two setting groups read from
// it.
constexpr QLatin1String portal("org.freedesktop.portal.Desktop");
constexpr QLatin1String portalPath("/org/freedesktop/portal/desktop");
constexpr QLatin1String settings("org.freedesktop.portal.Settings");
constexpr QLatin1String appearance("org.freedesktop.appearance");
constexpr QLatin1String gnomeAccessibility("org.gnome.desktop.a11y.interface");

} // namespace

DesktopPreferences::DesktopPreferences(QObject *parent) : QObject(parent)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // A change in Qt's hints only signals; listeners read the answers again through highContrast
    // and prefersDark.
    connect(hints, &QStyleHints::colorSchemeChanged, this, &DesktopPreferences::changed);
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    connect(hints->accessibility(), &QAccessibilityHints::contrastPreferenceChanged, this,
            &DesktopPreferences::changed);
#endif
    // Keeps hints used where neither connection above is built.
    Q_UNUSED(hints);

    // No session bus, no portal: the desktop has nothing to say, and the game keeps its look.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // From whoever sends it on the portal's path, so that QtDBus need not ask the bus for the
    // portal's owner before it can listen.
    bus.connect(QString(), portalPath, settings, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    // ReadAll answers a map from each group named here to that group's keys and values.
    QDBusMessage readAll
        = QDBusMessage::createMethodCall(portal, portalPath, settings, QStringLiteral("ReadAll"));
    readAll << QStringList {appearance, gnomeAccessibility};
    // QtDBus has to know this reply type before it can unpack the answer in readAll.
    qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(readAll), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &DesktopPreferences::readAll);
}

bool DesktopPreferences::highContrast() const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    if (QGuiApplication::styleHints()->accessibility()->contrastPreference()
        == Qt::ContrastPreference::HighContrast)
        return true;
#endif
    // The standard key, once the portal gives it, decides alone: contrast 0 means no high contrast
    // even where GNOME's key says yes.
    return contrast >= 0 ? contrast == 1 : gnomeHighContrast;
}

bool DesktopPreferences::prefersDark() const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Where the platform knows the scheme, it tells it; GNOME's under Qt 6.8 does not.
    const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
    // With an Unknown scheme, the portal's color-scheme decides instead.
    if (scheme != Qt::ColorScheme::Unknown)
        return scheme == Qt::ColorScheme::Dark;
#endif
    return dark;
}

void DesktopPreferences::readAll(QDBusPendingCallWatcher *call)
{
    // Deleted later, as the watcher is still emitting finished.
    call->deleteLater();
    const QDBusPendingReply<QMap<QString, QVariantMap>> reply = *call;
    // On an error, such as no portal on the bus, the defaults stay and no change is signalled.
    if (reply.isError())
        return;
    const QMap<QString, QVariantMap> groups = reply.value();
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        for (auto key = group->begin(); key != group->end(); ++key)
            take(group.key(), key.key(), key.value());
    }
    // One signal for all the values at once, after every key has been taken.
    emit changed();
}

void DesktopPreferences::settingChanged(const QString &group, const QString &key,
                                        const QDBusVariant &value)
{
    take(group, key, value.variant());
    emit changed();
}

void DesktopPreferences::take(const QString &group, const QString &key, const QVariant &value)
{
    // Keys of other groups, and other keys of these groups, change nothing.
    if (group == appearance && key == QLatin1String("contrast"))
        contrast = int(value.toUInt());
    else if (group == appearance && key == QLatin1String("color-scheme"))
        dark = value.toUInt() == 1;
    else if (group == gnomeAccessibility && key == QLatin1String("high-contrast"))
        gnomeHighContrast = value.toBool();
}
