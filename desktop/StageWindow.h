// The program's window: it shows the stage as large as fits, keeps its time and hands it the pupil's input.
#pragma once

#include "desktop/Painter.h"

#include <QElapsedTimer>
#include <QRasterWindow>
#include <QTimer>

namespace desktop {

class StageWindow : public QRasterWindow, public stage::Window {
public:
    explicit StageWindow(const Typeface& typeface);

    // The stage must last until the event loop has ended.
    void present(stage::Stage& stage);

    void quit() override;
    void openInBrowser(const std::string& url, std::function<void(bool handed)> handed) override;
    bool fullScreen() const override { return windowState() == Qt::WindowFullScreen; }
    void setFullScreen(bool full) override { full ? showFullScreen() : showNormal(); }
    bool hasAccelerometer() const override { return false; }
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void step();
    void stepSoon();
    void pointerEvent(const QMouseEvent& event);
    void showCursor();
    // Where the picture lies, in the window's own units.
    QRectF pictureArea() const;

    stage::Stage* stage_ = nullptr;
    Painter painter_;
    QTimer timer_;
    QElapsedTimer sinceStep_;
    // The last key let go, and when: a held key comes again as a release and a press at one moment.
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

} // namespace desktop
