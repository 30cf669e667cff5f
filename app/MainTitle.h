#pragma once

#include <QString>

// Sets the main window's caption; does nothing while there is no main window.
void SetMainTitle(QString text);
