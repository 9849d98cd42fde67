// A lesson page, a quiz or the post test: a timeline made from one content file by the class that the file names.
#pragma once

#include "scenery/Builder.h"
#include "shell/api/ShellApi.h"

namespace shell {

struct DocumentSource {
    std::string path; // as "U4/L3P1"
    scenery::Data data;
    const scenery::Library& library;
    ShellApi& shell;
};

// A document reads all of its file in its constructor, which is how the build checks it.
class ActivityDocument : public stage::Clip {
public:
    const std::string& documentPath() const { return path_; }
    // False while it holds work that the platform has not yet been sent and that leaving would lose.
    virtual bool mayBeLeft() const { return true; }
    // A way out, the host's exit or a document's home, as it stands while leaving is `open` or not: a closed one is
    // dim and shows no pointing hand, and still takes its click, which does nothing.
    static void showWayOut(stage::Node& button, bool open);

protected:
    // Reads the file's `labels`.
    ActivityDocument(const DocumentSource& source, int frames);

    ShellApi& shell() const { return shell_; }
    scenery::Builder& builder() { return builder_; }
    // A frame number of this timeline.
    int readFrame(const scenery::Data& number) const;
    // The name of one of its labels.
    std::string readLabel(const scenery::Data& label) const;

private:
    std::string path_;
    ShellApi& shell_;
    scenery::Builder builder_;
};

// The class space that all documents share. The first definition of a name stays in force.
class DocumentClasses {
public:
    template <class Document>
    void define(const std::string& name) {
        factories_.emplace(name, [](const DocumentSource& source) { return std::make_unique<Document>(source); });
    }

    // Throws scenery::ContentError when the file is missing or has a mistake.
    std::unique_ptr<ActivityDocument> load(const std::string& path, const scenery::Library& library,
                                           ShellApi& shell) const;
    std::unique_ptr<ActivityDocument> make(const DocumentSource& source) const;

private:
    std::map<std::string, std::function<std::unique_ptr<ActivityDocument>(const DocumentSource&)>> factories_;
};

} // namespace shell
