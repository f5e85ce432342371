// datagen: makes the default data set from data/.
#include <cstdio>
#include <fstream>
#include <string>

#include "datagen/Catalogue.h"
#include "datagen/art/ReviewSheet.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: datagen build --source DIR --out DIR\n");
    return 2;
}

int build(const std::filesystem::path& source, const std::filesystem::path& out) {
    std::filesystem::create_directories(out);
    BuildContext context{source, out.parent_path() / "review"};
    std::filesystem::create_directories(context.review);
    for (const DataFile& file : catalogue()) {
        const std::vector<uint8_t> bytes = file.make(context);
        std::ofstream stream(out / file.name, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!stream) {
            std::fprintf(stderr, "datagen: cannot write %s\n", file.name.c_str());
            return 1;
        }
    }
    writeContactSheets(context, out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    std::filesystem::path source = "data", out = "build/data";
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--source") source = argv[i + 1];
        else if (option == "--out") out = argv[i + 1];
        else return usage();
    }
    if (command == "build") return build(source, out);
    return usage();
}
