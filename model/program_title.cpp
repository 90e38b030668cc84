#include "model/program_title.h"

#include "kernel/bolt_selection.h"
#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"

namespace {

std::string Suffix(const std::string& edition) {
    return edition == "AISC14" ? "-AISC14" : "-AISC13";
}

std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string ReplaceEvery(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

std::string ProgramTitleFor(const std::string& spec, const std::string& units,
                            const std::string& edition) {
    return std::string(spec == "LRFD" ? "KestrumWin7-LRFD" : "KestrumWin7-ASD") +
           (units == "Metric" ? "-M" : "") + Suffix(edition);
}

std::string ProgramTitleAfterRead(const std::string& titleRead, const std::string& spec,
                                  const std::string& units, const std::string& edition) {
    const bool known = (spec == "LRFD" || spec == "ASD") && (units == "US" || units == "Metric");
    return known ? ProgramTitleFor(spec, units, edition) : WithEdition(titleRead, edition);
}

std::string WithEdition(std::string title, const std::string& edition) {
    return edition == "AISC14" ? ReplaceFirst(std::move(title), "AISC13", "AISC14")
                               : ReplaceFirst(std::move(title), "AISC14", "AISC13");
}

void UseAiscEdition(const std::string& edition) {
    const std::string other = edition == "AISC14" ? "AISC13" : "AISC14";
    AiscEdition = edition;
    ProgramTitle = ReplaceEvery(ProgramTitle, other, edition);
    KestrumWinForm& main = KestrumWin();
    main.SetCaption(ReplaceEvery(main.Caption(), other, edition));
    UpdateBoltStrengths();
    // The bolt stresses the tension checks and the reports take belong to
    // the edition too; left alone they would stay the other edition's until
    // the next New or Open.
    Conversions();
}
