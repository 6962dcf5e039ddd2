/*
 * Reads whole files into memory and replaces them whole on disk. Streams are held in an owning
 * pointer, so each return closes them. A write goes to a draft beside the target, is forced to
 * disk, and is only then renamed over it.
 */
#include "engine/storage/files.h"

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::filesystem::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

bool WriteToDisk(const std::filesystem::path& path, std::string_view content) {
    const File file = Open(path, "wbe");
    if (!file) return false;
    // Writing an item of size zero returns 0, which would look like a failure, so empty content
    // skips the call.
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
    return written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const File file = error ? File(nullptr, &std::fclose) : Open(path, "rbe");
    if (!file) return std::nullopt;

    std::string content;
    char block[1 << 14];
    content.reserve(size);
    // The size taken earlier only reserves memory; reading on to the end also covers a file that
    // has grown since.
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        content.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);

    // Named after the process, since two windows can share one data folder.
    const std::filesystem::path draft = path.string() + "." + std::to_string(getpid()) + ".tmp";
    // The order matters: the draft is closed and synced before the rename, so the target's name is
    // not given to half-written content.
    if (WriteToDisk(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace engine
