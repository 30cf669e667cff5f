#include "ModalAnswer.h"

#include "dialogkit/Dialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QString describe(const QWidget* window)
{
    QString text = QString::fromLatin1(window->metaObject()->className());
    if (const auto* box = qobject_cast<const QMessageBox*>(window))
        return text + QStringLiteral(" saying \"%1\"").arg(box->text());
    return text + QStringLiteral(" \"%1\"").arg(window->windowTitle());
}

} // namespace

bool answerModal(const QMetaObject& type, const std::function<void()>& action,
                 const std::function<void(QWidget*)>& answer, Modal expected, int deadlineMs)
{
    // A window already up when the action starts is the one it is run from.
    QWidget* const below = QApplication::activeModalWidget();
    const QDeadlineTimer deadline(deadlineMs);
    bool answered = false;
    QString blocker;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == below || !modal->isVisible())
            return;
        if (!type.cast(modal)) {
            if (deadline.hasExpired()) {
                blocker = describe(modal);
                dismiss(modal);
            }
            return;
        }
        poll.stop();
        answered = true;
        const QPointer<QWidget> window = modal;
        answer(modal);
        if (window && window->isVisible())
            dismiss(window);
    });
    poll.start(10);
    action();
    poll.stop();

    const QString expectedName = QString::fromLatin1(type.className());
    if (!blocker.isEmpty()) {
        QTest::qFail(
            qPrintable(QStringLiteral("expected a modal %1, but a %2 blocked instead").arg(expectedName, blocker)),
            __FILE__, __LINE__);
    } else if (!answered && expected == Modal::MustOpen) {
        QTest::qFail(qPrintable(QStringLiteral("expected a modal %1 to open; none did").arg(expectedName)), __FILE__,
                     __LINE__);
    }
    return answered;
}

QString messageShownBy(const std::function<void()>& action)
{
    QString text;
    answerModal<QMessageBox>(
        action,
        [&text](QMessageBox* box) {
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        },
        Modal::MayOpen);
    return text;
}

void dismiss(QWidget* window)
{
    if (auto* ours = qobject_cast<CDialog*>(window))
        ours->EndDialog(IDCANCEL);
    else if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}
