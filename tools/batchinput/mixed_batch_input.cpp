#include "tools/batchinput/mixed_batch_input.h"

#include <cstdio>
#include <vector>

namespace batchinput {

namespace {

/// The five load levels, as fractions of a joint kind's full load.
constexpr float kLevels[5] = {0.5f, 0.625f, 0.75f, 0.875f, 1.0f};

/// A load of `full` at `level`, written without a needless fraction.
std::string Load(float full, int level) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(full * kLevels[level]));
    return text;
}

/// One KestrumWin7 block at `level`, its lines joined by "\n".
std::string Win7Joint(int kind, int level) {
    const auto L = [level](float full) { return Load(full, level); };
    switch (kind) {
    case 0: // a beam on the column flange, clip angles bolted both sides
        return "JOINTTYPE FLANGE\nCOLUMN W14X90\nRBEAM W18X50\nRBEAMV " + L(60) +
               "\nRSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\n";
    case 1: // a beam on a girder, single plate
        return "JOINTTYPE GIRDER\nGIRDER W24X76\nRBEAM W16X26\nRBEAMV " + L(30) +
               "\nRTOBABOVETOG 0\nRSHEARCON SINGLE PLATE\n";
    case 2: // a moment joint on the column web, flange plates and a single plate
        return "JOINTTYPE WEB\nCOLUMN W14X90\nRBEAM W18X50\nRBEAMV " + L(40) + "\nRBEAMM 1, " +
               L(120) + "\nRMOMENTCON FLANGE PLATES\nRSHEARCON SINGLE PLATE\n";
    case 3: // a moment joint on the column flange, an end plate
        return "JOINTTYPE FLANGE\nCOLUMN W14X90\nRBEAM W18X50\nRBEAMV " + L(40) + "\nRBEAMM " +
               L(120) + "\nRMOMENTCON END PLATE\n";
    case 4: // a column splice with flange plates
        return "JOINTTYPE COLUMN SPLICE\nTOPCOLUMN W14X90\nBOTTOMCOLUMN W14X90\n"
               "COLUMNCOMPRESSION " +
               L(400) + "\nCOLUMNSPLICETYPE FLANGE PLATES\n";
    case 5: // a beam splice with single plates
        return "JOINTTYPE BEAM SPLICE\nRBEAM W18X50\nLBEAM W18X50\nRBEAMV " + L(50) + "\nLBEAMV " +
               L(50) + "\nRSHEARCON SINGLE PLATE\nLSHEARCON SINGLE PLATE\n";
    case 6: // beams on both flanges of the column, a moment on the right on flange plates
        return "JOINTTYPE FLANGE\nCOLUMN W14X90\nRBEAM W18X50\nRBEAMV " + L(40) + "\nRBEAMM 1, " +
               L(120) + "\nLBEAM W18X50\nLBEAMV " + L(40) +
               "\nRMOMENTCON FLANGE PLATES\nRSHEARCON SINGLE PLATE\nLSHEARCON SINGLE PLATE\n";
    default: // two beams on a girder, clip angles
        return "JOINTTYPE GIRDER\nGIRDER W24X76\nRBEAM W16X26\nRBEAMV " + L(30) +
               "\nLBEAM W16X26\nLBEAMV " + L(30) +
               "\nRTOBABOVETOG 0\nLTOBABOVETOG 0\n"
               "RSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\n"
               "LSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\n";
    }
}
constexpr int kWin7Kinds = 8;

/// The lines of one brace at a corner of the joint ("UPPER_RIGHT" and the
/// like): its section, slope, force and its connections.
std::string Brace(const std::string& corner, const std::string& section, const std::string& slope,
                  const std::string& force, const std::string& toGusset,
                  const std::string& gussetTo) {
    std::string text = corner + "_BRACE_SECTION " + section + "\n" + corner + "_BRACE_SLOPE " +
                       slope + "\n" + corner + "_BRACE_AXIAL_FORCE " + force + "\n" + corner +
                       "_BRACE_TO_GUSSET_CONNECTION " + toGusset + "\n";
    if (!gussetTo.empty()) text += corner + "_BRACE_GUSSET_TO_COLUMN_CONNECTION " + gussetTo + "\n";
    return text;
}

/// One KestrumBrace7 block at `level`.
std::string BraceJoint(int kind, int level) {
    const auto L = [level](float full) { return Load(full, level); };
    switch (kind) {
    case 0: { // four HSS braces welded to gussets welded to the column
        std::string text = "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
                           "R_BEAM_SECTION W18X50\nL_BEAM_SECTION W18X50\n"
                           "R_BEAM_SHEAR_FORCE " +
                           L(30) + "\nL_BEAM_SHEAR_FORCE " + L(30) + "\n";
        for (const char* corner : {"UPPER_RIGHT", "LOWER_RIGHT", "UPPER_LEFT", "LOWER_LEFT"})
            text += Brace(corner, "HSS6X6X1/2", "12/12", L(90), "WELDED", "DIRECT WELDING");
        return text + "BOLTS 3/4 A325-N-STD\nWELDS E70XX\n";
    }
    case 1: // one double-angle brace bolted to its gusset, on the column
        return "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
               "R_BEAM_SHEAR_FORCE " +
               L(30) + "\n" +
               Brace("UPPER_RIGHT", "2L4X4X1/2", "12/10", L(120), "BOLTED", "DIRECT WELDING") +
               "BOLTS 7/8 A325-N-STD\nWELDS E70XX\n";
    case 2: // a chevron under the beam, double angles bolted
        return "JOINT_CONFIGURATION BEAM\nR_BEAM_SECTION W14X90\n" +
               Brace("LOWER_LEFT", "2L4X4X1/2", "12/8", L(120), "BOLTED", "") +
               Brace("LOWER_RIGHT", "2L4X4X1/2", "12/8", "-" + L(120), "BOLTED", "") +
               "BOLTS 7/8 A325-N-STD\n";
    case 3: // two HSS braces on the right, welded, gussets on clip angles
        return "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\n"
               "R_BEAM_SHEAR_FORCE " +
               L(30) + "\n" +
               Brace("UPPER_RIGHT", "HSS5X5X3/8", "12/12", L(80), "WELDED", "CLIP ANGLES") +
               Brace("LOWER_RIGHT", "HSS5X5X3/8", "12/12", L(80), "WELDED", "CLIP ANGLES") +
               "BOLTS 3/4 A325-N-STD\nWELDS E70XX\n";
    default: // braces both sides bolted to their gussets, beams both sides
        return "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X120\n"
               "R_BEAM_SECTION W18X50\nL_BEAM_SECTION W18X50\n"
               "R_BEAM_SHEAR_FORCE " +
               L(30) + "\nL_BEAM_SHEAR_FORCE " + L(30) + "\n" +
               Brace("UPPER_RIGHT", "2L4X4X1/2", "12/12", L(100), "BOLTED", "DIRECT WELDING") +
               Brace("UPPER_LEFT", "2L4X4X1/2", "12/12", L(100), "BOLTED", "DIRECT WELDING") +
               "BOLTS 3/4 A325-N-STD\nWELDS E70XX\n";
    }
}
constexpr int kBraceKinds = 5;

/// `text` with each "\n" made `end`.
std::string WithLineEnds(const std::string& text, const char* end) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n')
            out += end;
        else
            out += c;
    }
    return out;
}

} // namespace

int JointKinds(Program program) {
    return program == Program::KestrumWin7 ? kWin7Kinds : kBraceKinds;
}

std::string MixedBatchInput(Program program, int blocks, const std::string& workingFolder) {
    const bool win7 = program == Program::KestrumWin7;
    const int kinds = JointKinds(program);
    std::string text = "SPECIFICATION LRFD\nUNITS US\n";
    for (int i = 0; i < blocks; ++i) {
        text += "CONNECTION_ID B" + std::to_string(i + 1) + "\n";
        // Every block writes into the folder; the first names it.
        if (i == 0) text += "WORKING_DIRECTORY " + workingFolder + "\n";
        const int kind = i % kinds;
        const int level = (i / kinds) % 5;
        text += win7 ? Win7Joint(kind, level) : BraceJoint(kind, level);
        text += "END\n";
    }
    text += "END\n";
    return WithLineEnds(text, win7 ? "\r\n" : "\n");
}

} // namespace batchinput
