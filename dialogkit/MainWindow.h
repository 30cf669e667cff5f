#pragma once

class QWidget;

// The application's main window: the main dialog while it runs.
QWidget* AfxGetMainWnd();
void SetMainWnd(QWidget* window);
