// Private to brace/gusset: the numbers line of a report formula, made from
// the formula's own literal so that the two never disagree.
#pragma once

#include "brace/kernel/number_text.h"

#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace brace {

/// One symbol of a formula literal and the number that stands for it.
using FormulaValue = std::pair<std::string_view, float>;

/// The expression with every symbol (a name of letters and digits that
/// begins with a letter) found in `values` replaced by its f_ text; names not
/// listed and everything else are kept as they stand.
inline std::string FormulaNumbers(std::string_view expression,
                                  std::initializer_list<FormulaValue> values) {
    std::string out;
    std::size_t i = 0;
    while (i < expression.size()) {
        const unsigned char c = static_cast<unsigned char>(expression[i]);
        if (!std::isalpha(c)) {
            out += expression[i++];
            continue;
        }
        std::size_t j = i;
        while (j < expression.size() &&
               (std::isalnum(static_cast<unsigned char>(expression[j])) || expression[j] == '_'))
            ++j;
        const std::string_view name = expression.substr(i, j - i);
        bool replaced = false;
        for (const auto& [symbol, value] : values) {
            if (symbol == name) {
                out += f_(value);
                replaced = true;
                break;
            }
        }
        if (!replaced) out += name;
        i = j;
    }
    return out;
}

/// The part of a literal after its first " = ": the expression of "Agv = ...".
inline std::string_view FormulaRight(std::string_view literal) {
    const auto at = literal.find(" = ");
    return at == std::string_view::npos ? literal : literal.substr(at + 3);
}

} // namespace brace
