#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"
#include "picker/TemplateText.h"

#include <QObject>

class FrozenPicker;
class PortalPicker;
class ScreenPicker;
class QWidget;

// Picking a colour from the screen, one pick a start, in the way the
// platform allows: where the screen can be read (X11), live, with the loupe
// beside the pointer; on Wayland on a picture of the screen taken at the
// start (the compositor's screen copy, else the desktop portal's
// Screenshot), else through the portal's own picker.
class ColorPicker final : public QObject {
    Q_OBJECT
public:
    explicit ColorPicker(QWidget* owner);

    // Starts a pick, unless one is under way. codeStyle: how the colour's code
    // is written while picking, as formatColorCode takes it; templateText:
    // the selected template's text of a colour, shown beside it; reference:
    // the nearest reference colour's text, set where there are reference
    // colours (the loupe then shows it, and names it after the rest).
    void start(huemix::CodeStyle codeStyle, TemplateText templateText, ReferenceText reference = {});
    bool isPicking() const;

    // The side of the square whose mean a pick takes (AreaAverage.h): kept
    // from pick to pick; +, - and the wheel change it during a pick.
    int areaSide() const;
    void setAreaSide(int side);

signals:
    void picked(huemix::Color color);
    // Taken with a key 1 to 5 (not by the desktop's own picker): template 0 to 4.
    void pickedForCopy(huemix::Color color, int templateIndex);
    // Ended by the user, nothing picked.
    void cancelled();
    // This desktop offers no way to pick.
    void unavailable();
    // Changed by the user during a pick.
    void areaSideChanged(int side);
    // The aim rested a moment (the loupe's settle) on this colour; loupe: the
    // window that shows the loupe.
    void aimRested(QWidget* loupe, huemix::Color color);

private:
    void startScreenPicker(huemix::CodeStyle codeStyle, TemplateText templateText, ReferenceText reference);
    void startFrozenPicker(huemix::CodeStyle codeStyle, TemplateText templateText, ReferenceText reference);
    void startPortalPicker();
    void onSideChanged(int side);

    QWidget* m_owner;
    int m_side;
    ScreenPicker* m_screenPicker = nullptr;
    FrozenPicker* m_frozenPicker = nullptr;
    PortalPicker* m_portalPicker = nullptr;
};
