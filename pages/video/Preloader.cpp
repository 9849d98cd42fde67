/*
 * Stops the page on frame 1 and shows the loaded percentage at each frame event, until loading is
 * complete and the page plays on.
 */
#include "pages/video/Preloader.h"

#include "stage/Stage.h"
#include "stage/TextField.h"

namespace pages {
namespace {

constexpr std::string_view kHandler = "loading";

void loading(stage::Clip& page) {
    const auto [loaded, total] = page.stage().loadProgress;
    // A total of 0 shows 0% without dividing; if nothing is loaded either, the page plays on at
    // once.
    const int percent = total > 0 ? static_cast<int>(loaded / total * 100) : 0;
    page.get<stage::Clip>("barrra_mc").gotoAndStop(percent);
    page.get<stage::TextField>("loader_txt").setText(std::to_string(percent) + '%');
    if (loaded == total) {
        page.play();
        // Otherwise each later frame event would call play() again and undo the page's own stops.
        page.off(stage::Event::frame, kHandler);
    }
}

} // namespace

void addPreloader(stage::Clip& page, const scenery::Builder& builder) {
    page.place({{1, 1}, builder.widget("preloader")});
    page.onFrame(1, [&page] {
        page.stop();
        page.on(
            stage::Event::frame, [&page] { loading(page); }, kHandler);
    });
}

} // namespace pages
