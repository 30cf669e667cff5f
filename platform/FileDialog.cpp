#include "platform/FileDialog.h"

#include "platform/DialogTemplate.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <optional>
#include <utility>

namespace {

std::optional<QString>& nextAnswer()
{
    static std::optional<QString> answer;
    return answer;
}

// "Name|*.a;*.b|..." as Qt's "Name (*.a *.b)". The dialog shows only the
// names; "*.*" means every file, with or without a dot.
QStringList nameFiltersFrom(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        filters.append(parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters;
}

// Qt's dialog accepts a name in a folder that does not exist; the path must
// exist, so it stays open and says so, as it does itself for a missing file.
class PathMustExistDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override;
};

void PathMustExistDialog::accept()
{
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QString folder = QFileInfo(files.first()).absolutePath();
        if (!QFileInfo(folder).isDir()) {
            const QString message = QFileDialog::tr("%1\nDirectory not found.\nPlease verify the "
                                                    "correct directory name was given.");
            QMessageBox::warning(this, windowTitle(), message.arg(QDir::toNativeSeparators(folder)));
            return;
        }
    }
    QFileDialog::accept();
}

} // namespace

CFileDialog::CFileDialog(bool openFileDialog, const QString& defaultExt, const QString& filter, QWidget* parent)
    : m_open(openFileDialog), m_defaultExt(defaultExt), m_nameFilters(nameFiltersFrom(filter)), m_parent(parent)
{
}

int CFileDialog::DoModal()
{
    if (std::optional<QString> answer = std::exchange(nextAnswer(), std::nullopt)) {
        m_path = *answer;
        return m_path.isEmpty() ? IDCANCEL : IDOK;
    }
    // Qt's own dialog, the same on every desktop and drivable in tests.
    PathMustExistDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("CFileDialog"));
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails
                      | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(m_nameFilters);
    if (!m_nameFilters.isEmpty())
        dialog.selectNameFilter(m_nameFilters.first());
    dialog.setDefaultSuffix(m_defaultExt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_path = dialog.selectedFiles().first();
    return IDOK;
}

QString CFileDialog::GetPathName() const { return m_path; }

void CFileDialog::SetNextAnswer(const QString& path) { nextAnswer() = path; }
