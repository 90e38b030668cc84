// The words a window uses to refuse what is typed into a number box, one
// wording for every window of both programs.
#pragma once

/// The end of the sentence that refuses a number box holding a comma (the
/// sentence names the box and quotes its text first). "1,500" read with a
/// decimal comma is 1.5: a thousands separator taken as a point would design
/// for a thousandth of what was meant, so a box takes neither reading.
inline constexpr const char* kCommaRefusal =
    " holds a comma. Type the number with a point for its decimals and no thousands "
    "separator; nothing was designed.";

/// The refusal of a new material whose Fy or Fu holds a comma, in both
/// programs' Add Material: "50,5" would keep a grade of 50.5 ksi.
inline constexpr const char* kMaterialStrengthsHoldAComma =
    "Fy and Fu of a material are typed with a point for their decimals and no comma.";
