/*
 * Holds the main window in a QPointer, so a destroyed window reads as null.
 */
#include "dialogkit/MainWindow.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> g_mainWindow;
}

QWidget* AfxGetMainWnd() { return g_mainWindow.data(); }

void SetMainWnd(QWidget* window) { g_mainWindow = window; }
