#pragma once

#include <QString>

class QWidget;

// The file dialog of "Reference colours…", from the menu and the options
// dialog alike: every kind a reference file can be. The chosen file's
// absolute path, empty on Cancel.
QString askReferenceFile(QWidget* parent);
