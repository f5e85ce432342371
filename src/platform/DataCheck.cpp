/*
 * Probes the data folder for each required file and the store for at least one world, then turns
 * the gaps into a single line of text. The list from missingDataFiles goes straight into
 * missingDataMessage, where an empty list gives an empty message.
 */
#include "platform/DataCheck.h"

const std::vector<std::string>& requiredDataFiles() {
    static const std::vector<std::string> files = {
        "C_Z88.FNT", "EISK0.MCP", "EISK1.MCP", "EISK2.MCP", "FILE.MCP", "EISB50.MCB", "EISB2.MCB",
    };
    return files;
}

std::vector<std::string> missingDataFiles(const FileStore& files) {
    std::vector<std::string> missing;
    for (const std::string& name : requiredDataFiles()) {
        // One byte is enough here, because length holds the size of the whole file whatever was
        // asked for.
        const auto contents = files.readFile(FileArea::Data, name, 1);
        if (!contents || contents->length == 0) missing.push_back(name);
    }
    if (files.listFiles(FileArea::Any, "*.WLD").empty()) missing.push_back("*.WLD");
    return missing;
}

std::string missingDataMessage(const std::vector<std::string>& missing, const std::filesystem::path& dataDir,
                               const std::vector<std::filesystem::path>& search) {
    if (missing.empty()) return {};
    const std::string give = "; give the data set with --data DIR";
    std::error_code error;
    if (!std::filesystem::is_directory(dataDir, error)) {
        if (search.empty()) return "there is no data folder " + dataDir.string() + give;
        std::string tried;
        // Two folders read "A and B", three read "A, B and C".
        for (size_t i = 0; i < search.size(); ++i)
            tried += (i == 0 ? "" : i + 1 == search.size() ? " and " : ", ") + search[i].string();
        return "found no data set in " + tried + give;
    }
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    return "the data folder " + dataDir.string() + " lacks " + names + give;
}
