#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The common save and open dialogs. Filters come as "Name|patterns|...||",
// the first type chosen at the start; a name typed without an extension gets
// the chosen type's (that of its first pattern "*.ext"), or the default one
// under a type of no single extension; saving over a file asks nothing; the
// open dialog accepts only an existing file.
class CFileDialog final {
public:
    CFileDialog(bool openFileDialog, const QString& defaultExt, const QString& filter, QWidget* parent);

    // IDOK with a chosen file, IDCANCEL otherwise.
    int DoModal();
    QString GetPathName() const;
    // The type chosen when the dialog closed: its place in the filter, from 0.
    int GetFilterIndex() const;

    // For tests: the next dialog answers with this path and type without
    // showing itself; an empty path answers Cancel.
    static void SetNextAnswer(const QString& path, int filterIndex = 0);

private:
    // The extension a name typed under the type gets.
    QString ExtensionOf(int filterIndex) const;

    bool m_open;
    QString m_defaultExt;
    QStringList m_names;       // as the type list shows them
    QStringList m_nameFilters; // as Qt takes them
    QStringList m_firstPatterns;
    QWidget* m_parent;
    QString m_path;
    int m_filterIndex = 0;
};
