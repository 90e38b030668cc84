// The prompt backends without a window: a silent one for batch runs (records
// the messages, answers as Enter would) and a scripted one for tests (queued
// answers, every prompt recorded).
#pragma once

#include "platform/prompts/prompts.h"

#include <deque>
#include <string>
#include <vector>

namespace platform {

/// Records every prompt and answers as a person pressing Enter would: the
/// default button, the default text, the named file (cancel when none), the
/// initial font, colour and printer.
class SilentPrompts : public PromptBackend {
  public:
    int16_t Message(const std::string& prompt, int16_t style, const std::string& title) override;
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    FileChoice Open(const FileDialogOptions& options) override;
    FileChoice Save(const FileDialogOptions& options) override;
    FontChoice ChooseFont(const Font& initial, int32_t color) override;
    ColorChoice ChooseColor(int32_t initial) override;
    PrinterChoice ChoosePrinter(const PrinterChoice& initial) override;

    const std::vector<PromptRecord>& Shown() const { return shown_; }
    /// The texts of the message boxes shown, in order.
    std::vector<std::string> Messages() const;
    void Clear() { shown_.clear(); }

  protected:
    /// Records a prompt shown; a cancelled one keeps no answer. The record may
    /// be completed until the next prompt is recorded.
    PromptRecord& RecordShown(PromptKind kind, std::string prompt, std::string title,
                              bool cancelled, std::string answer);
    /// Records a file dialog shown and gives its choice: `path` and
    /// `filterIndex`, no path when cancelled.
    FileChoice RecordFileShown(PromptKind kind, const FileDialogOptions& options, bool cancelled,
                               std::string path, int16_t filterIndex);

    std::vector<PromptRecord> shown_;
};

/// The built-in silent backend.
SilentPrompts& Silent();

/// Answers prompts from a queue, in order; a prompt with nothing queued gets
/// the silent answer and counts as unanswered. A queued answer of another
/// kind than the prompt throws std::logic_error (the test is out of step).
class ScriptedPrompts : public SilentPrompts {
  public:
    void AnswerMessage(int16_t answer);
    void AnswerInput(const std::string& text);
    void CancelInput();
    void AnswerFile(const std::string& path, int16_t filterIndex = 1); // open or save
    void CancelFile();
    void AnswerFont(const Font& font, int32_t color = 0);
    void AnswerColor(int32_t color);
    void AnswerPrinter(const PrinterChoice& choice);
    void CancelDialog(); // font, colour or printer

    /// Prompts that found nothing queued.
    int Unanswered() const { return unanswered_; }
    /// Answers still queued.
    size_t Pending() const { return queue_.size(); }

    int16_t Message(const std::string& prompt, int16_t style, const std::string& title) override;
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    FileChoice Open(const FileDialogOptions& options) override;
    FileChoice Save(const FileDialogOptions& options) override;
    FontChoice ChooseFont(const Font& initial, int32_t color) override;
    ColorChoice ChooseColor(int32_t initial) override;
    PrinterChoice ChoosePrinter(const PrinterChoice& initial) override;

  private:
    enum class Slot { Message, Input, File, Font, Color, Printer, Dialog };
    struct Answer {
        explicit Answer(Slot s) : slot(s) {}
        Slot slot;
        bool cancelled = false;
        int16_t button = 0;
        std::string text;
        int16_t filterIndex = 1;
        Font font;
        int32_t color = 0;
        PrinterChoice printer;
    };
    /// Takes the next answer if it fits `slot` (Dialog fits Font/Color/Printer).
    bool Take(Slot slot, Answer& answer);
    std::deque<Answer> queue_;
    int unanswered_ = 0;
};

} // namespace platform
