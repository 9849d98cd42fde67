/*
 * Runs an Xvfb server and the program as child processes, works them through xdotool, and reads
 * the outcome from the server's screen file and over xcb. The constructor brings up the server and
 * fills the environment that the helper tools share; the program sees only what was set before
 * start(). Points on the stage become screen pixels by way of the window id and geometry that
 * findWindow() caches and resize() refreshes. Two xcb connections, one for the pointer's picture
 * and one for overheard requests, open on demand and last until the destructor.
 */
#include "tools/pilot/RealWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <cstring>

namespace tools {
namespace {

// The server is started with this size and screenPixel() computes file offsets from it, so the two
// cannot drift apart.
constexpr QSize kScreen(1920, 1080);
constexpr int kBytesPerPixel = 4;

} // namespace

// The condition is tested before the deadline, so it runs at least once, and whatever it throws
// passes straight to the caller; start() relies on that to report a program that has ended.
void waitFor(const std::string& what, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(std::chrono::seconds(120));
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error("waited in vain for " + what);
        QThread::msleep(5);
    }
}

int RealWindow::platformPort() {
    return UNIT4_STANDIN_PORT;
}

RealWindow::RealWindow() {
    const QString screen = QString("%1x%2x24").arg(kScreen.width()).arg(kScreen.height());
    // With -displayfd the server picks a free display and writes its number to standard output.
    // Without -noreset it would reset whenever its last client left, as each short run of a tool
    // may be, and lose the keyboard layout set below.
    server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", screen, "-fbdir", home_.path()});
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead())
            throw std::runtime_error("Xvfb did not start");
    }
    // The line still has its newline, hence the trimming: "99\n" becomes ":99".
    environment_.insert("DISPLAY", ':' + QString(server_.readLine().trimmed()));
    // The environment began empty, so the program inherits none of the caller's settings except
    // the PATH copied below.
    environment_.insert("LANG", "C.UTF-8");
    environment_.insert("HOME", home_.path());
    environment_.insert("XDG_RUNTIME_DIR", home_.path());
    environment_.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
    // Under the sanitizers, a leak at the end fails the program; those of the system are not its own.
    environment_.insert("LSAN_OPTIONS", QString("suppressions=") + SYSTEM_LEAKS_FILE);
    run("setxkbmap", {"es"});
}

namespace {

// Costs a round trip to the server. The 0 lets the server create an atom that does not exist yet;
// without a reply the result is XCB_ATOM_NONE.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply); // NOLINT(cppcoreguidelines-no-malloc): the library's own
    return found;
}

} // namespace

// Has to come before askedForFullScreen(), which reads from this connection; requests sent earlier
// are not heard.
void RealWindow::overhearFullScreen() {
    overhearing_ = xcb_connect(environment_.value("DISPLAY").toLocal8Bit().constData(), nullptr);
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(overhearing_)).data->root;
    // The requests go to the root window, for whoever listens to its structure.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(overhearing_, root, XCB_CW_EVENT_MASK, &mask);
    // xcb buffers its requests; left in the buffer, the new mask would not yet hold when the
    // program sends its first message.
    xcb_flush(overhearing_);
}

// Empties the queue of waiting events without blocking. The last answer is kept between calls, so
// a call that finds nothing new repeats it, and the result is empty until a first request has been
// heard.
std::optional<bool> RealWindow::askedForFullScreen() {
    const xcb_atom_t state = atomNamed(overhearing_, "_NET_WM_STATE");
    const xcb_atom_t full = atomNamed(overhearing_, "_NET_WM_STATE_FULLSCREEN");
    while (xcb_generic_event_t* event = xcb_poll_for_event(overhearing_)) {
        // The top bit marks an event sent by another client, as these are: 161 masked with 0x7F
        // gives 33, the client message.
        if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) { // NOLINT(readability-magic-numbers)
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event); // NOLINT
            const std::uint32_t* words = message->data.data32;
            // Word 0 holds the action, where 1 adds the state and 0 removes it. One message may
            // change two states, so full screen can be named in word 1 or word 2.
            if (message->type == state && (words[1] == full || words[2] == full))
                askedForFullScreen_ = words[0] == 1;
        }
        std::free(event); // NOLINT(cppcoreguidelines-no-malloc): the library's own
    }
    return askedForFullScreen_;
}

// The program ends before the server, so that it still has a display while it shuts down. Waiting
// for both also matters for the temporary folder, which is removed only afterwards and holds the
// server's screen file.
RealWindow::~RealWindow() {
    for (xcb_connection_t* connection : {overhearing_, display_}) {
        if (connection != nullptr)
            xcb_disconnect(connection);
    }
    for (QProcess* process : {&program_, &server_}) {
        process->terminate();
        process->waitForFinished();
    }
}

// Of several calls the last one wins: "/a" and then "/b" gives "/b:/a:" and the rest.
void RealWindow::putFirstOnPath(const QString& folder) {
    environment_.insert("PATH", folder + ':' + environment_.value("PATH"));
}

void RealWindow::askForDebugOutput() {
    programName_ = "unit4-debug";
}

void RealWindow::setVariable(const QString& name, const QString& value) {
    environment_.insert(name, value);
}

void RealWindow::start() {
    program_.setProcessEnvironment(environment_);
    program_.setWorkingDirectory(home_.path());
    program_.start(QCoreApplication::applicationDirPath() + '/' + programName_, {});
    waitFor("the window", [this] {
        // A program that has ended will show nothing: say why at once, in its own words.
        if (program_.state() == QProcess::NotRunning)
            throw std::runtime_error("the program ended before its window showed anything: " +
                                     program_.readAllStandardError().toStdString());
        // Looks at pixel (640, 360), which the window has to cover. screenPixel() also gives black
        // when it cannot read the file, so that too just means waiting on.
        return screenPixel({kScreen.width() / 3, kScreen.height() / 3}) != Qt::black;
    });
}

// Blocks until the tool has ended. A tool that does not start, takes too long or returns a code
// other than 0 throws, with its standard error in the message.
QString RealWindow::run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput().trimmed();
}

void RealWindow::findWindow() {
    window_ = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program_.processId())});
    // xdotool's keys go to whichever window has the focus, and with no window manager here it is
    // this call that hands it over.
    const QString report = run("xdotool", {"windowfocus", window_, "getwindowgeometry", "--shell", window_});
    const auto value = [&report](const QString& name) {
        // The newline before the name ties it to the start of a line, so X cannot match inside
        // another name. The report's first line, which run() leaves without one, is the window's
        // id and is not asked for. A missing value reads as 0.
        return QRegularExpression('\n' + name + "=(-?\\d+)").match(report).captured(1).toInt();
    };
    geometry_ = {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

void RealWindow::resize(QSize size) {
    // The first search supplies the id to resize, the second the geometry that onScreen() needs
    // afterwards.
    findWindow();
    run("xdotool", {"windowsize", "--sync", window_, QString::number(size.width()), QString::number(size.height())});
    findWindow();
}

QPoint RealWindow::onScreen(stage::Point point) {
    if (window_.isEmpty())
        findWindow();
    // The stage keeps its proportions and sits in the middle of the window. In a window twice its
    // width and three times its height the scale is 2, and a point 10 right of the stage's middle
    // lands 20 pixels right of the window's.
    const double scale =
        std::min(geometry_.width() / stage::kStageRect.width, geometry_.height() / stage::kStageRect.height);
    const stage::Point fromMiddle = (point - stage::kStageRect.center()) * scale;
    return (QRectF(geometry_).center() + QPointF(fromMiddle.x, fromMiddle.y)).toPoint();
}

// Only builds the arguments, so that click() and drag() can chain several steps into one run of
// xdotool.
QStringList RealWindow::moveTo(stage::Point point) {
    const QPoint target = onScreen(point);
    return {"mousemove", QString::number(target.x()), QString::number(target.y())};
}

// The picture of the pointer as the server draws it, with its hot spot.
QByteArray RealWindow::pointerShape() {
    if (display_ == nullptr) {
        display_ = xcb_connect(environment_.value("DISPLAY").toLocal8Bit().constData(), nullptr);
        // The extension answers only a client that has told it which version it speaks.
        // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): the library's own
        std::free(xcb_xfixes_query_version_reply(display_, xcb_xfixes_query_version(display_, 4, 0), nullptr));
    }
    xcb_xfixes_get_cursor_image_reply_t* reply =
        xcb_xfixes_get_cursor_image_reply(display_, xcb_xfixes_get_cursor_image(display_), nullptr);
    if (reply == nullptr)
        throw std::runtime_error("the X server tells nothing of the pointer");
    QByteArray shape;
    // Size and hot spot go in front of the pixels, so that two pictures with equal pixels still
    // differ if either of these does.
    for (const std::uint16_t number : {reply->width, reply->height, reply->xhot, reply->yhot})
        shape.append(QByteArray::number(number) + ' ');
    shape.append(reinterpret_cast<const char*>(xcb_xfixes_get_cursor_image_cursor_image(reply)), // NOLINT
                 static_cast<qsizetype>(xcb_xfixes_get_cursor_image_cursor_image_length(reply)) * kBytesPerPixel);
    std::free(reply); // NOLINT(cppcoreguidelines-no-malloc): the library's own
    return shape;
}

bool RealWindow::offersAClick(stage::Point point) {
    // The pointer's plain shape is the one that it keeps over the stage's corner, where nothing takes a click.
    if (restingPointer_.isEmpty()) {
        move({1, 1});
        // The shape may lag behind the move, so it counts as settled only when two readings 50 ms
        // apart agree.
        waitFor("the pointer at rest", [this] {
            const QByteArray before = pointerShape();
            QThread::msleep(50); // NOLINT(readability-magic-numbers): a few of the window's steps
            restingPointer_ = pointerShape();
            return restingPointer_ == before;
        });
    }
    move(point);
    // Any shape other than the resting one counts; no particular hand is looked for.
    return pointerShape() != restingPointer_;
}

void RealWindow::move(stage::Point point) {
    run("xdotool", moveTo(point));
}

void RealWindow::click(stage::Point point) {
    run("xdotool", moveTo(point) + QStringList{"click", "1"});
}

void RealWindow::drag(stage::Point from, stage::Point to) {
    // A single run keeps the order: the button goes down at the start, stays down during the
    // second move and is released at the end.
    run("xdotool", moveTo(from) + QStringList{"mousedown", "1"} + moveTo(to) + QStringList{"mouseup", "1"});
}

void RealWindow::keys(const QStringList& names) {
    run("xdotool", QStringList{"key"} + names);
}

void RealWindow::holdKey(const QString& name) {
    constexpr int kHeldMs = 1500; // past the keyboard's delay before it repeats, and several repeats
    run("xdotool", {"keydown", name});
    QThread::msleep(kHeldMs);
    run("xdotool", {"keyup", name});
}

// Only asks the program to close, and does not wait for it to end.
void RealWindow::close() {
    if (window_.isEmpty())
        findWindow();
    xcb_connection_t* connection = xcb_connect(environment_.value("DISPLAY").toLocal8Bit().constData(), nullptr);
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply); // NOLINT(cppcoreguidelines-no-malloc): the library's own
        return found;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32; // NOLINT(readability-magic-numbers): words of 32 bits
    message.window = window_.toUInt();
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message)); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    // A round trip before leaving: the server may drop what a client sent just before it went away.
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): the library's own
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}

QColor RealWindow::colorAt(stage::Point point) {
    return screenPixel(onScreen(point));
}

// The server keeps its screen in a file that ends with the pixels.
QColor RealWindow::screenPixel(QPoint point) const {
    QFile screen(home_.filePath("Xvfb_screen0"));
    // Counted from the end, so the length of the file's header need not be known. Pixel (0, 0)
    // lies 1080 * 1920 = 2073600 pixels before the end, and (1919, 1079) lies 1.
    const qint64 fromEnd = qint64{kScreen.height() - point.y()} * kScreen.width() - point.x();
    QRgb pixel = 0;
    if (screen.open(QIODevice::ReadOnly) && screen.seek(screen.size() - fromEnd * kBytesPerPixel))
        screen.read(reinterpret_cast<char*>(&pixel), kBytesPerPixel);
    // fromRgb() ignores the top byte, so the padding in each four-byte pixel does no harm.
    return QColor::fromRgb(pixel);
}

} // namespace tools
