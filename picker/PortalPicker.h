#pragma once

#include "mixer/Color.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusMessage;
class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

// Picks a colour through the desktop portal (the Screenshot interface's
// PickColor over D-Bus), where the program cannot read the screen itself
// (Wayland). The desktop shows its own picker; the answer comes as the
// Response signal of a request object.
class PortalPicker final : public QObject {
    Q_OBJECT
public:
    explicit PortalPicker(const QDBusConnection& bus, QObject* parent = nullptr);

    // Asks the portal, unless a question is open.
    void start();
    bool isPicking() const;

signals:
    void picked(huemix::Color color);
    void cancelled();
    // No portal answered: no session bus, no portal or no colour picking
    // there, an error, no answer in time, an answer not as documented, or
    // the portal gone before it answered.
    void unavailable();

private slots:
    // Any Response on the request's path, whatever its arguments: one that
    // is not the documented (ua{sv}) must end the question too.
    void onResponse(const QDBusMessage& message);

private:
    void onCallFinished(QDBusPendingCallWatcher* watcher);
    void onPortalOwnerChanged(const QString& oldOwner);
    void watchPortal();
    void fail();
    void listenAt(const QString& requestPath);
    void stopListening();
    void end();

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_portalWatcher = nullptr;
    bool m_picking = false;
    int m_requests = 0;
    QString m_requestPath;
};
