#include "app/MixerDlg.h"

#include "app/MainWindowConstants.h"
#include "app/Settings.h"
#include "desktop/Platform.h"
#include "details/DetailsDlg.h"
#include "history/HistoryFile.h"
#include "mixer/ColorRef.h"
#include "settings/ProfileStore.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>

using namespace settings;

namespace {

// Where the window last stood (the window takes it only when it is still
// wholly on a screen); Wayland places windows itself.
std::optional<QPoint> storedPlace()
{
    const QPoint place(GetProfileInt(kSectionDetails, kDetailsLeft), GetProfileInt(kSectionDetails, kDetailsTop));
    if (isWayland() || place.x() == kNoPlace || place.y() == kNoPlace)
        return std::nullopt;
    return place;
}

} // namespace

// Ctrl+I whatever control has the focus, as Ctrl+P.
void CMixerDlg::ConnectDetailsShortcut()
{
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys::kColorDetails)), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &CMixerDlg::OnColorDetails);
    auto* other = new QShortcut(QKeySequence(QString::fromLatin1(keys::kOtherWindow)), this);
    other->setContext(Qt::WindowShortcut);
    // Qt keeps a window's shortcuts working while a tool window of it is
    // active: this one serves both ways.
    connect(other, &QShortcut::activated, this, [this] {
        if (!m_pDetails || !m_pDetails->isVisible())
            return;
        if (m_pDetails->isActiveWindow())
            activateWindow();
        else
            m_pDetails->TakeFocus();
    });
}

// Built at the first opening, so that start-up pays nothing for it; closed,
// it stays built, hidden, and follows nothing.
void CMixerDlg::OnColorDetails()
{
    if (!m_pDetails) {
        m_pDetails = new CDetailsDlg(this);
        connect(m_pDetails, &CDetailsDlg::colorApplied, this, &CMixerDlg::SelectColor);
        connect(m_pDetails, &CDetailsDlg::historyChosen, this, &CMixerDlg::ShowHistoryColor);
        connect(m_pDetails, &CDetailsDlg::cellFixed, this, &CMixerDlg::FixCell);
        // As a move of the trackbars: no history.
        connect(m_pDetails, &CDetailsDlg::colorAdjusted, this, [this](huemix::Color color) {
            SetTrackbars(color);
            UpdateColor();
        });
        m_pDetails->ShowHistory(History().colors());
        FollowDetails();
    }
    m_pDetails->Open(storedPlace());
}

void CMixerDlg::FollowDetails()
{
    if (!m_pDetails)
        return;
    m_pDetails->SetPageSize(m_state.options().m_nPageSize);
    m_pDetails->ShowCells(m_state.palette());
    m_pDetails->ShowColor(CurrentColor(), huemix::codeStyleOf(m_state.options().m_nCodeStyle));
    const QString reference = NearestReferenceText();
    const QString name = CurrentColorName();
    m_pDetails->ShowColorName(reference.isEmpty() ? name
                              : name.isEmpty()    ? reference
                                                  : name + QLatin1String(", ") + reference);
}

huemix::HistoryFile& CMixerDlg::History()
{
    if (!m_pHistory) {
        m_pHistory = std::make_unique<huemix::HistoryFile>(
            huemix::HistoryFile::pathBeside(AppProfile().filePath(), QCoreApplication::applicationName()));
        connect(m_pHistory.get(), &huemix::HistoryFile::colorsChanged, this, &CMixerDlg::ShowHistory);
    }
    return *m_pHistory;
}

void CMixerDlg::RecordHistory(huemix::Color color)
{
    if (History().add(color))
        ShowHistory();
}

void CMixerDlg::ShowHistory()
{
    if (m_pDetails)
        m_pDetails->ShowHistory(History().colors());
}

// A colour of the history made current again: the list stays as it is under
// the pointer.
void CMixerDlg::ShowHistoryColor(huemix::Color color)
{
    SetTrackbars(color);
    UpdateColor();
    TellColor();
}

// At the close: the window's place, in the close's one write of the
// settings, once the window was opened; the history's additions not yet
// written.
void CMixerDlg::SaveDetails()
{
    if (m_pDetails) {
        if (!isWayland()) {
            WriteProfileInt(kSectionDetails, kDetailsLeft, m_pDetails->pos().x());
            WriteProfileInt(kSectionDetails, kDetailsTop, m_pDetails->pos().y());
        }
        m_pDetails->hide();
    }
    if (m_pHistory)
        m_pHistory->save();
}
