#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "app/MainWindowConstants.h"
#include "mixer/ColorRef.h"
#include "picker/ColorPicker.h"
#include "picker/PortalPicker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Picking through the desktop portal, as on Wayland: the real D-Bus traffic on
// a private bus of this test's own, with no portal, with one that has no
// colour picking, and with a stand-in portal that answers as the documented
// protocol says (a desktop's picker needs a user). Then the dialog's message
// where no portal answers.
class TestPickPortal final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void forgedAnswers_data();
    void forgedAnswers();
    void portalLeavesBeforeAnswering_data();
    void portalLeavesBeforeAnswering();
    void answerOnAPathThePortalNamed();
    void callAsksForOnePick();
    void oneQuestionAtATime();
    void noPortalAnswers_data();
    void noPortalAnswers();
    void dialogSaysPickingIsNotAvailable();
};

namespace {

const char kService[] = "org.freedesktop.portal.Desktop";
const char kPath[] = "/org/freedesktop/portal/desktop";

// A session bus of the test's own: no services to start on demand.
class PrivateBus final {
public:
    PrivateBus()
    {
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir="
                   + m_dir.path().toUtf8()
                   + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                     "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                     "<allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                                                       QStringLiteral("--config-file=") + config});
        if (m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }

    ~PrivateBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    QString address() const { return m_address; }

    // A new connection to the bus, as another program makes one.
    QDBusConnection connect()
    {
        const QString name = QStringLiteral("connection%1").arg(++m_connections);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    int m_connections = 0;
};

PrivateBus* theBus = nullptr;

QVariant unitColor(double red, double green, double blue)
{
    QDBusArgument argument;
    argument.beginStructure();
    argument << red << green << blue;
    argument.endStructure();
    return QVariant::fromValue(argument);
}

// Answers PickColor as a portal does: the request's path at once, then the
// Response signal on it.
class StandInPortal final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    StandInPortal(QDBusConnection bus, uint response, QVariantMap results)
        : StandInPortal(bus, QVariantList{response, results})
    {
    }

    // Answers with these arguments, whatever the protocol says.
    StandInPortal(QDBusConnection bus, QVariantList answer) : m_bus(bus), m_answer(std::move(answer))
    {
        m_bus.registerObject(QLatin1String(kPath), this, QDBusConnection::ExportAllSlots);
        m_bus.registerService(QLatin1String(kService));
    }

    ~StandInPortal() override
    {
        if (!m_bus.isConnected())
            return;
        m_bus.unregisterService(QLatin1String(kService));
        m_bus.unregisterObject(QLatin1String(kPath));
    }

    // The path a portal of before the handle token names for the request;
    // its answer comes a moment later, when the user has picked.
    void nameOwnPath() { m_ownPath = true; }
    void answerNever() { m_answers = false; }
    // Gone from the bus once the request's path is out, before any answer:
    // its name given up, or its connection closed as by a crash.
    void leaveAfterThePath(bool closeConnection)
    {
        m_answers = false;
        m_leaves = true;
        m_closes = closeConnection;
    }

    int calls = 0;
    QString parentWindow;
    QVariantMap options;

public slots:
    // Not the portal's: asked on the picker's connection after its calls, it
    // answers after them.
    int Calls() const { return calls; }

    QDBusObjectPath PickColor(const QString& parent, const QVariantMap& givenOptions, const QDBusMessage& call)
    {
        ++calls;
        parentWindow = parent;
        options = givenOptions;
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = m_ownPath ? QStringLiteral("%1/request/elsewhere/%2").arg(QLatin1String(kPath)).arg(calls)
                                       : QStringLiteral("%1/request/%2/%3")
                                             .arg(QLatin1String(kPath), sender,
                                                  givenOptions.value(QStringLiteral("handle_token")).toString());
        call.setDelayedReply(true);
        m_bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(path))));
        if (m_leaves)
            QTimer::singleShot(50, this, [this] { leave(); });
        if (!m_answers)
            return {};
        QDBusMessage response = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                           QStringLiteral("Response"));
        response.setArguments(m_answer);
        if (m_ownPath)
            QTimer::singleShot(100, this, [this, response] { m_bus.send(response); });
        else
            m_bus.send(response);
        return {};
    }

private:
    void leave()
    {
        if (m_closes) {
            // The last reference to the connection goes with it.
            const QString name = m_bus.name();
            m_bus = QDBusConnection(QStringLiteral("closed"));
            QDBusConnection::disconnectFromBus(name);
            return;
        }
        m_bus.unregisterService(QLatin1String(kService));
    }

    QDBusConnection m_bus;
    QVariantList m_answer;
    bool m_ownPath = false;
    bool m_answers = true;
    bool m_leaves = false;
    bool m_closes = false;
};

enum class Outcome { Picked, Cancelled, Unavailable };

// What the picker ended with, once it has.
struct Ending {
    explicit Ending(PortalPicker& picker)
        : picked(&picker, &PortalPicker::picked),
          cancelled(&picker, &PortalPicker::cancelled),
          unavailable(&picker, &PortalPicker::unavailable)
    {
    }

    int count() const { return int(picked.size() + cancelled.size() + unavailable.size()); }

    Outcome outcome() const
    {
        return !picked.isEmpty() ? Outcome::Picked : !cancelled.isEmpty() ? Outcome::Cancelled : Outcome::Unavailable;
    }

    COLORREF color() const { return picked.isEmpty() ? COLORREF() : picked.first().first().value<COLORREF>(); }

    QSignalSpy picked;
    QSignalSpy cancelled;
    QSignalSpy unavailable;
};

} // namespace

Q_DECLARE_METATYPE(Outcome)

void TestPickPortal::initTestCase()
{
    initMixerTestCase();
    static PrivateBus bus;
    QVERIFY2(!bus.address().isEmpty(), "dbus-daemon did not start: run scripts/install-deps");
    theBus = &bus;
}

void TestPickPortal::answers_data()
{
    QTest::addColumn<uint>("response");
    QTest::addColumn<QVariantMap>("results");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<COLORREF>("color");
    const auto color = [](const QVariant& value) { return QVariantMap{{QStringLiteral("color"), value}}; };
    QTest::newRow("picked") << 0u << color(unitColor(0.2, 0.6, 1.0)) << Outcome::Picked << COLORREF(0x33, 0x99, 0xff);
    QTest::newRow("picked black") << 0u << color(unitColor(0, 0, 0)) << Outcome::Picked << COLORREF();
    QTest::newRow("picked, beyond 0 and 1")
        << 0u << color(unitColor(1.5, -0.2, 0.5)) << Outcome::Picked << COLORREF(255, 0, 128);
    QTest::newRow("cancelled") << 1u << QVariantMap() << Outcome::Cancelled << COLORREF();
    QTest::newRow("cancelled, with a colour")
        << 1u << color(unitColor(0.2, 0.6, 1.0)) << Outcome::Cancelled << COLORREF();
    QTest::newRow("ended another way") << 2u << QVariantMap() << Outcome::Unavailable << COLORREF();
    QTest::newRow("unknown code") << 7u << color(unitColor(0.2, 0.6, 1.0)) << Outcome::Unavailable << COLORREF();
    QTest::newRow("picked, no colour") << 0u << QVariantMap() << Outcome::Unavailable << COLORREF();
    QTest::newRow("colour as text") << 0u << color(QStringLiteral("#3399ff")) << Outcome::Unavailable << COLORREF();
    QTest::newRow("colour as a number") << 0u << color(0x3399ff) << Outcome::Unavailable << COLORREF();
    QDBusArgument two;
    two.beginStructure();
    two << 0.2 << 0.6;
    two.endStructure();
    QTest::newRow("colour of two numbers")
        << 0u << color(QVariant::fromValue(two)) << Outcome::Unavailable << COLORREF();
}

void TestPickPortal::answers()
{
    QFETCH(uint, response);
    QFETCH(QVariantMap, results);
    QFETCH(Outcome, outcome);
    QFETCH(COLORREF, color);
    const StandInPortal portal(theBus->connect(), response, results);
    PortalPicker picker(theBus->connect());
    const Ending ending(picker);

    picker.start();

    QVERIFY(picker.isPicking());
    QTRY_COMPARE(ending.count(), 1);
    QCOMPARE(ending.outcome(), outcome);
    QCOMPARE(ending.color(), color);
    QVERIFY(!picker.isPicking());
}

// Answers not as documented (a uint and an a{sv}) end the question with the
// message, as a refusal does, instead of leaving the picker waiting.
void TestPickPortal::forgedAnswers_data()
{
    QTest::addColumn<QVariantList>("answer");
    const QVariantMap picked{{QStringLiteral("color"), unitColor(0.2, 0.6, 1.0)}};
    QTest::newRow("a text") << QVariantList{QStringLiteral("0")};
    QTest::newRow("the code alone") << QVariantList{0u};
    QTest::newRow("no arguments") << QVariantList{};
    QTest::newRow("a signed code") << QVariantList{0, picked};
    QTest::newRow("the results alone") << QVariantList{picked};
    QTest::newRow("one argument more") << QVariantList{0u, picked, QStringLiteral("more")};
}

void TestPickPortal::forgedAnswers()
{
    QFETCH(QVariantList, answer);
    const StandInPortal portal(theBus->connect(), answer);
    PortalPicker picker(theBus->connect());
    const Ending ending(picker);

    picker.start();

    QTRY_COMPARE(ending.count(), 1);
    QCOMPARE(ending.outcome(), Outcome::Unavailable);
    QVERIFY(!picker.isPicking());
}

void TestPickPortal::portalLeavesBeforeAnswering_data()
{
    QTest::addColumn<bool>("closeConnection");
    QTest::newRow("its name given up") << false;
    QTest::newRow("its connection closed") << true;
}

// The question can never be answered: it ends with the message, and the next
// Ctrl+P asks again, of the portal that is there then.
void TestPickPortal::portalLeavesBeforeAnswering()
{
    QFETCH(bool, closeConnection);
    PortalPicker picker(theBus->connect());
    const Ending ending(picker);
    {
        StandInPortal portal(theBus->connect(), 0, {});
        portal.leaveAfterThePath(closeConnection);
        picker.start();
        QTRY_COMPARE(ending.count(), 1);
        QCOMPARE(ending.outcome(), Outcome::Unavailable);
        QVERIFY(!picker.isPicking());
    }
    const StandInPortal next(theBus->connect(), 0, {{QStringLiteral("color"), unitColor(0.2, 0.6, 1.0)}});
    picker.start();
    QTRY_COMPARE(ending.count(), 2);
    QCOMPARE(ending.picked.size(), 1);
    QCOMPARE(ending.color(), COLORREF(0x33, 0x99, 0xff));
}

void TestPickPortal::answerOnAPathThePortalNamed()
{
    StandInPortal portal(theBus->connect(), 0, {{QStringLiteral("color"), unitColor(0.2, 0.6, 1.0)}});
    portal.nameOwnPath();
    PortalPicker picker(theBus->connect());
    const Ending ending(picker);

    picker.start();

    QTRY_COMPARE(ending.count(), 1);
    QCOMPARE(ending.outcome(), Outcome::Picked);
    QCOMPARE(ending.color(), COLORREF(0x33, 0x99, 0xff));
}

// No window to name for the desktop's picker; a fresh token for each question.
void TestPickPortal::callAsksForOnePick()
{
    const StandInPortal portal(theBus->connect(), 1, {});
    PortalPicker picker(theBus->connect());
    const Ending ending(picker);
    QStringList tokens;
    for (int i = 0; i < 2; ++i) {
        picker.start();
        QTRY_COMPARE(ending.count(), i + 1);
        QCOMPARE(portal.parentWindow, QString());
        QCOMPARE(portal.options.keys(), QStringList{QStringLiteral("handle_token")});
        tokens << portal.options.value(QStringLiteral("handle_token")).toString();
    }
    QCOMPARE(portal.calls, 2);
    QVERIFY(!tokens.first().isEmpty());
    QVERIFY(tokens.first() != tokens.last());
}

void TestPickPortal::oneQuestionAtATime()
{
    StandInPortal portal(theBus->connect(), 0, {});
    portal.answerNever();
    QDBusConnection bus = theBus->connect();
    PortalPicker picker(bus);
    const Ending ending(picker);

    picker.start();
    picker.start();
    picker.start();

    QVERIFY(picker.isPicking());
    const QDBusPendingCall calls = bus.asyncCall(
        QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                       QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Calls")));
    QTRY_VERIFY(calls.isFinished());
    QCOMPARE(QDBusPendingReply<int>(calls).value(), 1);
    QCOMPARE(ending.count(), 0);
}

void TestPickPortal::noPortalAnswers_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::newRow("no session bus") << "no session bus";
    QTest::newRow("no portal on the bus") << "no portal";
    QTest::newRow("a portal without colour picking") << "portal without the interface";
}

// Each time at once, and the picker can ask again.
void TestPickPortal::noPortalAnswers()
{
    QFETCH(QString, desktop);
    std::unique_ptr<QObject> elsewhere;
    QDBusConnection portalBus = theBus->connect();
    if (desktop == QLatin1String("portal without the interface")) {
        elsewhere = std::make_unique<QObject>();
        portalBus.registerObject(QLatin1String(kPath), elsewhere.get());
        QVERIFY(portalBus.registerService(QLatin1String(kService)));
    }
    const QDBusConnection bus =
        desktop == QLatin1String("no session bus")
            ? QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nowhere"))
            : theBus->connect();
    PortalPicker picker(bus);
    const Ending ending(picker);

    for (int i = 1; i <= 2; ++i) {
        picker.start();
        QTRY_COMPARE(ending.count(), i);
        QCOMPARE(ending.unavailable.size(), i);
        QVERIFY(!picker.isPicking());
    }
    if (elsewhere) {
        portalBus.unregisterService(QLatin1String(kService));
        portalBus.unregisterObject(QLatin1String(kPath));
    }
}

// The portal's refusal reaches the dialog as the picker's signal; emitted here,
// since this platform reads its screen itself and asks no portal.
void TestPickPortal::dialogSaysPickingIsNotAvailable()
{
    MixerFixture fx("[Huemix]\nTitleChange=1\n[Color]\nRGB=1193046\n");
    fx.open();
    fx.dlg().OnPickColor();
    auto* picker = fx.dlg().findChild<ColorPicker*>();
    QVERIFY(picker);
    QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Escape);
    QVERIFY(!picker->isPicking());
    const QString caption = fx.dlg().windowTitle();
    const QString code = fx.textOf("IDC_EDIT_CODE");

    QString text;
    QString title;
    bool answered = false;
    answerModal<QMessageBox>(
        [&] {
            emit picker->unavailable();
            QVERIFY(QTest::qWaitFor([&] { return answered; }));
        },
        [&](QMessageBox* box) {
            text = box->text();
            title = box->windowTitle();
            answered = true;
            box->accept();
        });

    QCOMPARE(text, QString::fromLatin1(texts::kPickUnavailable));
    QCOMPARE(title, QStringLiteral("huemix"));
    QCOMPARE(fx.dlg().windowTitle(), caption);
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), code);
    QVERIFY(fx.dlg().isVisible());
}

QTEST_MAIN(TestPickPortal)
#include "tst_pickportal.moc"
