// A member of an I-shape section for the tests that need only some of its
// dimensions: a case names the fields its rule reads, and every other field
// keeps the record's start value, so what a case depends on shows where it
// is set.
#pragma once

#include "records/member.h"

#include <string>

namespace kestrum_test {

/// The fields a case gives, in the order designated initializers name them:
/// ISection({.name = "W", .d = 18, .bf = 7.5f, .tf = 0.57f, .gage = 3.5f}).
/// Every field has an initializer, so the compiler does not warn of those a
/// case leaves out.
struct SectionSize {
    std::string name{};
    float d = 0;
    float bf = 0;
    float tf = 0;
    float tw = 0;
    float kdet = 0; ///< k for detailing
    float gage = 0;
    /// The beam's moment connection (MomentKind): "None" for shear alone.
    std::string moment{};
};

inline MemberData ISection(const SectionSize& s) {
    MemberData m;
    m.Name = s.name;
    m.d = s.d;
    m.BF = s.bf;
    m.tf = s.tf;
    m.tw = s.tw;
    m.k_Detailing = s.kdet;
    m.Gage = s.gage;
    m.MomentKind = s.moment;
    return m;
}

} // namespace kestrum_test
