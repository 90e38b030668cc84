// Entry point of KestrumBrace7.
#include "apps/program_start.h"

#include <memory>

namespace {

// The main window, empty until its own form class takes its place.
struct KesBraceForm : platform::Form {
    KesBraceForm() : Form("KesBrace") {
        SetCaption("KestrumBrace7");
        SetInsideSize(12000, 8000);
    }
};

} // namespace

int main(int argc, char** argv) {
    return RunProgram(argc, argv, "KestrumBrace7", [] { return std::make_unique<KesBraceForm>(); });
}
