// The real program in a real window, on an X server of its own, worked by real pointer and key events.
#pragma once

#include "stage/Geometry.h"

#include <QColor>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <functional>
#include <optional>

struct xcb_connection_t;

namespace tools {

// Asks again and again, in real time. Throws, naming what it waited for, when its patience runs out.
void waitFor(const std::string& what, const std::function<bool()>& condition);

class RealWindow {
public:
    // The port at which the program looks for the stand-in platform.
    static int platformPort();

    // Starts the server, with a Spanish keyboard.
    RealWindow();
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;
    ~RealWindow();

    // Puts a folder first on the path on which the program finds the desktop's helpers. Before start().
    void putFirstOnPath(const QString& folder);
    // Starts the program as a developer's build makes it, writing its debug output to its standard error. Before
    // start().
    void askForDebugOutput();
    // Sets a variable of the program's environment. Before start().
    void setVariable(const QString& name, const QString& value);
    // Starts the program, and returns as soon as its window shows something.
    void start();
    QProcess& program() { return program_; }

    void resize(QSize size);
    // With no window manager on this server, full screen is only asked for: the window's size stays. So the requests
    // are overheard, as a window manager would get them; this tells whether the last one asked for full screen.
    void overhearFullScreen();
    std::optional<bool> askedForFullScreen();
    // Moves the pointer there and tells whether it shows the pointing hand, which the program shows only over what
    // takes a click at once.
    bool offersAClick(stage::Point point);
    void move(stage::Point point);
    void click(stage::Point point);
    void drag(stage::Point from, stage::Point to);
    // X key names, as "dead_acute" or "ctrl+a".
    void keys(const QStringList& names);
    // Holds a key down for as long as the keyboard takes to send it again several times.
    void holdKey(const QString& name);
    // What the window manager sends when the window's close button is pressed.
    void close();
    QColor colorAt(stage::Point point);

private:
    QString run(const QString& program, const QStringList& arguments) const;
    void findWindow();
    QPoint onScreen(stage::Point point);
    QStringList moveTo(stage::Point point);
    QColor screenPixel(QPoint point) const;
    QByteArray pointerShape();

    xcb_connection_t* display_ = nullptr; // for the pointer's shape
    QByteArray restingPointer_;

    xcb_connection_t* overhearing_ = nullptr;
    std::optional<bool> askedForFullScreen_;
    QTemporaryDir home_;
    QProcess server_;
    QProcess program_;
    QString programName_ = "unit4";
    QProcessEnvironment environment_;
    QString window_;
    QRect geometry_;
};

} // namespace tools
