/*
 * Probes a fixed list of names and one pattern through the file store, collects what fails, and
 * joins the failures into a single message.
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
        // One byte is enough: length reports the whole file's size, so an empty file is noticed
        // without loading a full one.
        const auto contents = files.readFile(FileArea::Data, name, 1);
        if (!contents || contents->length == 0) missing.push_back(name);
    }
    if (files.listFiles(FileArea::Any, "*.WLD").empty()) missing.push_back("*.WLD");
    return missing;
}

std::string missingDataMessage(const std::vector<std::string>& missing, const std::string& dataDir) {
    if (missing.empty()) return {};
    std::string names;
    // The separator goes before every name but the first.
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    return "the data folder " + dataDir + " lacks " + names +
           "; the default data set is built into build/data (give it with --data DIR)";
}
