// A program driven as a person drives it, for walkthrough tests: started as
// its entry point starts it, in folders of the test's own, then driven
// through its real windows under the Qt host with the actions of
// tests/platform/qt/qt_driver.h, and the files it writes read back. The
// end of a run puts every window and global back, so that the next run in
// the same process starts as a program does.
#pragma once

#include "platform/forms/form.h"
#include "tests/platform/qt/qt_driver.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace walkthrough {

/// How a program starts: its name (argv[0]), what its entry point runs
/// before the first window is touched, its main window, and what a second
/// run in the same process must find undone (a lock the run took, say).
struct Program {
    std::string name;
    std::function<void()> prepare;
    std::function<platform::Form&()> mainWindow;
    std::function<void()> afterRun;
};

class Walkthrough;

/// One walkthrough of a program's table: its name and its user steps.
struct Walk {
    const char* name;
    void (*run)(Walkthrough&);
};

/// A window a program opens, and a control of it whose Click handler the
/// program's code behind attaches: `touch` is the window's accessor.
struct WindowAttach {
    const char* window;
    std::function<platform::Form&()> touch;
    const char* control;
    int16_t index;
};

/// Fails the test for every window of the table whose control has no Click
/// handler of its own or of its array.
void ExpectCodeBehind(const std::vector<WindowAttach>& windows);

/// Starts the program with `start` (which answers its start-up options) on
/// the batch input in/typo.txt of the walkthrough's folder, which is not
/// there, and fails the test unless the start-up said so, naming the file
/// and why, in a box before its other windows and on the standard error.
void ExpectTheUnopenedInputSaid(Walkthrough& w,
                                const std::function<void(const std::vector<std::string>&)>& start);

/// One run of a program under the Qt host (offscreen unless a platform is
/// chosen), in a folder of the test's own: a user folder ($KESTRUM_HOME)
/// and an empty working folder. The end of the run unloads every window,
/// puts every global back at its start, and fails the test for a scripted
/// answer no window took or a file written to the working folder.
class Walkthrough : public kestrum_test::QtDriver {
  public:
    explicit Walkthrough(Program program);
    ~Walkthrough() override;

    /// Starts the program with these arguments as its entry point does:
    /// the Qt application, the command line kept, the program's set-up run,
    /// the main window touched (its Load is the start-up) and shown. The
    /// start-up's dialog and messages must be answered beforehand.
    void Start(const std::vector<std::string>& arguments = {});
    /// Whether the program ended (its shut-down ran to the end).
    bool Ended() const;

    /// A path in the user folder; one in the test's own folder.
    std::string UserPath(const std::string& name) const;
    std::string Path(const std::string& name) const;
    static std::string ReadFile(const std::string& path);
    static bool FileExists(const std::string& path);
    /// The pages of a PDF file (its page objects); 0 for no PDF.
    static int PdfPageCount(const std::string& path);
    /// The layer names the entities of a DXF text stand on, in order of
    /// first use.
    static std::vector<std::string> DxfEntityLayers(const std::string& dxf);
    /// The entities of a DXF text by kind and layer: "LINE K1" and the like
    /// with their counts.
    static std::map<std::string, int> DxfEntitiesByLayer(const std::string& dxf);
    /// The texts of a DXF file's entities (group code 1), in order.
    static std::vector<std::string> DxfTexts(const std::string& dxf);

  private:
    struct Folders;
    std::unique_ptr<Folders> run_;
};

/// What a program says when its batch's status file in `folder` cannot be
/// written: "The status file of the batch run, <folder>/ConnectionStatus.txt,
/// could not be written".
std::string StatusNotWritten(const std::string& folder);

/// File > Exit of the window `mainForm` after a batch into `folder` whose
/// status file cannot be written: the save question answered No, the box
/// saying it answered OK; returns what the program wrote on the standard
/// error meanwhile.
std::string ExitOverAnUnwritableStatusFile(Walkthrough& w, const std::string& mainForm,
                                           const std::string& folder);

} // namespace walkthrough
