// Time of the window's interactive path through the Qt host, offscreen: a
// value typed key by key into a box of a window laid out as the programs'
// main windows are (frames of labels and boxes beside a drawing), then
// Enter, whose handler redesigns (new captions and texts) and draws the
// joint again, until the window has painted what changed. What a batch's
// held screen changes in the host must not make this path slower.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/forms/picture_box.h"
#include "platform/qt/qt_session.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;

/// A main window's worth of controls: eight frames of a dozen labels and
/// boxes each, and a drawing beside them.
struct JointWindow : Form {
    JointWindow() : Form("QtHostBenchWindow") {
        SetCaption("Joint");
        SetInsideSize(15000, 9000);
        Drawing.Move(6200, 120, 8600, 8700);
        for (int f = 0; f < 8; ++f) {
            auto& frame = frames.emplace_back(std::make_unique<Frame>(this, "Frame", f));
            frame->SetCaption("Members " + std::to_string(f));
            frame->Move(120, 120.0f + 1080.0f * static_cast<float>(f), 5900, 1000);
            for (int i = 0; i < 6; ++i) {
                const auto n = static_cast<int16_t>(6 * f + i);
                auto& label = labels.emplace_back(std::make_unique<Label>(frame.get(), "Name", n));
                label->SetCaption("Property " + std::to_string(n));
                label->Move(120.0f + 960.0f * static_cast<float>(i), 250, 900, 285);
                auto& box = boxes.emplace_back(std::make_unique<TextBox>(frame.get(), "Value", n));
                box->Move(120.0f + 960.0f * static_cast<float>(i), 600, 900, 285);
            }
        }
    }
    PictureBox Drawing{this, "Drawing"};
    std::vector<std::unique_ptr<Frame>> frames;
    std::vector<std::unique_ptr<Label>> labels;
    std::vector<std::unique_ptr<TextBox>> boxes;
};

/// The redesign Enter runs: every label and box of the window told anew,
/// and the joint drawn again.
void Redesign(JointWindow& w, int round) {
    for (std::size_t i = 0; i < w.labels.size(); ++i) {
        w.labels[i]->SetCaption("Property " + std::to_string(i) + (round % 2 ? " (OK)" : ""));
        if (i != 0) w.boxes[i]->SetText(std::to_string(round + static_cast<int>(i)));
    }
    w.Drawing.Cls();
    for (int i = 0; i < 300; ++i) {
        const auto at = static_cast<float>(20 * i % 8000);
        w.Drawing.Line(at, 100, 8000 - at, 8500);
    }
}

void BM_TypeAValueAndEnterUntilPainted(benchmark::State& state) {
    qt::Session session;
    JointWindow window;
    int round = 0;
    window.boxes[0]->onKeyPress = [&window, &round](int16_t& key) {
        if (key == 13) Redesign(window, ++round);
    };
    window.Show();
    session.ProcessEvents();
    session.CountPaints(window.Drawing);
    for (auto _ : state) {
        const int before = session.Paints(window.Drawing);
        const bool typed =
            session.TypeKeys(*window.boxes[0], "40") && session.PressReturn(*window.boxes[0]);
        if (!typed || !WaitUntil([&] { return session.Paints(window.Drawing) > before; }, 2000))
            state.SkipWithError("the window never painted");
    }
    window.Unload();
}
BENCHMARK(BM_TypeAValueAndEnterUntilPainted)->Unit(benchmark::kMillisecond);

} // namespace
