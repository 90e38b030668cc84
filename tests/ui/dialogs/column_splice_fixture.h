// Shared set-up of the column splice page tests: the page and the types
// frame attached, a column splice of two typed sections, and the fill and
// read-back of the binder.
#pragma once

#include "page_fixture.h"

#include "design/column_splice_binder.h"
#include "model/design_driver.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "ui/dialogs/attachments.h"
#include "ui/dialogs/column_splice_page.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"

#include <string>

namespace dialog_test {

/// A rolled W section as the splice reads it: name, area, depth, web
/// thickness, flange width and T.
struct SpliceColumn {
    const char* name;
    float A, d, tw, bf, T;
};
inline constexpr SpliceColumn kW14X90{"W14X90", 26.5f, 14.0f, 0.44f, 14.5f, 10.0f};
inline constexpr SpliceColumn kW14X99{"W14X99", 29.1f, 14.2f, 0.485f, 14.6f, 10.0f};
inline constexpr SpliceColumn kW14X109{"W14X109", 32.0f, 14.3f, 0.525f, 14.6f, 10.0f};
inline constexpr SpliceColumn kW14X145{"W14X145", 42.7f, 14.8f, 0.68f, 15.5f, 10.0f};
inline constexpr SpliceColumn kW14X61{"W14X61", 17.9f, 13.9f, 0.375f, 10.0f, 10.875f};
inline constexpr SpliceColumn kW12X65{"W12X65", 19.1f, 12.1f, 0.39f, 12.0f, 9.25f};
inline constexpr SpliceColumn kW10X49{"W10X49", 14.4f, 10.0f, 0.34f, 10.0f, 7.5f};

class ColumnSpliceFixture : public PageTest {
  protected:
    void TearDown() override {
        ColumnSpliceInOutHook = nullptr;
        DesignHook = nullptr;
        PageTest::TearDown();
    }
    /// A column splice in `units`, `upper` over `lower`, E70 electrodes.
    void BeginSplice(const SpliceColumn& upper, const SpliceColumn& lower,
                     const char* units = "US") {
        Begin(units);
        AttachColumnSplicePage();
        ConnectionTypeCode = kColumnSplice;
        IsColumnSplice = -1;
        RightSideActive = LeftSideActive = 0;
        Fexx = Units == "Metric" ? 480.0f : 70.0f;
        Columns(upper, lower);
        DesignHook = [this] { ++designs; };
    }
    static void Columns(const SpliceColumn& upper, const SpliceColumn& lower) {
        for (auto [member, c] : {std::pair{&TColumn, upper}, std::pair{&BColumn, lower}}) {
            member->Name = c.name;
            member->Material = "A992";
            member->Fy = 50;
            member->Fu = 65;
            member->A = c.A;
            member->d = c.d;
            member->tw = c.tw;
            member->BF = c.bf;
            member->T = c.T;
        }
    }
    /// A channel table of C8X11.5, C9X13.4 and C10X15.3 (depth, web, T) and
    /// the page's list of them after "None".
    static void ThreeChannels() {
        const ShapeData c[] = {{"C8X11.5", 0, 3.37f, 8, 0.22f, 2.26f, 0.39f, 0, 0, 0, 6.125f},
                               {"C9X13.4", 0, 3.94f, 9, 0.233f, 2.43f, 0.413f, 0, 0, 0, 7.0f},
                               {"C10X15.3", 0, 4.48f, 10, 0.24f, 2.6f, 0.436f, 0, 0, 0, 8.0f}};
        nChannels = 3;
        platform::ComboBox& list = Attachments().ChannelList;
        list.Clear();
        list.AddItem("None");
        for (int16_t i = 1; i <= 3; ++i) {
            Channel[static_cast<size_t>(i)] = c[i - 1];
            list.AddItem(c[i - 1].Name);
        }
    }
    static void Fill() {
        int16_t direction = 0;
        ColumnSplicePageInOut(direction);
    }
    static void ReadBack() {
        int16_t direction = 1;
        ColumnSplicePageInOut(direction);
    }
    static platform::TextBox& Box(int16_t i) { return Attachments().ColumnSpliceProps(i); }
    static platform::CheckBox& Join(int16_t i) {
        return ConnectionOptions().FlangePlatesBoltedorWelded(i);
    }
    /// The splice record of the upper and lower column words, opened.
    static void Opened(const char* type, const char* upper, const char* lower) {
        ColSplice.SpliceType = type;
        ColSplice.UpperBoltedWelded = upper;
        ColSplice.LowerBoltedWelded = lower;
        Fill();
    }

    /// The page laid out and shown as "Details" shows it, for typing.
    static void ShowPage() {
        LayOutColumnSplicePage();
        Attachments().Show();
    }

    int designs = 0;
};

} // namespace dialog_test
