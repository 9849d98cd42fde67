#include "tests/support/OnShow.h"

#include <QColor>

namespace tests {
namespace {

// Paper, and what differs from it too little to be seen against it.
constexpr QRgb kPaper = 0xFFFDF7;
constexpr int kUnseenDifference = 12;
// Less than this share of the band drawn in anything but paper leaves a stage on which the pupil sees nothing.
constexpr double kLeastDrawnShare = 0.01;

bool isPaper(QRgb pixel) {
    const auto near = [](int one, int other) { return std::abs(one - other) <= kUnseenDifference; };
    return near(qRed(pixel), qRed(kPaper)) && near(qGreen(pixel), qGreen(kPaper)) && near(qBlue(pixel), qBlue(kPaper));
}

} // namespace

std::vector<std::string> faultsOnShow(Pilot& pilot) {
    std::vector<std::string> faults;
    checkBareStage(pilot, faults);
    return faults;
}

// A stage that holds nothing but paper between a page's title and its page bar (on a screen of the shell, in the same
// band): no backdrop, picture, figure or text. Judged from the painted pixels, since they are what the pupil sees.
void checkBareStage(Pilot& pilot, std::vector<std::string>& faults) {
    const QImage& picture = pilot.glance();
    const double scale = picture.width() / stage::kStageRect.width;
    const int top = static_cast<int>(std::ceil(kStageBand.y * scale));
    const int bottom = static_cast<int>((kStageBand.y + kStageBand.height) * scale);
    int drawn = 0;
    for (int row = top; row < bottom; ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        drawn += static_cast<int>(
            std::count_if(pixels, pixels + picture.width(), [](QRgb pixel) { return !isPaper(pixel); }));
    }
    if (drawn < kLeastDrawnShare * picture.width() * (bottom - top))
        faults.emplace_back("the stage is bare");
}

} // namespace tests
