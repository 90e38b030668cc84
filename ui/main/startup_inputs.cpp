#include "ui/main/startup_inputs.h"

#include <string>

std::string AboutTextFor(int major, int minor) {
    return "KestrumWin\nDesign of Steel Connections\nVersion " + std::to_string(major) + "." +
           std::to_string(minor) +
           "\r\rBolted and welded steel connections to the AISC specification.\n";
}

std::string ChooseDrawingFont(const std::vector<std::string>& families) {
    std::string all = " ";
    for (const std::string& f : families)
        all += f + " ";
    for (const char* name : {"Arial", "Modern", "MS Sans Serif"})
        if (all.find(std::string(" ") + name + " ") != std::string::npos) return name;
    return "Times";
}
