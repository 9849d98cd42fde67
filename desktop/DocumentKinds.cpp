#include "desktop/DocumentKinds.h"

#include "pages/narrated/NarratedPage.h"

namespace desktop {

shell::DocumentClasses documentKinds() {
    shell::DocumentClasses kinds;

    for (const char* name : {"OpeningPage", "DialoguePage", "ClosingPage"})
        kinds.define<pages::NarratedPage>(name);

    return kinds;
}

} // namespace desktop
