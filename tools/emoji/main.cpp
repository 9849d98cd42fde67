// emojimaker ICONS_JSON FOLDER: writes each picture of an icon set as an SVG file.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    try {
        if (argc != 3)
            throw std::runtime_error("usage: emojimaker ICONS_JSON FOLDER");
        const auto set = nlohmann::json::parse(std::ifstream(argv[1]));
        const std::filesystem::path folder = argv[2];
        std::filesystem::create_directories(folder);
        for (const auto& [name, icon] : set.at("icons").items()) {
            std::ofstream file(folder / (name + ".svg"));
            file << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )" << icon.value("width", set.at("width"))
                 << ' ' << icon.value("height", set.at("height")) << "\">" << icon.at("body").get<std::string>()
                 << "</svg>\n";
            if (!file.flush())
                throw std::runtime_error("cannot write the picture " + name);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
