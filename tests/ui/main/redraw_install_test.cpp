// The redraw as the program start installs it: every routine name the
// redraw and the report pages ask for has its drawer.
#include "ui/main/redraw_install.h"

#include "graphics/draw.h"
#include "model/draw_hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RedrawInstall, EveryNameTheRedrawAsksForHasADrawerAtProgramStart) {
    ResetDrawers();
    DrawHook = nullptr;
    ASSERT_FALSE(UnregisteredDrawers().empty()) << "the graphics core alone lacks the connections";
    ASSERT_NO_THROW(InstallRedrawAndDrawers());
    EXPECT_EQ(UnregisteredDrawers(), std::vector<std::string>{});
    for (const std::string& name : DrawerNamesAsked())
        EXPECT_TRUE(DrawerRegistered(name)) << name;
    EXPECT_TRUE(DrawHook) << "the data model's Draw reaches the redraw";
    ResetDrawers();
    DrawHook = nullptr;
}
