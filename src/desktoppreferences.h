// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#ifndef DESKTOPPREFERENCES_H
#define DESKTOPPREFERENCES_H

#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusPendingCallWatcher;
class QDBusVariant;

// What the player has asked the desktop for, at start and whenever it changes: more contrast,
// and a dark look. Qt tells it where it knows (the contrast from Qt 6.10 on, the scheme where the
// platform reports one); elsewhere the desktop's settings portal does, asked over D-Bus without
// waiting for it, so that a slow or missing portal never holds up the game.
class DesktopPreferences : public QObject
{
    Q_OBJECT

public:
    explicit DesktopPreferences(QObject *parent);

    bool highContrast() const;
    bool prefersDark() const;

signals:
    void changed();

private slots:
    // The portal's signal, which QtDBus connects by its signature alone.
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void readAll(QDBusPendingCallWatcher *call);
    void take(const QString &group, const QString &key, const QVariant &value);

    // The portal's answers, where it gave them.
    int contrast = -1; // the standard key: 1 for more contrast, 0 for none
    bool gnomeHighContrast = false; // GNOME's own key, where the standard one is missing
    bool dark = false;
};

#endif
