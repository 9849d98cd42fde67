// A shell for documents that are only constructed, never played: by the content check and by tests of the readers.
#pragma once

#include "shell/api/ShellApi.h"

namespace tools {

class AbsentShell : public shell::ShellApi {
public:
    shell::ModuleContext& context() override { return context_; }
    void goMovie(const std::string&) override {}
    void exitMovie(const std::string&) override {}
    void avancePaginas(const std::string&) override {}
    void reportSaved(const std::string&, bool) override {}

private:
    shell::ModuleContext context_;
};

} // namespace tools
