#include "brace/model/connection_file.h"

#include "brace/model/connection_io.h"
#include "brace/records/user_folder.h"
#include "kernel/globals.h"
#include "model/connection_file.h"
#include "platform/files/channels.h"
#include "records/main_selections.h"

namespace brace {

std::string BraceSnapshotPath(const std::string& name) {
    return BraceUserFolder() + "/" + name;
}

std::string ConnectionFileBytes(std::vector<std::size_t>* boundaries) {
    platform::MemoryOut out;
    // A connection file is some tens of kilobytes.
    out.Reserve(128 * 1024);
    ::Putv(out, ::Spec + " " + ::Units);
    connection_rows::Writer writer(out);
    connection_rows::CurrentLayout(writer);
    if (boundaries) *boundaries = writer.Boundaries();
    return out.TakeBytes();
}

void WriteConnectionFile() {
    const std::string bytes = ConnectionFileBytes();
    platform::SaveReplacing(
        ::CurrentFilePath, platform::OpenMode::Binary,
        [&](platform::Channel& file) { file.PutBytes(bytes.data(), bytes.size()); });
}

void SetEveryBoltShearStrength() {
    // The same records a file's reading sets, so that a joint switched to
    // another edition designs as it does once saved and read again.
    connection_rows::StoredBolts stored;
    connection_rows::CurrentLayout(stored);
    for (BoltRecord* b : stored.bolts())
        SetBoltShearStrength(*b);
}

void WriteUnitConstants(platform::MemoryOut& out) {
    connection_rows::Writer writer(out);
    connection_rows::UnitConstants(writer);
}

} // namespace brace
