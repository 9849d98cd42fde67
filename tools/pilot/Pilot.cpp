#include "tools/pilot/Pilot.h"

#include "desktop/Painter.h"
#include "stage/InputField.h"

#include <fstream>
#include <sstream>

namespace tools {
namespace {

using stage::Node;
using stage::Point;

std::string contentsOf(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::string nameIn(const std::string& path) {
    return path.substr(path.find('/') + 1);
}

} // namespace

std::string moduleButtonFor(const std::string& path) {
    const std::string name = nameIn(path);
    if (const auto page = shell::PageCode::parse(name))
        return "btn_leccion" + std::to_string(page->lesson);
    return name.starts_with("evaluacion") ? std::string("btn_quiz") + name.back() : "btn_posttest1";
}

Pilot::Pilot(const PilotSettings& settings)
    : standin_(settings.locator.empty() ? std::make_unique<StandinProcess>() : nullptr), random_(settings.seed),
      network_(
          contentsOf(settings.trustFile.empty() && standin_ ? StandinProcess::certificateFile() : settings.trustFile)),
      program_({clock, random_, wire_, sound, storage, window, films_, debug}, typeface_,
               standin_ ? standin_->locator() : settings.locator, settings.data) {}

Pilot::~Pilot() = default;

void Pilot::run(double seconds) {
    constexpr double kShortestStepMs = 1e-3;
    const double end = clock.now + seconds * 1000;
    wire_.settle();
    while (clock.now < end && !window.hasQuit) {
        clock.now = std::min(end, clock.now + std::max(kShortestStepMs, stage().msUntilNextEvent()));
        beforeStep();
        stage().advance();
        afterStep();
        wire_.settle();
        window.settle();
    }
}

void Pilot::runFrames(int frames) {
    if (stage().frameRate() == 0)
        return run(1.0 * frames / stage::kUsualFrameRate);
    const std::uint64_t last = stage().ticks() + static_cast<std::uint64_t>(frames);
    while (stage().ticks() < last && stage().frameRate() > 0 && !window.hasQuit)
        run(std::max(stage().msUntilNextEvent(), 1e-3) / 1000);
}

void Pilot::runUntil(const std::function<bool()>& condition, double mostSeconds) {
    const double end = clock.now + mostSeconds * 1000;
    wire_.settle();
    while (!condition()) {
        if (clock.now >= end || window.hasQuit) {
            const stage::Clip* open = document();
            const stage::Clip& shown = open != nullptr ? *open : static_cast<stage::Clip&>(shell());
            throw std::runtime_error("waited in vain, in " + scene() + ' ' + documentPath() + " at frame " +
                                     std::to_string(shown.currentFrame()));
        }
        runFrames(1);
    }
}

Node* Pilot::find(std::string_view pathEnd) {
    const std::string wanted = '.' + std::string(pathEnd);
    const std::string_view name = pathEnd.substr(pathEnd.rfind('.') + 1);
    Node* found = nullptr;
    stage().root().visit([&](Node& node) {
        if (node.name == name && node.shown() && ('.' + node.path()).ends_with(wanted))
            found = &node;
    });
    return found;
}

std::string Pilot::textOf(std::string_view pathEnd) {
    return get<stage::TextField>(pathEnd).shownText();
}

bool Pilot::shows(std::string_view words) {
    return std::ranges::any_of(stage().root().all<stage::TextField>(), [words](const stage::TextField* field) {
        return field->shown() && field->shownText().find(words) != std::string::npos;
    });
}

Point Pilot::aimAt(const Node& node) {
    const stage::Rect box = node.bounds();
    for (const double down : {0.5, 0.25, 0.75}) {
        for (const double across : {0.5, 0.25, 0.75}) {
            const Point point{box.x + box.width * across, box.y + box.height * down};
            if (const Node* hit = stage().nodeAt(point); hit != nullptr && node.holds(*hit))
                return point;
        }
    }
    return box.center();
}

void Pilot::click(Point point) {
    stage().pressPointer(point);
    stage().releasePointer(point);
}

void Pilot::drag(Point from, Point to) {
    stage().pressPointer(from);
    stage().movePointer((from + to) * 0.5);
    stage().releasePointer(to);
}

void Pilot::typeLogin(const std::string& user, const std::string& password) {
    runUntil([this] { return shell().currentFrame() == shell::LoginScreen::kFormFrame; });
    run(0.5);
    for (const auto& [field, text] : {std::pair{"user", user}, {"pass", password}}) {
        click(field);
        key(stage::Key::selectAll);
        type(text);
    }
    click("login_btn");
}

void Pilot::logIn(const std::string& user) {
    typeLogin(user, user);
    runUntil([this] { return scene() == shell::scene::kMain; }, 1);
    run(1);
}

void Pilot::openUnitMenu() {
    if (find("popMensajePlataforma_mc.cerrar_btn") != nullptr)
        click("popMensajePlataforma_mc.cerrar_btn");
    if (scene() == shell::scene::kMain)
        click("btn_unidad");
    runUntil([this] { return shell().currentFrame() == shell::UnitMenu::kBuiltFrame; }, 5);
}

void Pilot::open(const std::string& path) {
    if (scene() == shell::scene::kLogin)
        logIn();
    if (scene() == shell::scene::kHost)
        shell().host().exitMovie({});
    openUnitMenu();

    const std::string name = nameIn(path);
    click(moduleButtonFor(path));
    if (scene() == shell::scene::kHost && shell::PageCode::parse(name))
        shell().host().goMovie(name);
    wire_.settle();
    // A bare code names the document wherever it lies; a path names its folder too.
    if (documentPath() != path && nameIn(documentPath()) != path)
        throw std::runtime_error(path + " did not open");
}

QImage Pilot::shot(QSize size) {
    desktop::Painter painter(typeface_);
    painter.fitInto(size);
    painter.update(stage());
    return painter.picture();
}

const QImage& Pilot::glance() {
    constexpr QSize kGlanceSize{245, 140}; // a quarter of the stage each way
    if (!glancer_) {
        glancer_ = std::make_unique<desktop::Painter>(typeface_);
        glancer_->fitInto(kGlanceSize);
    }
    glancer_->update(stage());
    return glancer_->picture();
}

} // namespace tools
