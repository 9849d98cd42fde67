#include "desktop/DocumentKinds.h"

#include "pages/narrated/NarratedPage.h"
#include "pages/video/ClipVideoPage.h"
#include "pages/video/VideoPage.h"

namespace desktop {

shell::DocumentClasses documentKinds() {
    shell::DocumentClasses kinds;

    for (const char* name : {"OpeningPage", "DialoguePage", "ClosingPage"})
        kinds.define<pages::NarratedPage>(name);
    kinds.define<pages::VideoPage>("VideoPage");
    kinds.define<pages::ClipVideoPage>("ClipVideoPage");

    return kinds;
}

} // namespace desktop
