#include "brace/model/batch_keywords.h"

#include "brace/records/batch_state.h"
#include "kernel/keyword_lookup.h"

#include <algorithm>
#include <stdexcept>

namespace brace {

namespace {

constexpr std::string_view kBraceBatchKeywords[] = {
    // The start-up, over the whole input.
    "SPECIFICATION",
    "UNITS",
    "METRIC_I_SHAPE_FILE_PATH_AND_NAME",
    "METRIC_TEE_SHAPE_FILE_PATH_AND_NAME",
    "METRIC_ANGLE_SHAPE_FILE_PATH_AND_NAME",
    "METRIC_CHANNEL_SHAPE_FILE_PATH_AND_NAME",
    "METRIC_HSS_SHAPE_FILE_PATH_AND_NAME",
    "METRIC_MATERIAL_FILE_PATH_AND_NAME",
    "METRIC_BOLT_FILE_PATH_AND_NAME",
    "METRIC_WELD_FILE_PATH_AND_NAME",
    // The run and the block.
    "CONNECTION_ID",
    "WORKING_DIRECTORY",
    "PAUSE",
    // The joint, its members and their materials.
    "JOINT_CONFIGURATION",
    "COLUMN_SECTION",
    "R_BEAM_SECTION",
    "L_BEAM_SECTION",
    "BASE_PLATE_LENGTH_ON_LEFT_SIDE_OF_COLUMN_CENTERLINE",
    "BASE_PLATE_LENGTH_ON_RIGHT_SIDE_OF_COLUMN_CENTERLINE",
    "BASE_PLATE_THICKNESS",
    "W_SECTIONS_MATERIAL",
    "HSS_MATERIAL",
    "ANGLES_AND_CHANNELS_MATERIAL",
    "PLATE_MATERIAL",
    // The beams.
    "R_BEAM_TO_COLUMN_CONNECTION",
    "R_BEAM_AXIAL_FORCE",
    "R_BEAM_SHEAR_FORCE",
    "L_BEAM_TO_COLUMN_CONNECTION",
    "L_BEAM_AXIAL_FORCE",
    "L_BEAM_SHEAR_FORCE",
    // The braces, each by its position.
    "UPPER_RIGHT_BRACE_SECTION",
    "UPPER_RIGHT_BRACE_SLOPE",
    "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION",
    "UPPER_RIGHT_BRACE_GUSSET_TO_COLUMN_CONNECTION",
    "UPPER_RIGHT_BRACE_AXIAL_FORCE",
    "LOWER_RIGHT_BRACE_SECTION",
    "LOWER_RIGHT_BRACE_SLOPE",
    "LOWER_RIGHT_BRACE_TO_GUSSET_CONNECTION",
    "LOWER_RIGHT_BRACE_GUSSET_TO_COLUMN_CONNECTION",
    "LOWER_RIGHT_BRACE_AXIAL_FORCE",
    "UPPER_LEFT_BRACE_SECTION",
    "UPPER_LEFT_BRACE_SLOPE",
    "UPPER_LEFT_BRACE_TO_GUSSET_CONNECTION",
    "UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION",
    "UPPER_LEFT_BRACE_AXIAL_FORCE",
    "LOWER_LEFT_BRACE_SECTION",
    "LOWER_LEFT_BRACE_SLOPE",
    "LOWER_LEFT_BRACE_TO_GUSSET_CONNECTION",
    "LOWER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION",
    "LOWER_LEFT_BRACE_AXIAL_FORCE",
    // Bolts, welds, orientations; the HSS and angle keys are numbered 1 upper right, 2 upper left,
    // 3 lower left, 4 lower right.
    "BOLTS",
    "WELDS",
    "PULL_BACK_END_OF_BRACE",
    "W_COLUMN_WEB_IN_PLANE_OF_SCREEN",
    "HSS_COLUMN_LONG_SIDE_IN_PLANE_OF_SCREEN",
    "HSS_BRACE_LONG_SIDE_IN_PLANE_OF_SCREEN_1",
    "ANGLE_BRACE_LONG_LEG_IN_PLANE_OF_SCREEN_1",
    "ANGLE_BRACE_OSL_ON_BEAM_SIDE_1",
    "HSS_BRACE_LONG_SIDE_IN_PLANE_OF_SCREEN_2",
    "ANGLE_BRACE_LONG_LEG_IN_PLANE_OF_SCREEN_2",
    "ANGLE_BRACE_OSL_ON_BEAM_SIDE_2",
    "HSS_BRACE_LONG_SIDE_IN_PLANE_OF_SCREEN_3",
    "ANGLE_BRACE_LONG_LEG_IN_PLANE_OF_SCREEN_3",
    "ANGLE_BRACE_OSL_ON_BEAM_SIDE_3",
    "HSS_BRACE_LONG_SIDE_IN_PLANE_OF_SCREEN_4",
    "ANGLE_BRACE_LONG_LEG_IN_PLANE_OF_SCREEN_4",
    "ANGLE_BRACE_OSL_ON_BEAM_SIDE_4",
    // Work points.
    "LEFT_SIDE_BEAM_WORK_POINT_X",
    "LEFT_SIDE_BEAM_WORK_POINT_Y",
    "UPPER_RIGHT_BRACE_WORK_POINT_X",
    "UPPER_RIGHT_BRACE_WORK_POINT_Y",
    "LOWER_RIGHT_BRACE_WORK_POINT_X",
    "LOWER_RIGHT_BRACE_WORK_POINT_Y",
    "UPPER_LEFT_BRACE_WORK_POINT_X",
    "UPPER_LEFT_BRACE_WORK_POINT_Y",
    "LOWER_LEFT_BRACE_WORK_POINT_X",
    "LOWER_LEFT_BRACE_WORK_POINT_Y",
};

} // namespace

std::span<const std::string_view> BraceBatchKeywords() {
    return kBraceBatchKeywords;
}

bool IsBraceBatchKeyword(std::string_view key) {
    return std::find(std::begin(kBraceBatchKeywords), std::end(kBraceBatchKeywords), key) !=
           std::end(kBraceBatchKeywords);
}

bool FindBraceBatchKeyword(const std::string& key, std::string& value, int32_t* line) {
    if (!IsBraceBatchKeyword(key))
        throw std::logic_error("the brace batch reader asks for the key " + key +
                               ", which its keyword table does not list");
    int32_t lineIndex = 0;
    std::string keyword;
    const bool found = FindKeywordAndValue(InterfaceLines, InterfaceLineCount, key, value,
                                           lineIndex, keyword) != 0;
    if (line) *line = lineIndex;
    return found;
}

} // namespace brace
