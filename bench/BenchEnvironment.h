#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

// The program as it runs, on the offscreen platform unless another is asked
// for, with a settings folder of its own: never the user's settings.
class BenchEnvironment final {
public:
    BenchEnvironment(int& argc, char** argv);
    ~BenchEnvironment();

    QString settingsPath() const;

private:
    QTemporaryDir m_config;
    std::unique_ptr<QApplication> m_app;
};
