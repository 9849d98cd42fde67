// The application's own timeline. Its four scenes are the screens, and it owns all that lasts between them.
//
//   login (1-257) -> main (258) <-> unidad1 (259-373) <-> LOAD (374)
#pragma once

#include "shell/LoginScreen.h"
#include "shell/MainMenu.h"
#include "shell/MovieHost.h"
#include "shell/PageMarks.h"
#include "shell/UnitMenu.h"

namespace shell {

class CourseShell : public stage::Clip {
public:
    // Throws scenery::ContentError when a screen's content has a mistake.
    CourseShell(const scenery::Library& library, const DocumentClasses& classes, std::string locator);

    const scenery::Library& library() const { return library_; }
    Session& session() { return session_; }
    PageMarks& pageMarks() { return pageMarks_; }
    MovieHost& host() { return host_; }

    // Quits at once.
    void exitApp();

    // How the pupil may leave the program from what is on show. Every exit button and the window's close button
    // go by this one answer.
    enum class WayOut { atOnce, asked, refused };
    WayOut wayOut() const;
    void leave();

private:
    const scenery::Library& library_;
    Session session_;
    PageMarks pageMarks_;
    LoginScreen login_;
    MainMenu mainMenu_;
    UnitMenu unitMenu_;
    MovieHost host_;
};

} // namespace shell
