#include "picker/PortalPicker.h"

#include "mixer/UnitColor.h"
#include "picker/Log.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

#include <optional>

namespace {

const char kService[] = "org.freedesktop.portal.Desktop";
const char kPath[] = "/org/freedesktop/portal/desktop";
const char kScreenshot[] = "org.freedesktop.portal.Screenshot";
const char kRequest[] = "org.freedesktop.portal.Request";
// Only the call itself is timed: the user may take as long as they like to pick.
constexpr int kCallTimeoutMs = 10000;
// The Response signal: its arguments as documented, and its codes.
const char kResponseSignature[] = "ua{sv}";
constexpr uint kSuccess = 0;
constexpr uint kCancelled = 1;

// Where the portal puts the request: known before the call, so the answer
// cannot come before we listen for it.
QString requestPathFor(const QString& uniqueName, const QString& token)
{
    QString sender = uniqueName.startsWith(QLatin1Char(':')) ? uniqueName.mid(1) : uniqueName;
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("%1/request/%2/%3").arg(QLatin1String(kPath), sender, token);
}

// The answer's "color": three doubles from 0 to 1.
std::optional<huemix::Color> colorOf(const QVariantMap& results)
{
    const QVariant value = results.value(QStringLiteral("color"));
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return huemix::packUnitColor(red, green, blue);
}

} // namespace

PortalPicker::PortalPicker(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus) {}

void PortalPicker::start(Ask ask)
{
    if (m_picking)
        return;
    m_ask = ask;
    if (!m_bus.isConnected()) {
        qCWarning(lcPicker) << "no session bus for the desktop portal:" << m_bus.lastError().message();
        emit unavailable();
        return;
    }
    watchPortal();
    m_picking = true;
    const QString token = QStringLiteral("huemix%1").arg(++m_requests);
    listenAt(requestPathFor(m_bus.baseService(), token));
    QVariantMap options{{QStringLiteral("handle_token"), token}};
    if (ask == Ask::Screenshot) {
        options.insert(QStringLiteral("interactive"), false);
        options.insert(QStringLiteral("modal"), false);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kScreenshot), methodName());
    call << QString() << options;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalPicker::onCallFinished);
}

bool PortalPicker::isPicking() const { return m_picking; }

QString PortalPicker::methodName() const
{
    return m_ask == Ask::Screenshot ? QStringLiteral("Screenshot") : QStringLiteral("PickColor");
}

void PortalPicker::onCallFinished(QDBusPendingCallWatcher* watcher)
{
    watcher->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (!m_picking)
        return;
    if (reply.isError()) {
        qCWarning(lcPicker) << "the desktop portal refused" << methodName() << ":" << reply.error().name()
                            << reply.error().message();
        fail();
        return;
    }
    // A portal older than the request path rule names its own.
    if (reply.value().path() != m_requestPath)
        listenAt(reply.value().path());
}

void PortalPicker::onResponse(const QDBusMessage& message)
{
    if (!m_picking)
        return;
    if (message.signature() != QLatin1String(kResponseSignature)) {
        qCWarning(lcPicker) << "the desktop portal answered" << methodName() << "with arguments" << message.signature()
                            << "instead of" << kResponseSignature;
        fail();
        return;
    }
    end();
    const uint response = message.arguments().at(0).toUInt();
    const auto results = qdbus_cast<QVariantMap>(message.arguments().at(1));
    const std::optional<huemix::Color> color = colorOf(results);
    const QString uri = results.value(QStringLiteral("uri")).toString();
    if (response == kSuccess && m_ask == Ask::PickColor && color)
        emit picked(*color);
    else if (response == kSuccess && m_ask == Ask::Screenshot && !uri.isEmpty())
        emit screenshot(uri);
    else if (response == kCancelled)
        emit cancelled();
    else {
        qCWarning(lcPicker) << "the desktop portal answered" << methodName() << "with" << response << results;
        emit unavailable();
    }
}

// A portal that leaves the bus, or is replaced, after it took the question
// will never answer it.
void PortalPicker::onPortalOwnerChanged(const QString& oldOwner)
{
    if (!m_picking || oldOwner.isEmpty())
        return;
    qCWarning(lcPicker) << "the desktop portal left the bus before it answered" << methodName();
    fail();
}

void PortalPicker::watchPortal()
{
    if (m_portalWatcher)
        return;
    m_portalWatcher =
        new QDBusServiceWatcher(QLatin1String(kService), m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_portalWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString& oldOwner, const QString&) { onPortalOwnerChanged(oldOwner); });
}

void PortalPicker::fail()
{
    end();
    emit unavailable();
}

void PortalPicker::listenAt(const QString& requestPath)
{
    stopListening();
    m_requestPath = requestPath;
    m_bus.connect(QLatin1String(kService), m_requestPath, QLatin1String(kRequest), QStringLiteral("Response"), this,
                  SLOT(onResponse(QDBusMessage)));
}

void PortalPicker::stopListening()
{
    if (m_requestPath.isEmpty())
        return;
    m_bus.disconnect(QLatin1String(kService), m_requestPath, QLatin1String(kRequest), QStringLiteral("Response"), this,
                     SLOT(onResponse(QDBusMessage)));
    m_requestPath.clear();
}

void PortalPicker::end()
{
    m_picking = false;
    stopListening();
}
