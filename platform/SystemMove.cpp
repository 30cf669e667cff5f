#include "platform/SystemMove.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <QWindow>

// "wayland", "wayland-egl", ...; plugin names match whatever their case.
bool usesSystemMove(const QString& platformName)
{
    return platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

bool startCompositorMove(QWidget* widget)
{
    if (!widget || !usesSystemMove(QGuiApplication::platformName()))
        return false;
    // A refusal (no press under way) leaves nothing to fall back on here.
    if (QWindow* window = widget->window()->windowHandle())
        window->startSystemMove();
    return true;
}
