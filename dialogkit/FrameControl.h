#pragma once

#include <QWidget>

// Frames of a dialog template: outlines only, never a fill, so whatever the
// dialog draws inside (the preview, the palette cells) keeps its exact colour.
// Mouse presses fall through to the dialog; frames lie beneath the controls.
class FrameControl final : public QWidget {
    Q_OBJECT
public:
    enum Kind { White, Group, EtchedLine };

    FrameControl(Kind kind, QString title, QWidget* parent);

    QString title() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawEtched(QPainter& painter, const QRect& box) const;
    void drawTitle(QPainter& painter) const;

    Kind m_kind;
    QString m_title;
};
