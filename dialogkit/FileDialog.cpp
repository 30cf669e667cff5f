#include "dialogkit/FileDialog.h"

#include "dialogkit/DialogTemplate.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

struct Answer {
    QString path;
    int filterIndex = 0;
};

std::optional<Answer>& nextAnswer()
{
    static std::optional<Answer> answer;
    return answer;
}

// "Name|*.a;*.b|..." split into the names, Qt's "Name (*.a *.b)" and the
// first pattern of each type. The dialog shows only the names; "*.*" means
// every file, with or without a dot.
struct FileTypes {
    QStringList names;
    QStringList nameFilters;
    QStringList firstPatterns;
};

FileTypes fileTypesFrom(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    FileTypes types;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        types.names.append(parts[i]);
        types.nameFilters.append(parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
        types.firstPatterns.append(patterns.value(0));
    }
    return types;
}

// The dialog reports a type by the name it shows (the pattern part hidden),
// or by the whole filter; -1 for neither.
int typeIndex(const QStringList& names, const QStringList& nameFilters, const QString& reported)
{
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].simplified() == reported.simplified() || nameFilters[i] == reported)
            return i;
    }
    return -1;
}

// Qt's dialog accepts a name in a folder that does not exist; the path must
// exist, so it stays open and says so, as it does itself for a missing file.
// The folder is looked up as written: "missing/../name" reaches its name only
// through a folder that is not there, whatever a cleaned path would say.
class PathMustExistDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override;
};

void PathMustExistDialog::accept()
{
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QString folder = QFileInfo(files.first()).path();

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
    : m_open(openFileDialog), m_defaultExt(defaultExt), m_parent(parent)
{
    FileTypes types = fileTypesFrom(filter);
    m_names = std::move(types.names);
    m_nameFilters = std::move(types.nameFilters);
    m_firstPatterns = std::move(types.firstPatterns);
}

int CFileDialog::DoModal()
{
    if (std::optional<Answer> answer = std::exchange(nextAnswer(), std::nullopt)) {
        m_path = answer->path;
        m_filterIndex = answer->filterIndex;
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
    dialog.setDefaultSuffix(ExtensionOf(0));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [this, &dialog](const QString& type) {
        dialog.setDefaultSuffix(ExtensionOf(typeIndex(m_names, m_nameFilters, type)));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_path = dialog.selectedFiles().first();
    m_filterIndex = std::max(0, typeIndex(m_names, m_nameFilters, dialog.selectedNameFilter()));
    return IDOK;
}

QString CFileDialog::GetPathName() const { return m_path; }

int CFileDialog::GetFilterIndex() const { return m_filterIndex; }

QString CFileDialog::ExtensionOf(int filterIndex) const
{
    // "*.gpl" names one extension; "*", "*.*" or "*.p?" none.
    const QString pattern = m_firstPatterns.value(filterIndex);
    const QString extension = pattern.mid(2);
    const bool single =
        pattern.startsWith(QLatin1String("*.")) && !extension.isEmpty()
        && std::none_of(extension.begin(), extension.end(), [](QChar c) { return QStringLiteral("*?[").contains(c); });
    return single ? extension : m_defaultExt;
}

void CFileDialog::SetNextAnswer(const QString& path, int filterIndex) { nextAnswer() = Answer{path, filterIndex}; }
