// One scene of the shell's timeline: its content file, its clip classes and its frame scripts.
#pragma once

#include "scenery/Builder.h"
#include "shell/Session.h"

namespace shell {

class CourseShell;

namespace scene {
inline constexpr const char* kLogin = "login";
inline constexpr const char* kMain = "main";
inline constexpr const char* kUnit = "unidad1";
inline constexpr const char* kHost = "LOAD";
} // namespace scene

// The opening and the building of the unit menu are long runs of frames that nobody should wait for.
inline constexpr int kHurriedFrameRate = 300;

class Screen {
public:
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

protected:
    Screen(CourseShell& shell, const char* scene, stage::FrameSpan frames, const std::string& file);
    ~Screen() = default;

    // Puts the file's props on the scene's frames. The screen's clip classes must be defined by then.
    void placeProps();
    // Defines the class of `popupSalir`, whose yes runs `exitApp`.
    void defineExitConfirm(stage::Script exitApp);
    void wireExitButton() const;
    // Tells the platform that the pupil is leaving, and quits whatever comes of that.
    void SalirConexionAPP() const;
    // The avatar, the greeting and the school.
    void showPupil() const;

    bool onShow() const;
    void show(Message message) const;
    void onClick(std::string_view instance, stage::Script action) const;

    CourseShell& shell_;
    Session& session_;
    scenery::Data content_;
    scenery::Builder builder_;

private:
    stage::FrameSpan frames_;
};

} // namespace shell
