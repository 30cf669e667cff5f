#include "dialogkit/Dialog.h"

#include "desktop/ScreenCentre.h"
#include "dialogkit/DataExchange.h"
#include "dialogkit/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>

namespace {

// Qt centres by a guess of the frame, made before the window manager has
// framed the window; placing the client area itself centres exactly.
void centreOver(QWidget* dialog, const QWidget* owner)
{
    if (!dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    QRect client(QPoint(), dialog->size());
    client.moveCenter(owner->mapToGlobal(owner->rect().center()));
    dialog->setGeometry(client);
}

} // namespace

CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

int CDialog::DoModal()
{
    // A dialog built without a parent is owned by the window below it: the
    // modal dialog that is open, or else the main window.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = AfxGetMainWnd();
    if (!parentWidget() && owner && owner != this)
        setParent(owner, windowFlags());
    initialise();
    if (parentWidget())
        centreOver(this, parentWidget());
    else
        centreFrameOnScreen(this);
    return exec();
}

void CDialog::Create()
{
    initialise();
    show();
}

void CDialog::initialise()
{
    m_destroyed = false;
    connectControls();
    // TRUE leaves the focus on the first tab stop.
    if (OnInitDialog())
        focusNextPrevChild(true);
}

void CDialog::InitTemplate(const DialogTemplate& dialog)
{
    setObjectName(QString::fromLatin1(dialog.name));
    setWindowTitle(templateText(this, dialog.caption));
    setWindowFlags(dialog.frame | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(dialogFont());
    const int wider = useTemplateColumns(this, dialog);
    const QSize size = dialogUnitsToPixels(0, 0, dialog.cx + wider, dialog.cy).size();
    if (dialog.frame & Qt::WindowMaximizeButtonHint)
        resize(size);
    else
        setFixedSize(size);
}

void CDialog::connectControls()
{
    if (m_controlsConnected)
        return;
    m_controlsConnected = true;
    // OK and Cancel buttons end the dialog through their handlers.
    if (auto* ok = GetDlgItemAs<QAbstractButton>(this, IDOK))
        connect(ok, &QAbstractButton::clicked, this, [this] { OnOK(); });
    if (auto* cancel = GetDlgItemAs<QAbstractButton>(this, IDCANCEL))
        connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
    const QList<QSlider*> sliders = findChildren<QSlider*>(Qt::FindDirectChildrenOnly);
    for (QSlider* slider : sliders) {
        // Each position while dragging, each key and channel click, and the release.
        connect(slider, &QSlider::valueChanged, this, [this, slider] { OnHScroll(slider); });
        connect(slider, &QSlider::sliderReleased, this, [this, slider] { OnHScroll(slider); });
    }
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(saveAndValidate);
    DoDataExchange(dx);
    return !dx.failed();
}

void CDialog::EndDialog(int result) { done(result); }

void CDialog::OnSysCommand(unsigned nID)
{
    // The platform's default: a close request becomes a cancel.
    if ((nID & 0xFFF0) == SC_CLOSE)
        OnCancel();
}

void CDialog::DoDataExchange(CDataExchange&) {}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnDestroy() {}

void CDialog::OnHScroll(QSlider*) {}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        OnCancel();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused push button, or else means OK.
        if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            button && button->window() == this) {
            button->click();
            return;
        }
        OnOK();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CDialog::closeEvent(QCloseEvent* event)
{
    // Whether the dialog really closes is the handlers' decision.
    event->ignore();
    OnSysCommand(SC_CLOSE);
}

void CDialog::done(int result)
{
    QDialog::done(result);
    if (!m_destroyed) {
        m_destroyed = true;
        OnDestroy();
    }
}
