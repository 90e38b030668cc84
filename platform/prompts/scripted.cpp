#include "platform/prompts/scripted.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace platform {

namespace {

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty() || (!name.empty() && name.front() == '/')) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string WithDefaultExt(std::string path, const std::string& ext) {
    if (ext.empty()) return path;
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        path += (ext.front() == '.' ? "" : ".") + ext;
    return path;
}

PromptRecord Record(PromptKind kind, std::string prompt, std::string title) {
    PromptRecord r;
    r.kind = kind;
    r.prompt = std::move(prompt);
    r.title = std::move(title);
    return r;
}

} // namespace

// Silent ---------------------------------------------------------------------

int16_t SilentPrompts::Message(const std::string& prompt, int16_t style, const std::string& title) {
    PromptRecord r = Record(PromptKind::Message, prompt, title);
    r.style = style;
    const int16_t answer = DefaultAnswer(style);
    r.answer = std::to_string(answer);
    shown_.push_back(r);
    return answer;
}

std::optional<std::string> SilentPrompts::Input(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) {
    PromptRecord r = Record(PromptKind::Input, prompt, title);
    r.defaultText = defaultText;
    r.answer = defaultText;
    shown_.push_back(r);
    return defaultText;
}

FileChoice SilentPrompts::Open(const FileDialogOptions& options) {
    PromptRecord r = Record(PromptKind::Open, options.title, options.title);
    r.defaultText = options.fileName;
    FileChoice choice;
    choice.filterIndex = options.filterIndex;
    if (!options.fileName.empty()) {
        const std::string path = Join(options.initialFolder, options.fileName);
        std::error_code ec;
        if (!options.fileMustExist || std::filesystem::exists(path, ec)) {
            choice.cancelled = false;
            choice.path = path;
        }
    }
    r.cancelled = choice.cancelled;
    r.answer = choice.path;
    shown_.push_back(r);
    return choice;
}

FileChoice SilentPrompts::Save(const FileDialogOptions& options) {
    PromptRecord r = Record(PromptKind::Save, options.title, options.title);
    r.defaultText = options.fileName;
    FileChoice choice;
    choice.filterIndex = options.filterIndex;
    if (!options.fileName.empty()) {
        choice.cancelled = false;
        choice.path =
            WithDefaultExt(Join(options.initialFolder, options.fileName), options.defaultExt);
    }
    r.cancelled = choice.cancelled;
    r.answer = choice.path;
    shown_.push_back(r);
    return choice;
}

FontChoice SilentPrompts::ChooseFont(const Font& initial, int32_t color) {
    PromptRecord r = Record(PromptKind::Font, "", "");
    r.answer = initial.name;
    shown_.push_back(r);
    return {false, initial, color};
}

ColorChoice SilentPrompts::ChooseColor(int32_t initial) {
    PromptRecord r = Record(PromptKind::Color, "", "");
    r.answer = std::to_string(initial);
    shown_.push_back(r);
    return {false, initial};
}

PrinterChoice SilentPrompts::ChoosePrinter(const PrinterChoice& initial) {
    PromptRecord r = Record(PromptKind::Printer, "", "");
    r.answer = initial.printerName;
    shown_.push_back(r);
    PrinterChoice choice = initial;
    choice.cancelled = false;
    return choice;
}

std::vector<std::string> SilentPrompts::Messages() const {
    std::vector<std::string> texts;
    for (const PromptRecord& r : shown_)
        if (r.kind == PromptKind::Message) texts.push_back(r.prompt);
    return texts;
}

SilentPrompts& Silent() {
    static SilentPrompts silent;
    return silent;
}

// Scripted -------------------------------------------------------------------

void ScriptedPrompts::AnswerMessage(int16_t answer) {
    Answer a{Slot::Message};
    a.button = answer;
    queue_.push_back(a);
}

void ScriptedPrompts::AnswerInput(const std::string& text) {
    Answer a{Slot::Input};
    a.text = text;
    queue_.push_back(a);
}

void ScriptedPrompts::CancelInput() {
    Answer a{Slot::Input};
    a.cancelled = true;
    queue_.push_back(a);
}

void ScriptedPrompts::AnswerFile(const std::string& path, int16_t filterIndex) {
    Answer a{Slot::File};
    a.text = path;
    a.filterIndex = filterIndex;
    queue_.push_back(a);
}

void ScriptedPrompts::CancelFile() {
    Answer a{Slot::File};
    a.cancelled = true;
    queue_.push_back(a);
}

void ScriptedPrompts::AnswerFont(const Font& font, int32_t color) {
    Answer a{Slot::Font};
    a.font = font;
    a.color = color;
    queue_.push_back(a);
}

void ScriptedPrompts::AnswerColor(int32_t color) {
    Answer a{Slot::Color};
    a.color = color;
    queue_.push_back(a);
}

void ScriptedPrompts::AnswerPrinter(const PrinterChoice& choice) {
    Answer a{Slot::Printer};
    a.printer = choice;
    queue_.push_back(a);
}

void ScriptedPrompts::CancelDialog() {
    Answer a{Slot::Dialog};
    a.cancelled = true;
    queue_.push_back(a);
}

bool ScriptedPrompts::Take(Slot slot, Answer& answer) {
    if (queue_.empty()) {
        ++unanswered_;
        return false;
    }
    const Slot next = queue_.front().slot;
    const bool fits =
        next == slot || (next == Slot::Dialog &&
                         (slot == Slot::Font || slot == Slot::Color || slot == Slot::Printer));
    if (!fits) throw std::logic_error("scripted prompt answer does not fit the prompt shown");
    answer = queue_.front();
    queue_.pop_front();
    return true;
}

int16_t ScriptedPrompts::Message(const std::string& prompt, int16_t style,
                                 const std::string& title) {
    Answer a{Slot::Message};
    if (!Take(Slot::Message, a)) return SilentPrompts::Message(prompt, style, title);
    PromptRecord r = Record(PromptKind::Message, prompt, title);
    r.style = style;
    r.answer = std::to_string(a.button);
    shown_.push_back(r);
    return a.button;
}

std::optional<std::string> ScriptedPrompts::Input(const std::string& prompt,
                                                  const std::string& title,
                                                  const std::string& defaultText) {
    Answer a{Slot::Input};
    if (!Take(Slot::Input, a)) return SilentPrompts::Input(prompt, title, defaultText);
    PromptRecord r = Record(PromptKind::Input, prompt, title);
    r.defaultText = defaultText;
    r.cancelled = a.cancelled;
    r.answer = a.cancelled ? std::string() : a.text;
    shown_.push_back(r);
    if (a.cancelled) return std::nullopt;
    return a.text;
}

FileChoice ScriptedPrompts::Open(const FileDialogOptions& options) {
    Answer a{Slot::File};
    if (!Take(Slot::File, a)) return SilentPrompts::Open(options);
    PromptRecord r = Record(PromptKind::Open, options.title, options.title);
    r.defaultText = options.fileName;
    r.cancelled = a.cancelled;
    r.answer = a.cancelled ? std::string() : a.text;
    shown_.push_back(r);
    FileChoice choice;
    choice.cancelled = a.cancelled;
    choice.path = r.answer;
    choice.filterIndex = a.cancelled ? options.filterIndex : a.filterIndex;
    return choice;
}

FileChoice ScriptedPrompts::Save(const FileDialogOptions& options) {
    Answer a{Slot::File};
    if (!Take(Slot::File, a)) return SilentPrompts::Save(options);
    PromptRecord r = Record(PromptKind::Save, options.title, options.title);
    r.defaultText = options.fileName;
    r.cancelled = a.cancelled;
    r.answer = a.cancelled ? std::string() : WithDefaultExt(a.text, options.defaultExt);
    shown_.push_back(r);
    FileChoice choice;
    choice.cancelled = a.cancelled;
    choice.path = r.answer;
    choice.filterIndex = a.cancelled ? options.filterIndex : a.filterIndex;
    return choice;
}

FontChoice ScriptedPrompts::ChooseFont(const Font& initial, int32_t color) {
    Answer a{Slot::Font};
    if (!Take(Slot::Font, a)) return SilentPrompts::ChooseFont(initial, color);
    PromptRecord r = Record(PromptKind::Font, "", "");
    r.cancelled = a.cancelled;
    r.answer = a.cancelled ? std::string() : a.font.name;
    shown_.push_back(r);
    if (a.cancelled) return {true, initial, color};
    return {false, a.font, a.color};
}

ColorChoice ScriptedPrompts::ChooseColor(int32_t initial) {
    Answer a{Slot::Color};
    if (!Take(Slot::Color, a)) return SilentPrompts::ChooseColor(initial);
    PromptRecord r = Record(PromptKind::Color, "", "");
    r.cancelled = a.cancelled;
    r.answer = a.cancelled ? std::string() : std::to_string(a.color);
    shown_.push_back(r);
    if (a.cancelled) return {true, initial};
    return {false, a.color};
}

PrinterChoice ScriptedPrompts::ChoosePrinter(const PrinterChoice& initial) {
    Answer a{Slot::Printer};
    if (!Take(Slot::Printer, a)) return SilentPrompts::ChoosePrinter(initial);
    PromptRecord r = Record(PromptKind::Printer, "", "");
    r.cancelled = a.cancelled;
    r.answer = a.cancelled ? std::string() : a.printer.printerName;
    shown_.push_back(r);
    if (a.cancelled) {
        PrinterChoice choice = initial;
        choice.cancelled = true;
        return choice;
    }
    PrinterChoice choice = a.printer;
    choice.cancelled = false;
    return choice;
}

} // namespace platform
