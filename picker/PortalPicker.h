#pragma once

#include "mixer/Color.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusMessage;
class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

// Asks the desktop portal's Screenshot interface over D-Bus, where the
// program cannot read the screen itself (Wayland): for a picture of the
// screen taken at once without asking (Screenshot), or for a colour the
// desktop's own picker takes (PickColor). The answer comes as the Response
// signal of a request object.
class PortalPicker final : public QObject {
    Q_OBJECT
public:
    explicit PortalPicker(const QDBusConnection& bus, QObject* parent = nullptr);

    enum class Ask { PickColor, Screenshot };

    // Asks the portal, unless a question is open.
    void start(Ask ask = Ask::PickColor);
    bool isPicking() const;

signals:
    void picked(huemix::Color color);
    // The Screenshot's picture: a file URI, to be read at once.
    void screenshot(const QString& uri);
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
    QString methodName() const;
    void onCallFinished(QDBusPendingCallWatcher* watcher);
    void onPortalOwnerChanged(const QString& oldOwner);
    void watchPortal();
    void fail();
    void listenAt(const QString& requestPath);
    void stopListening();
    void end();

    QDBusConnection m_bus;
    Ask m_ask = Ask::PickColor;
    QDBusServiceWatcher* m_portalWatcher = nullptr;
    bool m_picking = false;
    int m_requests = 0;
    QString m_requestPath;
};
