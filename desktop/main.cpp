// Puts the program together: the real ports, the window, and the course on its stage.
#include "BuildSettings.h"
#include "desktop/DebugStream.h"
#include "desktop/FileStorage.h"
#include "desktop/Films.h"
#include "desktop/NetworkHttp.h"
#include "desktop/Program.h"
#include "desktop/SeededRandom.h"
#include "desktop/SoundCard.h"
#include "desktop/StageWindow.h"
#include "desktop/SystemClock.h"

#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>

#include <iostream>

namespace {

// When Qt finds no display it writes many lines and aborts. This says so in one.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    std::cerr << "unit4: cannot open a window: no display was found.\n";
    std::_Exit(EXIT_FAILURE);
}

int run() {
    desktop::SystemClock clock;
    desktop::DebugStream debug(std::cerr, desktop::kDebugOutput);
    desktop::SeededRandom random(std::random_device{}());
    desktop::NetworkHttp http(desktop::kTrustedCertificates);
    desktop::SoundBus sound;
    const desktop::SoundCard soundCard(sound);
    desktop::FileStorage storage(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    desktop::BackgroundFilms films;
    const desktop::Typeface typeface;
    desktop::StageWindow window(typeface);

    desktop::Program program({clock, random, http, sound, storage, window, films, debug}, typeface, desktop::kLocator);
    window.setTitle(QString::fromStdString(program.library().load("course")["title"].text()));
    window.setIcon(QIcon(QString::fromStdString(program.library().picture("ui/icon", {}))));
    window.present(program.stage());
    return QGuiApplication::exec();
}

} // namespace

int main(int, char** argv) {
    int nameOnly = 1; // not even Qt reads the command line
    qInstallMessageHandler(reportMissingDisplay);
    const QGuiApplication application(nameOnly, argv);
    qInstallMessageHandler(nullptr);
    QGuiApplication::setApplicationName("unit4");
    try {
        return run();
    } catch (const std::exception& error) {
        std::cerr << "unit4: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
