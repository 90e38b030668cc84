#include "brace/model/drawing_hooks.h"

namespace brace {

std::function<void()> GrScaleHook;
std::function<void()> RedesignAndDrawHook;
std::function<void()> WriteDxfFileHook;
std::function<void()> CalculationReportHook;
std::function<void(int16_t m)> CalculateSeismicForcesHook;

} // namespace brace
