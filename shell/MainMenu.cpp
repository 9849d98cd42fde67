/*
 * Sets the main menu up each time its frame is entered, with clips whose buttons were wired
 * beforehand in defineClips. The pupil's record, filled at login, decides whether the voice link
 * and the platform's message open. The avatar goes through the session, which the chooser writes
 * and both the menu and the chooser's next opening read.
 */
#include "shell/MainMenu.h"

#include "shell/AvatarChooser.h"
#include "shell/CourseShell.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

#include <algorithm>
#include <cctype>

namespace shell {
namespace {

// Removes every occurrence in one pass, so "a]]>b" without "]]>" gives "ab". The marker must not
// be empty, or the loop would never advance.
std::string without(std::string_view text, std::string_view marker) {
    std::string rest;
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker)) {
        rest += text.substr(0, at);
        text.remove_prefix(at + marker.size());
    }
    return rest += text;
}

// Adds a parameter ahead of any fragment, joined by '&' if a query is already there. With key "id"
// and value "7 b", "page?a=1#top" becomes "page?a=1&id=7%20b#top". Only the value is escaped, so
// the key must need no escaping.
std::string withQuery(std::string address, std::string_view key, std::string_view value) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    const std::size_t end = std::min(address.find('#'), address.size());
    std::string query = (address.find('?') < end ? '&' : '?') + std::string(key) + '=';
    for (const char letter : value) {
        const auto byte = static_cast<unsigned char>(letter);
        // Bytes from 0x80 up are escaped whatever the locale says of them, so a UTF-8 "é" becomes
        // %C3%A9. The unsigned byte also keeps isalnum from getting a negative number.
        if (byte < 0x80 && (std::isalnum(byte) != 0 || letter == '-' || letter == '_' || letter == '.'))
            query += letter;
        else
            query += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
    return address.insert(end, query);
}

} // namespace

MainMenu::MainMenu(CourseShell& shell) : Screen(shell, scene::kMain, {kFrame, kFrame}, "shell/main") {
    defineClips();
    placeProps();
    shell.onFrame(kFrame, [this] { enter(); });
}

void MainMenu::defineClips() {
    // Here a "yes" closes the session on the platform before quitting, while on the login screen
    // it quits directly.
    defineExitConfirm([this] { SalirConexionAPP(); });
    builder_.defineClip("AvatarChooser", [this] {
        return std::make_unique<AvatarChooser>([this](int avatar) { chooseAvatar(avatar); });
    });
    builder_.defineClip("PlatformMessageBox", [] {
        auto box = std::make_unique<Dialog>();
        box->closeOn("cerrar_btn");
        box->takeKeys({.escape = "cerrar_btn", .enter = "cerrar_btn"});
        return box;
    });
    builder_.defineClip("VoiceLink", [this] {
        auto link = std::make_unique<Dialog>();
        link->onClick("btn_url_voz", [this] { goURLVOZ(); });
        return link;
    });
    builder_.defineClip("MessagePopup", [] {
        auto popup = std::make_unique<MessagePopup>();
        popup->hideOnClose(Message::connectionError);
        return popup;
    });
}

void MainMenu::enter() {
    shell_.stage().setFrameRate(stage::kUsualFrameRate);
    // When a document is left, MovieHost::exitMovie goes to the scene named here.
    session_.targetMenu = scene::kMain;
    if (readsAs(session_.pupil.v_vozAPK, 1))
        shell_.get<Dialog>("url_voz_mc").open();
    if (readsAs(session_.pupil.v_mensajeAPK, 1)) {
        auto& box = shell_.get<Dialog>("popMensajePlataforma_mc");
        box.open();
        // The CDATA markers may arrive as part of the text, and are cut out before it is set as
        // HTML.
        box.get<stage::TextField>("cajaTexto")
            .setHtml(without(without(session_.pupil.v_contenido_mensajeAPK, "<![CDATA["), "]]>"));
    }
    wireExitButton();
    // The avatar is read at the click, so the chooser opens on the latest choice.
    onClick("avatar_popup_btn", [this] { shell_.get<AvatarChooser>("popAvatar_mc").openOn(session_.myAvatar); });
    onClick("btn_unidad", [this] { shell_.gotoAndStop(scene::kUnit); });
    showPupil();
    shell_.stop();
}

void MainMenu::chooseAvatar(int avatar) {
    session_.myAvatar = avatar;
    showPupil();
}

void MainMenu::goURLVOZ() const {
    const auto address = webAddress(session_.pupil.v_voz_urlAPK);
    if (!address)
        return show(Message::connectionError);
    // The answer may come after the pupil has left the main menu, whose popup then is gone, and says nothing.
    const stage::Ref popup(shell_.get<MessagePopup>("popMensajes"));
    shell_.stage().ports().window.openInBrowser(withQuery(*address, "id_usuario", session_.v_id_usuario),
                                                [popup](bool handed) {
                                                    if (!handed && popup)
                                                        popup->show(Message::connectionError);
                                                });
}

} // namespace shell
