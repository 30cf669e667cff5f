#include "app/ReferenceFileDialog.h"

#include "dialogkit/DialogTemplate.h"
#include "dialogkit/FileDialog.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const char kReferenceTypes[] =
    QT_TRANSLATE_NOOP("CMixerDlg", "Reference colours (palettes, CSS, SCSS, Tailwind, design tokens)");
const char kAllFiles[] = QT_TRANSLATE_NOOP("CMixerDlg", "All files");
// Every palette format's, then the Tailwind v3 config's.
constexpr char kReferencePatterns[] =
    "*.gpl;*.ase;*.aco;*.soc;*.kpl;*.pal;*.css;*.scss;*.json;*.tokens;*.txt;*.pa;*.js;*.cjs;*.mjs;*.ts";

QString tr(const char* text) { return QCoreApplication::translate("CMixerDlg", text); }

} // namespace

QString askReferenceFile(QWidget* parent)
{
    const QString filter = tr(kReferenceTypes) + QLatin1Char('|') + QLatin1String(kReferencePatterns) + QLatin1Char('|')
                           + tr(kAllFiles) + QLatin1String("|*||");
    CFileDialog dialog(true, QString(), filter, parent);
    if (dialog.DoModal() != IDOK)
        return QString();
    return QFileInfo(dialog.GetPathName()).absoluteFilePath();
}
