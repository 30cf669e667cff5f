#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The common save and open dialogs. Filters come as "Name|patterns|...||";
// a name typed without an extension gets the default one; saving over a file
// asks nothing; the open dialog accepts only an existing file.
class CFileDialog final {
public:
    CFileDialog(bool openFileDialog, const QString& defaultExt, const QString& filter, QWidget* parent);

    // IDOK with a chosen file, IDCANCEL otherwise.
    int DoModal();
    QString GetPathName() const;

    // For tests: the next dialog answers with this path without showing
    // itself; an empty path answers Cancel.
    static void SetNextAnswer(const QString& path);

private:
    bool m_open;
    QString m_defaultExt;
    QStringList m_nameFilters;
    QWidget* m_parent;
    QString m_path;
};
