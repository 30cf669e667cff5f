#pragma once

#include "mixer/Color.h"
#include "picker/ScreenPicker.h"

#include <QObject>

class PortalPicker;
class QWidget;

// Picking a colour from the screen, in the way the platform allows: on
// Wayland through the desktop portal, elsewhere by reading the screen.
class ColorPicker final : public QObject {
    Q_OBJECT
public:
    explicit ColorPicker(QWidget* owner);

    // Starts a pick, unless one is under way. codeStyle: how the colour's code
    // is written while picking, as formatColorCode takes it; templateText:
    // the selected template's text of a colour, shown beside it.
    void start(huemix::CodeStyle codeStyle, TemplateText templateText);
    bool isPicking() const;

signals:
    void picked(huemix::Color color);
    // Taken with a key 1 to 5 (only where the screen is read): template 0 to 4.
    void pickedForCopy(huemix::Color color, int templateIndex);
    // Ended by the user, nothing picked.
    void cancelled();
    // This desktop offers no way to pick.
    void unavailable();

private:
    QWidget* m_owner;
    ScreenPicker* m_screenPicker = nullptr;
    PortalPicker* m_portalPicker = nullptr;
};
