// Qt without a display, for the programs that measure and paint but open no window.
#pragma once

#include <QGuiApplication>

#include <array>
#include <string>

namespace tools {

class Headless {
    std::array<std::string, 3> words_{"unit4", "-platform", "offscreen"};
    std::array<char*, 4> arguments_{words_[0].data(), words_[1].data(), words_[2].data(), nullptr};
    int count_ = static_cast<int>(words_.size());
    QGuiApplication application_{count_, arguments_.data()};
};

} // namespace tools
