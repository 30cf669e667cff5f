#include "app/MixerDlg.h"

#include "app/ReferenceFileDialog.h"
#include "app/ReferenceLookup.h"
#include "app/Settings.h"
#include "dialogkit/ClipboardWrite.h"
#include "dialogkit/MessageBox.h"
#include "making/ReferenceFile.h"

#include <QAction>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMenu>
#include <QTimer>

namespace {

const char kReferenceItem[] = QT_TRANSLATE_NOOP("CMixerDlg", "&Reference colours…");

using settings::kReferenceFile;
using settings::kSectionReference;

} // namespace

void CMixerDlg::OnReferenceColors()
{
    const QString path = askReferenceFile(this);
    if (!path.isEmpty())
        UseReferenceFile(path);
}

QString CMixerDlg::ReferenceFilePath() const { return m_strReferencePath; }

bool CMixerDlg::UseReferenceFile(const QString& path)
{
    if (path.isEmpty()) {
        settings::WriteProfileString(kSectionReference, kReferenceFile, QString());
        m_strReferencePath.clear();
        if (m_pReferenceWatch) {
            const QStringList watched = m_pReferenceWatch->files() + m_pReferenceWatch->directories();
            if (!watched.isEmpty())
                m_pReferenceWatch->removePaths(watched);
        }
        m_references = huemix::ReferenceColors();
        AnnounceColor();
        FollowDetails();
        return true;
    }
    const huemix::ReferenceFile file = huemix::readReferenceFile(path);
    if (!file.error.isEmpty()) {
        AfxMessageBox(file.error);
        return false;
    }
    settings::WriteProfileString(kSectionReference, kReferenceFile, path);
    m_strReferencePath = path;
    // The watch follows the new path, not the one before.
    WatchReferenceFile();
    TakeReferences(file.colors);
    return true;
}

// Read after the window shows, and only when a file was chosen before.
void CMixerDlg::RestoreReferenceColors()
{
    m_strReferencePath = settings::GetProfileString(kSectionReference, kReferenceFile);
    if (!m_strReferencePath.isEmpty())
        QTimer::singleShot(0, this, &CMixerDlg::ReadReferenceColors);
}

// A file that cannot be read now keeps the colours read before: an editor
// may be halfway through writing it.
void CMixerDlg::ReadReferenceColors()
{
    WatchReferenceFile();
    const huemix::ReferenceFile file = huemix::readReferenceFile(m_strReferencePath);
    if (file.error.isEmpty())
        TakeReferences(file.colors);
}

// The file and its folder: an editor that saves by writing a new file and
// renaming it over the old one replaces the file the watch was on.
void CMixerDlg::WatchReferenceFile()
{
    if (!m_pReferenceWatch) {
        m_pReferenceWatch = new QFileSystemWatcher(this);
        connect(m_pReferenceWatch, &QFileSystemWatcher::fileChanged, this, &CMixerDlg::ReadReferenceColors);
        connect(m_pReferenceWatch, &QFileSystemWatcher::directoryChanged, this, [this] {
            if (!m_pReferenceWatch->files().contains(m_strReferencePath) && QFileInfo::exists(m_strReferencePath))
                ReadReferenceColors();
        });
    }
    const QStringList watched = m_pReferenceWatch->files() + m_pReferenceWatch->directories();
    if (!watched.isEmpty())
        m_pReferenceWatch->removePaths(watched);
    m_pReferenceWatch->addPath(QFileInfo(m_strReferencePath).absolutePath());
    if (QFileInfo::exists(m_strReferencePath))
        m_pReferenceWatch->addPath(m_strReferencePath);
}

void CMixerDlg::TakeReferences(const huemix::ReferenceColors& colors)
{
    if (!m_pReferenceWatch)
        WatchReferenceFile();
    m_references = colors;
    AnnounceColor();
    FollowDetails();
}

// "= --brand-500", "≈ --brand-500, ΔE 1.8"; empty without reference colours.
QString CMixerDlg::NearestReferenceText() const { return NearestReferenceText(CurrentColor()); }

QString CMixerDlg::NearestReferenceText(huemix::Color color) const { return nearestReferenceText(m_references, color); }

QAction* CMixerDlg::AddReferenceItem(QMenu* menu, QAction* before)
{
    auto* action = new QAction(tr(kReferenceItem), menu);
    action->setObjectName(QStringLiteral("ReferenceColors"));
    connect(action, &QAction::triggered, this, &CMixerDlg::OnReferenceColors);
    menu->insertAction(before, action);
    return action;
}

// Copy as's last item while there are reference colours: the nearest one as
// its file refers to it.
void CMixerDlg::ShowNearestReferenceCopy()
{
    auto* action = m_pCopyAsMenu->findChild<QAction*>(QStringLiteral("CopyAsNearestReference"));
    const auto nearest = m_references.nearest(CurrentColor());
    if (!nearest) {
        delete action;
        return;
    }
    if (!action) {
        action = m_pCopyAsMenu->addAction(QString());
        action->setObjectName(QStringLiteral("CopyAsNearestReference"));
        connect(action, &QAction::triggered, this, [this, action] {
            const QString text = action->data().toString();
            ClipboardWrite(this, [text] { return text; });
        });
    }
    const QString text = huemix::nearestReferenceCopyText(*nearest, m_references.syntax());
    action->setText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
    action->setData(text);
}
