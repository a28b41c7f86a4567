// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#ifndef SCREENREADERWATCH_H
#define SCREENREADERWATCH_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QDBusPendingCallWatcher;

// Whether a screen reader runs, as the desktop's accessibility bus tells it, at start and as it
// changes. Toolkit accessibility alone says nothing of it: desktops turn that on for their zoom
// and on-screen keyboards too. The bus is asked without waiting; until it answers, and where
// there is none, no screen reader runs.
class ScreenReaderWatch : public QObject
{
    Q_OBJECT

public:
    explicit ScreenReaderWatch(QObject *parent);

    bool running() const { return screenReader; }

private slots:
    // The bus's signal, which QtDBus connects by its signature alone.
    void propertiesChanged(const QString &interface, const QVariantMap &changed,
                           const QStringList &invalidated);

private:
    void answered(QDBusPendingCallWatcher *call);

    bool screenReader = false;
};

#endif
