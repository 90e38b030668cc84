// The state of a command-line batch run that the start-up sets and the batch
// run, the design, the drawing and the error handling read: the input file,
// its lines, the pause between connections and the last XML tag read.
// BatchMode itself is in records/main_selections.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// The batch input named on the command line (as typed, trimmed, without
/// surrounding quotes); empty when none or when the argument named a
/// connection file or the updater option.
extern std::string CommandFile;
/// -1 when no batch input file could be opened.
extern int16_t InputFileMissing;
/// -1 when the batch input is one XML connection.
extern int16_t XmlInput;
/// -1 when the batch block holds SHORT: the first activation does not start
/// the batch run, and the column side takes the beams' own moments, not the
/// governing load combination.
extern int16_t ShortBatch;
/// -1 while the batch run waits for "Next".
extern int16_t PauseBatch;
/// The keyword input's lines, upper-cased, from entry 1; entry 0 unused.
extern std::vector<std::string> BatchLines;
extern int32_t BatchLineCount;
/// Set by the keyword look-up: the key was found.
extern int16_t KeywordFound;
/// The line the keyword look-up and the block reader stand on.
extern int32_t BatchLineIndex;
/// The key of the line the look-up read last.
extern std::string KeywordName;
/// The value a keyword reader works on; also the look-up's usual output.
extern std::string KeywordValue;
/// The comma items of KeywordValue as FindHoles cuts them, without blanks.
extern std::string KeywordItem1;
extern std::string KeywordItem2;
extern std::string KeywordItem3;
extern std::string KeywordItem4;
/// KeywordItem1 with its inner blanks ("SINGLE PLATE").
extern std::string KeywordFirstItem;
/// The material a batch member takes when its block names none: "A992"
/// (US) or "A992M" (metric), set by the batch run at its start.
extern std::string BatchDefaultMaterial;
/// The connection id of the batch block (CONNECTIONID), shown in the
/// caption and the result list.
extern std::string BatchConnectionID;
/// Blocks read so far in this run; not 0 once a run since the program
/// started read a block, which means the snapshot of the state before the
/// batch exists.
extern int32_t BatchBlockCount;

/// One XML line as the batch input's parser leaves it.
struct XmlTag {
    std::string Tag;
    std::string Value; ///< upper-cased, trimmed
    int16_t Open = 0;  ///< -1 for an opening tag
};
/// Entry 0 is the line parsed last.
extern std::array<XmlTag, 1> XmlTags;
/// Blanks before the next XML line written; 0 until the first line, then
/// moved by 2 with every opening and closing line, never below 0.
extern int16_t XmlIndent;
/// The elements opened by the XML line writer and not closed yet, outermost
/// first, so that a writer that stops half-way can close what it opened.
extern std::vector<std::string> XmlOpenElements;
/// -1 from the batch run's start: the designers' report sections write their
/// XML result elements.
extern int16_t XmlOutput;

/// Puts every value above back to its start state.
void ResetBatchState();
