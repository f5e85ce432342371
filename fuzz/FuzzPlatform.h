// The game on the built data set, held in memory, for the targets that play:
// one file may be replaced by the fuzzer's bytes, and the mouse and the keys
// come from a byte stream. Nothing touches the disk while a target runs, and
// a run ends after a bounded stretch of game time, so that no input can make
// a run hang the fuzzer.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileStore.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screen/Layout.h"
#include "screen/layout/CoreLayout.h"

namespace fuzz {

using Bytes = std::vector<uint8_t>;
using Files = std::map<std::string, Bytes>;  // by upper-case name

inline std::string upperName(std::string name) {
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

inline Bytes readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The directory of the built data set: $FROSTMARK_FUZZ_DATA, else the one
// this build generated.
inline std::filesystem::path dataDirectory() {
    const char* chosen = std::getenv("FROSTMARK_FUZZ_DATA");
    return chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::path(FROSTMARK_FUZZ_DATA_DIR);
}

// The data set, read once per process.
inline const Files& dataSet() {
    static const Files files = [] {
        Files loaded;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(dataDirectory(), error))
            if (entry.is_regular_file()) loaded[upperName(entry.path().filename().string())] = readWholeFile(entry.path());
        if (loaded.empty()) {
            std::fprintf(stderr, "no data set in %s (set FROSTMARK_FUZZ_DATA)\n", dataDirectory().string().c_str());
            std::abort();
        }
        return loaded;
    }();
    return files;
}

inline const Bytes& dataFile(const std::string& name) {
    static const Bytes none;
    const auto found = dataSet().find(upperName(name));
    return found == dataSet().end() ? none : found->second;
}

class FuzzPlatform : public HeadlessPlatform {
public:
    // Game time a run may take at most.
    static constexpr uint32_t kTimeLimitMs = 90 * 1000;

    FuzzPlatform() : HeadlessPlatform({}, {}, false) {}

    // A data file in place of the built one, or a file in the saves folder.
    void putFile(FileArea area, const std::string& name, const Bytes& bytes) {
        (area == FileArea::Saves ? saves_ : dataOverrides_)[upperName(name)] = bytes;
    }

    MouseReading readMouse() override { return check(), HeadlessPlatform::readMouse(); }
    LeftPressReading readLeftPress() override { return check(), HeadlessPlatform::readLeftPress(); }
    bool keyWaiting() override { return check(), HeadlessPlatform::keyWaiting(); }
    int readKey() override { return check(), HeadlessPlatform::readKey(); }
    void delayMs(int ms) override {
        check();
        HeadlessPlatform::delayMs(ms);
    }

    std::optional<FileContents> readFile(FileArea area, const std::string& name, size_t maxBytes) override {
        if (!FileStore::isPlainName(name)) return std::nullopt;
        const Bytes* bytes = find(area, upperName(name));
        if (!bytes) return std::nullopt;
        FileContents contents;
        contents.length = bytes->size();
        contents.bytes.assign(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(std::min(maxBytes, bytes->size())));
        return contents;
    }
    bool writeFile(FileArea area, const std::string& name, const Bytes& bytes) override {
        if (area == FileArea::Data || !FileStore::isPlainName(name)) return false;
        saves_[upperName(name)] = bytes;
        return true;
    }
    std::vector<std::string> listFiles(FileArea area, const std::string& pattern) override {
        std::vector<std::string> names;
        const auto collect = [&](const Files& files) {
            for (const auto& file : files)
                if (FileStore::matchesPattern(file.first, pattern)) names.push_back(file.first);
        };
        if (area != FileArea::Data) collect(saves_);
        if (area != FileArea::Saves) {
            collect(dataOverrides_);
            collect(dataSet());
        }
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }

private:
    void check() {
        if (now() > kTimeLimitMs) throw QuitRequested{};
    }

    const Bytes* find(FileArea area, const std::string& name) const {
        if (area != FileArea::Data) {
            const auto saved = saves_.find(name);
            if (saved != saves_.end()) return &saved->second;
            if (area == FileArea::Saves) return nullptr;
        }
        const auto replaced = dataOverrides_.find(name);
        if (replaced != dataOverrides_.end()) return &replaced->second;
        const auto built = dataSet().find(name);
        return built == dataSet().end() ? nullptr : &built->second;
    }

    Files dataOverrides_;
    Files saves_;
};

// Every place the game's screens can be clicked, the overworld's first: the
// centres of the click areas of the layout table.
inline const std::vector<layout::Point>& clickPlaces() {
    static const std::vector<layout::Point> places = [] {
        std::vector<layout::Point> all;
        for (const layout::Area& area : layout::frame::kButtons)
            all.push_back({static_cast<int16_t>(area.rect.centreX()), static_cast<int16_t>(area.rect.centreY())});
        for (const layout::PictureLayout& picture : layout::pictureLayouts())
            for (const layout::Area& area : picture)
                if (area.use == layout::Use::Click)
                    all.push_back({static_cast<int16_t>(area.rect.centreX()), static_cast<int16_t>(area.rect.centreY())});
        return all;
    }();
    return places;
}

// Turns bytes into script lines: mostly clicks on the overworld's buttons and
// the other click areas,
// also right clicks, held buttons, stray clicks, keys, typing and waits that
// let the world clock run.
inline std::string scriptFromBytes(const uint8_t* data, size_t size) {
    static const char* const kKeys[] = {"Esc", "Enter", "Space", "Backspace", "Delete", "a", "7", "#0", "#72", "#80"};
    const std::vector<layout::Point>& places = clickPlaces();
    std::string script;
    size_t at = 0;
    const auto next = [&]() -> unsigned { return at < size ? data[at++] : 0; };
    const auto place = [&](unsigned index) { return places[index % places.size()]; };
    const auto point = [](const char* verb, int x, int y) {
        return std::string(verb) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    };
    while (at < size) {
        const unsigned op = next();
        if (op < 96) {  // the overworld's buttons, which lead to everything else
            const layout::Point p = places[op % layout::frame::kButtons.size()];
            script += point("click", p.x, p.y);
        } else if (op < 160) {
            const unsigned low = next();
            const layout::Point p = place(low | next() << 8);
            script += point("click", p.x, p.y);
        } else if (op < 176) {
            const layout::Point p = place(next());
            script += point("rclick", p.x, p.y);
        } else if (op < 184) {
            const layout::Point p = place(next());
            script += "hold " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(next() % 64 + 1) + "\n";
        } else if (op < 200) {
            const unsigned x = next() * 320 / 256;
            script += point("click", static_cast<int>(x), static_cast<int>(next() * 200 / 256));
        } else if (op < 224) {
            script += std::string("key ") + kKeys[op % 10] + "\n";
        } else if (op < 232) {
            script += "type f" + std::to_string(next()) + "\nkey Enter\n";
        } else {
            script += "wait " + std::to_string((op - 231) * (next() + 1) * 4) + "\n";
        }
    }
    return script;
}

}  // namespace fuzz
