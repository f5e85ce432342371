/*
 * Finds, reads, lists and replaces files in two directories, matching names without regard to
 * letter case. Reads and writes first refuse names that are not plain, then find picks the
 * spelling that is on the disk. Reads and listings walk the directories in the order directories
 * gives, so with Any a save comes before a data file of the same name. Writes go to a temporary
 * file that is renamed over the target.
 */
#include "platform/FileStore.h"

#include "platform/BrowserPage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// True only if every byte was written, flushed to the disk and the file closed without an error. A
// write may take fewer bytes than offered, so the loop goes on from where the last one stopped.
bool writeWholeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal interrupted the call before anything was written: try again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    const bool whole = written == bytes.size() && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when the write failed.
    return ::close(fd) == 0 && whole;
}

// So that the rename itself survives a crash of the machine.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

namespace {

// toupper is undefined for negative values, which a plain char above 127 may have, hence the cast
// to unsigned char.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A star tries each rest of the name in turn, the empty one included. For "A.WLD" and "*.WLD" it
// first fails with "A.WLD" against ".WLD", then matches once the star has taken the "A".
bool globMatch(const char* name, const char* pattern) {
    for (; *pattern; ++pattern, ++name) {
        if (*pattern == '*') {
            for (const char* rest = name;; ++rest) {
                if (globMatch(rest, pattern + 1)) return true;
                if (!*rest) return false;
            }
        }
        if (!*name) return false;
        if (*pattern != '?' && *pattern != *name) return false;
    }
    return *name == '\0';
}

}  // namespace

FileStore::FileStore(fs::path dataDir, fs::path savesDir)
    : dataDir_(std::move(dataDir)), savesDir_(std::move(savesDir)) {}

// The leading dot rules out "." and "..", and also the temporary files of writeFile. A zero byte
// would cut the path short when it is passed on as a C string.
bool FileStore::isPlainName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name[0] == '.') return false;
    return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

bool FileStore::matchesPattern(const std::string& name, const std::string& pattern) {
    return globMatch(upper(name).c_str(), upper(pattern).c_str());
}

std::vector<fs::path> FileStore::directories(FileArea area) const {
    switch (area) {
        case FileArea::Data: return {dataDir_};
        case FileArea::Saves: return {savesDir_};
        case FileArea::Any: return {savesDir_, dataDir_};
    }
    return {};
}

// The exact spelling wins; otherwise the first match the directory happens to yield is taken, in
// no fixed order.
std::optional<fs::path> FileStore::find(const fs::path& dir, const std::string& name) const {
    std::error_code error;
    const fs::path exact = dir / name;
    if (fs::is_regular_file(exact, error)) return exact;
    const std::string wanted = upper(name);
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && upper(it->path().filename().string()) == wanted) return it->path();
    }
    return std::nullopt;
}

// A file that cannot be found, opened or measured in one directory is looked for in the next. With
// maxBytes 1, a file of 500 bytes gives length 500 and one byte.
std::optional<FileContents> FileStore::readFile(FileArea area, const std::string& name, size_t maxBytes) const {
    if (!isPlainName(name)) return std::nullopt;
    for (const fs::path& dir : directories(area)) {
        const auto path = find(dir, name);
        if (!path) continue;
        std::ifstream stream(*path, std::ios::binary);
        if (!stream) continue;
        std::error_code error;
        const auto length = fs::file_size(*path, error);
        if (error) continue;
        FileContents contents;
        contents.length = static_cast<size_t>(length);
        contents.bytes.resize(std::min(contents.length, maxBytes));
        stream.read(reinterpret_cast<char*>(contents.bytes.data()), static_cast<std::streamsize>(contents.bytes.size()));
        // Keeps only what was really read, should the read stop early.
        contents.bytes.resize(static_cast<size_t>(stream.gcount()));
        return contents;
    }
    return std::nullopt;
}

bool FileStore::writeFile(FileArea area, const std::string& name, const std::vector<uint8_t>& bytes) const {
    if (!isPlainName(name)) return false;
    // Any writes to the saves directory, just as Saves does.
    const fs::path dir = area == FileArea::Data ? dataDir_ : savesDir_;
    std::error_code error;
    fs::create_directories(dir, error);
    // Write over an existing file of any letter case under its own name.
    const fs::path target = find(dir, name).value_or(dir / name);
    // It lies beside the target because a rename cannot cross file systems.
    const fs::path temporary = dir / ("." + target.filename().string() + ".tmp");
    // The new file is whole on the disk before it takes the old one's name:
    // whatever happens, the name holds the old file or the new one.
    if (!writeWholeFile(temporary, bytes)) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    syncDirectory(dir);
    keepWrittenFiles();
    return true;
}

std::vector<std::string> FileStore::listFiles(FileArea area, const std::string& pattern) const {
    std::vector<std::string> names;
    for (const fs::path& dir : directories(area)) {
        std::error_code error;
        for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (!it->is_regular_file(error) || !isPlainName(name) || !matchesPattern(name, pattern)) continue;
            // The saves directory is read first for Any, so its spelling stays: "My.wld" there
            // hides "MY.WLD" in the data set.
            const bool seen = std::any_of(names.begin(), names.end(),
                                          [&](const std::string& other) { return upper(other) == upper(name); });
            if (!seen) names.push_back(name);
        }
    }
    // No two names are equal in upper case by now, so the result does not depend on the order the
    // directories were read in.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
    return names;
}
