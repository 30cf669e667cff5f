#pragma once

class QSlider;

// The trackbar operations the dialogs use, over a QSlider that the dialog
// template created. Setting a position never notifies: the routine that sets
// positions refreshes the displays itself.
class CSliderCtrl final {
public:
    void Attach(QSlider* slider);
    QSlider* slider() const;

    int GetPos() const;
    void SetPos(int pos);
    void SetPageSize(int size);
    void SetRangeMax(int max, bool redraw);

private:
    QSlider* m_slider = nullptr;
};
