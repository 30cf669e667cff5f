#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

class CMixerDlg;

// The program as it runs, on the offscreen platform unless another is asked
// for, with a settings folder of its own: never the user's settings.
class BenchEnvironment final {
public:
    BenchEnvironment(int& argc, char** argv);
    ~BenchEnvironment();

    QString settingsPath() const;
    // Makes the dialog the main window and shows it, as the program does.
    void show(CMixerDlg& dlg) const;

private:
    QTemporaryDir m_config;
    std::unique_ptr<QApplication> m_app;
};
