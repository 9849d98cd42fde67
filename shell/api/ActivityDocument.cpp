/*
 * Builds a document from its content file: load() reads the file, make() picks the factory by the
 * file's "class" entry, and the constructor reads the rest. Mistakes are reported through the
 * piece of data that holds them.
 */
#include "shell/api/ActivityDocument.h"

namespace shell {

ActivityDocument::ActivityDocument(const DocumentSource& source, int frames)
    : Clip(frames), path_(source.path), shell_(source.shell), builder_(source.library) {
    // The frame count is already set by the Clip base, and readFrame() needs it to check each
    // label: with 12 frames, 0 and 13 are refused.
    for (const auto& [label, frame] : source.data.find("labels").entries())
        setLabel(label, readFrame(frame));
}

void ActivityDocument::showWayOut(stage::Node& button, bool open) {
    constexpr double kDimmed = 0.35;
    button.handCursor = open;
    button.alpha = open ? 1 : kDimmed;
}

int ActivityDocument::readFrame(const scenery::Data& number) const {
    const int frame = number.integer();
    if (frame < 1 || frame > totalFrames())
        number.fail("the document has frames 1 to " + std::to_string(totalFrames()));
    return frame;
}

std::string ActivityDocument::readLabel(const scenery::Data& label) const {
    if (frameOf(label.text()) == 0)
        label.fail("nothing defines the label \"" + label.text() + '"');
    return label.text();
}

std::unique_ptr<ActivityDocument> DocumentClasses::load(const std::string& path, const scenery::Library& library,
                                                        ShellApi& shell) const {
    return make({path, library.load(path), library, shell});
}

std::unique_ptr<ActivityDocument> DocumentClasses::make(const DocumentSource& source) const {
    const scenery::Data name = source.data["class"];
    const auto factory = factories_.find(name.text());
    // fail() must not return here, since the next step calls through the iterator.
    if (factory == factories_.end())
        name.fail("there is no document class \"" + name.text() + '"');
    auto document = factory->second(source);
    // This has to follow the constructor, which does the reading.
    source.data.checkAllRead();
    return document;
}

} // namespace shell
